#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>

#include "auth_pages_fixture.h"
#include "features/auth/presentation/pages/sign_up_page.h"
#include "features/auth/presentation/widgets/external_url_opener.h"
#include "features/auth/presentation/widgets/fading_note.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Records the search texts and answers each with the same prepared entries, without filtering. A
// test therefore sees both whether the page searched at all and what it does with the answer.
class FakeDirectory : public ParishDirectoryLookup {
 public:
  QStringList searches;
  QList<ParishDirectoryEntry> entries;
  QList<ParishDirectoryEntry> search(const QString &text) override {
    searches << text;
    return entries;
  }
};

// Carries a telephone and an email as well as the address, so a test can tell which form fields
// the directory may fill and which it must leave alone.
ParishDirectoryEntry anna() {
  ParishDirectoryEntry e;
  e.name = "Parafia św. Anny";
  e.shortName = "Św. Anna";
  e.diocese = "Archidiecezja Katowicka";
  e.deanery = "Bytom";
  e.city = "Bytom";
  e.postalCode = "41-902";
  e.street = "ul. Wrocławska 3";
  e.phone = "+48322810000";
  e.email = "anna@parafia.pl";
  e.isSarvelActive = true;
  return e;
}

class SignUpPageTest : public ::testing::Test {
 protected:
  // The initialisers run in the order the members are declared. The directory has to exist before
  // the harness is given it, and the page comes last because it needs the finished container. The
  // cast gives the override a pointer to the interface type instead of the fake.
  SignUpPageTest()
      : directory(std::make_shared<FakeDirectory>()),
        h(std::nullopt,
          {parishDirectoryLookupProvider.overrideWithValue(std::static_pointer_cast<ParishDirectoryLookup>(directory)),
           externalUrlOpenerProvider.overrideWithValue(ExternalUrlOpener([this](const QUrl &u) {
             // The lambda writes into a member through this, so the list is declared above the
             // harness and outlives it.
             opened << u.toString();
             return true;
           }))}),
        page(*h.container) {}

  // Gives the required fields valid values and ticks the consent; deanery, telephone and bank
  // account stay empty as optional. The blanks round the parish name and the different letter case
  // of the two addresses are deliberate: the form must pass with them and send cleaned values.
  void fillValid() {
    st::type(&page, "signUpParishName", " Parafia pw. Świętego Krzyża ");
    st::type(&page, "signUpShortName", "Św. Krzyż");
    st::type(&page, "signUpCity", "Warszawa");
    st::type(&page, "signUpPostalCode", "00-047");
    st::type(&page, "signUpStreet", "ul. Krakowskie Przedmieście 3");
    st::type(&page, "signUpDiocese", "Archidiecezja Warszawska");
    st::type(&page, "signUpEmail", "Kancelaria@Krzyz.pl");
    st::type(&page, "signUpRepeatEmail", "KANCELARIA@krzyz.PL");
    st::type(&page, "signUpPassword", "Silne1Haslo");
    st::type(&page, "signUpConfirmPassword", "Silne1Haslo");
    st::child<QCheckBox>(&page, "signUpTerms")->setChecked(true);
  }
  void submit() {
    // Typing comes before this call, so the list afterwards holds the requests of this one click.
    h.auth->calls.clear();
    st::click(&page, "signUpButton");
    QCoreApplication::processEvents();
  }
  QString errorOf(const QString &field) {
    auto *label = st::child<QLabel>(&page, field + "Error");
    return label && !label->isHidden() ? label->text() : QString();
  }

  // Declared first, so the virtual clock is in place before the harness and page are built, and is
  // removed after they are gone.
  st::VirtualTime time;
  std::shared_ptr<FakeDirectory> directory;
  QStringList opened;
  st::AuthPagesHarness h;
  SignUpPage page;
};

}  // namespace

