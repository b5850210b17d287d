#pragma once

// Helpers of the shared-widget tests: driving widgets as a user would and
// rendering them for a look.

#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QString>
#include "support/widget_input.h"
#include <QWidget>
#include <ostream>

#include "core/theme/app_theme.h"
#include "support/gtest_values.h"
#include "support/test_support.h"

namespace sarvel::test {

// Pointer enters or leaves a widget.
inline void hover(QWidget *w) {
  QEnterEvent enter(QPointF(w->width() / 2.0, w->height() / 2.0), w->mapToGlobal(QPointF(1, 1)),
                    w->mapToGlobal(QPointF(1, 1)));
  QApplication::sendEvent(w, &enter);
}
inline void unhover(QWidget *w) {
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(w, &leave);
}

template <typename T = QWidget>
T *child(QWidget *root, const QString &name) {
  return root->findChild<T *>(name);
}

// The theme for a test's lifetime.
class ThemeScope {
 public:
  explicit ThemeScope(bool dark) { setCurrentTheme(dark ? darkTheme() : lightTheme()); }
  ~ThemeScope() { setCurrentTheme(lightTheme()); }
};

// The folder of rendered looks inside the build folder.
inline QString renderFolder() {
  const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/widget_renders");
  QDir().mkpath(dir);
  return dir;
}

}  // namespace sarvel::test
