/*
 * Registers the settings feature: a factory for each of its two pages, the provider bound to the
 * user, and two hooks that reload the logo and the signature through their notifiers.
 */
#include "features/settings/settings_feature.h"

#include "core/composition/feature_registry.h"
#include "features/settings/presentation/pages/settings_page.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/signature_notifier.h"

namespace sarvel {

void registerSettingsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution settings;
  settings.feature = QStringLiteral("settings");
  settings.userBoundProviders = {&logoNotifierProvider};
  settings.pages = {
      {QStringLiteral("SettingsPage"),
       [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
         return new SettingsPage(c);
       }},
      {QStringLiteral("DevToolsPage"),
       [](platform::state::ProviderContainer &, const platform::router::RouteState &) -> QWidget * {
         return new DevToolsPage();
       }},
  };
  // The contribution is moved away here, so it must be complete before this call. The hooks belong
  // to the registry itself and are set apart from it.
  registry.add(std::move(settings));
  LayerHooks &hooks = registry.hooks();
  // The logo reference kept in the settings: the logo widget's fallback.
  hooks.reloadLogo = [](platform::state::ProviderContainer &c) -> QCoro::Task<> {
    // The hook's task ends only when the load has ended, so a caller can wait for it.
    auto loading = c.notifier(logoNotifierProvider).loadLogo();
    co_await loading;
  };
  hooks.reloadSignature = [](platform::state::ProviderContainer &c) -> QCoro::Task<> {
    auto loading = c.notifier(signatureNotifierProvider).loadSignature();
    co_await loading;
  };
}

}  // namespace sarvel
