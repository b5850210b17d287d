#include "features/help/presentation/widgets/support_links.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/widgets/outlined_card.h"
#include "core/widgets/tap_scale.h"
#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/external_url_opener.h"
#include "features/help/presentation/providers/support_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"

namespace sarvel {

QUrl supportMailLink() { return QUrl(QStringLiteral("mailto:") + supportEmailAddress()); }

QUrl supportPhoneLink() {
  QString number = supportPhoneNumber();
  number.remove(QLatin1Char(' '));
  return QUrl(QStringLiteral("tel:") + number);
}

bool openSupportLink(platform::state::ProviderContainer &container, const QUrl &link,
                     const std::function<bool(const QUrl &)> &launcher) {
  if (launcher) return launcher(link);
  const ExternalUrlOpener open = container.read(externalUrlOpenerProvider);
  return open && open(link);
}

QWidget *supportContactCard(UiIcon icon, const QString &label, const QString &value, std::function<void()> onTap,
                            QWidget *parent) {
  auto *card = outlinedCard(nullptr, QStringLiteral("supportContactCard"), 12);
  card->setCursor(Qt::PointingHandCursor);
  auto *h = new QHBoxLayout(card);
  h->setContentsMargins(14, 12, 14, 12);
  auto *glyph = new QLabel(card);
  glyph->setPixmap(icon.pixmap(22, currentTheme().scheme.primary, card->devicePixelRatioF()));
  h->addWidget(glyph, 0, Qt::AlignTop);
  auto *texts = new QVBoxLayout;
  texts->setSpacing(2);
  auto *small = new QLabel(label, card);
  small->setStyleSheet(QStringLiteral("font-size: 11px; color: %1;").arg(cssColor(currentTheme().scheme.onSurfaceVariant)));
  auto *bold = new QLabel(value, card);
  bold->setObjectName(QStringLiteral("supportContactValue"));
  bold->setStyleSheet(QStringLiteral("font-weight: 700;"));
  bold->setWordWrap(true);
  texts->addWidget(small);
  texts->addWidget(bold);
  h->addLayout(texts, 1);
  return new TapScale(card, std::move(onTap), 0.97, parent);
}

QString helpCategoryShown(const QString &value) {
  if (value == QLatin1String("Zgłoś błąd")) return tr4("Zgłoś błąd", "Report a bug", "Signaler un bug", "Segnala un errore");
  if (value == QLatin1String("Nowa funkcja")) return tr4("Nowa funkcja", "New feature", "Nouvelle fonction", "Nuova funzione");
  if (value == QLatin1String("Rozliczenia")) return tr4("Rozliczenia", "Billing", "Facturation", "Fatturazione");
  if (value == QLatin1String("Problem z synchronizacją"))
    return tr4("Problem z synchronizacją", "Synchronisation problem", "Problème de synchronisation", "Problema di sincronizzazione");
  if (value == QLatin1String("Rozliczenia i Licencja"))
    return tr4("Rozliczenia i Licencja", "Billing and licence", "Facturation et licence", "Fatturazione e licenza");
  if (value == QLatin1String("Inne zapytanie")) return tr4("Inne zapytanie", "Other question", "Autre question", "Altra domanda");
  return tr4("Inne", "Other", "Autre", "Altro");
}

}  // namespace sarvel
