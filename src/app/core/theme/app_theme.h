#pragma once

// The two themes of the application and what the widgets read from them:
// the colour scheme, the text styles, the component look (as one style
// sheet) and the design tokens.

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <memory>
#include <optional>

#include "core/theme/sarvel_tokens.h"

namespace sarvel {
namespace platform::router {
class PageTransitionsBuilder;
}

enum class Brightness { light, dark };

struct TextStyle {
  double size = 14;
  int weight = 400;
  double height = 1.3;
  QColor color;
};

struct ColorScheme {
  QColor primary, onPrimary, secondary, onSecondary, tertiary, onTertiary, error, onError;
  QColor surface, onSurface, surfaceContainerHighest, onSurfaceVariant, outline;
  QColor background, onBackground, shadow;
};

struct AppTheme {
  Brightness brightness = Brightness::light;
  ColorScheme scheme;
  QColor primaryColor, scaffoldBackground, cardColor, canvasColor, iconColor;
  TextStyle displayLarge, displayMedium, displaySmall, headlineLarge, headlineMedium, headlineSmall;
  TextStyle titleLarge, titleMedium, titleSmall, bodyLarge, bodyMedium, bodySmall;
  TextStyle labelLarge, labelMedium, labelSmall;
  // Components.
  QColor appBarBackground, appBarForeground;
  QColor filledButtonBackground, filledButtonForeground;
  QColor textButtonForeground, outlinedButtonForeground;
  QColor fieldFill, fieldBorder, fieldFocusedBorder, fieldErrorBorder, fieldLabel, fieldHint;
  QColor cardShadow;
  double cardElevation = 2;
  QColor dialogBackground;
  QColor snackBackground, snackAction, snackBorder;
  QColor scrollThumb;
  double scrollThumbIdle = 0.28, scrollThumbHover = 0.5, scrollThumbDrag = 0.7;
  std::optional<SarvelTokens> tokens;  // the theme's extension
  // Transition of pages pushed as ordinary pages (the desktop platforms'
  // one; route-table pages use the router's own fade).
  std::shared_ptr<const platform::router::PageTransitionsBuilder> pageTransitions;

  bool isDark() const { return brightness == Brightness::dark; }
};

AppTheme lightTheme();
AppTheme darkTheme();

// The tokens of a theme; without them, logs a warning and gives the light set.
SarvelTokens tokensOf(const AppTheme &theme);

// The theme the running interface shows (set by the root object; light until then).
const AppTheme &currentTheme();
void setCurrentTheme(const AppTheme &theme);
// The tokens of the current theme.
inline SarvelTokens tokens() { return tokensOf(currentTheme()); }
// Text and lines drawn straight on a page's background in the brand's navy:
// navy on the light theme; the dark theme's background is navy itself, so
// its text colour there.
QColor brandInk();

// The font family the themes use, registered from the assets on first call.
QString appFontFamily();
QFont appFont(double pixelSize, int weight);
QFont appFont(const TextStyle &style);
// A font some points larger (smaller when negative), or scaled, whether it is
// sized in points or, as the style sheet sizes it, in pixels (where its point
// size reads -1 and a point size taken from it would be below zero).
QFont resizedFont(QFont font, double points, double minimumPoints = 1);
QFont scaledFont(QFont font, double factor);

QPalette paletteFor(const AppTheme &theme);
// The one style sheet of the application for a theme.
QString styleSheetFor(const AppTheme &theme);

}  // namespace sarvel