TEST_F(SignUpPageTest, SendsTheAccountAndTwelveMetadataEntries) {
  h.navigate("/auth/sign-up");
  fillValid();
  st::type(&page, "signUpBankAccount", "60 1020-1026 0000 1234 5678 9012");
  // Capturing starts after the form is filled, so the lines checked below come from the submit.
  st::LogCapture log;
  submit();
  ASSERT_EQ(h.auth->calls, QStringList{"signUp|kancelaria@krzyz.pl|Silne1Haslo|<none>"});
  // The log says that a sign-up started, not for whom.
  EXPECT_EQ(log.lines().filter("[SignUpPage] Starting sign up").size(), 1);
  EXPECT_TRUE(log.lines().filter("krzyz.pl", Qt::CaseInsensitive).isEmpty()) << log.lines().join("\n").toStdString();
  const Json &md = h.auth->lastMetadata;
  // Comparing vectors checks the order as well as the set of keys. The expected order is not
  // alphabetical, so it also relies on Json keeping the order of insertion.
  std::vector<std::string> keys;
  for (auto it = md.begin(); it != md.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"account_type", "role", "parish_name", "parish_short_name", "diocese",
                                            "deanery", "city", "postal_code", "street", "nip", "regon",
                                            "bank_account_nrb"}));
  EXPECT_EQ(md["account_type"], "parish");
  EXPECT_EQ(md["role"], "pastor");
  EXPECT_EQ(md["parish_name"], "Parafia pw. Świętego Krzyża");
  // Optional fields left empty are still sent, as empty strings, so the receiver finds the same
  // twelve keys each time.
  EXPECT_EQ(md["deanery"], "");
  EXPECT_EQ(md["nip"], "");
  // The account number is validated without its separators but sent exactly as typed.
  EXPECT_EQ(md["bank_account_nrb"], "60 1020-1026 0000 1234 5678 9012");
  EXPECT_EQ(st::toastText(), "✅ Rejestracja parafii pomyślna!\nSprawdź skrzynkę email i potwierdź adres kancelarii.");
  // Two seconds later, back to the sign-in page.
  time.advance(1900);
  // At 1900 ms the page must still be in place; the next 200 ms pass the two-second mark and start
  // the navigation.
  QCoreApplication::processEvents();
  EXPECT_EQ(h.router->location(), "/auth/sign-up");
  time.advance(200);
  EXPECT_TRUE(h.waitForLocation("/auth/sign-in"));
}

TEST_F(SignUpPageTest, TelephoneIsNormalisedAndOptional) {
  fillValid();
  st::type(&page, "signUpPhone", "0048 601-234-567");
  submit();
  EXPECT_EQ(h.auth->calls, QStringList{"signUp|kancelaria@krzyz.pl|Silne1Haslo|+48601234567"});
  // Optional means that it may be empty, not that it may be wrong: a partial number blocks the
  // whole sign-up.
  st::type(&page, "signUpPhone", "60123");
  submit();
  EXPECT_TRUE(h.auth->calls.isEmpty());
  EXPECT_EQ(errorOf("signUpPhone"), "Nieprawidłowy format numeru telefonu");
}

TEST_F(SignUpPageTest, PasswordRules) {
  // One message is given at a time, in the order length, capital, small letter, digit, common
  // password. Only plain A to Z count as capitals: "ŻółtaŁódź1" has Ż and Ł and is still refused.
  // Common passwords are found inside longer ones and in any letter case, as in "MyPASSWORD1x".
  const std::pair<QString, QString> cases[] = {
      {"", "Proszę wprowadzić hasło"},
      {"Ab1", "Hasło musi mieć co najmniej 8 znaków"},
      {"abcdefg1", "Hasło musi zawierać co najmniej jedną wielką literę"},
      {"ABCDEFG1", "Hasło musi zawierać co najmniej jedną małą literę"},
      {"Abcdefgh", "Hasło musi zawierać co najmniej jedną cyfrę"},
      {"ŻółtaŁódź1", "Hasło musi zawierać co najmniej jedną wielką literę"},
      {"MyPASSWORD1x", "To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła."},
      {"Xqwerty123", "To hasło jest zbyt popularne. Użyj bezpieczniejszego hasła."},
      {"Silne1Haslo", ""},
  };
  // With the rest of the form valid, the password alone decides whether a request goes out.
  fillValid();
  for (const auto &[password, message] : cases) {
    st::type(&page, "signUpPassword", password);
    // The confirmation follows the password, so a mismatch cannot be what blocks the request.
    st::type(&page, "signUpConfirmPassword", password);
    submit();
    EXPECT_EQ(errorOf("signUpPassword"), message) << password.toStdString();
    // The request list must be empty exactly when a message is expected, so the last row also
    // proves that a good password goes through.
    EXPECT_EQ(h.auth->calls.isEmpty(), !message.isEmpty()) << password.toStdString();
  }
}

