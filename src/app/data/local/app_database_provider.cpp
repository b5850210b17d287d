/*
 * Hands out a database for the current scope and closes it when the provider is disposed, which a
 * new scope brings about because the scope is watched.
 */
#include "data/local/app_database_provider.h"

#include "core/services/security/user_scope_controller.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {
// Takes the shared pointer by value, so the database stays alive until close() has finished, even
// when no one else holds it.
QCoro::Task<> closeDatabase(std::shared_ptr<data::local::AppDatabase> database) { co_await database->close(); }
}  // namespace

const platform::state::Provider<std::shared_ptr<data::local::AppDatabase>> appDatabaseProvider(
    "appDatabaseProvider", [](const platform::state::Ref &ref) {
      const QString scope = ref.watch(currentDatabaseScopeProvider);
      platform::system::printLine(QStringLiteral("[DB] AppDatabase initializing for scope: ") + scope);
      auto database = data::local::openAppDatabase(scope);
      ref.onDispose([database, scope] {
        platform::system::printLine(QStringLiteral("[DB] AppDatabase disposing for scope: ") + scope);
        // A failed close reaches the escaped-error handler that start-up installs.
        platform::state::detach(closeDatabase(database));
      });
      return database;
    });

}  // namespace sarvel
