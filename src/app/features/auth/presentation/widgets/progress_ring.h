#pragma once

// A small indeterminate circular progress ring (buttons, rows, dialogs).

#include <QColor>
#include <QWidget>

#include "platform/system/time_source.h"

namespace sarvel {

class ProgressRing : public QWidget {
  Q_OBJECT
 public:
  ProgressRing(int diameter, double stroke, QColor color, QWidget *parent = nullptr);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void showEvent(QShowEvent *event) override;
  void hideEvent(QHideEvent *event) override;

 private:
  double stroke_;
  QColor color_;
  int angle_ = 0;
  platform::system::Timer timer_;
};

}  // namespace sarvel
