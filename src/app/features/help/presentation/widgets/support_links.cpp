/*
 * Builds the mail and telephone links, hands a link to whatever can open it, and makes the card
 * that shows a contact value. A caller passes one of the links to openSupportLink, usually from
 * the card's tap callback, and learns from the result whether anything took it. The functions keep
 * no state of their own. The card's colours and icon come from the theme current when it is built,
 * so a new theme needs a new card.
 */
#include "features/help/presentation/widgets/support_links.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include "core/widgets/layout/outlined_card.h"
#include "core/widgets/motion/tap_scale.h"
#include "core/theme/app_theme.h"
#include "features/auth/presentation/widgets/external_url_opener.h"
#include "features/help/presentation/providers/support_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/state/provider_container.h"
#include <QCoreApplication>

namespace sarvel {

QUrl supportMailLink() { return QUrl(QStringLiteral("mailto:") + supportEmailAddress()); }

// Drops only ordinary spaces: "12 345 67 89" becomes "tel:123456789", while hyphens, brackets and
// a leading plus stay.
QUrl supportPhoneLink() {
  QString number = supportPhoneNumber();
  number.remove(QLatin1Char(' '));
  return QUrl(QStringLiteral("tel:") + number);
}

bool openSupportLink(platform::state::ProviderContainer &container, const QUrl &link,
                     const std::function<bool(const QUrl &)> &launcher) {
  // A given launcher has the last word: if it returns false, the provider's opener is not tried.
  if (launcher) return launcher(link);
  const ExternalUrlOpener open = container.read(externalUrlOpenerProvider);
  // An empty opener counts as "not opened" and is never called.
  return open && open(link);
}

QWidget *supportContactCard(UiIcon icon, const QString &label, const QString &value, std::function<void()> onTap,
                            QWidget *parent) {
  // Made without a parent, because the card is handed to the TapScale that is returned; callers
  // place that outer widget.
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

// Matches the whole stored name exactly, so an empty or unknown value ends at "Inne", which is a
// separate text from "Inne zapytanie". The literals are repeated inside translate() so that Qt's
// string extraction finds them.
QString helpCategoryShown(const QString &value) {
  // Compared as UTF-16: the stored names carry Polish letters.
  if (value == u"Zgłoś błąd") return QCoreApplication::translate("SupportLinks", "Zgłoś błąd");
  if (value == u"Nowa funkcja") return QCoreApplication::translate("SupportLinks", "Nowa funkcja");
  if (value == u"Rozliczenia") return QCoreApplication::translate("SupportLinks", "Rozliczenia");
  if (value == u"Problem z synchronizacją") return QCoreApplication::translate("SupportLinks", "Problem z synchronizacją");
  if (value == u"Rozliczenia i Licencja") return QCoreApplication::translate("SupportLinks", "Rozliczenia i Licencja");
  if (value == u"Inne zapytanie") return QCoreApplication::translate("SupportLinks", "Inne zapytanie");
  return QCoreApplication::translate("SupportLinks", "Inne");
}

}  // namespace sarvel
