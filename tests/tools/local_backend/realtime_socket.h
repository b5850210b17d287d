#pragma once

// A raw Phoenix client for the realtime tests: sends messages and collects
// what arrives.

#include <QUrl>
#include <QWebSocket>
#include <optional>
#include <vector>

#include "raw_http.h"
#include "support/test_support.h"

namespace sarvel::test {

// A raw Phoenix client: sends messages and collects what arrives.
class Socket {
 public:
  // v2: protocol 2.0.0, whose messages are [join_ref, ref, topic, event, payload];
  // they are kept here in the object form of 1.0.0.
  explicit Socket(bool v2 = false) : v2_(v2) {
    QObject::connect(&ws_, &QWebSocket::textMessageReceived, [this](const QString &text) {
      auto m = json::tryParse(text);
      if (!m) return;
      if (v2_ && m->is_array() && m->size() == 5)
        m = Json{{"join_ref", (*m)[0]}, {"ref", (*m)[1]}, {"topic", (*m)[2]}, {"event", (*m)[3]}, {"payload", (*m)[4]}};
      messages.push_back(*m);
    });
    QObject::connect(&ws_, &QWebSocket::binaryMessageReceived, [this](const QByteArray &frame) { binary.push_back(frame); });
    QUrl url(LocalBackend::shared().url());
    url.setScheme(QStringLiteral("ws"));
    url.setPath(QStringLiteral("/realtime/v1/websocket"));
    url.setQuery(QStringLiteral("apikey=%1&vsn=%2").arg(LocalBackend::shared().anonKey(), v2 ? "2.0.0" : "1.0.0"));
    ws_.open(url);
    EXPECT_TRUE(processEventsUntil([this] { return ws_.state() == QAbstractSocket::ConnectedState; }));
  }
  void send(const QString &topic, const QString &event, const Json &payload) {
    const std::string ref = std::to_string(++ref_);
    if (v2_) {
      ws_.sendTextMessage(json::dump(Json::array({ref, ref, topic.toStdString(), event.toStdString(), payload})));
      return;
    }
    ws_.sendTextMessage(json::dump(Json{{"topic", topic.toStdString()}, {"event", event.toStdString()},
                                        {"payload", payload}, {"ref", ref}}));
  }
  void sendBinary(const QByteArray &frame) { ws_.sendBinaryMessage(frame); }
  std::vector<QByteArray> binary;
  // Waits for a message of that event and topic; removes and returns it.
  std::optional<Json> next(const QString &event, int timeoutMs = 3000) {
    std::optional<Json> found;
    processEventsUntil([&] {
      for (auto it = messages.begin(); it != messages.end(); ++it)
        if (it->value("event", "") == event.toStdString()) {
          found = *it;
          messages.erase(it);
          return true;
        }
      return false;
    }, timeoutMs);
    return found;
  }
  void join(const QString &topic, const Json &config, const QString &token) {
    const auto reply = tryJoin(topic, config, token);
    ASSERT_TRUE(reply);
    ASSERT_EQ((*reply)["payload"]["status"], "ok") << reply->dump();
  }
  // The join's reply, whatever its status.
  std::optional<Json> tryJoin(const QString &topic, const Json &config, const QString &token) {
    Json payload = Json{{"config", config}};
    if (!token.isEmpty()) payload["access_token"] = token.toStdString();
    send(topic, QStringLiteral("phx_join"), payload);
    return next(QStringLiteral("phx_reply"));
  }
  void sendRaw(const QString &text) { ws_.sendTextMessage(text); }
  bool connected() const { return ws_.state() == QAbstractSocket::ConnectedState; }
  std::vector<Json> messages;

 private:
  bool v2_;
  QWebSocket ws_;
  int ref_ = 0;
};

}  // namespace sarvel::test
