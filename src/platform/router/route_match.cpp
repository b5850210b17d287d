/*
 * Matches a location against a tree of route patterns and, the other way round, builds a location
 * from a route's name. Matching walks the tree depth first, consuming path segments and growing a
 * chain of matched routes from parent to child, and backtracks when a branch leaves segments over.
 * Naming walks the same tree to find the full pattern, then fills in its parameters. Both accept
 * top entries that are either a single route or a shell with children of its own.
 */
#include "platform/router/route_match.h"

#include <QUrl>
#include <QUrlQuery>

namespace sarvel::platform::router {
namespace {

// Empty parts are skipped, so "/" has no segments and "/a//b/" has the two segments a and b.
QStringList segmentsOf(const QString &path) { return path.split(QLatin1Char('/'), Qt::SkipEmptyParts); }

// A child starting with a slash stands alone. The root parent is a separate case so that "/" and
// "books" give "/books", not "//books".
QString joinPath(const QString &parent, const QString &child) {
  if (child.startsWith(QLatin1Char('/'))) return child;
  if (parent.isEmpty() || parent == QLatin1String("/")) return QLatin1Char('/') + child;
  return parent + QLatin1Char('/') + child;
}

// Matches pattern segments against the beginning of the location's segments.
// Returns the number of segments consumed, or -1.
int matchPrefix(const QStringList &pattern, const QStringList &segments, int offset,
                QMap<QString, QString> &params) {
  // Also keeps the index into segments below in range.
  if (offset + pattern.size() > segments.size()) return -1;
  for (int i = 0; i < pattern.size(); ++i) {
    const QString &p = pattern[i];
    const QString &s = segments[offset + i];
    if (p.startsWith(QLatin1Char(':'))) {
      // Entries may already be written when a later segment fails, so the caller passes a copy it
      // can throw away.
      params.insert(p.mid(1), s);
    } else if (p != s) {
      return -1;
    }
  }
  // A pattern without segments, such as "/", returns 0: it matches anywhere and hands all the
  // remaining segments to its children.
  return pattern.size();
}

bool matchRoutes(const std::vector<Route> &routes, const QString &parentPath, const QStringList &segments,
                 int offset, const QMap<QString, QString> &params, const Location &location,
                 std::vector<MatchedRoute> &chain);

// Tries one route and, when it covers only the beginning, its children.
bool matchOne(const Route &route, const QString &parentPath, const QStringList &segments, int offset,
              const QMap<QString, QString> &params, const Location &location, std::vector<MatchedRoute> &chain) {
  const QString fullPath = joinPath(parentPath, route.path);
  QMap<QString, QString> own = params;
  const int used = matchPrefix(segmentsOf(route.path), segments, offset, own);
  if (used < 0) return false;
  const int next = offset + used;
  MatchedRoute m;
  // Points into the caller's route table, which must outlive the result and keep its routes in
  // place.
  m.route = &route;
  m.state.location = location;
  m.state.fullPath = fullPath;
  m.state.name = route.name;
  m.state.pathParameters = own;
  // For books, :id and edit nested in that order, "/books/7/edit" gives the matched locations
  // "/books", "/books/7" and "/books/7/edit", while the last fullPath is "/books/:id/edit".
  m.state.matchedLocation = QLatin1Char('/') + segments.mid(0, next).join(QLatin1Char('/'));
  chain.push_back(m);
  // Once all segments are used the route itself is the match, and its children are not tried.
  if (next == segments.size()) return true;
  if (matchRoutes(route.children, fullPath, segments, next, own, location, chain)) return true;
  // No child covered the rest, so the route leaves the chain before the next sibling is tried.
  chain.pop_back();
  return false;
}

bool matchRoutes(const std::vector<Route> &routes, const QString &parentPath, const QStringList &segments,
                 int offset, const QMap<QString, QString> &params, const Location &location,
                 std::vector<MatchedRoute> &chain) {
  // The first match in list order wins: a ":id" listed before "new" takes the segment "new" as its
  // parameter.
  for (const Route &route : routes)
    if (matchOne(route, parentPath, segments, offset, params, location, chain)) return true;
  return false;
}

bool findNamed(const Route &route, const QString &parentPath, const QString &name, QString &out);
bool findNamedIn(const std::vector<Route> &routes, const QString &parentPath, const QString &name, QString &out) {
  for (const Route &route : routes)
    if (findNamed(route, parentPath, name, out)) return true;
  return false;
}

bool findNamed(const Route &route, const QString &parentPath, const QString &name, QString &out) {
  const QString fullPath = joinPath(parentPath, route.path);
  // Unnamed routes are passed over, so a search for an empty name finds nothing.
  if (!route.name.isEmpty() && route.name == name) {
    out = fullPath;
    return true;
  }
  return findNamedIn(route.children, fullPath, name, out);
}

}  // namespace

Location Location::parse(const QString &location) {
  Location l;
  l.text = location;
  const qsizetype q = location.indexOf(QLatin1Char('?'));
  l.path = q < 0 ? location : location.left(q);
  if (l.path.isEmpty()) l.path = QStringLiteral("/");
  // "/a/?x=1" gives the path "/a"; the size check keeps the root "/" from becoming empty.
  if (l.path.size() > 1 && l.path.endsWith(QLatin1Char('/'))) l.path.chop(1);
  if (q >= 0) {
    const QUrlQuery query(location.mid(q + 1));
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) l.query.insert(key, value);
  }
  return l;
}

