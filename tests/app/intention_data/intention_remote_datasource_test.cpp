// The intentions remote data source against the local back end: the direct
// upsert, the soft delete that keeps the row, the error texts and the live
// rows of one parish.

#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "platform/backend/client_fixture.h"

#include "core/error/exceptions.h"
#include "core/services/security/device_id_service.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::processEventsUntil;

namespace {

// A constant identifier, so that updated_by can be compared with a known text.
class FixedDevice : public DeviceIdService {
 public:
  QCoro::Task<QString> getDeviceId() override { co_return QStringLiteral("device-A"); }
};

// Signs in one member, who belongs to p1 but not to p2. Both parishes exist, so a refused write to
// p2 is about membership and not about a missing parish.
class IntentionRemoteTest : public sarvel::test::BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    auto anna = member("anna", "p1");
    client = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    // The API gets a bare pointer, so it does not keep the client alive; the fixture's shared
    // pointer does.
    auto api = std::make_shared<SupabasePostgrestApi>(
        client.get(), []() -> QCoro::Task<QString> { co_return QStringLiteral("device-A"); }, 5000);
    remote = std::make_unique<IntentionRemoteDatasourceImpl>(api, client, std::make_shared<FixedDevice>());
  }

  static Intention intention(const QString &id, const QString &parish = QStringLiteral("p1")) {
    Intention i;
    i.id = id;
    i.parishId = parish;
    i.intentionTypeId = QStringLiteral("t1");
    i.intentionDate = QDateTime(QDate(2026, 3, 4), QTime(0, 0), Qt::UTC);
    i.time = QStringLiteral("18:00");
    i.description = QStringLiteral("Za śp. Annę");
    i.orderedBy = QStringLiteral("Mąż");
    i.amount = 120.5;
    i.isPaid = true;
    i.isRecorded = true;
    i.createdAt = QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    i.updatedAt = i.createdAt;
    return i;
  }
  Json stored(const QString &id) {
    // Reads the table directly instead of through the data source under test. The age of
    // updated_at is judged by the server's own clock, which spares the test a comparison of two
    // clocks. The result is an array of rows, empty when the identifier is unknown.
    return backend().sql(QStringLiteral("SELECT content, amount, is_paid, is_recorded, is_deleted, updated_by, "
                                        "updated_at > now() - interval '1 minute' AS fresh, time, priest_id, revision "
                                        "FROM public.intentions WHERE id = '%1'").arg(id));
  }

  // Declared before remote and therefore destroyed after it, so the client outlives the API that
  // points to it.
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::unique_ptr<IntentionRemoteDatasourceImpl> remote;
};

TEST_F(IntentionRemoteTest, UpsertWritesTheRowAndDeleteOnlyMarksIt) {
  await(remote->upsertIntention(intention("i1")));
  Json row = stored("i1");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]["content"], "Za śp. Annę");  // the back end's name of the description
  EXPECT_EQ(row[0]["amount"], 120.5);
  EXPECT_EQ(row[0]["is_paid"], true);
  EXPECT_EQ(row[0]["is_recorded"], true) << "the recorded flag reaches the back end";
  EXPECT_TRUE(row[0]["priest_id"].is_null());
  EXPECT_EQ(row[0]["updated_by"], "device-A");

  // An upsert of the same identifier replaces the row.
  await(remote->upsertIntention(intention("i1").copyWith({.description = QStringLiteral("Nowa")})));
  EXPECT_EQ(stored("i1")[0]["content"], "Nowa");

  // Plants a foreign author and an old time, so the checks below can pass only if the deletion
  // itself writes both columns. Without this the author would already be device-A from the upsert.
  backend().sql("UPDATE public.intentions SET updated_by = 'someone', updated_at = '2020-01-01' WHERE id = 'i1'");
  await(remote->deleteIntention("i1", 1));
  row = stored("i1");
  // Still one row: the deletion sets a mark and removes nothing.
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]["is_deleted"], true);
  EXPECT_EQ(row[0]["revision"], 1) << "the mark names the revision of its deletion";
  EXPECT_EQ(row[0]["updated_by"], "device-A");
  EXPECT_EQ(row[0]["fresh"], true);
}

