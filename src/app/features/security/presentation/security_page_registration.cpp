// The security pages in the route table, registered when the library loads.

#include "core/ui/router/page_registry.h"
#include "features/security/presentation/pages/security_settings_page.h"
#include "features/security/presentation/pages/setup_2fa_page.h"
#include "features/security/presentation/pages/verify_2fa_page.h"

namespace sarvel {
namespace {

// The constant exists for its initialiser, which runs the registrations without any caller. The
// factories ignore the route state and return a new page without a parent, so the caller has to
// take it over. registerSecurityFeature() uses the same three names, so a rename has to be made in
// both places.
const bool registered = [] {
  registerPage(QStringLiteral("Setup2FAPage"), [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
    return new Setup2FAPage(c);
  });
  registerPage(QStringLiteral("Verify2FAPage"), [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
    return new Verify2FAPage(c);
  });
  registerPage(QStringLiteral("SecuritySettingsPage"), [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
    return new SecuritySettingsPage(c);
  });
  return true;
}();

}  // namespace
}  // namespace sarvel
