#pragma once

// The system browser that Google sign-in opens, and the receiver of the
// application's deep links that brings the "login-callback" back.

#include <QObject>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/utils/product_info.h"
#include "platform/state/provider_container.h"

namespace sarvel {

inline constexpr char kAuthCallbackPath[] = "login-callback";

class OAuthBrowser {
 public:
  virtual ~OAuthBrowser() = default;
  // False when no browser could be opened.
  virtual bool open(const QUrl &url) = 0;
  // Every deep link of the application's scheme goes to the handler (one at a time).
  virtual void setCallbackHandler(std::function<void(const QUrl &)> handler) = 0;
};

// QDesktopServices: the default browser, and the scheme's handler.
class SystemOAuthBrowser : public QObject, public OAuthBrowser {
  Q_OBJECT
 public:
  SystemOAuthBrowser();
  ~SystemOAuthBrowser() override;
  bool open(const QUrl &url) override;
  void setCallbackHandler(std::function<void(const QUrl &)> handler) override;

 public slots:
  void handleUrl(const QUrl &url);

 private:
  std::function<void(const QUrl &)> handler_;
};

extern const platform::state::Provider<std::shared_ptr<OAuthBrowser>> oauthBrowserProvider;

}  // namespace sarvel
