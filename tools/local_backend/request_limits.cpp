/*
 * Counts the bytes that arrive on each accepted connection and answers 413 once a request proves
 * too large, so that the rest of it does not reach the HTTP layer. The state lives in dynamic
 * properties on the socket itself, which the readyRead handler and the static functions share. A
 * request's limit is fixed when its header is complete. requestAnswered() has to run after an
 * answer, or the next request on the same connection adds to the old count.
 */
#include "request_limits.h"

#include <QTcpSocket>
#include <QTimer>

namespace sarvel::local_backend::limits {

namespace {
constexpr char kLimitsPending[] = "_lb_pending";
constexpr char kLimitsLimit[] = "_lb_limit";
constexpr char kLimitsUpgraded[] = "_lb_upgraded";
constexpr char kLimitsRefused[] = "_lb_refused";

void limitsRefuse(QTcpSocket *socket) {
  const QByteArray body =
      R"({"code":"413","message":"Payload too large","details":null,"hint":null,"statusCode":"413","error":"Payload too large"})";
  socket->setProperty(kLimitsRefused, true);
  socket->readAll();
  socket->write("HTTP/1.1 413 Payload Too Large\r\nContent-Type: application/json\r\nContent-Length: " +
                QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
  // Closing while the client still sends would reset the connection and lose
  // the answer: what still arrives is read and dropped for a moment first.
  QTimer::singleShot(1000, socket, [socket] { socket->disconnectFromHost(); });
}

// Reads the request line and Content-Length of a complete header block.
bool limitsHeader(const QByteArray &head, QByteArray *path, qint64 *length) {
  const int end = head.indexOf("\r\n\r\n");
  if (end < 0) return false;
  const QList<QByteArray> lines = head.left(end).split('\n');
  const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
  *path = first.value(1);
  *length = 0;
  for (const QByteArray &raw : lines.mid(1)) {
    const QByteArray line = raw.trimmed();
    const int colon = line.indexOf(':');
    // A missing or non-numeric value leaves 0, so such a request, a chunked one for instance, is
    // caught only by the running byte count.
    if (colon > 0 && line.left(colon).trimmed().toLower() == "content-length") *length = line.mid(colon + 1).trimmed().toLongLong();
  }
  return true;
}
}  // namespace

qint64 bodyLimitFor(const QByteArray &path) {
  return path.startsWith("/storage/v1/") ? kMaxStorageBody : kMaxBody;
}

bool jsonDepthWithin(const QByteArray &text, int maxDepth) {
  int depth = 0;
  bool inString = false;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      // The escaped character is skipped, so the \" in "a\"[" does not end the string and the
      // bracket stays uncounted.
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
      continue;
    }
    if (c == '"') inString = true;
    else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if ((c == ']' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return true;
}

void GuardedTcpServer::requestAnswered(QTcpSocket *socket) {
  socket->setProperty(kLimitsPending, qint64(0));
  // An invalid QVariant removes the property, which is how the handler knows that the next header
  // is still to be judged.
  socket->setProperty(kLimitsLimit, QVariant());
}

void GuardedTcpServer::upgraded(QTcpSocket *socket) { socket->setProperty(kLimitsUpgraded, true); }

bool GuardedTcpServer::refused(QTcpSocket *socket) { return socket->property(kLimitsRefused).toBool(); }

void GuardedTcpServer::incomingConnection(qintptr handle) {
  auto *socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(handle)) {
    delete socket;
    return;
  }
  // Connected before the HTTP layer's own reader, so it sees the bytes first.
  connect(socket, &QTcpSocket::readyRead, socket, [socket] {
    if (socket->property(kLimitsUpgraded).toBool()) return;
    if (refused(socket)) {
      socket->readAll();
      return;
    }
    // What is available is added on each signal, so the count relies on the later reader emptying
    // the buffer in between; bytes left there would be counted again.
    const qint64 pending = socket->property(kLimitsPending).toLongLong() + socket->bytesAvailable();
    socket->setProperty(kLimitsPending, pending);
    QVariant limit = socket->property(kLimitsLimit);
    if (!limit.isValid()) {
      QByteArray path;
      qint64 length = 0;
      if (limitsHeader(socket->peek(kMaxHeaderBytes), &path, &length)) {
        const qint64 allowed = bodyLimitFor(path);
        if (length > allowed) return limitsRefuse(socket);
        socket->setProperty(kLimitsLimit, allowed);
        limit = allowed;
      } else if (pending > kMaxHeaderBytes) {
        return limitsRefuse(socket);
      }
    }
    // The header allowance is added because pending covers header and body: a JSON request may
    // reach 8 MiB plus 64 KiB, 8454144 bytes.
    if (limit.isValid() && pending > limit.toLongLong() + kMaxHeaderBytes) limitsRefuse(socket);
  });
  addPendingConnection(socket);
}

}  // namespace sarvel::local_backend::limits
