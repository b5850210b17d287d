// The auth pages in the route table, registered when the library loads.

#include "core/ui/router/page_registry.h"
#include "features/auth/presentation/pages/sign_in_page.h"
#include "features/auth/presentation/pages/sign_up_page.h"

namespace sarvel {
namespace {

const bool registered = [] {
  registerPage(QStringLiteral("SignInPage"), [](platform::state::ProviderContainer &c,
                                                const platform::router::RouteState &) -> QWidget * { return new SignInPage(c); });
  registerPage(QStringLiteral("SignUpPage"), [](platform::state::ProviderContainer &c,
                                                const platform::router::RouteState &) -> QWidget * { return new SignUpPage(c); });
  return true;
}();

}  // namespace
}  // namespace sarvel
