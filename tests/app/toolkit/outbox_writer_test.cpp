/*
 * Runs OutboxWriter against a real database and reads the sync_outbox table back with SQL. A write
 * stamps the payload with "_op", "_req_id" and "_queued_at", and with the record's stored revision
 * if there is one. It then refreshes the pending entry of the same table and record or inserts a
 * new one, removes entries already sent, and calls the onEnqueued hook. The hook and the clock
 * estimate behind the time stamps are shared by the whole process, so WakeUpSlot sets the hook and
 * puts both back when it goes out of scope.
 */
#include <gtest/gtest.h>

#include <limits>

#include "baptism_import_fixture.h"
#include "core/services/network/ntp_drift_guard.h"
#include "core/sync/outbox_table.h"
#include "data/local/tables/sync_outbox_table.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
// Puts the clock estimate where one answer of a back end that far ahead leaves it.
void outboxServerAhead(qint64 ms) {
  // The guard is a singleton, so the estimate of an earlier call is wiped first. Zero stops after
  // that and leaves no estimate at all.
  auto &guard = NtpDriftGuard::instance();
  guard.resetForTests();
  if (ms == 0) return;
  const QDateTime now = platform::system::nowUtc();
  // Both device instants are the same, so the whole difference is ms: 60000 puts the server a
  // minute ahead, -30000 half a minute behind.
  guard.recordServerResponse(now.addMSecs(ms).toString(Qt::ISODateWithMs), now, now);
}

// Counts the calls of the hook while it lives. There is one hook for the process, so a second slot
// would replace the first, and the destructor of either would clear it.
struct WakeUpSlot {
  int calls = 0;
  WakeUpSlot() {
    OutboxWriter::onEnqueued() = [this] {
      ++calls;
      throw AppError("engine busy");  // swallowed by the writer
    };
  }
  // The hook captures this, so it has to be cleared before the object is gone.
  ~WakeUpSlot() {
    OutboxWriter::onEnqueued() = nullptr;
    outboxServerAhead(0);
  }
};
}  // namespace

