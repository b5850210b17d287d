#include "core/window/app_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace sarvel {
namespace {
QPointer<AppWindow> currentWindow;
}

AppWindow::AppWindow(QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("appWindow"));
  layout_ = new QVBoxLayout(this);
  layout_->setContentsMargins(0, 0, 0, 0);
  layout_->setSpacing(0);
  currentWindow = this;
}

AppWindow *AppWindow::instance() { return currentWindow.data(); }

void AppWindow::applyStartupOptions() {
  if (isFullScreen() || isMaximized() || isMinimized()) showNormal();
  setMinimumSize(kMinimumWidth, kMinimumHeight);
  resize(kInitialWidth, kInitialHeight);
  if (QScreen *screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
  }
}

void AppWindow::showAndFocus() {
  show();
  raise();
  activateWindow();
  setFocus(Qt::OtherFocusReason);
}

void AppWindow::setContent(QWidget *content) {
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
