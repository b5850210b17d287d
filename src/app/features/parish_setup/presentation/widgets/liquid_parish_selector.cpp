#include "features/parish_setup/presentation/widgets/liquid_parish_selector.h"

#include "core/services/parish/current_parish_provider.h"
#include "core/theme/app_theme.h"
#include "core/theme/theme_providers.h"
#include "core/ui/app_icons.h"
#include "core/ui/shell_hooks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

QString LiquidParishSelector::chipText(const std::optional<QString> &shortName, const QString &name, bool hasParish) {
  const QString fallback = pickText(QStringLiteral("Parafia"), QStringLiteral("Parish"), QStringLiteral("Paroisse"),
                                    QStringLiteral("Parrocchia"));
  if (!hasParish || name == QLatin1String("Moja Parafia")) return fallback;
  if (shortName && !shortName->trimmed().isEmpty()) return shortName->trimmed();
  return name.isEmpty() ? fallback : name;
}

LiquidParishSelector::LiquidParishSelector(platform::state::ProviderContainer &container, QWidget *parent)
    : QPushButton(parent), ref_(container, [this] { refresh(); }) {
  setObjectName(QStringLiteral("liquidParishSelector"));
  setProperty("role", QStringLiteral("parishChip"));
  setCursor(Qt::PointingHandCursor);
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
  setIcon(QIcon(iconPixmap(AppIcon::church, 16, currentTheme().scheme.primary, devicePixelRatioF())));
  showFitted();
}

void LiquidParishSelector::resizeEvent(QResizeEvent *event) {
  QPushButton::resizeEvent(event);
  showFitted();
}

void LiquidParishSelector::showFitted() {
  // The room of the text: the chip less its icon, the gap and the style's padding.
  const int room = width() - iconSize().width() - 36;
  setText(room > 0 ? fontMetrics().elidedText(full_, Qt::ElideRight, room) : full_);
}

}  // namespace sarvel
