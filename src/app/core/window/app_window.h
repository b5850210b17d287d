#pragma once

// The one main window of the process. Start-up prepares it (size, minimum
// size, centring, frameless-looking title bar) before the first show; the
// error screens or the root application object put their content into it.

#include <QPointer>
#include <QWidget>

class QVBoxLayout;

namespace sarvel {

class AppWindow : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kInitialWidth = 1380;
  static constexpr int kInitialHeight = 920;
  static constexpr int kMinimumWidth = 1024;
  static constexpr int kMinimumHeight = 720;

  explicit AppWindow(QWidget *parent = nullptr);

  // Applies the window options of start-up: leaves full screen, restores a
  // minimised or maximised window, sets the sizes and centres it.
  void applyStartupOptions();
  // Shows the window, then gives it the focus.
  void showAndFocus();

  // Replaces the content (the previous content is deleted).
  void setContent(QWidget *content);
  QWidget *content() const { return content_; }

  // The window of the running process (null before start-up made it).
  static AppWindow *instance();

 private:
  QVBoxLayout *layout_ = nullptr;
  QPointer<QWidget> content_;
};

}  // namespace sarvel
