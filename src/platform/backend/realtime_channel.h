#pragma once

// One realtime channel: bindings for table changes, broadcast and presence,
// the join with its configuration, and pushes that wait for their reply.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/backend/realtime_client.h"

namespace sarvel::platform::backend {

class RealtimeChannel : public QObject {
  Q_OBJECT
 public:
  enum class State { Closed, Joining, Joined, Leaving, Errored };
  using Callback = std::function<void(const Json &payload)>;
  using StatusCallback = std::function<void(RealtimeSubscribeStatus status, const QString &error)>;

  RealtimeChannel(RealtimeClient *client, QString name, RealtimeChannelOptions options);

  // event: "*", "INSERT", "UPDATE" or "DELETE"; filter e.g. "parish_id=eq.p1".
  // The callback receives {"eventType","schema","table","commit_timestamp","new","old","errors"}.
  RealtimeChannel &onPostgresChanges(const QString &event, const QString &schema, const QString &table,
                                     Callback callback, const QString &filter = {});
  // The callback receives the message's fields beside "type" and "event".
  RealtimeChannel &onBroadcast(const QString &event, Callback callback);
  // "sync" (payload: the whole state), "join" or "leave" (payload: key,
  // currentPresences, newPresences / leftPresences).
  RealtimeChannel &onPresence(const QString &event, Callback callback);

  void subscribe(StatusCallback callback = {});
  // Subscribes and waits for the outcome; throws RealtimeError unless subscribed.
  QCoro::Task<> subscribeAsync();
  QCoro::Task<> unsubscribe();

  QCoro::Task<> sendBroadcast(const QString &event, const Json &payload);
  QCoro::Task<> track(const Json &payload);
  QCoro::Task<> untrack();
  // key -> list of presence entries (each the tracked map plus "presence_ref").
  Json presenceState() const { return presence_; }

  const QString &name() const { return name_; }
  QString topic() const { return QStringLiteral("realtime:") + name_; }
  State state() const { return state_; }
  const QString &joinRef() const { return joinRef_; }

  // Called by the client.
  void handleMessage(const QString &event, const Json &payload, const QString &ref);
  void rejoinAfterConnect();
  void connectionLost();
  void pushAccessToken(const QString &token);

 signals:
  void statusChanged(sarvel::platform::backend::RealtimeSubscribeStatus status, const QString &error);
  void replyReceived(const QString &ref, const QString &status, const sarvel::Json &response);

 private:
  struct ChangeBinding {
    QString event, schema, table, filter;
    Callback callback;
    qint64 serverId = -1;
  };
  void sendJoin();
  void report(RealtimeSubscribeStatus status, const QString &error = {});
  void scheduleRejoin();
  QCoro::Task<Json> pushAndWait(const QString &event, Json payload);
  void applyPresenceState(const Json &state);
  void applyPresenceDiff(const Json &diff);

  QPointer<RealtimeClient> client_;
  QString name_;
  RealtimeChannelOptions options_;
  State state_ = State::Closed;
  bool wanted_ = false;
  QString joinRef_;
  QList<ChangeBinding> changes_;
  QList<QPair<QString, Callback>> broadcasts_;
  QList<QPair<QString, Callback>> presenceBindings_;
  QList<StatusCallback> statusCallbacks_;
  Json presence_ = Json::object();
  int rejoinTries_ = 0;
  system::Timer joinTimer_;
  system::Timer rejoinTimer_;
};

}  // namespace sarvel::platform::backend
