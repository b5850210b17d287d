/*
 * Registers the masses feature's list and form pages by name. Each page has a builder that
 * receives the state container and the route, and returns a new widget without a parent, for the
 * caller to own.
 */
#include "features/masses/masses_feature.h"

#include "core/composition/feature_registry.h"
#include "features/masses/presentation/pages/mass_form_page.h"
#include "features/masses/presentation/pages/masses_list_page.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void registerMassesFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution masses;
  masses.feature = QStringLiteral("masses");
  masses.pages = {
      {QStringLiteral("MassesListPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new MassesListPage(c); }},
      {QStringLiteral("MassFormPage"),
       [](ProviderContainer &c, const RouteState &s) -> QWidget * {
         // A missing id and an empty one are treated alike: the form page then gets no id.
         const QString id = s.param(QStringLiteral("id"), QString());
         return new MassFormPage(c, id.isEmpty() ? std::nullopt : std::optional<QString>(id));
       }},
  };
  registry.add(std::move(masses));
}

}  // namespace sarvel
