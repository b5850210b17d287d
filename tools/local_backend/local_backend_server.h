#pragma once

#include <atomic>

// The HTTP front of the local back end on 127.0.0.1: routes "/rest/v1",
// "/auth/v1", "/realtime/v1/websocket", "/storage/v1", "/functions/v1",
// "/api/health" and, when enabled, the fault controls under "/_test".
// Requests are read and answered on the server's thread and run on workers,
// each with a database connection of the pool, so that a slow request never
// holds up the others; the answers of one connection keep their order.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QPointer>
#include <QThreadPool>
#include <deque>
#include <functional>
#include <memory>

#include "auth_service.h"
#include "database.h"
#include "fault_injector.h"
#include "http_types.h"
#include "rest_service.h"

class QTcpSocket;
class QWebSocketServer;

namespace sarvel::local_backend {

class RealtimeHub;
class StorageService;
class FunctionsService;
class MailSender;

struct ServerSettings {
  QByteArray jwtSecret;
  qint64 jwtExpirySeconds = 3600;
  int bcryptCost = 10;
  bool testControl = false;
  bool mailerAutoconfirm = true;
  QString storageDir;
};

class LocalBackendServer : public QAbstractHttpServer {
  Q_OBJECT
 public:
  LocalBackendServer(Database &db, ServerSettings settings, QObject *parent = nullptr);
  ~LocalBackendServer() override;

  QByteArray anonKey() const { return anonKey_; }
  QByteArray serviceKey() const { return serviceKey_; }
  AuthService &auth() { return *auth_; }

  // Verifies a token; nullopt when it is missing or bad, with the reason.
  std::optional<Caller> callerFor(const QByteArray &token, QString *error) const;

  HttpReply dispatch(const HttpRequest &request);
  HttpReply safeDispatch(const HttpRequest &request);

 protected:
  bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
  void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

 private:
  HttpReply testControl(const HttpRequest &request, const QString &path);
  // One pass of the mail worker for the send_mail control, on a thread that holds no lease.
  HttpReply mailPass();
  void respond(QTcpSocket *socket, const HttpRequest &request, const HttpReply &reply);
  // Starts the request now, or after those before it on the same connection.
  void enqueue(QTcpSocket *socket, std::function<void()> start);
  // The answer went out: the connection's next request starts.
  void answered(QTcpSocket *socket);
  // Runs the request on a worker, after the same client's requests before
  // it; its answer comes back to this thread.
  void runOnWorker(QPointer<QTcpSocket> socket, HttpRequest request);
  void startOnWorker(QPointer<QTcpSocket> socket, HttpRequest request, const QByteArray &key);
  // The client's request finished: its next one starts.
  void callerDone(const QByteArray &key);
  void acceptWebSockets();

  Database &db_;
  ServerSettings settings_;
  QByteArray anonKey_;
  QByteArray serviceKey_;
  std::unique_ptr<RestService> rest_;
  std::unique_ptr<AuthService> auth_;
  std::unique_ptr<RealtimeHub> realtime_;
  std::unique_ptr<StorageService> storage_;
  std::unique_ptr<FunctionsService> functions_;
  std::unique_ptr<MailSender> mail_;
  std::atomic<bool> mailPassRunning_{false};
  FaultInjector faults_;
  QWebSocketServer *webSockets_ = nullptr;
  struct SocketQueue {
    bool busy = false;
    std::deque<std::function<void()>> waiting;
  };
  QHash<QTcpSocket *, SocketQueue> socketQueues_;
  struct CallerQueue {
    bool running = false;
    std::deque<std::function<void()>> waiting;
  };
  QHash<QByteArray, CallerQueue> callerQueues_;
  QThreadPool workers_;
};

}  // namespace sarvel::local_backend
