#pragma once

// Design tokens: brand colours, glass fills, spacing, radii, sizes, shadows,
// motion and type scale. Both themes carry the light set.

#include <QColor>
#include <QEasingCurve>
#include <QPointF>
#include <vector>

namespace sarvel {

struct BoxShadow {
  QColor color;
  QPointF offset;
  double blur = 0;
  double spread = 0;
  bool operator==(const BoxShadow &) const = default;
};

struct SarvelTokens {
  QColor navy, cream, brown, gold, burgundy, forest, slate;
  QColor glassLight, glassMedium, glassStrong, glassBorder;
  QColor navyTint, goldTint, burgundyTint, forestTint;
  double space2, space4, space6, space8, space12, space16, space20, space24, space32, space40, space48, space64;
  double radiusXs, radiusSm, radiusMd, radiusLg, radiusXl, radiusPill;
  double sizeSm, sizeMd, sizeLg, sizeXl;
  std::vector<BoxShadow> shadowXs, shadowSm, shadowMd, shadowLg, shadowXl, shadowSoft;
  double fontDisplay, fontHeadline, fontTitle, fontBodyLarge, fontBody, fontSmall;

  // Fixed for every token set.
  static constexpr int durationFast = 100;
  static constexpr int durationNormal = 200;
  static constexpr int durationSlow = 400;
  static constexpr int durationLong = 30000;
  static QEasingCurve curveDefault();
  static QEasingCurve curveStandard();
  static QEasingCurve curveDecelerate();
  static QEasingCurve curveAccelerate();

  static SarvelTokens light();
  SarvelTokens lerp(const SarvelTokens *other, double t) const;
};

// A colour with its opacity set to `opacity` (0..1).
QColor withOpacity(QColor c, double opacity);
// The colour as #AARRGGBB is not what style sheets read; this gives rgba(...).
QString cssColor(const QColor &c);

}  // namespace sarvel
