#pragma once

// Who is signed in, as far as the local files are concerned: the database
// scope names the folder of the user's database, backups and cached images.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"
#include "platform/state/value_notifier.h"

namespace sarvel {

class UserScopeController {
 public:
  static UserScopeController &instance();

  const std::optional<QString> &userId() const { return userId_; }
  QString databaseScope() const;
  // Sets the signed-in user; an empty id counts as none. Listeners of the
  // scope hear of it only when the scope name changes.
  void updateUserId(const std::optional<QString> &id);
  platform::state::ValueNotifier<QString> &scopeNotifier() { return scope_; }

  // "user_" and the id with every character outside A-Z, a-z, 0-9, "_" and
  // "-" replaced by "_"; "guest" for nobody.
  static QString scopeFor(const std::optional<QString> &userId);

 private:
  UserScopeController() : scope_(QStringLiteral("guest")) {}
  std::optional<QString> userId_;
  platform::state::ValueNotifier<QString> scope_;
};

class CurrentDatabaseScopeNotifier : public platform::state::Notifier<QString> {
 public:
  QString build() override;
};

extern const platform::state::NotifierProvider<CurrentDatabaseScopeNotifier> currentDatabaseScopeProvider;

}  // namespace sarvel
