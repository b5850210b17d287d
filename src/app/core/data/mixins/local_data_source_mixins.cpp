/*
 * Binds the audit writer and the parish mirror to `sql::Session` by giving each of them callbacks
 * that query the local database. The constructor builds both once, and `logAudit` and
 * `ensureParishExists` then only pass the caller's session on to them, so what they write lands
 * wherever that session writes. The callbacks share ownership of the `AppDatabase`, since they
 * need its table objects for the inserts.
 */
#include "core/data/mixins/local_data_source_mixins.h"

#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "data/local/app_database.h"
#include "data/local/database_request_queue.h"
#include "data/local/tables/audit_logs_table.h"
#include "data/local/tables/parishes_table.h"
#include "core/sync/outbox_writer.h"
#include "platform/sql/database.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::AppDatabase;

std::optional<AuditSessionUser> currentSessionAuditUser() {
  const auto client = currentSupabaseClient();
  if (!client) throw ClientNotInitialized();
  const auto &session = client->auth().currentSession();
  if (!session) return std::nullopt;
  AuditSessionUser user;
  user.id = session->user.id;
  // An empty address stays `nullopt`, so the audit row has no e-mail rather than a blank one.
  if (!session->user.email.isEmpty()) user.email = session->user.email;
  return user;
}

AuditLogWriter<sql::Session> makeAuditLogWriter(std::shared_ptr<AppDatabase> database, QString auditTableName) {
  // The capture lives in the lambda and not in the coroutine frame, so the writer that holds the
  // lambda must outlive every task started from it.
  auto insert = [database](sql::Session &session, AuditLogRow row) -> QCoro::Task<> {
    auto value = data::local::AuditLogsCompanion::insert(row.id, row.parishId, row.userId, row.action,
                                                         row.affectedTable, row.createdAt);
    value.userEmail = row.userEmail;
    value.recordId = std::optional<QString>(row.recordId);
    value.oldValues = row.oldValues;
    value.newValues = row.newValues;
    auto writing = session.insert(database->auditLogs(), value);
    co_await writing;
  };
  return AuditLogWriter<sql::Session>(std::move(auditTableName), std::move(insert), &currentSessionAuditUser);
}

ParishMirror<sql::Session> makeParishMirror(std::shared_ptr<AppDatabase> database) {
  ParishMirror<sql::Session> mirror;
  mirror.parishExists = [](sql::Session &session, QString id) -> QCoro::Task<bool> {
    // Only the number of rows matters here: one row with that id is enough, whatever its other
    // columns hold.
    auto reading = session.customSelect(QStringLiteral("SELECT 1 FROM parishes WHERE id = ? LIMIT 1"), {id});
    const auto rows = co_await reading;
    co_return !rows.empty();
  };
  // Only the copied columns are read, so a configuration whose other columns
  // do not map still gets its parish.
  mirror.findConfiguration = [](sql::Session &session,
                                QString id) -> QCoro::Task<std::optional<ParishConfigurationSource>> {
    auto reading = session.customSelect(
        QStringLiteral("SELECT name, address_city, address_postal_code, phone_number, email, website "
                       "FROM parish_configurations WHERE id = ? LIMIT 1"),
        {id});
    const auto rows = co_await reading;
    if (rows.empty()) co_return std::nullopt;
    const auto row = rows.row(0);
    // Keeps SQL NULL apart from an empty string. `rowFor` turns both into "-" for city and postal
    // code, but copies the contact fields as they are. The indexes follow the order of the SELECT
    // list, so a column added in the middle shifts all those after it.
    auto text = [&](int i) -> std::optional<QString> {
      if (row.at(i).isNull()) return std::nullopt;
      return row.at(i).text();
    };
    ParishConfigurationSource source;
    source.name = row.at(0).text();
    source.addressCity = text(1);
    source.addressPostalCode = text(2);
    source.phoneNumber = text(3);
    source.email = text(4);
    source.website = text(5);
    co_return source;
  };
  mirror.insertParish = [database](sql::Session &session, ParishMirrorRow row) -> QCoro::Task<> {
    auto value = data::local::ParishesCompanion::insert(row.name, row.city, row.postalCode);
    value.id = row.id;
    // A configured parish has all three contact fields assigned, even when they are `nullopt`; a
    // placeholder leaves them as the `insert` factory set them.
    if (row.fromConfiguration) {
      value.phoneNumber = row.phoneNumber;
      value.email = row.email;
      value.website = row.website;
    }
    auto writing = session.insert(database->parishes(), value);
    co_await writing;
  };
  return mirror;
}

// `database` is copied, not moved, into `database_`: that member is initialised first, and a move
// would leave a null pointer for the two factories called after it.
LocalDataSourceMixins::LocalDataSourceMixins(std::shared_ptr<AppDatabase> database, QString auditTableName,
                                             std::shared_ptr<OutboxWriter> outbox)
    : database_(database),
      outbox_(std::move(outbox)),
      audit_(makeAuditLogWriter(database, std::move(auditTableName))),
      mirror_(makeParishMirror(database)) {}

// The strings are taken by value, so the coroutine owns them across suspension; the session and
// this object are only referred to and must live until the task ends.
QCoro::Task<> LocalDataSourceMixins::logAudit(sql::Session &session, QString action, QString parishId,
                                              QString recordId, std::optional<QString> oldValuesJson,
                                              std::optional<QString> newValuesJson) const {
  auto writing = audit_.logAudit(session, action, parishId, recordId, oldValuesJson, newValuesJson);
  co_await writing;
}

// A parish that is already present is left untouched, even if its configuration has changed since.
QCoro::Task<> LocalDataSourceMixins::ensureParishExists(sql::Session &session, QString parishId) const {
  auto ensuring = mirror_.ensureParishExists(session, parishId);
  co_await ensuring;
}


}  // namespace sarvel
