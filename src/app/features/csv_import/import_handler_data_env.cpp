/*
 * Fills an import environment with functions that read parish ids, copy the data and start a
 * synchronisation through the provider container. Each function holds a plain pointer to the
 * container plus a check on its lifetime token, and makes that check before touching the pointer.
 * An import can therefore outlast the container: the id lookups then give no value, and the other
 * two do nothing.
 */
#include "features/csv_import/import_handler_data_env.h"

#include "core/providers/test_mode_provider.h"
#include "features/backup/data/quick_backup_service.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/state/tasks.h"

namespace sarvel {

using platform::state::ProviderContainer;

ImportHandlerEnv withImportHandlerData(ImportHandlerEnv env, ProviderContainer &container) {
  ProviderContainer *c = &container;
  // The weak pointer does not keep the container alive; it only tells whether the container still
  // exists.
  const std::weak_ptr<bool> alive = container.lifetime();
  auto live = [alive] { return !alive.expired(); };

  // The one value read here and now: a later change of the flag does not reach an env already
  // built.
  env.testMode = container.read(testModeProvider);
  env.currentParishId = [c, live]() -> std::optional<QString> {
    if (!live()) return std::nullopt;
    return c->read(activeParishIdProvider);
  };
  env.selectedParishId = [c, live]() -> std::optional<QString> {
    if (!live()) return std::nullopt;
    return c->read(selectedParishIdProvider);
  };
  env.setupParishId = [c, live]() -> std::optional<QString> {
    if (!live()) return std::nullopt;
    const auto setup = c->read(parishSetupNotifierProvider);
    const auto &state = setup.valueOrNull();
    // There is no id both while the setup has no value and when its value carries no parish
    // configuration.
    if (!state || !state->parishConfiguration) return std::nullopt;
    return state->parishConfiguration->id();
  };
  env.firstConfigurationId = [c, live]() -> QCoro::Task<std::optional<QString>> {
    if (!live()) co_return std::nullopt;
    auto database = c->read(appDatabaseProvider);
    // Ordering by rowid makes the pick repeatable: with rowids 3 and 7 the row 3 is read. An empty
    // table or a null id gives no value.
    auto reading = database->customSelect(QStringLiteral("SELECT id FROM parish_configurations ORDER BY rowid LIMIT 1"));
    const auto rows = co_await reading;
    if (rows.empty() || rows.row(0).at(0).isNull()) co_return std::nullopt;
    co_return rows.row(0).at(0).text();
  };
  // The caller can wait for the copy to finish before it changes data, unlike the synchronisation
  // below, which is only started.
  env.createSafetyCopy = [c, live](QString reason) -> QCoro::Task<> {
    if (!live()) co_return;
    // The container is used only up to here; the waiting that follows needs just the service.
    auto service = c->read(quickBackupServiceProvider);
    auto copying = service->createSnapshot(reason);
    co_await copying;
  };
  env.startFullSync = [c, live] {
    if (!live()) return;
    auto service = c->read(improvedSyncServiceProvider);
    // The synchronisation runs on by itself; its outcome is the sync side's.
    platform::state::detach([service]() -> QCoro::Task<> {
      auto running = service->synchronizeAll();
      co_await running;
    });
  };
  return env;
}

}  // namespace sarvel
