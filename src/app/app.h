#pragma once

// The root application object: binds the router, the two themes and the
// theme mode, the interface language, the global shortcuts, and shows the
// main window after the first frame.

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

class QLabel;

namespace sarvel {

class AppWindow;
struct AppTheme;
namespace platform::router {
class Router;
}

class SarvelApp : public QWidget {
  Q_OBJECT
 public:
  explicit SarvelApp(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  ~SarvelApp() override;

  // The language code the interface shows now.
  QString languageCode() const { return language_; }
  bool isDark() const { return dark_; }
  platform::router::Router &router() const { return *router_; }

  // Width test of the assistant shortcut, read at the moment of the key.
  void onAssistantShortcut();
  void onSpotlightShortcut();
  // Ends the theme cross-fade and page fades at once (renders, tests).
  void finishTransitions();

 protected:
  void resizeEvent(QResizeEvent *event) override;

 private:
  void scheduleApply();
  void applyAppearance();
  void crossFade(const QPixmap &before);
  void scheduleFirstFrameShow();

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
  std::shared_ptr<platform::router::Router> router_;
  QPalette systemPalette_;
  QString language_;
  bool dark_ = false;
  bool applied_ = false;
  bool applyPending_ = false;
  QPointer<QLabel> fadeOverlay_;
  platform::system::Timer fadeTimer_;
  qint64 fadeStart_ = 0;
};

// The library's entry into the widget tree: builds SarvelApp over the
// container, puts it into the window and starts the router.
void runSarvelApp(platform::state::ProviderContainer &container, AppWindow &window);

}  // namespace sarvel
