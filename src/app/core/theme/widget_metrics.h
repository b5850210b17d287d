/*
 * Gathers plain numbers and a few QColor objects under one heading per widget, so a look can be
 * tuned without touching drawing code. Nothing here runs or changes later: the numbers are
 * constexpr, while the colours are const objects, because QColor::fromRgba is not constexpr. Being
 * inline, each value has one definition however many source files include the header. A name
 * ending in Narrow pairs with the same name without that ending, so the two are best changed
 * together.
 */
#pragma once

// Fixed sizes, timings and brand colours of the shared widgets (pictures,
// list states, buttons, dialogs, form fields, selection controls): kept here
// so the widgets carry no literals of their own.

#include <QColor>

namespace sarvel::widget_metrics {

// Brand emblem.
inline const QColor kEmblemBackground = QColor::fromRgba(0xFFF5F5EF);
// The leading FF is the alpha byte of 0xAARRGGBB, so the colour itself is opaque and the opacity
// on the next line has to be applied on top. At 0.65 that is an alpha of about 166 out of 255.
inline const QColor kEmblemBorder = QColor::fromRgba(0xFFC5A059);
inline constexpr double kEmblemBorderOpacity = 0.65;
inline const QColor kEmblemShadow = QColor::fromRgba(0xFF0A1A33);
inline constexpr double kEmblemShadowOpacity = 0.16;
inline constexpr double kEmblemShadowOffset = 2, kEmblemShadowBlur = 6;
inline constexpr double kEmblemInnerMargin = 0.10;
inline const QColor kEmblemFallbackIcon = QColor::fromRgba(0xFF102C57);

// IHS monogram.
inline constexpr double kIhsMinStroke = 1.2, kIhsStrokeFactor = 0.075;

// Parish placeholder.
inline constexpr int kPlaceholderIcon = 54, kPlaceholderIconNarrow = 32;
inline constexpr double kPlaceholderTitle = 20, kPlaceholderTitleNarrow = 15;
inline constexpr double kPlaceholderMessage = 14, kPlaceholderMessageNarrow = 12;
inline constexpr int kPlaceholderMessageWidth = 400, kPlaceholderMessageWidthNarrow = 280;
inline constexpr int kPlaceholderMargin = 32, kPlaceholderMarginNarrow = 16;
inline constexpr double kBadgeFill = 0.10, kBadgeBorder = 0.22, kBadgeBorderWidth = 1.2;
inline constexpr double kLogoInitialFactor = 0.65;
// Counts characters of text, not bytes of picture: base64 spends 4 characters on 3 bytes, so 500
// characters hold about 375 bytes.
inline constexpr int kBase64LogoMinLength = 500;

// Empty and loading states.
inline constexpr double kEmptyBadgeFill = 0.09;
inline constexpr int kEmptyIcon = 44, kEmptyIconNarrow = 30;
inline constexpr double kEmptyTitle = 17, kEmptyTitleNarrow = 14;
// The line height is a factor, not a size: 13.5 * 1.35 gives about 18.2, and the narrow 11.5 gives
// about 15.5.
inline constexpr double kEmptyMessage = 13.5, kEmptyMessageNarrow = 11.5, kEmptyLineHeight = 1.35;
inline constexpr int kEmptyMessageWidth = 380, kEmptyMessageWidthNarrow = 280;
inline constexpr int kEmptyEnterMs = 350, kEmptySlide = 16, kEmptySlideNarrow = 8;
inline constexpr int kLoadingCircle = 76, kLoadingCircleNarrow = 64;
// These are radii, so the spinner is twice as wide: 28 inside the circle of 76 leaves 24 on each
// side, and 24 inside 64 leaves 20.
inline constexpr int kLoadingSpinnerRadius = 14, kLoadingSpinnerRadiusNarrow = 12;
inline constexpr double kLoadingTitle = 17.5, kLoadingTitleNarrow = 15;
inline constexpr double kLoadingMessage = 13.5, kLoadingMessageNarrow = 12;
inline constexpr int kLoadingMessageWidth = 420, kLoadingMessageWidthNarrow = 280;
inline constexpr int kLoadingEnterMs = 280, kLoadingSlide = 12, kLoadingSlideNarrow = 6;
// At one frame per kFrameMs (16 ms) a full turn takes about 62 frames.
inline constexpr int kSpinnerTurnMs = 1000;

// Search field.
inline constexpr int kSearchHeight = 34, kSearchRadius = 20, kSearchIcon = 18;
inline constexpr int kSearchWidthSmall = 165, kSearchWidthMedium = 190, kSearchWidthLarge = 220;
// The limits must stay in rising order. With 400 and 600 there is a middle band 200 wide; if the
// first reached the second, that band would vanish.
inline constexpr int kSearchSmallBelow = 400, kSearchMediumBelow = 600;
inline constexpr double kSearchText = 13;
inline constexpr int kSearchAnimationMs = 240;
inline constexpr double kSearchBorderOpacity = 0.5;
inline constexpr double kSearchShadowOpacity = 0.18, kSearchShadowBlur = 14, kSearchShadowOffset = 2;

// Hover-expand pill button.
inline constexpr int kPillRadius = 20, kPillMinHeight = 38, kPillPadExpanded = 14, kPillPadCollapsed = 9;
// The icon with the collapsed padding on both sides is 20 + 2 * 9 = 38, the same as
// kPillMinHeight, so a collapsed pill comes out as wide as it is high. Changing one of the three
// breaks that match.
inline constexpr int kPillIcon = 20, kPillGap = 8;
inline constexpr double kPillLabel = 13;
inline constexpr int kPillAnimationMs = 200;
inline constexpr double kPillRestFillPlain = 0.6, kPillHoverFillPrimary = 0.9;
inline constexpr double kPillHoverFillAccent = 0.15, kPillHoverFillDefault = 0.12;
inline constexpr double kPillBorderHover = 0.6, kPillBorderRest = 0.3;
inline constexpr double kPillShadowPrimary = 0.28, kPillShadowPrimaryBlur = 10;
inline constexpr double kPillShadowHover = 0.15, kPillShadowHoverBlur = 6;

// Press feedback and shimmer.
inline constexpr int kTapDownMs = 100, kTapUpMs = 150;
inline constexpr int kShimmerCycleMs = 1500;
inline constexpr double kShimmerLow = 0.05, kShimmerHigh = 0.15;

// Animation frame interval.
inline constexpr int kFrameMs = 16;

// Dialogs.
inline constexpr int kPremiumDialogMs = 200, kConfirmDialogMs = 180;
inline constexpr double kPremiumBarrier = 0.25, kConfirmBarrier = 0.35;
// A scale just under 1 keeps the growth small: a dialog 420 wide would start at about 403.
inline constexpr double kDialogStartScale = 0.96, kDialogBlur = 4;
inline constexpr int kDialogSideGap = 16, kDialogVerticalGap = 24;
// Two separate limits: a width of 600 is below the first but not the second, so narrow sizing and
// narrow padding need not begin together.
inline constexpr int kDialogNarrowBelow = 700, kDialogPadNarrowBelow = 500;
inline constexpr double kDialogNarrowWidth = 0.95, kDialogMaxHeight = 0.92;
inline constexpr int kDialogPad = 24, kDialogPadNarrow = 16;
inline constexpr int kDialogLogo = 34;
inline constexpr double kDialogLogoBorder = 1.2;
inline constexpr int kDialogIconBox = 34, kDialogIcon = 20;
inline constexpr int kDialogActionGapH = 12, kDialogActionGapV = 10;
inline constexpr int kConfirmMaxWidth = 420, kConfirmLogo = 56, kConfirmBadge = 22, kConfirmBadgeIcon = 14;
inline constexpr double kConfirmLogoBorder = 1.5;

// Form fields.
inline constexpr int kFieldErrorGap = 4;
inline constexpr double kFieldErrorText = 12, kFormMessageText = 14, kFormLoadingText = 16;
inline constexpr int kFormBoxRadius = 8, kFormBoxGap = 16, kReligionOtherGap = 8;
inline constexpr double kFormOverlay = 0.30;

// Selection controls.
inline constexpr int kCheckTarget = 44, kCheckBox = 20, kCheckRadius = 5, kCheckMark = 15;
inline constexpr double kCheckBorderTicked = 2, kCheckBorder = 1.5, kCheckBorderOpacity = 0.45;
inline constexpr double kCheckHoverBorder = 0.9, kCheckHoverFill = 0.08;
inline constexpr int kCheckAnimationMs = 160, kCheckBounceMs = 220, kTooltipDelayMs = 400;
// Factors around 1: a box of 20 swells to 22.8 and dips to 19.2, which stays well inside the 44 of
// kCheckTarget.
inline constexpr double kBounceUp = 1.14, kBounceDown = 0.96;
inline constexpr int kBulkButton = 36, kBulkIcon = 18, kBulkSpinner = 16, kBulkGap = 6, kBulkAnimationMs = 180;
inline constexpr double kBulkBorderRest = 0.3, kBulkBorderHover = 0.6, kBulkSpinnerStroke = 2;
inline constexpr double kBulkHoverDestructive = 0.8, kBulkHoverFill = 0.12;
inline constexpr int kStatusRadius = 12;
inline constexpr double kStatusSpacing = 0.4, kStatusBorder = 0.15;
inline const QColor kStatusSuccess = QColor::fromRgba(0xFF4CAF50);
// A darker shade than kStatusSuccess, kept apart so that text and fill can be tuned independently;
// the warning pair below follows the same pattern.
inline const QColor kStatusSuccessText = QColor::fromRgba(0xFF388E3C);
inline const QColor kStatusWarning = QColor::fromRgba(0xFFFF9800);
inline const QColor kStatusWarningText = QColor::fromRgba(0xFFEF6C00);
inline constexpr double kStatusFill = 0.15, kStatusContainerFill = 0.6, kStatusNeutralFill = 0.4;

}  // namespace sarvel::widget_metrics