RouteMatchList matchLocation(const std::vector<TopRoute> &routes, const QString &location) {
  RouteMatchList result;
  result.location = Location::parse(location);
  const QStringList segments = segmentsOf(result.location.path);
  for (int i = 0; i < static_cast<int>(routes.size()); ++i) {
    const TopRoute &top = routes[static_cast<size_t>(i)];
    std::vector<MatchedRoute> chain;
    const bool ok = top.route ? matchOne(*top.route, QString(), segments, 0, {}, result.location, chain)
                              : matchRoutes(top.shellChildren, QString(), segments, 0, {}, result.location, chain);
    if (ok) {
      // The index of the shell's entry in the table, or -1 for a match outside any shell.
      result.shellIndex = top.route ? -1 : i;
      result.chain = std::move(chain);
      return result;
    }
  }
  // Without a match the result carries just the parsed location.
  return result;
}

QString namedLocation(const std::vector<TopRoute> &routes, const QString &name,
                      const QMap<QString, QString> &pathParameters, const QMap<QString, QString> &query) {
  QString pattern;
  bool found = false;
  for (const TopRoute &top : routes) {
    found = top.route ? findNamed(*top.route, QString(), name, pattern)
                      : findNamedIn(top.shellChildren, QString(), name, pattern);
    if (found) break;
  }
  if (!found) return {};
  QStringList out;
  for (const QString &seg : segmentsOf(pattern)) {
    if (seg.startsWith(QLatin1Char(':'))) {
      const QString key = seg.mid(1);
      // A missing parameter makes the whole result empty, as an unknown name does; parameters the
      // pattern does not use are ignored.
      if (!pathParameters.contains(key)) return {};
      // Encoding keeps a value within one segment: "a/b" becomes "a%2Fb".
      out << QString::fromUtf8(QUrl::toPercentEncoding(pathParameters.value(key)));
    } else {
      out << seg;
    }
  }
  QString loc = QLatin1Char('/') + out.join(QLatin1Char('/'));
  if (!query.isEmpty()) {
    QUrlQuery q;
    // The map iterates in key order, so equal queries give equal text. "/books/:id" with id 7 and
    // tab=notes becomes "/books/7?tab=notes".
    for (auto it = query.begin(); it != query.end(); ++it) q.addQueryItem(it.key(), it.value());
    loc += QLatin1Char('?') + q.toString(QUrl::FullyEncoded);
  }
  return loc;
}

}  // namespace sarvel::platform::router
