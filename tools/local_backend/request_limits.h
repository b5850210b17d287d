#pragma once

// What one request may cost the local back end: body sizes, JSON nesting and
// time. A few database connections serve every client at once, so an
// oversized or deeply nested request is refused before any work is done.

#include <QByteArray>
#include <QTcpServer>

class QTcpSocket;

namespace sarvel::local_backend::limits {

// Storage takes files (the hosted default upload limit); everything else JSON.
constexpr qint64 kMaxStorageBody = 50LL * 1024 * 1024;
constexpr qint64 kMaxBody = 8LL * 1024 * 1024;
constexpr qint64 kMaxHeaderBytes = 64 * 1024;
// Deeper JSON is refused: no payload of the application comes near it.
constexpr int kMaxJsonDepth = 64;
// One WebSocket message, and the channels one connection may join (the
// hosted service's default per client).
constexpr qint64 kMaxSocketMessage = 1024 * 1024;
constexpr int kMaxChannelsPerSocket = 100;
// Nesting of select embedding and of or/and trees in a query.
constexpr int kMaxQueryNesting = 8;
// Statement time limits per role, as the hosted project sets them.
constexpr int kAnonStatementMs = 3000;
constexpr int kAuthenticatedStatementMs = 8000;
constexpr int kServiceStatementMs = 60000;

qint64 bodyLimitFor(const QByteArray &path);

// Whether the JSON text nests arrays and objects at most maxDepth deep
// (brackets inside strings do not count). Malformed text is left to the parser.
bool jsonDepthWithin(const QByteArray &text, int maxDepth = kMaxJsonDepth);

// A listening socket that refuses a request body over the limit while it is
// still arriving, before the HTTP layer buffers it.
class GuardedTcpServer : public QTcpServer {
 public:
  using QTcpServer::QTcpServer;

  // The answer to the current request went out; the next one starts counting.
  static void requestAnswered(QTcpSocket *socket);
  // The connection became a WebSocket; its frames are limited there.
  static void upgraded(QTcpSocket *socket);
  static bool refused(QTcpSocket *socket);

 protected:
  void incomingConnection(qintptr handle) override;
};

}  // namespace sarvel::local_backend::limits
