#include "features/audit_logs/presentation/providers/audit_log_providers.h"

#include "core/parish/providers/active_parish_id_provider.h"
#include "data/local/app_database_provider.h"
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"
#include "features/audit_logs/domain/services/record_rollback_service.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "core/parish/providers/parish_context_providers.h"

namespace sarvel {

using platform::state::Ref;

namespace {

// Every history member watches it, so one bump reloads them all.
const platform::state::StateProvider<int> recordHistoryGenerationProvider("recordHistoryGenerationProvider", 0);

AuditLogQuery queryOf(const Ref &ref) {
  AuditLogQuery q;
  q.tableFilter = ref.watch(auditTableFilterProvider);
  q.actionFilter = ref.watch(auditActionFilterProvider);
  q.searchText = ref.watch(auditSearchQueryProvider);
  if (const auto range = ref.watch(auditDateRangeProvider)) {
    q.startDate = range->start;
    q.endDate = range->end;
  }
  q.parishId = auditParishIdOf(ref);
  return q;
}

}  // namespace

std::optional<QString> auditParishIdOf(const Ref &ref) {
  const auto configuration = ref.watch(parishConfigurationProvider);
  if (!configuration) return std::nullopt;
  return configuration->id();
}

const platform::state::StateProvider<int> auditPageLimitProvider("auditPageLimitProvider", 50);
const platform::state::StateProvider<int> auditPageOffsetProvider("auditPageOffsetProvider", 0);
const platform::state::StateProvider<std::optional<AuditDateRange>> auditDateRangeProvider(
    "auditDateRangeProvider", std::optional<AuditDateRange>{});
const platform::state::StateProvider<QString> auditSearchQueryProvider("auditSearchQueryProvider", QString());
const platform::state::StateProvider<QString> auditActionFilterProvider("auditActionFilterProvider",
                                                                       QStringLiteral("all"));
const platform::state::StateProvider<QString> auditTableFilterProvider("auditTableFilterProvider",
                                                                      QStringLiteral("all"));

const platform::state::Provider<std::shared_ptr<AuditLogRepository>> auditLogRepositoryProvider(
    "auditLogRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<AuditLogRepository> {
      return std::make_shared<AuditLogRepositoryImpl>(ref.watch(appDatabaseProvider));
    });

const platform::state::FutureProvider<std::vector<AuditLogEntry>> filteredAuditLogsProvider(
    "filteredAuditLogsProvider", [](Ref ref) -> QCoro::Task<std::vector<AuditLogEntry>> {
      auto repository = ref.watch(auditLogRepositoryProvider);
      const AuditLogQuery query = queryOf(ref);
      const int offset = ref.watch(auditPageOffsetProvider);
      const int limit = ref.watch(auditPageLimitProvider);
      auto reading = repository->getLogs(query, limit, offset);
      co_return co_await reading;
    });

const platform::state::FutureProvider<int> auditLogsTotalCountProvider(
    "auditLogsTotalCountProvider", [](Ref ref) -> QCoro::Task<int> {
      auto repository = ref.watch(auditLogRepositoryProvider);
      const AuditLogQuery query = queryOf(ref);
      auto counting = repository->getTotalCount(query);
      co_return co_await counting;
    });

const platform::state::Provider<std::shared_ptr<RecordRollbackService>> recordRollbackServiceProvider(
    "recordRollbackServiceProvider", [](const Ref &ref) {
      auto *container = &ref.container();
      // Read at the moment of the rollback: the parish and role then current.
      RecordRollbackService::AccessReader access = [container] {
        RollbackAccess a;
        if (const auto parish = container->read(activeParishIdProvider); parish && !parish->isEmpty())
          a.currentParishId = *parish;
        const QString role = container->read(currentUserRoleProvider);
        a.canWrite = role != QLatin1String("parishioner") && role != QLatin1String("guest");
        return a;
      };
      return std::make_shared<RecordRollbackService>(ref.watch(appDatabaseProvider),
                                                     ref.watch(auditLogRepositoryProvider), access);
    });

const platform::state::Family<platform::state::FutureProvider<std::vector<AuditLogEntry>>, RecordHistoryKey>
    recordHistoryProvider = platform::state::futureProviderFamily<std::vector<AuditLogEntry>, RecordHistoryKey>(
        "recordHistoryProvider", [](Ref ref, RecordHistoryKey key) -> QCoro::Task<std::vector<AuditLogEntry>> {
          ref.watch(recordHistoryGenerationProvider);
          auto service = ref.watch(recordRollbackServiceProvider);
          auto reading = service->getHistory(key.second, key.first);
          co_return co_await reading;
        });

void invalidateRecordHistory(platform::state::ProviderContainer &container) {
  container.notifier(recordHistoryGenerationProvider).update([](const int &g) { return g + 1; });
}

}  // namespace sarvel
