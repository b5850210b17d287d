/*
 * Sets up, shows and closes the main window, and remembers its size between runs.
 * applyStartupOptions reads the stored size and maximised flag before the first show, showAndFocus
 * acts on that flag, and rememberGeometry writes the same three keys back. The constructor
 * registers the window in currentWindow, a QPointer that turns null when the window is destroyed,
 * so instance() gives null again afterwards.
 */
#include "core/window/app_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "core/utils/test_environment.h"
#include "platform/storage/preferences.h"

namespace sarvel {
namespace {
QPointer<AppWindow> currentWindow;

// A stored size counts only from 1 to 99999; a missing, zero, negative or larger value gives the
// fallback, so it cannot reach resize().
int rememberedInt(const platform::storage::Preferences *p, const char *key, int fallback) {
  if (!p) return fallback;
  const auto v = p->getInt(QString::fromLatin1(key));
  return v && *v > 0 && *v < 100000 ? int(*v) : fallback;
}
}  // namespace

AppWindow::AppWindow(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("appWindow"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  currentWindow = this;
}

AppWindow *AppWindow::instance() { return currentWindow.data(); }

void AppWindow::closeEvent(QCloseEvent *event) {
  QWidget::closeEvent(event);
  // Only an accepted close of the registered window quits the application, and not in a test
  // environment.
  if (!event->isAccepted() || currentWindow != this || isTestEnvironment()) return;
  // Closing the main window ends the run, whatever other top-level windows
  // exist (a hidden wizard, a dialog or popup made earlier): "the last
  // window" alone would leave a process without a window behind.
  QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

QRect AppWindow::openingScreenArea() {
  QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
  if (!screen) screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void AppWindow::applyStartupOptions(const platform::storage::Preferences *remembered) {
  applyStartupOptions(openingScreenArea(), remembered);
}

void AppWindow::applyStartupOptions(const QRect &available, const platform::storage::Preferences *remembered) {
  if (isFullScreen() || isMaximized() || isMinimized()) showNormal();
  int width = rememberedInt(remembered, kWidthKey, kInitialWidth);
  int height = rememberedInt(remembered, kHeightKey, kInitialHeight);
  openMaximized_ = remembered && remembered->getBool(QString::fromLatin1(kMaximizedKey)).value_or(false);
  if (available.isEmpty()) {
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(qMax(width, kMinimumWidth), qMax(height, kMinimumHeight));
    return;
  }
  // The whole window, title bar included, stays on the screen it opens on.
  const int roomWidth = qMax(1, available.width() - kFrameAllowanceWidth);
  const int roomHeight = qMax(1, available.height() - kFrameAllowanceHeight);
  // On a free area of 1366 x 728 the room is 1350 x 680: the minimum becomes 1024 x 680 and the
  // initial 1380 x 920 shrinks to 1350 x 680. Without lowering the minimum first, qBound would get
  // a lower limit above its upper one.
  setMinimumSize(qMin(kMinimumWidth, roomWidth), qMin(kMinimumHeight, roomHeight));
  width = qBound(minimumWidth(), width, roomWidth);
  height = qBound(minimumHeight(), height, roomHeight);
  resize(width, height);
  const int left = available.left() + (available.width() - width - kFrameAllowanceWidth) / 2;
  const int top = available.top() + (available.height() - height - kFrameAllowanceHeight) / 2;
  move(qMax(available.left(), left), qMax(available.top(), top));
}

void AppWindow::showAndFocus() {
  if (openMaximized_) showMaximized();
  else show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void AppWindow::bringToFront() {
  // Only the minimised bit is cleared, so a window minimised from the maximised state comes back
  // maximised.
  if (isMinimized()) setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
  if (!isVisible()) showAndFocus();
  raise();
  activateWindow();
}

void AppWindow::rememberGeometry(platform::storage::Preferences &preferences) const {
  // A maximised window's own geometry fills the screen, so the size it would restore to is kept
  // instead.
  const QRect normal = isMaximized() || isFullScreen() ? normalGeometry() : geometry();
  if (normal.width() > 0 && normal.height() > 0) {
    preferences.setInt(QString::fromLatin1(kWidthKey), normal.width());
    preferences.setInt(QString::fromLatin1(kHeightKey), normal.height());
  }
  preferences.setBool(QString::fromLatin1(kMaximizedKey), isMaximized());
}

void AppWindow::setContent(QWidget *content) {
  // Setting the same widget again must stop here, or it would be deleted as the old content.
  if (content_ == content) return;
  if (content_) {
    layout_->removeWidget(content_);
    content_->deleteLater();
  }
  content_ = content;
  if (content) {
    content->setParent(this);
    layout_->addWidget(content);
    content->show();
  }
}

}  // namespace sarvel
