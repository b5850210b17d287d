/*
 * Builds the light token set, blends one set into another and makes the colour strings for style
 * sheets. The light set starts from base colours and derives its glass fills and tints from them
 * by replacing the alpha. Blending copies the current set and then overwrites it field by field,
 * colours, numbers and shadow lists each through their own helper. Nothing here keeps state: each
 * call returns a new value.
 */
#include "core/theme/sarvel_tokens.h"

#include <QString>

namespace sarvel {
namespace {

// A spline curve starts at (0, 0) by itself and the segment ends at (1, 1), so the four arguments
// only bend the path between.
QEasingCurve cubic(double x1, double y1, double x2, double y2) {
  QEasingCurve c(QEasingCurve::BezierSpline);
  c.addCubicBezierSegment(QPointF(x1, y1), QPointF(x2, y2), QPointF(1, 1));
  return c;
}

// Blends the four channels separately, alpha included: alpha 0 towards 0.4 gives 0.2 at t = 0.5.
// Nothing clamps t, so callers keep it within 0..1.
QColor lerpColor(const QColor &a, const QColor &b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t),
                          float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

double lerpD(double a, double b, double t) { return a + (b - a) * t; }

// Shadow lists of different lengths fade the missing ones from transparent.
std::vector<BoxShadow> lerpShadows(const std::vector<BoxShadow> &a, const std::vector<BoxShadow> &b, double t) {
  std::vector<BoxShadow> out;
  const size_t n = std::max(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    BoxShadow x = i < a.size() ? a[i] : BoxShadow{withOpacity(b[i].color, 0), b[i].offset, b[i].blur, b[i].spread};
    BoxShadow y = i < b.size() ? b[i] : BoxShadow{withOpacity(a[i].color, 0), a[i].offset, a[i].blur, a[i].spread};
    out.push_back({lerpColor(x.color, y.color, t), x.offset + (y.offset - x.offset) * t, lerpD(x.blur, y.blur, t),
                   lerpD(x.spread, y.spread, t)});
  }
  return out;
}

}  // namespace

QColor withOpacity(QColor c, double opacity) {
  // Replaces the alpha instead of scaling it: a colour already at 0.5 given 0.4 ends at 0.4, not
  // 0.2.
  c.setAlphaF(float(opacity));
  return c;
}

QString cssColor(const QColor &c) {
  // Alpha is written as an integer from 0 to 255, so an opacity of 0.40 comes out as 102.
  return QStringLiteral("rgba(%1,%2,%3,%4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alpha());
}

QEasingCurve SarvelTokens::curveDefault() { return cubic(0.42, 0, 0.58, 1); }
QEasingCurve SarvelTokens::curveStandard() { return cubic(0.2, 0, 0, 1); }
QEasingCurve SarvelTokens::curveDecelerate() { return cubic(0.215, 0.61, 0.355, 1); }
QEasingCurve SarvelTokens::curveAccelerate() { return cubic(0.55, 0.055, 0.675, 0.19); }

SarvelTokens SarvelTokens::light() {
  // The number fields have no default values, so a token added to the struct must be assigned here
  // or it is read uninitialised.
  SarvelTokens t;
  t.navy = QColor::fromRgba(0xFF102C57);
  t.cream = QColor::fromRgba(0xFFF5EFE0);
  t.brown = QColor::fromRgba(0xFF6F4E37);
  t.gold = QColor::fromRgba(0xFFD4AF37);
  t.burgundy = QColor::fromRgba(0xFF722F37);
  t.forest = QColor::fromRgba(0xFF2D4A22);
  t.slate = QColor::fromRgba(0xFF334155);
  // From here to the tints the colours derive from the base ones, which must be set first.
  t.glassLight = withOpacity(t.cream, 0.40);
  t.glassMedium = withOpacity(t.cream, 0.55);
  t.glassStrong = withOpacity(t.cream, 0.75);
  t.glassBorder = withOpacity(t.navy, 0.15);
  t.navyTint = withOpacity(t.navy, 0.10);
  t.goldTint = withOpacity(t.gold, 0.10);
  t.burgundyTint = withOpacity(t.burgundy, 0.08);
  t.forestTint = withOpacity(t.forest, 0.08);
  t.space2 = 2, t.space4 = 4, t.space6 = 6, t.space8 = 8, t.space12 = 12, t.space16 = 16;
  t.space20 = 20, t.space24 = 24, t.space32 = 32, t.space40 = 40, t.space48 = 48, t.space64 = 64;
  t.radiusXs = 6, t.radiusSm = 10, t.radiusMd = 16, t.radiusLg = 20, t.radiusXl = 28, t.radiusPill = 999;
  t.sizeSm = 12, t.sizeMd = 24, t.sizeLg = 30, t.sizeXl = 40;
  // Each entry is colour, offset, blur, spread. The colour's top byte is its alpha: 0x14 is 20 of
  // 255, about 8 % black.
  t.shadowXs = {{QColor::fromRgba(0x14000000), {0, 1}, 2, 0}};
  t.shadowSm = {{QColor::fromRgba(0x14000000), {0, 2}, 6, 0}};
  t.shadowMd = {{QColor::fromRgba(0x1A000000), {0, 4}, 12, 0}};
  t.shadowLg = {{QColor::fromRgba(0x1F000000), {0, 8}, 24, 0}};
  t.shadowXl = {{QColor::fromRgba(0x29000000), {0, 16}, 40, 0}};
  t.shadowSoft = {{QColor::fromRgba(0x0A000000), {0, 8}, 32, -4}};
  t.fontDisplay = 41, t.fontHeadline = 32, t.fontTitle = 25, t.fontBodyLarge = 18, t.fontBody = 16, t.fontSmall = 14;
  return t;
}

SarvelTokens SarvelTokens::lerp(const SarvelTokens *other, double t) const {
  if (!other) return *this;
  const SarvelTokens &o = *other;
  // Starting from a copy means a field left out of the list below keeps this set's value for every
  // t.
  SarvelTokens r = *this;
// In these macros a bare f is this set's field, o.f the target's and r.f the result's.
#define SARVEL_LERP_C(f) r.f = lerpColor(f, o.f, t);
#define SARVEL_LERP_D(f) r.f = lerpD(f, o.f, t);
#define SARVEL_LERP_S(f) r.f = lerpShadows(f, o.f, t);
  SARVEL_LERP_C(navy) SARVEL_LERP_C(cream) SARVEL_LERP_C(brown) SARVEL_LERP_C(gold) SARVEL_LERP_C(burgundy)
  SARVEL_LERP_C(forest) SARVEL_LERP_C(slate) SARVEL_LERP_C(glassLight) SARVEL_LERP_C(glassMedium)
  SARVEL_LERP_C(glassStrong) SARVEL_LERP_C(glassBorder) SARVEL_LERP_C(navyTint) SARVEL_LERP_C(goldTint)
  SARVEL_LERP_C(burgundyTint) SARVEL_LERP_C(forestTint)
  SARVEL_LERP_D(space2) SARVEL_LERP_D(space4) SARVEL_LERP_D(space6) SARVEL_LERP_D(space8) SARVEL_LERP_D(space12)
  SARVEL_LERP_D(space16) SARVEL_LERP_D(space20) SARVEL_LERP_D(space24) SARVEL_LERP_D(space32) SARVEL_LERP_D(space40)
  SARVEL_LERP_D(space48) SARVEL_LERP_D(space64) SARVEL_LERP_D(radiusXs) SARVEL_LERP_D(radiusSm)
  SARVEL_LERP_D(radiusMd) SARVEL_LERP_D(radiusLg) SARVEL_LERP_D(radiusXl) SARVEL_LERP_D(radiusPill)
  SARVEL_LERP_D(sizeSm) SARVEL_LERP_D(sizeMd) SARVEL_LERP_D(sizeLg) SARVEL_LERP_D(sizeXl)
  SARVEL_LERP_D(fontDisplay) SARVEL_LERP_D(fontHeadline) SARVEL_LERP_D(fontTitle) SARVEL_LERP_D(fontBodyLarge)
  SARVEL_LERP_D(fontBody) SARVEL_LERP_D(fontSmall)
  SARVEL_LERP_S(shadowXs) SARVEL_LERP_S(shadowSm) SARVEL_LERP_S(shadowMd) SARVEL_LERP_S(shadowLg)
  SARVEL_LERP_S(shadowXl) SARVEL_LERP_S(shadowSoft)
#undef SARVEL_LERP_C
#undef SARVEL_LERP_D
#undef SARVEL_LERP_S
  return r;
}

}  // namespace sarvel
