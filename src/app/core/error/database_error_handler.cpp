#include "core/error/database_error_handler.h"

#include <initializer_list>

#include "core/error/exceptions.h"
#include "core/utils/product_info.h"

namespace sarvel {
namespace {

bool containsAny(const QString &text, std::initializer_list<const char *> triggers) {
  for (const char *t : triggers)
    if (text.contains(QString::fromUtf8(t))) return true;
  return false;
}

QString uniqueConstraintMessage(const QString &lower, const std::optional<QString> &entityLabel) {
  if (entityLabel && !entityLabel->isEmpty())
    return QStringLiteral("Wpis w kartotece \"") + *entityLabel +
           QStringLiteral("\" o tym samym numerze aktu już istnieje w bazie danych parafii. Każdy numer musi być "
                          "unikalny.");
  if (containsAny(lower, {"baptism", "chrzt"}))
    return QStringLiteral(
        "Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.");
  if (containsAny(lower, {"marriage", "malzenstw", "slub"}))
    return QStringLiteral(
        "Numer aktu małżeństwa już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być "
        "unikalny.");
  if (containsAny(lower, {"confirmation", "bierzmow"}))
    return QStringLiteral(
        "Numer świadectwa bierzmowania już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi "
        "być unikalny.");
  if (containsAny(lower, {"first_communion", "communion", "komuni"}))
    return QStringLiteral(
        "Numer zaświadczenia / aktu I Komunii Świętej już istnieje w tej parafii. Każdy numer w kartotece "
        "parafialnej musi być unikalny.");
  if (containsAny(lower, {"funeral", "pogrzeb", "zgon"}))
    return QStringLiteral(
        "Numer aktu zgonu / pogrzebu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być "
        "unikalny.");
  if (containsAny(lower, {"family", "rodzin"}))
    return QStringLiteral("Rodzina o tym identyfikatorze została już zarejestrowana w kartotece.");
  return QStringLiteral(
      "Wprowadzony numer aktu lub identyfikator już istnieje w bazie danych tej parafii. Każdy numer musi być "
      "unikalny.");
}

}  // namespace

UserFriendlyError::UserFriendlyError(UserFriendlyDatabaseError error)
    : error_(std::move(error)), what_(error_.technicalDetails.toUtf8()) {}

UserFriendlyDatabaseError DatabaseErrorHandler::parse(const QString &errorText,
                                                      const std::optional<QString> &entityLabel,
                                                      const std::optional<QString> &defaultMessage) {
  const QString lower = errorText.toLower();
  const QString site = productWebsite();
  UserFriendlyDatabaseError e;
  e.technicalDetails = errorText;

  if (lower.contains(QStringLiteral("nie wczytano żadnego wiersza pliku"))) {
    // The file's rows, each with its own reason: the user needs those lines, not a guess at one of them.
    e.title = QStringLiteral("Żaden wiersz pliku nie został zaimportowany");
    const qsizetype at = lower.indexOf(QStringLiteral("nie wczytano żadnego wiersza pliku"));
    e.message = errorText.mid(at).trimmed();
    e.suggestions = {QStringLiteral("Popraw wskazane wiersze w arkuszu i zaimportuj plik ponownie."),
                     QStringLiteral("Twoje dotychczasowe dane w parafii nie zostały zmienione.")};
  } else if (containsAny(lower, {"unique constraint", "constraint failed", "duplicate key", "23505", "already exists"}) ||
      (lower.contains(QLatin1String("unique")) && lower.contains(QLatin1String("failed")))) {
    e.title = QStringLiteral("Wykryto powtórzony numer wpisu");
    e.message = uniqueConstraintMessage(lower, entityLabel);
    e.suggestions = {QStringLiteral("Sprawdź, czy w pliku lub kartotece nie ma zdublowanego numeru aktu/metryki."),
                     QStringLiteral("Jeśli wpisujesz nowy akt, użyj innego numeru (np. kolejnego w danym roku)."),
                     QStringLiteral("Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne.")};
  } else if (containsAny(lower, {"not-null", "not null constraint", "23502", "null value in column"})) {
    e.title = QStringLiteral("Brak wymaganych danych w rekordzie");
    e.message = QStringLiteral(
        "Jeden z importowanych wpisów nie posiada wszystkich wymaganych informacji formalnych lub identyfikatora "
        "parafii.");
    e.suggestions = {
        QStringLiteral("Upewnij się, że w pliku CSV wypełniono wszystkie podstawowe kolumny (imiona, nazwiska, daty)."),
        QStringLiteral("Pobierz oficjalny wzorzec CSV systemu Sarvel (") + site +
            QStringLiteral("), aby upewnić się o zgodności kolumn."),
        QStringLiteral("Twoja baza danych pozostaje stabilna i bezpieczna.")};
  } else if (containsAny(lower, {"foreign key constraint", "violates foreign key", "23503"})) {
    e.title = QStringLiteral("Brak powiązania w kartotece");
    e.message = QStringLiteral(
        "Importowany wpis odwołuje się do elementu (np. kategorii ofiary lub profilu kapłana), który nie istnieje w "
        "systemie.");
    e.suggestions = {
        QStringLiteral("Upewnij się, że odpowiednie kategorie lub profile zostały wcześniej skonfigurowane w systemie."),
        QStringLiteral("Sprawdź zgodność nazw powiązanych obiektów w pliku źródłowym.")};
  } else if (containsAny(lower, {"brak wymaganej daty", "nieprawidłowy format daty",
                                 "formatexception: nieprawidłowy format daty"}) ||
             (lower.contains(QLatin1String("date")) && lower.contains(QLatin1String("format")))) {
    e.title = QStringLiteral("Niejednolity format daty w pliku");
    e.message = QStringLiteral(
        "W jednym z wierszy data została zapisana w formacie, którego system nie mógł jednoznacznie zweryfikować.");
    e.suggestions = {
        QStringLiteral("Upewnij się, że daty są zapisane w formacie DD.MM.RRRR (np. 15.05.2023) lub RRRR-MM-DD."),
        QStringLiteral("Sprawdź, czy komórki w arkuszu Excel nie zawierają pustych spacji lub znaków specjalnych."),
        QStringLiteral("Możesz pobrać oficjalny szablon Sarvel ze wzorcowymi formatami pól.")};
  } else if (containsAny(lower, {"brakujące wymagane nagłówki", "nagłówki w pliku csv", "nie wybrano pliku",
                                 "plik csv jest pusty", "csvexception"})) {
    e.title = QStringLiteral("Wymagane dopasowanie kolumn pliku");
    e.message = QStringLiteral(
        "Układ kolumn w przesłanym pliku różni się od standardu wymaganego przez kartotekę kancelaryjną.");
    e.suggestions = {QStringLiteral("Pobierz gotowy szablon CSV przygotowany specjalnie dla tej kartoteki."),
                     QStringLiteral("Wklej dane do pobranego szablonu z zachowaniem nazw kolumn w pierwszym wierszu."),
                     QStringLiteral("Zapisz plik w formacie CSV (kodowanie UTF-8, rozdzielany przecinkami lub "
                                    "średnikami).")};
  } else if (containsAny(lower, {"permission denied", "42501", "row-level security", "not authorized"})) {
    e.title = QStringLiteral("Weryfikacja uprawnień kancelarii");
    e.message =
        QStringLiteral("Ta operacja wymaga zalogowania z uprawnieniami administratora parafii lub proboszcza.");
    e.suggestions = {QStringLiteral("Upewnij się, że jesteś zalogowany na właściwe konto parafialne w Sarvel."),
                     QStringLiteral("W razie potrzeby skontaktuj się ze wsparciem technicznym: ") + site +
                         QStringLiteral(".")};
  } else if (lower.contains(QLatin1String("relation")) &&
             (lower.contains(QLatin1String("does not exist")) || lower.contains(QLatin1String("42p01")))) {
    e.title = QStringLiteral("Aktualizacja struktury danych");
    e.message = QStringLiteral(
        "Struktura tabeli jest synchronizowana. Wszystkie dane lokalne na tym urządzeniu są w 100% bezpieczne.");
    e.suggestions = {QStringLiteral("Możesz bezpiecznie kontynuować pracę lokalną."),
                     QStringLiteral("Synchronizacja z chmurą nastąpi automatycznie.")};
  } else if (containsAny(lower,
                         {"socketexception", "connection refused", "timeout", "clientexception", "failed host lookup"})) {
    e.title = QStringLiteral("Praca w trybie lokalnym (offline)");
    e.message = QStringLiteral(
        "Brak aktywnego połączenia z serwerem synchronizacji Sarvel. Twoje dane zostały bezpiecznie zapisane na "
        "urządzeniu.");
    e.suggestions = {
        QStringLiteral("System automatycznie wyśle zmiany do chmury po przywróceniu połączenia internetowego."),
        QStringLiteral("Wszystkie dotychczasowe wpisy w kancelarii są dostępne lokalnie.")};
  } else {
    e.title = defaultMessage ? *defaultMessage : QStringLiteral("Informacja o operacji");
    e.message = QStringLiteral(
        "Operacja nie mogła zostać sfinalizowana w całości. Wszystkie dotychczasowe dane w systemie Sarvel pozostają "
        "bezpieczne.");
    e.suggestions = {QStringLiteral("Sprawdź poprawność wprowadzonych danych lub pliku źródłowego."),
                     QStringLiteral("W razie potrzeby pobierz oficjalny wzorzec CSV (") + site + QStringLiteral(")."),
                     QStringLiteral("W przypadku dalszych pytań, pomoc techniczna Sarvel służy wsparciem.")};
  }
  return e;
}

UserFriendlyDatabaseError DatabaseErrorHandler::parse(const std::exception_ptr &error,
                                                      const std::optional<QString> &entityLabel,
                                                      const std::optional<QString> &defaultMessage) {
  return parse(describeError(error), entityLabel, defaultMessage);
}

void DatabaseErrorHandler::throwFriendlyError(const std::exception_ptr &error,
                                              const std::optional<QString> &defaultMessage) {
  throw CacheException(parse(error, std::nullopt, defaultMessage).message);
}

}  // namespace sarvel
