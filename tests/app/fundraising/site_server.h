#pragma once

// A small HTTP server on the loopback address for the web-site check.

#include <QHash>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

namespace sarvel::test {

// Answers a request by its path: "/status/N" with N, "/to/a/b" with a redirect
// to "/a/b", "/loop" with a redirect to itself, "/silent" never.
class SiteServer {
 public:
  SiteServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (auto *socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path); }
  QStringList requests;

 private:
  void answer(QTcpSocket *socket) {
    QByteArray &buffer = buffers_[socket];
    buffer += socket->readAll();
    if (!buffer.contains("\r\n\r\n")) return;
    const QList<QByteArray> line = buffer.left(buffer.indexOf("\r\n")).split(' ');
    buffer.clear();
    const QString path = QString::fromLatin1(line.value(1));
    requests << QString::fromLatin1(line.value(0)) + ' ' + path;
    QByteArray reply;
    if (path == "/silent") return;
    if (path.startsWith("/status/")) {
      reply = "HTTP/1.1 " + path.mid(8).toLatin1() + " Status\r\n";
    } else if (path.startsWith("/to/")) {
      reply = "HTTP/1.1 302 Found\r\nLocation: " + path.mid(3).toLatin1() + "\r\n";
    } else if (path == "/loop") {
      reply = "HTTP/1.1 301 Moved\r\nLocation: /loop\r\n";
    } else {
      reply = "HTTP/1.1 200 OK\r\n";
    }
    socket->write(reply + "Content-Length: 0\r\n\r\n");
  }
  QTcpServer server_;
  QHash<QTcpSocket *, QByteArray> buffers_;
};

}  // namespace sarvel::test
