/*
 * Checks the parish setup wizard's free functions with tables of input and expected output, then
 * drives the details form against a small in-memory harness. The form reaches the outside only
 * through three hooks: one reads the configuration, one replaces it and one runs a directory
 * search. A typed change passes through setText, which may ask for suggestions and may write a new
 * configuration; the tests read both effects back from the harness. Filling the form from a
 * configuration or a directory entry takes other paths, and those must not start a search.
 */
#include <gtest/gtest.h>

#include "core/parish/domain/services/parish_code_service.h"
#include "core/parish/domain/services/parish_polish_directory.h"
#include "features/parish_setup/presentation/wizard/parish_wizard_logic.h"

using namespace sarvel;

namespace {

using F = ParishDetailsForm;

// Both timestamps are fixed at 1000 ms after the epoch and the id is constant, so two
// configurations made here differ only in the name, city and country passed in.
ParishConfiguration wizardConfig(QString name, std::optional<QString> city = std::nullopt,
                                 std::optional<QString> country = std::nullopt) {
  return ParishConfiguration({.id = QStringLiteral("cfg-1"),
                              .name = std::move(name),
                              .addressCity = std::move(city),
                              .addressCountry = std::move(country),
                              .createdAt = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC),
                              .updatedAt = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)});
}

// The setup notifier as the form sees it: the update replaces the configuration.
struct WizardHarness {
  std::optional<ParishConfiguration> state;
  // Counts calls of the update hook, not differences between configurations, so a redundant write
  // shows up as an extra count.
  int updates = 0;
  QStringList queries;
  std::vector<PolishParishDirectoryEntry> hits;

  // The lambdas hold a pointer to this harness, so it must stay in place and outlive the form. The
  // tests declare the harness first, which destroys it last. Because hits and state are read at
  // call time, a test can change them after the form has been built.
  F::Hooks hooks() {
    return {[this] { return state; },
            [this](const ParishConfiguration &c) {
              ++updates;
              state = c;
            },
            [this](const QString &q) {
              queries << q;
              return hits;
            }};
  }
};

// The short name, street and e-mail are left unset on purpose: the test that applies this entry
// relies on the short name falling back to the name and on an empty street not overwriting a typed
// one.
PolishParishDirectoryEntry wizardEntry() {
  PolishParishDirectoryEntry e;
  e.id = QStringLiteral("dir-7");
  e.name = QStringLiteral("Parafia pw. św. Jana");
  e.city = QStringLiteral("Gdańsk");
  e.diocese = QStringLiteral("Archidiecezja Gdańska");
  e.deanery = QStringLiteral("Gdańsk-Oliwa");
  e.phone = QStringLiteral("58 111 22 33");
  e.parishCode = QStringLiteral("GDAJAN3");
  return e;
}

}  // namespace

// The name is compared after trimming, so "  Moja Parafia " still counts as the placeholder name
// and "   " as no name. A later step such as 3 is kept even when the parish has a proper name.
TEST(ParishWizardLogic, StartsAtDetailsOnlyForANamedParishAtStepZero) {
  EXPECT_TRUE(wizardStartsAtDetails(wizardConfig(QStringLiteral("Parafia Jana")), 0));
  EXPECT_FALSE(wizardStartsAtDetails(wizardConfig(QStringLiteral("Parafia Jana")), 3));
  EXPECT_FALSE(wizardStartsAtDetails(wizardConfig(QStringLiteral("  Moja Parafia ")), 0));
  EXPECT_FALSE(wizardStartsAtDetails(wizardConfig(QStringLiteral("   ")), 0));
  EXPECT_FALSE(wizardStartsAtDetails(std::nullopt, 0));
}

