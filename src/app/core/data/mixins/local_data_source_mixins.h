#pragma once

// What a register's local data source mixes in, bound to the open
// AppDatabase: the audit trail (audit_logs), the parish mirror (parishes from
// parish_configurations) and the smart import with its outbox hand-off.
//
// Everything takes the session it runs in: the database itself, or the
// transaction of the caller, so audit and mirror rows written inside an
// import's transaction vanish with it when it rolls back.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/data/mixins/audit_log_writer.h"
#include "core/data/mixins/parish_mirror.h"

namespace sarvel::platform::sql {
class Session;
}
namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel {

class OutboxWriter;

// The user of the back-end client's current session; none without a
// session; throws ClientNotInitialized before start-up made the client.
std::optional<AuditSessionUser> currentSessionAuditUser();

AuditLogWriter<platform::sql::Session> makeAuditLogWriter(std::shared_ptr<data::local::AppDatabase> database,
                                                          QString auditTableName);
ParishMirror<platform::sql::Session> makeParishMirror(std::shared_ptr<data::local::AppDatabase> database);

class LocalDataSourceMixins {
 public:
  // Without an outbox writer the imported records are not queued (the
  // backfill sends them later).
  LocalDataSourceMixins(std::shared_ptr<data::local::AppDatabase> database, QString auditTableName,
                        std::shared_ptr<OutboxWriter> outbox = {});

  const std::shared_ptr<data::local::AppDatabase> &database() const { return database_; }
  const QString &auditTableName() const { return audit_.tableName(); }

  QCoro::Task<> logAudit(platform::sql::Session &session, QString action, QString parishId, QString recordId,
                         std::optional<QString> oldValuesJson = std::nullopt,
                         std::optional<QString> newValuesJson = std::nullopt) const;
  QCoro::Task<> ensureParishExists(platform::sql::Session &session, QString parishId) const;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<OutboxWriter> outbox_;
  AuditLogWriter<platform::sql::Session> audit_;
  ParishMirror<platform::sql::Session> mirror_;
};

}  // namespace sarvel
