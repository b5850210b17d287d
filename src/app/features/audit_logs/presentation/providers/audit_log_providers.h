#pragma once

// The audit page's filters, its page of entries and count, the history of one
// record and the rollback service, all for the life of the container.

#include <QDate>
#include <QString>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "features/audit_logs/domain/entities/audit_log_entry.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class AuditLogRepository;
class RecordRollbackService;

struct AuditDateRange {
  QDate start;
  QDate end;
  bool operator==(const AuditDateRange &) const = default;
};

extern const platform::state::StateProvider<int> auditPageLimitProvider;
extern const platform::state::StateProvider<int> auditPageOffsetProvider;
extern const platform::state::StateProvider<std::optional<AuditDateRange>> auditDateRangeProvider;
extern const platform::state::StateProvider<QString> auditSearchQueryProvider;
extern const platform::state::StateProvider<QString> auditActionFilterProvider;
extern const platform::state::StateProvider<QString> auditTableFilterProvider;

extern const platform::state::Provider<std::shared_ptr<AuditLogRepository>> auditLogRepositoryProvider;
extern const platform::state::FutureProvider<std::vector<AuditLogEntry>> filteredAuditLogsProvider;
extern const platform::state::FutureProvider<int> auditLogsTotalCountProvider;

extern const platform::state::Provider<std::shared_ptr<RecordRollbackService>> recordRollbackServiceProvider;
// Keyed by (record id, table); invalidateRecordHistory() reloads every key.
using RecordHistoryKey = std::pair<QString, QString>;
extern const platform::state::Family<platform::state::FutureProvider<std::vector<AuditLogEntry>>, RecordHistoryKey>
    recordHistoryProvider;
void invalidateRecordHistory(platform::state::ProviderContainer &container);

// The current parish's identifier as the audit queries filter by it.
std::optional<QString> auditParishIdOf(const platform::state::Ref &ref);

}  // namespace sarvel
