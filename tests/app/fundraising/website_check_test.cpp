// The web-site check against a small HTTP server of the test: the answer's
// status, redirects followed at most three times, the time limit, and the
// address rules.

#include <gtest/gtest.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "features/fundraising/data/services/website_check.h"
#include "platform/backend/http_client.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Answers a request by its path: "/status/N" with N, "/to/a/b" with a redirect
// to "/a/b", "/loop" with a redirect to itself, "/silent" never.
class SiteServer {
 public:
  SiteServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (auto *socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }
  QStringList requests;

 private:
  void answer(QTcpSocket *socket) {
    QByteArray &buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString path = QString::fromLatin1(line.value(1));
    requests << QString::fromLatin1(line.value(0)) + ' ' + path;
    QByteArray reply;
    if (path == "/silent") return;
    if (path.startsWith("/status/")) {
      reply = "HTTP/1.1 " + path.mid(8).toLatin1() + " Status\r\n";
    } else if (path.startsWith("/to/")) {
      reply = "HTTP/1.1 302 Found\r\nLocation: " + path.mid(3).toLatin1() + "\r\n";
    } else if (path == "/loop") {
      reply = "HTTP/1.1 301 Moved\r\nLocation: /loop\r\n";
    } else {
      reply = "HTTP/1.1 200 OK\r\n";
    }
    socket->write(reply + "Content-Length: 0\r\n\r\n");
  }
  QTcpServer server_;
  QHash<QTcpSocket *, QByteArray> buffers_;
};

}  // namespace

TEST(WebsiteCheck, TheStatusDecidesAndFourHundredIsTheLimit) {
  SiteServer site;
  platform::backend::HttpClient http;
  const std::vector<std::pair<QString, bool>> cases = {
      {"/", true}, {"/status/204", true}, {"/status/399", true}, {"/status/400", false}, {"/status/404", false},
      {"/status/500", false}};
  for (const auto &[path, online] : cases) EXPECT_EQ(await(checkWebsiteOnline(http, site.url(path))), online) << path.toStdString();
  EXPECT_TRUE(site.requests.first().startsWith("HEAD "));
}

TEST(WebsiteCheck, ThreeRedirectsAreFollowedAndAFourthOrALoopIsNoAnswer) {
  SiteServer site;
  platform::backend::HttpClient http;
  EXPECT_TRUE(await(checkWebsiteOnline(http, site.url("/to/to/to/ok"))));
  EXPECT_EQ(site.requests.size(), 4);
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/to/to/to/to/ok"))));
  site.requests.clear();
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/loop"))));
  EXPECT_EQ(site.requests.size(), 4);
  // After a redirect the final status decides.
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/to/status/500"))));
}

TEST(WebsiteCheck, ASiteThatAnswersTooLateIsNoAnswer) {
  SiteServer site;
  platform::backend::HttpClient http;
  EXPECT_EQ(WebsiteCheckOptions{}.timeoutMs, 4000);
  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(await(checkWebsiteOnline(http, site.url("/silent"), {300, 3})));
  EXPECT_LT(clock.elapsed(), 3000);
  EXPECT_EQ(site.requests.size(), 1);
}

TEST(WebsiteCheck, OnlyHttpsLeavesTheMachineAndTheAddressGetsItsScheme) {
  platform::backend::HttpClient http;
  // Refused before any request: plain HTTP to another host, nonsense, nothing.
  for (const QString address : {"http://example.org", "ftp://example.org", "https://", "not an address", ""})
    EXPECT_FALSE(await(checkWebsiteOnline(http, address))) << address.toStdString();

  EXPECT_EQ(websiteCheckAddress(QStringLiteral("  parafia.example.org "), "sarvel.example"), "https://parafia.example.org");
  EXPECT_EQ(websiteCheckAddress(QStringLiteral("http://parafia.example.org"), "sarvel.example"), "http://parafia.example.org");
  EXPECT_EQ(websiteCheckAddress(QStringLiteral("   "), "sarvel.example"), "https://sarvel.example");
  EXPECT_EQ(websiteCheckAddress(std::nullopt, "sarvel.example"), "https://sarvel.example");
}
