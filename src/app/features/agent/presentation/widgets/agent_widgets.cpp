/*
 * Builds the assistant's panel and its round button, both named and given a role property for
 * styling. Sizes and icon colours are read from the theme once, at construction, so these
 * constructors do not follow a later change of theme. The panel neither hides nor deletes itself:
 * its close button hands the request to the owner's callback.
 */
#include "features/agent/presentation/widgets/agent_widgets.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/ui/app_icons.h"
#include "core/ui/shell_hooks.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

// docked changes nothing but the object name here; the layout is the same in both forms.
AgentSheet::AgentSheet(bool docked, std::function<void()> onClose, QWidget *parent) : QFrame(parent) {
  setObjectName(docked ? QStringLiteral("agentSheetDocked") : QStringLiteral("agentSheet"));
  setProperty("role", QStringLiteral("agentPanel"));
  setAttribute(Qt::WA_StyledBackground, true);
  const SarvelTokens k = tokens();
  auto *col = new QVBoxLayout(this);
  col->setContentsMargins(int(k.space16), int(k.space16), int(k.space16), int(k.space16));
  auto *row = new QHBoxLayout();
  auto *title = new QLabel(assistantTitle(), this);
  title->setProperty("role", QStringLiteral("pageTitle"));
  row->addWidget(title, 1);
  auto *close = new QToolButton(this);
  close->setObjectName(QStringLiteral("agentSheetClose"));
  close->setAccessibleName(pickText(QStringLiteral("Zamknij asystenta"), QStringLiteral("Close the assistant"),
                                   QStringLiteral("Fermer l'assistant"), QStringLiteral("Chiudi l'assistente")));
  close->setAutoRaise(true);
  close->setIcon(QIcon(iconPixmap(AppIcon::close, int(k.sizeMd), currentTheme().scheme.primary, devicePixelRatioF())));
  // The callback is copied into the handler. An empty one is allowed, and the check is needed
  // because calling an empty std::function throws.
  connect(close, &QToolButton::clicked, this, [onClose] {
    if (onClose) onClose();
  });
  row->addWidget(close);
  col->addLayout(row);
  col->addStretch(1);
}

// Fixes the size but not the place, which is left to the owner.
FloatingAIFab::FloatingAIFab(QWidget *parent) : QPushButton(parent) {
  setObjectName(QStringLiteral("floatingAIFab"));
  setProperty("role", QStringLiteral("fab"));
  setAccessibleName(assistantTitle());
  setCursor(Qt::PointingHandCursor);
  setFixedSize(shell_metrics::kFabSize, shell_metrics::kFabSize);
  setIcon(QIcon(iconPixmap(AppIcon::assistant, int(tokens().sizeMd), currentTheme().scheme.onPrimary, devicePixelRatioF())));
  setIconSize(QSize(int(tokens().sizeMd), int(tokens().sizeMd)));
}

}  // namespace sarvel
