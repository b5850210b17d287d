/*
 * Bundles the factories of the three security pages under one feature name and hands them to the
 * registry as a single contribution.
 */
#include "features/security/security_feature.h"

#include "core/composition/feature_registry.h"
#include "features/security/presentation/pages/security_settings_page.h"
#include "features/security/presentation/pages/setup_2fa_page.h"
#include "features/security/presentation/pages/verify_2fa_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerSecurityFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution security;
  security.feature = QStringLiteral("security");
  // Pages are found by these names, so they have to match the route table's spelling. Each factory
  // call returns a new page without a parent, which the caller takes over.
  security.pages = {
      {QStringLiteral("Setup2FAPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new Setup2FAPage(c); }},
      {QStringLiteral("Verify2FAPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new Verify2FAPage(c); }},
      {QStringLiteral("SecuritySettingsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new SecuritySettingsPage(c); }},
  };
  registry.add(std::move(security));
}

}  // namespace sarvel
