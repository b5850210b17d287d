/*
 * Drives the analytics client against a small HTTP server on the loopback interface, so both the
 * bytes sent and the reading of the reply are checked without a network. EventServer takes a free
 * port, gathers a request until its body is whole, stores it in requests and answers with status,
 * which tests change between calls. The server lives on the test's own thread, so its slots run
 * while a test waits and turns the event loop. The last test moves a virtual clock instead of
 * waiting for the client's time limit.
 */
#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "core/config/settings.h"
#include "features/monitoring/data/openpanel_analytics_service.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// A one-route stand-in of the analytics server: records each request and
// answers with the status set, or not at all when it is 0.
class EventServer : public QObject {
 public:
  struct Request {
    QByteArray line;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;
    // Names match without regard to case and the first match wins. A missing header gives an empty
    // array, the same as a header sent without a value.
    QByteArray header(const QByteArray &name) const {
      for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
      return {};
    }
  };
  // Read when a request is complete, so a change applies to the next request that ends. With 0 the
  // socket stays open, which keeps the client waiting.
  int status = 202;
  QList<Request> requests;

  EventServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket *s = server_.nextPendingConnection()) {
        // A request may arrive in several pieces, so each socket has its own buffer that outlives
        // a single readyRead. It is deleted with its socket, which as a child of server_ goes with
        // the server at the latest.
        auto *buffer = new QByteArray;
        QObject::connect(s, &QObject::destroyed, [buffer] { delete buffer; });
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] { read(s, *buffer); });
      }
    });
  }
  QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

 private:
  void read(QTcpSocket *s, QByteArray &buffer) {
    buffer += s->readAll();
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    // The header block is not whole yet. The bytes stay in the buffer, and the next readyRead
    // parses again from its start.
    if (end < 0) return;
    Request r;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Splitting at the line feed leaves a carriage return on the lines, which trimmed() takes off.
    r.line = lines.value(0).trimmed();
    qsizetype length = 0;
    for (qsizetype i = 1; i < lines.size(); ++i) {
      const qsizetype colon = lines[i].indexOf(':');
      if (colon < 0) continue;
      r.headers.append({lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()});
      if (r.headers.last().first.compare("Content-Length", Qt::CaseInsensitive) == 0)
        length = r.headers.last().second.toLongLong();
    }
    // The 4 is the blank-line separator: with end at 100 and Content-Length 20, the request is
    // whole at 124 bytes. Without a Content-Length the body counts as empty.
    if (buffer.size() < end + 4 + length) return;
    r.body = buffer.mid(end + 4, length);
    buffer.clear();
    requests.append(r);
    if (status == 0) return;
    s->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    s->disconnectFromHost();
  }
  QTcpServer server_;
};

}  // namespace

TEST(OpenPanelAnalytics, PostsOneEventWithItsHeadersAndDefaultProperties) {
  // The reader ignores the name it is asked for, so the load sees this one line. It is where the
  // "staging" expected below comes from.
  LoadedSettings::instance().load(".env", [](const QString &) { return std::optional<QByteArray>("APP_ENV=staging\n"); });
  EventServer server;
  // The added slash must be gone from baseUrl, and the request line must read /event with one
  // slash.
  OpenPanelAnalyticsService service(server.url() + "/", "client-secret-1", "proj-7");
  ASSERT_TRUE(service.isConfigured());
  EXPECT_EQ(service.baseUrl(), server.url());
  Json props{{"screen_name", "BaptismsPage"}, {"platform", "macos"}};
  EXPECT_TRUE(st::await(service.trackEvent("screen_view", props)));

  ASSERT_EQ(server.requests.size(), 1);
  const auto &r = server.requests[0];
  EXPECT_EQ(r.line, "POST /event HTTP/1.1");
  EXPECT_EQ(r.header("Content-Type"), "application/json");
  EXPECT_EQ(r.header("Accept"), "application/json");
  EXPECT_EQ(r.header("openpanel-auth"), "client-secret-1");
  EXPECT_TRUE(r.header("User-Agent").endsWith("Safari/537.36 SarvelApp/1.0"));
  const Json body = json::tryParse(QString::fromUtf8(r.body)).value_or(Json());
  // The keys are gathered in iteration order, so the comparisons below check their order as well
  // as their presence.
  QStringList keys, propKeys;
  for (auto it = body.begin(); it != body.end(); ++it) keys << QString::fromStdString(it.key());
  for (auto it = body["properties"].begin(); it != body["properties"].end(); ++it)
    propKeys << QString::fromStdString(it.key());
  EXPECT_EQ(keys, (QStringList{"name", "profile_id", "project_id", "properties"}));
  EXPECT_EQ(body["name"], "screen_view");
  EXPECT_EQ(body["profile_id"], "anonymous");
  EXPECT_EQ(body["project_id"], "proj-7");
  // A caller's key replaces a default in its place; its own keys come last.
  EXPECT_EQ(propKeys, (QStringList{"app", "environment", "platform", "timestamp", "screen_name"}));
  EXPECT_EQ(body["properties"]["app"], "sarvel");
  EXPECT_EQ(body["properties"]["environment"], "staging");
  EXPECT_EQ(body["properties"]["platform"], "macos");
  EXPECT_TRUE(QString::fromStdString(body["properties"]["timestamp"].get<std::string>()).endsWith('Z'));
  // The settings are shared by the whole process; without this, "staging" would reach later tests.
  LoadedSettings::instance().clear();
}