TEST(OutboxWriterDb, BatchQueuesOneEntryPerIdInChunksAndWakesTheEngineOnce) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  outboxServerAhead(60000);
  // Virtual time stands still during this test, which lets the stamps below be compared exactly.
  const QDateTime now = time.source().now();
  // Inserts a row directly, past the writer, with the id doubling as request id and an empty
  // object as payload.
  auto entry = [&](const QString &id, const QString &record, const QString &status) {
    auto row = local::SyncOutboxCompanion::insert(id, "baptisms", record, "{}", id, now);
    row.status = status;
    await(real.db->insert(real.db->syncOutbox(), row));
  };
  entry("old-sent", "r1", "sent");
  entry("old-queued", "r2", "queued");
  entry("other-table", "r1", "sent");
  // This row shares record r1 and status "sent" with old-sent; only the table differs, so it shows
  // that the removal looks at the table too.
  await(real.db->customStatement("UPDATE sync_outbox SET table_name = 'funerals' WHERE id = 'other-table'"));

  OutboxWriter writer(real.db);
  await(writer.enqueueOutboxBatch({}, "baptisms"));
  EXPECT_EQ(slot.calls, 0) << "an empty list does nothing";

  std::vector<Json> payloads;
  // 600 records need three parts of at most 250, and they include r1 and r2, which already have
  // entries.
  for (int i = 0; i < 600; ++i) {
    Json p = Json::object();
    p["id"] = ("r" + QString::number(i)).toStdString();
    p["baptism_number"] = (QString::number(i) + "/2024").toStdString();
    payloads.push_back(p);
  }
  payloads.push_back(Json::object());               // no id
  payloads.push_back(Json{{"id", ""}, {"x", 1}});   // empty id
  payloads.push_back(Json{{"id", nullptr}});        // null id
  // 603 payloads go in, but the three without a usable id are skipped, which leaves 600 records.
  await(writer.enqueueOutboxBatch(payloads, "baptisms"));
  EXPECT_EQ(slot.calls, 1);

  EXPECT_TRUE(real.column("SELECT id FROM sync_outbox WHERE id = 'old-sent'").isEmpty()) << "sent entries go first";
  EXPECT_EQ(real.column("SELECT id FROM sync_outbox WHERE id IN ('old-queued', 'other-table') ORDER BY id"),
            (QStringList{"old-queued", "other-table"}))
      << "pending entries and other tables stay";
  // 599 new rows and the refreshed old-queued make 600. In both kinds the request_id column equals
  // the id.
  EXPECT_EQ(real.column("SELECT COUNT(*) FROM sync_outbox WHERE table_name = 'baptisms' AND status = 'queued' "
                        "AND priority = 2 AND id = request_id AND retries = 0"),
            QStringList{"600"})
      << "one entry per record: r2's pending entry was refreshed, not doubled";
  // The row was seeded with an empty object, so this number can come only from the refresh.
  EXPECT_EQ(real.column("SELECT json_extract(payload_json, '$.baptism_number') FROM sync_outbox WHERE id = 'old-queued'"),
            QStringList{"2/2024"});

  // r599 is the last record of the last part, so its row shows that the later parts are written
  // and stamped as well.
  const auto rows = await(real.db->customSelect(
      "SELECT request_id, payload_json, created_at FROM sync_outbox WHERE record_id = 'r599' AND table_name = 'baptisms'"));
  ASSERT_EQ(rows.rowCount(), 1);
  const Json payload = *json::tryParse(rows.row(0).at(1).text());
  EXPECT_EQ(payload["baptism_number"], "599/2024");
  EXPECT_EQ(payload["_op"], "upsert");
  EXPECT_EQ(QString::fromStdString(payload["_req_id"].get<std::string>()), rows.row(0).at(0).text());
  // The server is 60 seconds ahead, so the stamps lie 60 seconds after the device time. The
  // payload keeps milliseconds, while created_at holds whole seconds.
  const QDateTime corrected = now.toUTC().addSecs(60);
  EXPECT_EQ(QString::fromStdString(payload["_queued_at"].get<std::string>()), corrected.toString(Qt::ISODateWithMs));
  EXPECT_EQ(rows.row(0).at(2).integer(), corrected.toSecsSinceEpoch());
}

namespace {
struct Entry {
  QString id, requestId, status, payloadJson;
  qint64 retries = 0, priority = 0, createdAt = 0;
  // Call this only for a row whose text parses as JSON, because the optional result is
  // dereferenced without a check.
  Json payload() const { return *json::tryParse(payloadJson); }
};

// The columns are selected in the order of Entry's fields, which the brace initialisation relies
// on. Change both together.
std::vector<Entry> entriesOf(RealDatabase &real, const QString &table, const QString &record) {
  const auto rows = await(real.db->customSelect(
      "SELECT id, request_id, status, payload_json, retries, priority, created_at FROM sync_outbox "
      "WHERE table_name = ? AND record_id = ? ORDER BY status, id",
      {table, record}));
  std::vector<Entry> out;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto &r = rows.row(i);
    out.push_back({r.at(0).text(), r.at(1).text(), r.at(2).text(), r.at(3).text(), r.at(4).integer(),
                   r.at(5).integer(), r.at(6).integer()});
  }
  return out;
}

// Puts a record's entries in the state that sending would leave them in, without running an
// engine.
void setEntry(RealDatabase &real, const QString &table, const QString &record, const QString &status, int retries) {
  await(real.db->customStatement("UPDATE sync_outbox SET status = ?, retries = ? WHERE table_name = ? AND record_id = ?",
                                 {status, qint64(retries), table, record}));
}
}  // namespace

