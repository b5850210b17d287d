/*
 * Sorts an error text by the known fragments it contains and fills a title, a message and
 * suggestions from the first group that matches. The exception overload gets its text from
 * describeError and then takes the same path, and throwFriendlyError keeps only the message of
 * that result. The order of the groups is part of the behaviour, because one text can hold
 * fragments of several. noRowImported and parse are a pair: the first writes a heading above the
 * row errors, and the second finds it again and shows those rows instead of a general explanation.
 */
#include "core/error/database_error_handler.h"

#include <QCoreApplication>
#include <initializer_list>

#include "core/error/exceptions.h"
#include "core/utils/product_info.h"

namespace sarvel {
namespace {

// The search is case-sensitive and finds parts of words, so callers pass lower-cased text and
// lower-case triggers; a trigger with a capital letter would not match such text. The triggers are
// read as UTF-8 because some hold Polish letters.
bool containsAny(const QString &text, std::initializer_list<const char *> triggers) {
  for (const char *t : triggers)
    if (text.contains(QString::fromUtf8(t))) return true;
  return false;
}

// A label given by the caller wins over the guess from the text; an empty label counts as none.
// Otherwise the first register whose fragment occurs is named: "unique constraint failed:
// baptisms.act_number" gives the baptism message. A text that mentions both baptism and marriage
// also gives baptism, since that test comes first.
QString uniqueConstraintMessage(const QString &lower, const std::optional<QString> &entityLabel) {
  if (entityLabel && !entityLabel->isEmpty())
    return QCoreApplication::translate("DatabaseErrorHandler",
                                       "Wpis w kartotece \"%1\" o tym samym numerze aktu już istnieje w bazie danych "
                                       "parafii. Każdy numer musi być unikalny.")
        .arg(*entityLabel);
  if (containsAny(lower, {"baptism", "chrzt"}))
    return QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być unikalny.");
  if (containsAny(lower, {"marriage", "malzenstw", "slub"}))
    return QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Numer aktu małżeństwa już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być "
        "unikalny.");
  if (containsAny(lower, {"confirmation", "bierzmow"}))
    return QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Numer świadectwa bierzmowania już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi "
        "być unikalny.");
  if (containsAny(lower, {"first_communion", "communion", "komuni"}))
    return QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Numer zaświadczenia / aktu I Komunii Świętej już istnieje w tej parafii. Każdy numer w kartotece "
        "parafialnej musi być unikalny.");
  if (containsAny(lower, {"funeral", "pogrzeb", "zgon"}))
    return QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Numer aktu zgonu / pogrzebu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej musi być "
        "unikalny.");
  if (containsAny(lower, {"family", "rodzin"}))
    return QCoreApplication::translate("DatabaseErrorHandler",
                                       "Rodzina o tym identyfikatorze została już zarejestrowana w kartotece.");
  // No register was recognised, so the wording covers both an act number and an identifier.
  return QCoreApplication::translate(
      "DatabaseErrorHandler",
      "Wprowadzony numer aktu lub identyfikator już istnieje w bazie danych tej parafii. Każdy numer musi być "
      "unikalny.");
}

// The one source of the heading for noRowImported and parse. It is translated at each call, so the
// two agree as long as the same interface language is set for both; a copy of the words in either
// place could drift from the other.
QString noRowHeading() {
  return QCoreApplication::translate("DatabaseErrorHandler", "Nie wczytano żadnego wiersza pliku.");
}

}  // namespace

// Two row errors give three lines, the heading first. The heading has to stay in front, because
// parse shows the text from there to the end.
QString DatabaseErrorHandler::noRowImported(const QStringList &rowErrors) {
  return noRowHeading() + QLatin1Char('\n') + rowErrors.join(QLatin1Char('\n'));
}

// error_ is declared before what_ and so is filled first; what_ must read from error_, as the
// parameter has been moved from by then. The bytes are stored so that the pointer what() returns
// stays valid as long as the exception lives.
UserFriendlyError::UserFriendlyError(UserFriendlyDatabaseError error)
    : error_(std::move(error)), what_(error_.technicalDetails.toUtf8()) {}

