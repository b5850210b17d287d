/*
 * Reads the local audit_logs table through raw SQL and writes custom events into it through the
 * typed companion. A query's filters become one WHERE text with a matching argument list, which
 * the page of rows and the total count both use, so the count agrees with the rows being paged
 * through. Result rows are decoded by column position into entries, so the shared column list and
 * the decoder must change together. Reads let database errors reach the caller, while the event
 * writer swallows them.
 */
#include "features/audit_logs/data/repositories/audit_log_repository_impl.h"

#include <QTime>
#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "data/local/tables/all_tables.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

// The order is a contract with toEntries, which reads by index: id is 0 and created_at is 10. A
// column added in the middle shifts every later index.
const QString kAuditColumns = QStringLiteral(
    "id, parish_id, user_id, user_email, action, affected_table, record_id, old_values, new_values, metadata, "
    "created_at");

// Keeps NULL apart from empty text. A value of another type is shown through debugText() instead
// of being dropped.
std::optional<QString> optionalText(const sql::SqlValue &v) {
  if (v.isNull()) return std::nullopt;
  if (v.isText()) return v.text();
  return v.debugText();
}

// For columns whose entry field is not optional: NULL becomes an empty string.
QString textOf(const sql::SqlValue &v) { return optionalText(v).value_or(QString()); }

std::vector<AuditLogEntry> toEntries(const sql::QueryResult &rows) {
  std::vector<AuditLogEntry> out;
  out.reserve(std::size_t(rows.rowCount()));
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto row = rows.row(i);
    const auto &created = row.at(10);
    // Stored times are seconds since the epoch, read as UTC. A value not held as an integer goes
    // through its text, and text that is no number yields 0, which is 1970-01-01.
    const QDateTime createdAt =
        QDateTime::fromSecsSinceEpoch(created.isInteger() ? created.integer() : qint64(textOf(created).toLongLong()),
                                      Qt::UTC);
    out.push_back(AuditLogEntry::fromDb(textOf(row.at(0)), textOf(row.at(1)), textOf(row.at(2)),
                                        optionalText(row.at(3)), textOf(row.at(4)), textOf(row.at(5)),
                                        optionalText(row.at(6)), optionalText(row.at(7)), optionalText(row.at(8)),
                                        optionalText(row.at(9)), createdAt));
  }
  return out;
}

// An empty filter and "all" both mean no restriction, so a real table or action can never be named
// "all".
bool isFilterSet(const QString &filter) { return !filter.isEmpty() && filter != QLatin1String("all"); }

}  // namespace

