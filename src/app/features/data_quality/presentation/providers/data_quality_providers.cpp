/*
 * Wires the data-quality scan into the application's state: a provider for the assistant, one for
 * the service and one for the report. build() makes the first scan and listens to the table ticks,
 * whose changes lead through one restarted timer to refreshReport(). The three repair methods
 * share repair(), which checks the parish, takes a safety copy, runs the fix, starts the push and
 * scans again. The counter scans_ ties them together: a refresh publishes its result only while
 * its own number is still the latest.
 */
#include "features/data_quality/presentation/providers/data_quality_providers.h"

#include <array>

#include "features/backup/data/quick_backup_service.h"
#include "features/language_model/data/language_model_client.h"
#include "core/services/platform/platform_providers.h"
#include "features/data_quality/data/open_router_data_quality_service.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "data/local/table_ticks.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::Ref;

// Dependencies are taken with read, not watch, so a change of the secure storage provider does not
// replace the assistant.
const platform::state::Provider<std::shared_ptr<DataQualityAssistant>> openRouterDataQualityServiceProvider(
    "openRouterDataQualityServiceProvider", [](const Ref &ref) -> std::shared_ptr<DataQualityAssistant> {
      // The key is read once; without one the keychain is asked at the first analysis.
      return std::make_shared<OpenRouterDataQualityService>(ModelServiceKeys::fromEnvironment().openRouter,
                                                            std::make_shared<LanguageModelClient>(),
                                                            ref.read(secureStorageProvider));
    });

// Both parts are watched: a new database or assistant gives a new service, and the report, which
// watches this provider in turn, is built again.
const platform::state::Provider<std::shared_ptr<DataQualityService>> dataQualityServiceProvider(
    "dataQualityServiceProvider", [](const Ref &ref) {
      return std::make_shared<DataQualityService>(ref.watch(appDatabaseProvider),
                                                  ref.watch(openRouterDataQualityServiceProvider));
    });

const platform::state::AsyncNotifierProvider<DataQualityNotifier> dataQualityReportProvider("dataQualityReportProvider");

QCoro::Task<DataQualityReport> DataQualityNotifier::build() {
  // Refreshes and repairs run outside build() and read their providers through this pointer. The
  // weak lifetime token beside it lets live() tell when the container is gone, so both must be set
  // before anything else here.
  container_ = &ref().container();
  alive_ = container_->lifetime();
  auto service = ref().watch(dataQualityServiceProvider);
  // The value is not used here: watching makes a parish switch run build() again. The scan itself
  // reads the id through parishId().
  ref().watch(activeParishIdProvider);
  ref().watch(parishSetupNotifierProvider);
  // A rebuild drops the old wait; every change restarts the new one.
  auto timer = std::make_shared<platform::system::Timer>();
  rescan_ = timer;
  ref().onDispose([timer] { timer->stop(); });
  std::weak_ptr<DataQualityNotifier> weak = weak_from_this();
  std::weak_ptr<platform::system::Timer> weakTimer = timer;
  // Shared by the nine tick listeners. With changes at 0 ms and 1000 ms the timer is restarted
  // once and a single scan starts at 2500 ms. The listeners hold weak pointers, so they keep
  // neither the notifier nor an old timer alive.
  auto changed = [weak, weakTimer](const auto &previous, const auto &) {
    if (!previous || !previous->hasValue()) return;  // the tick's first value is no change
    auto t = weakTimer.lock();
    if (!t) return;
    t->startSingleShot(kRescanDelayMs, [weak] {
      if (auto self = weak.lock()) platform::state::detach(self->refreshReport());
    });
  };
  const std::array<const platform::state::StreamProvider<qint64> *, 9> ticks = {
      &familiesTableTickProvider,       &familyMembersTableTickProvider, &baptismsTableTickProvider,
      &marriagesTableTickProvider,      &funeralsTableTickProvider,      &confirmationsTableTickProvider,
      &firstCommunionsTableTickProvider, &intentionsTableTickProvider,   &offeringsTableTickProvider};
  for (const auto *tick : ticks) ref().listen(*tick, changed);
  // Raising the number here makes a refresh still running from before this build drop its result.
  ++scans_;
  auto scanning = service->scanParishData(parishId());
  co_return co_await scanning;
}

// Gives an empty id when the container is gone or no parish is active. The scan takes an empty id
// as every parish.
QString DataQualityNotifier::parishId() const {
  if (!live()) return {};
  return container_->read(activeParishIdProvider).value_or(QString());
}

void DataQualityNotifier::fail(std::exception_ptr error) {
  if (live()) setState(platform::state::AsyncValue<DataQualityReport>::error(error));
}