// Matching uses a lower-case copy, while technicalDetails keeps the text as it came. entityLabel
// matters only for a duplicate number, and defaultMessage only when no group matches. A new group
// has to be placed with care: it takes texts away from those below it and never sees what those
// above it have matched.
UserFriendlyDatabaseError DatabaseErrorHandler::parse(const QString &errorText,
                                                      const std::optional<QString> &entityLabel,
                                                      const std::optional<QString> &defaultMessage) {
  const QString lower = errorText.toLower();
  const QString site = productWebsite();
  UserFriendlyDatabaseError e;
  e.technicalDetails = errorText;

  const QString noRow = noRowHeading().toLower();
  // Tested first because the row reasons may themselves speak of dates, duplicates or missing
  // values. One of those fragments would otherwise pick a later group and hide the reasons of the
  // other rows.
  if (lower.contains(noRow)) {
    // The file's rows, each with its own reason: the user needs those lines, not a guess at one of them.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Żaden wiersz pliku nie został zaimportowany");
    // Drops whatever stands before the heading: after "FormatException: " the heading begins at
    // index 17, and the text from there on is shown. The index comes from the lower-case copy, so
    // it fits the original only while lower-casing keeps the length of that prefix.
    e.message = errorText.mid(lower.indexOf(noRow)).trimmed();
    e.suggestions = {QCoreApplication::translate("DatabaseErrorHandler",
                                                 "Popraw wskazane wiersze w arkuszu i zaimportuj plik ponownie."),
                     QCoreApplication::translate("DatabaseErrorHandler",
                                                 "Twoje dotychczasowe dane w parafii nie zostały zmienione.")};
  } else if (containsAny(lower, {"unique constraint", "constraint failed", "duplicate key", "23505", "already exists"}) ||
      (lower.contains(QLatin1String("unique")) && lower.contains(QLatin1String("failed")))) {
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Wykryto powtórzony numer wpisu");
    // The lower-case copy is passed on, as the register fragments are in lower case too. A text
    // such as "duplicate key value violates unique constraint baptisms_key" therefore names the
    // baptism register.
    e.message = uniqueConstraintMessage(lower, entityLabel);
    e.suggestions = {
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Sprawdź, czy w pliku lub kartotece nie ma zdublowanego numeru aktu/metryki."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Jeśli wpisujesz nowy akt, użyj innego numeru (np. kolejnego w danym roku)."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne.")};
  } else if (containsAny(lower, {"not-null", "not null constraint", "23502", "null value in column"})) {
    // Reached, for example, by "null value in column parish_id violates not-null constraint",
    // which holds none of the duplicate fragments above.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Brak wymaganych danych w rekordzie");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Jeden z importowanych wpisów nie posiada wszystkich wymaganych informacji formalnych lub identyfikatora "
        "parafii.");
    e.suggestions = {
        QCoreApplication::translate(
            "DatabaseErrorHandler",
            "Upewnij się, że w pliku CSV wypełniono wszystkie podstawowe kolumny (imiona, nazwiska, daty)."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Pobierz oficjalny wzorzec CSV systemu Sarvel (%1), aby upewnić się o zgodności "
                                    "kolumn.")
            .arg(site),
        QCoreApplication::translate("DatabaseErrorHandler", "Twoja baza danych pozostaje stabilna i bezpieczna.")};
  } else if (containsAny(lower, {"foreign key constraint", "violates foreign key", "23503"})) {
    // A text such as "insert violates foreign key constraint" lands here: the word "constraint"
    // alone is not enough for the groups above.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Brak powiązania w kartotece");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Importowany wpis odwołuje się do elementu (np. kategorii ofiary lub profilu kapłana), który nie istnieje w "
        "systemie.");
    e.suggestions = {
        QCoreApplication::translate(
            "DatabaseErrorHandler",
            "Upewnij się, że odpowiednie kategorie lub profile zostały wcześniej skonfigurowane w systemie."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Sprawdź zgodność nazw powiązanych obiektów w pliku źródłowym.")};
  } else if (containsAny(lower, {"brak wymaganej daty", "nieprawidłowy format daty",
                                 "formatexception: nieprawidłowy format daty"}) ||
             (lower.contains(QLatin1String("date")) && lower.contains(QLatin1String("format")))) {
    // Besides the Polish phrases, "date" and "format" together are enough, in any order and even
    // inside longer words. "FormatException: invalid date" matches, because the class name
    // supplies "format".
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Niejednolity format daty w pliku");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "W jednym z wierszy data została zapisana w formacie, którego system nie mógł jednoznacznie zweryfikować.");
    e.suggestions = {
        QCoreApplication::translate(
            "DatabaseErrorHandler",
            "Upewnij się, że daty są zapisane w formacie DD.MM.RRRR (np. 15.05.2023) lub RRRR-MM-DD."),
        QCoreApplication::translate(
            "DatabaseErrorHandler",
            "Sprawdź, czy komórki w arkuszu Excel nie zawierają pustych spacji lub znaków specjalnych."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Możesz pobrać oficjalny szablon Sarvel ze wzorcowymi formatami pól.")};
  } else if (containsAny(lower, {"brakujące wymagane nagłówki", "nagłówki w pliku csv", "nie wybrano pliku",
                                 "plik csv jest pusty", "csvexception"})) {
    // Missing headers, an empty file and no chosen file share this answer, as the ready template
    // is the advice for each of them.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Wymagane dopasowanie kolumn pliku");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Układ kolumn w przesłanym pliku różni się od standardu wymaganego przez kartotekę kancelaryjną.");
    e.suggestions = {
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Pobierz gotowy szablon CSV przygotowany specjalnie dla tej kartoteki."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Wklej dane do pobranego szablonu z zachowaniem nazw kolumn w pierwszym wierszu."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Zapisz plik w formacie CSV (kodowanie UTF-8, rozdzielany przecinkami lub "
                                    "średnikami).")};
  } else if (containsAny(lower, {"permission denied", "42501", "row-level security", "not authorized"})) {
    // Stands above the test for a missing relation; "permission denied for relation baptisms" is
    // answered here as a matter of rights.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Weryfikacja uprawnień kancelarii");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Ta operacja wymaga zalogowania z uprawnieniami administratora parafii lub proboszcza.");
    e.suggestions = {
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Upewnij się, że jesteś zalogowany na właściwe konto parafialne w Sarvel."),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "W razie potrzeby skontaktuj się ze wsparciem technicznym: %1.")
            .arg(site)};
  } else if (lower.contains(QLatin1String("relation")) &&
             (lower.contains(QLatin1String("does not exist")) || lower.contains(QLatin1String("42p01")))) {
    // "relation" alone would be too common a word, so it must come with "does not exist" or the
    // code, as in "relation baptisms does not exist".
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Aktualizacja struktury danych");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Struktura tabeli jest synchronizowana. Wszystkie dane lokalne na tym urządzeniu są w 100% bezpieczne.");
    e.suggestions = {
        QCoreApplication::translate("DatabaseErrorHandler", "Możesz bezpiecznie kontynuować pracę lokalną."),
        QCoreApplication::translate("DatabaseErrorHandler", "Synchronizacja z chmurą nastąpi automatycznie.")};
  } else if (containsAny(lower,
                         {"socketexception", "connection refused", "timeout", "clientexception", "failed host lookup"})) {
    // Network fragments are tried last, so a text that also names a more specific cause, such as
    // "permission denied", has been sorted by that cause already.
    e.title = QCoreApplication::translate("DatabaseErrorHandler", "Praca w trybie lokalnym (offline)");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Brak aktywnego połączenia z serwerem synchronizacji Sarvel. Twoje dane zostały bezpiecznie zapisane na "
        "urządzeniu.");
    e.suggestions = {QCoreApplication::translate(
                         "DatabaseErrorHandler",
                         "System automatycznie wyśle zmiany do chmury po przywróceniu połączenia internetowego."),
                     QCoreApplication::translate("DatabaseErrorHandler",
                                                 "Wszystkie dotychczasowe wpisy w kancelarii są dostępne lokalnie.")};
  } else {
    // Takes whatever matched no group, including an empty text, which is what a null exception
    // pointer yields. The caller's defaultMessage becomes the title here, not the message, and an
    // empty one that is set gives an empty title.
    e.title =
        defaultMessage ? *defaultMessage : QCoreApplication::translate("DatabaseErrorHandler", "Informacja o operacji");
    e.message = QCoreApplication::translate(
        "DatabaseErrorHandler",
        "Operacja nie mogła zostać sfinalizowana w całości. Wszystkie dotychczasowe dane w systemie Sarvel pozostają "
        "bezpieczne.");
    e.suggestions = {
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "Sprawdź poprawność wprowadzonych danych lub pliku źródłowego."),
        QCoreApplication::translate("DatabaseErrorHandler", "W razie potrzeby pobierz oficjalny wzorzec CSV (%1).")
            .arg(site),
        QCoreApplication::translate("DatabaseErrorHandler",
                                    "W przypadku dalszych pytań, pomoc techniczna Sarvel służy wsparciem.")};
  }
  return e;
}

// The result can be only as precise as the text form of the exception. An AppError is sorted by
// its message, but a ServerException or CacheException gives just its class name and so ends in
// the general answer. A UserFriendlyError gives its technical details, so the original text is
// sorted afresh.
UserFriendlyDatabaseError DatabaseErrorHandler::parse(const std::exception_ptr &error,
                                                      const std::optional<QString> &entityLabel,
                                                      const std::optional<QString> &defaultMessage) {
  return parse(describeError(error), entityLabel, defaultMessage);
}

// Title, suggestions and technical details are not carried along. A handler has to read message()
// of the CacheException, since its what() gives only the class name. No entity label is passed, so
// a duplicate is described from the error text alone.
void DatabaseErrorHandler::throwFriendlyError(const std::exception_ptr &error,
                                              const std::optional<QString> &defaultMessage) {
  throw CacheException(parse(error, std::nullopt, defaultMessage).message);
}

}  // namespace sarvel
