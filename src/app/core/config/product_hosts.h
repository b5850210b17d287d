#pragma once

// The two outside hosts of the product, from the settings file only (no
// built-in value): its public web site ("PRODUCT_WEB_HOST", which serves the
// donation endpoint) and its dashboard ("PRODUCT_DASHBOARD_HOST", which
// serves the campaign widget script). Empty when not set.

#include <QString>

namespace sarvel {

QString productWebHost();
QString productDashboardHost();

}  // namespace sarvel
