#pragma once

// How readable a drawn widget is: the contrast of the lightest and darkest
// pixels inside its frame. Text drawn in its background's colour gives a
// ratio near 1; dark text on a light fill about 10 and more.

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>

namespace sarvel::test {

inline double relativeLuminance(QRgb c) {
  const auto channel = [](int v) {
    const double x = v / 255.0;
    return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

// The frame (3 pixels on each side) is left out: a visible border is not a readable label.
inline double contrastInside(const QImage &shot, const QRect &r) {
  double lo = 1, hi = 0;
  const QRect inner = r.adjusted(3, 3, -3, -3) & shot.rect();
  for (int y = inner.top(); y <= inner.bottom(); ++y)
    for (int x = inner.left(); x <= inner.right(); ++x) {
      const double l = relativeLuminance(shot.pixel(x, y));
      lo = std::min(lo, l);
      hi = std::max(hi, l);
    }
  return (hi + 0.05) / (lo + 0.05);
}

}  // namespace sarvel::test
