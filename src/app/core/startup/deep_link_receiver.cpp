/*
 * Hands one address per connection from a newly started process to the one already running, over a
 * local socket. The sender writes the address and a line feed and waits for the bytes to leave;
 * the listener gathers them in a Connection, checks them with parseAddress and gives the result to
 * deliver. Until setTarget supplies a target, deliver queues addresses, so listen can run long
 * before the application can handle one. A connection ends once, by a finished address, a close or
 * the deadline, and its done flag keeps the other two from acting afterwards.
 */
#include "core/startup/deep_link_receiver.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QStringDecoder>
#include <memory>
#include <qcoro/qcorolocalsocket.h>

#include "core/composition/feature_registry.h"
#include "core/utils/product_info.h"
#include "core/window/app_window.h"
#include "platform/state/provider_container.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

#ifdef Q_OS_LINUX
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace sarvel {
namespace {

using platform::system::printLine;

void deepLinkLog(const QString &text) { printLine(QStringLiteral("[DeepLink] ") + text); }

// The peer of a connected local socket runs as this user. The socket folder is
// private already; this also refuses a socket someone else put in its place.
bool peerIsSameUser(const QLocalSocket &socket) {
#ifdef Q_OS_LINUX
  ucred credentials{};
  socklen_t length = sizeof(credentials);
  const auto fd = static_cast<int>(socket.socketDescriptor());
  // Without an open descriptor or an answer from the kernel the peer counts as another user, so a
  // failed check refuses the connection.
  if (fd < 0 || getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0) return false;
  return credentials.uid == getuid();
#else
  Q_UNUSED(socket);
  return true;
#endif
}

QString currentUserTag() {
#ifdef Q_OS_UNIX
  return QString::number(getuid());
#else
  QString name;
  // Keeps ASCII letters and digits only, so the tag fits in a socket name: "user.01 x" becomes
  // "user01x". A name with none of them falls back to "user".
  for (const QChar c : qEnvironmentVariable("USERNAME"))
    if (c.isLetterOrNumber() && c.unicode() < 128) name += c;
  return name.isEmpty() ? QStringLiteral("user") : name;
#endif
}

// One incoming connection: its bytes until the line ends or the peer closes.
struct Connection {
  // Turns null when the socket is deleted, since handlers holding this Connection may still run
  // afterwards.
  QPointer<QLocalSocket> socket;
  QByteArray buffer;
  bool done = false;
  platform::system::Timer deadline;
};

}  // namespace

DeepLinkReceiver::DeepLinkReceiver(QString serverName, QObject *parent)
    : QObject(parent), serverName_(std::move(serverName)) {}

DeepLinkReceiver::~DeepLinkReceiver() = default;

QString DeepLinkReceiver::serverNameForCurrentUser() {
  const QString name = QStringLiteral("sarvel-deep-link-") + currentUserTag();
  const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // A full path makes the socket land in the runtime folder; for user id 1000 the file is
  // sarvel-deep-link-1000. With no such folder the bare name leaves the place to Qt.
  return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

std::optional<QUrl> DeepLinkReceiver::addressFromArguments(const QStringList &arguments) {
  const QString prefix = QString::fromLatin1(kAuthCallbackScheme) + QLatin1Char(':');
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    // The first argument with the prefix decides: if it fails the checks, the result is empty and
    // later arguments are not tried.
    if (!arguments[i].startsWith(prefix, Qt::CaseInsensitive)) continue;
    // The same checks as an address handed over by another instance.
    const Parsed parsed = parseAddress(arguments[i].toUtf8());
    if (!parsed.url) deepLinkLog(QStringLiteral("Ignored an address argument: ") + parsed.reason);
    return parsed.url;
  }
  return std::nullopt;
}

DeepLinkReceiver::Parsed DeepLinkReceiver::parseAddress(const QByteArray &bytes) {
  // The limit is inclusive and tested before decoding: 4096 bytes pass, 4097 are refused.
  if (bytes.size() > kMaxAddressBytes)
    return {std::nullopt, QStringLiteral("longer than %1 bytes").arg(kMaxAddressBytes)};
  QStringDecoder decoder(QStringDecoder::Utf8);
  const QString text = decoder.decode(bytes);
  if (decoder.hasError() || text.isEmpty()) return {std::nullopt, QStringLiteral("not a valid address")};
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.scheme().isEmpty()) return {std::nullopt, QStringLiteral("not a valid address")};
  // QUrl lower-cases the scheme while parsing, so an argument that matched the prefix in capitals
  // still passes this exact comparison.
  if (url.scheme() != QLatin1String(kAuthCallbackScheme))
    return {std::nullopt, QStringLiteral("not a %1 address (scheme \"%2\")")
                              .arg(QString::fromLatin1(kAuthCallbackScheme), url.scheme())};
  return {url, QString()};
}

