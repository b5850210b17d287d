#include "features/agent/data/local_assistant_engine.h"

#include <QRegularExpression>

#include "core/config/environment.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

using Options = QRegularExpression::PatternOption;
constexpr auto kUnicodeCaseless = Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption;

bool hasAny(const QString &t, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (t.contains(QString::fromUtf8(k))) return true;
  return false;
}

AgentAction navAction(const char *id, const char *label, const char *target, const char *icon) {
  return AgentAction::navigation(id, label, target, icon);
}

AgentAction copyAction(const char *id, const char *label) {
  AgentAction a;
  a.id = QString::fromLatin1(id);
  a.label = QString::fromUtf8(label);
  a.type = QStringLiteral("copy");
  a.icon = QStringLiteral("content_copy");
  return a;
}

AgentAction promptAction(const QString &id, const QString &label, const QString &prompt, const char *icon) {
  AgentAction a;
  a.id = id;
  a.label = label;
  a.type = QStringLiteral("prompt");
  Json params = Json::object();
  params["prompt"] = prompt;
  a.params = std::move(params);
  a.icon = QString::fromLatin1(icon);
  return a;
}

AgentResponse answer(QString content, std::vector<AgentAction> actions, int in, int out, int ms) {
  AgentResponse r;
  r.content = std::move(content);
  r.actions = std::move(actions);
  r.usage.inputTokens = in;
  r.usage.outputTokens = out;
  r.usage.totalLatencyMs = ms;
  return r;
}

QString u8(const char *text) { return QString::fromUtf8(text); }

const char *const kBaptismsNav = "/baptisms";
const char *const kMarriagesNav = "/marriages";
const char *const kFuneralsNav = "/funerals";
const char *const kPrintoutsNav = "/printouts";
const char *const kFamiliesNav = "/families";
const char *const kIntentionsNav = "/intentions";

// ---- intention command ---------------------------------------------------

QString twoDecimals(double v) { return QString::number(v, 'f', 2); }

QString dayText(const QDate &d) { return d.toString(QStringLiteral("dd.MM.yyyy")); }

int countFrom(const QString &t) {
  static const QRegularExpression digits(QStringLiteral("(\\d+)\\s*(?:intencj|msz)"));
  if (const auto m = digits.match(t); m.hasMatch()) {
    bool ok = false;
    const int n = m.captured(1).toInt(&ok);
    return ok ? n : 1;
  }
  if (hasAny(t, {"trzy intencj", "trzy msze"})) return 3;
  if (hasAny(t, {"dwie intencj", "dwie msze"})) return 2;
  if (hasAny(t, {"cztery intencj"})) return 4;
  if (hasAny(t, {"pięć intencj", "piec intencj"})) return 5;
  if (hasAny(t, {"dziesięć intencj"})) return 10;
  if (hasAny(t, {"gregoriań", "gregorian"})) return 30;
  return 1;
}

double amountFrom(const QString &t) {
  static const QRegularExpression currency(QStringLiteral("(\\d+(?:[.,]\\d+)?)\\s*(?:zł|pln)"));
  static const QRegularExpression each(QStringLiteral("(?:każda po|kada po|po)\\s*(\\d+)"));
  QString number;
  if (const auto m = currency.match(t); m.hasMatch()) number = m.captured(1);
  else if (const auto e = each.match(t); e.hasMatch()) number = e.captured(1);
  bool ok = false;
  const double v = number.replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? v : 100.0;
}

QString ordererFrom(const QString &typed) {
  if (!hasAny(typed, {"zamawia", "Zamawia", "Ofiarodawca:", "ofiarodawca:"})) return u8("Rodzina parafian");
  static const QRegularExpression who(
      QStringLiteral("(?:zamawia|ofiarodawca:)\\s*([A-Za-zĄĆĘŁŃÓŚŹŻąćęłńóśźż\\s]+?)(?=,|\\.|\\n|terminy|$)"),
      kUnicodeCaseless);
  const auto m = who.match(typed);
  const QString found = m.hasMatch() ? m.captured(1).trimmed() : QString();
  return found.isEmpty() ? u8("Rodzina parafian") : found;
}

QStringList descriptionsFrom(const QString &typed) {
  QStringList out;
  if (!(typed.contains(QStringLiteral("1.")) &&
        (typed.contains(QStringLiteral("2.")) || typed.contains(QLatin1Char('\n')) || typed.contains(QLatin1Char(',')))))
    return out;
  static const QRegularExpression numbering(QStringLiteral("\\d+\\.\\s*"));
  static const QStringList stops = {QStringLiteral("Zamawia"), QStringLiteral("zamawia"), QStringLiteral("Ofiarodawca"),
                                    QStringLiteral("ofiarodawca"), QStringLiteral("terminy"), QStringLiteral("Terminy")};
  static const QRegularExpression trailing(QStringLiteral("[,.\\s]+$"));
  for (QString piece : typed.split(numbering)) {
    if (piece.trimmed().isEmpty()) continue;
    int cut = int(piece.size());
    for (const QString &s : stops)
      if (const int at = int(piece.indexOf(s)); at >= 0) cut = std::min(cut, at);
    piece = piece.left(cut).trimmed();
    piece.remove(trailing);
    piece = piece.trimmed();
    if (piece.size() > 2) out << piece;
  }
  return out;
}

QString intentionNoun(int n) {
  if (n == 1) return u8("intencję mszalną");
  if (n > 4) return u8("intencji mszalnych");
  return u8("intencje mszalne");
}

}  // namespace

