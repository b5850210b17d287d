#include "main.h"

#include <QCoreApplication>
#include <QUrl>

#include "core/composition/feature_registry.h"
#include "core/startup/deep_link_receiver.h"
#include "core/startup/error_handlers.h"
#include "core/startup/scheme_registration.h"
#include "core/startup/startup.h"
#include "platform/state/provider_container.h"

namespace sarvel {

namespace {
QCoro::Task<> startupBody() {
  // Started by the browser with a deep link while an instance runs: hand the
  // address over and leave before anything else starts.
  const QString serverName = DeepLinkReceiver::serverNameForCurrentUser();
  const std::optional<QUrl> link = DeepLinkReceiver::addressFromArguments(QCoreApplication::arguments());
  if (link) {
    auto handing = DeepLinkReceiver::sendToRunningInstance(serverName, *link);
    if (co_await handing) {
      QMetaObject::invokeMethod(
          QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
      co_return;
    }
  }

  auto *receiver = new DeepLinkReceiver(serverName, QCoreApplication::instance());
  receiver->listen();
  if (link) receiver->deliver(*link);
  SchemeRegistration::registerAtStartup();

  co_await Startup::run(Startup::defaults());

  // Addresses wait until the provider container runs.
  if (Startup::current() && Startup::current()->container()) {
    receiver->setTarget([](const QUrl &url) {
      if (auto *container = platform::state::ProviderContainer::global())
        DeepLinkReceiver::open(appFeatures(), *container, url);
    });
  }
}
}  // namespace

void main() {
  // Everything runs inside the guarded zone; main returns at once and the
  // host runs the event loop.
  ErrorHandlers::runGuarded(startupBody());
}

}  // namespace sarvel
