/*
 * Maps page class names to builder functions in one process-wide hash.
 */
#include "core/ui/router/page_registry.h"

#include <QHash>

namespace sarvel {
namespace {
// Built on first use, so it is ready even for registrations made during static initialisation.
QHash<QString, AppPageBuilder> &registry() {
  static QHash<QString, AppPageBuilder> r;
  return r;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void registerPage(const QString &pageClass, AppPageBuilder builder) { registry().insert(pageClass, std::move(builder)); }

// An unknown name yields an empty std::function, which must be tested before it is called.
AppPageBuilder registeredPage(const QString &pageClass) { return registry().value(pageClass); }

}  // namespace sarvel