TEST(ParishWizardLogic, FormChecks) {
  EXPECT_EQ(validateParishName(QStringLiteral("  "), false), QStringLiteral("Nazwa parafii jest wymagana"));
  // The empty check comes before the check for a registered parish: with the flag set, an empty
  // name still gets the "required" message.
  EXPECT_EQ(validateParishName(QStringLiteral(""), true), QStringLiteral("Nazwa parafii jest wymagana"));
  EXPECT_EQ(validateParishName(QStringLiteral("Jan"), true), QStringLiteral("Ta parafia jest już zarejestrowana w Sarvel."));
  EXPECT_EQ(validateParishName(QStringLiteral("Jan"), false), std::nullopt);

  const QString badMail = QStringLiteral("Wprowadź poprawny adres e-mail");
  const std::pair<const char *, bool> mails[] = {
      {"", true},       {"a@b.c", true},   {"a@b", false},     {"@b.c", false},  {"a@.c", false},
      {"a@b.", false},  {"a@@b.c", false}, {"a@b.c@", true},   {"a b@c.d x", true}, {"ab.c", false},
  };
  for (const auto &[mail, ok] : mails)
    EXPECT_EQ(validateParishEmail(QString::fromUtf8(mail)), ok ? std::nullopt : std::optional(badMail)) << mail;

  const QString shortAccount = QStringLiteral("Zbyt krótki numer konta");
  // Spaces are removed before counting and at least 26 characters must remain; letters count too,
  // so the PL prefix brings the fourth case to 28. A truly empty field is accepted, but a field of
  // spaces is refused, since it is not empty as typed and has length 0 once stripped.
  const std::pair<QString, bool> accounts[] = {
      {QString(), true},
      {QString(25, QLatin1Char('1')), false},
      {QString(26, QLatin1Char('1')), true},
      {QStringLiteral("PL 61 1090 1014 0000 0712 1981 2874"), true},  // 28 once the spaces go
      {QStringLiteral("61 1090 1014 0000 0712 1981 287"), false},      // 25 digits among spaces
      {QStringLiteral("                          "), false},           // only spaces
  };
  for (const auto &[account, ok] : accounts)
    EXPECT_EQ(validateAccountNumber(account), ok ? std::nullopt : std::optional(shortAccount)) << account.toStdString();
}

// Non-digits are dropped, at most five digits are kept, and the hyphen appears only once there is
// a third digit. Thus "ab1-2c3" becomes 123 and then "12-3", while "12-" becomes "12", which lets
// the user delete backwards past the hyphen.
TEST(ParishWizardLogic, PostalCodeInputRule) {
  const std::pair<const char *, const char *> cases[] = {
      {"12345", "12-345"}, {"123", "12-3"},   {"12", "12"},       {"1", "1"},        {"", ""},
      {"123456", "12-345"}, {"12-3456", "12-345"}, {"ab1-2c3", "12-3"}, {"--", ""}, {"12-", "12"},
      {"1２3", "13"},  // only ASCII digits are kept
  };
  for (const auto &[typed, shown] : cases)
    EXPECT_EQ(formatPostalCodeInput(QString::fromUtf8(typed)), QString::fromUtf8(shown)) << typed;
}

// Spaces are ignored anywhere, but the hyphen is required: "80001" gives no city. Large cities
// match on the two digits before the hyphen, so an unfinished "93-" is enough. Toruń, Częstochowa
// and Radom match one full code only, which is why 87-100 gives a city and 87-101 does not.
TEST(ParishWizardLogic, CityGuessByPostalCode) {
  const std::pair<const char *, const char *> cases[] = {
      {" 80-001 ", "Gdańsk"},  {"8 0-0 01", "Gdańsk"}, {"87-100", "Toruń"},    {"87-101", nullptr},
      {"00-950", "Warszawa"},  {"04-999", "Warszawa"}, {"05-500", nullptr},    {"31-000", "Kraków"},
      {"54-1", "Wrocław"},     {"93-", "Łódź"},        {"42-200", "Częstochowa"}, {"42-201", nullptr},
      {"26-600", "Radom"},     {"26-601", nullptr},    {"45-", "Opole"},       {"15-001", "Białystok"},
      {"80001", nullptr},      {"", nullptr},          {"71-", "Szczecin"},    {"35-", "Rzeszów"},
      {"25-", "Kielce"},       {"20-", "Lublin"},      {"40-", "Katowice"},    {"61-", "Poznań"},
  };
  for (const auto &[code, city] : cases) {
    const auto guess = ParishPolishDirectory::guessCityByPostalCode(QString::fromUtf8(code));
    EXPECT_EQ(guess, city ? std::optional(QString::fromUtf8(city)) : std::nullopt) << code;
  }
}

// Days run from 0 (Pn) to 6 (Nd), and the output is sorted without duplicates: [6,0,2,2,0] gives
// 0, 2, 6. Integers out of range are clamped, so 9 becomes 6 and -1 becomes 0; 1.5, strings and
// null are skipped. Text that is not a JSON array comes back unchanged.
TEST(ParishWizardLogic, MassDayAbbreviations) {
  const std::pair<const char *, const char *> cases[] = {
      {"[6,0,2,2,0]", "Pn, Śr, Nd"}, {"[]", ""},           {"[9]", "Nd"},      {"[-1]", "Pn"},
      {"[0,1,2,3,4,5,6]", "Pn, Wt, Śr, Cz, Pt, So, Nd"},   {"[1.5, \"x\", 4, null]", "Pt"},
      {"pon", "pon"},                {"{\"a\":1}", "{\"a\":1}"}, {"", ""},      {"[1,", "[1,"},
  };
  for (const auto &[text, shown] : cases)
    EXPECT_EQ(formatMassDays(QString::fromUtf8(text)), QString::fromUtf8(shown)) << text;
}

