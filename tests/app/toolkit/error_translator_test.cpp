/*
 * Feeds database, import and network error texts to DatabaseErrorHandler::parse and pins the
 * Polish title, message, suggestions and technical details it returns. Classification works on
 * text, given as a string or taken from an exception, so the cases fix which rule wins where a
 * text fits several. The last case goes through throwFriendlyError, which delivers the same
 * translation as a CacheException.
 */
#include <gtest/gtest.h>

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "toolkit_test_util.h"

using namespace sarvel;

TEST(DatabaseErrorHandler, CategoriesInOrder) {
  struct Case {
    const char *error;
    const char *title;
  };
  // Some rows mark the edge of a rule: "relation public.x does not exist" counts as a structure
  // problem, while "relation only" has just the first half of that pattern and falls to the
  // general title.
  const Case cases[] = {
      {"UNIQUE constraint failed: baptisms.baptism_number", "Wykryto powtórzony numer wpisu"},
      {"duplicate key value violates unique constraint (23505)", "Wykryto powtórzony numer wpisu"},
      {"unique index failed", "Wykryto powtórzony numer wpisu"},
      {"NOT NULL constraint failed: x.name", "Wykryto powtórzony numer wpisu"},  // "constraint failed" comes first
      {"null value in column \"name\"", "Brak wymaganych danych w rekordzie"},
      {"insert or update violates foreign key constraint", "Brak powiązania w kartotece"},
      {"FormatException: Nieprawidłowy format daty w kolumnie \"Data\"", "Niejednolity format daty w pliku"},
      {"bad date format", "Niejednolity format daty w pliku"},
      {"Plik CSV jest pusty lub nie zawiera wierszy z danymi", "Wymagane dopasowanie kolumn pliku"},
      {"permission denied for table baptisms (42501)", "Weryfikacja uprawnień kancelarii"},
      {"relation public.x does not exist", "Aktualizacja struktury danych"},
      {"relation only", "Informacja o operacji"},
      {"SocketException: Connection refused", "Praca w trybie lokalnym (offline)"},
      {"request timeout", "Praca w trybie lokalnym (offline)"},
      {"Coś zupełnie innego", "Informacja o operacji"},
  };
  for (const auto &c : cases)
    EXPECT_EQ(DatabaseErrorHandler::parse(QString::fromUtf8(c.error)).title, QString::fromUtf8(c.title)) << c.error;
}

TEST(DatabaseErrorHandler, DuplicateMessagesByLabelAndText) {
  const QString baptism = "UNIQUE constraint failed: baptisms.baptism_number";
  EXPECT_EQ(DatabaseErrorHandler::parse(baptism).message,
            QString::fromUtf8("Numer aktu chrztu już istnieje w tej parafii. Każdy numer aktu w kartotece parafialnej "
                              "musi być unikalny."));
  // With a register label the message quotes that label, even though the error text is the same
  // one that gave the baptism wording above.
  EXPECT_EQ(DatabaseErrorHandler::parse(baptism, QString::fromUtf8("chrztów")).message,
            QString::fromUtf8("Wpis w kartotece \"chrztów\" o tym samym numerze aktu już istnieje w bazie danych "
                              "parafii. Każdy numer musi być unikalny."));
  // Without a label the table named in the text picks the wording: family_members gives the family
  // message, while "already exists" names no table and gets the neutral one.
  EXPECT_TRUE(DatabaseErrorHandler::parse("duplicate key on family_members").message.startsWith(
      QString::fromUtf8("Rodzina o tym identyfikatorze")));
  EXPECT_TRUE(DatabaseErrorHandler::parse("already exists").message.startsWith(
      QString::fromUtf8("Wprowadzony numer aktu lub identyfikator")));
  const auto dup = DatabaseErrorHandler::parse(baptism);
  // ASSERT ends the test on a wrong size, so index 2 below is not read out of range.
  ASSERT_EQ(dup.suggestions.size(), 3);
  EXPECT_EQ(dup.suggestions[2], QString::fromUtf8("Twoje dotychczasowe dane w parafii są w 100% nienaruszone i bezpieczne."));
}

TEST(DatabaseErrorHandler, GeneralCaseKeepsTheErrorTextAndDefault) {
  const auto general = DatabaseErrorHandler::parse(QString("Zupełnie Nowy BŁĄD"));
  EXPECT_EQ(general.title, QString::fromUtf8("Informacja o operacji"));
  // The original capitals and Polish letters must survive, so any case folding done for matching
  // may not leak into the details.
  EXPECT_EQ(general.technicalDetails, QString::fromUtf8("Zupełnie Nowy BŁĄD"));
  EXPECT_EQ(general.suggestions.size(), 3);
  // std::nullopt leaves the label out so that the third argument can be given; it becomes the
  // title here because no rule recognises "x".
  const auto withDefault =
      DatabaseErrorHandler::parse(QString("x"), std::nullopt, QString::fromUtf8("Asystent importu: chrztów"));
  EXPECT_EQ(withDefault.title, QString::fromUtf8("Asystent importu: chrztów"));
  // An exception's text form is what is classified.
  EXPECT_EQ(DatabaseErrorHandler::parse(std::make_exception_ptr(AppError("connection refused"))).title,
            QString::fromUtf8("Praca w trybie lokalnym (offline)"));
}

TEST(DatabaseErrorHandler, ThrowFriendlyErrorThrowsTheTranslatedMessage) {
  try {
    DatabaseErrorHandler::throwFriendlyError(std::make_exception_ptr(AppError("weird")),
                                             QString::fromUtf8("Błąd dodawania chrztu"));
    // Reached when nothing was thrown. An exception of another type passes the catch below and
    // fails the test as well.
    FAIL();
  } catch (const CacheException &e) {
    EXPECT_TRUE(e.message().startsWith(QString::fromUtf8("Operacja nie mogła zostać sfinalizowana")))
        << "an unrecognised error gives the general message, not the default text";
  }
}
