#include "support/polish_texts.h"

#include <QRegularExpression>
#include <QWidget>

#include "support/shown_texts.h"

namespace sarvel::test {

namespace {

// Common words of the Polish interface, matched as whole words in any case;
// a word an interface language also writes ("Lista", "Data", "Pole") is not
// among them.
const char *const kPolishWords[] = {
    // Actions.
    "Dodaj", "Dodano", "Cofnij", "Anuluj", "Zapisz", "Zapisano", "Zapisywanie", "Wybierz", "Wybrano", "Zamknij",
    "Usuń", "Usunięto", "Szukaj", "Wyszukaj", "Wpisz", "Edytuj", "Drukuj", "Wczytaj", "Wczytywanie", "Ładowanie",
    "Pobierz", "Pobieranie", "Zobacz", "Pokaż", "Ukryj", "Otwórz", "Wróć", "Dalej", "Wstecz", "Filtruj", "Sortuj",
    "Eksportuj", "Importuj", "Przywróć", "Potwierdź", "Wyślij", "Wyczyść", "Zmień", "Ustaw", "Zaznacz", "Odznacz",
    "Ponów", "Spróbuj", "Utwórz", "Wygeneruj", "Skopiuj", "Przeglądaj", "Odśwież",
    // States and nouns of the office.
    "Brak", "Nowa", "Nowy", "Nowe", "Krok", "Trwa", "Tak", "Nie", "Wszystkie", "Wszystko", "Dzisiaj", "Jutro",
    "Wczoraj", "Imię", "Nazwisko", "Miejsce", "Godzina", "Ksiądz", "Kapłan", "Msza", "Mszy", "Msze", "Intencj\\w*",
    "Rodzaj", "Inne", "Inny", "Wiek", "Adres", "Uwagi", "Parafia", "Parafii", "Dane", "Kontakt", "Konto", "Podpis",
    "Witaj", "Ojciec", "Ojca", "Matka", "Matki", "Chrzest", "Chrztu", "Chrzty", "Pogrzeb", "Pogrzeby", "Ślub",
    "Bierzmowanie", "Komunia", "Rodzina", "Rodziny", "Ofiary", "Wydruk", "Wydruki", "Opis", "Kwota", "Notatki",
    "Wpis", "Wpisy", "Księga", "Numer", "Ustawienia", "Szczegóły", "Błąd", "Kalendarz", "Strona", "Wymagane",
    "wymagane", "Twoja", "Twoje", "Twój",
    // Frequent words of the interface's Polish sources that no other interface language writes.
    "danych", "aktu", "Akt", "Komunii", "bierzmowania", "kartoteki", "kartotece", "Kartoteka", "ponownie", "rodzin",
    "urodzenia", "kod", "kody", "zgonu", "bazy", "bazie", "Baza", "konta", "parafian", "kancelarii", "ofiar",
    "parafialnej", "parafialnych", "osoby", "kopii", "Kopia", "Kopie", "zapasowe", "Kopiuj", "Skopiowano", "schowka",
    "pliku", "plik", "aplikacji", "wersji", "proboszcza", "Proboszcz", "Szafarz", "chmurze", "skanu", "Nazwa",
    "zapisu", "biuletynu", "duszpasterskie", "wpisu", "dziecka", "systemu", "znaleziono", "sakramentu", "roku",
    "Eksport", "Weryfikacja", "wyszukiwania", "pogrzebu", "Asystent", "Dyktuj", "zmian", "zmiany", "najmniej",
    "Wyznanie", "Statystyki", "mszalnych", "mszalne", "dni", "synchronizacji", "automatycznie", "opcjonalnie",
    "Podaj", "Kliknij", "nazwisku", "stronie", "Wykryto", "Rodzice", "natychmiast", "chrzestnych", "konfiguracji",
    "Liczba", "Historia",
    // Small words of a Polish sentence.
    "lub", "oraz", "jest", "dla", "przez", "się", "np", "aby", "Czy", "podczas", "chcesz", "pewno", "tej", "tym",
    "musi", "jako", "przed", "bez", "tylko", "poza"};

const QRegularExpression &polishPattern() {
  static const QRegularExpression pattern = [] {
    QStringList words;
    for (const char *w : kPolishWords) words << QString::fromUtf8(w);
    return QRegularExpression(QStringLiteral("[ąćęłńóśźżĄĆĘŁŃÓŚŹŻ]|\\b(%1)\\b").arg(words.join(QLatin1Char('|'))),
                              QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
  }();
  return pattern;
}

bool insideUndoPair(const QWidget *w) {
  for (const QWidget *p = w; p; p = p->parentWidget())
    if (p->objectName() == QLatin1String("undoRedoBar")) return true;
  return false;
}

}  // namespace

bool looksPolish(const QString &given, const QStringList &extraWords) {
  // Addresses are the parish's own ("kancelaria@parafia.pl"), not words of the interface.
  static const QRegularExpression address(QStringLiteral("\\S+@\\S+|\\S*(://|www\\.)\\S*"));
  const QString text = QString(given).remove(address);
  if (polishPattern().match(text).hasMatch()) return true;
  for (const QString &word : extraWords)
    if (QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(word) + QStringLiteral("\\b"),
                           QRegularExpression::UseUnicodePropertiesOption)
            .match(text)
            .hasMatch())
      return true;
  return false;
}

QStringList polishTextsIn(const QWidget *root, const QStringList &recordWords, const QStringList &extraWords) {
  QStringList found;
  for (const ShownText &t : shownTextsIn(root)) {
    if (t.where.endsWith(QLatin1String(" tooltip")) && insideUndoPair(t.widget)) continue;
    bool record = false;
    for (const QString &word : recordWords)
      if ((record = t.text.contains(word))) break;
    if (!record && looksPolish(t.text, extraWords)) found << t.where + QStringLiteral(": ") + t.text;
  }
  found.removeDuplicates();
  return found;
}

}  // namespace sarvel::test
