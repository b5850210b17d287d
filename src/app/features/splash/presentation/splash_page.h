#pragma once

// The first page: the application's mark on navy while the signed-in state
// is restored; then on to the dashboard or to the sign-in page.

#include <QWidget>

#include "platform/state/widget_ref.h"
#include "platform/system/time_source.h"

namespace sarvel {

class SplashPage : public QWidget {
  Q_OBJECT
 public:
  explicit SplashPage(platform::state::ProviderContainer &container, QWidget *parent = nullptr);
  QColor backgroundColor() const;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  void onAuthChanged();
  bool mounted() const;

  platform::state::ProviderContainer &container_;
  platform::state::WidgetRef ref_;
};

// The indeterminate circular progress indicator of the splash page.
class SplashSpinner : public QWidget {
  Q_OBJECT
 public:
  explicit SplashSpinner(QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  platform::system::Timer timer_;
  int angle_ = 0;
};

}  // namespace sarvel
