/*
 * Drives the sign-in page through its named child widgets and compares what a recording auth
 * object was asked to do. Requests are kept as strings joined with bars, so one list comparison
 * covers the action, its arguments and the absence of extra requests. The fixture builds a new
 * harness and page per test, fills the fields and reads the messages under them. Loading is set
 * through the auth notifier, and failure through the recording object. The biometric test builds
 * its own pages, because the device capability has to be set before the page exists.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "auth_pages_fixture.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/motion/motion.h"
#include "features/auth/presentation/pages/sign_in_page.h"
#include "features/auth/presentation/widgets/auth_button.h"
#include "features/auth/presentation/widgets/auth_text_field.h"
#include "support/widget_input.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

class SignInPageTest : public ::testing::Test {
 protected:
  SignInPageTest() : h(std::nullopt) {}
  void submit(const QString &identifier, const QString &password) {
    st::type(&page, "signInIdentifier", identifier);
    st::type(&page, "signInPassword", password);
    // Cleared after the typing and just before the click, so the list holds what this submit
    // caused and nothing from an earlier round of a loop.
    h.auth->calls.clear();
    st::click(&page, "signInButton");
    QCoreApplication::processEvents();
  }
  // An empty result means that no message shows: the label is absent, or present but hidden. It
  // asks isHidden() rather than isVisible(), because the fixture does not show the page, and
  // children of an unshown window count as not visible whatever their own state.
  QString errorOf(const QString &field) {
    auto *label = st::child<QLabel>(&page, field + "Error");
    return label && !label->isHidden() ? label->text() : QString();
  }
  // Must stay above the page: members are built in declaration order and the page needs the
  // container. Destruction runs the other way, so the page goes before the container it refers to.
  st::AuthPagesHarness h;
  SignInPage page{*h.container};
};

}  // namespace

TEST_F(SignInPageTest, IdentifierIsNormalisedBeforeSigningIn) {
  // An email is trimmed and lowercased. A telephone number loses its blanks and hyphens and a
  // leading 00 becomes +, so "0048 601-234-567" is sent as +48601234567. A number typed without a
  // country code does not gain one.
  const std::pair<QString, QString> cases[] = {
      {"  Biuro@Parafia.PL ", "signIn|biuro@parafia.pl|sekret1"},
      {"0048 601-234-567", "signIn|+48601234567|sekret1"},
      {"601 234 567", "signIn|601234567|sekret1"},
  };
  for (const auto &[typed, call] : cases) {
    submit(typed, "sekret1");
    EXPECT_EQ(h.auth->calls, QStringList{call}) << typed.toStdString();
    EXPECT_EQ(errorOf("signInIdentifier"), "");
  }
  // The password goes exactly as typed.
  submit("biuro@parafia.pl", " spacje ");
  EXPECT_EQ(h.auth->calls, QStringList{"signIn|biuro@parafia.pl| spacje "});
}

TEST_F(SignInPageTest, InvalidFieldsSendNothing) {
  // 250 letters plus the 5 characters of "@x.pl" make 255. The page is expected to answer with the
  // telephone message here, not with one about the length of the address.
  const QString longAddress = QString(250, 'a') + "@x.pl";
  const std::tuple<QString, QString, QString, QString> cases[] = {
      {"", "sekret1", "Podaj email lub numer telefonu", ""},
      {"12345678", "sekret1", "Nieprawidłowy format numeru telefonu", ""},
      {longAddress, "sekret1", "Nieprawidłowy format numeru telefonu", ""},
      {"biuro@parafia.pl", "", "", "Proszę wprowadzić hasło"},
      {"biuro@parafia.pl", "12345", "", "Hasło musi mieć co najmniej 6 znaków"},
      {"", "", "Podaj email lub numer telefonu", "Proszę wprowadzić hasło"},
  };
  // Both messages are compared in each row, so a row with one bad field also proves that the good
  // field stays without a message. The last row shows that the two fields are reported together,
  // not one at a time.
  for (const auto &[identifier, password, idError, pwError] : cases) {
    submit(identifier, password);
    EXPECT_TRUE(h.auth->calls.isEmpty()) << identifier.toStdString();
    EXPECT_EQ(errorOf("signInIdentifier"), idError) << identifier.toStdString();
    EXPECT_EQ(errorOf("signInPassword"), pwError) << password.toStdString();
  }
  // Six characters is the shortest accepted password; the five of "12345" were refused above.
  submit("biuro@parafia.pl", "123456");
  EXPECT_EQ(h.auth->calls, QStringList{"signIn|biuro@parafia.pl|123456"});
}

TEST_F(SignInPageTest, FieldsAreCheckedOnlyOnSubmit) {
  // A lone "x" is neither an email nor a number, yet typing it brings up no message before the
  // first submit.
  st::type(&page, "signInIdentifier", "x");
  EXPECT_EQ(errorOf("signInIdentifier"), "");
  auto *field = st::child<AuthTextField>(&page, "signInIdentifierField");
  EXPECT_EQ(field->autofillHints(), (QStringList{"email", "telephoneNumber"}));
  EXPECT_EQ(field->inputAction(), InputAction::next);
}

TEST_F(SignInPageTest, GoogleBiometricsAndRegisterLink) {
  st::type(&page, "signInIdentifier", " raw ");
  st::click(&page, "signInBiometric");
  st::click(&page, "signInGoogle");
  QCoreApplication::processEvents();
  // The biometric request carries the identifier with its blanks, unlike a password sign-in, which
  // trims it. Nothing clears the list in this test, so the comparison also shows that typing alone
  // sent no request.
  EXPECT_EQ(h.auth->calls, (QStringList{"biometrics| raw |", "google"}));

  h.navigate("/auth/sign-in");
  st::click(&page, "signInRegisterLink");
  EXPECT_TRUE(h.waitForLocation("/auth/sign-up"));
}

TEST_F(SignInPageTest, LoadingDisablesAndErrorsShowInThePanel) {
  // The cast is unchecked and relies on the harness having installed the test notifier. It gives
  // the test direct control of the loading and data states without a real request.
  auto &notifier = static_cast<st::TestAuthNotifier &>(h.container->notifier(authNotifierProvider));
  notifier.setLoading();
  QCoreApplication::processEvents();
  auto *button = st::child<AuthButton>(&page, "signInButton");
  EXPECT_TRUE(button->isLoading());
  EXPECT_FALSE(button->isEnabled());
  EXPECT_FALSE(st::child<QPushButton>(&page, "signInGoogle")->isEnabled());
  EXPECT_FALSE(st::child<QPushButton>(&page, "signInBiometric")->isEnabled());
  // A loading button ignores clicks.
  st::type(&page, "signInIdentifier", "biuro@parafia.pl");
  st::type(&page, "signInPassword", "sekret1");
  // Both fields hold valid values by now, so an empty list after the click can only come from the
  // loading state, not from a refused form.
  h.auth->calls.clear();
  TestInput::mouseClick(button, Qt::LeftButton);
  EXPECT_TRUE(h.auth->calls.isEmpty());

  h.auth->failWith = "Invalid login credentials";
  // Ends the loading state first; otherwise the button would ignore the click made by submit().
  notifier.setData(std::nullopt);
  submit("biuro@parafia.pl", "sekret1");
  EXPECT_FALSE(st::child<QWidget>(&page, "signInErrorPanel")->isHidden());
  EXPECT_EQ(st::child<QLabel>(&page, "signInErrorText")->text(),
            "Nieprawidłowy e-mail/telefon lub hasło. Sprawdź wprowadzone dane.");
  // A failed sign-in keeps the typed identifier, so the user can correct it instead of starting
  // again.
  EXPECT_EQ(st::child<QLineEdit>(&page, "signInIdentifier")->text(), "biuro@parafia.pl");
  // A new attempt has to take the old error away, so the panel is checked again while loading.
  notifier.setLoading();
  QCoreApplication::processEvents();
  EXPECT_TRUE(st::child<QWidget>(&page, "signInErrorPanel")->isHidden());
}

TEST_F(SignInPageTest, ForgotPasswordDialogSendsWithoutWaiting) {
  motion::setReduceMotion(true);  // shown at once, for the render
  st::click(&page, "signInForgotPassword");
  QWidget *d = st::openDialog("forgotPasswordDialog");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(qobject_cast<AppDialog *>(d), nullptr) << "the shared dialog frame, on a route";
  EXPECT_EQ(st::child<QLabel>(d, "appDialogTitle")->text(), "Resetuj hasło");
  EXPECT_EQ(st::child<QLabel>(d, "appDialogSubtitle")->text(), "Wprowadź adres e-mail przypisany do Twojej parafii");
  st::renderToPng(ModalRoute::of(d), "forgot_password_dialog", QSize(900, 700));
  // Takes the override away once the picture is made, so the rest of the dialog test runs with the
  // normal motion setting.
  motion::setReduceMotion(std::nullopt);
  st::type(d, "forgotPasswordEmail", "biuro.parafia.pl");
  st::click(d, "forgotPasswordSend");
  EXPECT_EQ(st::child<QLabel>(d, "forgotPasswordEmailError")->text(), "Podaj prawidłowy email");
  EXPECT_TRUE(h.auth->calls.isEmpty());
  // The reset form asks for less than the email validator: after trimming, a name followed by "@"
  // and no domain is enough to be sent.
  st::type(d, "forgotPasswordEmail", "  biuro@  ");
  st::click(d, "forgotPasswordSend");
  QCoreApplication::processEvents();
  EXPECT_EQ(h.auth->calls, QStringList{"reset|biuro@"});
  // After sending, the dialog stays open: the confirmation appears, the send button goes, and the
  // close button becomes the primary one.
  EXPECT_FALSE(st::child<QLabel>(d, "forgotPasswordSent")->isHidden());
  EXPECT_TRUE(st::child<QPushButton>(d, "forgotPasswordSend")->isHidden());
  EXPECT_TRUE(st::child<QPushButton>(d, "forgotPasswordClose")->property("primary").toBool());
  st::click(d, "forgotPasswordClose");
  // Closing is not finished when the click returns, so the dialog is looked up again until it is
  // gone or the limit is reached.
  EXPECT_TRUE(st::processEventsUntil([] { return st::openDialog("forgotPasswordDialog", 20) == nullptr; }, 1000));
}

TEST_F(SignInPageTest, RenderLook) {
  // Submitting the empty form first puts both field messages into the picture. The check is that a
  // picture was produced; its look is not compared with anything.
  submit("", "");
  EXPECT_FALSE(st::renderToPng(&page, "sign_in_page", QSize(1000, 1100)).isEmpty());
}

// A message under a field goes once the field is corrected, and follows a
// correction that is still wrong.
TEST_F(SignInPageTest, FieldMessagesFollowTheCorrections) {
  submit("12345678", "123");
  EXPECT_EQ(errorOf("signInIdentifier"), "Nieprawidłowy format numeru telefonu");
  EXPECT_EQ(errorOf("signInPassword"), "Hasło musi mieć co najmniej 6 znaków");
  st::type(&page, "signInIdentifier", "biuro@parafia.pl");
  EXPECT_EQ(errorOf("signInIdentifier"), "");
  // Emptying the field replaces "too short" with "missing", so the message is worked out again
  // from the new text and not merely hidden on a change.
  st::type(&page, "signInPassword", "");
  EXPECT_EQ(errorOf("signInPassword"), "Proszę wprowadzić hasło");
  st::type(&page, "signInPassword", "sekret1");
  EXPECT_EQ(errorOf("signInPassword"), "");
  EXPECT_TRUE(h.auth->calls.isEmpty()) << "correcting does not sign in";
}

// The reset dialog grows for its message instead of squeezing the field, and
// the message goes once the address has an "@".
TEST_F(SignInPageTest, ResetDialogKeepsItsFieldWhole) {
  motion::setReduceMotion(true);
  st::click(&page, "signInForgotPassword");
  QWidget *d = st::openDialog("forgotPasswordDialog");
  ASSERT_NE(d, nullptr);
  auto *email = st::child<QLineEdit>(d, "forgotPasswordEmail");
  // Lets the pending layout work finish, so the two heights taken next are the settled ones to
  // compare against.
  QCoreApplication::processEvents();
  const int fieldHeight = email->height();
  const int dialogHeight = d->height();
  st::type(d, "forgotPasswordEmail", "kancelaria.parafia.example.pl");
  st::click(d, "forgotPasswordSend");
  auto *error = st::child<QLabel>(d, "forgotPasswordEmailError");
  ASSERT_FALSE(error->isHidden());
  // The dialog gets its new height through the event loop, so the field is measured after giving
  // it time to grow.
  st::processEventsUntil([&] { return d->height() > dialogHeight; }, 500);
  st::renderToPng(ModalRoute::of(d), "forgot_password_dialog_error", QSize(900, 700));
  // Two lower limits: the field is no shorter than before the message, and no shorter than the
  // height it asks for itself.
  EXPECT_GE(email->height(), fieldHeight) << d->height() << " " << dialogHeight << " " << d->sizeHint().height();
  EXPECT_GE(email->height(), email->sizeHint().height());
  st::type(d, "forgotPasswordEmail", "kancelaria@parafia.example.pl");
  EXPECT_TRUE(error->isHidden());
  motion::setReduceMotion(std::nullopt);
}

// The biometric button only where the device offers a biometric check.
TEST(SignInPageBiometricTest, ShownOnlyWithBiometricHardware) {
  for (const bool supported : {false, true}) {
    st::AuthPagesHarness h(std::nullopt);
    // Set before the page is built, so the page finds the right answer when it first decides about
    // the button.
    h.localAuth->supported = supported;
    SignInPage page(*h.container);
    page.resize(900, 1000);
    // isVisible() is true only inside a shown window, so the page has to be shown here. The Google
    // button serves as the control: it is visible in both rounds.
    page.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(st::child<QPushButton>(&page, "signInBiometric")->isVisible(), supported);
    EXPECT_TRUE(st::child<QPushButton>(&page, "signInGoogle")->isVisible());
  }
}