// A refill depends on the priest's id differing from the one in the second argument, and no id
// there counts as different.
TEST(ParishWizardLogic, PriestRefillAndImagePathRelay) {
  EXPECT_TRUE(priestFieldsNeedRefill(QStringLiteral("p1"), std::nullopt));
  EXPECT_FALSE(priestFieldsNeedRefill(QStringLiteral("p1"), QStringLiteral("p1")));
  EXPECT_TRUE(priestFieldsNeedRefill(QStringLiteral("p2"), QStringLiteral("p1")));

  QStringList passed;
  ImagePathRelay relay([&](const QString &p) { passed << p; });
  // An empty or absent starting path is not passed on. After that, changed takes the old and the
  // new path and passes the new one only if it is present and differs.
  relay.start(QString());
  relay.start(std::nullopt);
  EXPECT_TRUE(passed.isEmpty());
  relay.start(QStringLiteral("logos/a.png"));
  relay.changed(QStringLiteral("logos/a.png"), QStringLiteral("logos/a.png"));
  relay.changed(QStringLiteral("logos/a.png"), std::nullopt);  // a removed logo is not passed on here
  relay.changed(std::nullopt, QStringLiteral("logos/b.png"));
  EXPECT_EQ(passed, (QStringList{QStringLiteral("logos/a.png"), QStringLiteral("logos/b.png")}));
}

TEST(ParishDetailsFormTest, StartsFromTheConfigurationWithTheDefaultCountry) {
  WizardHarness h;
  // The country is three spaces, which counts as blank, so the form shows the default. Showing
  // that default must not write it back, hence zero updates.
  h.state = wizardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("Gdańsk"), QStringLiteral("   "));
  F form(h.hooks());
  EXPECT_EQ(form.text(F::Name), QStringLiteral("Parafia Jana"));
  EXPECT_EQ(form.text(F::City), QStringLiteral("Gdańsk"));
  EXPECT_EQ(form.text(F::Country), QStringLiteral("Polska"));
  EXPECT_EQ(form.text(F::Email), QString());
  EXPECT_FALSE(form.suggestionsShown());
  EXPECT_EQ(h.updates, 0);

  WizardHarness none;
  F empty(none.hooks());
  EXPECT_EQ(empty.text(F::Name), QString());
  EXPECT_EQ(empty.text(F::Country), QStringLiteral("Polska"));
  empty.setText(F::Phone, QStringLiteral("123"));  // no configuration: nothing to update
  EXPECT_EQ(none.updates, 0);
}

TEST(ParishDetailsFormTest, SearchQueries) {
  WizardHarness h;
  h.state = wizardConfig(QString());
  h.hits = {wizardEntry()};
  F form(h.hooks());

  // One character is too short to search for, so the hook is not even called.
  form.setText(F::Name, QStringLiteral("P"));
  EXPECT_FALSE(form.suggestionsShown());
  EXPECT_TRUE(form.suggestions().empty());
  EXPECT_TRUE(h.queries.isEmpty());

  form.setText(F::Name, QStringLiteral(" Parafia Jana "));
  EXPECT_EQ(h.queries.last(), QStringLiteral("Parafia Jana"));
  EXPECT_TRUE(form.suggestionsShown());

  // The changed field becomes empty: the query is built from the others.
  form.setText(F::City, QStringLiteral("Gdańsk"));
  // A changed field that still has text is searched for by itself, trimmed; the name does not join
  // the query here.
  form.setText(F::City, QStringLiteral("Gdańsk "));
  EXPECT_EQ(h.queries.last(), QStringLiteral("Gdańsk"));
  form.setText(F::Street, QStringLiteral("x"));
  // With the street cleared, the query falls back to the name followed by the city.
  form.setText(F::Street, QString());
  EXPECT_EQ(h.queries.last(), QStringLiteral("Parafia Jana Gdańsk"));
  // The city is left out when the name already contains it, ignoring case. The postal code is
  // typed and cleared only to trigger the fallback query again.
  form.setText(F::Name, QStringLiteral("Parafia GDAŃSK Jana"));
  form.setText(F::PostalCode, QStringLiteral("8"));
  form.setText(F::PostalCode, QString());
  EXPECT_EQ(h.queries.last(), QStringLiteral("Parafia GDAŃSK Jana"));  // name already holds the city

  // This shows the order of the fallback: with no name, the street is used alone although a city
  // is set, and the city is used only once the street is empty too.
  form.setText(F::Street, QStringLiteral("ul. Długa 1"));
  form.setText(F::Name, QString());
  EXPECT_EQ(h.queries.last(), QStringLiteral("ul. Długa 1"));
  form.setText(F::Street, QString());
  EXPECT_EQ(h.queries.last(), QStringLiteral("Gdańsk"));

  h.hits.clear();
  form.setText(F::City, QStringLiteral("Gd"));
  EXPECT_FALSE(form.suggestionsShown());  // nothing found
  form.setText(F::City, QStringLiteral("G"));
  EXPECT_TRUE(form.suggestions().empty());
}