std::optional<AgentResponse> LocalAssistantEngine::matchIntentionActionCommand(const QString &typed, const QString &t) {
  const bool command = hasAny(t, {"dodaj", "wpisz", "zarejestruj", "zapisz", "nowe intencje", "nowa intencja",
                                  "zamów intencj", "przyjmij intencj"}) &&
                       hasAny(t, {"intencj", "msz"});
  const bool details =
      (t.contains(QStringLiteral("1.")) && hasAny(t, {"2.", "za śp", "o zdrowie"})) ||
      (t.contains(u8("za śp")) && hasAny(t, {"terminy", "zamawia", "godz", "ofiara"})) ||
      (t.contains(QStringLiteral("wszystkie")) && hasAny(t, {"intencje", "msze"}) && hasAny(t, {"za zmarłych", "za parafian"}));
  if (!command && !details) return std::nullopt;

  const bool gregorian = hasAny(t, {"gregoriań", "gregorian"});
  int n = countFrom(t);
  const double amount = amountFrom(t);
  bool complete = (t.contains(QStringLiteral("1.")) && t.contains(QStringLiteral("2."))) ||
                  hasAny(t, {"za śp.", "za sp.", "o zdrowie i", "dziękczynna za"}) ||
                  (t.contains(QStringLiteral("wszystkie")) && t.contains(u8("za zmarłych")));
  if (!complete && t.contains(QStringLiteral("zamawia"))) complete = hasAny(t, {"za ", "o "});
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  constexpr qint64 day = 24LL * 3600 * 1000;
  // A proposal stays a size a person can check before saving it.
  const int limit = gregorian ? kGregorianSeries : kMaxProposedIntentions;

  if (complete) {
    const QString orderer = ordererFrom(typed);
    QStringList descriptions = descriptionsFrom(typed);
    if (descriptions.size() > n) n = int(descriptions.size());
    n = std::clamp(n, 1, limit);
    while (descriptions.size() > n) descriptions.removeLast();
    for (int k = int(descriptions.size()) + 1; k <= n; ++k) {
      if (t.contains(u8("zmarł"))) descriptions << QStringLiteral("Za zmarłych z rodziny (%1/%2)").arg(k).arg(n);
      else if (k == 1) descriptions << u8("W intencji Bogu wiadomej");
      else if (k == 2) descriptions << u8("O zdrowie i Boże błogosławieństwo dla rodziny");
      else descriptions << u8("Dziękczynna za odebrane łaski (%1/%2)").arg(k).arg(n);
    }
    Json entries = Json::array();
    QStringList rows;
    for (int k = 1; k <= n; ++k) {
      const QDate date = now.addMSecs(k * day).date();
      Json e = Json::object();
      e["description"] = descriptions[k - 1];
      e["date"] = date.toString(QStringLiteral("yyyy-MM-dd"));
      e["time"] = "18:00";
      e["amount"] = amount;
      e["ordered_by"] = orderer;
      e["is_paid"] = true;
      e["is_recorded"] = true;
      entries.push_back(std::move(e));
      rows << QStringLiteral("| %1 | %2, 18:00 | *%3* | %4 zł | %5 | ⏳ Do zapisu |")
                  .arg(k)
                  .arg(dayText(date), descriptions[k - 1], twoDecimals(amount), orderer);
    }
    const QString total = twoDecimals(n * amount) + u8(" zł");
    QString content = u8("### 📝 Przygotowano do zapisu ") + QString::number(n) + QLatin1Char(' ') + intentionNoun(n) +
                      u8(" w systemie Sarvel\n\n") +
                      u8("Sprawdź terminy i treści. Intencje trafią do **Księgi Intencji Mszalnych** dopiero po "
                         "naciśnięciu **Zapisz** pod tą wiadomością:\n\n") +
                      u8("| Lp. | Termin Mszy św. | Treść intencji | Ofiara | Zamawiający | Status |\n") +
                      QStringLiteral("|:---:|:---|:---|:---:|:---|:---:|\n") + rows.join(QLatin1Char('\n')) +
                      u8("\n\n**Podsumowanie finansowe i status:**\n") + u8("- Łączna suma ofiar: **") + total +
                      u8("** (do zapisu jako opłacone)\n") +
                      u8("- Nic nie zostało jeszcze zapisane: rekordy są przygotowane do zapisu w lokalnej bazie "
                         "danych.\n") +
                      u8("- Po zapisie grafik mszy będzie gotowy do wydruku w biuletynie parafialnym lub "
                         "wygenerowania potwierdzenia A4 dla parafianina.\n");
    AgentResponse r = answer(content, {}, 35, 280, 45);
    AgentToolExecution tool;
    tool.name = QStringLiteral("create_intentions");
    tool.latencyMs = 18;
    tool.resultPreview = Json::object();
    tool.resultPreview["count"] = n;
    tool.resultPreview["total_amount"] = n * amount;
    tool.resultPreview["status"] = "ready_to_record";
    r.toolExecutions.push_back(tool);
    AgentAction save;
    save.id = QStringLiteral("execute_save_intentions_%1").arg(now.toMSecsSinceEpoch());
    save.label = u8("Zapisz ") + QString::number(n) + u8(" intencji w księdze");
    save.type = QStringLiteral("create_intentions");
    Json params = Json::object();
    params["intentions"] = std::move(entries);
    save.params = std::move(params);
    save.icon = QStringLiteral("calendar");
    r.actions = {save, navAction("nav_intentions", "Otwórz Księgę Intencji", kIntentionsNav, "calendar"),
                 navAction("nav_printouts", "Drukuj Potwierdzenie A4", kPrintoutsNav, "print"),
                 copyAction("copy_report", "Kopiuj Raport")};
    return r;
  }

  n = std::clamp(n, 1, limit);
  QStringList dates;
  for (int k = 1; k <= n; ++k) {
    const QString word = k == 1 ? u8("Jutro") : k == 2 ? u8("Pojutrze") : u8("Za %1 dni").arg(k);
    dates << u8("- **Msza %1**: %2 (%3) o godz. **18:00**").arg(k).arg(word, dayText(now.addMSecs(k * day).date()));
  }
  const QString massNoun = n == 1 ? u8("msza św.") : n > 4 ? u8("mszy św.") : u8("msze św.");
  const QString askNoun = n == 1 ? u8("intencji mszalnej") : u8("intencji mszalnych");
  const QString a2 = twoDecimals(amount);
  QString content =
      u8("### ✍️ Rejestracja Intencji Mszalnych (") + QString::number(n) + QLatin1Char(' ') + massNoun + u8(" · ") + a2 +
      u8(" zł / intencja)\n\n") + u8("Szczęść Boże! Z przyjemnością przygotuję rejestrację **") + QString::number(n) +
      QLatin1Char(' ') + askNoun + u8("** o stypendium **") + a2 +
      u8(" zł** każda w najbliższym dostępnym grafiku mszy.\n\n") +
      u8("Aby poprawnie i kompletnie zarejestrować je w **Księdze Intencji Sarvel**, uprzejmie proszę o "
         "doprecyzowanie:\n\n") +
      u8("1. 📝 **Treść poszczególnych intencji** (za kogo lub w jakiej intencji)\n") +
      u8("2. 👤 **Zamawiający** (kto zamawia i składa ofiarę)\n") +
      u8("3. 📅 **Proponowane najbliższe wolne terminy w grafiku**:\n") + dates.join(QLatin1Char('\n')) +
      u8("\n\n*Czy terminy i godzina 18:00 odpowiadają? Proszę podać treści intencji, np. „1. Za śp. Jana "
         "Kowalskiego, 2. O zdrowie dla rodziny, 3. Dziękczynna”, albo wybrać jedną z propozycji poniżej.*");
  const QString sample2 = QStringLiteral("Wszystkie %1 intencje: Za zmarłych z rodziny Kowalskich i Nowaków. Zamawia "
                                         "Rodzina Kowalskich. Terminy pasują.")
                              .arg(n);
  return answer(content,
                {promptAction(QStringLiteral("prompt_intentions_sample_1"), u8("1. Za śp. Jana, 2. O zdrowie, 3. Dziękczynna"),
                              u8("1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. "
                                 "Dziękczynna za odebrane łaski. Zamawia Rodzina Kowalskich, terminy pasują."),
                              "calendar"),
                 promptAction(QStringLiteral("prompt_intentions_sample_2"),
                              QString::number(n) + u8(" intencje za zmarłych z rodziny"), sample2, "calendar"),
                 navAction("nav_intentions", "Zobacz grafik mszy", kIntentionsNav, "calendar")},
                25, 240, 40);
}

