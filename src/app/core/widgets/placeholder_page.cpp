/*
 * Builds a page that names a tool and says it is not available yet, with the wording for four
 * languages held in the code itself. A page class name leads to a row of texts, and pick hands the
 * whole row to pickText, which returns the one to show. The constructor puts the chosen texts into
 * labels once, so they stay as they were when the page was made. After that only the margins
 * change, each time the page is resized.
 */
#include "core/widgets/placeholder_page.h"

#include <QHash>
#include <QLabel>
#include <QVBoxLayout>

#include "core/theme/app_theme.h"
#include "core/theme/shell_metrics.h"
#include "core/widgets/responsive.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {
namespace {

// One text in Polish, English, French and Italian. Rows are filled by position, so each one must
// keep this order; a row with too few texts would leave null pointers at its end, which turn into
// empty strings. The pointers refer to string literals, so nothing has to be freed.
struct Names {
  const char *pl, *en, *fr, *it;
};

// Built once, on the first call, and then shared by all lookups. A new page needs a row with its
// exact class name as key. If a key were listed twice, the later row would win.
const QHash<QString, Names> &pageNames() {
  static const QHash<QString, Names> names{
      {"DashboardHomePage", {"Pulpit", "Dashboard", "Tableau de bord", "Cruscotto"}},
      {"IntentionsPage", {"Intencje", "Intentions", "Intentions de Messe", "Intenzioni"}},
      {"AnalyticsDashboardPage", {"Analityka", "Analytics", "Statistiques", "Analisi"}},
      {"PrintoutsPage", {"Wydruki", "Printouts", "Impressions et certificats", "Stampe"}},
      {"PdfPreviewPage", {"Podgląd PDF", "PDF preview", "Aperçu PDF", "Anteprima PDF"}},
      {"BaptismsListPage", {"Chrzty", "Baptisms", "Baptêmes", "Battesimi"}},
      {"FirstCommunionsListPage", {"I Komunie", "First Communions", "Premières Communions", "Prime Comunioni"}},
      {"ConfirmationsListPage", {"Bierzmowania", "Confirmations", "Confirmations", "Cresime"}},
      {"MarriagesListPage", {"Śluby", "Marriages", "Mariages", "Matrimoni"}},
      {"FuneralsListPage", {"Pogrzeby", "Funerals", "Obsèques", "Funerali"}},
      {"FamiliesListPage", {"Rodziny", "Families", "Familles", "Famiglie"}},
      {"FamilyAnalyticsPage", {"Analityka rodzin", "Family analytics", "Statistiques des familles",
                               "Analisi delle famiglie"}},
      {"PastoralVisitsPage", {"Kolęda", "Pastoral visits", "Visites pastorales", "Visite pastorali"}},
      {"FamilyDetailsPage", {"Karta rodziny", "Family card", "Fiche familiale", "Scheda della famiglia"}},
      {"HelpAndSupportPage", {"Pomoc", "Help", "Aide et Assistance", "Aiuto"}},
      {"MarketingHubPage", {"Newslettery", "Newsletters", "Bulletins paroissiaux", "Newsletter"}},
      {"NewsletterEditorPage", {"Edytor newslettera", "Newsletter editor", "Éditeur de bulletin",
                                "Editor della newsletter"}},
      {"FundraisingCampaignsPage", {"Zbiórki i inwestycje", "Fundraising & Campaigns", "Campagnes et dons",
                                    "Raccolte fondi"}},
      {"OfferingsPage", {"Ofiary", "Offerings", "Offrandes et honoraires", "Offerte"}},
      {"SettingsPage", {"Ustawienia", "Settings", "Paramètres", "Impostazioni"}},
      {"AuditLogsPage", {"Dziennik zmian", "Audit log", "Journal des modifications", "Registro delle modifiche"}},
      {"DevToolsPage", {"Narzędzia deweloperskie", "Developer tools", "Outils de développement",
                        "Strumenti per sviluppatori"}},
      {"MassesListPage", {"Msze święte", "Masses", "Messes", "Messe"}},
      {"MassFormPage", {"Msza święta", "Mass", "Messe", "Messa"}},
      {"ParishSetupStepperPage", {"Konfiguracja parafii", "Parish setup", "Configuration de la paroisse",
                                  "Configurazione della parrocchia"}},
      {"CrossPlatformTestPage", {"Test platformy", "Platform test", "Test de plateforme", "Test della piattaforma"}},
      {"OcrTestPage", {"Test OCR", "OCR test", "Test OCR", "Test OCR"}},
      {"RegisteredParishionersPage", {"Zarejestrowani wierni", "Registered parishioners", "Paroissiens inscrits",
                                      "Fedeli registrati"}},
      {"ExploreParishesPage", {"Odkryj parafie", "Explore parishes", "Explorer les paroisses",
                               "Esplora le parrocchie"}},
      {"DailyReadingsPage", {"Czytania dnia", "Daily readings", "Lectures du jour", "Letture del giorno"}},
      {"CommunityPrayerWallPage", {"Ściana modlitwy", "Prayer wall", "Mur de prière", "Muro della preghiera"}},
      {"ParishionerIntentionsAndSacramentsPage", {"Intencje i sakramenty", "Intentions and sacraments",
                                                  "Intentions et sacrements", "Intenzioni e sacramenti"}},
      {"SuperadminDashboardPage", {"Administracja", "Administration", "Administration", "Amministrazione"}},
      {"SuperadminParishDetailPage", {"Parafia", "Parish", "Paroisse", "Parrocchia"}},
      {"FullSyncPage", {"Pełna synchronizacja", "Full synchronisation", "Synchronisation complète",
                        "Sincronizzazione completa"}},
  };
  return names;
}

// The literals hold accented letters, so they are decoded as UTF-8. The arguments must keep the
// order Polish, English, French, Italian, as all four have the same type and the compiler would
// not notice a swap.
QString pick(const Names &n) {
  return pickText(QString::fromUtf8(n.pl), QString::fromUtf8(n.en), QString::fromUtf8(n.fr), QString::fromUtf8(n.it));
}

}  // namespace

