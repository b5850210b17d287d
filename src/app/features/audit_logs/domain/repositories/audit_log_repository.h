#pragma once

// The read side of the local audit trail and the writer of its custom events.

#include <QDate>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/audit_logs/domain/entities/audit_log_entry.h"

namespace sarvel {

// The filters of the audit page; empty or "all" filters pass everything.
struct AuditLogQuery {
  QString actionFilter = QStringLiteral("all");
  QString tableFilter = QStringLiteral("all");
  std::optional<QDate> startDate;
  std::optional<QDate> endDate;
  std::optional<QString> parishId;
  QString searchText;
};

class AuditLogRepository {
 public:
  virtual ~AuditLogRepository() = default;
  virtual QCoro::Task<std::vector<AuditLogEntry>> getLogs(AuditLogQuery query, int limit, int offset = 0) const = 0;
  virtual QCoro::Task<int> getTotalCount(AuditLogQuery query) const = 0;
  virtual QCoro::Task<std::vector<AuditLogEntry>> getRecordHistory(QString tableName, QString recordId,
                                                                   int limit = 10) const = 0;
  // Never reports a failure: a row that cannot be written is lost.
  virtual QCoro::Task<> logCustomEvent(QString action, QString tableName, Json metadata, QString parishId,
                                       std::optional<QString> recordId,
                                       std::optional<Json> newValues = std::nullopt) const = 0;
};

}  // namespace sarvel
