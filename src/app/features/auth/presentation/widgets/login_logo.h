#pragma once

// The application's picture at the top of the sign-in card.

#include <QLabel>

namespace sarvel {

class LoginLogo : public QLabel {
  Q_OBJECT
 public:
  explicit LoginLogo(QWidget *parent = nullptr);
  // The width in pixels the picture is decoded at: twice the display size in device pixels.
  static int decodeWidth(qreal devicePixelRatio);
};

}  // namespace sarvel