TEST(OutboxWriterDb, SingleWriteInsertsThenRefreshesThePendingEntry) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  // The server is behind here, so the expected stamps lie 30 seconds before the device time.
  outboxServerAhead(-30000);
  OutboxWriter writer(real.db);

  Json first = {{"id", "b1"}, {"_op", "caller's"}, {"baptized_first_name", "Jan"}};
  await(writer.enqueueOutbox(first, "b1", "baptisms"));
  auto entries = entriesOf(real, "baptisms", "b1");
  ASSERT_EQ(entries.size(), 1u);
  // A copy, because entries is read anew after each later save and the first id is still needed
  // for comparison.
  const Entry created = entries[0];
  EXPECT_EQ(created.status, "queued");
  EXPECT_EQ(created.id, created.requestId);
  EXPECT_EQ(created.retries, 0);
  EXPECT_EQ(created.priority, 2);
  const QDateTime corrected = time.source().now().toUTC().addSecs(-30);
  EXPECT_EQ(created.createdAt, corrected.toSecsSinceEpoch());
  const Json p = created.payload();
  EXPECT_EQ(QString::fromStdString(p["_req_id"].get<std::string>()), created.id);
  EXPECT_EQ(p["_queued_at"], corrected.toString(Qt::ISODateWithMs).toStdString());
  // The caller's keys first, in its order; its own "_op" is overwritten in place.
  std::vector<std::string> keys;
  for (auto it = p.begin(); it != p.end(); ++it) keys.push_back(it.key());
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "_op", "baptized_first_name", "_req_id", "_queued_at"}));
  EXPECT_EQ(p["_op"], "upsert");
  EXPECT_EQ(slot.calls, 1) << "the engine is poked and its error swallowed";

  // A second save of a queued record, and a save of one whose retries ran out.
  for (const auto &[status, retries] : std::vector<std::pair<QString, int>>{{"queued", 3}, {"error", 10}}) {
    SCOPED_TRACE(status.toStdString());
    setEntry(real, "baptisms", "b1", status, retries);
    // Moves the clock so that a created_at left over from the previous save would fail the check
    // below.
    time.advance(90000);
    // The fourth argument replaces the default operation "upsert" and has to show up as "_op".
    await(writer.enqueueOutbox(Json{{"id", "b1"}, {"baptized_first_name", "Janusz"}}, "b1", "baptisms", "delete"));
    entries = entriesOf(real, "baptisms", "b1");
    ASSERT_EQ(entries.size(), 1u) << "no second entry";
    EXPECT_EQ(entries[0].id, created.id);
    EXPECT_EQ(entries[0].requestId, created.id);
    EXPECT_EQ(entries[0].status, "queued");
    // A refresh starts the attempts again, so an entry that had used up its retries is queued
    // afresh.
    EXPECT_EQ(entries[0].retries, 0);
    EXPECT_EQ(entries[0].createdAt, time.source().now().toUTC().addSecs(-30).toSecsSinceEpoch());
    const Json refreshed = entries[0].payload();
    EXPECT_EQ(refreshed["baptized_first_name"], "Janusz");
    EXPECT_EQ(refreshed["_op"], "delete");
    // A refresh keeps the id and the request_id column but writes a new "_req_id" into the
    // payload. The two match only in an entry that was inserted and not refreshed since.
    EXPECT_NE(QString::fromStdString(refreshed["_req_id"].get<std::string>()), created.id);
  }

  // Once sent, the next save replaces the sent entry with a new one.
  setEntry(real, "baptisms", "b1", "sent", 1);
  await(writer.enqueueOutbox(Json{{"id", "b1"}}, "b1", "baptisms"));
  entries = entriesOf(real, "baptisms", "b1");
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].status, "queued");
  EXPECT_NE(entries[0].id, created.id);
  EXPECT_EQ(entries[0].id, entries[0].requestId);
  // One call for the insert, two for the refreshes in the loop and one for the replacement of the
  // sent entry.
  EXPECT_EQ(slot.calls, 4);
}

TEST(OutboxWriterDb, PriorityComesFromTheTableList) {
  RealDatabase real;
  OutboxWriter writer(real.db);  // no engine yet: the write still lands
  // "Baptisms" gets 1 although "baptisms" gets 2 in the tests above, so table names are matched
  // with their case.
  const std::vector<std::pair<QString, qint64>> cases = {
      {"intention_types", 0}, {"priests", 1}, {"first_communions", 2}, {"Baptisms", 1}, {"support_tickets", 1}};
  for (const auto &[table, priority] : cases) {
    await(writer.enqueueOutbox(Json{{"id", "r"}}, "r", table));
    const auto entries = entriesOf(real, table, "r");
    ASSERT_EQ(entries.size(), 1u) << table.toStdString();
    EXPECT_EQ(entries[0].priority, priority) << table.toStdString();
  }
  // A table added to or removed from OutboxTable changes this count.
  EXPECT_EQ(OutboxTable::values().size(), 26u);
  EXPECT_EQ(OutboxTable::fromDbName("family_roles")->toString(), "OutboxTable.familyRoles");
  // The lookup by name is exact too: a capital letter gives an empty result.
  EXPECT_FALSE(OutboxTable::fromDbName("Family_roles"));
}