// ---- prepared answers ------------------------------------------------------

std::optional<AgentResponse> LocalAssistantEngine::matchOffTopic(const QString &t) {
  if (!hasAny(t, {"przepis na", "ciasto", "gotowanie", "kuchnia", "naleśnik", "obiad", "zupa", "pizza", "kod w python",
                  "programowanie", "javascript", "napisz kod", "funkcj", "html", "css", "pogoda w", "samochód",
                  "mechanik", "olej silnik", "opon", "kino", "film", "mecz", "piłka nożna", "liga mistrzów",
                  "gra komputerowa", "gry", "playstation", "kryptowalut", "bitcoin", "giełda", "akcje spółki",
                  "horoskop", "żart o", "kawał o", "stolica francji", "ile to jest 2+2", "stolica niemiec",
                  "stolica włoch", "prezydent usa"}))
    return std::nullopt;
  const QString content =
      u8("Szczęść Boże! Jako **Doradca Wsparcia i Asystent Kancelarii Sarvel** specjalizuję się wyłącznie w sprawach "
         "kancelarii parafialnej, prawie kanonicznym (KPK) oraz obsłudze systemu **Sarvel** (") +
      Environment::appUrl() +
      u8(").\n\nChętnie pomogę w każdym zadaniu związanym z parafią:\n"
         "- 📅 rejestracja i grafik intencji mszalnych,\n"
         "- ⚖️ prawo kanoniczne (KPK),\n"
         "- 📜 łacina ksiąg metrykalnych,\n"
         "- 🗂️ dokumenty kancelarii i kartoteka rodzin,\n"
         "- 🖨️ wydruki i świadectwa A4.\n\n"
         "W czym mogę dzisiaj pomóc w kancelarii parafialnej?");
  return answer(content,
                {promptAction(QStringLiteral("prompt_intentions_help"), u8("Dodaj intencje mszalne"),
                              u8("Dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie."), "calendar"),
                 promptAction(QStringLiteral("prompt_kpk_godparents"), u8("Wymogi dla chrzestnych"),
                              u8("Jakie są wymogi prawa kanonicznego dla rodziców chrzestnych?"), "gavel"),
                 navAction("nav_intentions", "Księga Intencji", kIntentionsNav, "calendar")},
                15, 140, 30);
}

