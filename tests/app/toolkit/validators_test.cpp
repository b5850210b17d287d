/*
 * Runs the form validators over a table of inputs and exact messages, first in the default Polish
 * and then in three installed languages. A validator takes an optional text and answers an
 * optional message, where no value means the input is accepted. Some validators are made by a
 * factory that puts the field's name into the message; others are used directly. The localizations
 * are installed globally, so the second test has to put the default back.
 */
#include <gtest/gtest.h>

#include "toolkit_test_util.h"
#include "core/validation/form_validators.h"
#include "l10n/generated/app_localizations.h"

using namespace sarvel;

namespace {
// Wraps a UTF-8 literal as a present value, so v("") is an empty field while std::nullopt is a
// field with no value at all.
std::optional<QString> v(const char *text) { return QString::fromUtf8(text); }
}  // namespace

TEST(FormValidators, Table) {
  struct Case {
    Validator validator;
    std::optional<QString> input;
    std::optional<QString> expected;
  };
  // The factories' argument becomes part of the message: "Adres" yields "Adres musi mieć co
  // najmniej 5 znaków", and "chrztu" yields "Numer chrztu jest wymagany".
  const auto name = FormValidators::name(QString::fromUtf8("Imię"));
  const auto act = FormValidators::sacramentNumber("chrztu");
  const auto addr = FormValidators::address("Adres");
  const auto religion = FormValidators::religion("Wyznanie");
  const auto required = FormValidators::required("Data chrztu");
  const QString letters = QString::fromUtf8("Imię może zawierać tylko litery, spacje, myślniki i kropki");
  const QString actChars = QString::fromUtf8("Numer chrztu może zawierać tylko cyfry, litery, myślniki i ukośniki");
  const QString docChars =
      QString::fromUtf8("Numer aktu urodzenia może zawierać tylko litery, cyfry, spacje, myślniki, kropki i ukośniki");
  // Lengths are counted without the outer spaces: " ul.A " leaves 4 characters and is too short
  // for an address, while "ul. A" has 5 and passes. In the same way 1001 spaces are accepted as
  // notes but 1001 letters are not. Age is optional and takes 0 and 150 themselves; "1.5" is
  // refused as not a number rather than as out of range.
  const Case cases[] = {
      {name, v(" Łucja "), std::nullopt},
      {name, v("J."), std::nullopt},
      {name, v("Anna-Maria"), std::nullopt},
      {name, v("J"), v("Imię musi mieć co najmniej 2 znaki")},
      {name, v("O'Hara"), letters},
      // Every alphabet's letters, precomposed or with a combining accent.
      {name, v("Zoë"), std::nullopt},
      {name, v("Łódź-Żółć"), std::nullopt},
      {name, QStringLiteral("Gdan\u0301sk"), std::nullopt},
      {name, v("Ewa2"), letters},
      {name, std::nullopt, v("Imię jest wymagane")},
      {name, v("   "), v("Imię jest wymagane")},
      {act, v("12/2024"), std::nullopt},
      {act, v("A-12"), std::nullopt},
      {act, v("  12/2024  "), std::nullopt},
      {act, v("12 2024"), actChars},
      {act, v("Ś-12/2024"), std::nullopt},
      {act, v("12.2024"), actChars},
      {act, v(""), v("Numer chrztu jest wymagany")},
      {FormValidators::documentNumber, v("AB 12.3-4/5"), std::nullopt},
      {FormValidators::documentNumber, v("12#3"), docChars},
      {FormValidators::documentNumber, v("USC Gdańsk 2261/2026"), std::nullopt},
      {FormValidators::documentNumber, v("ŁÓDŹ-ŚRÓDMIEŚCIE 1/2"), std::nullopt},
      {FormValidators::documentNumber, v("USC Gdańsk, 2261"), docChars},
      {FormValidators::documentNumber, std::nullopt, v("Numer aktu urodzenia jest wymagany")},
      {FormValidators::notes, QString(1000, 'a'), std::nullopt},
      {FormValidators::notes, QString(1001, 'a'), v("Notatki nie mogą być dłuższe niż 1000 znaków")},
      {FormValidators::notes, QString(1001, ' '), std::nullopt},
      {FormValidators::age, v(""), std::nullopt},
      {FormValidators::age, v("abc"), v("Wiek musi być liczbą")},
      {FormValidators::age, v("-1"), v("Wiek musi być między 0 a 150")},
      {FormValidators::age, v("151"), v("Wiek musi być między 0 a 150")},
      {FormValidators::age, v(" 0 "), std::nullopt},
      {FormValidators::age, v("150"), std::nullopt},
      {FormValidators::age, v("1.5"), v("Wiek musi być liczbą")},
      {addr, v(" ul.A "), v("Adres musi mieć co najmniej 5 znaków")},
      {addr, v("ul. A"), std::nullopt},
      {religion, v("x"), v("Wyznanie musi mieć co najmniej 2 znaki")},
      {religion, v(""), v("Wyznanie jest wymagane")},
      {required, v(""), v("Data chrztu jest wymagane")},
      {required, v("01.01.2024"), std::nullopt},
  };
  // Counts from 0 in table order, since several rows share an input and the text alone would not
  // tell which one failed.
  int i = 0;
  for (const auto &c : cases) {
    EXPECT_EQ(c.validator(c.input), c.expected) << "case " << i << ": " << c.input.value_or("<none>").toStdString();
    ++i;
  }
}

// The messages follow the interface language; the Polish ones above stay as they are.
TEST(FormValidators, MessagesInTheInterfaceLanguage) {
  // The expected texts answer, in order, an empty address, the two-character address "ab" and a
  // missing act number.
  struct Case {
    const char *lang;
    const char *required;
    const char *tooShort;
    const char *number;
  } cases[] = {
      {"en", "Address is required", "Address must have at least 5 characters", "The baptism number is required"},
      {"fr", "Address est obligatoire", "Address doit comporter au moins 5 caractères", "Le numéro baptism est obligatoire"},
      {"it", "Address è obbligatorio", "Address deve avere almeno 5 caratteri", "Il numero baptism è obbligatorio"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.lang);
    // Installed before the validators below are made and called, so both steps see the language
    // under test.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(c.lang)));
    EXPECT_EQ(FormValidators::address("Address")(v("")), v(c.required));
    EXPECT_EQ(FormValidators::address("Address")(v("ab")), v(c.tooShort));
    EXPECT_EQ(FormValidators::sacramentNumber("baptism")(std::nullopt), v(c.number));
  }
  // Installing null brings back the Polish messages, as the next line checks; without it the last
  // language would stay in force for later tests in the process.
  AppLocalizations::install(nullptr);
  EXPECT_EQ(FormValidators::address("Adres")(v("")), v("Adres jest wymagane"));
}
