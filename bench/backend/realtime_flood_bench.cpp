// Another parish's writes beside a flood of realtime subscriptions: twenty
// inserts of one parish alone, then again while a user of another parish holds
// 300 channels (three sockets of a hundred) on the same table. Prints both
// times, their ratio, and how many changes reached the flooder (none should).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QWebSocket>
#include <cstdio>
#include <memory>
#include <vector>

#include "../../tests/tools/local_backend/raw_http.h"
#include "support/local_backend_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Processes Qt events on this thread until the condition holds, so the socket handlers that change
// it can run meanwhile. The condition is tested before the clock: one that is already true returns
// at once, even with a timeout of zero.
template <typename Condition>
bool waitFor(Condition done, int timeoutMs) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > timeoutMs) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  }
  return true;
}

// A socket that joins channels one by one and counts the changes it is sent.
struct FloodSocket {
  QWebSocket ws;
  int replies = 0, okReplies = 0, changes = 0, ref = 0;
  // The handler is connected before the socket opens, so no message can arrive uncounted. It
  // captures this, so the object must stay at one address for its whole life.
  FloodSocket() {
    QObject::connect(&ws, &QWebSocket::textMessageReceived, [this](const QString &text) {
      const auto m = json::tryParse(text);
      if (!m) return;
      const std::string event = m->value("event", "");
      if (event == "phx_reply") {
        ++replies;
        if ((*m)["payload"].value("status", "") == "ok") ++okReplies;
      } else if (event == "postgres_changes") {
        ++changes;
      }
    });
    QUrl url(LocalBackend::shared().url());
    url.setScheme(QStringLiteral("ws"));
    url.setPath(QStringLiteral("/realtime/v1/websocket"));
    url.setQuery(QStringLiteral("apikey=%1&vsn=1.0.0").arg(LocalBackend::shared().anonKey()));
    ws.open(url);
    waitFor([this] { return ws.state() == QAbstractSocket::ConnectedState; }, 10000);
  }
  bool join(const QString &topic, const QString &token) {
    const Json config{{"postgres_changes", Json::array({Json{{"event", "*"}, {"schema", "public"}, {"table", "baptisms"}}})}};
    // The count is taken before sending, and the wait ends at the next reply, accepted or refused.
    // Joins must therefore run one at a time; okReplies tells afterwards how many were accepted.
    const int before = replies;
    ws.sendTextMessage(json::dump(Json{{"topic", topic.toStdString()}, {"event", "phx_join"},
                                       {"payload", Json{{"config", config}, {"access_token", token.toStdString()}}},
                                       {"ref", std::to_string(++ref)}}));
    return waitFor([&] { return replies > before; }, 10000);
  }
};

// The prefix keeps the ids of the batches apart (warm0 to warm19, then alone0 and so on), so each
// write is a new row. Refused writes are reported but stay in the time.
qint64 twentyWrites(RawHttp &writer, const char *prefix) {
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 20; ++i)
    if (writer.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", prefix + std::to_string(i)}, {"parish_id", "pw"}}).status != 201)
      std::fprintf(stderr, "a write was refused\n");
  return clock.elapsed();
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  auto &backend = LocalBackend::shared();
  backend.resetData();
  const QString flooder = userWithParish(QStringLiteral("fl@example.org"), QStringLiteral("pf"));
  RawHttp writer(userWithParish(QStringLiteral("wr@example.org"), QStringLiteral("pw")));

  // This batch's time is dropped, so the cost of first requests does not count against the parish
  // alone.
  twentyWrites(writer, "warm");
  const qint64 alone = twentyWrites(writer, "alone");

  // Held by pointer because growing the vector would otherwise move sockets whose handlers point
  // at them.
  std::vector<std::unique_ptr<FloodSocket>> sockets;
  int joined = 0;
  for (int s = 0; s < 3; ++s) {
    sockets.push_back(std::make_unique<FloodSocket>());
    for (int i = 0; i < 100; ++i) sockets.back()->join(QStringLiteral("realtime:flood_%1_%2").arg(s).arg(i), flooder);
    joined += sockets.back()->okReplies;
  }
  const qint64 flooded = twentyWrites(writer, "flood");
  // A condition that never holds makes this a 200 ms run of the event loop, without which messages
  // still queued would not be counted.
  waitFor([] { return false; }, 200);  // late changes, if any
  int changes = 0;
  for (const auto &s : sockets) changes += s->changes;

  std::printf("20 writes of one parish: %lld ms alone, %lld ms beside %d channels of another parish (x%.2f); "
              "changes sent to the other parish: %d\n",
              static_cast<long long>(alone), static_cast<long long>(flooded), joined,
              alone > 0 ? double(flooded) / double(alone) : 0.0, changes);
  return 0;
}
