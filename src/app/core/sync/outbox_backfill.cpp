#include "core/sync/outbox_backfill.h"

#include <QUuid>
#include <QSet>
#include <functional>
#include <vector>

#include "core/sync/outbox_table.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/tables/all_tables.h"
#include "platform/sql/connection.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace local = data::local;
namespace sql = platform::sql;

namespace {

using RowLoader = std::function<std::vector<std::pair<QString, Json>>(sql::Connection &)>;

// Every column the current definition names is asked for by name, so a file
// that lacks one fails here like an unreadable row.
template <typename T>
std::vector<std::pair<QString, Json>> loadRows(sql::Connection &c, const QString &condition,
                                               const std::vector<sql::SqlValue> &args) {
  const auto &info = T::schema();
  QStringList columns;
  // Bare names: a double-quoted name that the table lacks would be read
  // as a text literal instead of failing.
  for (const auto &column : info.columns()) columns.append(column.sqlName);
  const QString statement = QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                            info.sqlName() + QStringLiteral(" WHERE ") + condition;
  const auto rows = T::mapAll(c.select(statement, args), info);
  std::vector<std::pair<QString, Json>> out;
  out.reserve(rows.size());
  for (const auto &row : rows) {
    Json serialised = row.toJson();
    serialised.erase("rowid");
    serialised["id"] = row.id.toStdString();
    out.emplace_back(row.id, std::move(serialised));
  }
  return out;
}

template <typename T>
RowLoader loaderOf() {
  return [](sql::Connection &c) { return loadRows<T>(c, QStringLiteral("is_synced = 0"), {}); };
}

using StoredRowReader = std::vector<std::pair<QString, Json>> (*)(sql::Connection &, const QString &,
                                                                  const std::vector<sql::SqlValue> &);

struct BackfillTable {
  QString name;
  RowLoader load;
  bool engineOnly = false;
  StoredRowReader read = nullptr;
};

const std::vector<BackfillTable> &tables() {
  static const std::vector<BackfillTable> list = {
      {QStringLiteral("baptisms"), loaderOf<local::BaptismsTable>(), false, &loadRows<local::BaptismsTable>},
      {QStringLiteral("confirmations"), loaderOf<local::ConfirmationsTable>(), false, &loadRows<local::ConfirmationsTable>},
      {QStringLiteral("first_communions"), loaderOf<local::FirstCommunionsTable>(), true, &loadRows<local::FirstCommunionsTable>},
      {QStringLiteral("marriages"), loaderOf<local::MarriagesTable>(), false, &loadRows<local::MarriagesTable>},
      {QStringLiteral("funerals"), loaderOf<local::FuneralsTable>(), false, &loadRows<local::FuneralsTable>},
      {QStringLiteral("intentions"), loaderOf<local::IntentionsTable>(), false, &loadRows<local::IntentionsTable>},
      {QStringLiteral("masses"), loaderOf<local::MassesTable>(), false, &loadRows<local::MassesTable>},
      {QStringLiteral("priests"), loaderOf<local::PriestsTable>(), false, &loadRows<local::PriestsTable>},
      {QStringLiteral("families"), loaderOf<local::FamiliesTable>(), false, &loadRows<local::FamiliesTable>},
      {QStringLiteral("family_members"), loaderOf<local::FamilyMembersTable>(), false, &loadRows<local::FamilyMembersTable>},
      {QStringLiteral("parish_configurations"), loaderOf<local::ParishConfigurationsTable>(), false, &loadRows<local::ParishConfigurationsTable>},
      {QStringLiteral("intention_types"), loaderOf<local::IntentionTypesTable>(), false, &loadRows<local::IntentionTypesTable>},
      {QStringLiteral("offerings"), loaderOf<local::OfferingsTable>(), false, &loadRows<local::OfferingsTable>},
      {QStringLiteral("offering_categories"), loaderOf<local::OfferingCategoriesTable>(), false, &loadRows<local::OfferingCategoriesTable>},
      {QStringLiteral("mass_schedules"), loaderOf<local::MassSchedulesTable>(), false, &loadRows<local::MassSchedulesTable>},
      {QStringLiteral("family_card_versions"), loaderOf<local::FamilyCardVersionsTable>(), false, &loadRows<local::FamilyCardVersionsTable>},
      {QStringLiteral("family_card_people"), loaderOf<local::FamilyCardPeopleTable>(), false, &loadRows<local::FamilyCardPeopleTable>},
      {QStringLiteral("family_card_couples"), loaderOf<local::FamilyCardCouplesTable>(), false, &loadRows<local::FamilyCardCouplesTable>},
      {QStringLiteral("family_card_children"), loaderOf<local::FamilyCardChildrenTable>(), false, &loadRows<local::FamilyCardChildrenTable>},
      {QStringLiteral("family_card_other_residents"), loaderOf<local::FamilyCardOtherResidentsTable>(), false, &loadRows<local::FamilyCardOtherResidentsTable>},
      {QStringLiteral("family_roles"), loaderOf<local::FamilyRolesTable>(), false, &loadRows<local::FamilyRolesTable>},
      {QStringLiteral("family_audit_logs"), loaderOf<local::FamilyAuditLogsTable>(), false, &loadRows<local::FamilyAuditLogsTable>},
      {QStringLiteral("fundraising_campaigns"), loaderOf<local::FundraisingCampaignsTable>(), false, &loadRows<local::FundraisingCampaignsTable>},
      {QStringLiteral("newsletter_campaigns"), loaderOf<local::NewsletterCampaignsTable>(), false, &loadRows<local::NewsletterCampaignsTable>},
  };
  return list;
}

bool hasEntry(sql::Connection &c, const QString &table, const QString &recordId) {
  const auto r = c.select(QStringLiteral("SELECT 1 FROM sync_outbox WHERE table_name = ? AND record_id = ? AND status IN "
                                         "('queued', 'error', 'sent') LIMIT 1"),
                          {sql::SqlValue(table), sql::SqlValue(recordId)});
  return !r.empty();
}

QString queuedAtText(const QDateTime &now) { return now.toUTC().toString(Qt::ISODateWithMs); }

void addQueueKeys(Json &payload, const QString &requestId, const QDateTime &now) {
  payload["_op"] = "upsert";
  payload["_req_id"] = requestId.toStdString();
  payload["_backfilled"] = true;
  payload["_queued_at"] = queuedAtText(now).toStdString();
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

qint64 runOutboxBackfill(sql::Connection &connection) {
  qint64 added = 0;
  for (const auto &table : tables()) {
    if (table.engineOnly) continue;
    const auto rows = table.load(connection);
    for (const auto &[recordId, serialised] : rows) {
      if (recordId.isEmpty()) continue;
      if (hasEntry(connection, table.name, recordId)) continue;
      const QString requestId = QUuid::createUuid().toString(QUuid::WithoutBraces);
      const QDateTime now = platform::system::nowUtc();
      Json payload = mapKeysToSnakeCase(serialised);
      OutboxWriter::stripPaymentKeys(table.name, payload);
      addQueueKeys(payload, requestId, now);
      connection.execute(kInsertEntry, entryValues(requestId, table.name, recordId, payload, now));
      ++added;
    }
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
