#include "core/sync/outbox_backfill.h"

#include <QUuid>
#include <QSet>
#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

#include "core/sync/outbox_table.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/tables/all_tables.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace local = data::local;
namespace sql = platform::sql;

namespace {

using RowLoader = std::function<std::vector<std::pair<QString, Json>>(sql::Connection &)>;
using RowVisitor = std::function<void(const QString &recordId, Json &serialised)>;

// A table's row as its record's map, with the record's id: the one part of
// reading stored rows that knows the table's record type.
using RowJsonReader = Json (*)(const sql::ResultRow &row, const int *indices, QString &id);

template <typename T>
Json rowJsonOf(const sql::ResultRow &row, const int *indices, QString &id) {
  const auto record = T::mapRow(row, indices);
  id = record.id;
  return record.toJson();
}

// Every column the current definition names is asked for by name, so a file
// that lacks one fails here like an unreadable row. Each row is made a record
// and its map only when it is handed over. Compiled once for every table.
void visitStoredRows(sql::Connection &c, const sql::TableInfo &info, RowJsonReader readRow, const QString &condition,
                     const std::vector<sql::SqlValue> &args, const RowVisitor &visit) {
  QStringList columns;
  // Bare names: a double-quoted name that the table lacks would be read
  // as a text literal instead of failing.
  for (const auto &column : info.columns()) columns.append(column.sqlName);
  // A few thousand rows at a time in rowid order: a large table's rows are
  // never held whole as results beside the entries made of them.
  constexpr int kRowsAtATime = 2000;
  const QString statement = QStringLiteral("SELECT rowid, ") + columns.join(QStringLiteral(", ")) +
                            QStringLiteral(" FROM ") + info.sqlName() + QStringLiteral(" WHERE (") + condition +
                            QStringLiteral(") AND rowid > ? ORDER BY rowid LIMIT ") + QString::number(kRowsAtATime);
  std::vector<sql::SqlValue> window = args;
  window.emplace_back(std::numeric_limits<qint64>::min());
  std::vector<int> indices;
  for (;;) {
    const auto result = c.select(statement, window);
    if (result.empty()) break;
    if (indices.empty()) indices = sql::resolveColumns(result.columns(), info);
    for (int i = 0; i < result.rowCount(); ++i) {
      QString id;
      Json serialised = readRow(result.row(i), indices.data(), id);
      serialised.erase("rowid");
      serialised["id"] = id.toStdString();
      visit(id, serialised);
    }
    if (result.rowCount() < kRowsAtATime) break;
    window.back() = sql::SqlValue(result.row(result.rowCount() - 1).at(0).integer());
  }
}

std::vector<std::pair<QString, Json>> loadStoredRows(sql::Connection &c, const sql::TableInfo &info,
                                                     RowJsonReader readRow, const QString &condition,
                                                     const std::vector<sql::SqlValue> &args) {
  std::vector<std::pair<QString, Json>> out;
  visitStoredRows(c, info, readRow, condition, args,
                  [&out](const QString &id, Json &serialised) { out.emplace_back(id, std::move(serialised)); });
  return out;
}

template <typename T>
void visitRows(sql::Connection &c, const QString &condition, const std::vector<sql::SqlValue> &args,
               const RowVisitor &visit) {
  visitStoredRows(c, T::schema(), &rowJsonOf<T>, condition, args, visit);
}

template <typename T>
std::vector<std::pair<QString, Json>> loadRows(sql::Connection &c, const QString &condition,
                                               const std::vector<sql::SqlValue> &args) {
  return loadStoredRows(c, T::schema(), &rowJsonOf<T>, condition, args);
}

// One closure type for every table: one std::function wrapper, not one a table.
RowLoader unsyncedRowLoader(const sql::TableInfo &info, RowJsonReader readRow) {
  return [info = &info, readRow](sql::Connection &c) {
    return loadStoredRows(c, *info, readRow, QStringLiteral("is_synced = 0"), {});
  };
}

template <typename T>
RowLoader loaderOf() {
  return unsyncedRowLoader(T::schema(), &rowJsonOf<T>);
}

using StoredRowReader = std::vector<std::pair<QString, Json>> (*)(sql::Connection &, const QString &,
                                                                  const std::vector<sql::SqlValue> &);
using StoredRowScanner = void (*)(sql::Connection &, const QString &, const std::vector<sql::SqlValue> &,
                                  const RowVisitor &);

struct BackfillTable {
  QString name;
  RowLoader load;
  bool engineOnly = false;
  StoredRowReader read = nullptr;
  StoredRowScanner scan = nullptr;
};

template <typename T>
BackfillTable backfillTable(const char *name, bool engineOnly = false) {
  return {QString::fromLatin1(name), loaderOf<T>(), engineOnly, &loadRows<T>, &visitRows<T>};
}

const std::vector<BackfillTable> &tables() {
  static const std::vector<BackfillTable> list = {
      backfillTable<local::BaptismsTable>("baptisms"),
      backfillTable<local::ConfirmationsTable>("confirmations"),
      backfillTable<local::FirstCommunionsTable>("first_communions", true),
      backfillTable<local::MarriagesTable>("marriages"),
      backfillTable<local::FuneralsTable>("funerals"),
      backfillTable<local::IntentionsTable>("intentions"),
      backfillTable<local::MassesTable>("masses"),
      backfillTable<local::PriestsTable>("priests"),
      backfillTable<local::FamiliesTable>("families"),
      backfillTable<local::FamilyMembersTable>("family_members"),
      backfillTable<local::ParishConfigurationsTable>("parish_configurations"),
      backfillTable<local::IntentionTypesTable>("intention_types"),
      backfillTable<local::OfferingsTable>("offerings"),
      backfillTable<local::OfferingCategoriesTable>("offering_categories"),
      backfillTable<local::MassSchedulesTable>("mass_schedules"),
      backfillTable<local::FamilyCardVersionsTable>("family_card_versions"),
      backfillTable<local::FamilyCardPeopleTable>("family_card_people"),
      backfillTable<local::FamilyCardCouplesTable>("family_card_couples"),
      backfillTable<local::FamilyCardChildrenTable>("family_card_children"),
      backfillTable<local::FamilyCardOtherResidentsTable>("family_card_other_residents"),
      backfillTable<local::FamilyRolesTable>("family_roles"),
      backfillTable<local::FamilyAuditLogsTable>("family_audit_logs"),
      backfillTable<local::FundraisingCampaignsTable>("fundraising_campaigns"),
      backfillTable<local::NewsletterCampaignsTable>("newsletter_campaigns"),
  };
  return list;
}

// The snake-case names of a row's keys, worked out once for a sequence of
// keys: the rows of one table share theirs. The map it makes equals
// mapKeysToSnakeCase's, a later key that lands on an earlier one included.
class SnakeCaseRows {
 public:
  Json take(Json &row) {
    if (!row.is_object()) return mapKeysToSnakeCase(row);
    auto &source = row.get_ref<Json::object_t &>();
    if (!fits(source)) plan(source);
    Json out = Json::object();
    auto &target = out.get_ref<Json::object_t &>();
    target.reserve(names_.size());
    std::size_t i = 0;
    for (auto &item : source) {
      const std::size_t slot = slots_[i++];
      if (slot == target.size()) target.emplace_back(names_[slot], std::move(item.second));
      else (target.begin() + std::ptrdiff_t(slot))->second = std::move(item.second);
    }
    return out;
  }

