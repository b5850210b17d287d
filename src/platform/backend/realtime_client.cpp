/*
 * Keeps one WebSocket for a set of channels, which send through push and receive what onMessage
 * routes to them by topic. A connection attempt starts in connect; onConnected then starts the
 * heartbeat and lets the channels rejoin. A lost connection ends in onDisconnected, which tells
 * the channels and plans a new attempt while wanted_ is true. socket_ is set from the start of an
 * attempt, open_ only once the connection stands, so code that sends needs both.
 */
#include "platform/backend/realtime_client.h"

#include <QUrl>
#include <QUrlQuery>
#include <QWebSocket>
#include <qcoro/qcorosignal.h>

#include "platform/backend/realtime_channel.h"
#include "platform/system/log.h"

namespace sarvel::platform::backend {

QString realtimeStatusName(RealtimeSubscribeStatus status) {
  switch (status) {
    case RealtimeSubscribeStatus::Subscribed: return QStringLiteral("subscribed");
    case RealtimeSubscribeStatus::ChannelError: return QStringLiteral("channelError");
    case RealtimeSubscribeStatus::TimedOut: return QStringLiteral("timedOut");
    case RealtimeSubscribeStatus::Closed: return QStringLiteral("closed");
  }
  return {};
}

RealtimeClient::RealtimeClient(const QString &url, const QString &apiKey, Options options, QObject *parent)
    : QObject(parent), url_(url), apiKey_(apiKey), options_(options), accessToken_(apiKey) {}

RealtimeClient::~RealtimeClient() {
  wanted_ = false;
  if (socket_) {
    // Signals are cut first, because abort can emit disconnected and onDisconnected would then
    // call channels and plan a reconnect on an object being destroyed.
    socket_->disconnect(this);
    socket_->abort();
    delete socket_;
  }
}

QString RealtimeClient::endpoint() const {
  QUrl u(url_);
  u.setScheme(u.scheme() == QLatin1String("https") ? QStringLiteral("wss") : QStringLiteral("ws"));
  u.setPath(u.path() + QStringLiteral("/realtime/v1/websocket"));
  QUrlQuery q;
  q.addQueryItem(QStringLiteral("apikey"), apiKey_);
  q.addQueryItem(QStringLiteral("vsn"), QStringLiteral("1.0.0"));
  u.setQuery(q);
  return u.toString();
}

RealtimeChannel *RealtimeClient::channel(const QString &name, const RealtimeChannelOptions &options) {
  auto *ch = new RealtimeChannel(this, name, options);
  // The list holds QPointers, so a channel deleted elsewhere leaves a null entry that the loops
  // skip and removeChannel later sweeps out.
  channels_.append(ch);
  return ch;
}

QList<RealtimeChannel *> RealtimeClient::channels() const {
  QList<RealtimeChannel *> out;
  // Over a copy: a channel told of a change may remove itself from the list.
  for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_))
    if (c) out.append(c.data());
  return out;
}

QCoro::Task<> RealtimeClient::removeChannel(RealtimeChannel *channel) {
  QPointer<RealtimeChannel> ch(channel);
  QPointer<RealtimeClient> self(this);
  if (ch) {
    try {
      co_await ch->unsubscribe();
    } catch (const std::exception &) {
      // Leaving a dead connection needs no answer.
    }
  }
  // The client or the channel may have been destroyed during the wait, so both are checked again
  // before use.
  if (!self) co_return;
  self->channels_.removeAll(ch);
  self->channels_.removeAll(nullptr);
  if (ch) ch->deleteLater();
  // Removing the last channel also closes the socket and, through wanted_, stops further
  // reconnects.
  if (self->channels_.isEmpty()) self->disconnect();
}

QCoro::Task<> RealtimeClient::removeAllChannels() {
  const auto list = channels();
  for (auto *ch : list) co_await removeChannel(ch);
}

void RealtimeClient::setAuth(const QString &accessToken) {
  // An empty token falls back to the API key, the value the constructor starts with.
  accessToken_ = accessToken.isEmpty() ? apiKey_ : accessToken;
  for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_))
    if (c) c->pushAccessToken(accessToken_);
}

bool RealtimeClient::isConnected() const { return open_; }

void RealtimeClient::connect() {
  wanted_ = true;
  // A socket already exists while connecting as well as when open, so repeated calls never create
  // a second one.
  if (socket_) return;
  socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
  QObject::connect(socket_, &QWebSocket::connected, this, &RealtimeClient::onConnected);
  QObject::connect(socket_, &QWebSocket::disconnected, this, &RealtimeClient::onDisconnected);
  QObject::connect(socket_, &QWebSocket::textMessageReceived, this, &RealtimeClient::onMessage);
  socket_->open(QUrl(endpoint()));
}

