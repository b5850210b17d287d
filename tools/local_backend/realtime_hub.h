#pragma once

// "/realtime/v1/websocket": Phoenix channels with table changes, broadcast and
// presence, in protocol 1.0.0 (JSON objects) or 2.0.0 (JSON arrays, and binary
// frames for user broadcasts). A table change reaches a subscriber only after
// its transaction committed, and only when the subscriber's own claims may read
// the row; a DELETE carries the key only and reaches unfiltered subscriptions only.

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "database.h"
#include "http_types.h"

class QWebSocket;

namespace sarvel::local_backend {

class RealtimeHub : public QObject {
  Q_OBJECT
 public:
  using Verifier = std::function<std::optional<Caller>(const QByteArray &token, QString *error)>;
  RealtimeHub(Database &db, Verifier verifier, QObject *parent = nullptr);
  ~RealtimeHub() override;

  void accept(std::unique_ptr<QWebSocket> socket);
  // Sign-out or a password change ended these sessions: their channels close.
  void endSessions(const QStringList &sessionIds);
  // Tests: every realtime socket is cut without a goodbye, as a lost network does.
  void abortAll();

 private:
  struct Binding {
    int id = 0;
    QString event;  // INSERT, UPDATE, DELETE or *
    QString table;
    QString filter;
  };
  struct Channel {
    QString topic;
    QString joinRef;
    Caller caller;
    bool selfBroadcast = false;
    bool ack = false;
    QString presenceKey;
    bool presenceEnabled = true;  // receives presence_state and presence_diff
    bool privateChannel = false;  // joined with config.private
    bool mayWrite = true;         // broadcasts: a private channel's rules decide
    std::vector<Binding> bindings;
    std::optional<Json> presenceMeta;
  };
  struct Client {
    QWebSocket *socket = nullptr;
    bool v2 = false;  // protocol 2.0.0
    Caller caller;
    QHash<QString, Channel> channels;
  };

  // Entry points of the socket's signals: nothing escapes them.
  void onMessage(Client *client, const QString &text);
  void onBinary(Client *client, const QByteArray &frame);
  void readMessage(Client *client, const QString &text);
  void readBinary(Client *client, const QByteArray &frame);
  void handle(Client *client, const Json &message);
  void safeHandle(Client *client, const Json &message);
  struct ChannelRights {
    bool read = false;
    bool write = false;
  };
  // What the caller may do on a private channel's topic (without "realtime:").
  ChannelRights channelRights(const Caller &caller, const QString &topic);
  void sendBroadcast(Client *client, const QString &topic, const Json &broadcast);
  void onClosed(Client *client);
  void send(Client *client, const QString &topic, const QString &event, const Json &payload, const Json &ref,
            const Json &joinRef = nullptr);
  void reply(Client *client, const Json &message, const QString &status, const Json &response);
  void join(Client *client, const Json &message);
  void leave(Client *client, const QString &topic, bool notifySelf);
  void presenceDiff(const QString &topic, const Json &joins, const Json &leaves);
  void onChanges(const std::vector<RowChange> &changes);
  void deliverChanges(const std::vector<RowChange> &changes);
  void updateCapture();
  static bool matchesFilter(const QString &filter, const Json &row);

  Database &db_;
  Verifier verifier_;
  std::vector<std::unique_ptr<Client>> clients_;
  std::vector<std::unique_ptr<QWebSocket>> sockets_;
  int nextBindingId_ = 1;
  qint64 nextPresenceRef_ = 1;
};

}  // namespace sarvel::local_backend
