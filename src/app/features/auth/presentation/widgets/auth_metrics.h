#pragma once

// Fixed sizes and colours of the accounts and security screens that are not
// theme colours: kept here so the widgets carry no literals of their own.

#include <QColor>

namespace sarvel::auth_metrics {

// Fields and buttons.
inline constexpr int kFieldGap = 4;
inline constexpr int kButtonRadius = 12;
inline constexpr int kButtonPadV = 14;
inline constexpr int kButtonRing = 24;
inline constexpr int kButtonRingStroke = 2;
inline constexpr int kSmallRing = 16;
inline constexpr int kMinButtonHeight = 48;

// Sign-in logo.
inline constexpr int kLogoSize = 136;
inline constexpr int kLogoRadius = 20;
inline constexpr double kLogoTint = 0.40;
inline constexpr int kLogoDecodeFactor = 2;

// Sign-in backdrop.
inline const QColor kBackdropFill = QColor::fromRgba(0xFFFEFAF6);
inline const QColor kGlow = QColor::fromRgba(0xFF102C57);
inline constexpr double kGlowOpacity = 0.10;
inline constexpr int kBackdropCycleMs = 20000;
inline constexpr int kBackdropFrameMs = 33;
inline constexpr double kGlowOffsetEnd = 0.1;
inline constexpr double kGlowMinRadius = 0.35, kGlowMaxRadius = 0.7, kGlowGrowth = 0.25;

// Cards and dialogs.
inline constexpr int kSignInCardMax = 420;
inline constexpr int kSignUpCardMax = 580;
inline constexpr int kVerifyCardMax = 440;
inline constexpr int kResetDialogMax = 460;
inline constexpr int kDialogMax = 520;
inline constexpr int kCardRadius = 24;
inline constexpr int kCardPad = 32;
inline constexpr int kDirectoryPanelMaxWidth = 520, kDirectoryPanelMaxHeight = 320;

// Second-factor pages.
inline constexpr int kQrSize = 200;
inline constexpr int kQrQuietZone = 4;
inline constexpr int kStepBadge = 32;
inline constexpr int kShieldBadge = 72;
inline constexpr int kCodeFont = 28;
inline constexpr double kTotpLetterSpacing = 8, kBackupLetterSpacing = 4;
inline constexpr int kTotpLength = 6, kBackupMaxLength = 10;

// Icons.
inline constexpr int kIconSmall = 18, kIconMedium = 22, kIconLarge = 36;

// Status colours of notes and badges.
inline const QColor kSuccess = QColor::fromRgba(0xFF2E7D32);
inline const QColor kWarning = QColor::fromRgba(0xFFB26A00);
inline const QColor kWarningFill = QColor::fromRgba(0xFFFFF4E5);
inline const QColor kQrBackground = QColor::fromRgba(0xFFFFFFFF);
inline const QColor kQrInk = QColor::fromRgba(0xFF000000);
inline const QColor kOnAccent = QColor::fromRgba(0xFFFFFFFF);

// Snack bars.
inline constexpr int kCopySnackMs = 2000;
inline constexpr int kShortSnackMs = 4000;
inline constexpr int kSuccessSnackMs = 7000;
inline constexpr int kErrorSnackMs = 8000;
inline constexpr int kNoteFadeMs = 200;

}  // namespace sarvel::auth_metrics
