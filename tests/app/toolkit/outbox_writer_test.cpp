#include <gtest/gtest.h>

#include "baptism_import_fixture.h"
#include "data/local/tables/sync_outbox_table.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
struct WakeUpSlot {
  int calls = 0;
  WakeUpSlot() {
    OutboxWriter::onEnqueued() = [this] {
      ++calls;
      throw AppError("engine busy");  // swallowed by the writer
    };
  }
  ~WakeUpSlot() {
    OutboxWriter::onEnqueued() = nullptr;
    OutboxWriter::setClockOffsetMs(0);
  }
};
}  // namespace

TEST(OutboxWriterDb, BatchQueuesOneEntryPerIdInChunksAndWakesTheEngineOnce) {
  VirtualTime time;
  RealDatabase real;
  WakeUpSlot slot;
  OutboxWriter::setClockOffsetMs(60000);
  const QDateTime now = time.source().now();
  auto entry = [&](const QString &id, const QString &record, const QString &status) {
    auto row = local::SyncOutboxCompanion::insert(id, "baptisms", record, "{}", id, now);
    row.status = status;
    await(real.db->insert(real.db->syncOutbox(), row));
  };
  entry("old-sent", "r1", "sent");
  entry("old-queued", "r2", "queued");
  entry("other-table", "r1", "sent");
  await(real.db->customStatement("UPDATE sync_outbox SET table_name = 'funerals' WHERE id = 'other-table'"));

  OutboxWriter writer(real.db);
  await(writer.enqueueOutboxBatch({}, "baptisms"));
  EXPECT_EQ(slot.calls, 0) << "an empty list does nothing";

  std::vector<Json> payloads;
  for (int i = 0; i < 600; ++i) {
    Json p = Json::object();
    p["id"] = ("r" + QString::number(i)).toStdString();
    p["baptism_number"] = (QString::number(i) + "/2024").toStdString();
    payloads.push_back(p);
  }
  payloads.push_back(Json::object());               // no id
  payloads.push_back(Json{{"id", ""}, {"x", 1}});   // empty id
  payloads.push_back(Json{{"id", nullptr}});        // null id
  await(writer.enqueueOutboxBatch(payloads, "baptisms"));
  EXPECT_EQ(slot.calls, 1);

  EXPECT_TRUE(real.column("SELECT id FROM sync_outbox WHERE id = 'old-sent'").isEmpty()) << "sent entries go first";
  EXPECT_EQ(real.column("SELECT id FROM sync_outbox WHERE id IN ('old-queued', 'other-table') ORDER BY id"),
            (QStringList{"old-queued", "other-table"}))
      << "pending entries and other tables stay";
  EXPECT_EQ(real.column("SELECT COUNT(*) FROM sync_outbox WHERE table_name = 'baptisms' AND status = 'queued' "
                        "AND priority = 2 AND id = request_id AND retries = 0 AND id != 'old-queued'"),
            QStringList{"600"});

  const auto rows = await(real.db->customSelect(
      "SELECT request_id, payload_json, created_at FROM sync_outbox WHERE record_id = 'r599' AND table_name = 'baptisms'"));
  ASSERT_EQ(rows.rowCount(), 1);
  const Json payload = *json::tryParse(rows.row(0).at(1).text());
  EXPECT_EQ(payload["baptism_number"], "599/2024");
  EXPECT_EQ(payload["_op"], "upsert");
  EXPECT_EQ(QString::fromStdString(payload["_req_id"].get<std::string>()), rows.row(0).at(0).text());
  const QDateTime corrected = now.toUTC().addSecs(60);
  EXPECT_EQ(QString::fromStdString(payload["_queued_at"].get<std::string>()), corrected.toString(Qt::ISODateWithMs));
  EXPECT_EQ(rows.row(0).at(2).integer(), corrected.toSecsSinceEpoch());
}
