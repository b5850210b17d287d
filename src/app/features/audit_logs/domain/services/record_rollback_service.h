#pragma once

// Puts one register record back to the field values an audit entry holds:
// the row, its "rollback" event and its outbox entry in one transaction.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/error/result.h"
#include "features/audit_logs/domain/entities/audit_log_entry.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class AuditLogRepository;
class OutboxWriter;

// Who asks: the current parish (none when no parish is chosen) and whether
// the signed-in account may change its records.
struct RollbackAccess {
  std::optional<QString> currentParishId;
  bool canWrite = false;
};

class RecordRollbackService {
 public:
  using AccessReader = std::function<RollbackAccess()>;

  RecordRollbackService(std::shared_ptr<data::local::AppDatabase> database,
                        std::shared_ptr<AuditLogRepository> auditRepository, AccessReader access);

  QCoro::Task<Result<Unit>> rollbackToVersion(AuditLogEntry entry) const;
  QCoro::Task<std::vector<AuditLogEntry>> getHistory(QString tableName, QString recordId) const;

  static const QStringList &supportedTables();

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<AuditLogRepository> audit_;
  AccessReader access_;
};

}  // namespace sarvel