 private:
  bool fits(const Json::object_t &source) const {
    if (source.size() != keys_.size()) return false;
    std::size_t i = 0;
    for (const auto &item : source)
      if (item.first != keys_[i++]) return false;
    return true;
  }
  void plan(const Json::object_t &source) {
    keys_.clear();
    names_.clear();
    slots_.clear();
    for (const auto &item : source) {
      keys_.push_back(item.first);
      const std::string name = camelToSnake(QString::fromStdString(item.first)).toStdString();
      const auto at = std::find(names_.begin(), names_.end(), name);
      slots_.push_back(std::size_t(at - names_.begin()));
      if (at == names_.end()) names_.push_back(name);
    }
  }
  std::vector<std::string> keys_;
  std::vector<std::string> names_;
  std::vector<std::size_t> slots_;
};

QString queuedAtText(const QDateTime &now) { return now.toUTC().toString(Qt::ISODateWithMs); }

void addQueueKeys(Json &payload, const QString &requestId, const std::string &queuedAt) {
  payload["_op"] = "upsert";
  payload["_req_id"] = requestId.toStdString();
  payload["_backfilled"] = true;
  payload["_queued_at"] = queuedAt;
}

void addQueueKeys(Json &payload, const QString &requestId, const QDateTime &now) {
  addQueueKeys(payload, requestId, queuedAtText(now).toStdString());
}

const QString kInsertEntry = QStringLiteral(
    "INSERT INTO sync_outbox (id, table_name, record_id, payload_json, request_id, status, priority, created_at) "
    "VALUES (?, ?, ?, ?, ?, 'queued', ?, ?)");

std::vector<sql::SqlValue> entryValues(const QString &requestId, const QString &table, const QString &recordId,
                                       const Json &payload, const QDateTime &now) {
  return {sql::SqlValue(requestId), sql::SqlValue(table), sql::SqlValue(recordId),
          sql::SqlValue(QString::fromStdString(payload.dump())), sql::SqlValue(requestId),
          sql::SqlValue(qint64(OutboxTable::priorityOf(table))), sql::SqlValue(qint64(now.toSecsSinceEpoch()))};
}

bool blankParish(const Json &payload) {
  const auto it = payload.find("parish_id");
  if (it == payload.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  const QString text = QString::fromStdString(it->get<std::string>()).trimmed();
  return text.isEmpty() || text == QLatin1String("default") || text == QLatin1String("local");
}

// One table of the engine's back-fill, as one job on the worker.
qint64 engineTableStep(sql::Connection &c, const BackfillTable &table, const EnginePayloadPreparation &prepare,
                       const QString &parishId) {
  const auto rows = table.load(c);
  if (rows.empty()) return 0;
  QSet<QString> queued;
  const auto pending = c.select(QStringLiteral("SELECT record_id FROM sync_outbox WHERE table_name = ? AND status = 'queued'"),
                                {sql::SqlValue(table.name)});
  for (int i = 0; i < pending.rowCount(); ++i) queued.insert(pending.row(i).at(0).text());
  std::vector<QString> ids;
  for (const auto &row : rows)
    if (!row.first.isEmpty()) ids.push_back(row.first);
  constexpr std::size_t chunk = 500;
  for (std::size_t start = 0; start < ids.size(); start += chunk) {
    const std::size_t end = std::min(ids.size(), start + chunk);
    QStringList marks;
    std::vector<sql::SqlValue> args{sql::SqlValue(table.name)};
    for (std::size_t i = start; i < end; ++i) {
      marks.append(QStringLiteral("?"));
      args.emplace_back(ids[i]);
    }
    c.execute(QStringLiteral("DELETE FROM sync_outbox WHERE table_name = ? AND status = 'error' AND record_id IN (") +
                  marks.join(QStringLiteral(", ")) + QLatin1Char(')'),
              args);
  }
  std::vector<std::vector<sql::SqlValue>> entries;
  for (const auto &[recordId, serialised] : rows) {
    if (recordId.isEmpty() || queued.contains(recordId)) continue;
    Json payload = prepare ? prepare(mapKeysToSnakeCase(serialised)) : mapKeysToSnakeCase(serialised);
    OutboxWriter::stripPaymentKeys(table.name, payload);
    if (!parishId.isEmpty() && blankParish(payload)) payload["parish_id"] = parishId.toStdString();
    const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QDateTime now = platform::system::nowUtc();
    addQueueKeys(payload, requestId, now);
    entries.push_back(entryValues(requestId, table.name, recordId, payload, now));
  }
  if (entries.empty()) return 0;
  c.execute(QStringLiteral("BEGIN;"));
  try {
    for (const auto &values : entries) c.execute(kInsertEntry, values);
    c.execute(QStringLiteral("COMMIT;"));
  } catch (...) {
    if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
    throw;
  }
  return qint64(entries.size());
}

// The json_object() arguments that make a row's map in SQL, as its record's
// toJson() and the snake-case keys would: none for a table where a column
// needs the program (a converter, a key that is not its column's name).
std::optional<QString> sqlRowObject(const sql::TableInfo &info) {
  QStringList parts;
  for (const auto &c : info.columns()) {
    if (c.converter != sql::Converter::None || camelToSnake(c.fieldName) != c.sqlName) return std::nullopt;
    // Bare names, as the program's reading: a column the table lacks fails.
    const QString &col = c.sqlName;
    QString value;
    switch (c.kind) {
      case sql::ColumnKind::Text: value = QStringLiteral("CAST(%1 AS TEXT)").arg(col); break;
      case sql::ColumnKind::Integer: value = QStringLiteral("CAST(%1 AS INTEGER)").arg(col); break;
      case sql::ColumnKind::Real: value = QStringLiteral("CAST(%1 AS REAL)").arg(col); break;
      case sql::ColumnKind::Boolean:
        value = QStringLiteral("CASE WHEN %1 IS NULL THEN NULL WHEN CAST(%1 AS INTEGER) != 0 THEN json('true') "
                               "ELSE json('false') END")
                    .arg(col);
        break;
      // Stored as seconds, sent as milliseconds.
      case sql::ColumnKind::DateTime: value = QStringLiteral("CAST(%1 AS INTEGER) * 1000").arg(col); break;
    }
    parts << sql::quoteLiteral(c.sqlName) << value;
  }
  return parts.join(QStringLiteral(", "));
}

// One table's entries made by SQLite from its rows, a few thousand source
// rows a statement. Each request id is a fresh random one for the table
// whose last twelve digits are the row's rowid: unique, and the same however
// often SQLite works it out.
qint64 sqlTableBackfill(sql::Connection &c, const BackfillTable &table, const sql::TableInfo &info,
                        const QString &object, const QString &queuedAt, qint64 createdAt, bool unqueued) {
  const QString name = info.sqlName();
  QString prefix = QUuid::createUuid().toString(QUuid::WithoutBraces);
  prefix.chop(12);
  const QString id = QStringLiteral("(?2 || printf('%012x', rowid))");
  const QString insert =
      QStringLiteral("INSERT INTO sync_outbox (id, table_name, record_id, payload_json, request_id, status, priority, "
                     "created_at) SELECT ") +
      id + QStringLiteral(", ?1, id, json_object(") + object +
      QStringLiteral(", '_op', 'upsert', '_req_id', ") + id +
      QStringLiteral(", '_backfilled', json('true'), '_queued_at', ?3), ") + id +
      QStringLiteral(", 'queued', ?4, ?5 FROM ") + name +
      QStringLiteral(" WHERE is_synced = 0 AND id IS NOT NULL AND id != '' AND rowid > ?6 AND rowid <= ?7") +
      (unqueued ? QString()
                // One index lookup a row: a NOT IN list would be made
                // again for every chunk, as long as the entries so far.
                : QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM sync_outbox AS queued WHERE queued.table_name = ?1 "
                                 "AND queued.record_id = ") +
                      name + QStringLiteral(".id AND queued.status IN ('queued', 'error', 'sent'))"));
  const QString chunkEnd = QStringLiteral("SELECT rowid FROM ") + name +
                           QStringLiteral(" WHERE rowid > ? ORDER BY rowid LIMIT 1 OFFSET 1999");
  // The table's own columns are asked for first: a table that cannot be
  // read fails on its own statement, before the outbox is touched.
  c.select(QStringLiteral("SELECT ") + info.columnNames().join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + name +
           QStringLiteral(" WHERE is_synced = 0 LIMIT 0"));
  const auto last = c.select(QStringLiteral("SELECT max(rowid) FROM ") + name);
  if (last.empty() || !last.row(0).at(0).isInteger()) return 0;
  const qint64 maxRowId = last.row(0).at(0).integer();
  qint64 added = 0;
  for (qint64 after = std::numeric_limits<qint64>::min(); after < maxRowId;) {
    const auto end = c.select(chunkEnd, {sql::SqlValue(after)});
    const qint64 upTo = end.empty() ? maxRowId : end.row(0).at(0).integer();
    added += c.execute(insert, {sql::SqlValue(table.name), sql::SqlValue(prefix), sql::SqlValue(queuedAt),
                                sql::SqlValue(qint64(OutboxTable::priorityOf(table.name))), sql::SqlValue(createdAt),
                                sql::SqlValue(after), sql::SqlValue(upTo)});
    after = upTo;
  }
  return added;
}

const sql::TableInfo *schemaOf(const QString &table) {
  for (const auto *info : local::AppDatabase::schemas())
    if (info->sqlName() == table) return info;
  return nullptr;
}

}  // namespace

