/*
 * A button that names the current parish and opens the switch dialog through a shell hook.
 * refresh() watches the appearance, the current parish and the assigned parishes, works out the
 * full label and the icons, and runs again when one of them changes. showFitted() then places the
 * trailing icon and shortens the label to the width; a resize repeats that step alone, so full_
 * keeps the uncut text.
 */
#include "features/parish_setup/presentation/widgets/liquid_parish_selector.h"

#include <QLabel>

#include "core/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/composition/shell_hooks.h"
#include "core/parish/providers/parish_context_providers.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

QString LiquidParishSelector::chipText(const std::optional<QString> &shortName, const QString &name, bool hasParish) {
  const QString fallback = QCoreApplication::translate("LiquidParishSelector", "Parafia");
  const QString trimmed = name.trimmed();
  // The default name counts as no name, so "Moja Parafia" gives the fallback even with a short
  // name set.
  if (!hasParish || trimmed.isEmpty() || trimmed == QLatin1String("Moja Parafia")) return fallback;
  if (shortName && !shortName->trimmed().isEmpty()) return shortName->trimmed();
  return trimmed;
}

LiquidParishSelector::LiquidParishSelector(platform::state::ProviderContainer &container, QWidget *parent)
    : QPushButton(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("liquidParishSelector"));
  setProperty("role", QStringLiteral("parishChip"));
  setCursor(Qt::PointingHandCursor);
  // After the label: a swap when there is another parish to switch to, else an arrow.
  trailing_ = new QLabel(this);
  trailing_->setObjectName(QStringLiteral("parishChipTrailingIcon"));
  trailing_->setAttribute(Qt::WA_TransparentForMouseEvents);
  trailing_->setFixedSize(16, 16);
  connect(this, &QPushButton::clicked, this, [this] {
    if (const auto &open = shellHooks().showParishSwitchDialog) open(this);
  });
  // A chip whose tap would do nothing is not shown.
  if (!shellHooks().showParishSwitchDialog) hide();
  refresh();
}

void LiquidParishSelector::refresh() {
  ref_.watch(appliedAppearanceProvider);
  const auto parish = ref_.watch(currentParishProvider);
  full_ = chipText(parish ? parish->shortName : std::nullopt, parish ? parish->name : QString(), parish.has_value());
  setToolTip(full_);
  const QColor primary = currentTheme().scheme.primary;
  setIcon(QIcon(iconPixmap(AppIcon::church, 16, primary, devicePixelRatioF())));
  const auto assigned = ref_.watch(userAssignedParishesProvider);
  const auto &parishes = assigned.valueOrNull();
  // Stays false while no list has arrived; one assigned parish gives the arrow, two give the swap.
  offersSwap_ = assigned.hasValue() && parishes && parishes->size() >= 2;
  trailing_->setPixmap(
      iconPixmap(offersSwap_ ? AppIcon::swapHoriz : AppIcon::arrowDown, 16, primary, devicePixelRatioF()));
  trailing_->setProperty("icon", offersSwap_ ? QStringLiteral("swap") : QStringLiteral("arrowDown"));
  showFitted();
}

void LiquidParishSelector::resizeEvent(QResizeEvent *event) {
  QPushButton::resizeEvent(event);
  showFitted();
}

void LiquidParishSelector::showFitted() {
  // The icon is in no layout, so it is placed by hand: in a chip of 200 by 36 it goes to x = 200 -
  // 16 - 12 = 172 and y = (36 - 16) / 2 = 10.
  trailing_->move(width() - trailing_->width() - 12, (height() - trailing_->height()) / 2);
  // The room of the text: the chip less both icons, the gaps and the style's padding.
  const int room = width() - iconSize().width() - trailing_->width() - 44;
  // With a button icon 16 wide, a chip of 200 leaves 200 - 16 - 16 - 44 = 124 for the text. In a
  // very narrow chip room is zero or less, and the full text is set instead.
  setText(room > 0 ? fontMetrics().elidedText(full_, Qt::ElideRight, room) : full_);
}

}  // namespace sarvel