TEST_F(SignUpPageTest, RequiredParishFieldsAndConsent) {
  submit();
  EXPECT_TRUE(h.auth->calls.isEmpty());
  EXPECT_EQ(errorOf("signUpParishName"), "Pole Nazwa parafii jest wymagane");
  EXPECT_EQ(errorOf("signUpShortName"), "Pole Nazwa skrócona jest wymagane");
  EXPECT_EQ(errorOf("signUpPostalCode"), "Kod pocztowy jest wymagany");
  EXPECT_EQ(errorOf("signUpDiocese"), "Pole Diecezja jest wymagane");
  // The deanery is optional, so it gets no message even though the whole form is empty.
  EXPECT_EQ(errorOf("signUpDeanery"), "");
  EXPECT_EQ(errorOf("signUpEmail"), "Email jest wymagany");
  EXPECT_EQ(errorOf("signUpRepeatEmail"), "Proszę powtórzyć adres email");
  EXPECT_EQ(errorOf("signUpConfirmPassword"), "Proszę potwierdzić hasło");

  fillValid();
  // This has the right 26 digits, but the last one is 3 where the valid number has 2, so only the
  // checksum can refuse it.
  st::type(&page, "signUpBankAccount", "60102010260000123456789013");
  submit();
  EXPECT_EQ(errorOf("signUpBankAccount"), "Niepoprawny numer konta bankowego (błędna suma kontrolna)");
  // The bad number is removed first, leaving the missing consent as the single reason for refusal.
  // It is reported in a toast, not under a field.
  st::type(&page, "signUpBankAccount", "");
  st::child<QCheckBox>(&page, "signUpTerms")->setChecked(false);
  submit();
  EXPECT_TRUE(h.auth->calls.isEmpty());
  EXPECT_EQ(st::toastText(), "Musisz zaakceptować regulamin oraz zgodę RODO.");
}

TEST_F(SignUpPageTest, MatchNotesFollowTyping) {
  auto *emailNote = st::child<FadingNote>(&page, "signUpEmailMismatch");
  auto *passwordNote = st::child<FadingNote>(&page, "signUpPasswordMismatch");
  st::type(&page, "signUpEmail", "biuro@parafia.pl");
  // Letter case and the trailing blank do not count as a difference between the addresses.
  st::type(&page, "signUpRepeatEmail", "BIURO@parafia.pl ");
  EXPECT_TRUE(page.emailsMatch());
  EXPECT_FALSE(emailNote->isShown());
  // The tick is looked up afresh by name both times, because it is expected to be missing once the
  // addresses differ, not just hidden.
  EXPECT_NE(page.findChild<QWidget *>("signUpRepeatEmailCheck"), nullptr);
  st::type(&page, "signUpRepeatEmail", "inny@parafia.pl");
  EXPECT_FALSE(page.emailsMatch());
  EXPECT_TRUE(emailNote->isShown());
  EXPECT_EQ(page.findChild<QWidget *>("signUpRepeatEmailCheck"), nullptr);

  st::type(&page, "signUpPassword", "Silne1Haslo");
  st::type(&page, "signUpConfirmPassword", "Silne1Hasl");
  EXPECT_FALSE(page.passwordsMatch());
  EXPECT_TRUE(passwordNote->isShown());
  st::type(&page, "signUpConfirmPassword", "Silne1Haslo");
  EXPECT_TRUE(passwordNote->isShown() == false);

  // Repeated address that differs: the field says so and nothing is sent.
  fillValid();
  st::type(&page, "signUpRepeatEmail", "inny@krzyz.pl");
  submit();
  EXPECT_TRUE(h.auth->calls.isEmpty());
  EXPECT_EQ(errorOf("signUpRepeatEmail"), "Adresy email nie są identyczne");
}

TEST_F(SignUpPageTest, DirectoryFillsParishDataButKeepsTypedAddress) {
  directory->entries = {anna()};
  // A blank and one letter are too little to start a search: neither the option list nor the
  // directory sees it.
  st::type(&page, "signUpDirectorySearch", " B");
  EXPECT_TRUE(page.options().isEmpty());
  EXPECT_TRUE(directory->searches.isEmpty());
  // Typed before the choice on purpose, to show below that the directory does not overwrite an
  // address the user gave.
  st::type(&page, "signUpEmail", "moj@adres.pl");
  st::type(&page, "signUpDirectorySearch", "Bytom");
  // Stops the test when there is no option, since choosing option 0 needs one.
  ASSERT_EQ(page.options().size(), 1);
  EXPECT_FALSE(st::child<QListWidget>(&page, "signUpDirectoryOptions")->isHidden());
  page.chooseOption(0);
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpDirectorySearch")->text(), "Parafia św. Anny (Bytom)");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpParishName")->text(), "Parafia św. Anny");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpCity")->text(), "Bytom");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpPostalCode")->text(), "41-902");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpPhone")->text(), "+48322810000");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpEmail")->text(), "moj@adres.pl");
  // The repeated address stays empty too, so the user still has to confirm the address and the
  // directory entry cannot do it for them.
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpRepeatEmail")->text(), "");
  EXPECT_TRUE(page.filledFromDirectory());
  EXPECT_FALSE(st::child<QWidget>(&page, "signUpDirectoryFilled")->isHidden());
}

