/*
 * Builds a page that shows a title and one sentence saying the part is not available yet. The page
 * class name is the key into a fixed table of Polish source texts, and the text found there, or a
 * general one, goes through Qt's translator at the moment it is asked for. The constructor reads
 * both texts once and stacks them in labels, and each later resize only replaces the margins
 * around them. The two text methods are static, so other code can use the wording without making a
 * page.
 */
#include "core/widgets/pages/placeholder_page.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/widgets/layout/responsive.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {
namespace {

// A page's name: its Polish source.
using Names = const char *;

// The table is built on the first call and shared from then on. QT_TRANSLATE_NOOP only marks a
// literal for the translation tools and yields it unchanged, so the table holds plain pointers to
// literals that live as long as the program. Keys are compared exactly, including case.
const QHash<QString, Names> &pageNames() {
  static const QHash<QString, Names> names{
      {"DashboardHomePage", QT_TRANSLATE_NOOP("PlaceholderPage", "Pulpit")},
      {"IntentionsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Intencje")},
      {"AnalyticsDashboardPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Analityka")},
      {"PrintoutsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Wydruki")},
      {"PdfPreviewPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Podgląd PDF")},
      {"BaptismsListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Chrzty")},
      {"FirstCommunionsListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "I Komunie")},
      {"ConfirmationsListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Bierzmowania")},
      {"MarriagesListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Śluby")},
      {"FuneralsListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Pogrzeby")},
      {"FamiliesListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Rodziny")},
      {"FamilyAnalyticsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Analityka rodzin")},
      {"PastoralVisitsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Kolęda")},
      {"FamilyDetailsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Karta rodziny")},
      {"HelpAndSupportPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Pomoc")},
      {"MarketingHubPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Newslettery")},
      {"NewsletterEditorPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Edytor newslettera")},
      {"FundraisingCampaignsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Zbiórki i inwestycje")},
      {"OfferingsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Ofiary")},
      {"SettingsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Ustawienia")},
      {"AuditLogsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Dziennik zmian")},
      {"DevToolsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Narzędzia deweloperskie")},
      {"MassesListPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Msze święte")},
      {"MassFormPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Msza święta")},
      {"ParishSetupStepperPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Konfiguracja parafii")},
      {"CrossPlatformTestPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Test platformy")},
      {"OcrTestPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Test OCR")},
      {"RegisteredParishionersPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Zarejestrowani wierni")},
      {"ExploreParishesPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Odkryj parafie")},
      {"DailyReadingsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Czytania dnia")},
      {"CommunityPrayerWallPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Ściana modlitwy")},
      {"ParishionerIntentionsAndSacramentsPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Intencje i sakramenty")},
      {"SuperadminDashboardPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Administracja")},
      {"SuperadminParishDetailPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Parafia")},
      {"FullSyncPage", QT_TRANSLATE_NOOP("PlaceholderPage", "Pełna synchronizacja")},
  };
  return names;
}

// Translation happens here and not when the table is built, so a lookup follows the translators
// installed at that moment. The context must equal the one in the QT_TRANSLATE_NOOP marks, or no
// entry is found; without an entry Qt returns the Polish source itself.
QString pick(Names n) {
  return QCoreApplication::translate("PlaceholderPage", n);
}

}  // namespace

// "BaptismsListPage" finds "Chrzty" and returns its translation; a key that is not in the table,
// an empty one included, gives the translation of "Ta strona". constFind leaves the shared table
// untouched on a miss.
QString PlaceholderPage::titleFor(const QString &pageClass) {
  const auto it = pageNames().constFind(pageClass);
  if (it != pageNames().constEnd()) return pick(*it);
  return pick(QT_TRANSLATE_NOOP("PlaceholderPage", "Ta strona"));
}

QString PlaceholderPage::notAvailableText() {
  return pick(QT_TRANSLATE_NOOP("PlaceholderPage", "Ta część aplikacji nie jest jeszcze dostępna w tej wersji."));
}

PlaceholderPage::PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                                 QWidget *parent)
    : QWidget(parent), pageClass_(pageClass), arguments_(arguments) {
  Q_UNUSED(routeName);
  // The name carries the class, so "SettingsPage" gives "page_SettingsPage" and each kind of page
  // can be found by its own object name.
  setObjectName(QStringLiteral("page_") + pageClass);
  setProperty("role", QStringLiteral("page"));
  // Without this attribute a QWidget subclass does not paint a background set by a style sheet.
  setAttribute(Qt::WA_StyledBackground, true);
  const SarvelTokens k = tokens();
  auto *layout = new QVBoxLayout(this);
  // These margins hold only until the first resize event, when resizeEvent sets its own.
  layout->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space24));
  layout->setSpacing(int(k.space8));
  auto *title = new QLabel(titleFor(pageClass), this);
  title->setObjectName(QStringLiteral("placeholderTitle"));
  title->setProperty("role", QStringLiteral("pageTitle"));
  title->setWordWrap(true);
  layout->addWidget(title);
  auto *body = new QLabel(notAvailableText(), this);
  body->setObjectName(QStringLiteral("placeholderMessage"));
  body->setProperty("role", QStringLiteral("pageBody"));
  body->setWordWrap(true);
  layout->addWidget(body);
  // The stretch takes the spare height, which keeps the two labels together at the top.
  layout->addStretch(1);
}

// The layout is set in the constructor, before a resize event can arrive, so layout() is not null
// here.
void PlaceholderPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // On narrow windows the shell's menu button sits at the top left.
  const QMarginsF pad = responsivePagePadding(this);
  // The button's left offset, its icon, the padding on both sides of the icon and a gap add up to
  // the width to keep free. It is zero on wide windows and goes into the left margin only. If the
  // page padding were 16, the clearance 60 and the extra 8, the left margin would be 84 and the
  // right one 24.
  const int clear = isMobile(this) ? shell_metrics::kMenuButtonLeft + shell_metrics::kMenuButtonIcon +
                                         2 * shell_metrics::kMenuButtonPad + int(tokens().space12)
                                   : 0;
  const int extra = int(tokens().space8);
  layout()->setContentsMargins(int(pad.left()) + clear + extra, int(pad.top()) + extra, int(pad.right()) + extra,
                               int(pad.bottom()) + extra);
}

}  // namespace sarvel