QString DeepLinkReceiver::loggable(const QUrl &url) {
  return url.toString(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo);
}

// Both parameters are taken by value because they must outlive the caller's arguments while the
// coroutine is suspended. True means the bytes left this process, not that the other side accepted
// the address.
QCoro::Task<bool> DeepLinkReceiver::sendToRunningInstance(QString serverName, QUrl url) {
  // The fully encoded form holds no raw line feed, so the one appended below is the only end of
  // line the receiver can find.
  const QByteArray bytes = url.toString(QUrl::FullyEncoded).toUtf8();
  if (bytes.size() > kMaxAddressBytes) {
    deepLinkLog(QStringLiteral("Address too long to hand over: ") + loggable(url));
    co_return false;
  }
  QLocalSocket socket;
  socket.connectToServer(serverName);
  if (socket.state() == QLocalSocket::ConnectingState) {
    auto connecting = qCoro(socket).waitForConnected(std::chrono::milliseconds(2000));
    co_await connecting;
  }
  if (socket.state() != QLocalSocket::ConnectedState) co_return false;
  // Must come before the write, so that a refused peer gets no part of the address.
  if (!peerIsSameUser(socket)) {
    deepLinkLog(QStringLiteral("The deep-link socket belongs to another user; nothing sent"));
    socket.abort();
    co_return false;
  }
  const QByteArray line = bytes + '\n';
  if (socket.write(line) != line.size()) co_return false;
  // Each round waits up to two seconds for progress; a timeout or a lost connection leaves bytes
  // unsent, and the result is then false.
  while (socket.bytesToWrite() > 0 && socket.state() == QLocalSocket::ConnectedState) {
    auto flushing = qCoro(socket).waitForBytesWritten(std::chrono::milliseconds(2000));
    if (!co_await flushing) break;
  }
  const bool sent = socket.bytesToWrite() == 0;
  socket.disconnectFromServer();
  if (sent) deepLinkLog(QStringLiteral("Handed over to the running instance: ") + loggable(url));
  co_return sent;
}

bool DeepLinkReceiver::listen() {
  if (server_ && server_->isListening()) return true;
  // The server object survives a failed attempt, so a later call reuses it and newConnection is
  // not connected twice.
  if (!server_) {
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &DeepLinkReceiver::acceptConnection);
  }
  // Listening replaces whatever socket has the name, so first make sure no
  // live instance owns it; a socket left by one that died is taken over.
  {
    QLocalSocket probe;
    probe.connectToServer(serverName_);
    // A connection still being made counts as alive too. The owner sees the probe as a connection
    // without bytes, which its finish step drops silently.
    const bool alive = probe.state() != QLocalSocket::UnconnectedState;
    probe.abort();
    if (alive) {
      deepLinkLog(QStringLiteral("Another instance receives the deep links"));
      return false;
    }
  }
  if (server_->listen(serverName_)) return true;
  // Only a name in use is worth a second attempt: the leftover socket is removed and listening is
  // tried once more.
  if (server_->serverError() == QAbstractSocket::AddressInUseError) {
    QLocalServer::removeServer(serverName_);
    if (server_->listen(serverName_)) return true;
  }
  deepLinkLog(QStringLiteral("Cannot receive deep links: ") + server_->errorString());
  return false;
}

bool DeepLinkReceiver::isListening() const { return server_ && server_->isListening(); }

void DeepLinkReceiver::setTarget(Target target) {
  target_ = std::move(target);
  if (!target_) return;
  // The queue is emptied before the first call, so an address delivered from within the target
  // cannot change the list being walked. An empty target returns earlier and leaves the queue as
  // it is.
  const QList<QUrl> waiting = std::exchange(pending_, {});
  for (const QUrl &url : waiting) target_(url);
}

void DeepLinkReceiver::deliver(const QUrl &url) {
  if (target_) {
    target_(url);
    return;
  }
  // The oldest addresses win: with four waiting, the fifth is logged and dropped.
  if (pending_.size() >= kMaxPending) {
    deepLinkLog(QStringLiteral("Too many addresses before start-up finished; dropped: ") + loggable(url));
    return;
  }
  pending_.append(url);
}

void DeepLinkReceiver::open(const FeatureRegistry &features, platform::state::ProviderContainer &container,
                            const QUrl &url) {
  if (!features.openDeepLink(container, url)) deepLinkLog(QStringLiteral("No handler takes the address: ") + loggable(url));
}

