#pragma once

// Realtime over one WebSocket in the Phoenix channel protocol: channel join,
// reply, leave, heartbeat, access token and rejoin after a lost connection.
// Channels carry table changes, broadcast and presence.

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/system/time_source.h"

class QWebSocket;

namespace sarvel::platform::backend {

class RealtimeChannel;

enum class RealtimeSubscribeStatus { Subscribed, ChannelError, TimedOut, Closed };
QString realtimeStatusName(RealtimeSubscribeStatus status);

struct RealtimeChannelOptions {
  bool broadcastSelf = false;
  bool broadcastAck = false;
  QString presenceKey;
  // Joined under the back end's channel authorisation: only callers its
  // rules admit may join (the anonymous key alone is refused).
  bool isPrivate = false;
};

class RealtimeClient : public QObject {
  Q_OBJECT
 public:
  struct Options {
    int heartbeatMs = 25000;
    int timeoutMs = 10000;   // join and push replies
  };

  // url: the back end's address (http or https); apiKey: the anonymous key.
  RealtimeClient(const QString &url, const QString &apiKey, Options options, QObject *parent = nullptr);
  ~RealtimeClient() override;

  // The channel of a name ("realtime:" is prefixed on the wire). A second call
  // with the same name while the first is open returns a new channel object.
  RealtimeChannel *channel(const QString &name, const RealtimeChannelOptions &options = {});
  QList<RealtimeChannel *> channels() const;
  // Leaves the channel (when joined) and forgets it.
  QCoro::Task<> removeChannel(RealtimeChannel *channel);
  QCoro::Task<> removeAllChannels();

  // Token sent with joins and pushed to joined channels.
  void setAuth(const QString &accessToken);
  const QString &accessToken() const { return accessToken_; }

  void connect();
  void disconnect();
  bool isConnected() const;
  QString endpoint() const;

  // Internal to channels.
  QString push(const QString &topic, const QString &event, const Json &payload, const QString &joinRef = {});
  int timeoutMs() const { return options_.timeoutMs; }

 signals:
  void connectionChanged(bool connected);

 private:
  void onConnected();
  void onDisconnected();
  void onMessage(const QString &text);
  void sendHeartbeat();
  void scheduleReconnect();

  QString url_;
  QString apiKey_;
  Options options_;
  QString accessToken_;
  QWebSocket *socket_ = nullptr;
  bool wanted_ = false;
  bool open_ = false;
  quint64 ref_ = 0;
  QString pendingHeartbeat_;
  int reconnectTries_ = 0;
  system::Timer heartbeatTimer_;
  system::Timer reconnectTimer_;
  QList<QPointer<RealtimeChannel>> channels_;
};

}  // namespace sarvel::platform::backend
