#pragma once

// Observers of the router's navigators: told of every push, pop and replace,
// on the root navigator and inside shells alike.

#include <QString>
#include <optional>

namespace sarvel::platform::router {

// What an observer learns of a route: its own name (may be empty) and the
// name of its kind.
struct RouteInfo {
  QString name;
  QString typeName;
  bool operator==(const RouteInfo &) const = default;
};

inline const QString kPageRouteType = QStringLiteral("PremiumPageRoute");
inline const QString kDialogRouteType = QStringLiteral("DialogRoute");
inline const QString kMaterialRouteType = QStringLiteral("MaterialPageRoute");
inline const QString kErrorRouteType = QStringLiteral("ErrorPageRoute");

class NavigatorObserver {
 public:
  virtual ~NavigatorObserver() = default;
  // A route was pushed on top of `previous` (none for the first route).
  virtual void didPush(const RouteInfo &route, const std::optional<RouteInfo> &previous) {}
  // `route` was popped, uncovering `previous` (none when nothing is left).
  virtual void didPop(const RouteInfo &route, const std::optional<RouteInfo> &previous) {}
  // `newRoute` took the place of `oldRoute`.
  virtual void didReplace(const RouteInfo &newRoute, const RouteInfo &oldRoute) {}
};

}  // namespace sarvel::platform::router
