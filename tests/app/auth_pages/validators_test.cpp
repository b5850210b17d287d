/*
 * Checks the form validators directly, without a page, using tables of input and expected text.
 * The two validator families answer differently: one returns a result holding either the cleaned
 * value or a failure, the other an optional message where no value means valid. Two small helpers
 * turn both into plain strings, so a row can state the whole outcome. The last test switches the
 * interface language and puts Polish back afterwards, because the other expectations are written
 * in Polish.
 */
#include <gtest/gtest.h>

#include "core/validation/input_validator.h"
#include "core/validation/validators.h"
#include "l10n/generated/app_localizations.h"

using namespace sarvel;

namespace {
// "ok:value" or "fail:message".
std::string outcome(const Result<QString> &r) {
  // The value is read only on success and the failure only otherwise, so the prefix tells which of
  // the two the text is.
  return r.isSuccess() ? "ok:" + r.value().toStdString() : "fail:" + r.failure().message().toStdString();
}
std::string message(const std::optional<QString> &m) { return m ? m->toStdString() : "valid"; }
}  // namespace

TEST(InputValidator, EmailCases) {
  const QString longLocal = QString(250, u'a');
  // The address is lowercased but not trimmed: a blank at either end is an error here, so a caller
  // that wants to allow blanks must trim first. A one-letter ending after the last dot is refused,
  // and 250 letters plus "@x.pl" make 255 characters, which is too long.
  const std::pair<QString, std::string> cases[] = {
      {"", "fail:Email jest wymagany"},
      {"Biuro@Parafia.PL", "ok:biuro@parafia.pl"},
      {"biuro@parafia.pl ", "fail:Nieprawidłowy format email"},
      {" biuro@parafia.pl", "fail:Nieprawidłowy format email"},
      {"biuro.parafia.pl", "fail:Nieprawidłowy format email"},
      {"biuro@parafia.p", "fail:Nieprawidłowy format email"},
      {longLocal + "@x.pl", "fail:Email jest za długi"},
  };
  for (const auto &[text, expected] : cases) EXPECT_EQ(outcome(InputValidator::validateEmail(text)), expected) << text.toStdString();
}

TEST(InputValidator, PhoneCases) {
  // Empty or blank input succeeds with an empty value, which is what makes the number optional.
  // Brackets, blanks and hyphens are removed, and a leading 00 or several plus signs become one
  // plus. What remains must be 9 to 15 digits: 8 and 16 fail, 15 passes.
  const std::pair<QString, std::string> cases[] = {
      {"", "ok:"},
      {"   ", "ok:"},
      {"(+48) 601-234-567", "ok:+48601234567"},
      {"0048 601 234 567", "ok:+48601234567"},
      {"+++48601234567", "ok:+48601234567"},
      {"601 234 567", "ok:601234567"},
      {"60123456", "fail:Nieprawidłowy format numeru telefonu"},
      {"1234567890123456", "fail:Nieprawidłowy format numeru telefonu"},
      {"123456789012345", "ok:123456789012345"},
      {"60123456a", "fail:Nieprawidłowy format numeru telefonu"},
  };
  for (const auto &[text, expected] : cases)
    EXPECT_EQ(outcome(InputValidator::validatePhoneNumber(text)), expected) << text.toStdString();
}

TEST(Validators, RequiredPostalCodeAndNrb) {
  EXPECT_EQ(message(Validators::validateRequired("  ", "Nazwa parafii")), "Pole Nazwa parafii jest wymagane");
  EXPECT_EQ(message(Validators::validateRequired("x", "Nazwa parafii")), "valid");

  // Unlike the email check, this one accepts blanks round the value. The hyphen must be present
  // and in its place.
  const std::pair<QString, std::string> postal[] = {
      {"", "Kod pocztowy jest wymagany"},
      {" 00-950 ", "valid"},
      {"00950", "Format kodu pocztowego musi mieć postać 00-000"},
      {"0-0950", "Format kodu pocztowego musi mieć postać 00-000"},
  };
  for (const auto &[text, expected] : postal) EXPECT_EQ(message(Validators::validatePostalCode(text)), expected);

  // Passes the mod 97 rule for bank accounts: move the leading 60 to the end, after 2521 for PL,
  // and 102010260000123456789012252160 leaves 1. Ending the number in 3 gives remainder 28, and
  // starting it with 70 gives 11, so both of those rows fail on the checksum alone.
  const QString valid = "60102010260000123456789012";
  const std::pair<QString, std::string> nrb[] = {
      {"", "valid"},
      {valid, "valid"},
      {"60 1020 1026 0000 1234 5678 9012", "valid"},
      {"60-1020-1026-0000-1234-5678-9012", "valid"},
      {valid.left(25), "Numer konta musi zawierać dokładnie 26 cyfr"},
      {valid + "1", "Numer konta musi zawierać dokładnie 26 cyfr"},
      {valid.left(25) + "A", "Numer konta może zawierać tylko cyfry"},
      {valid.left(25) + "3", "Niepoprawny numer konta bankowego (błędna suma kontrolna)"},
      {"70102010260000123456789012", "Niepoprawny numer konta bankowego (błędna suma kontrolna)"},
  };
  for (const auto &[text, expected] : nrb) EXPECT_EQ(message(Validators::validateNrb(text)), expected) << text.toStdString();
}

// The sign-up page shows these messages; they follow the interface language (Polish stays as it was).
TEST(Validators, MessagesFollowTheInterfaceLanguage) {
  // The email and phone texts carry the "fail:" prefix because they pass through outcome(); the
  // other two come from message() and have none.
  struct Case {
    const char *lang;
    std::string required, postal, email, phone;
  } cases[] = {
      {"pl", "Pole Nazwa jest wymagane", "Format kodu pocztowego musi mieć postać 00-000",
       "fail:Nieprawidłowy format email", "fail:Nieprawidłowy format numeru telefonu"},
      {"en", "The field Nazwa is required", "The postal code must have the form 00-000", "fail:Invalid e-mail format",
       "fail:Invalid phone number format"},
      {"fr", "Le champ Nazwa est obligatoire", "Le code postal doit avoir la forme 00-000",
       "fail:Format d'e-mail invalide", "fail:Format de numéro de téléphone invalide"},
      {"it", "Il campo Nazwa è obbligatorio", "Il codice postale deve avere la forma 00-000",
       "fail:Formato e-mail non valido", "fail:Formato del numero di telefono non valido"},
  };
  for (const Case &c : cases) {
    // Installed before the calls, since the validators take their texts from the installed
    // language when they run. The field name "Nazwa" is supplied by the caller and stays the same
    // in all four languages.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(c.lang)));
    EXPECT_EQ(message(Validators::validateRequired("", "Nazwa")), c.required) << c.lang;
    EXPECT_EQ(message(Validators::validatePostalCode("00950")), c.postal) << c.lang;
    EXPECT_EQ(outcome(InputValidator::validateEmail("biuro.parafia.pl")), c.email) << c.lang;
    EXPECT_EQ(outcome(InputValidator::validatePhoneNumber("60123456")), c.phone) << c.lang;
  }
  // The installed language outlives this test, so Polish is restored for tests that run later in
  // the same process.
  AppLocalizations::install(lookupAppLocalizations("pl"));
}
