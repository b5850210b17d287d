#pragma once

// Pages of the route table by class name. Subsystems register their pages;
// a route whose page is not registered shows a plain page with its name.

#include <QString>
#include <functional>

#include "platform/router/route_match.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

using AppPageBuilder =
    std::function<QWidget *(platform::state::ProviderContainer &container, const platform::router::RouteState &state)>;

void registerPage(const QString &pageClass, AppPageBuilder builder);
// The registered builder, or none.
AppPageBuilder registeredPage(const QString &pageClass);

}  // namespace sarvel