TEST(OutboxWriterDb, EveryPayloadCarriesTheStoredRevisionAndABatchRefreshesThePendingEntry) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  OutboxWriter writer(real.db);
  await(real.db->customStatement("INSERT INTO parish_configurations (id, name, revision, created_at, updated_at) "
                                 "VALUES ('p1', 'P', 7, 0, 0)"));
  await(real.db->customStatement("INSERT INTO priests (id, parish_id, first_name, last_name, revision, created_at, "
                                 "updated_at) VALUES ('pr1', 'p1', 'Jan', 'Nowak', 4, 0, 0), "
                                 "('pr2', 'p1', 'Adam', 'Nowak', 9, 0, 0)"));
  // Returns "revision:count" over the pending entries, such as "4:1". The revision means something
  // only when the count is 1, since with more rows it could come from either. With no pending row
  // the joined text is null.
  const auto revisionOf = [&](const QString &table, const QString &record) {
    return real.column("SELECT json_extract(payload_json, '$.revision') || ':' || COUNT(*) FROM sync_outbox WHERE "
                       "table_name = ? AND record_id = ? AND status IN ('queued', 'error')",
                       {table, record})
        .value(0);
  };
  // A single change: the row's revision replaces the caller's, or is added.
  await(writer.enqueueOutbox(Json{{"id", "pr1"}, {"revision", 1}, {"last_name", "Nowak"}}, "pr1", "priests"));
  // The stored 4 wins over the 1 in the caller's payload.
  EXPECT_EQ(revisionOf("priests", "pr1"), "4:1");
  // A delete is stamped as well: the caller gives no revision, and the stored 7 is added.
  await(writer.enqueueOutbox(Json{{"id", "p1"}, {"name", "P"}}, "p1", "parish_configurations", "delete"));
  EXPECT_EQ(revisionOf("parish_configurations", "p1"), "7:1");
  // A record without a stored row keeps what the caller gave.
  await(writer.enqueueOutbox(Json{{"id", "gone"}, {"revision", 2}}, "gone", "priests"));
  EXPECT_EQ(revisionOf("priests", "gone"), "2:1");

  // A batch (objects and texts) refreshes the pending entry of pr1 in place
  // and stamps revisions the same way, at the table's priority.
  const QString pendingId = real.column("SELECT id FROM sync_outbox WHERE record_id = 'pr1'").value(0);
  // Raises the stored revision so that the 4 still held in the pending payload would be noticed if
  // it survived the batch.
  await(real.db->customStatement("UPDATE priests SET revision = 5 WHERE id = 'pr1'"));
  await(real.db->customStatement("UPDATE sync_outbox SET status = 'error', retries = 4 WHERE record_id = 'pr1'"));
  // The writer asks for the items by index. An item carries either a JSON object or a text, and
  // the text is left without its closing brace because the writer appends its own keys and closes
  // it.
  OutboxUpsertOf made = [](std::size_t i, OutboxUpsert &out) {
    out.recordId = i == 0 ? QStringLiteral("pr1") : QStringLiteral("pr2");
    if (i == 0) out.payload = Json{{"id", "pr1"}, {"last_name", "Kowalski"}};
    else out.text = QStringLiteral("{\"id\":\"pr2\"");
  };
  await(writer.enqueueOutboxUpserts(2, made, "priests"));
  EXPECT_EQ(revisionOf("priests", "pr1"), "5:1");
  // The text for pr2 held no revision, so the stored 9 was added to it.
  EXPECT_EQ(revisionOf("priests", "pr2"), "9:1");
  // The old id together with the new last name shows that the row was updated in place; status and
  // retries went back from "error" and 4.
  EXPECT_EQ(real.column("SELECT id || ':' || status || ':' || retries || ':' || json_extract(payload_json, '$.last_name') "
                        "FROM sync_outbox WHERE record_id = 'pr1'"),
            QStringList{pendingId + ":queued:0:Kowalski"});
  EXPECT_EQ(real.column("SELECT DISTINCT priority FROM sync_outbox WHERE table_name = 'priests'"), QStringList{"1"});
  await(writer.enqueueOutboxBatch({Json{{"id", "t1"}}}, "intention_types"));
  EXPECT_EQ(real.column("SELECT priority FROM sync_outbox WHERE table_name = 'intention_types'"), QStringList{"0"});
}