// The form is synced with a configuration that differs from the harness state in several fields,
// so filling them through the typed-change path would show up as updates or queries.
TEST(ParishDetailsFormTest, FillingNeitherSearchesNorUpdates) {
  WizardHarness h;
  h.state = wizardConfig(QString());
  F form(h.hooks());
  const auto filled = wizardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("Gdańsk"), QStringLiteral("Niemcy"));
  form.syncWithConfiguration(filled);
  EXPECT_EQ(form.text(F::Name), QStringLiteral("Parafia Jana"));
  EXPECT_EQ(form.text(F::Country), QStringLiteral("Niemcy"));
  EXPECT_FALSE(form.syncing());
  EXPECT_EQ(h.updates, 0);
  EXPECT_TRUE(h.queries.isEmpty());
}

TEST(ParishDetailsFormTest, UpdatesCarryTheFirstResolvedCodeAndSkipUnchangedSets) {
  // The index belongs to the service, not to the form, so it is reset first; the exact code
  // expected below must not depend on codes handed out earlier in the run.
  ParishCodeService::resetIndex();
  WizardHarness h;
  h.state = wizardConfig(QString());
  F form(h.hooks());

  form.setText(F::Diocese, QStringLiteral("Gdańska"));
  ASSERT_EQ(h.updates, 1);
  EXPECT_EQ(h.state->parishCode(), QStringLiteral("PARAFIA1"));
  EXPECT_EQ(h.state->diocese(), QStringLiteral("Gdańska"));
  EXPECT_EQ(h.state->id(), QStringLiteral("cfg-1"));

  form.setText(F::City, QStringLiteral("Kraków"));
  EXPECT_EQ(h.updates, 2);
  EXPECT_EQ(h.state->parishCode(), QStringLiteral("PARAFIA1"));  // kept once resolved
  EXPECT_EQ(h.state->addressCity(), QStringLiteral("Kraków"));

  // Typed as is, not trimmed; a change that restores the text changes nothing.
  form.setText(F::Phone, QStringLiteral(" 1 "));
  EXPECT_EQ(h.state->phoneNumber(), QStringLiteral(" 1 "));
  // The count is taken after the phone edit, so the direct updateNotifier call meets a
  // configuration that already equals the form and must skip the write.
  const int before = h.updates;
  form.updateNotifier();
  EXPECT_EQ(h.updates, before);
}

TEST(ParishDetailsFormTest, ChoosingAnEntryFillsTheFormAndTakesItsCode) {
  WizardHarness h;
  h.state = wizardConfig(QString());
  F form(h.hooks());
  form.setText(F::Street, QStringLiteral("ul. Stara 2"));
  form.setText(F::Country, QStringLiteral("Polska "));
  form.setText(F::AccountNumber, QStringLiteral("PL61"));
  // The typing above has already run searches, so the list is emptied to leave only those that
  // applyEntry itself might start.
  h.queries.clear();

  form.applyEntry(wizardEntry());
  EXPECT_EQ(form.text(F::Name), QStringLiteral("Parafia pw. św. Jana"));
  EXPECT_EQ(form.text(F::ShortName), QStringLiteral("Parafia pw. św. Jana"));  // no short name: the name
  EXPECT_EQ(form.text(F::Street), QStringLiteral("ul. Stara 2"));              // an empty street leaves it
  EXPECT_EQ(form.text(F::Phone), QStringLiteral("58 111 22 33"));
  // The trailing space shows that a country already typed is left exactly as it was, not replaced
  // by the default.
  EXPECT_EQ(form.text(F::Country), QStringLiteral("Polska "));
  EXPECT_EQ(form.text(F::AccountNumber), QStringLiteral("PL61"));
  EXPECT_TRUE(h.queries.isEmpty());
  EXPECT_EQ(h.state->parishCode(), QStringLiteral("GDAJAN3"));
  EXPECT_EQ(h.state->addressCity(), QStringLiteral("Gdańsk"));
}
