#pragma once

// The one main window of the process. Start-up prepares it (size, minimum
// size, centring, frameless-looking title bar) before the first show; the
// error screens or the root application object put their content into it.

#include <QPointer>
#include <QRect>
#include <QWidget>

class QVBoxLayout;

namespace sarvel {
namespace platform::storage {
class Preferences;
}

class AppWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kInitialWidth = 1380;
  static constexpr int kInitialHeight = 920;
  static constexpr int kMinimumWidth = 1024;
  static constexpr int kMinimumHeight = 720;
  // Room kept for the window manager's title bar and borders, which Qt does
  // not know before the first show.
  static constexpr int kFrameAllowanceWidth = 16;
  static constexpr int kFrameAllowanceHeight = 48;

  // Preference keys of the remembered size and state.
  static constexpr char kWidthKey[] = "window.width";
  static constexpr char kHeightKey[] = "window.height";
  static constexpr char kMaximizedKey[] = "window.maximized";

  explicit AppWindow(QWidget *parent = nullptr);

  // Applies the window options of start-up: leaves full screen, restores a
  // minimised or maximised window, sets the sizes (the remembered ones when
  // given, never larger than the screen) and centres it on the screen it
  // opens on. A remembered maximised state is applied by showAndFocus.
  void applyStartupOptions(const platform::storage::Preferences *remembered = nullptr);
  // The same on a given free area of a screen.
  void applyStartupOptions(const QRect &available, const platform::storage::Preferences *remembered);
  // Shows the window (maximised when it was so at the last close), then gives it the focus.
  void showAndFocus();
  // Brings the window in front of the others, restoring it when minimised.
  void bringToFront();
  // Keeps the current size (of the restored window) and maximised state.
  void rememberGeometry(platform::storage::Preferences &preferences) const;

  bool opensMaximized() const { return openMaximized_; }

  // Replaces the content (the previous content is deleted).
  void setContent(QWidget *content);
  QWidget *content() const { return content_; }

  // The window of the running process (null before start-up made it).
  static AppWindow *instance();

  // The free area of the screen the window opens on: the one under the
  // pointer, else the primary one; empty without a screen.
  static QRect openingScreenArea();

 protected:
  void closeEvent(QCloseEvent *event) override;

 private:
  QVBoxLayout *layout_ = nullptr;
  QPointer<QWidget> content_;
  bool openMaximized_ = false;
};

}  // namespace sarvel
