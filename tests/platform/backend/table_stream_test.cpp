// The live row stream of a table of the local back end: the whole list at
// start and after every change of a matching row, cancellation, errors.

#include "client_fixture.h"
#include "platform/backend/table_stream.h"

#include <set>

using namespace sarvel;
using namespace sarvel::platform::backend;
using sarvel::test::await;
using sarvel::test::processEventsUntil;

namespace {

class TableStreamTest : public sarvel::test::BackendClientTest {
 protected:
  struct Seen {
    std::vector<std::vector<Json>> lists;
    std::vector<std::exception_ptr> errors;
    // "id:last_name" of the latest list.
    QStringList latest() const {
      QStringList out;
      if (lists.empty()) return out;
      for (const auto &row : lists.back())
        out << QString::fromStdString(row["id"].get<std::string>() + ":" + row["last_name"].get<std::string>());
      return out;
    }
  };

  static platform::state::Subscription listenTo(SupabaseClient *client, Seen &seen, const QString &parish, int pageSize = 1000) {
    TableStreamOptions options;
    options.table = QStringLiteral("priests");
    options.eqColumn = QStringLiteral("parish_id");
    options.eqValue = parish;
    options.pageSize = pageSize;
    return streamTable(client, options)
        .listen([&seen](const std::vector<Json> &rows) { seen.lists.push_back(rows); },
                [&seen](std::exception_ptr e) { seen.errors.push_back(e); });
  }

  static void write(SupabaseClient *client, const QString &id, const QString &parish, const QString &lastName) {
    await(client->from("priests")
              .upsert(Json::array({Json{{"id", id.toStdString()}, {"parish_id", parish.toStdString()},
                                        {"first_name", "Jan"}, {"last_name", lastName.toStdString()}}}))
              .execute());
  }

  static void quietFor(int ms) { processEventsUntil([] { return false; }, ms); }
};

}  // namespace

TEST_F(TableStreamTest, FollowsTheMatchingRowsOfOneParish) {
  makeParish("p1");
  makeParish("p2");
  auto writer = member("anna", "p1");
  backend().grantParish(writer.userId, "p2");
  auto reader = member("bartek", "p1");
  backend().grantParish(reader.userId, "p2");  // may read both: the filter alone keeps p2 out
  write(writer.client.get(), "c", "p1", "Nowak");
  write(writer.client.get(), "a", "p1", "Kowalski");
  write(writer.client.get(), "b", "p2", "Inny");
  write(writer.client.get(), "e", "p1", "Wiśniewski");

  Seen seen;
  // Pages of two rows: the parish is read whole across pages.
  auto subscription = listenTo(reader.client.get(), seen, "p1", 2);
  ASSERT_TRUE(processEventsUntil([&] { return !seen.lists.empty(); }));
  EXPECT_EQ(seen.latest(), (QStringList{"a:Kowalski", "c:Nowak", "e:Wiśniewski"}));

  write(writer.client.get(), "d", "p1", "Zieliński");
  ASSERT_TRUE(processEventsUntil([&] { return seen.lists.size() >= 2; }));
  EXPECT_EQ(seen.latest(), (QStringList{"a:Kowalski", "c:Nowak", "d:Zieliński", "e:Wiśniewski"}));

  await(writer.client->from("priests").update(Json{{"last_name", "Nowakowski"}}).eq("id", "c").execute());
  ASSERT_TRUE(processEventsUntil([&] { return seen.lists.size() >= 3; }));
  EXPECT_EQ(seen.latest(), (QStringList{"a:Kowalski", "c:Nowakowski", "d:Zieliński", "e:Wiśniewski"}));
  EXPECT_EQ(seen.lists.back()[1]["first_name"], "Jan") << "the whole row arrives";

  await(writer.client->from("priests").remove().eq("id", "a").execute());
  ASSERT_TRUE(processEventsUntil([&] { return seen.lists.size() >= 4; }));
  EXPECT_EQ(seen.latest(), (QStringList{"c:Nowakowski", "d:Zieliński", "e:Wiśniewski"}));

  // Rows of the other parish never show.
  write(writer.client.get(), "f", "p2", "Obcy");
  await(writer.client->from("priests").update(Json{{"last_name", "X"}}).eq("id", "b").execute());
  quietFor(300);
  EXPECT_EQ(seen.lists.size(), 4u);
  EXPECT_TRUE(seen.errors.empty());

  // After cancelling, nothing more arrives and the channel is gone.
  const auto delivered = seen.lists.size();
  subscription.cancel();
  write(writer.client.get(), "g", "p1", "Późny");
  quietFor(300);
  EXPECT_EQ(seen.lists.size(), delivered);
  ASSERT_TRUE(processEventsUntil([&] { return reader.client->realtime().channels().isEmpty(); }));
}