void RealtimeClient::disconnect() {
  wanted_ = false;
  reconnectTimer_.stop();
  heartbeatTimer_.stop();
  if (socket_) {
    QWebSocket *s = socket_;
    // Clearing socket_ and cutting its signals before close keeps onDisconnected from running for
    // a deliberate close. That is why the channels are told below instead.
    socket_ = nullptr;
    s->disconnect(this);
    s->close();
    s->deleteLater();
  }
  if (open_) {
    open_ = false;
    for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_))
      if (c) c->connectionLost();
    emit connectionChanged(false);
  }
}

void RealtimeClient::onConnected() {
  open_ = true;
  reconnectTries_ = 0;
  // A ref left from the previous connection will get no answer on this one, and the first
  // heartbeat tick would abort the new connection.
  pendingHeartbeat_.clear();
  heartbeatTimer_.startPeriodic(options_.heartbeatMs, [this] { sendHeartbeat(); });
  emit connectionChanged(true);
  for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_))
    if (c) c->rejoinAfterConnect();
}

void RealtimeClient::onDisconnected() {
  // An attempt that never opened also tells the channels and retries, but emits no
  // connectionChanged(false).
  const bool was = open_;
  open_ = false;
  heartbeatTimer_.stop();
  if (socket_) {
    // This runs inside the socket's own signal, so deletion has to wait for the event loop.
    // Nulling the pointer lets connect create a new socket.
    socket_->deleteLater();
    socket_ = nullptr;
  }
  for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_))
    if (c) c->connectionLost();
  if (was) emit connectionChanged(false);
  if (wanted_) scheduleReconnect();
}

void RealtimeClient::scheduleReconnect() {
  static const int delays[] = {1000, 2000, 5000, 10000};
  // The wait grows to a ceiling: tries 0, 1, 2 and 3 give 1, 2, 5 and 10 seconds, and try 7 still
  // gives 10. onConnected resets the count.
  const int delay = delays[std::min(reconnectTries_, 3)];
  ++reconnectTries_;
  reconnectTimer_.startSingleShot(delay, [this] {
    // Checked when the timer fires, since disconnect or another connect may have come in between.
    if (wanted_ && !socket_) connect();
  });
}

void RealtimeClient::sendHeartbeat() {
  if (!open_) return;
  // One missed answer is enough. At the default 25000 ms, a heartbeat sent at 25 s and still
  // unanswered at 50 s aborts the socket, and onDisconnected takes over.
  if (!pendingHeartbeat_.isEmpty()) {
    // The previous heartbeat went unanswered: the connection is dead.
    system::printLine(QStringLiteral("[Realtime] Heartbeat timeout, reconnecting"));
    pendingHeartbeat_.clear();
    if (socket_) socket_->abort();
    return;
  }
  pendingHeartbeat_ = push(QStringLiteral("phoenix"), QStringLiteral("heartbeat"), Json::object());
}

QString RealtimeClient::push(const QString &topic, const QString &event, const Json &payload, const QString &joinRef) {
  const QString ref = QString::number(++ref_);
  // While not connected the message is dropped, not queued, yet the caller still gets a fresh ref
  // and cannot tell from it that nothing was sent.
  if (!open_ || !socket_) return ref;
  Json message = Json::object();
  message["topic"] = topic.toStdString();
  message["event"] = event.toStdString();
  message["payload"] = payload;
  message["ref"] = ref.toStdString();
  if (!joinRef.isEmpty()) message["join_ref"] = joinRef.toStdString();
  socket_->sendTextMessage(json::dump(message));
  return ref;
}

void RealtimeClient::onMessage(const QString &text) {
  const auto message = json::tryParse(text);
  if (!message || !message->is_object()) return;
  const QString topic = json::stringOr(*message, "topic");
  const QString event = json::stringOr(*message, "event");
  const QString ref = json::stringOr(*message, "ref");
  const Json payload = message->value("payload", Json::object());
  if (topic == QLatin1String("phoenix")) {
    if (ref == pendingHeartbeat_) pendingHeartbeat_.clear();
    return;
  }
  // Several channel objects may share a topic, and the join ref tells them apart. A message or
  // channel without one passes, and so does phx_reply, whose ref goes along to the channel.
  const QString joinRef = json::stringOr(*message, "join_ref");
  for (const auto &c : QList<QPointer<RealtimeChannel>>(channels_)) {
    if (!c || c->topic() != topic) continue;
    // Messages of an earlier join of the same topic are stale.
    if (!joinRef.isEmpty() && !c->joinRef().isEmpty() && joinRef != c->joinRef() &&
        event != QLatin1String("phx_reply"))
      continue;
    c->handleMessage(event, payload, ref);
  }
}

}  // namespace sarvel::platform::backend
