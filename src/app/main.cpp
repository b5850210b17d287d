#include "main.h"

#include <QCoreApplication>
#include <QUrl>

#include "core/composition/feature_registry.h"
#include "core/startup/deep_link_receiver.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/startup/scheme_registration.h"
#include "core/startup/startup.h"

namespace sarvel {

namespace {
QCoro::Task<> startupBody() {
  // A second start (by the user, or by the browser with a deep link) while an
  // instance runs hands its address over, so that the running window comes
  // forward on the one local database, and leaves before anything else starts.
  const QString serverName = DeepLinkReceiver::serverNameForCurrentUser();
  const std::optional<QUrl> link = DeepLinkReceiver::addressFromArguments(QCoreApplication::arguments());
  auto handing = DeepLinkReceiver::sendToRunningInstance(serverName, link.value_or(DeepLinkReceiver::activationAddress()));
  if (co_await handing) {
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    co_return;
  }

  auto *receiver = new DeepLinkReceiver(serverName, QCoreApplication::instance());
  receiver->listen();
  if (link) receiver->deliver(*link);
  SchemeRegistration::registerAtStartup();

  // The run ends while Qt still exists: the container's services unhook from
  // Qt before its global objects go away at process exit.
  QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, QCoreApplication::instance(),
                   [receiver] {
                     receiver->setTarget({});
                     Startup::shutdown();
                   });

  co_await Startup::run(Startup::defaults());

  // Addresses wait until start-up has finished.
  receiver->setTarget(&DeepLinkReceiver::deliverToApplication);
}
}  // namespace

void main() {
  // Everything runs inside the guarded zone; main returns at once and the
  // host runs the event loop.
  ErrorHandlers::runGuarded(startupBody());
}

}  // namespace sarvel
