/*
 * Builds the light and dark themes, holds the one in use for the whole process, and turns a theme
 * into the palette, style sheet and fonts that Qt widgets take. A theme is a plain value: the two
 * builders fill it, setCurrentTheme() copies it into the shared slot, and paletteFor() and
 * styleSheetFor() read whichever theme they are handed. Changing the slot does not restyle
 * anything by itself, so the palette and style sheet have to be made again from the new theme and
 * applied by the caller. The font family is settled once, on first use, and needs a running GUI
 * application.
 */
#include "core/theme/app_theme.h"

#include <QFontDatabase>
#include <QStringList>

#include "core/theme/liquid_page_transitions_builder.h"
#include "platform/system/log.h"

namespace sarvel {
namespace {

// The top byte is the alpha, which fromRgba() keeps and QColor's own QRgb constructor ignores.
// 0xDD000000 is therefore black at alpha 221 of 255, about 87 percent, not solid black.
QColor argb(quint32 v) { return QColor::fromRgba(v); }

// The braces fill TextStyle in the order of its fields. Size and height are both doubles, so the
// compiler would not notice if the two were swapped. Sizes end up as pixels in appFont() and
// styleSheetFor().
TextStyle ts(double size, int weight, double height, quint32 color) { return {size, weight, height, argb(color)}; }

// The slot is created on first use, so it does not depend on the start-up order of other globals,
// and it holds the light theme until setCurrentTheme() is called. Later reads and writes take no
// lock.
AppTheme *themeSlot() {
  static AppTheme theme = lightTheme();
  return &theme;
}

}  // namespace

// Each call builds a fresh theme with its own page transition builder; copies of that theme then
// share the builder through the shared pointer. A field added here needs its counterpart in
// darkTheme(), or it keeps its default there.
AppTheme lightTheme() {
  AppTheme t;
  t.brightness = Brightness::light;
  auto &s = t.scheme;
  s.primary = argb(0xFF102C57);
  s.onPrimary = Qt::white;
  s.secondary = argb(0xFFDAC0A3);
  s.onSecondary = argb(0xFF102C57);
  s.tertiary = argb(0xFFEADBC8);
  s.onTertiary = argb(0xFF102C57);
  s.error = argb(0xFFD32F2F);
  s.onError = Qt::white;
  s.surface = argb(0xFFFEFAF6);
  s.onSurface = argb(0xDD000000);
  s.surfaceContainerHighest = withOpacity(argb(0xFFEADBC8), 0.30);
  s.onSurfaceVariant = argb(0xFF102C57);
  s.outline = argb(0xFFDAC0A3);
  s.background = Qt::white;
  s.onBackground = Qt::black;
  s.shadow = Qt::black;
  t.primaryColor = argb(0xFF102C57);
  t.scaffoldBackground = argb(0xFFFEFAF6);
  t.cardColor = Qt::white;
  t.canvasColor = argb(0xFFFEFAF6);
  t.iconColor = argb(0xFF102C57);
  // One colour for the twelve display, headline, title and label styles; the body styles carry
  // their own darker or lighter text colours.
  const quint32 head = 0xFF102C57;
  t.displayLarge = ts(66, 700, 1.12, head);
  t.displayMedium = ts(52, 700, 1.12, head);
  t.displaySmall = ts(41, 700, 1.15, head);
  t.headlineLarge = ts(37, 700, 1.2, head);
  t.headlineMedium = ts(32, 700, 1.2, head);
  t.headlineSmall = ts(28, 700, 1.25, head);
  t.titleLarge = ts(25, 700, 1.25, head);
  t.titleMedium = ts(20, 700, 1.3, head);
  t.titleSmall = ts(17, 600, 1.3, head);
  t.bodyLarge = ts(18, 500, 1.4, 0xFF0F172A);
  t.bodyMedium = ts(16, 400, 1.4, 0xFF0F172A);
  t.bodySmall = ts(14, 500, 1.4, 0xFF1E293B);
  t.labelLarge = ts(16, 700, 1.3, head);
  t.labelMedium = ts(14, 600, 1.3, head);
  t.labelSmall = ts(13, 700, 1.3, head);
  t.appBarBackground = argb(0xFFFEFAF6);
  t.appBarForeground = argb(0xFF102C57);
  t.filledButtonBackground = argb(0xFF102C57);
  t.filledButtonForeground = Qt::white;
  t.textButtonForeground = argb(0xFF102C57);
  t.outlinedButtonForeground = argb(0xFF102C57);
  t.fieldFill = Qt::white;
  t.fieldBorder = argb(0xFFDAC0A3);
  t.fieldFocusedBorder = argb(0xFF102C57);
  t.fieldErrorBorder = argb(0xFFD32F2F);
  t.fieldLabel = argb(0xDD000000);
  t.fieldHint = withOpacity(Qt::black, 0.45);
  t.cardShadow = withOpacity(Qt::black, 0.10);
  t.cardElevation = 2;
  t.dialogBackground = argb(0xFFFEFAF6);
  t.snackBackground = argb(0xFF1E293B);
  t.snackAction = argb(0xFFC5A059);
  t.snackBorder = argb(0x2EFFFFFF);
  t.scrollThumb = argb(0xFF102C57);
  // These are opacities, not colours: styleSheetFor() applies them to scrollThumb for the handle
  // at rest, under the pointer and while pressed.
  t.scrollThumbIdle = 0.28, t.scrollThumbHover = 0.5, t.scrollThumbDrag = 0.7;
  t.tokens = SarvelTokens::light();
  t.pageTransitions = std::make_shared<LiquidPageTransitionsBuilder>();
  return t;
}

// Swaps the roles of the two main colours: the sand tone that is secondary and outline in the
// light theme becomes primary here, and the light theme's navy primary becomes tertiary and
// outline.
AppTheme darkTheme() {
  AppTheme t;
  t.brightness = Brightness::dark;
  auto &s = t.scheme;
  s.primary = argb(0xFFDAC0A3);
  s.onPrimary = argb(0xFF0A1A33);
  s.secondary = argb(0xFF0E2340);
  s.onSecondary = argb(0xFFDAC0A3);
  s.tertiary = argb(0xFF102C57);
  s.onTertiary = Qt::white;
  s.error = argb(0xFFEF5350);
  s.onError = Qt::black;
  s.surface = argb(0xFF0A1A33);
  s.onSurface = argb(0xFFDEE2E6);
  s.surfaceContainerHighest = withOpacity(argb(0xFF0E2340), 0.70);
  s.onSurfaceVariant = argb(0xFFDAC0A3);
  s.outline = argb(0xFF102C57);
  s.background = argb(0xFF121212);
  s.onBackground = Qt::white;
  s.shadow = Qt::black;
  t.primaryColor = argb(0xFFDAC0A3);
  t.scaffoldBackground = argb(0xFF0A1A33);
  t.cardColor = argb(0xFF0E2340);
  t.canvasColor = argb(0xFF0A1A33);
  t.iconColor = argb(0xFFDAC0A3);
  const quint32 head = 0xFFDAC0A3;
  t.displayLarge = ts(66, 700, 1.12, head);
  t.displayMedium = ts(52, 700, 1.12, head);
  t.displaySmall = ts(41, 700, 1.15, head);
  t.headlineLarge = ts(37, 700, 1.2, head);
  t.headlineMedium = ts(32, 700, 1.2, head);
  t.headlineSmall = ts(28, 700, 1.25, head);
  t.titleLarge = ts(25, 700, 1.25, head);
  // Some text styles differ from the light theme in more than colour: titleMedium is 18 instead of
  // 20 and titleSmall 16 instead of 17, while bodySmall and labelSmall are lighter in weight. A
  // layout that just fits in one theme should be checked in the other.
  t.titleMedium = ts(18, 700, 1.3, head);
  t.titleSmall = ts(16, 600, 1.3, head);
  t.bodyLarge = ts(18, 500, 1.4, 0xFFF8FAFC);
  t.bodyMedium = ts(16, 400, 1.4, 0xFFF1F5F9);
  t.bodySmall = ts(14, 400, 1.4, 0xFFE2E8F0);
  t.labelLarge = ts(16, 700, 1.3, head);
  t.labelMedium = ts(14, 600, 1.3, head);
  t.labelSmall = ts(13, 600, 1.3, head);
  t.appBarBackground = argb(0xFF0A1A33);
  t.appBarForeground = argb(0xFFDAC0A3);
  t.filledButtonBackground = argb(0xFFDAC0A3);
  t.filledButtonForeground = argb(0xFF0A1A33);
  t.textButtonForeground = argb(0xFFDAC0A3);
  t.outlinedButtonForeground = argb(0xFFDAC0A3);
  t.fieldFill = withOpacity(argb(0xFF0E2340), 0.5);
  t.fieldBorder = argb(0xFF102C57);
  t.fieldFocusedBorder = argb(0xFFDAC0A3);
  t.fieldErrorBorder = argb(0xFFEF5350);
  t.fieldLabel = withOpacity(Qt::white, 0.70);
  t.fieldHint = withOpacity(Qt::white, 0.54);
  t.cardShadow = withOpacity(Qt::black, 0.30);
  t.cardElevation = 4;
  t.dialogBackground = argb(0xFF0E2340);
  // The snack colours equal those of the light theme. The tooltip and toast rules, and the
  // palette's tooltip text, rely on this dark background by using fixed white text.
  t.snackBackground = argb(0xFF1E293B);
  t.snackAction = argb(0xFFC5A059);
  t.snackBorder = argb(0x2EFFFFFF);
  t.scrollThumb = argb(0xFFDAC0A3);
  t.scrollThumbIdle = 0.32, t.scrollThumbHover = 0.55, t.scrollThumbDrag = 0.8;
  t.tokens = SarvelTokens::light();  // there is no dark token set
  t.pageTransitions = std::make_shared<LiquidPageTransitionsBuilder>();
  return t;
}

// Returns a copy, so the result stays valid after the theme is gone. Both builders set the tokens,
// so the fallback serves themes put together some other way, and it prints the warning on every
// call.
SarvelTokens tokensOf(const AppTheme &theme) {
  if (theme.tokens) return *theme.tokens;
  platform::system::printLine(QStringLiteral("[WARNING] SarvelTokens not found in theme, falling back to light()"));
  return SarvelTokens::light();
}

// The reference points at the shared slot itself. A caller that keeps it sees the next theme after
// setCurrentTheme(), while colours copied out of it stay old.
const AppTheme &currentTheme() { return *themeSlot(); }

// The dark theme carries the light token set, so its navy would be drawn on a navy surface; the
// dark branch takes the surface's text colour instead.
QColor brandInk() {
  const AppTheme &theme = currentTheme();
  return theme.isDark() ? theme.scheme.onSurface : tokensOf(theme).navy;
}
void setCurrentTheme(const AppTheme &theme) { *themeSlot() = theme; }

QString appFontFamily() {
  // The brand face is not shipped; DejaVu Sans (free licence, Polish glyphs) stands in.
  static const QString family = [] {
    QString name;
    // The loop goes on after a name is found because the bold file has to be registered as well.
    // The name comes from the first file that loads; if neither does, the plain family name lets
    // Qt look for an installed copy.
    for (const char *file : {":/fonts/DejaVuSans.ttf", ":/fonts/DejaVuSans-Bold.ttf"}) {
      const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
      if (id >= 0 && name.isEmpty()) name = QFontDatabase::applicationFontFamilies(id).value(0);
    }
    return name.isEmpty() ? QStringLiteral("DejaVu Sans") : name;
  }();
  return family;
}

QFont appFont(double pixelSize, int weight) {
  QFont f(appFontFamily());
  // Qt accepts only pixel sizes above zero, so 0.4, which rounds to 0, is raised to 1.
  f.setPixelSize(qMax(1, qRound(pixelSize)));
  f.setWeight(static_cast<QFont::Weight>(weight));
  return f;
}

QFont appFont(const TextStyle &style) { return appFont(style.size, style.weight); }

namespace {
constexpr double kPixelsPerPoint = 96.0 / 72.0;
}

// A QFont is sized either in points or in pixels, and the unused measure reads -1. The change is
// made in the measure the font already uses, and a font with neither is returned unchanged.
QFont resizedFont(QFont font, double points, double minimumPoints) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(qMax(minimumPoints, font.pointSizeF() + points));
  } else if (font.pixelSize() > 0) {
    // Both the change and the minimum are given in points and converted here. For a 16 px font, -1
    // point with a minimum of 9 gives the larger of 12 and round(14.67), so 15 px; with -5 points
    // the minimum holds it at 12 px.
    font.setPixelSize(qMax(qRound(minimumPoints * kPixelsPerPoint), qRound(font.pixelSize() + points * kPixelsPerPoint)));
  }
  return font;
}

