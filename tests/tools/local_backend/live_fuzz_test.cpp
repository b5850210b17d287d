/*
 * Drives the shared backend with generated input and judges it by whether it keeps answering, not
 * by what it answers. One generator builds JSON-like text, some of it cut off, and the two tests
 * wrap that text in socket frames, query strings or request bodies. Each test owns a generator
 * with its own fixed seed, so the draws in one do not shift those in the other. After its loop
 * each test asks for the health page on a fresh client without a token.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QUrl>
#include <iostream>
#include <random>

#include "raw_http.h"
#include "realtime_socket.h"

// Seeded random input against the running server: realtime messages (text
// and binary frames of both protocol versions) and REST query strings and
// bodies. The server must answer every one and still serve afterwards.
namespace sarvel::test {
namespace {

// Every draw advances the one engine, so adding, removing or reordering a draw changes all the
// input that follows it.
class LiveFuzzGen {
 public:
  explicit LiveFuzzGen(quint32 seed) : rng_(seed) {}
  // Returns 0 to n - 1. Zero is handled apart because n - 1 is unsigned and would wrap to
  // 4294967295, giving a draw from the full range.
  quint32 pick(quint32 n) { return n == 0 ? 0 : std::uniform_int_distribution<quint32>(0, n - 1)(rng_); }
  // A JSON-ish value: sometimes well formed, of any type, sometimes broken.
  std::string value(int depth = 0) {
    // Below depth 4 all nine outcomes are open. From depth 4 on only 0 to 5 can come up, which are
    // the cases without recursion, so nesting ends there.
    switch (pick(depth > 3 ? 6 : 9)) {
      case 0: return std::to_string(int(pick(100000)) - 50000);
      case 1: return "\"" + text() + "\"";
      case 2: return pick(2) ? "true" : "false";
      case 3: return "null";
      // Valid JSON grammar, but too large for a double, so it tests how the parser treats
      // overflow.
      case 4: return "1e999";
      // Up to two opening brackets and a string whose closing quote is missing.
      case 5: return std::string(pick(3), '[') + "\"" + text();
      case 6: return "[" + value(depth + 1) + "," + value(depth + 1) + "]";
      // Takes draws 6 excluded, that is 7 and 8, so objects come up twice as often as arrays.
      default: {
        static const char *keys[] = {"topic", "event", "payload", "ref", "join_ref", "config", "broadcast", "presence",
                                     "postgres_changes", "self", "ack", "key", "enabled", "private", "access_token",
                                     "type", "table", "filter", "schema"};
        std::string o = "{";
        const int n = int(pick(4));
        // Keys are drawn independently, so an object may hold the same key twice. The bound 19
        // must match the length of keys.
        for (int i = 0; i < n; ++i) o += std::string(i ? "," : "") + "\"" + keys[pick(19)] + "\":" + value(depth + 1);
        return o + "}";
      }
    }
  }
  std::string text() {
    static const char *words[] = {"realtime:x", "phx_join", "broadcast", "presence", "heartbeat", "phoenix", "track",
                                  "access_token", "phx_leave", "doc:baptisms:b1", "parish_pa_sync_broadcast", "\\u0000",
                                  "\\\"", "*", "baptisms", "parish_id=eq.pa", "in.(a,b)"};
    std::string t;
    const int n = int(pick(3));
    for (int i = 0; i < n; ++i) t += words[pick(17)];
    return t;
  }

 private:
  std::mt19937 rng_;
};

class LiveFuzz : public ::testing::Test {
 protected:
  void SetUp() override { LocalBackend::shared().resetData(); }
};

TEST_F(LiveFuzz, RealtimeMessageReader) {
  const QString token = userWithParish(QStringLiteral("fz@example.org"), QStringLiteral("pa"));
  LiveFuzzGen gen(2501);
  int sent = 0;
  // Both protocol versions share the generator, so the second pass gets new input instead of a
  // repeat of the first.
  for (const bool v2 : {false, true}) {
    Socket socket(v2);
    socket.join(QStringLiteral("realtime:fuzz"), Json::object(), token);
    for (int i = 0; i < 1500; ++i, ++sent) {
      const quint32 kind = gen.pick(4);
      if (kind == 0) {
        // About half of the frames start with byte 3, the others with a random byte. The six bytes
        // after it stay between 0 and 11.
        QByteArray frame(1, char(gen.pick(2) ? 3 : gen.pick(256)));
        for (int b = 0; b < 6; ++b) frame.append(char(gen.pick(12)));
        frame.append(QByteArray::fromStdString(gen.text() + gen.value()));
        socket.sendBinary(frame);
      } else if (kind == 1 || !v2) {
        socket.sendRaw(QString::fromStdString(gen.value()));
      } else {
        // Version 2 messages are arrays of five elements. Fixing the third to the joined topic
        // lets the random parts get past a check of the topic. Kinds 2 and 3 come here, about half
        // of that pass.
        socket.sendRaw(QString::fromStdString("[" + gen.value() + "," + gen.value() + ",\"realtime:fuzz\"," + gen.value() + "," +
                                              gen.value() + "]"));
      }
      // The loop itself never returns to Qt, so the event loop is run by hand every hundred
      // messages.
      if (i % 100 == 0) QCoreApplication::processEvents();
    }
    // Sent last on the same socket, so a reply shows that the connection survived the random
    // messages.
    socket.send(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Json::object());
    EXPECT_TRUE(processEventsUntil([&] {
      for (const auto &m : socket.messages)
        if (m.value("topic", "") == "phoenix" && m.value("event", "") == "phx_reply") return true;
      return false;
    }, 10000)) << "protocol " << (v2 ? 2 : 1);
  }
  std::cout << "fuzz realtime message reader: " << sent << " messages\n";
  EXPECT_EQ(RawHttp().get(QStringLiteral("/api/health")).status, 200);
}

TEST_F(LiveFuzz, RestQueriesAndBodies) {
  RawHttp http(userWithParish(QStringLiteral("fr@example.org"), QStringLiteral("pa")));
  LiveFuzzGen gen(2502);
  static const char *parts[] = {"id", "notes", "eq.", "in.(", ")", "(", ",", "%22", "not.", "or=(", "and(", "is.null",
                                "like.*", "select=", "order=", "limit=", "&", "=", "baptisms(", "::text", "%00", "%0D",
                                "offset=-1", "columns=", "on_conflict="};
  int tried = 0;
  qint64 slowest = 0;
  QElapsedTimer clock;
  for (int i = 0; i < 800; ++i, ++tried) {
    QString query;
    const int n = int(gen.pick(12));
    // Zero to eleven fragments are glued together with no regard for syntax. The bound 25 must
    // match the length of parts.
    for (int p = 0; p < n; ++p) query += QString::fromLatin1(parts[gen.pick(25)]);
    clock.restart();
    // Draws 1 and 2 send a GET and 0 sends a POST, so about a third of the requests also carry a
    // random body.
    const RawReply r = gen.pick(3) ? http.get(QStringLiteral("/rest/v1/baptisms?") + query)
                                   : http.send("POST", QStringLiteral("/rest/v1/baptisms?") + query,
                                               QByteArray::fromStdString(gen.value()));
    slowest = std::max(slowest, clock.elapsed());
    // Status 0 means that no reply came, and the test stops there. A refusal in the 4xx range is a
    // fine answer to such input; the next check objects to 500 and above.
    ASSERT_NE(r.status, 0) << "no answer to " << query.toStdString();
    EXPECT_LT(r.status, 500) << query.toStdString() << " " << r.body.toStdString();
  }
  std::cout << "fuzz REST query strings and bodies: " << tried << " requests, slowest " << slowest << " ms\n";
  EXPECT_EQ(RawHttp().get(QStringLiteral("/api/health")).status, 200);
}

}  // namespace
}  // namespace sarvel::test
