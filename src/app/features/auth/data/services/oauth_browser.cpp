#include "features/auth/data/services/oauth_browser.h"

#include <QCoreApplication>
#include <QDesktopServices>

namespace sarvel {

SystemOAuthBrowser::SystemOAuthBrowser() {
  QDesktopServices::setUrlHandler(QString::fromLatin1(kAuthCallbackScheme), this, "handleUrl");
}

SystemOAuthBrowser::~SystemOAuthBrowser() {
  // The handler table goes with Qt's globals; after the application object is
  // gone there is nothing left to unhook from.
  if (QCoreApplication::instance()) QDesktopServices::unsetUrlHandler(QString::fromLatin1(kAuthCallbackScheme));
}

bool SystemOAuthBrowser::open(const QUrl &url) { return QDesktopServices::openUrl(url); }

void SystemOAuthBrowser::setCallbackHandler(std::function<void(const QUrl &)> handler) {
  handler_ = std::move(handler);
}

void SystemOAuthBrowser::handleUrl(const QUrl &url) {
  if (handler_) handler_(url);
}

const platform::state::Provider<std::shared_ptr<OAuthBrowser>> oauthBrowserProvider(
    "oauthBrowserProvider",
    [](const platform::state::Ref &) -> std::shared_ptr<OAuthBrowser> { return std::make_shared<SystemOAuthBrowser>(); });

}  // namespace sarvel