// Point sizes keep their fraction, so 11 pt by 0.9 is 9.9 pt, but pixel sizes are whole numbers:
// 13 px by 0.9 is 11.7 and becomes 12. The floor of 1 keeps a tiny or zero factor from producing a
// size Qt rejects.
QFont scaledFont(QFont font, double factor) {
  if (font.pointSizeF() > 0) {
    font.setPointSizeF(qMax(1.0, font.pointSizeF() * factor));
  } else if (font.pixelSize() > 0) {
    font.setPixelSize(qMax(1, qRound(font.pixelSize() * factor)));
  }
  return font;
}

// Setting a role without naming a colour group sets it for active, inactive and disabled widgets
// alike, so disabled text is not greyed by this palette.
QPalette paletteFor(const AppTheme &t) {
  QPalette p;
  const auto &s = t.scheme;
  p.setColor(QPalette::Window, t.scaffoldBackground);
  p.setColor(QPalette::WindowText, s.onSurface);
  p.setColor(QPalette::Base, t.cardColor);
  p.setColor(QPalette::AlternateBase, t.canvasColor);
  p.setColor(QPalette::Text, s.onSurface);
  p.setColor(QPalette::Button, t.filledButtonBackground);
  p.setColor(QPalette::ButtonText, t.filledButtonForeground);
  p.setColor(QPalette::Highlight, s.primary);
  p.setColor(QPalette::HighlightedText, s.onPrimary);
  p.setColor(QPalette::ToolTipBase, t.snackBackground);
  p.setColor(QPalette::ToolTipText, Qt::white);
  p.setColor(QPalette::PlaceholderText, t.fieldHint);
  p.setColor(QPalette::Link, s.primary);
  p.setColor(QPalette::Shadow, s.shadow);
  return p;
}

