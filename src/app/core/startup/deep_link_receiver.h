#pragma once

// One instance per user receives the application's deep links. A program
// started by the browser with a "sarvel:" address hands it to the running
// instance over a local socket that only the same user can reach, and exits;
// the running instance checks each address and passes it to the OAuth
// browser bridge on the UI thread.

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

class QLocalServer;

namespace sarvel {
namespace platform::state {
class ProviderContainer;
}
class FeatureRegistry;

class DeepLinkReceiver : public QObject {
  Q_OBJECT
 public:
  // Longest address accepted, in bytes of UTF-8.
  static constexpr qsizetype kMaxAddressBytes = 4096;
  // Addresses kept while start-up has not finished yet.
  static constexpr int kMaxPending = 4;
  // A connection that sends nothing complete in this time is closed.
  static constexpr qint64 kConnectionTimeoutMs = 5000;

  using Target = std::function<void(const QUrl &)>;

  explicit DeepLinkReceiver(QString serverName, QObject *parent = nullptr);
  ~DeepLinkReceiver() override;

  // The socket of the current user: in the user's private runtime folder and
  // named after the user.
  static QString serverNameForCurrentUser();

  // The first "sarvel:" argument (the program name excluded), when it passes
  // the checks of parseAddress.
  static std::optional<QUrl> addressFromArguments(const QStringList &arguments);

  // An address as received: accepted only when it is a valid "sarvel" address
  // of bounded length; otherwise the reason, fit for the log.
  struct Parsed {
    std::optional<QUrl> url;
    QString reason;
  };
  static Parsed parseAddress(const QByteArray &bytes);

  // The address for the log: no query, fragment or user information.
  static QString loggable(const QUrl &url);

  // Sends the address to the instance listening on the name; false when none
  // listens (or it is not the same user's).
  static QCoro::Task<bool> sendToRunningInstance(QString serverName, QUrl url);

  // Starts listening; a socket left by an instance that died is replaced, a
  // live one is left to its owner (false).
  bool listen();
  bool isListening() const;

  // Where accepted addresses go; those received before are passed on now.
  void setTarget(Target target);
  // Passes an address on (kept until a target is set).
  void deliver(const QUrl &url);

  // Offers an accepted address to the features' deep-link handlers.
  static void open(const FeatureRegistry &features, platform::state::ProviderContainer &container, const QUrl &url);

  // The address a second start of the application sends to the running
  // instance: it only asks for the window to come forward.
  static QUrl activationAddress();
  static bool isActivation(const QUrl &url);
  // What the running application does with a handed-over address: the
  // window comes forward; any other address than the activation goes on to
  // the OAuth browser bridge of the running container.
  static void deliverToApplication(const QUrl &url);

 private:
  void acceptConnection();

  QString serverName_;
  QLocalServer *server_ = nullptr;
  Target target_;
  QList<QUrl> pending_;
};

}  // namespace sarvel
