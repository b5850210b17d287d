/*
 * Turns the route's "tab" query parameter into an int; text that does not parse, such as "abc",
 * gives 0.
 */
#include "core/ui/router/app_router.h"

namespace sarvel {

int tabIndexOf(const platform::router::RouteState &state) {
  bool ok = false;
  const int tab = state.queryParam(QStringLiteral("tab")).toInt(&ok);
  return ok ? tab : 0;
}

}  // namespace sarvel
