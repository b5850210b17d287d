#pragma once

// A small HTTP/1.1 server on 127.0.0.1 for stand-ins of outside services:
// every request is read whole (headers and Content-Length body), kept for the
// test, and answered by the handler; an answer may be held back for ever
// (a service that never answers) or delayed.

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QUrlQuery>
#include <functional>

class QTcpServer;
class QTcpSocket;

namespace sarvel::test {

struct ScriptedRequest {
  QByteArray method;
  QString path;  // decoded path without the query
  QUrlQuery query;
  QByteArray target;  // the request line's target as sent
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  QByteArray header(const QByteArray &name) const;
};

struct ScriptedResponse {
  int status = 200;
  QByteArray contentType = "application/json";
  QByteArray body;
  QList<QPair<QByteArray, QByteArray>> headers;
  bool hold = false;  // never answer
  int delayMs = 0;

  static ScriptedResponse json(int status, QByteArray body);
};

class ScriptedHttpServer : public QObject {
 public:
  using Handler = std::function<ScriptedResponse(const ScriptedRequest &)>;
  explicit ScriptedHttpServer(Handler handler, QObject *parent = nullptr);
  ~ScriptedHttpServer() override;

  quint16 port() const;
  QUrl url() const;
  const QList<ScriptedRequest> &requests() const { return requests_; }
  // Connections open now (held answers included).
  int openConnections() const;

 private:
  void onConnection();
  void onReadable(QTcpSocket *socket);
  void answer(QTcpSocket *socket, const ScriptedResponse &response);

  Handler handler_;
  QTcpServer *server_;
  QList<ScriptedRequest> requests_;
};

}  // namespace sarvel::test
