#include "core/router/app_router.h"

#include <stdexcept>

#include "core/composition/feature_registry.h"

namespace sarvel {

int tabIndexOf(const platform::router::RouteState &state) {
  bool ok = false;
  const int tab = state.queryParam(QStringLiteral("tab")).toInt(&ok);
  return ok ? tab : 0;
}

// The route table and the guard belong to the composition, above every layer.
const platform::state::Provider<std::shared_ptr<platform::router::Router>> routerProvider(
    "routerProvider", [](const platform::state::Ref &ref) {
      const auto &hook = appFeatures().hooks().router;
      if (!hook) throw std::logic_error("no route table: the application's composition is not loaded");
      return hook(ref);
    });

}  // namespace sarvel
