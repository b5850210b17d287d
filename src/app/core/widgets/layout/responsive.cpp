/*
 * Maps a window width to a layout class, page padding and content limit; the widget overloads read
 * the width of the top-level window first.
 */
#include "core/widgets/layout/responsive.h"

#include <QWidget>
#include <algorithm>
#include <limits>

#include "core/theme/shell_metrics.h"

namespace sarvel {

LayoutClass layoutClassFor(double w) {
  if (w < shell_metrics::kMobileBelow) return LayoutClass::mobile;
  if (w < shell_metrics::kDesktopFrom) return LayoutClass::tablet;
  return LayoutClass::desktop;
}

QSizeF screenSize(const QWidget *context) {
  // An empty QSizeF has width -1, so without a widget the narrowest padding and no content limit
  // apply.
  if (!context) return {};
  const QWidget *w = context->window();
  return QSizeF(w->size());
}

double screenWidth(const QWidget *context) { return screenSize(context).width(); }

QMarginsF responsivePagePadding(double w, double t, double b) {
  // Insets count only here: a top inset of 44 gives 50, cut to 36.
  if (w < 600) return {6, std::clamp(t + 6, 6.0, 36.0), 6, std::clamp(b + 6, 6.0, 24.0)};
  if (w < 960) return {14, 18, 14, 12};
  if (w < 1280) return {18, 20, 18, 16};
  return {24, 24, 24, 16};
}

QMarginsF responsivePagePadding(const QWidget *context) { return responsivePagePadding(screenWidth(context)); }

double maxContentWidth(double w) {
  if (w >= 1920) return 1600;
  if (w >= 1600) return 1480;
  if (w >= 1280) return 1380;
  return std::numeric_limits<double>::infinity();
}

}  // namespace sarvel