TEST_F(IntentionRemoteTest, ErrorsBecomeServerExceptionsWithTheirTexts) {
  backend().failNext("/rest/v1/intentions", 500, Json{{"message", "boom"}}, 10);
  // Awaits the task and turns its outcome into a text. A success gives "no error", which fails the
  // prefix checks, and an exception of another type is not caught here, so it fails the test too.
  const auto messageOf = [](auto &&task) -> QString {
    try {
      await(std::move(task));
    } catch (const ServerException &e) {
      return e.message();
    }
    return QStringLiteral("no error");
  };
  const QString upsert = messageOf(remote->upsertIntention(intention("i1")));
  // The prefix is 22 characters long, as QString counts ł and ą as one each, so a longer text
  // proves that a cause follows it. The prefix of the removal has 24.
  EXPECT_TRUE(upsert.startsWith("Błąd upsert intencji: ") && upsert.size() > 22) << upsert.toStdString();
  const QString removal = messageOf(remote->deleteIntention("i1", 1));
  EXPECT_TRUE(removal.startsWith("Błąd usuwania intencji: ") && removal.size() > 24) << removal.toStdString();
  // The planted faults have to go first, or the next error could come from them and not from the
  // server's refusal.
  backend().clearFaults();

  // A row the server refuses (another parish) is an error too, not a success.
  const QString refused = messageOf(remote->upsertIntention(intention("i2", "p2")));
  EXPECT_TRUE(refused.startsWith("Błąd upsert intencji: ")) << refused.toStdString();
  EXPECT_TRUE(stored("i2").empty());
}

TEST_F(IntentionRemoteTest, TheParishStreamCarriesUndeletedRowsOnly) {
  // Capturing starts before the watch, because the message is expected as soon as listen returns.
  sarvel::test::LogCapture log;
  await(remote->upsertIntention(intention("i1")));
  await(remote->upsertIntention(intention("i2")));
  // Written by SQL, since the signed-in member may not write to p2. The row must not show up in
  // the stream of p1.
  backend().sql("INSERT INTO public.intentions (id, parish_id, intention_date, ordered_by, created_at, updated_at) "
                "VALUES ('other', 'p2', now(), 'x', now(), now())");

  std::vector<std::vector<Intention>> events;
  auto sub = remote->watchIntentions("p1").listen([&](const auto &rows) { events.push_back(rows); });
  EXPECT_TRUE(log.contains("[IntentionRemoteDebug] Streaming intentions for parish ID: p1"));
  ASSERT_TRUE(processEventsUntil([&] { return !events.empty(); }, 10000));
  QStringList ids;
  for (const auto &i : events.back()) ids << i.id;
  // The order of the rows within an event is not part of the check.
  ids.sort();
  EXPECT_EQ(ids, (QStringList{"i1", "i2"}));
  // Either row may come first; both were built with the same amount and description.
  EXPECT_EQ(events.back().front().amount, 120.5);
  EXPECT_EQ(events.back().front().description, "Za śp. Annę");

  await(remote->deleteIntention("i2", 1));
  // The row still exists on the server with its mark, so it is the stream that has to leave it
  // out. Events may repeat, hence the wait for a size and not for a number of events.
  ASSERT_TRUE(processEventsUntil([&] { return events.back().size() == 1; }, 10000));
  EXPECT_EQ(events.back().front().id, "i1");

  // A row that breaks a required type turns the event into an error.
  std::optional<QString> error;
  auto failing = remote->watchIntentions("p1").listen([](const auto &) {},
                                                      [&](std::exception_ptr e) {
                                                        // The handler gets an exception pointer, and
                                                        // rethrowing it is the way to learn its type and
                                                        // read the message.
                                                        try {
                                                          std::rethrow_exception(e);
                                                        } catch (const ServerException &s) {
                                                          error = s.message();
                                                        }
                                                      });
  // The table accepts a null here but the conversion to an intention does not, so the failure
  // arises while the event is being read.
  backend().sql("UPDATE public.intentions SET ordered_by = NULL WHERE id = 'i1'");
  ASSERT_TRUE(processEventsUntil([&] { return error.has_value(); }, 10000));
  EXPECT_TRUE(log.contains("[IntentionRemoteDebug] Error in stream: "));
}

}  // namespace
