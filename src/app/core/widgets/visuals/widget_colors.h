#pragma once

// Colours the shared widgets derive from the theme's scheme, which has no
// container colours of its own.

#include "core/theme/app_theme.h"

namespace sarvel::widget_colors {

inline QColor mix(const QColor &a, const QColor &b, double t);

inline QColor muted(const ColorScheme &s) { return s.onSurfaceVariant; }
// Opaque pale tints on the surface, so that "at N %" of them reads as on an opaque container.
inline QColor primaryContainer(const ColorScheme &s) { return mix(s.surface, s.primary, 0.14); }
inline QColor errorContainer(const ColorScheme &s) { return mix(s.surface, s.error, 0.14); }
// The scheme has no secondary container: the secondary colour stands in.
inline QColor secondaryContainer(const ColorScheme &s) { return s.secondary; }
inline QColor onSecondaryContainer(const ColorScheme &s) { return s.onSecondary; }
// The colour t of the way from a to b (0..1), alpha included.
inline QColor mix(const QColor &a, const QColor &b, double t) {
  auto lerp = [t](double x, double y) { return float(x + (y - x) * t); };
  return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()), lerp(a.blueF(), b.blueF()),
                          lerp(a.alphaF(), b.alphaF()));
}

// The pale neutral fill of boxes and round buttons at rest.
inline QColor neutralFill(const ColorScheme &s) { return s.surfaceContainerHighest; }

}  // namespace sarvel::widget_colors