TEST_F(TableStreamTest, ChangeDuringTheReadAndReadAgainAfterReconnect) {
  makeParish("p1");
  auto writer = member("anna", "p1");
  auto reader = member("bartek", "p1");
  write(writer.client.get(), "a", "p1", "Kowalski");
  // The read waits; a change committed meanwhile must not be lost.
  backend().delayNext("/rest/v1/priests", 700);
  Seen seen;
  auto subscription = listenTo(reader.client.get(), seen, "p1");
  ASSERT_TRUE(processEventsUntil([&] {
    const auto channels = reader.client->realtime().channels();
    return !channels.isEmpty() && channels.first()->state() == RealtimeChannel::State::Joined;
  }));
  quietFor(150);  // the read is at the server now
  write(writer.client.get(), "b", "p1", "Nowak");
  ASSERT_TRUE(processEventsUntil([&] { return !seen.lists.empty(); }));
  quietFor(200);
  ASSERT_EQ(seen.lists.size(), 1u) << "the held change rides on the first list";
  EXPECT_EQ(seen.latest(), (QStringList{"a:Kowalski", "b:Nowak"}));

  // A lost connection is reported; changes of the gap arrive with the re-read.
  reader.client->realtime().disconnect();
  ASSERT_TRUE(processEventsUntil([&] { return !seen.errors.empty(); }));
  EXPECT_THROW(std::rethrow_exception(seen.errors[0]), RealtimeError);
  write(writer.client.get(), "c", "p1", "Wiśniewski");
  reader.client->realtime().connect();
  ASSERT_TRUE(processEventsUntil([&] { return seen.lists.size() >= 2; }));
  EXPECT_EQ(seen.latest(), (QStringList{"a:Kowalski", "b:Nowak", "c:Wiśniewski"}));
}

TEST_F(TableStreamTest, FailuresReachTheErrorCallback) {
  makeParish("p1");
  auto reader = member("bartek", "p1");

  backend().failNext("/rest/v1/priests", 500, Json{{"code", "XX000"}, {"message", "boom"}});
  Seen seen;
  auto subscription = listenTo(reader.client.get(), seen, "p1");
  ASSERT_TRUE(processEventsUntil([&] { return !seen.errors.empty(); }));
  EXPECT_TRUE(seen.lists.empty());
  try {
    std::rethrow_exception(seen.errors[0]);
  } catch (const BackendError &e) {
    EXPECT_EQ(e.status(), 500);
    EXPECT_TRUE(e.message().contains("boom")) << e.message().toStdString();
  }
  subscription.cancel();

  // A table the back end does not know: the channel is refused.
  Seen refused;
  TableStreamOptions options;
  options.table = QStringLiteral("no_such_table");
  auto other = streamTable(reader.client.get(), options)
                   .listen([&](const std::vector<Json> &rows) { refused.lists.push_back(rows); },
                           [&](std::exception_ptr e) { refused.errors.push_back(e); });
  ASSERT_TRUE(processEventsUntil([&] { return !refused.errors.empty(); }));
  EXPECT_THROW(std::rethrow_exception(refused.errors[0]), RealtimeError);
  EXPECT_TRUE(refused.lists.empty());
  other.cancel();

  // No client: an error, delivered after listen returns.
  Seen orphan;
  auto none = listenTo(nullptr, orphan, "p1");
  EXPECT_TRUE(orphan.errors.empty());
  ASSERT_TRUE(processEventsUntil([&] { return !orphan.errors.empty(); }));
  EXPECT_THROW(std::rethrow_exception(orphan.errors[0]), NetworkError);
}

TEST_F(TableStreamTest, TheClientMayGoFirst) {
  makeParish("p1");
  auto reader = member("bartek", "p1");
  Seen seen;
  auto subscription = listenTo(reader.client.get(), seen, "p1");
  ASSERT_TRUE(processEventsUntil([&] { return !seen.lists.empty(); }));
  reader.client.reset();
  quietFor(100);
  subscription.cancel();  // nothing left to leave; must not crash
  EXPECT_TRUE(seen.errors.empty());
}

