/*
 * Turns router events into telemetry and hides the current snack bar on a push. Push, pop and
 * replace are each reduced to a destination, an origin and an action name, then reported by
 * onScreenChanged() through whichever shell hooks are set.
 */
#include "core/router/navigation_observers.h"

#include "core/composition/shell_hooks.h"

namespace sarvel {

QString extractRouteName(const std::optional<RouteInfo> &route) {
  if (!route) return QStringLiteral("unknown");
  if (!route->name.isEmpty()) return route->name;
  return route->typeName;
}

void SarvelTelemetryObserver::didPush(const RouteInfo &route, const std::optional<RouteInfo> &previous) {
  onScreenChanged(route, previous, QStringLiteral("push"));
}

void SarvelTelemetryObserver::didPop(const RouteInfo &route, const std::optional<RouteInfo> &previous) {
  // The arguments swap places: after a pop the user lands on the previous route and leaves the
  // popped one.
  onScreenChanged(previous, route, QStringLiteral("pop"));
}

void SarvelTelemetryObserver::didReplace(const RouteInfo &newRoute, const RouteInfo &oldRoute) {
  onScreenChanged(newRoute, oldRoute, QStringLiteral("replace"));
}

void SarvelTelemetryObserver::onScreenChanged(const std::optional<RouteInfo> &toRoute,
                                              const std::optional<RouteInfo> &fromRoute, const QString &action) {
  const QString to = extractRouteName(toRoute);
  const QString from = extractRouteName(fromRoute);
  // Popping the last route has no destination, so nothing is reported. A first push still is, with
  // "unknown" as its origin.
  if (to == QLatin1String("unknown")) return;
  const ShellHooks &hooks = shellHooks();
  if (hooks.breadcrumb) {
    Json data = Json::object();
    data["from"] = from;
    data["to"] = to;
    data["action"] = action;
    hooks.breadcrumb(QStringLiteral("navigation.route"),
                     QStringLiteral("Navigation [%1]: %2 -> %3").arg(action, from, to), data);
  }
  if (hooks.trackEvent) {
    Json props = Json::object();
    props["screen_name"] = to;
    props["previous_screen"] = from;
    props["action"] = action;
    hooks.trackEvent(QStringLiteral("screen_view"), props);
  }
}

void RouteSnackBarDismissObserver::didPush(const RouteInfo &, const std::optional<RouteInfo> &) {
  // Pop and replace have no override here, so this observer acts on pushes alone.
  if (const auto &hide = shellHooks().hideCurrentSnackBar) hide();
}

}  // namespace sarvel