std::optional<AgentResponse> LocalAssistantEngine::matchNavigationShortcuts(const QString &t) {
  struct Row {
    std::initializer_list<const char *> subjects;
    std::initializer_list<const char *> verbs;
    bool orBook;
    const char *content;
    std::vector<AgentAction> actions;
    int out;
    int ms;
  };
  const auto startsWithAny = [&t](std::initializer_list<const char *> verbs) {
    for (const char *v : verbs)
      if (t.startsWith(QString::fromUtf8(v))) return true;
    return false;
  };
  const std::vector<Row> rows = {
      {{"intencj", "msz", "zamów intencj"},
       {"otwórz", "przejdź", "pokaż"},
       true,
       "Otwieram **Księgę Intencji Mszalnych**. Możesz tu przeglądać grafik mszy, przyjmować nowe zamówienia i "
       "drukować intencje na wybrany okres.",
       {navAction("nav_intentions", "Otwórz Księgę Intencji", kIntentionsNav, "calendar"),
        navAction("nav_printouts", "Drukuj Intencje", kPrintoutsNav, "print")},
       60,
       40},
      {{"chrzest", "chrztów", "chrzt"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       "Przechodzę do **Księgi Chrztów Świętych**. Dodasz tu nowy akt, dane rodziców chrzestnych i wystawisz "
       "świadectwo.",
       {navAction("nav_baptisms", "Otwórz Księgę Chrztów", kBaptismsNav, "water_drop")},
       50,
       30},
      {{"ślub", "małżeństw", "slub"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       "Przechodzę do **Księgi Małżeństw (Ślubów)**. Znajdziesz tu protokół przedślubny, zapowiedzi i świadectwa.",
       {navAction("nav_marriages", "Otwórz Księgę Ślubów", kMarriagesNav, "favorite")},
       50,
       30},
      {{"bierzmowan"},
       {"otwórz", "przejdź", "pokaż", "nowe"},
       false,
       "Przechodzę do **Księgi Bierzmowanych**. Prowadzisz tu roczniki, świadków bierzmowania i notyfikacje do "
       "parafii chrztu.",
       {navAction("nav_confirmations", "Otwórz Księgę Bierzmowania", "/confirmations", "church")},
       50,
       30},
      {{"pogrzeb", "zmarł", "zgon"},
       {"otwórz", "przejdź", "pokaż", "nowy"},
       false,
       "Przechodzę do **Księgi Zmarłych (Pogrzebów)**. Zapiszesz tu akt zgonu, przyjęte sakramenty i miejsce "
       "pochówku.",
       {navAction("nav_funerals", "Otwórz Księgę Pogrzebów", kFuneralsNav, "brightness_3")},
       50,
       30},
      {{"rodzin", "kartotek"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       "Otwieram **Kartotekę Rodzin**. Są tu rodziny, adresy, historia sakramentów domowników i notatki "
       "duszpasterskie.",
       {navAction("nav_families", "Otwórz Kartotekę Rodzin", kFamiliesNav, "people")},
       50,
       30},
      {{"wydruk", "druk", "a4", "metryk"},
       {"otwórz", "przejdź", "pokaż"},
       false,
       "Otwieram **Moduł Wydruków Oficjalnych A4**. Są tu generatory świadectw, intencji, zapowiedzi i "
       "notyfikacji.",
       {navAction("nav_printouts", "Przejdź do Wydruków", kPrintoutsNav, "print")},
       50,
       30},
  };
  for (const Row &row : rows) {
    if (!hasAny(t, row.subjects)) continue;
    if (startsWithAny(row.verbs) || (row.orBook && t.contains(u8("księg"))))
      return answer(u8(row.content), row.actions, 15, row.out, row.ms);
  }
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchAppGuide(const QString &t) {
  const auto baptisms = navAction("nav_baptisms", "Księga Chrztów", kBaptismsNav, "water_drop");
  const auto families = navAction("nav_families", "Kartoteka Rodzin", kFamiliesNav, "people");
  const auto intentions = navAction("nav_intentions", "Księga Intencji", kIntentionsNav, "calendar");
  if (hasAny(t, {"spotlight", "cmd+k", "ctrl+k", "cmd + k", "ctrl + k", "jak szukać", "jak szukac",
                 "globalne wyszukiwanie", "globalna szukajka", "szybkie szukanie"}) ||
      (t.contains(u8("wyszukiwark")) && hasAny(t, {"działa", "dziala", "użyć", "uzyc", "skrót", "skrot"})))
    return answer(u8("### 🔎 Globalna Wyszukiwarka Spotlight (⌘+K / Ctrl+K)\n\n"
                     "- Otwierasz ją z każdego miejsca: **⌘+K** na macOS, **Ctrl+K** na Windows i Linux.\n"
                     "- Wpisz nazwisko, a zobaczysz wyniki ze wszystkich ksiąg naraz: chrzty, śluby, zgony, "
                     "bierzmowania, rodziny, mieszkańcy i intencje.\n"
                     "- Polecenia: „Nowy chrzest”, „Nowy ślub”, „Wystaw zaświadczenie”, „Kopia zapasowa”, "
                     "„Wydruki A4”, „Skanuj jakość bazy”.\n"
                     "- Strzałkami wybierasz wynik, **Enter** go otwiera.\n"
                     "- Szuka w lokalnej bazie, więc działa także bez internetu."),
                  {baptisms, families, intentions}, 20, 240, 35);
  if (hasAny(t, {"jak dodać", "jak dodac", "jak zarejestrować", "jak zarejestrowac", "jak wpisać", "jak wpisac",
                 "rejestracja", "tworzenie aktu", "nowy wpis"}) &&
      hasAny(t, {"chrzest", "ślub", "slub", "zgon", "bierzmowan", "sakrament", "akt"}))
    return answer(u8("### 📖 Rejestracja Nowego Sakramentu i Aktu Metrykalnego\n\n"
                     "1. Wybierz księgę w menu bocznym albo wpisz *Nowy chrzest* po naciśnięciu ⌘+K.\n"
                     "2. Naciśnij „Nowy akt” / „Dodaj wpis” w prawym górnym rogu.\n"
                     "3. Wypełnij formularz: system sprawdza wiek rodziców chrzestnych zgodnie z kan. 874.\n"
                     "4. Wpis zostaje powiązany z kartoteką rodziny.\n"
                     "5. Zaraz po zapisie wydrukujesz świadectwo A4 w PDF."),
                  {baptisms, navAction("nav_marriages", "Księga Ślubów", kMarriagesNav, "favorite"),
                   navAction("nav_printouts", "Wydruki A4", kPrintoutsNav, "print")},
                  25, 260, 40);
  if (hasAny(t, {"offline", "praca offline", "bez internetu", "brak internetu", "brak sieci", "utrata połączenia",
                 "utrata polaczenia"}) ||
      (t.contains(u8("synchronizacj")) && hasAny(t, {"działa", "dziala", "jak", "danych"})))
    return answer(u8("### ☁️ Niezawodny Tryb Offline i Synchronizacja Sarvel\n\n"
                     "- Sarvel działa w trybie offline-first: cała baza parafii jest na tym urządzeniu.\n"
                     "- Brak internetu niczego nie blokuje: wpisy, wydruki i wyszukiwanie działają dalej.\n"
                     "- Zmiany synchronizują się w tle, gdy połączenie wróci.\n"
                     "- Żadne dane nie giną."),
                  {intentions, families}, 20, 220, 35);
  if ((t.contains(u8("kopi")) && t.contains(u8("zapas"))) ||
      hasAny(t, {"kopia zapasowa", "kopii zapasow", "kopię zapasow", "kopie zapasow", "backup", "archiwizacj",
                 "przywracanie bazy", "eksport bazy", "import bazy", "bezpieczeństwo danych", "bezpieczenstwo danych"}))
    return answer(u8("### 🛡️ Kopia Zapasowa i Bezpieczeństwo Danych Parafii\n\n"
                     "- Plik kopii to pełny zapis ksiąg, kartotek, intencji i konfiguracji.\n"
                     "- Kopia jest szyfrowana, jak wymaga ochrona danych w Kościele.\n"
                     "- Eksport: **Ustawienia / Kopia zapasowa**, na dysk lub pendrive.\n"
                     "- Przywrócenie jednym kliknięciem."),
                  {copyAction("copy_backup_info", "Kopiuj instrukcję"),
                   navAction("nav_baptisms", "Księgi Sakramentalne", kBaptismsNav, "water_drop")},
                  20, 210, 35);
  if (hasAny(t, {"jak wydrukować", "świadectwo chrztu", "świadectwo ślubu", "wydruki a4", "wydruk formularzy",
                 "oficjalne formularze"}) ||
      (t.contains(u8("świadectw")) && hasAny(t, {"druk", "wystawi"})))
    return answer(u8("### 🖨️ Moduł Oficjalnych Wydruków i Świadectw A4\n\n"
                     "Dokumenty odpowiadają wzorom Konferencji Episkopatu Polski: świadectwa sakramentów, dokumenty "
                     "przedślubne (protokół, zapowiedzi, licencja), notyfikacje do parafii chrztu i grafik intencji.\n\n"
                     "1. Otwórz **Wydruki A4**.\n2. Wybierz dokument i osobę.\n3. Naciśnij „Drukuj PDF”."),
                  {navAction("nav_printouts", "Otwórz Wydruki A4", kPrintoutsNav, "print"), baptisms}, 25, 240, 35);
  const bool quality = hasAny(t, {"jakość danych", "jakość bazy", "błędy w bazie", "skanowanie bazy", "weryfikator",
                                  "duplikaty", "spójność bazy"});
  if (!t.contains(u8("skanowanie bazy")) &&
      hasAny(t, {"skanowanie", "cyfryzacj", "ocr", "skaner", "starych ksiąg", "rozpoznawanie pisma", "digitalizacj"}))
    return answer(u8("### 📷 Cyfryzacja i OCR: Wczytywanie danych ze zdjęć starych ksiąg\n\n"
                     "1. Sfotografuj stronę księgi.\n2. System automatycznie odczyta imiona, nazwiska i daty.\n"
                     "3. Sprawdź odczyt obok formularza.\n4. Naciśnij „Zatwierdź”."),
                  {baptisms, copyAction("copy_ocr_guide", "Kopiuj instrukcję")}, 20, 220, 35);
  if (quality)
    return answer(u8("### ✅ Weryfikator Spójności i Jakości Bazy Parafialnej\n\n"
                     "- brakujące daty, dane rodziców i numery aktów,\n- zdublowane osoby i rodziny,\n"
                     "- wiek chrzestnych i świadków bierzmowania (kan. 874),\n"
                     "- mieszkańcy bez rodziny lub bez ulicy."),
                  {families, baptisms}, 20, 200, 35);
  if (hasAny(t, {"jak dodać rodzinę", "jak dodać mieszkańca", "obsługa kartoteki", "zarządzanie rodzinami",
                 "ulice parafii"}) ||
      (t.contains(u8("kartoteka")) && hasAny(t, {"działa", "instrukcja", "rodzin"})))
    return answer(u8("### 👪 Kartoteka Rodzin i Mieszkańców Parafii\n\n"
                     "- rodziny według ulic, miejscowości i numerów domów,\n"
                     "- role domowników z historią sakramentów,\n"
                     "- historia kolęd z notatkami, datami i ofiarami,\n- wydruk karty parafialnej."),
                  {navAction("nav_families", "Otwórz Kartotekę Rodzin", kFamiliesNav, "people")}, 20, 200, 35);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchRegistryProcedures(const QString &t) {
  if (hasAny(t, {"rodo", "kiodo", "odpis", "wydawani", "świadectw"}))
    return answer(u8("### 🔐 Zasady Wydawania Świadectw Metrykalnych (Dekret KEP o Ochronie Danych / RODO)\n\n"
                     "- Świadectwo otrzymuje tylko osoba, której dotyczy (pełnoletnia), rodzice lub opiekunowie "
                     "małoletniego, a inni wyłącznie z pisemnym pełnomocnictwem.\n"
                     "- Wydaje się je w kancelarii po okazaniu dokumentu tożsamości ze zdjęciem.\n"
                     "- Skanów z danymi wrażliwymi nie wysyła się niezabezpieczoną prywatną pocztą.\n"
                     "- Notyfikacje do innych parafii idą oficjalnie, z pieczęcią parafii."),
                  {navAction("nav_printouts", "Przejdź do Druków A4", kPrintoutsNav, "print")}, 25, 190, 45);
  if (!t.contains(u8("zapowiedzi")) && hasAny(t, {"protokół", "przedślubn", "dokumenty do ślubu"}))
    return answer(u8("### 💍 Dokumenty Wymagane do Protokołu Przedślubnego\n\n"
                     "Narzeczeni zgłaszają się co najmniej 3 miesiące przed ślubem i przynoszą:\n"
                     "- świadectwa chrztu z adnotacją o bierzmowaniu i stanie wolnym (ważne 6 miesięcy),\n"
                     "- świadectwa bierzmowania, gdy brak adnotacji,\n- dowody osobiste,\n"
                     "- zaświadczenie z USC w 3 egzemplarzach do ślubu konkordatowego (ważne 6 miesięcy),\n"
                     "- zaświadczenie o katechezie przedmałżeńskiej i poradnictwie,\n- dane świadków."),
                  {navAction("nav_marriages", "Otwórz Księgę Ślubów", kMarriagesNav, "favorite"),
                   navAction("nav_printouts", "Wydruki Protokołów", kPrintoutsNav, "print")},
                  25, 210, 50);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchPastoralContent(const QString &t) {
  const auto newsletters = navAction("nav_marketing", "Otwórz Newslettery", "/marketing", "mark_email_read");
  if (hasAny(t, {"ogłoszeni", "biuletyn", "ogloszen"}))
    return answer(u8("### 📣 Propozycja Ogłoszeń Duszpasterskich na Niedzielę\n\n"
                     "1. **Liturgia:** w dni powszednie Msze św. o 7:00 i 18:00.\n"
                     "2. **Nabożeństwa:** w środę nowenna po wieczornej Mszy św., w piątek adoracja od 17:00 z "
                     "okazją do spowiedzi.\n"
                     "3. **Kancelaria:** wtorek i czwartek 16:00–17:30, sobota 9:00–10:30.\n"
                     "4. **Podziękowania:** dziękujemy za ofiary i pomoc przy kościele. Życzymy błogosławionej "
                     "niedzieli!"),
                  {copyAction("copy_announcements", "Kopiuj treść ogłoszeń"), newsletters}, 30, 250, 60);
  if (hasAny(t, {"ogrzewani", "dach", "remont", "zbiórk"}))
    return answer(u8("### 🙏 Apel Duszpasterski: Zbiórka na Cel Inwestycyjny / Ogrzewanie\n\n"
                     "Drodzy Parafianie, zwracamy się z prośbą o wsparcie ogrzewania i utrzymania naszego kościoła. "
                     "„Każdy niech przeznaczy tyle, ile postanowił w sercu” (2 Kor 9,7).\n\n"
                     "W każdą pierwszą niedzielę miesiąca odprawiamy Mszę św. w intencji wszystkich ofiarodawców. "
                     "Bóg zapłać!"),
                  {copyAction("copy_appeal", "Kopiuj apel"), newsletters}, 30, 230, 55);
  if (hasAny(t, {"kolęd", "wizyt", "duszpastersk"}))
    return answer(u8("### 🏠 Ogłoszenie: Wizyta Duszpasterska (Kolęda)\n\n"
                     "Rozpoczynamy coroczną wizytę duszpasterską. Prosimy przygotować biały obrus, krzyż, zapalone "
                     "świece, wodę święconą z kropidłem, Pismo Święte oraz zeszyty do katechezy dzieci.\n\n"
                     "Plan kolędy publikujemy w gablocie, na stronie parafii i w ogłoszeniach niedzielnych."),
                  {copyAction("copy_koleda", "Kopiuj zapowiedź kolędy")}, 25, 210, 50);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchCanonicalLaw(const QString &t) {
  if (t.contains(u8("chrzestn")) && hasAny(t, {"wymog", "warunk", "kto może", "kpk", "kanon", "wiek"}))
    return answer(u8("### ⚖️ Wymogi dla rodziców chrzestnych (kan. 874 § 1 i § 2 KPK)\n\n"
                     "- wyznaczony przez rodziców (lub proboszcza) i gotowy pełnić to zadanie,\n"
                     "- ukończone 16 lat, chyba że biskup lub proboszcz postanowi inaczej,\n"
                     "- katolik bierzmowany, po Pierwszej Komunii, prowadzący życie zgodne z wiarą,\n"
                     "- wolny od kar kanonicznych,\n- nie jest ojcem ani matką chrzczonego,\n"
                     "- ochrzczony niekatolik może być tylko świadkiem chrztu obok chrzestnego katolika."),
                  {copyAction("copy_kpk_godparents", "Kopiuj kanon KPK"),
                   navAction("nav_baptisms", "Przejdź do Chrztów", kBaptismsNav, "water_drop")},
                  30, 210, 55);
  if (hasAny(t, {"przeszkod", "zrywając"}) || (t.contains(u8("ślub")) && t.contains(u8("kpk"))) ||
      (t.contains(u8("małżeństw")) && t.contains(u8("przeszkod"))))
    return answer(u8("### ⚖️ Przeszkody zrywające małżeństwo (kan. 1083–1094 KPK)\n\n"
                     "1. Wiek (16 lat mężczyzna, 14 kobieta; w Polsce 18 lat).\n2. Niemoc płciowa.\n"
                     "3. Węzeł małżeński.\n4. Różność religii.\n5. Święcenia.\n6. Wieczysty ślub czystości.\n"
                     "7. Uprowadzenie.\n8. Występek.\n"
                     "9. Pokrewieństwo (w linii prostej zawsze, w bocznej do czwartego stopnia).\n"
                     "10. Powinowactwo w linii prostej.\n11. Przyzwoitość publiczna i pokrewieństwo prawne."),
                  {copyAction("copy_kpk_impediments", "Kopiuj przeszkody KPK"),
                   navAction("nav_marriages", "Księga Ślubów", kMarriagesNav, "favorite")},
                  30, 260, 60);
  if (hasAny(t, {"zapowiedzi", "dyspensa od zapowiedzi"}))
    return answer(u8("### 📢 Zapowiedzi przedślubne (kan. 1067 KPK)\n\n"
                     "- Głosi się je w parafiach obojga narzeczonych w co najmniej 2 niedziele lub święta "
                     "nakazane.\n- Ich celem jest ujawnienie ewentualnych przeszkód.\n"
                     "- Możliwa dyspensa całkowita lub do jednej niedzieli.\n"
                     "- Po zapowiedziach wydaje się świadectwo ogłoszenia zapowiedzi."),
                  {navAction("nav_printouts", "Drukuj Zapowiedzi A4", kPrintoutsNav, "print")}, 25, 160, 40);
  if (t.contains(u8("pogrzeb")) && hasAny(t, {"odmów", "odmow", "kiedy", "kremacj", "samobójc", "kpk"}))
    return answer(u8("### ⚖️ Pogrzeb kościelny (kan. 1176 § 3, 1183–1185 KPK)\n\n"
                     "- Kremacja jest dozwolona, o ile nie wybrano jej z pobudek sprzecznych z wiarą.\n"
                     "- Prawo do pogrzebu kościelnego mają wierni zmarli, a także katechumeni i dzieci, których "
                     "rodzice chcieli je ochrzcić.\n"
                     "- Pozbawia się go jawnych apostatów, heretyków i schizmatyków, tych, którzy wybrali kremację "
                     "z pobudek przeciwnych wierze, i jawnych grzeszników, gdy pogrzeb wywołałby zgorszenie."),
                  {navAction("nav_funerals", "Księga Pogrzebów", kFuneralsNav, "brightness_3")}, 25, 200, 45);
  return std::nullopt;
}

std::optional<AgentResponse> LocalAssistantEngine::matchLatinGlossary(const QString &t) {
  const auto marriages = navAction("nav_marriages", "Księga Ślubów", kMarriagesNav, "favorite");
  const auto baptisms = navAction("nav_baptisms", "Księga Chrztów", kBaptismsNav, "water_drop");
  const auto funerals = navAction("nav_funerals", "Księga Zmarłych", kFuneralsNav, "brightness_3");
  if (hasAny(t, {"copulati", "copulati sunt"}) || (t.contains(u8("ślub")) && t.contains(u8("łacin"))))
    return answer(u8("### 📜 Copulati sunt\n\n**Znaczenie:** „Zostali złączeni / połączeni węzłem małżeńskim”.\n\n"
                     "**Księga:** Liber Matrimoniorum.\n\n*Przykład:* „Copulati sunt Joannes et Maria, tribus "
                     "denuntiationibus praemissis”.\n\nZwiązane: Testes praesentes erant, Sine impedimento."),
                  {copyAction("copy_latin_1", "Kopiuj objaśnienie"), marriages}, 25, 140, 45);
  if (hasAny(t, {"baptisatus", "baptizatus"}))
    return answer(u8("### 📜 Baptisatus / Baptizatus est\n\n**Znaczenie:** „Ochrzczony / Został ochrzczony”.\n\n"
                     "**Księga:** Liber Baptisatorum.\n\n*Przykład:* „Baptizatus est infans Joannes”.\n\n"
                     "Związane: Natus, Patrini."),
                  {copyAction("copy_latin_bap", "Kopiuj objaśnienie"), baptisms}, 20, 110, 35);
  if (hasAny(t, {"defunctus", "defuncta", "mortuus"}))
    return answer(u8("### 📜 Defunctus / Defuncta\n\n**Znaczenie:** „Zmarły / Zmarła”.\n\n**Księga:** Liber "
                     "Defunctorum (Mortuorum).\n\n*Przykład:* „Defunctus est Joannes, annorum 70”.\n\n"
                     "Związane: Obiit, Sepultus est."),
                  {copyAction("copy_latin_def", "Kopiuj objaśnienie"), funerals}, 20, 110, 35);
  if (hasAny(t, {"filius legitimus", "filia legitima", "legitim"}))
    return answer(u8("### 📜 Filius legitimus / Filia legitima\n\n**Znaczenie:** „Syn prawowity / Córka "
                     "prawowita”.\n\n**Księga:** Liber Baptisatorum.\n\n*Przykład:* „Joannes, filius legitimus "
                     "Petri et Annae”.\n\nZwiązane: Patrini, Natus."),
                  {copyAction("copy_latin_2", "Kopiuj objaśnienie"), baptisms}, 25, 130, 40);
  if (hasAny(t, {"patrini", "susceptores"}) || (t.contains(u8("chrzestn")) && t.contains(u8("łacin"))))
    return answer(u8("### 📜 Patrini / Susceptores\n\n**Znaczenie:** „Rodzice chrzestni / Trzymający do chrztu”.\n\n"
                     "**Księga:** Liber Baptisatorum.\n\n*Przykład:* „Patrini fuerunt Paulus et Maria”."),
                  {baptisms}, 20, 110, 35);
  if (t.contains(u8("sacramentis munitus")) || (t.contains(u8("zgon")) && t.contains(u8("łacin"))) ||
      t.contains(u8("obiit")))
    return answer(u8("### 📜 Sacramentis munitus / provisa\n\n**Znaczenie:** „Zaopatrzony / zaopatrzona świętymi "
                     "sakramentami”.\n\n**Księga:** Liber Defunctorum.\n\n*Przykład:* „Obiit sacramentis munitus”."),
                  {funerals}, 20, 120, 35);
  if (hasAny(t, {"łaciń", "łacina", "słownik łacin", "metrykaln"}))
    return answer(u8("### 📜 Przewodnik po łacinie w księgach metrykalnych\n\n"
                     "**Chrzty:** Natus, Baptizatus est, Filius legitimus, Patrini, Adnotatio de matrimonio.\n\n"
                     "**Śluby:** Copulati sunt, Tribus denuntiationibus praemissis, Sine impedimento, Testes "
                     "praesentes erant.\n\n"
                     "**Zgony:** Obiit / Mortuus est, Sacramentis munitus, In coemeterio sepultus est."),
                  {copyAction("copy_all_latin", "Kopiuj zestawienie")}, 25, 180, 50);
  return std::nullopt;
}

AgentResponse LocalAssistantEngine::buildGeneralAssistantResponse() {
  return answer(u8("Jestem **Inteligentnym Asystentem Kancelarii Sarvel**. Służę pomocą w bieżącej obsłudze "
                   "aplikacji, procedurach kancelaryjnych oraz pracy duszpasterskiej.\n\nMożesz mnie zapytać o:\n"
                   "- 💻 obsługę programu,\n- ⚡ szybkie akcje i nawigację,\n- 📚 księgi i kartoteki,\n"
                   "- ✍️ teksty duszpasterskie,\n- ⚖️ prawo kanoniczne,\n- 📜 łacinę metrykalną.\n\n"
                   "*Wybierz jedno z poniższych poleceń lub wpisz swoje zapytanie:*"),
                {promptAction(QStringLiteral("prompt_app_guide_main"), u8("Obsługa aplikacji Sarvel"),
                              u8("Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?"), "help_outline"),
                 promptAction(QStringLiteral("prompt_spotlight_help"), u8("Wyszukiwarka Spotlight ⌘+K"),
                              u8("Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?"), "search"),
                 promptAction(QStringLiteral("prompt_offline_help"), u8("Praca offline i sync"),
                              u8("Jak działa tryb offline i synchronizacja danych w Sarvel?"), "cloud_off"),
                 navAction("nav_intentions", "Księga Intencji", kIntentionsNav, "calendar")},
                20, 200, 40);
}

AgentResponse LocalAssistantEngine::processQuery(const QString &message) const {
  const QString t = message.trimmed().toLower();
  if (auto r = matchOffTopic(t)) return *r;
  if (auto r = matchIntentionActionCommand(message, t)) return *r;
  if (auto r = matchNavigationShortcuts(t)) return *r;
  if (auto r = matchAppGuide(t)) return *r;
  if (auto r = matchRegistryProcedures(t)) return *r;
  if (auto r = matchPastoralContent(t)) return *r;
  if (auto r = matchCanonicalLaw(t)) return *r;
  if (auto r = matchLatinGlossary(t)) return *r;
  return buildGeneralAssistantResponse();
}

}  // namespace sarvel
