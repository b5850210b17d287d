#pragma once

// Observers of the router: navigation telemetry and the dismissal of a
// snack bar left over from the previous screen.

#include "platform/router/navigator_observer.h"

namespace sarvel {

using platform::router::RouteInfo;

// "unknown" for no route, else the route's own name when not empty, else its type's.
QString extractRouteName(const std::optional<RouteInfo> &route);

class SarvelTelemetryObserver : public platform::router::NavigatorObserver {
 public:
  void didPush(const RouteInfo &route, const std::optional<RouteInfo> &previous) override;
  void didPop(const RouteInfo &route, const std::optional<RouteInfo> &previous) override;
  void didReplace(const RouteInfo &newRoute, const RouteInfo &oldRoute) override;

 private:
  void onScreenChanged(const std::optional<RouteInfo> &to, const std::optional<RouteInfo> &from, const QString &action);
};

class RouteSnackBarDismissObserver : public platform::router::NavigatorObserver {
 public:
  void didPush(const RouteInfo &route, const std::optional<RouteInfo> &previous) override;
};

}  // namespace sarvel
