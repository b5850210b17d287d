#pragma once

// Draws its widget faded, scaled about its centre and shifted (dialog
// entrances, press feedback, sections that slide in).

#include <QGraphicsEffect>

namespace sarvel {

class FadeScaleEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  using QGraphicsEffect::QGraphicsEffect;
  void setScale(double scale);
  void setOpacity(double opacity);
  // Vertical shift in logical pixels (a slide).
  void setShift(double dy);
  double scale() const { return scale_; }
  double opacity() const { return opacity_; }
  double shift() const { return shift_; }

 protected:
  void draw(QPainter *painter) override;

 private:
  double scale_ = 1.0;
  double opacity_ = 1.0;
  double shift_ = 0.0;
};

}  // namespace sarvel