const QStringList &outboxBackfillTables() {
  static const QStringList names = [] {
    QStringList out;
    for (const auto &t : tables())
      if (!t.engineOnly) out.append(t.name);
    return out;
  }();
  return names;
}

const QStringList &engineBackfillTables() {
  static const QStringList names = [] {
    QStringList out;
    for (const auto &t : tables()) out.append(t.name);
    return out;
  }();
  return names;
}

QCoro::Task<qint64> backfillOutboxForEngine(std::shared_ptr<local::AppDatabase> database, QString currentParishId,
                                            EnginePayloadPreparation prepare) {
  auto clearing = database->customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE status = 'sent'"));
  try {
    co_await clearing;
  } catch (...) {
    // Sent entries that stay are swept later.
  }
  qint64 added = 0;
  for (const auto &table : tables()) {
    const BackfillTable *entry = &table;
    auto step = database->run<qint64>([entry, prepare, currentParishId](sql::Connection &c) {
      return engineTableStep(c, *entry, prepare, currentParishId);
    });
    added += co_await step;
  }
  if (added > 0)
    platform::system::printLine(QStringLiteral("{\"sync\":\"backfill_done\",\"count\":") + QString::number(added) +
                                QLatin1Char('}'));
  co_return added;
}

QString camelToSnake(const QString &key) {
  if (key.startsWith(QLatin1Char('_')) || key.contains(QLatin1Char('_')) || key == key.toLower() || key == key.toUpper())
    return key;
  QString out;
  out.reserve(key.size() + 4);
  for (int i = 0; i < key.size(); ++i) {
    const QChar ch = key.at(i);
    const bool upper = ch == ch.toUpper() && ch != ch.toLower();
    if (upper && i > 0) out += QLatin1Char('_');
    out += ch.toLower();
  }
  return out;
}

