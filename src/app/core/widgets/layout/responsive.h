#pragma once

// Layout classes by window width, page padding and the content limit.

#include <QMarginsF>
#include <QSizeF>

class QWidget;

namespace sarvel {

enum class LayoutClass { mobile, tablet, desktop };

LayoutClass layoutClassFor(double width);
inline bool isMobile(double width) { return layoutClassFor(width) == LayoutClass::mobile; }
inline bool isTablet(double width) { return layoutClassFor(width) == LayoutClass::tablet; }
inline bool isDesktop(double width) { return layoutClassFor(width) == LayoutClass::desktop; }

// The window's logical size and width for a widget (its top-level window).
QSizeF screenSize(const QWidget *context);
double screenWidth(const QWidget *context);
inline bool isMobile(const QWidget *c) { return isMobile(screenWidth(c)); }
inline bool isTablet(const QWidget *c) { return isTablet(screenWidth(c)); }
inline bool isDesktop(const QWidget *c) { return isDesktop(screenWidth(c)); }

// Page padding (left, top, right, bottom) from the width and the safe-area insets.
QMarginsF responsivePagePadding(double width, double topInset = 0, double bottomInset = 0);
QMarginsF responsivePagePadding(const QWidget *context);
// The content limit; infinity when not limited.
double maxContentWidth(double width);
inline double maxContentWidth(const QWidget *c) { return maxContentWidth(screenWidth(c)); }

}  // namespace sarvel
