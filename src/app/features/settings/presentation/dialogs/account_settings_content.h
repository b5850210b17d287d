#pragma once

// The account entry of the settings: the signed-in address, changing it or
// the password at the back end's authentication, and signing out.

#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/utils/ui_language.h"
#include "platform/state/widget_ref.h"

namespace sarvel {

class AccountSettingsContent : public QWidget {
  Q_OBJECT
 public:
  // What the content asks of the account; each throws on a refusal.
  struct Actions {
    std::function<std::optional<QString>()> currentEmail;
    std::function<QCoro::Task<>(QString)> changeEmail;
    std::function<QCoro::Task<>(QString)> changePassword;
    // When the service asks for a fresh reauthentication: the code sent by
    // e-mail, then the change carrying it.
    std::function<QCoro::Task<>()> requestReauthentication;
    std::function<QCoro::Task<>(QString password, QString nonce)> changePasswordWithNonce;
    std::function<QCoro::Task<>()> signOut;
  };
  // The back end's client and the account sign-out of this container.
  static Actions defaultActions(platform::state::ProviderContainer &container);
  // The actions that contents made now use (the tests' when set).
  static Actions actionsFor(platform::state::ProviderContainer &container);

  // A password change: done, refused (the service's error), or neither when
  // the user gave up at the reauthentication code or `host` went away.
  struct PasswordChange {
    bool changed = false;
    std::exception_ptr error;
  };
  // Sets the signed-in user's password; when the service asks for a fresh
  // reauthentication, has the code mailed and asks for it over `host`.
  static QCoro::Task<PasswordChange> applyPasswordChange(QWidget *host, Actions actions, QString password);
  // Tests: other actions for contents made afterwards (empty restores the defaults).
  static void setActionsForTests(std::optional<Actions> actions);

  explicit AccountSettingsContent(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~AccountSettingsContent() override;

  static QString text(UiLang lang, const char *key);

  QCoro::Task<> changeEmail();
  QCoro::Task<> changePassword();
  QCoro::Task<> signOut();

 private:
  void rebuild();
  UiLang lang() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  Actions actions_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
