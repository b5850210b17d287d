/*
 * Plain constants with no logic, where whole numbers are int, and shares, opacities and scales are
 * double. The colours are const and not constexpr, because QColor::fromRgba runs at start-up, so
 * they cannot be used in constant expressions.
 */
#pragma once

// Fixed sizes, colours and durations of the shared record widgets (undo
// controls, toasts, import dialogs, record preview, list menus) that are not
// theme colours: kept here so the widgets carry no literals of their own.

#include <QColor>

namespace sarvel::toolkit_metrics {

// Undo and redo buttons.
inline constexpr int kUndoButton = 36, kUndoIcon = 20, kUndoGap = 6, kUndoSpinner = 14, kUndoSpinnerStroke = 2;
// Factors, not pixels: a 36 button scaled by 0.95 is 34.2, which needs rounding wherever an int is
// wanted.
inline constexpr double kUndoDisabledOpacity = 0.6, kUndoDisabledScale = 0.95, kUndoHoverTint = 0.10;
inline constexpr int kUndoAnimationMs = 160;

// Toasts.
inline const QColor kToastSlate = QColor::fromRgba(0xFF1E293B);
// The colours are written as alpha, red, green, blue; fromRgba keeps the alpha byte, so the
// leading FF is needed for an opaque colour. This one equals the light tokens' navy but is a
// separate value, so a change to the token does not reach it.
inline const QColor kToastNavyText = QColor::fromRgba(0xFF102C57);
inline const QColor kToastInfo = QColor::fromRgba(0xFF94A3B8);
inline const QColor kToastSuccess = QColor::fromRgba(0xFF34D399);
inline const QColor kToastError = QColor::fromRgba(0xFFF87171);
inline const QColor kToastAmber = QColor::fromRgba(0xFFFBBF24);
inline const QColor kToastErrorAction = QColor::fromRgba(0xFFFCA5A5);
inline constexpr double kToastBarBorderOpacity = 0.18, kToastCloseOpacity = 0.55, kToastBadgeTint = 0.18;
inline constexpr int kToastBarRadius = 14, kToastBarIcon = 18, kToastBarBottom = 24, kToastBarLines = 3;
inline constexpr int kToastBannerMaxWidth = 520, kToastBannerRadius = 16, kToastBannerBadge = 28;
inline constexpr int kToastBannerIcon = 16, kToastBannerLines = 2, kToastCloseSize = 16;
inline constexpr double kToastFontPt = 13;
// Names ending in Ms hold milliseconds; arriving takes 260 and leaving 220.
inline constexpr int kToastInMs = 260, kToastOutMs = 220, kToastResizeMs = 220;
inline constexpr int kToastSwipeMoveMs = 200, kToastSwipeCollapseMs = 300;
inline constexpr double kToastSlideFraction = 0.2;
// A horizontal drag of this share of the width swipes a toast away.
inline constexpr double kToastSwipeThreshold = 0.35;

// Dialogs of the toolkit.
inline constexpr double kBarrierOpacity = 0.25;
inline constexpr int kButtonIcon = 18, kDialogMinWidth = 320;

// Import dialogs.
inline const QColor kImportGreen = QColor::fromRgba(0xFF10B981);
inline const QColor kImportAmber = QColor::fromRgba(0xFFF59E0B);
inline const QColor kImportRed = QColor::fromRgba(0xFFEF4444);
// Same value as kToastInfo, but independent of it.
inline const QColor kImportMuted = QColor::fromRgba(0xFF94A3B8);
inline constexpr int kProgressMaxWidth = 400, kSummaryMaxWidth = 520, kErrorMaxWidth = 540;
inline constexpr int kProgressLogo = 42, kDialogLogo = 38, kStatusCircle = 48, kProgressBarHeight = 8;
// The 3000 here and kCopiedToastMs, 2000, are separate times; changing one leaves the other as it
// is.
inline constexpr int kImportFadeMs = 300, kProgressBarMs = 200, kCopiedResetMs = 3000;
inline constexpr double kNoticeTint = 0.10, kStatusTint = 0.14;

// Record preview.
inline const QColor kParchmentCream = QColor::fromRgba(0xFFF8F1E1);
inline const QColor kParchmentBody = QColor::fromRgba(0xFFFFFFFF);
// Repeats the value of kToastNavyText, and kParchmentGold below that of the light tokens' gold; a
// new brand colour has to be entered in each place.
inline const QColor kParchmentNavy = QColor::fromRgba(0xFF102C57);
inline const QColor kParchmentDeepNavy = QColor::fromRgba(0xFF0B1B36);
inline const QColor kParchmentDarkBody = QColor::fromRgba(0xFF10223F);
inline const QColor kParchmentGold = QColor::fromRgba(0xFFD4AF37);
inline constexpr int kPreviewMaxWidth = 780, kPreviewMargin = 24, kPreviewMarginNarrow = 12;
// Shares of a length, not lengths: 0.96 of 500 is 480, and 0.9 of 800 is 720.
inline constexpr double kPreviewNarrowWidthShare = 0.96, kPreviewHeightShare = 0.9;
inline constexpr int kPreviewLogo = 34, kPreviewIcon = 26, kPreviewIconNarrow = 22, kPreviewTile = 44;
inline constexpr int kPreviewSectionGap = 16, kPreviewBadgeGap = 8, kPreviewBadgeRowGap = 6;
inline constexpr int kSectionIcon = 15, kSectionTwoColumnsFrom = 460, kFieldGap = 10, kPairGap = 16, kPairRowGap = 12;
inline constexpr int kFieldIcon = 13, kBadgeRadius = 8, kBadgeIcon = 13, kBadgeSpinner = 12, kNotesIcon = 14;
inline constexpr int kBadgeTooltipMs = 300, kCopiedToastMs = 2000;

// List menus.
inline constexpr int kMenuRowHeight = 48, kRowActionIcon = 18, kMenuIcon = 20, kMenuMinWidth = 260;
// Leaves 16 of the 48 row height, 8 above and 8 below when centred.
inline constexpr int kRowActionButton = 32;

}  // namespace sarvel::toolkit_metrics