QUrl DeepLinkReceiver::activationAddress() {
  return QUrl(QString::fromLatin1(kAuthCallbackScheme) + QStringLiteral("://activate"));
}

bool DeepLinkReceiver::isActivation(const QUrl &url) {
  // Matches with or without a final slash; any longer path makes it an ordinary address.
  return url.scheme() == QLatin1String(kAuthCallbackScheme) && url.host() == QLatin1String("activate") &&
         (url.path().isEmpty() || url.path() == QLatin1String("/"));
}

void DeepLinkReceiver::deliverToApplication(const QUrl &url) {
  if (AppWindow *window = AppWindow::instance()) window->bringToFront();
  if (isActivation(url)) return;
  // Without a global container the address goes no further; the window has still come forward.
  if (auto *container = platform::state::ProviderContainer::global()) open(appFeatures(), *container, url);
}

void DeepLinkReceiver::acceptConnection() {
  while (QLocalSocket *socket = server_->nextPendingConnection()) {
    socket->setParent(this);
    if (!peerIsSameUser(*socket)) {
      deepLinkLog(QStringLiteral("Dropped a connection of another user"));
      socket->abort();
      socket->deleteLater();
      continue;
    }
    // Room for the longest address plus a carriage return and line feed, 4098 bytes in all.
    socket->setReadBufferSize(kMaxAddressBytes + 2);
    // The two socket handlers own the Connection, so it goes when the socket is destroyed. The
    // timer sits inside it and holds a weak pointer, as a strong one would make it keep itself
    // alive.
    auto connection = std::make_shared<Connection>();
    connection->socket = socket;
    QPointer<DeepLinkReceiver> self(this);

    // One address a connection, at its line end or when the peer closes.
    auto finish = [self, weak = std::weak_ptr<Connection>(connection)](bool closed) {
      const auto c = weak.lock();
      if (!c || c->done || !self) return;
      QByteArray bytes;
      // A line feed is looked for first, so "a\nb" yields "a" and the rest is ignored. Without
      // one, an overlong buffer or a close ends the wait; a shorter buffer on an open connection
      // returns and waits for more.
      const qsizetype end = c->buffer.indexOf('\n');
      if (end >= 0) {
        bytes = c->buffer.left(end);
      } else if (c->buffer.size() > kMaxAddressBytes) {
        bytes = c->buffer;  // refused below as too long
      } else if (closed) {
        bytes = c->buffer;
      } else {
        return;
      }
      // Set before disconnecting, because that can emit disconnected at once and enter finish
      // again.
      c->done = true;
      c->deadline.stop();
      if (c->socket) c->socket->disconnectFromServer();
      if (bytes.endsWith('\r')) bytes.chop(1);
      if (bytes.isEmpty()) return;
      const Parsed parsed = parseAddress(bytes);
      if (!parsed.url) {
        deepLinkLog(QStringLiteral("Dropped an address: ") + parsed.reason);
        return;
      }
      deepLinkLog(QStringLiteral("Received ") + loggable(*parsed.url));
      self->deliver(*parsed.url);
    };

    // Never hold more than one address and its line end.
    auto take = [](Connection &c) {
      if (!c.socket) return;
      // With 4000 bytes already held, at most 98 more are read.
      const qint64 room = kMaxAddressBytes + 2 - c.buffer.size();
      if (room > 0) c.buffer += c.socket->read(room);
      if (c.done || room <= 0) c.socket->readAll();
    };
    auto onReadable = [connection, finish, take] {
      if (connection->done) return;
      take(*connection);
      finish(false);
    };
    connect(socket, &QLocalSocket::readyRead, this, onReadable);
    connect(socket, &QLocalSocket::disconnected, this, [connection, finish, take] {
      // Reads what arrived together with the close, so an address sent without a line feed is
      // still complete when finish runs.
      if (!connection->done) take(*connection);
      finish(true);
      if (connection->socket) connection->socket->deleteLater();
    });
    // Runs once from the moment of acceptance and is not restarted by incoming bytes, so a slow
    // sender gets no extra time.
    connection->deadline.startSingleShot(kConnectionTimeoutMs, [weak = std::weak_ptr<Connection>(connection)] {
      const auto c = weak.lock();
      if (!c || c->done) return;
      // Must precede abort: the disconnected handler would otherwise take the partial buffer for a
      // whole address.
      c->done = true;
      deepLinkLog(QStringLiteral("Dropped a connection that sent no complete address"));
      if (c->socket) {
        c->socket->abort();
        c->socket->deleteLater();
      }
    });
    // Bytes that came with the connection itself.
    if (socket->bytesAvailable() > 0) onReadable();
  }
}

}  // namespace sarvel
