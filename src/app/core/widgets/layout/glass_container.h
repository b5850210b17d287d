#pragma once

// The translucent rounded panel that screens use as a card surface: the
// theme's surface colour at a given opacity over a blurred copy of what lies
// behind it (no blur at all at 0.5 or less).

#include <QMargins>
#include <QWidget>

namespace sarvel {

class GlassContainer : public QWidget {
  Q_OBJECT
 public:
  GlassContainer(QWidget *child, double borderRadius, double blur, double opacity, QMargins padding,
                 QMargins margin, QWidget *parent = nullptr);
  bool usesBackdropBlur() const { return blur_ > 0.5; }
  QColor fillColor() const;

 protected:
  void paintEvent(QPaintEvent *event) override;

 private:
  QRect panelRect() const;
  double radius_;
  double blur_;
  double opacity_;
  QMargins margin_;
  bool grabbing_ = false;
};

}  // namespace sarvel
