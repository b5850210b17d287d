#pragma once

// Route table entries and the result of matching a location against them.

#include <QMap>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace sarvel::platform::router {

// A location split into its path and query.
struct Location {
  QString path;                    // "/admin/core"
  QMap<QString, QString> query;    // {"tab": "3"}
  QString text;                    // the location as given, path and query

  static Location parse(const QString &location);
};

// What a page builder receives about the matched location.
struct RouteState {
  Location location;                   // the whole requested location
  QString matchedLocation;             // the location of this route ("/families/123")
  QString fullPath;                    // the route's pattern ("/families/:id")
  QString name;                        // the route's name, may be empty
  QMap<QString, QString> pathParameters;

  QString param(const QString &key, const QString &fallback = QString()) const {
    return pathParameters.value(key, fallback);
  }
  QString queryParam(const QString &key) const { return location.query.value(key); }
};

using PageBuilder = std::function<QWidget *(const RouteState &)>;

// One route: a path (absolute at the top, relative below a parent), an
// optional name, the page and the child routes.
struct Route {
  QString path;
  QString name;
  PageBuilder build;
  std::vector<Route> children;
};

class ShellFrame;
// Builds the frame of a shell route around the nested navigator's view.
using ShellBuilder = std::function<ShellFrame *(QWidget *navigatorView)>;

// One entry of the top-level table: either a plain route or a shell route
// whose children are shown inside a nested navigator.
struct TopRoute {
  std::optional<Route> route;
  ShellBuilder shell;                 // set for a shell route
  std::vector<Route> shellChildren;   // the shell's routes (absolute paths)
  QString shellLabel;                 // debug label of the nested navigator

  static TopRoute plain(Route r) {
    TopRoute t;
    t.route = std::move(r);
    return t;
  }
  static TopRoute shellRoute(QString label, ShellBuilder builder, std::vector<Route> children) {
    TopRoute t;
    t.shellLabel = std::move(label);
    t.shell = std::move(builder);
    t.shellChildren = std::move(children);
    return t;
  }
};

// One matched route of the chain, parent first.
struct MatchedRoute {
  const Route *route = nullptr;
  RouteState state;
};

struct RouteMatchList {
  Location location;
  int shellIndex = -1;                 // index of the matched shell route, -1 outside any shell
  std::vector<MatchedRoute> chain;     // parent routes first, the matched page last
  bool empty() const { return chain.empty(); }
};

// Matches a location against the table: full matches only, in table order,
// children before the next sibling.
RouteMatchList matchLocation(const std::vector<TopRoute> &routes, const QString &location);

// Location of a named route with its parameters and query; empty when the
// name is unknown or a parameter is missing.
QString namedLocation(const std::vector<TopRoute> &routes, const QString &name,
                      const QMap<QString, QString> &pathParameters = {},
                      const QMap<QString, QString> &query = {});

}  // namespace sarvel::platform::router