// Joins one rule set per kind of widget. The broad rules for QWidget and QPushButton apply
// everywhere, and the rules with a variant or role outrank them by their attribute selectors.
// Where two selectors weigh the same the later one wins, so the order of the lines matters.
QString styleSheetFor(const AppTheme &t) {
  const auto &s = t.scheme;
  const SarvelTokens k = tokensOf(t);
  const auto c = [](const QColor &col) { return cssColor(col); };
  const auto px = [](double v) { return QString::number(qRound(v)) + QStringLiteral("px"); };
  QString css;
  // Asking for the family here also registers the bundled fonts, if nothing has done so before.
  css += QStringLiteral("QWidget { font-family: \"%1\"; color: %2; }\n").arg(appFontFamily(), c(s.onSurface));
  // This is the look of every button without a variant or role. The others inherit whatever they
  // do not set again, such as the 8 px corners of the text and outlined variants.
  css += QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: %3;"
                        " padding: 14px 26px; font-size: 18px; font-weight: 700; }\n")
             .arg(c(t.filledButtonBackground), c(t.filledButtonForeground), px(8));
  // The palette's button colour is the filled buttons' navy: tabs draw their own plain look, or their text
  // is black on navy.
  css += QStringLiteral("QTabBar::tab { background: transparent; color: %1; border: none;"
                        " border-bottom: 2px solid transparent; padding: 8px 14px; }\n"
                        "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %2; font-weight: 600; }\n")
             .arg(c(s.onSurfaceVariant), c(s.primary));
  // The variant is a dynamic property on the widget. Qt does not look at it again by itself, so a
  // change after the widget has been styled needs a re-polish; the same goes for role, selected
  // and error below.
  css += QStringLiteral("QPushButton[variant=\"text\"] { background: transparent; color: %1; padding: 12px 16px;"
                        " font-size: 16px; font-weight: 600; }\n")
             .arg(c(t.textButtonForeground));
  css += QStringLiteral("QPushButton[variant=\"outlined\"] { background: transparent; color: %1;"
                        " border: 1px solid %1; padding: 12px 20px; font-size: 16px; font-weight: 600; }\n")
             .arg(c(t.outlinedButtonForeground));
  // The error rule weighs the same as the focus rule and stands after it, so a line edit with an
  // error keeps its error border while focused.
  css += QStringLiteral("QLineEdit, QTextEdit, QPlainTextEdit { background: %1; border: 1px solid %2;"
                        " border-radius: %3; padding: 14px 16px; }\n"
                        "QLineEdit:focus, QTextEdit:focus { border: 2px solid %4; }\n"
                        "QLineEdit[error=\"true\"] { border: 1px solid %5; }\n")
             .arg(c(t.fieldFill), c(t.fieldBorder), px(8), c(t.fieldFocusedBorder), c(t.fieldErrorBorder));
  // The pressed rule must follow the hover rule, because a handle being dragged is usually under
  // the pointer too and matches both. The zero-sized line parts remove the arrow buttons.
  css += QStringLiteral("QScrollBar:vertical { background: transparent; width: 10px; margin: 4px 2px; }\n"
                        "QScrollBar:horizontal { background: transparent; height: 10px; margin: 2px 4px; }\n"
                        "QScrollBar::handle { background: %1; border-radius: 3px; min-height: 24px; min-width: 24px; }\n"
                        "QScrollBar::handle:hover { background: %2; }\n"
                        "QScrollBar::handle:pressed { background: %3; }\n"
                        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; }\n"
                        "QScrollBar::add-page, QScrollBar::sub-page { background: transparent; }\n")
             .arg(c(withOpacity(t.scrollThumb, t.scrollThumbIdle)), c(withOpacity(t.scrollThumb, t.scrollThumbHover)),
                  c(withOpacity(t.scrollThumb, t.scrollThumbDrag)));
  css += QStringLiteral("QToolTip { background: %1; color: white; border: 1px solid %2; border-radius: %3; }\n")
             .arg(c(t.snackBackground), c(t.snackBorder), px(k.radiusSm));
  css += QStringLiteral("QDialog { background: %1; }\n").arg(c(t.dialogBackground));
  // Frame of the signed-in pages.
  css += QStringLiteral("*[role=\"scaffold\"] { background: %1; }\n").arg(c(s.surface));
  css += QStringLiteral("*[role=\"page\"] { background: %1; }\n").arg(c(t.scaffoldBackground));
  // Colour and size come from the theme's text style, so headlineSmall at 28 is written as "28px"
  // and follows later changes to the theme.
  css += QStringLiteral("*[role=\"pageTitle\"] { color: %1; font-size: %2; font-weight: 700; }\n")
             .arg(c(t.headlineSmall.color), px(t.headlineSmall.size));
  css += QStringLiteral("*[role=\"pageBody\"] { color: %1; font-size: %2; }\n")
             .arg(c(t.bodyMedium.color), px(t.bodyMedium.size));
  css += QStringLiteral("*[role=\"sideMenu\"] { background: %1; border-right: 1px solid %2; }\n")
             .arg(c(withOpacity(s.surface, 0.95)), c(withOpacity(s.outline, 0.5)));
  // Equal minimum and maximum heights pin the divider to a single pixel whatever the layout offers
  // it.
  css += QStringLiteral("*[role=\"menuDivider\"] { background: %1; max-height: 1px; min-height: 1px; }\n")
             .arg(c(withOpacity(s.outline, 0.6)));
  css += QStringLiteral("*[role=\"appTitle\"] { color: %1; font-size: 18px; font-weight: 900; letter-spacing: 0.5px; }\n")
             .arg(c(s.primary));
  css += QStringLiteral("*[role=\"parishName\"] { color: %1; font-size: %2; font-weight: 700; }\n")
             .arg(c(t.titleSmall.color), px(t.titleSmall.size));
  // One pixel below bodySmall: 14 in both themes gives 13px.
  css += QStringLiteral("*[role=\"parishSubtitle\"] { color: %1; font-size: %2; }\n")
             .arg(c(withOpacity(s.onSurface, 0.7)), px(t.bodySmall.size - 1));
  css += QStringLiteral("*[role=\"categoryHeader\"] { color: %1; font-size: %2; font-weight: 700;"
                        " letter-spacing: 0.8px; padding: 16px 16px 8px 16px; }\n")
             .arg(c(s.onSurfaceVariant), px(t.labelSmall.size));
  // The selected rule stands after the hover rule of equal weight, so a selected item keeps its
  // stronger tint under the pointer.
  css += QStringLiteral("*[role=\"menuItem\"] { background: transparent; border-radius: 10px; }\n"
                        "*[role=\"menuItem\"]:hover { background: %1; }\n"
                        "*[role=\"menuItem\"][selected=\"true\"] { background: %2; }\n")
             .arg(c(withOpacity(s.primary, 0.06)), c(withOpacity(s.primary, 0.12)));
  // The title and the hint are matched by their own selected property, not by that of the menu
  // item around them, so all three have to be set together.
  css += QStringLiteral("*[role=\"menuItemTitle\"] { color: %1; font-size: 14px; font-weight: 500; letter-spacing: 0.1px; }\n"
                        "*[role=\"menuItemTitle\"][selected=\"true\"] { color: %2; font-weight: 700; }\n"
                        "*[role=\"menuItemHint\"] { color: %3; font-size: 12px; font-weight: 600; }\n"
                        "*[role=\"menuItemHint\"][selected=\"true\"] { color: %4; }\n")
             .arg(c(s.onSurface), c(s.primary), c(withOpacity(s.onSurfaceVariant, 0.65)), c(withOpacity(s.primary, 0.85)));
  // A segment is a push button, so the large padding, text size and corners of the general button
  // rule are all set again here.
  css += QStringLiteral("*[role=\"languageSelector\"] { background: %1; border: 1px solid %2; border-radius: 10px; }\n"
                        "QPushButton[role=\"languageSegment\"] { background: transparent; color: %3; font-size: 12px;"
                        " font-weight: 600; border: none; border-radius: 8px; padding: 6px 2px; }\n"
                        "QPushButton[role=\"languageSegment\"][selected=\"true\"] { background: %4; color: %5; font-weight: 700; }\n")
             .arg(c(withOpacity(s.surfaceContainerHighest, 0.4)), c(withOpacity(s.outline, 0.8)), c(s.onSurfaceVariant),
                  c(s.primary), c(s.onPrimary));
  css += QStringLiteral("*[role=\"bottomBar\"] { background: %1; border-top: 1px solid %2; }\n"
                        "*[role=\"bottomItem\"] { background: transparent; border: none; color: %3; font-size: 11px;"
                        " font-weight: 500; padding: 4px; }\n"
                        "*[role=\"bottomItem\"][selected=\"true\"] { color: %4; font-weight: 700; }\n")
             .arg(c(s.surface), c(withOpacity(s.outline, 0.6)), c(withOpacity(s.onSurface, 0.7)), c(s.primary));
  // A radius of 20px draws a full circle only on a 40 px square widget; the size itself is not set
  // here.
  css += QStringLiteral("*[role=\"menuButton\"] { background: %1; border: none; border-radius: 20px; }\n")
             .arg(c(withOpacity(s.surface, 0.92)));
  // Fill, border and text are all made from primary, so the chip follows the theme without colours
  // of its own.
  css += QStringLiteral("QPushButton[role=\"parishChip\"] { background: %1; border: 1px solid %2; border-radius: 16px;"
                        " color: %3; font-size: 13px; font-weight: 600; padding: 6px 12px; text-align: left; }\n")
             .arg(c(withOpacity(s.primary, 0.08)), c(withOpacity(s.primary, 0.25)), c(s.primary));
  css += QStringLiteral("*[role=\"agentPanel\"] { background: %1; border-left: 1px solid %2; }\n")
             .arg(c(t.cardColor), c(withOpacity(s.outline, 0.6)));
  // Zero padding replaces the general button's 14px by 26px, which would squeeze the symbol; the
  // 28px radius is a circle at 56 px square.
  css += QStringLiteral("QPushButton[role=\"fab\"] { background: %1; color: %2; border: none; border-radius: 28px; font-size: 20px;"
                        " font-weight: 700; padding: 0; }\n")
             .arg(c(s.primary), c(s.onPrimary));
  css += QStringLiteral("*[role=\"toast\"] { background: %1; color: white; border: 1px solid %2; border-radius: 14px;"
                        " font-size: 13px; font-weight: 500; padding: 10px 14px; }\n")
             .arg(c(t.snackBackground), c(t.snackBorder));
  return css;
}

}  // namespace sarvel
