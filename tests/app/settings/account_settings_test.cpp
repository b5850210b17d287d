#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/error/exceptions.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/settings/presentation/dialogs/account_settings_content.h"
#include "platform/backend/backend_error.h"
#include "platform/state/tasks.h"
#include "settings_test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct AccountSettingsTest : ::testing::Test {
  QStringList calls;
  QString refusal;
  bool oldSession = false;
  platform::state::ProviderContainer container;
  DialogWindow w;
  AccountSettingsContent *content = nullptr;

  void SetUp() override {
    AccountSettingsContent::Actions a;
    a.currentEmail = [] { return std::optional<QString>("proboszcz@parafia.pl"); };
    a.changeEmail = [this](QString email) -> QCoro::Task<> {
      calls << "email " + email;
      if (!refusal.isEmpty()) throw AppError(refusal);
      co_return;
    };
    a.changePassword = [this](QString password) -> QCoro::Task<> {
      calls << "password " + password;
      if (oldSession) throw platform::backend::AuthError("Password update requires reauthentication", 400, "reauthentication_needed");
      co_return;
    };
    a.requestReauthentication = [this]() -> QCoro::Task<> {
      calls << "reauthenticate";
      co_return;
    };
    a.changePasswordWithNonce = [this](QString password, QString nonce) -> QCoro::Task<> {
      calls << "password " + password + " nonce " + nonce;
      co_return;
    };
    a.signOut = [this]() -> QCoro::Task<> {
      calls << "signOut";
      co_return;
    };
    AccountSettingsContent::setActionsForTests(a);
    content = new AccountSettingsContent(container, &w.window);
    content->show();
  }
  void TearDown() override { AccountSettingsContent::setActionsForTests(std::nullopt); }

  AppDialog *openDialog(const char *row) {
    content->findChild<QPushButton *>(row)->click();
    return w.waitFor<AppDialog>("accountDialog");
  }
  void press(AppDialog *dialog, const char *button) {
    auto *b = dialog->findChild<QAbstractButton *>(button);
    ASSERT_NE(b, nullptr);
    b->click();
    processEventsUntil([&] { return w.find<AppDialog>("accountDialog") == nullptr; });
    processEventsUntil([] { return false; }, 50);
  }
};

}  // namespace

TEST_F(AccountSettingsTest, TheRowsShowTheSignedInAddress) {
  QStringList titles, subtitles;
  for (auto *l : content->findChildren<QLabel *>("accountRowTitle")) titles << l->text();
  for (auto *l : content->findChildren<QLabel *>("accountRowSubtitle")) subtitles << l->text();
  EXPECT_EQ(titles, (QStringList{"Adres e\u2011mail", "Zmień adres e\u2011mail", "Zmień hasło", "Wyloguj"}));
  EXPECT_EQ(subtitles.front(), "proboszcz@parafia.pl");
  renderSettings(content, "account_settings");
}

TEST_F(AccountSettingsTest, PasswordsAreTrimmedAndMustMatch) {
  struct Case {
    const char *first, *second;
    QStringList expected;
  };
  const Case cases[] = {{"  Nowe-Haslo1 ", "Nowe-Haslo1", {"password Nowe-Haslo1"}},
                        {"", "", {}},
                        {"Jedno", "Drugie", {}}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first);
    calls.clear();
    auto *dialog = openDialog("accountChangePassword");
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QLineEdit *>("accountNewPassword")->setText(c.first);
    dialog->findChild<QLineEdit *>("accountRepeatPassword")->setText(c.second);
    EXPECT_EQ(dialog->findChild<QLineEdit *>("accountNewPassword")->echoMode(), QLineEdit::Password);
    press(dialog, "accountDialogSave");
    EXPECT_EQ(calls, c.expected);
  }
}

// The service refuses a change from an old session until it carries the
// code it mailed: the user types it and the change goes again with it.
TEST_F(AccountSettingsTest, AnOldSessionChangesThePasswordWithTheMailedCode) {
  oldSession = true;
  auto *dialog = openDialog("accountChangePassword");
  ASSERT_NE(dialog, nullptr);
  dialog->findChild<QLineEdit *>("accountNewPassword")->setText("Nowe-Haslo1");
  dialog->findChild<QLineEdit *>("accountRepeatPassword")->setText("Nowe-Haslo1");
  press(dialog, "accountDialogSave");
  auto *code = w.waitFor<AppDialog>("accountDialog");
  ASSERT_NE(code, nullptr);
  ASSERT_NE(code->findChild<QLineEdit *>("accountReauthCode"), nullptr);
  code->findChild<QLineEdit *>("accountReauthCode")->setText(" 123456 ");
  press(code, "accountDialogSave");
  processEventsUntil([&] { return calls.size() == 3; }, 2000);
  EXPECT_EQ(calls, (QStringList{"password Nowe-Haslo1", "reauthenticate", "password Nowe-Haslo1 nonce 123456"}));
}

TEST_F(AccountSettingsTest, TheAddressDialogSendsEvenAnUnchangedAddressAndCancelSendsNothing) {
  auto *dialog = openDialog("accountChangeEmail");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->findChild<QLineEdit *>("accountEmailField")->text(), "proboszcz@parafia.pl");
  press(dialog, "accountDialogSave");
  EXPECT_EQ(calls, QStringList{"email proboszcz@parafia.pl"});

  calls.clear();
  dialog = openDialog("accountChangeEmail");
  dialog->findChild<QLineEdit *>("accountEmailField")->setText("nowy@parafia.pl");
  press(dialog, "accountDialogCancel");
  dialog = openDialog("accountChangePassword");
  press(dialog, "accountDialogCancel");
  EXPECT_TRUE(calls.isEmpty());

  refusal = "Email address already registered";
  dialog = openDialog("accountChangeEmail");
  dialog->findChild<QLineEdit *>("accountEmailField")->setText("zajety@parafia.pl");
  press(dialog, "accountDialogSave");
  EXPECT_EQ(calls, QStringList{"email zajety@parafia.pl"});
}

TEST_F(AccountSettingsTest, SignOutClosesTheDialogsAbove) {
  openPremiumDialog(&w.window, [](ModalRoute *) -> QWidget * { return new QLabel("Ustawienia konta"); });
  ASSERT_TRUE(processEventsUntil([&] { return w.find<ModalRoute>() != nullptr; }));
  content->findChild<QPushButton *>("accountLogout")->click();
  EXPECT_TRUE(processEventsUntil([&] { return calls.contains("signOut") && w.find<ModalRoute>() == nullptr; }));
  EXPECT_EQ(calls, QStringList{"signOut"});
}
