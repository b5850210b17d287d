/*
 * Looks each host up anew, so a missing key, a blank value and settings not yet loaded all give an
 * empty string.
 */
#include "core/config/product_hosts.h"

#include "core/config/settings.h"

namespace sarvel {

namespace {

QString hostSetting(const QString &key) {
  return LoadedSettings::instance().value(key).value_or(QString()).trimmed();
}

}  // namespace

QString productWebHost() { return hostSetting(QStringLiteral("PRODUCT_WEB_HOST")); }
QString productDashboardHost() { return hostSetting(QStringLiteral("PRODUCT_DASHBOARD_HOST")); }

}  // namespace sarvel