// For "FuneralsListPage" the row is "Pogrzeby", "Funerals", "Obsèques", "Funerali", and pick
// returns one of them. A class without a row gets the general name instead of an empty title.
QString PlaceholderPage::titleFor(const QString &pageClass) {
  const auto it = pageNames().constFind(pageClass);
  if (it != pageNames().constEnd()) return pick(*it);
  // The braces build a temporary row, which lives until pick has returned its own string.
  return pick({"Ta strona", "This page", "Cette page", "Questa pagina"});
}

// Kept apart from the page itself, so the sentence can be had without creating a widget.
QString PlaceholderPage::notAvailableText() {
  return pick({"Ta część aplikacji nie jest jeszcze dostępna w tej wersji.",
               "This part of the application is not available yet in this version.",
               "Cette partie de l'application n'est pas encore disponible dans cette version.",
               "Questa parte dell'applicazione non è ancora disponibile in questa versione."});
}

// The class name serves three purposes: it is kept as a member, forms the object name and selects
// the title. The arguments are only stored. An unknown class still gives a complete page, with the
// general title.
PlaceholderPage::PlaceholderPage(const QString &pageClass, const QString &routeName, const QString &arguments,
                                 QWidget *parent)
    : QWidget(parent), pageClass_(pageClass), arguments_(arguments) {
  Q_UNUSED(routeName);
  setObjectName(QStringLiteral("page_") + pageClass);
  // The role properties are set during construction, before the widgets are first polished, so
  // style sheet rules that select on them apply without a second polish.
  setProperty("role", QStringLiteral("page"));
  // Lets this QWidget subclass paint the background that a style sheet gives it.
  setAttribute(Qt::WA_StyledBackground, true);
  const SarvelTokens k = tokens();
  auto *layout = new QVBoxLayout(this);
  // Starting values only: the first resize event replaces them with the responsive ones.
  layout->setContentsMargins(int(k.space24), int(k.space24), int(k.space24), int(k.space24));
  layout->setSpacing(int(k.space8));
  auto *title = new QLabel(titleFor(pageClass), this);
  title->setObjectName(QStringLiteral("placeholderTitle"));
  title->setProperty("role", QStringLiteral("pageTitle"));
  // Wrapping lets a long name, such as the French "Impressions et certificats", run over several
  // lines instead of forcing the page wider.
  title->setWordWrap(true);
  layout->addWidget(title);
  auto *body = new QLabel(notAvailableText(), this);
  body->setObjectName(QStringLiteral("placeholderMessage"));
  body->setProperty("role", QStringLiteral("pageBody"));
  body->setWordWrap(true);
  layout->addWidget(body);
  // Takes up the remaining height, so the title and the message stay at the top and do not spread
  // apart.
  layout->addStretch(1);
}

// The margins depend on the window's width class, so they are worked out again at each resize. The
// base class handles the event first.
void PlaceholderPage::resizeEvent(QResizeEvent *event) {
  QWidget::resizeEvent(event);
  // On narrow windows the shell's menu button sits at the top left.
  const QMarginsF pad = responsivePagePadding(this);
  // The room for the button is its offset from the edge, the icon, the padding counted twice
  // because it lies on both sides, and a gap to the text. Wide windows need none of it.
  const int clear = isMobile(this) ? shell_metrics::kMenuButtonLeft + shell_metrics::kMenuButtonIcon +
                                         2 * shell_metrics::kMenuButtonPad + int(tokens().space12)
                                   : 0;
  // Added on all four sides, while the button's room is added on the left alone. Fractions of the
  // page padding are cut off before the sum: 16.5 with an extra of 8 gives 24.
  const int extra = int(tokens().space8);
  layout()->setContentsMargins(int(pad.left()) + clear + extra, int(pad.top()) + extra, int(pad.right()) + extra,
                               int(pad.bottom()) + extra);
}

}  // namespace sarvel
