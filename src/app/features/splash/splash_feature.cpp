/*
 * Registers a contribution named "splash" whose page factory builds a SplashPage on request.
 */
#include "features/splash/splash_feature.h"

#include "core/composition/feature_registry.h"
#include "features/splash/presentation/splash_page.h"

namespace sarvel {

void registerSplashFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution splash;
  splash.feature = QStringLiteral("splash");
  splash.pages = {{QStringLiteral("SplashPage"),
                   [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                     // Created without a parent, so ownership passes to the caller of the factory.
                     return new SplashPage(c);
                   }}};
  registry.add(std::move(splash));
}

}  // namespace sarvel