// The change stream: the whole set once read, then each change alone (the
// rows written, the keys removed), and what differs after a rejoin.
TEST_F(TableStreamTest, TheChangeStreamSendsTheSetOnceThenEachChangeAlone) {
  makeParish("p1");
  auto writer = member("anna", "p1");
  auto reader = member("bartek", "p1");
  write(writer.client.get(), "a", "p1", "Kowalski");
  write(writer.client.get(), "b", "p1", "Nowak");
  std::vector<TableRowsChange> seen;
  TableStreamOptions options;
  options.table = QStringLiteral("priests");
  options.eqColumn = QStringLiteral("parish_id");
  options.eqValue = QStringLiteral("p1");
  auto subscription = streamTableChanges(reader.client.get(), options)
                          .listen([&](const TableRowsChange &c) { seen.push_back(c); }, nullptr);
  const auto named = [](const TableRowsChange &c) {
    QStringList out;
    for (const auto &row : c.rows)
      out << QString::fromStdString(row["id"].get<std::string>() + ":" + row["last_name"].get<std::string>());
    return out;
  };
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty(); }));
  EXPECT_TRUE(seen[0].whole);
  EXPECT_EQ(named(seen[0]), (QStringList{"a:Kowalski", "b:Nowak"}));

  write(writer.client.get(), "c", "p1", "Zieliński");
  ASSERT_TRUE(processEventsUntil([&] { return seen.size() >= 2; }));
  EXPECT_FALSE(seen[1].whole);
  EXPECT_EQ(named(seen[1]), QStringList{"c:Zieliński"}) << "only the row the change wrote";
  EXPECT_TRUE(seen[1].removedKeys.empty());

  await(writer.client->from("priests").remove().eq("id", "b").execute());
  ASSERT_TRUE(processEventsUntil([&] { return seen.size() >= 3; }));
  EXPECT_TRUE(seen[2].rows.empty());
  EXPECT_EQ(seen[2].removedKeys, std::vector<QString>{QStringLiteral("b")});

  // A rejoin reads the set again and sends what changed meanwhile: a row
  // written, a row edited and a row removed, never the unchanged ones.
  reader.client->realtime().disconnect();
  write(writer.client.get(), "d", "p1", "Wiśniewski");
  write(writer.client.get(), "a", "p1", "Kowalska");
  await(writer.client->from("priests").remove().eq("id", "c").execute());
  reader.client->realtime().connect();
  ASSERT_TRUE(processEventsUntil([&] { return seen.size() >= 4 && !seen.back().removedKeys.empty(); }));
  EXPECT_FALSE(seen.back().whole);
  EXPECT_EQ(named(seen.back()), (QStringList{"a:Kowalska", "d:Wiśniewski"}));
  EXPECT_EQ(seen.back().removedKeys, std::vector<QString>{QStringLiteral("c")});
}

TEST_F(TableStreamTest, ChangesThatArriveTogetherAreDeliveredOnce) {
  makeParish("p1");
  auto writer = member("anna", "p1");
  auto reader = member("bartek", "p1");
  std::vector<TableRowsChange> seen;
  TableStreamOptions options;
  options.table = QStringLiteral("priests");
  options.eqColumn = QStringLiteral("parish_id");
  options.eqValue = QStringLiteral("p1");
  auto subscription = streamTableChanges(reader.client.get(), options)
                          .listen([&](const TableRowsChange &c) { seen.push_back(c); }, nullptr);
  ASSERT_TRUE(processEventsUntil([&] { return !seen.empty(); }));
  quietFor(300);
  seen.clear();

  // Another desk's import: sixty rows in one request, each its own change.
  Json rows = Json::array();
  for (int i = 0; i < 60; ++i)
    rows.push_back(Json{{"id", "imp" + std::to_string(100 + i)}, {"parish_id", "p1"}, {"first_name", "Jan"},
                        {"last_name", "Import " + std::to_string(i)}});
  await(writer.client->from("priests").upsert(rows).execute());
  std::set<std::string> received;
  std::size_t deliveredRows = 0;
  ASSERT_TRUE(processEventsUntil([&] {
    received.clear();
    deliveredRows = 0;
    for (const auto &c : seen)
      for (const auto &row : c.rows) {
        received.insert(row["id"].get<std::string>());
        ++deliveredRows;
      }
    return received.size() == 60;
  }));
  EXPECT_EQ(deliveredRows, 60u) << "each row once";
  EXPECT_LT(seen.size(), 10u) << "the changes that came together went out together, not one by one";
  for (const auto &c : seen) EXPECT_FALSE(c.whole);

  // A row written and removed before the listener's turn leaves as removed.
  seen.clear();
  write(writer.client.get(), "gone", "p1", "Chwilowy");
  await(writer.client->from("priests").remove().eq("id", "gone").execute());
  ASSERT_TRUE(processEventsUntil([&] {
    return !seen.empty() && !seen.back().removedKeys.empty();
  }));
  EXPECT_EQ(seen.back().removedKeys, std::vector<QString>{QStringLiteral("gone")});
}
