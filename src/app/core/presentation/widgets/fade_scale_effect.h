#pragma once

// Draws its widget faded and scaled about its centre (dialog entrances,
// press feedback).

#include <QGraphicsEffect>

namespace sarvel {

class FadeScaleEffect : public QGraphicsEffect {
  Q_OBJECT
 public:
  using QGraphicsEffect::QGraphicsEffect;
  void setScale(double scale);
  void setOpacity(double opacity);
  double scale() const { return scale_; }
  double opacity() const { return opacity_; }

 protected:
  void draw(QPainter *painter) override;

 private:
  double scale_ = 1.0;
  double opacity_ = 1.0;
};

}  // namespace sarvel
