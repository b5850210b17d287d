/*
 * Accepts local connections, collects each one's bytes until a request is whole, then records it
 * and passes it to the handler. The handler's response decides whether the answer goes out at
 * once, after a delay or not at all. Everything runs from socket and timer signals, so the thread
 * that owns the server must process events for a request to be answered. An answered connection is
 * closed, so a client opens a new one for its next request.
 */
#include "support/scripted_http_server.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace sarvel::test {

// The first header of that name wins, whatever its case; an absent header and an empty one both
// give an empty value.
QByteArray ScriptedRequest::header(const QByteArray &name) const {
  for (const auto &h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

ScriptedResponse ScriptedResponse::json(int status, QByteArray body) {
  ScriptedResponse r;
  r.status = status;
  r.body = std::move(body);
  return r;
}

ScriptedHttpServer::ScriptedHttpServer(Handler handler, QObject *parent)
    : QObject(parent), handler_(std::move(handler)), server_(new QTcpServer(this)) {
  // Port 0 lets the system pick a free port, so servers running side by side do not collide;
  // port() tells which it was.
  server_->listen(QHostAddress::LocalHost, 0);
  connect(server_, &QTcpServer::newConnection, this, &ScriptedHttpServer::onConnection);
}

ScriptedHttpServer::~ScriptedHttpServer() {
  for (QTcpSocket *socket : findChildren<QTcpSocket *>()) socket->abort();
}

quint16 ScriptedHttpServer::port() const { return server_->serverPort(); }

QUrl ScriptedHttpServer::url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())); }

int ScriptedHttpServer::openConnections() const {
  int open = 0;
  for (QTcpSocket *socket : findChildren<QTcpSocket *>())
    if (socket->state() == QAbstractSocket::ConnectedState) ++open;
  return open;
}

void ScriptedHttpServer::onConnection() {
  while (QTcpSocket *socket = server_->nextPendingConnection()) {
    // The socket starts as a child of server_; as a direct child here it is still found by
    // findChildren and freed with this object.
    socket->setParent(this);
    connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadable(socket); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  }
}

void ScriptedHttpServer::onReadable(QTcpSocket *socket) {
  // A request may arrive in pieces, so the unfinished part waits in a property of its own socket
  // and clients never mix.
  QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
  const qsizetype headEnd = buffer.indexOf("\r\n\r\n");
  if (headEnd < 0) {
    socket->setProperty("buffer", buffer);
    return;
  }
  const QList<QByteArray> lines = buffer.left(headEnd).split('\n');
  ScriptedRequest request;
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  request.method = first.value(0);
  request.target = first.value(1);
  qsizetype length = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray line = lines[i].trimmed();
    const qsizetype colon = line.indexOf(':');
    if (colon <= 0) continue;
    const QByteArray name = line.left(colon).trimmed();
    const QByteArray value = line.mid(colon + 1).trimmed();
    request.headers.append({name, value});
    if (name.compare("Content-Length", Qt::CaseInsensitive) == 0) length = value.toLongLong();
  }
  // The 4 is the blank line's "\r\n\r\n": with headEnd at 60 and a Content-Length of 10, 74 bytes
  // are needed. Without that header the length stays 0 and the head alone completes the request.
  if (buffer.size() < headEnd + 4 + length) {
    socket->setProperty("buffer", buffer);
    return;
  }
  socket->setProperty("buffer", QByteArray());
  request.body = buffer.mid(headEnd + 4, length);
  const QUrl url(QString::fromUtf8(request.target));
  request.path = url.path();
  request.query = QUrlQuery(url);
  // Recorded before the handler runs, so held requests are listed too.
  requests_.append(request);
  const ScriptedResponse response = handler_(request);
  if (response.hold) return;
  if (response.delayMs > 0) {
    // The client may hang up during the delay and its socket be deleted; the guarded pointer is
    // then null and no answer is tried.
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [this, guarded, response] {
      if (guarded) answer(guarded, response);
    });
    return;
  }
  answer(socket, response);
}

void ScriptedHttpServer::answer(QTcpSocket *socket, const ScriptedResponse &response) {
  QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + " Scripted\r\n";
  out += "Content-Type: " + response.contentType + "\r\n";
  for (const auto &h : response.headers) out += h.first + ": " + h.second + "\r\n";
  out += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\nConnection: close\r\n\r\n";
  out += response.body;
  socket->write(out);
  // Closes only after the bytes just written have gone out, where abort() would drop them.
  socket->disconnectFromHost();
}

}  // namespace sarvel::test
