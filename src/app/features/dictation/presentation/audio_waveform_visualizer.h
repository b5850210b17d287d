#pragma once

// Five small red bars that rise and fall in a 900 ms cycle while listening,
// the middle one the most. An animation only: it does not follow the
// microphone's level. Inactive, it takes no space.

#include <QWidget>

class QVariantAnimation;

namespace sarvel {

class AudioWaveformVisualizer : public QWidget {
  Q_OBJECT
 public:
  explicit AudioWaveformVisualizer(QWidget *parent = nullptr);
  void setActive(bool active);
  bool isActive() const { return active_; }
  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QVariantAnimation *controller_;
  bool active_ = false;
  qreal phase_ = 0;
};

}  // namespace sarvel
