// A bounded soak of the synchronisation engine: two devices of one parish
// make random inserts, edits and deletions in the synchronised tables while
// the back end fails, drops and delays requests at random; at the end both
// local databases and the back end hold the same live rows.

#include <QRandomGenerator>
#include <QSet>

#include "app/data_sync/sync_fixture.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/sync/sync_tables.h"
#include "platform/backend/client_fixture.h"
#include "platform/sql/table_info.h"

using namespace sarvel;
using namespace sarvel::test;
namespace sql = sarvel::platform::sql;

namespace {

// Each request's time limit: a delay fault lasts past it. Short, so that the
// time-outs the soak injects cost little of its budget (about one sync in
// four meets one), yet many times what a request takes on a loaded machine.
constexpr int kSoakRequestLimitMs = 500;

const QStringList kSoakOwnColumns = {"id", "parish_id", "is_synced", "is_deleted", "revision", "created_at",
                                     "updated_at", "deleted_at", "updated_by"};

// A table the soak can write without rows of other tables: every required
// column has a plain value and no column must point at another record.
bool soakWritable(const sql::TableInfo &info) {
  if (sync::isParishTable(info.sqlName())) return false;
  // Their remote shape renames or drops columns the local table requires, so
  // the generic rows of this test cannot make the round trip (their registers'
  // own payloads are tested with the registers).
  if (info.sqlName() == "marriages" || info.sqlName() == "funerals") return false;
  if (!info.column("parish_id")) return false;
  for (const auto &c : info.columns()) {
    if (kSoakOwnColumns.contains(c.sqlName)) continue;
    if (c.constraint.contains("REFERENCES") && !c.nullable) return false;
  }
  return true;
}

const sql::ColumnInfo *soakEditedColumn(const sql::TableInfo &info) {
  for (const auto &c : info.columns())
    if (!kSoakOwnColumns.contains(c.sqlName) && c.kind == sql::ColumnKind::Text && c.converter == sql::Converter::None &&
        !c.constraint.contains("REFERENCES") && !c.constraint.contains("CHECK") && !c.neverImported)
      return &c;
  return nullptr;
}

sql::SqlValue soakValue(const sql::ColumnInfo &c, const QString &text) {
  switch (c.kind) {
    case sql::ColumnKind::Integer:
      return sql::SqlValue(qint64(1));
    case sql::ColumnKind::Real:
      return sql::SqlValue(1.5);
    case sql::ColumnKind::Boolean:
      return sql::SqlValue(false);
    case sql::ColumnKind::DateTime:
      return sql::SqlValue(platform::system::nowUtc());
    default:
      return sql::SqlValue(text);
  }
}

// A save as a data source makes it: the row, then its outbox entry with the row's values.
void soakSave(SyncDevice &d, const sql::TableInfo &info, const QString &id, const QString &text, bool deleted) {
  const QString table = sql::quoteIdentifier(info.sqlName());
  const QDateTime now = platform::system::nowUtc();
  const auto *edited = soakEditedColumn(info);
  QStringList names{"id", "parish_id", "is_synced", "is_deleted", "revision", "created_at", "updated_at"};
  std::vector<sql::SqlValue> args{id, "p1", false, deleted, qint64(1), now, now};
  for (const auto &c : info.columns()) {
    if (kSoakOwnColumns.contains(c.sqlName)) continue;
    if (&c != edited && !c.requiredOnInsert()) continue;
    names << c.sqlName;
    args.push_back(&c == edited ? sql::SqlValue(text) : soakValue(c, "x"));
  }
  QStringList quoted, marks;
  for (const auto &n : names) {
    quoted << sql::quoteIdentifier(n);
    marks << "?";
  }
  QString update = "is_synced = 0, is_deleted = excluded.is_deleted, revision = revision + 1, updated_at = excluded.updated_at";
  if (edited) update += ", " + sql::quoteIdentifier(edited->sqlName) + " = excluded." + sql::quoteIdentifier(edited->sqlName);
  d.exec("INSERT INTO " + table + " (" + quoted.join(", ") + ") VALUES (" + marks.join(", ") + ") ON CONFLICT (id) DO UPDATE SET " + update,
         args);
  const auto r = d.query("SELECT * FROM " + table + " WHERE id = ?", {id});
  Json payload = Json::object();
  const auto row = r.row(0);
  for (const auto &c : info.columns()) {
    const auto *cell = row.value(c.sqlName);
    const std::string key = c.sqlName.toStdString();
    if (!cell || cell->isNull()) payload[key] = nullptr;
    else if (c.kind == sql::ColumnKind::Boolean) payload[key] = cell->integer() != 0;
    else if (c.kind == sql::ColumnKind::DateTime) payload[key] = cell->integer() * 1000;
    else if (cell->isInteger()) payload[key] = cell->integer();
    else if (cell->isReal()) payload[key] = cell->real();
    else payload[key] = cell->text().toStdString();
  }
  await(OutboxWriter(d.db).enqueueOutbox(payload, id, info.sqlName(), deleted ? "delete" : "upsert"));
}

class SyncSoakTest : public BackendClientTest {};

TEST_F(SyncSoakTest, TwoDevicesEditingEveryWritableTableUnderFaultsEndWithTheSameRows) {
  SyncFolder folder;
  SkippedRetryWaits waits;
  makeParish("p1");
  backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1')");
  auto anna = member("anna", "p1");
  std::shared_ptr<platform::backend::SupabaseClient> clientA(std::move(anna.client));
  std::shared_ptr<platform::backend::SupabaseClient> clientB(newClient());
  await(clientB->auth().signInWithPassword(anna.email, kPassword));
  const auto make = [](const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    auto api = std::make_shared<SupabasePostgrestApi>(client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; },
                                                      kSoakRequestLimitMs);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  };
  auto a = make("soakA", clientA);
  auto b = make("soakB", clientB);
  const auto syncAll = [](SyncDevice &d) { return await(d.engineRef()->synchronizeAll(), 120000); };
  // A loaded machine can run past the short request limit before any fault is
  // injected; the devices start only once each holds the parish they write in.
  for (SyncDevice *d : {a.get(), b.get()}) {
    for (int attempt = 0; attempt < 10 && d->number("SELECT COUNT(*) FROM parish_configurations WHERE id = 'p1'") == 0; ++attempt)
      syncAll(*d);
    ASSERT_EQ(d->number("SELECT COUNT(*) FROM parish_configurations WHERE id = 'p1'"), 1);
  }

