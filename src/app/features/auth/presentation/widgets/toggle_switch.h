#pragma once

// An on/off switch. A click reports the wanted state through `toggled`
// without changing the shown one; the owner shows the state it settles on.

#include <QAbstractButton>

namespace sarvel {

class ToggleSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  ToggleSwitch(const QString &name, bool on, QWidget *parent = nullptr);
  bool isOn() const { return on_; }
  void setOn(bool on);
  QSize sizeHint() const override;

 signals:
  void requested(bool on);

 protected:
  void paintEvent(QPaintEvent *event) override;
  void nextCheckState() override {}

 private:
  bool on_;
};

}  // namespace sarvel
