#pragma once

// Shows a theme as the application does when the user switches it: the
// current theme, the palette and the style sheet. The scope ends with the
// light theme and no style sheet, as the other cases expect, also when an
// assertion ends the case early.

#include <QApplication>

#include "core/theme/app_theme.h"

namespace sarvel::test {

inline void applyAppTheme(const AppTheme &theme) {
  setCurrentTheme(theme);
  qApp->setPalette(paletteFor(theme));
  qApp->setStyleSheet(styleSheetFor(theme));
}

class ScopedAppTheme {
 public:
  explicit ScopedAppTheme(const AppTheme &theme) { applyAppTheme(theme); }
  ~ScopedAppTheme() {
    applyAppTheme(lightTheme());
    qApp->setStyleSheet(QString());
  }
  ScopedAppTheme(const ScopedAppTheme &) = delete;
  ScopedAppTheme &operator=(const ScopedAppTheme &) = delete;
};

}  // namespace sarvel::test
