#pragma once

// The HTTP front of the local back end on 127.0.0.1: routes "/rest/v1",
// "/auth/v1", "/realtime/v1/websocket", "/storage/v1", "/functions/v1",
// "/api/health" and, when enabled, the fault controls under "/_test".

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QPointer>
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
  void respond(QTcpSocket *socket, const HttpRequest &request, const HttpReply &reply);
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
  FaultInjector faults_;
  QWebSocketServer *webSockets_ = nullptr;
};

}  // namespace sarvel::local_backend
