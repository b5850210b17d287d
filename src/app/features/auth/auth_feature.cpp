#include "features/auth/auth_feature.h"

#include "core/composition/feature_registry.h"
#include "features/auth/data/services/oauth_browser.h"
#include "features/auth/presentation/pages/password_change_required_page.h"
#include "features/auth/presentation/pages/sign_in_page.h"
#include "features/auth/presentation/pages/sign_up_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerAuthFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution auth;
  auth.feature = QStringLiteral("auth");
  auth.pages = {
      {QStringLiteral("SignInPage"), [](ProviderContainer &c, const RouteState &) -> QWidget * { return new SignInPage(c); }},
      {QStringLiteral("SignUpPage"), [](ProviderContainer &c, const RouteState &) -> QWidget * { return new SignUpPage(c); }},
      {QStringLiteral("PasswordChangeRequiredPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new PasswordChangeRequiredPage(c); }},
  };
  // The Google sign-in comes back as a deep link to the browser bridge.
  auth.deepLinkHandlers.push_back([](ProviderContainer &c, const QUrl &url) {
    const std::shared_ptr<OAuthBrowser> browser = c.read(oauthBrowserProvider);
    auto *system = dynamic_cast<SystemOAuthBrowser *>(browser.get());
    if (!system) return false;
    system->handleUrl(url);
    return true;
  });
  registry.add(std::move(auth));
}

}  // namespace sarvel