Json mapKeysToSnakeCase(const Json &row) {
  Json out = Json::object();
  for (auto it = row.begin(); it != row.end(); ++it)
    out[camelToSnake(QString::fromStdString(it.key())).toStdString()] = it.value();
  return out;
}

qint64 runOutboxBackfill(sql::Connection &connection, bool unqueued) {
  qint64 added = 0;
  SnakeCaseRows snakeCase;
  // One run queues its entries at one moment: the clock and its text are
  // read once, not for each of a restore's many thousand rows.
  const QDateTime now = platform::system::nowUtc();
  const std::string queuedAt = queuedAtText(now).toStdString();
  for (const auto &table : tables()) {
    if (table.engineOnly) continue;
    // Most tables' entries are made by SQLite alone; the settings' payment
    // keys and columns the program converts go the long way.
    if (table.name != QLatin1String("parish_configurations")) {
      const auto *info = schemaOf(table.name);
      if (const auto object = info ? sqlRowObject(*info) : std::nullopt) {
        added += sqlTableBackfill(connection, table, *info, *object, QString::fromStdString(queuedAt),
                                  now.toSecsSinceEpoch(), unqueued);
        continue;
      }
    }
    // The records that have an entry are read once the table's rows are:
    // a table that cannot be read fails on its own statement.
    std::optional<QSet<QString>> entered;
    const auto enteredOnes = [&]() -> const QSet<QString> & {
      if (!entered) {
        entered.emplace();
        if (unqueued) return *entered;
        const auto r = connection.select(
            QStringLiteral("SELECT record_id FROM sync_outbox WHERE table_name = ? AND status IN ('queued', 'error', 'sent')"),
            {sql::SqlValue(table.name)});
        for (int i = 0; i < r.rowCount(); ++i) entered->insert(r.row(i).at(0).text());
      }
      return *entered;
    };
    table.scan(connection, QStringLiteral("is_synced = 0"), {}, [&](const QString &recordId, Json &serialised) {
      if (recordId.isEmpty() || enteredOnes().contains(recordId)) return;
      const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
      Json payload = snakeCase.take(serialised);
      OutboxWriter::stripPaymentKeys(table.name, payload);
      addQueueKeys(payload, requestId, queuedAt);
      connection.execute(kInsertEntry, entryValues(requestId, table.name, recordId, payload, now));
      ++added;
    });
  }
  return added;
}

QCoro::Task<qint64> runOutboxBackfill(std::shared_ptr<local::AppDatabase> database) {
  auto running = database->run<qint64>([](sql::Connection &c) { return runOutboxBackfill(c); });
  const qint64 added = co_await running;
  co_return added;
}

std::optional<Json> storedRowPayload(platform::sql::Connection &connection, const QString &tableName,
                                     const QString &recordId) {
  for (const auto &table : tables()) {
    if (table.name != tableName) continue;
    auto rows = table.read(connection, QStringLiteral("id = ?"), {sql::SqlValue(recordId)});
    if (rows.empty()) return std::nullopt;
    return std::move(rows.front().second);
  }
  return std::nullopt;
}

}  // namespace sarvel