TEST(OpenPanelAnalytics, StatusesUnconfiguredAndUnreachable) {
  EventServer server;
  OpenPanelAnalyticsService service(server.url() + "//", "s", "sarvel");
  EXPECT_EQ(service.baseUrl(), server.url() + "/") << "only one trailing slash goes";
  OpenPanelAnalyticsService direct(server.url(), "s", "sarvel");
  // 199 and 200, then 299 and 300, sit on either side of the two bounds of the accepted range.
  for (const auto &[status, accepted] : std::vector<std::pair<int, bool>>{{199, false}, {200, true}, {299, true}, {300, false}, {500, false}}) {
    server.status = status;
    EXPECT_EQ(st::await(direct.trackEvent("x")), accepted) << status;
  }
  const qsizetype sent = server.requests.size();
  for (const auto &[url, secret] : std::vector<std::pair<QString, QString>>{{server.url(), ""}, {"", "s"}}) {
    OpenPanelAnalyticsService off(url, secret, "sarvel");
    EXPECT_FALSE(off.isConfigured());
    EXPECT_FALSE(st::await(off.trackEvent("x")));
  }
  EXPECT_EQ(server.requests.size(), sent) << "nothing is sent while unconfigured";
  // Address and secret are both filled in here, so the failure comes from the address itself, and
  // it arrives as false rather than as an exception.
  OpenPanelAnalyticsService badAddress("not a url", "s", "sarvel");
  EXPECT_FALSE(st::await(badAddress.trackEvent("x")));
  // The shared client never sends from a test process, whatever the settings say.
  EXPECT_FALSE(OpenPanelAnalyticsService::instance().isConfigured());
}

TEST(OpenPanelAnalytics, GivesUpAfterFiveSeconds) {
  // Declared first, so it is in place before the service exists and is destroyed after it.
  st::VirtualTime time;
  EventServer server;
  server.status = 0;  // never answers
  OpenPanelAnalyticsService service(server.url(), "s", "sarvel");
  // Starts as true, so the false expected at the end must have come from the service.
  bool done = false, accepted = true;
  auto run = [&]() -> QCoro::Task<> {
    auto sending = service.trackEvent(QStringLiteral("x"));
    accepted = co_await sending;
    done = true;
  };
  // The coroutine runs to its first suspension and returns here, which lets the test move the
  // clock while the request is pending.
  auto running = run();
  ASSERT_TRUE(st::processEventsUntil([&] { return server.requests.size() == 1; }));
  // 4999 ms must not end the call and one more must, which pins the limit at 5000 from both sides.
  time.advance(4999);
  QCoreApplication::processEvents();
  EXPECT_FALSE(done);
  time.advance(1);
  ASSERT_TRUE(st::processEventsUntil([&] { return done; }));
  EXPECT_FALSE(accepted);
}