TEST(OutboxWriterDb, TwoChangesOfOneRecordQueuedAtOnceLeaveOnePendingEntry) {
  RealDatabase real;
  OutboxWriter writer(real.db);
  // The first round starts from an empty table, the later ones from a sent entry, so both the
  // plain insert and the replacement meet two overlapping writes.
  for (int round = 0; round < 3; ++round) {
    // Both writes are started before either is awaited, so they can overlap. The one started
    // second has to win.
    auto first = writer.enqueueOutbox(Json{{"id", "b1"}, {"n", 1}}, "b1", "baptisms");
    auto second = writer.enqueueOutbox(Json{{"id", "b1"}, {"n", 2}}, "b1", "baptisms");
    await(std::move(first));
    await(std::move(second));
    // "1:2" means one queued row, whose n is 2.
    EXPECT_EQ(real.column("SELECT COUNT(*) || ':' || MAX(json_extract(payload_json, '$.n')) FROM sync_outbox "
                          "WHERE record_id = 'b1' AND status = 'queued'"),
              QStringList{"1:2"});
    await(real.db->customStatement("UPDATE sync_outbox SET status = 'sent'"));
  }
  // Three rounds would leave three rows if a sent entry stayed beside its successor. The one left
  // is from the last round.
  EXPECT_EQ(real.count("sync_outbox"), 1) << "the sent entries gave way";
}

TEST(OutboxWriterDb, FailuresOfTheWrite) {
  RealDatabase real;
  WakeUpSlot slot;
  OutboxWriter writer(real.db);
  // A value JSON cannot hold fails before anything is written.
  Json bad = {{"id", "b1"}, {"weight", std::numeric_limits<double>::infinity()}};
  EXPECT_THROW(await(writer.enqueueOutbox(bad, "b1", "baptisms")), AppError);
  // 0xC5 opens a two-byte UTF-8 character whose second byte is absent, so the name cannot be
  // written as JSON text.
  Json notUtf8 = {{"id", "b1"}, {"name", std::string("\xC5", 1)}};
  EXPECT_THROW(await(writer.enqueueOutbox(notUtf8, "b1", "baptisms")), AppError);
  EXPECT_EQ(real.count("sync_outbox"), 0);
  EXPECT_EQ(slot.calls, 0);

  // A database error reaches the caller, and the engine is not poked.
  await(real.db->customStatement("ALTER TABLE sync_outbox RENAME TO sync_outbox_gone"));
  // The type is left open because the error comes from the database layer and need not be an
  // AppError.
  EXPECT_ANY_THROW(await(writer.enqueueOutbox(Json{{"id", "b2"}}, "b2", "baptisms")));
  EXPECT_EQ(slot.calls, 0);
}