TEST_F(SignUpPageTest, CityFromPostalCodeOnlyWhenEmptyAndLinks) {
  st::type(&page, "signUpPostalCode", "00-950");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpCity")->text(), "Warszawa");
  // A city entered by hand wins: the next postal code must leave it as it is.
  st::type(&page, "signUpCity", "Ząbki");
  st::type(&page, "signUpPostalCode", "30-001");
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpCity")->text(), "Ząbki");

  auto *consent = st::child<QLabel>(&page, "signUpConsentText");
  // Emitting the label's signal stands for a click on the link inside its text. The text holds
  // relative paths, and the page turns them into full addresses before opening them.
  emit consent->linkActivated("/regulamin");
  emit consent->linkActivated("/polityka-prywatnosci");
  EXPECT_EQ(opened, (QStringList{"https://sarvel.pl/regulamin", "https://sarvel.pl/polityka-prywatnosci"}));
}

TEST_F(SignUpPageTest, FailedRequestShowsTheErrorAndKeepsTheForm) {
  h.navigate("/auth/sign-up");
  fillValid();
  h.auth->failWith = "User already registered";
  submit();
  EXPECT_EQ(st::toastText(),
            "Błąd rejestracji\nTen adres e-mail jest już zarejestrowany w systemie. Użyj opcji logowania.");
  // Well past the two seconds after which a successful sign-up leaves the page, so a wrongly
  // started timer would show here.
  time.advance(3000);
  QCoreApplication::processEvents();
  EXPECT_EQ(h.router->location(), "/auth/sign-up");
  // The field keeps the letters as typed; the lowercased form is used for the request only.
  EXPECT_EQ(st::child<QLineEdit>(&page, "signUpEmail")->text(), "Kancelaria@Krzyz.pl");
}

TEST_F(SignUpPageTest, GoogleAndLoginLinkAndLook) {
  h.navigate("/auth/sign-up");
  st::click(&page, "signUpGoogle");
  QCoreApplication::processEvents();
  EXPECT_EQ(h.auth->calls, QStringList{"google"});
  // Submitting the empty form brings the field messages into the picture.
  submit();
  EXPECT_FALSE(st::renderToPng(&page, "sign_up_page", QSize(1000, 2400)).isEmpty());
  st::click(&page, "signUpLoginLink");
  EXPECT_TRUE(h.waitForLocation("/auth/sign-in"));
}

// The rules show as met only once the typed password meets them.
TEST_F(SignUpPageTest, PasswordRulesFollowThePassword) {
  // Gives one character per rule, + for met and - for not, in the order length, capital, digit. So
  // "Abcdefgh" reads "++-". Along the way it checks that the tick in the text agrees with the
  // property.
  auto met = [this] {
    QString marks;
    for (int i = 0; i < 3; ++i) {
      auto *rule = st::child<QLabel>(&page, QStringLiteral("signUpPasswordRule%1").arg(i));
      marks += rule->property("met").toBool() ? QLatin1Char('+') : QLatin1Char('-');
      EXPECT_EQ(rule->text().startsWith(QStringLiteral("✓")), rule->property("met").toBool());
    }
    return marks;
  };
  EXPECT_EQ(met(), "---") << "nothing is met before typing";
  // The rules are independent: "1" meets the digit rule without the length. The empty string at
  // the end shows that the marks go back as well as forward.
  const std::pair<const char *, const char *> cases[] = {
      {"abc", "---"}, {"abcdefgh", "+--"}, {"Abcdefgh", "++-"}, {"Abcdefg1", "+++"}, {"1", "--+"}, {"", "---"}};
  for (const auto &[typed, marks] : cases) {
    st::type(&page, "signUpPassword", typed);
    EXPECT_EQ(met(), marks) << typed;
  }
  EXPECT_EQ(st::child<QLabel>(&page, "signUpPasswordRule0")->text(), "• Minimum 8 znaków");
  st::type(&page, "signUpPassword", "Abcdefg1");
  EXPECT_EQ(st::child<QLabel>(&page, "signUpPasswordRule0")->text(), "✓ Minimum 8 znaków");
}