// Sets no loading state, so the former report stays in place until the new one arrives.
QCoro::Task<> DataQualityNotifier::refreshReport(bool useAssistant) {
  if (!live()) co_return;
  // The timer starts this detached and holds only a weak pointer, so the coroutine itself must
  // keep the notifier alive across the wait.
  auto keep = shared_from_this();
  const QString parish = parishId();
  // If this scan is number 4 and another starts while it waits, scans_ is 5 on return and this
  // result is dropped.
  const quint64 scan = ++scans_;
  try {
    auto service = container_->read(dataQualityServiceProvider);
    auto scanning = service->scanParishData(parish, useAssistant);
    auto report = co_await scanning;
    // Another parish chosen meanwhile, or a newer scan started: not this one's report.
    if (!live() || scan != scans_ || parishId() != parish) co_return;
    setData(std::move(report));
  } catch (...) {
    // An outdated failure is filtered like an outdated report, or it would cover the newer scan's
    // result.
    if (live() && scan == scans_ && parishId() == parish) fail(std::current_exception());
  }
}

// Lets no exception out, so a missing backup service, an empty path or a throwing copy does not
// stop the repair that waits for it.
QCoro::Task<> DataQualityNotifier::safetyCopy(QString reason) {
  try {
    auto backups = container_->read(quickBackupServiceProvider);
    if (!backups) co_return;
    auto copying = backups->createSnapshot(reason);
    const auto path = co_await copying;
    if (!path) platform::system::printLine(QStringLiteral("[DataQuality] No safety copy before the repair"));
  } catch (...) {
    // A safety net only: the repair goes on without it.
    platform::system::printLine(QStringLiteral("[DataQuality] Safety copy failed before the repair"));
  }
}

void DataQualityNotifier::triggerSyncIfOnline() {
  if (!live()) return;
  try {
    auto sync = container_->read(improvedSyncServiceProvider);
    if (!sync) return;
    // The service is passed as a parameter because the coroutine's frame keeps parameters, while a
    // capture would go with the temporary lambda.
    platform::state::detach([](std::shared_ptr<ImprovedSyncService> s) -> QCoro::Task<> {
      auto pushing = s->processOutbox();
      co_await pushing;
    }(sync));
  } catch (...) {
  }
}

// The common path of all repairs. The fix is a callable that takes the service and returns a task;
// it is held by value, so its captures last through the waits. Results come back through a shared
// pointer in the caller.
template <typename F>
QCoro::Task<> DataQualityNotifier::repair(QString reason, F fix, QList<DataQualityIssue> issues) {
  if (!live()) co_return;
  auto keep = shared_from_this();
  // Findings of another parish's scan are not repaired here.
  const QString parish = parishId();
  // Runs before the safety copy and outside the try block, so a refusal reaches the caller without
  // replacing the report by an error. One foreign finding refuses the whole list; a finding
  // without a parish id passes.
  for (const auto &issue : issues)
    if (!issue.parishId.isEmpty() && issue.parishId != parish)
      throw DataQualityFixRefused(QCoreApplication::translate("DataQualityProviders", "Raport dotyczy innej parafii; sprawdź dane ponownie."));
  try {
    auto copying = safetyCopy(reason);
    co_await copying;
    if (!live()) co_return;
    auto service = container_->read(dataQualityServiceProvider);
    auto fixing = fix(service);
    co_await fixing;
  } catch (...) {
    // The rethrow also skips the push and the rescan, so the error state stays visible.
    fail(std::current_exception());
    throw;
  }
  triggerSyncIfOnline();
  // The rescan is awaited, unlike the push, so a caller resumes after the report has been
  // refreshed.
  auto rescanning = refreshReport();
  co_await rescanning;
}

QCoro::Task<bool> DataQualityNotifier::applySingleFix(DataQualityIssue issue) {
  // Stays false when repair() returns early because the container is gone.
  auto wrote = std::make_shared<bool>(false);
  auto fix = [issue, wrote](const std::shared_ptr<DataQualityService> &service) -> QCoro::Task<> {
    auto fixing = service->applyFix(issue);
    *wrote = co_await fixing;
  };
  auto running = repair(QStringLiteral("data_fix"), fix, {issue});
  co_await running;
  co_return *wrote;
}

QCoro::Task<bool> DataQualityNotifier::applyManualFix(DataQualityIssue issue, QString value) {
  auto wrote = std::make_shared<bool>(false);
  auto fix = [issue, value, wrote](const std::shared_ptr<DataQualityService> &service) -> QCoro::Task<> {
    auto fixing = service->applyManualFix(issue, value);
    *wrote = co_await fixing;
  };
  auto running = repair(QStringLiteral("data_manual_fix"), fix, {issue});
  co_await running;
  co_return *wrote;
}

QCoro::Task<int> DataQualityNotifier::applyAllAutoFixes(QList<DataQualityIssue> issues) {
  // Stays 0 when repair() ends before the fix has run.
  auto count = std::make_shared<int>(0);
  auto fix = [issues, count](const std::shared_ptr<DataQualityService> &service) -> QCoro::Task<> {
    auto fixing = service->applyAllAutoFixes(issues);
    *count = co_await fixing;
  };
  auto running = repair(QStringLiteral("data_batch_fix"), fix, issues);
  co_await running;
  co_return *count;
}

}  // namespace sarvel