TEST(OutboxWriterDb, BatchOfOddIdsAndTheSweepOfSentEntries) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  OutboxWriter writer(real.db);
  // The list is not empty, although none of its records has a usable id. An empty list, in the
  // first test, does not wake the engine.
  await(writer.enqueueOutboxBatch({Json{{"id", ""}}, Json::object()}, "funerals"));
  EXPECT_EQ(real.count("sync_outbox"), 0);
  EXPECT_EQ(slot.calls, 1) << "nothing written, the engine still woken";
  // A numeric id is accepted and becomes the text "42".
  await(writer.enqueueOutboxBatch({Json{{"id", 42}}}, "funerals"));
  EXPECT_EQ(real.column("SELECT record_id FROM sync_outbox"), QStringList{"42"});

  // Queued 7 days ago to the second, and one second earlier; only "sent" ones go.
  const QDateTime now = time.source().now();
  // The id also serves as record id and request id; the age is subtracted from the virtual now.
  auto entry = [&](const QString &id, const QString &status, qint64 ageSeconds) {
    auto row = local::SyncOutboxCompanion::insert(id, "baptisms", id, "{}", id, now.addSecs(-ageSeconds));
    row.status = status;
    await(real.db->insert(real.db->syncOutbox(), row));
  };
  const qint64 week = 7 * 24 * 3600;
  // The limit is strict: an entry exactly 604800 seconds old stays, and one second more makes it
  // go.
  entry("sent-week", "sent", week);
  entry("sent-older", "sent", week + 1);
  entry("queued-older", "queued", week + 100);
  entry("error-older", "error", week + 100);
  // An hour added to the clock would move the limit past sent-week too, and the sweep would return
  // 2 instead of 1.
  outboxServerAhead(3600 * 1000);  // the sweep reads the device's own clock
  EXPECT_EQ(await(writer.cleanOldSentOutboxEntries()), 1);
  // The filter leaves out the funerals entry "42" queued above.
  EXPECT_EQ(real.column("SELECT id FROM sync_outbox WHERE table_name = 'baptisms' ORDER BY id"),
            (QStringList{"error-older", "queued-older", "sent-week"}));
}

TEST(OutboxWriterDb, ABatchIsQueuedWholeOrNotAtAll) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  OutboxWriter writer(real.db);
  // A payload that cannot be encoded after the first part of 250: the parts before it are not kept either.
  std::vector<Json> payloads;
  for (int i = 0; i < 600; ++i) payloads.push_back(Json{{"id", ("r" + QString::number(i)).toStdString()}});
  // Index 400 lies in the second part, 250 to 499, so the first part has been handled when the
  // encoding fails. No rows may be left, and the hook stays silent.
  payloads[400]["weight"] = std::numeric_limits<double>::infinity();
  EXPECT_THROW(await(writer.enqueueOutboxBatch(payloads, "baptisms")), AppError);
  EXPECT_EQ(real.count("sync_outbox"), 0);
  EXPECT_EQ(slot.calls, 0);

  // Texts are queued as given and closed with the three keys; a table whose
  // payloads lose their payment keys takes objects only.
  OutboxUpsertOf texts = [](std::size_t i, OutboxUpsert &out) {
    // The two texts cover both joins: "{" holds no key yet, so the stamps follow directly, while
    // the other one needs a comma first.
    out.recordId = QStringLiteral("t") + QString::number(i);
    out.text = i == 0 ? QStringLiteral("{") : QStringLiteral("{\"id\":\"t1\"");
  };
  await(writer.enqueueOutboxUpserts(2, texts, "baptisms"));
  const auto rows = await(real.db->customSelect(
      "SELECT record_id, payload_json, request_id FROM sync_outbox ORDER BY record_id"));
  ASSERT_EQ(rows.rowCount(), 2);
  // The tail the writer is expected to append. %1 takes the row's own request id; the time can be
  // computed here because virtual time has not moved since the write.
  const QString stamps = "\"_op\":\"upsert\",\"_req_id\":\"%1\",\"_queued_at\":\"" +
                         OutboxWriter::correctedNowUtc().toString(Qt::ISODateWithMs) + "\"}";
  EXPECT_EQ(rows.row(0).at(1).text(), "{" + stamps.arg(rows.row(0).at(2).text()));
  EXPECT_EQ(rows.row(1).at(1).text(), "{\"id\":\"t1\"," + stamps.arg(rows.row(1).at(2).text()));
  EXPECT_EQ(slot.calls, 1);
  // The same texts that were accepted for baptisms are refused for this table.
  EXPECT_THROW(await(writer.enqueueOutboxUpserts(2, texts, "parish_configurations")), AppError);
  // The two rows are those from the accepted call, so the refused one added nothing.
  EXPECT_EQ(real.count("sync_outbox"), 2);
}