  std::vector<const sql::TableInfo *> tables;
  for (const auto &name : sync::syncedTablesInSchemaOrder())
    if (const auto *info = sync::syncedTableInfo(name); info && soakWritable(*info)) tables.push_back(info);
  ASSERT_GE(tables.size(), 5u);

  auto *random = QRandomGenerator::global();
  const QStringList faultPaths = {"/rest/v1/"};
  int edits = 0, faults = 0;
  QHash<const sql::TableInfo *, QStringList> ids;
  QElapsedTimer clock;
  clock.start();
  const qint64 budgetMs = 45000;
  // 24 rounds: as many edits and faults as the 45 s of real back-off waits used to allow.
  for (int round = 0; round < 24 && clock.elapsed() < budgetMs; ++round) {
    for (SyncDevice *d : {a.get(), b.get()}) {
      for (int k = 0; k < 6; ++k) {
        const auto *info = tables[random->bounded(int(tables.size()))];
        auto &known = ids[info];
        const int action = random->bounded(10);
        if (known.isEmpty() || action < 5) {
          const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
          soakSave(*d, *info, id, "nowy " + QString::number(edits), false);
          known << id;
        } else {
          const QString id = known[random->bounded(int(known.size()))];
          // Edit the device's own copy when it has one; a row it never pulled is left alone.
          if (d->number("SELECT COUNT(*) FROM " + sql::quoteIdentifier(info->sqlName()) + " WHERE id = ?", {id}) == 0) continue;
          soakSave(*d, *info, id, "zmiana " + QString::number(edits), action == 9);
        }
        ++edits;
      }
      switch (random->bounded(4)) {
        case 0:
          backend().failNext("/rest/v1/", 500, {}, 1 + random->bounded(3));
          ++faults;
          break;
        case 1:
          backend().dropNext("/rest/v1/", 1);
          ++faults;
          break;
        case 2:
          backend().delayNext("/rest/v1/", kSoakRequestLimitMs + 500, 1);  // past the client's limit
          ++faults;
          break;
        default:
          break;
      }
      syncAll(*d);
      backend().clearFaults();
    }
  }
  backend().clearFaults();
  for (int i = 0; i < 2; ++i)
    for (SyncDevice *d : {a.get(), b.get()}) {
      await(d->engineRef()->retryAllFailedOutboxItems(), 120000);
      syncAll(*d);
    }

  int compared = 0;
  for (const auto *info : tables) {
    const QString name = info->sqlName();
    const auto local = [&](SyncDevice &d) {
      QSet<QString> out;
      const auto r = d.query("SELECT id FROM " + sql::quoteIdentifier(name) + " WHERE is_deleted = 0");
      for (int i = 0; i < r.rowCount(); ++i) out.insert(r.row(i).at(0).text());
      return out;
    };
    QSet<QString> remote;
    for (const auto &row : backend().sql("SELECT id FROM public." + name + " WHERE NOT is_deleted AND parish_id = 'p1'"))
      remote.insert(QString::fromStdString(row["id"].get<std::string>()));
    const auto describe = [&](const QSet<QString> &ids) {
      QStringList out;
      for (const auto &id : ids) {
        const auto row = backend().sql("SELECT id, parish_id, is_deleted, revision FROM public." + name + " WHERE id = '" + id + "'");
        out << id + " remote: " + QString::fromStdString(row.dump());
      }
      return out.join("; ").toStdString();
    };
    EXPECT_TRUE(local(*a) == remote) << name.toStdString() << " A: " << describe(local(*a) - remote) << " | missing on A: " << describe(remote - local(*a));
    EXPECT_TRUE(local(*b) == remote) << name.toStdString() << " B: " << describe(local(*b) - remote) << " | missing on B: " << describe(remote - local(*b));
    EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error') AND table_name = ?", {name}), 0)
        << name.toStdString();
    compared += int(remote.size());
  }
  for (const qint64 ms : waits.asked) EXPECT_TRUE((ms >= 500 && ms < 625) || (ms >= 2000 && ms < 2500)) << ms;
  std::printf("[soak] %d edits, %d injected faults, %zu tables, %d live rows compared, %zu retry waits skipped, %lld ms\n",
              edits, faults, tables.size(), compared, waits.asked.size(), static_cast<long long>(clock.elapsed()));
}

}  // namespace
