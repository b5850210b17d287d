/*
 * Turns the signed-in user into a scope name and announces its changes. updateUserId() stores the
 * user and sets the scope value; the notifier below listens to that value and passes it on as
 * provider state.
 */
#include "core/services/security/user_scope_controller.h"

#include "platform/system/log.h"

namespace sarvel {

UserScopeController &UserScopeController::instance() {
  static UserScopeController controller;
  return controller;
}

QString UserScopeController::scopeFor(const std::optional<QString> &userId) {
  if (!userId || userId->isEmpty()) return QStringLiteral("guest");
  QString sanitized = *userId;
  for (QChar &c : sanitized) {
    const char16_t u = c.unicode();
    const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' ||
                         u == '-';
    // Only ASCII passes, to keep the name usable as a folder: "jan.k@x" gives "user_jan_k_x".
    if (!allowed) c = u'_';
  }
  // The prefix keeps a user whose id is "guest" apart from the signed-out scope.
  return QStringLiteral("user_") + sanitized;
}

QString UserScopeController::databaseScope() const { return scopeFor(userId_); }

void UserScopeController::updateUserId(const std::optional<QString> &id) {
  const std::optional<QString> normalized = (id && !id->isEmpty()) ? id : std::nullopt;
  if (id == userId_) return;
  platform::system::printLine(QStringLiteral("Switching scope to: ") + (normalized ? *normalized : QStringLiteral("guest")));
  // Must precede the next line, because databaseScope() reads userId_.
  userId_ = normalized;
  scope_.setValue(databaseScope());
}

QString CurrentDatabaseScopeNotifier::build() {
  auto &controller = UserScopeController::instance();
  // The notifier may outlive a build; listen through a weak handle on it.
  const int id = controller.scopeNotifier().addListener([this] {
    if (mounted()) setState(UserScopeController::instance().databaseScope());
  });
  // The controller lives until the program ends, so a listener left behind would keep a pointer to
  // a destroyed notifier.
  ref().onDispose([id] { UserScopeController::instance().scopeNotifier().removeListener(id); });
  return controller.databaseScope();
}

const platform::state::NotifierProvider<CurrentDatabaseScopeNotifier> currentDatabaseScopeProvider(
    "currentDatabaseScopeProvider");

}  // namespace sarvel
