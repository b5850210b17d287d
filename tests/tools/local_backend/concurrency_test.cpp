/*
 * Checks how the local backend shares its time between clients: a slow request holds up its own
 * client's later ones and the test controls, but no other client. The fixture adds a database
 * procedure that sleeps for a given time, and the tests start it through ConcClient, which queues
 * calls and sends them from the event loop. They wait until sleeping() sees the procedure running
 * before they send the requests to compare, so the order of arrival is known. The last test puts
 * many writers, readers and a realtime subscriber to work at once and compares their accounts with
 * the table.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSet>
#include <QTcpSocket>
#include <deque>
#include <memory>

#include "raw_http.h"
#include "realtime_socket.h"
#include "support/test_support.h"

namespace sarvel::test {
namespace {

// A client of its own (own connections) that sends its requests one after
// the other, without waiting on the test's side: several run at once.
class ConcClient {
 public:
  struct Call {
    QByteArray method;
    QString path;
    QByteArray body;
  };
  explicit ConcClient(QString token) : token_(std::move(token)) {}

  // Only queues the call. Nothing is sent before start(), and a call added after the queue has run
  // dry needs another start().
  void add(Call call) { calls_.push_back(std::move(call)); }
  void start() { sendNext(); }
  // The queue alone is not enough: the last call leaves it when it is sent, not when it is
  // answered. A client without calls counts as done even before start().
  bool done() const { return calls_.empty() && !inFlight_; }
  // One entry a call, in the order of the calls, at the same index as in bodies. A call that got
  // no HTTP answer is stored as 0.
  std::vector<int> statuses;
  std::vector<QByteArray> bodies;

 private:
  void sendNext() {
    if (calls_.empty()) return;
    // A copy, because pop_front() destroys the element.
    const Call call = calls_.front();
    calls_.pop_front();
    QNetworkRequest request(QUrl(LocalBackend::shared().url() + call.path));
    request.setRawHeader("apikey", LocalBackend::shared().anonKey().toLatin1());
    request.setRawHeader("Authorization", "Bearer " + token_.toLatin1());
    request.setRawHeader("Content-Type", "application/json");
    // A server that stopped answering ends the call after 30 seconds without data, so the queue
    // moves on.
    request.setTransferTimeout(30000);
    QNetworkReply *reply = manager_.sendCustomRequest(request, call.method, call.body);
    inFlight_ = true;
    // The reply is the context object, so the connection goes when it does. The lambda keeps this,
    // so the client must stay where it is while calls run.
    QObject::connect(reply, &QNetworkReply::finished, reply, [this, reply] {
      statuses.push_back(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt());
      bodies.push_back(reply->readAll());
      // The reply is still emitting its signal here and must not be deleted on the spot.
      reply->deleteLater();
      // Cleared before sendNext(), which sets it again. The other way round, done() would be true
      // while the last call was still out.
      inFlight_ = false;
      sendNext();
    });
  }

  // A network manager can be neither copied nor moved, and so neither can this class; the test
  // with many clients keeps them by unique_ptr.
  QNetworkAccessManager manager_;
  QString token_;
  std::deque<Call> calls_;
  bool inFlight_ = false;
};

class Concurrency : public ::testing::Test {
 protected:
  void SetUp() override {
    LocalBackend::shared().resetData();
    // A procedure that takes as long as it is told: a slow request on demand.
    LocalBackend::shared().sql(QStringLiteral(
        "CREATE OR REPLACE FUNCTION public.concurrency_test_sleep(seconds double precision) RETURNS boolean "
        "LANGUAGE sql AS $$ SELECT true FROM pg_sleep(seconds) $$; "
        "GRANT EXECUTE ON FUNCTION public.concurrency_test_sleep(double precision) TO anon, authenticated"));
    // The procedure was made behind the server's back, so the server is told to read the schema
    // again before a test calls it.
    reloadSchema();
  }
  void TearDown() override {
    LocalBackend::shared().sql(QStringLiteral("DROP FUNCTION IF EXISTS public.concurrency_test_sleep(double precision)"));
    // The next tests should not meet a procedure that is no longer there.
    reloadSchema();
  }
  static void reloadSchema() {
    const QString key = LocalBackend::shared().serviceKey();
    // ASSERT_EQ returns from this function only, not from the test, and needs a function that
    // returns void.
    ASSERT_EQ(RawHttp(key, key).post(QStringLiteral("/_test/reload_schema"), Json::object()).status, 200);
  }
  // Whether the database is inside the slow procedure now.
  static bool sleeping() {
    // This query contains the procedure's name itself, hence the exclusion of its own backend. The
    // state matters too: an idle connection still shows the text of its last query.
    const Json rows = LocalBackend::shared().sql(QStringLiteral(
        "SELECT count(*) AS n FROM pg_stat_activity WHERE pid <> pg_backend_pid() AND state = 'active' "
        "AND query LIKE '%concurrency_test_sleep%'"));
    return !rows.empty() && rows[0]["n"].get<long long>() > 0;
  }
};

TEST_F(Concurrency, ASlowRequestHoldsUpNoOtherClient) {
  const QString token = userWithParish(QStringLiteral("slow@example.org"), QStringLiteral("pa"));
  ConcClient slow(token);
  // Four seconds leave room for all the quick requests to finish while this one is still asleep.
  slow.add({"POST", QStringLiteral("/rest/v1/rpc/concurrency_test_sleep"), R"({"seconds":4})"});
  // A client that goes away before its slow answer: the answer finds no socket.
  QNetworkAccessManager goneManager;
  QNetworkRequest goneRequest(QUrl(LocalBackend::shared().url() + QStringLiteral("/rest/v1/rpc/concurrency_test_sleep")));
  goneRequest.setRawHeader("apikey", LocalBackend::shared().anonKey().toLatin1());
  goneRequest.setRawHeader("Authorization", "Bearer " + token.toLatin1());
  goneRequest.setRawHeader("Content-Type", "application/json");
  QNetworkReply *gone = goneManager.post(goneRequest, QByteArray(R"({"seconds":1})"));
  QElapsedTimer clock;
  clock.start();
  slow.start();
  ASSERT_TRUE(processEventsUntil([] { return sleeping(); }, 3000));
  // Dropped only once the database is seen at work, so that the server has work in hand for this
  // user when the connection goes.
  gone->abort();
  gone->deleteLater();

  // Another client's reads, writes, sign-in and health answer at once while the slow one runs.
  const QString other = userWithParish(QStringLiteral("quick@example.org"), QStringLiteral("pa"));
  // A user of its own: requests of the same client run in order and would rightly wait.
  RawHttp quick(other);
  struct Case {
    QByteArray method;
    QString path;
    Json body;
    int status;
  };
  const std::vector<Case> cases = {
      {"GET", QStringLiteral("/rest/v1/baptisms?select=id"), nullptr, 200},
      {"POST", QStringLiteral("/rest/v1/baptisms"), Json{{"id", "q1"}, {"parish_id", "pa"}}, 201},
      {"POST", QStringLiteral("/auth/v1/token?grant_type=password"),
       Json{{"email", "quick@example.org"}, {"password", "secret-pass"}}, 200},
      {"GET", QStringLiteral("/api/health"), nullptr, 200},
  };
  for (const Case &c : cases) {
    QElapsedTimer one;
    one.start();
    // A null body stands for a request without any, as in the two GETs.
    const RawReply r = quick.send(c.method, c.path, c.body.is_null() ? QByteArray() : json::dumpUtf8(c.body));
    EXPECT_EQ(r.status, c.status) << c.path.toStdString() << ' ' << r.body.toStdString();
    // Each request has its own clock and must stay well below the four seconds of the slow one.
    EXPECT_LT(one.elapsed(), 1500) << c.path.toStdString();
  }
  // The proof of the test: had the slow request ended by now, the quick answers would say nothing
  // about waiting.
  EXPECT_FALSE(slow.done()) << "the quick requests waited for the slow one";

  ASSERT_TRUE(processEventsUntil([&] { return slow.done(); }, 15000));
  EXPECT_EQ(slow.statuses, std::vector<int>{200});
  // The clock started just before the request, so four seconds of sleep cannot show less; 100 ms
  // are left for rounding.
  EXPECT_GE(clock.elapsed(), 3900);
  // The server outlived the answer that had nowhere to go.
  EXPECT_EQ(quick.get(QStringLiteral("/api/health")).status, 200);
}

TEST_F(Concurrency, OneClientsRequestsRunInTheOrderTheyCame) {
  const QString token = userWithParish(QStringLiteral("order@example.org"), QStringLiteral("pa"));
  // Two connections of one client: the slow request first, then a write.
  ConcClient first(token), second(token);
  first.add({"POST", QStringLiteral("/rest/v1/rpc/concurrency_test_sleep"), R"({"seconds":1})"});
  second.add({"POST", QStringLiteral("/rest/v1/baptisms"), R"({"id":"after","parish_id":"pa"})"});
  QElapsedTimer clock;
  clock.start();
  first.start();
  // The two clients use separate connections, so nothing else fixes which request arrives first.
  // Once the procedure runs, the write is surely the later one.
  ASSERT_TRUE(processEventsUntil([] { return sleeping(); }, 3000));
  second.start();
  ASSERT_TRUE(processEventsUntil([&] { return second.done(); }, 10000));
  EXPECT_EQ(second.statuses, std::vector<int>{201});
  // The write alone takes far less than the second that the procedure sleeps, so 950 ms or more
  // means that it waited.
  EXPECT_GE(clock.elapsed(), 950) << "the later request overtook the earlier one";
}

TEST_F(Concurrency, AnonymousRequestsWaitOnlyForTheirOwnConnection) {
  // Everyone holds the anon key: it names no client, so a slow anonymous
  // request holds up no other anonymous one.
  ConcClient slow(LocalBackend::shared().anonKey());
  slow.add({"POST", QStringLiteral("/rest/v1/rpc/concurrency_test_sleep"), R"({"seconds":2})"});
  slow.start();
  ASSERT_TRUE(processEventsUntil([] { return sleeping(); }, 3000));
  LocalBackend::shared().createUser(QStringLiteral("anon-quick@example.org"), QStringLiteral("secret-pass"));
  // First with no bearer at all, then with the anon key as bearer, the same one the slow request
  // carries.
  for (const QString &key : {QString(), LocalBackend::shared().anonKey()}) {
    RawHttp other(key);
    QElapsedTimer clock;
    clock.start();
    const RawReply r = other.post(QStringLiteral("/auth/v1/token?grant_type=password"),
                                  Json{{"email", "anon-quick@example.org"}, {"password", "secret-pass"}});
    EXPECT_EQ(r.status, 200) << r.body.toStdString();
    EXPECT_LT(clock.elapsed(), 1500) << "bearer " << (key.isEmpty() ? "none" : "anon key");
  }
  // As above, the sign-ins count only if the slow request was still running after both.
  EXPECT_FALSE(slow.done()) << "the other requests waited for the slow one";
  ASSERT_TRUE(processEventsUntil([&] { return slow.done(); }, 15000));
  EXPECT_EQ(slow.statuses, std::vector<int>{200});
}

TEST_F(Concurrency, TestControlsWaitForTheRequestsInFlight) {
  const QString token = userWithParish(QStringLiteral("ctl@example.org"), QStringLiteral("pa"));
  ConcClient slow(token);
  slow.add({"POST", QStringLiteral("/rest/v1/rpc/concurrency_test_sleep"), R"({"seconds":1.5})"});
  QElapsedTimer clock;
  clock.start();
  slow.start();
  ASSERT_TRUE(processEventsUntil([] { return sleeping(); }, 3000));
  const QString key = LocalBackend::shared().serviceKey();
  // The service key makes this another client than the slow one, so the order kept within one
  // client cannot explain the wait.
  ConcClient control(key);
  control.add({"POST", QStringLiteral("/_test/clear"), "{}"});
  control.start();
  ASSERT_TRUE(processEventsUntil([&] { return control.done(); }, 10000));
  EXPECT_EQ(control.statuses, std::vector<int>{200});
  // The control was answered only after the request before it had finished.
  EXPECT_GE(clock.elapsed(), 1450);
  // The control may be answered a moment before this client has handled its own reply, so that one
  // is waited for separately.
  ASSERT_TRUE(processEventsUntil([&] { return slow.done(); }, 10000));
  EXPECT_EQ(slow.statuses, std::vector<int>{200});
}

TEST_F(Concurrency, AnswersOnOneConnectionKeepTheOrderOfItsRequests) {
  const QString token = userWithParish(QStringLiteral("pipe@example.org"), QStringLiteral("pa"));
  // A bare socket, because both requests must go out on one connection without waiting for the
  // first answer.
  QTcpSocket socket;
  socket.connectToHost(QStringLiteral("127.0.0.1"), quint16(QUrl(LocalBackend::shared().url()).port()));
  ASSERT_TRUE(socket.waitForConnected(5000));
  const QByteArray auth = "apikey: " + LocalBackend::shared().anonKey().toLatin1() + "\r\nAuthorization: Bearer " + token.toLatin1() + "\r\n";
  const QByteArray slowBody = R"({"seconds":0.8})";
  // Both requests at once: the slow one first, then a quick one.
  socket.write("POST /rest/v1/rpc/concurrency_test_sleep HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth +
               "Content-Type: application/json\r\nContent-Length: " + QByteArray::number(slowBody.size()) + "\r\n\r\n" + slowBody +
               "GET /rest/v1/baptisms?select=id HTTP/1.1\r\nHost: 127.0.0.1\r\n" + auth + "\r\n");
  QByteArray answer;
  // The answers come in pieces, so they are gathered across passes. The table is empty after the
  // reset, so the quick answer's body is [] and ends the stream once both status lines are in.
  ASSERT_TRUE(processEventsUntil([&] {
    answer += socket.readAll();
    return answer.count("HTTP/1.1 200") >= 2 && answer.endsWith("[]");
  }, 10000)) << answer.toStdString();
  // The search starts at 1 to step over the first status line, which is at 0.
  const qsizetype second = answer.indexOf("HTTP/1.1 200", 1);
  // The first answer's body, true from the procedure, stands right before the second status line.
  // Answers in the wrong order would put [] there.
  EXPECT_TRUE(answer.left(second).endsWith("true")) << answer.toStdString();
  EXPECT_TRUE(answer.mid(second).endsWith("[]")) << answer.toStdString();
}

TEST_F(Concurrency, ManyWritersAndReadersAtOnceStayConsistent) {
  const QString token = userWithParish(QStringLiteral("many@example.org"), QStringLiteral("pa"));
  // Joined before the first insert, so that the shared row's own insert is among the changes
  // counted at the end.
  Socket listener;
  listener.join(QStringLiteral("realtime:concurrency"),
                Json{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "baptisms"}}})}}, token);
  RawHttp setup(token);
  ASSERT_EQ(setup.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "shared"}, {"parish_id", "pa"}}).status, 201);

  // Eight writers of 50 rows each; every tenth write also renames one row
  // that all of them change.
  constexpr int kWriters = 8;
  // For each writer 50 inserts and 5 renames, 55 calls.
  constexpr int kRows = 50;
  std::vector<std::unique_ptr<ConcClient>> writers;
  for (int w = 0; w < kWriters; ++w) {
    // Each writer a client of its own: one client's requests run in order.
    auto c = std::make_unique<ConcClient>(
        userWithParish(QStringLiteral("writer%1@example.org").arg(w), QStringLiteral("pa")));
    for (int k = 0; k < kRows; ++k) {
      const std::string id = "w" + std::to_string(w) + "-" + std::to_string(k);
      c->add({"POST", QStringLiteral("/rest/v1/baptisms"), json::dumpUtf8(Json{{"id", id}, {"parish_id", "pa"}})});
      // True for k = 9, 19, 29, 39 and 49. The row's new name is the id just inserted, such as
      // w3-19, so each rename tells its writer and its place in that writer's order.
      if (k % 10 == 9)
        c->add({"PATCH", QStringLiteral("/rest/v1/baptisms?id=eq.shared"), json::dumpUtf8(Json{{"baptized_first_name", id}})});
    }
    writers.push_back(std::move(c));
  }
  // Readers count the rows meanwhile: a count never goes down.
  std::vector<std::unique_ptr<ConcClient>> readers;
  for (int r = 0; r < 3; ++r) {
    auto c = std::make_unique<ConcClient>(
        userWithParish(QStringLiteral("reader%1@example.org").arg(r), QStringLiteral("pa")));
    for (int k = 0; k < 40; ++k) c->add({"GET", QStringLiteral("/rest/v1/baptisms?select=id"), {}});
    readers.push_back(std::move(c));
  }
  for (auto &c : writers) c->start();
  for (auto &c : readers) c->start();
  // All clients run on this thread's event loop, and their requests overlap because none of them
  // blocks it.
  ASSERT_TRUE(processEventsUntil([&] {
    for (auto &c : writers)
      if (!c->done()) return false;
    for (auto &c : readers)
      if (!c->done()) return false;
    return true;
  }, 120000));

  for (int w = 0; w < kWriters; ++w) {
    // Checked first, so that the loop below cannot pass by having too few answers to look at.
    ASSERT_EQ(int(writers[size_t(w)]->statuses.size()), kRows + kRows / 10);
    for (size_t i = 0; i < writers[size_t(w)]->statuses.size(); ++i) {
      const int status = writers[size_t(w)]->statuses[i];
      // 201 answers an insert, 204 a rename.
      EXPECT_TRUE(status == 201 || status == 204) << "writer " << w << " call " << i << ": " << status << ' '
                                                   << writers[size_t(w)]->bodies[i].toStdString();
    }
  }
  for (auto &c : readers) {
    size_t last = 0;
    for (size_t i = 0; i < c->statuses.size(); ++i) {
      ASSERT_EQ(c->statuses[i], 200);
      // A body that is not JSON counts as no rows, and so fails the comparison as soon as an
      // earlier read has seen the shared row.
      const size_t seen = json::tryParse(c->bodies[i]).value_or(Json::array()).size();
      // Equal is fine, since no insert need fall between two reads. Fewer would mean that a read
      // missed rows already shown.
      EXPECT_GE(seen, last);
      last = seen;
    }
  }
  const Json stored = LocalBackend::shared().sql(
      QStringLiteral("SELECT count(*) AS n, count(DISTINCT id) AS d, "
                     "(SELECT baptized_first_name FROM public.baptisms WHERE id = 'shared') AS shared FROM public.baptisms"));
  // 8 times 50 rows and the shared one: 401. The distinct count must match, so no row is there
  // twice.
  EXPECT_EQ(stored[0]["n"], kWriters * kRows + 1);
  EXPECT_EQ(stored[0]["d"], kWriters * kRows + 1);

  // Every change reached the subscriber once, and those of the shared row
  // in commit order: each writer's renames in its own order, the last one
  // being what the row holds.
  const int expected = kWriters * kRows + 1 + kWriters * (kRows / 10);
  std::vector<Json> changes;
  ASSERT_TRUE(processEventsUntil([&] {
    while (auto c = listener.next(QStringLiteral("postgres_changes"), 0)) changes.push_back(*c);
    // Each pass first takes everything that has arrived, without waiting, and then compares the
    // total.
    return int(changes.size()) >= expected;
  }, 30000)) << changes.size() << " of " << expected;
  // A set, so that an insert delivered twice in place of a lost one shows as a smaller size than
  // 401.
  QSet<QString> inserted;
  std::vector<std::string> renames;
  for (const Json &c : changes) {
    const Json &data = c["payload"]["data"];
    if (data["type"] == "INSERT") inserted.insert(QString::fromStdString(data["record"]["id"].get<std::string>()));
    else if (data["type"] == "UPDATE" && data["record"]["id"] == "shared")
      renames.push_back(data["record"]["baptized_first_name"].get<std::string>());
  }
  EXPECT_EQ(inserted.size(), kWriters * kRows + 1);
  ASSERT_EQ(int(renames.size()), kWriters * (kRows / 10));
  // The last rename announced must be the one that the table kept, whichever writer made it.
  EXPECT_EQ(renames.back(), stored[0]["shared"].get<std::string>());
  // Starts at -1, so that a writer's first rename passes whatever its k.
  std::vector<int> lastOfWriter(kWriters, -1);
  for (const std::string &name : renames) {
    // For w3-19 the dash is at 2: one character from position 1 gives writer 3, and the rest after
    // the dash gives k = 19.
    const int w = std::stoi(name.substr(1, name.find('-') - 1));
    const int k = std::stoi(name.substr(name.find('-') + 1));
    // Renames of different writers may mix freely, but within one writer k must rise: 9, 19, 29
    // and so on.
    EXPECT_GT(k, lastOfWriter[size_t(w)]) << name;
    lastOfWriter[size_t(w)] = k;
  }
  // The wait above ends at 441 changes, so a late duplicate would go unseen; 300 ms of silence
  // rule out one that follows closely.
  EXPECT_FALSE(listener.next(QStringLiteral("postgres_changes"), 300));
}

}  // namespace
}  // namespace sarvel::test
