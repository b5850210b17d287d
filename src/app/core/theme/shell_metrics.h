#pragma once

// Fixed sizes and colours of the frame (menu, bars, splash) that are not
// theme colours: kept here so widgets carry no literals of their own.

#include <QColor>

namespace sarvel::shell_metrics {

inline constexpr int kMobileBelow = 600;
inline constexpr int kDesktopFrom = 960;
inline constexpr int kSideMenuWidth = 250;
inline constexpr double kDrawerWidthFactor = 0.85;
inline constexpr double kMenuBackgroundOpacity = 0.95;

// Side menu header and entries.
inline constexpr int kHeaderTop = 20, kHeaderSide = 16;
inline constexpr int kMarkSize = 44, kMarkRadius = 10, kMarkIcon = 24;
inline constexpr int kParishLogoSize = 56;
inline constexpr int kEntryIcon = 20, kEntryIndent = 10, kEntryRadius = 10;
inline constexpr int kEntryPadSelected = 14, kEntryPad = 12;
inline constexpr int kEntryPadVNarrow = 10, kEntryPadVWide = 8, kEntryGapNarrow = 4, kEntryGapWide = 2;
inline constexpr double kEntryTitle = 14.5, kEntryHint = 12;
inline constexpr int kSubLinkIcon = 18, kSubLinkTitle = 14;
inline constexpr int kTileIcon = 22;
inline constexpr int kFooterSide = 14, kFooterVertical = 12;
inline constexpr int kEntryAnimationMs = 200, kSegmentAnimationMs = 180;
inline constexpr double kSelectedFill = 0.12, kHoverFill = 0.06, kPressedFill = 0.08;
inline constexpr int kBadgeText = 10, kBadgeRadius = 6;
inline const QColor kOperatorBadge = QColor::fromRgba(0xFF8B5CF6);
inline const QColor kOperatorBadgeText = QColor::fromRgba(0xFFA78BFA);

// Menu button of narrow windows.
inline constexpr int kMenuButtonLeft = 12, kMenuButtonTop = 6, kMenuButtonIcon = 22, kMenuButtonPad = 9;
inline constexpr double kMenuButtonFill = 0.92, kMenuButtonShadow = 0.15;
inline constexpr int kBottomBarHeight = 64;

// Splash page.
inline const QColor kSplashLight = QColor::fromRgba(0xFF102C57);
inline const QColor kSplashDark = QColor::fromRgba(0xFF0D1B2A);
inline const QColor kSplashInk = QColor::fromRgba(0xFFFEFAF6);
inline constexpr int kSplashMark = 76, kSplashMarkRadius = 18, kSplashGap1 = 18, kSplashSpinner = 32;
inline constexpr double kSplashStroke = 2.5;
inline constexpr int kSplashGap2 = 16, kSplashGap3 = 4;
inline constexpr double kSplashTitle = 18, kSplashSubtitle = 12.5, kSplashSubtitleOpacity = 0.7;

// Assistant panel docked at the right of wide windows.
inline constexpr int kAgentPanelWidth = 380;
inline constexpr int kFabSize = 56;

// Theme change cross-fade.
inline constexpr int kThemeChangeMs = 200;

}  // namespace sarvel::shell_metrics
