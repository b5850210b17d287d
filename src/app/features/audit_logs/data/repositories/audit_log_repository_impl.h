/*
 * Declares the database-backed audit log repository, whose reads share one filter builder and
 * whose custom events are attributed to an account that other code can ask for as well.
 */
#pragma once

#include <memory>

#include "core/data/mixins/audit_log_writer.h"
#include "features/audit_logs/domain/repositories/audit_log_repository.h"
#include "platform/sql/sql_value.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

// Holds no state besides the database handle, so its methods can be const and each call stands
// alone.
class AuditLogRepositoryImpl : public AuditLogRepository {
 public:
  explicit AuditLogRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database);

  QCoro::Task<std::vector<AuditLogEntry>> getLogs(AuditLogQuery query, int limit, int offset = 0) const override;
  QCoro::Task<int> getTotalCount(AuditLogQuery query) const override;
  QCoro::Task<std::vector<AuditLogEntry>> getRecordHistory(QString tableName, QString recordId,
                                                           int limit = 10) const override;
  QCoro::Task<> logCustomEvent(QString action, QString tableName, Json metadata, QString parishId,
                               std::optional<QString> recordId,
                               std::optional<Json> newValues = std::nullopt) const override;

  // The acting account of a custom event: the session's user, "local-user"
  // without a back-end client, "system" with nobody signed in.
  static AuditSessionUser customEventUser();

  // A condition text and the values for its "?" marks, in the order the marks appear. Append to
  // both or to neither.
  struct Where {
    QString sql;
    std::vector<platform::sql::SqlValue> args;
  };
  // Static because it depends on the query alone and touches no database.
  static Where buildWhereClause(const AuditLogQuery &query);

 private:
  // Shared ownership keeps the database alive as long as this repository exists.
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