AuditLogRepositoryImpl::AuditLogRepositoryImpl(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

// Starts from "1 = 1" so that every condition can be joined with AND and a query without filters
// is still valid SQL. Each "?" added to the text needs its argument pushed in the same order. With
// only tableFilter set to "baptisms", the result is "1 = 1 AND affected_table = ?" and one
// argument.
AuditLogRepositoryImpl::Where AuditLogRepositoryImpl::buildWhereClause(const AuditLogQuery &query) {
  Where w;
  w.sql = QStringLiteral("1 = 1");
  // No parish, or an empty one, means rows of all parishes are returned.
  if (query.parishId && !query.parishId->isEmpty()) {
    // Events without a parish belong to every parish.
    w.sql += QStringLiteral(" AND (parish_id = ? OR parish_id = '' OR parish_id IS NULL)");
    w.args.emplace_back(*query.parishId);
  }
  if (isFilterSet(query.tableFilter)) {
    w.sql += QStringLiteral(" AND affected_table = ?");
    w.args.emplace_back(query.tableFilter);
  }
  if (isFilterSet(query.actionFilter)) {
    w.sql += QStringLiteral(" AND action = ?");
    w.args.emplace_back(query.actionFilter);
  }
  // Day bounds in local time; stored times are whole seconds.
  if (query.startDate) {
    w.sql += QStringLiteral(" AND created_at >= ?");
    w.args.emplace_back(QDateTime(*query.startDate, QTime(0, 0), Qt::LocalTime).toSecsSinceEpoch());
  }
  if (query.endDate) {
    w.sql += QStringLiteral(" AND created_at <= ?");
    // The end day is included: converting to seconds drops the .999, leaving 23:59:59, and "<="
    // still takes in events of that last second.
    w.args.emplace_back(QDateTime(*query.endDate, QTime(23, 59, 59, 999), Qt::LocalTime).toSecsSinceEpoch());
  }
  const QString search = query.searchText.trimmed();
  if (!search.isEmpty()) {
    // Bound, not escaped: "%" and "_" typed by the user stay wildcards.
    const QString pattern = QLatin1Char('%') + search.toLower() + QLatin1Char('%');
    w.sql += QStringLiteral(
        " AND (LOWER(user_email) LIKE ? OR LOWER(record_id) LIKE ? OR LOWER(old_values) LIKE ? OR "
        "LOWER(new_values) LIKE ? OR LOWER(metadata) LIKE ?)");
    // One copy of the pattern for each of the five placeholders above; searching another column
    // needs the bound raised as well.
    for (int i = 0; i < 5; ++i) w.args.emplace_back(pattern);
  }
  return w;
}

QCoro::Task<std::vector<AuditLogEntry>> AuditLogRepositoryImpl::getLogs(AuditLogQuery query, int limit,
                                                                        int offset) const {
  // LIMIT and OFFSET stand after the WHERE conditions in the statement, so their values go in
  // after the filter arguments.
  auto where = buildWhereClause(query);
  where.args.emplace_back(qint64(limit));
  where.args.emplace_back(qint64(offset));
  // Several events can share one second. Ordering by id as well fixes their order, so that a row
  // does not move between pages from one read to the next.
  auto reading = database_->customSelect(QStringLiteral("SELECT ") + kAuditColumns +
                                             QStringLiteral(" FROM audit_logs WHERE ") + where.sql +
                                             QStringLiteral(" ORDER BY created_at DESC, id DESC LIMIT ? OFFSET ?"),
                                         where.args);
  const auto rows = co_await reading;
  co_return toEntries(rows);
}

QCoro::Task<int> AuditLogRepositoryImpl::getTotalCount(AuditLogQuery query) const {
  const auto where = buildWhereClause(query);
  auto reading =
      database_->customSelect(QStringLiteral("SELECT COUNT(id) FROM audit_logs WHERE ") + where.sql, where.args);
  const auto rows = co_await reading;
  // A result without an integer count is reported as 0 rather than as an error.
  if (rows.empty() || !rows.row(0).at(0).isInteger()) co_return 0;
  co_return int(rows.row(0).at(0).integer());
}

QCoro::Task<std::vector<AuditLogEntry>> AuditLogRepositoryImpl::getRecordHistory(QString tableName, QString recordId,
                                                                                 int limit) const {
  // Matches the table name exactly as stored, without folding case, and applies no parish
  // condition.
  auto reading = database_->customSelect(
      QStringLiteral("SELECT ") + kAuditColumns +
          QStringLiteral(" FROM audit_logs WHERE affected_table = ? AND record_id = ? "
                         "ORDER BY created_at DESC, id DESC LIMIT ?"),
      {tableName, recordId, qint64(limit)});
  const auto rows = co_await reading;
  co_return toEntries(rows);
}

// Two outcomes are told apart: an empty result means nobody is signed in, while an exception from
// the session lookup is turned into the local account. Nothing is thrown to the caller.
AuditSessionUser AuditLogRepositoryImpl::customEventUser() {
  try {
    if (auto user = currentSessionAuditUser()) return *user;
    return AuditSessionUser{QStringLiteral("system"), std::nullopt};
  } catch (...) {
    return AuditSessionUser{QStringLiteral("local-user"), std::nullopt};
  }
}

QCoro::Task<> AuditLogRepositoryImpl::logCustomEvent(QString action, QString tableName, Json metadata, QString parishId,
                                                     std::optional<QString> recordId,
                                                     std::optional<Json> newValues) const {
  try {
    // The user is looked up inside the try block along with the JSON dumps and the insert, so a
    // failure in any of them is swallowed too.
    const AuditSessionUser user = customEventUser();
    auto value = data::local::AuditLogsCompanion::insert(QUuid::createUuid().toString(QUuid::WithoutBraces), parishId,
                                                         user.id, action, tableName, platform::system::nowUtc());
    value.userEmail = user.email;
    value.recordId = recordId;
    // A custom event has no earlier state, so restorableVersion() falls back to its new values, if
    // it was given some.
    value.oldValues = std::optional<QString>();
    value.newValues = newValues ? std::optional<QString>(json::dump(*newValues)) : std::optional<QString>();
    value.metadata = std::optional<QString>(json::dump(metadata));
    auto writing = database_->insert(database_->auditLogs(), value);
    co_await writing;
  } catch (...) {
    // A custom event never fails its caller.
  }
}

}  // namespace sarvel
