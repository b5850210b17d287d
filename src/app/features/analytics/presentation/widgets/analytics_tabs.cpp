#include "features/analytics/presentation/widgets/analytics_tabs.h"

#include <QApplication>
#include <QBoxLayout>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QPointer>
#include <QToolButton>
#include <algorithm>

#include "core/widgets/tap_scale.h"
#include "core/widgets/app_icons.h"
#include "core/widgets/glass_container.h"
#include "core/widgets/sarvel_toast.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "features/analytics/presentation/widgets/analytics_components.h"
#include "platform/state/provider_container.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

using analytics_format::fixed;
using analytics_format::whole;
using C = AnalyticsThemeColors;

QString num(int v) { return QString::number(v); }

QVBoxLayout *tabColumn(QWidget *tab) {
  auto *v = new QVBoxLayout(tab);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(16);
  return v;
}

AnalyticsChartContainer *panel(const QString &title, const QString &subtitle, QWidget *chart, const QColor &accent,
                               int height = 290) {
  return new AnalyticsChartContainer({title, subtitle, chart, height, std::nullopt, {}, accent});
}

QWidget *link(const AnalyticsTabInput &in, const QString &label, const QString &route, UiIcon icon,
              const QColor &accent) {
  return new AnalyticsZizovoruzLinkButton(*in.container, label, route, icon, accent);
}

std::vector<PieSectionItem> sectionsOf(const OrderedMap<QString, int> &map,
                                       const std::vector<std::tuple<QString, QString, QColor>> &parts) {
  std::vector<PieSectionItem> out;
  for (const auto &[label, key, colour] : parts) out.push_back({label, double(map.value(key, 0)), colour});
  return out;
}
std::vector<PieSectionItem> sectionsOf(const OrderedMap<QString, double> &map,
                                       const std::vector<std::tuple<QString, QString, QColor>> &parts) {
  std::vector<PieSectionItem> out;
  for (const auto &[label, key, colour] : parts) out.push_back({label, map.value(key, 0.0), colour});
  return out;
}

// The calculator's category keys as the interface language names them.
QString offeringCategoryLabel(const QString &key) {
  if (key == QLatin1String("Taca niedzielna")) return tr4("Taca niedzielna", "Sunday collection", "Quête dominicale", "Colletta domenicale");
  if (key == QStringLiteral("Kolęda duszpasterska")) return tr4("Kolęda duszpasterska", "Pastoral visit", "Visite pastorale", "Visita pastorale");
  if (key == QLatin1String("Fundusz remontowy")) return tr4("Fundusz remontowy", "Renovation fund", "Fonds de rénovation", "Fondo per i restauri");
  if (key == QLatin1String("Intencje mszalne")) return tr4("Intencje mszalne", "Mass intentions", "Intentions de messe", "Intenzioni di messa");
  if (key == QStringLiteral("Zbiórki celowe / Charytatywne")) return tr4("Zbiórki celowe", "Special collections", "Collectes ciblées", "Raccolte mirate");
  if (key == QLatin1String("Inne ofiary")) return tr4("Inne ofiary", "Other offerings", "Autres offrandes", "Altre offerte");
  return key;
}

QLabel *plainLabel(const QString &text, const QString &style, const QString &name = {}) {
  auto *l = new QLabel(text);
  l->setStyleSheet(style);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

}  // namespace

// --- Sacraments -------------------------------------------------------------

AnalyticsSacramentsTab::AnalyticsSacramentsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsSacramentsTab"));
  const SacramentAnalyticsData &s = in.data->sacraments;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(tr4("Księgi sakramentów:", "Sacrament registers:", "Registres des sacrements :", "Registri dei sacramenti:"),
                                  {link(in, tr4("Księga chrztów", "Baptism register", "Registre des baptêmes", "Registro dei battesimi"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
                                   link(in, tr4("Księga bierzmowanych", "Confirmation register", "Registre des confirmations", "Registro delle cresime"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
                                   link(in, tr4("Księga małżeństw", "Marriage register", "Registre des mariages", "Registro dei matrimoni"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
                                   link(in, tr4("Księga zmarłych", "Register of the deceased", "Registre des défunts", "Registro dei defunti"), QStringLiteral("/funerals"), AppIcon::circleOutline, C::slate)},
                                  this));
  const QString y = num(s.year);
  const QString baptismSubtitle =
      in.desktop ? tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + num(s.baptismsCount) + tr4(" chrztów w ", " baptisms in ", " baptêmes en ", " battesimi nel ") + y +
                       tr4(" roku (", " (", " (", " (") + num(s.boysCount) + tr4(" chłopców, ", " boys, ", " garçons, ", " maschi, ") + num(s.girlsCount) +
                       tr4(" dziewczynek)", " girls)", " filles)", " femmine)")
                 : tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + num(s.baptismsCount) + tr4(" chrztów w ", " baptisms in ", " baptêmes en ", " battesimi nel ") + y + tr4(" roku", "", "", "");
  QString marriageSubtitle;
  if (!in.desktop) marriageSubtitle = tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + num(s.marriagesCount) + tr4(" ślubów", " marriages", " mariages", " matrimoni");
  else if (s.averageGroomAge > 0 && s.averageBrideAge > 0)
    marriageSubtitle = tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + num(s.marriagesCount) + tr4(" ślubów (Średnia wieku: ", " marriages (average age: ", " mariages (âge moyen : ", " matrimoni (età media: ") +
                       whole(s.averageGroomAge) + QStringLiteral(" / ") + whole(s.averageBrideAge) + tr4(" lat)", " years)", " ans)", " anni)");
  else
    marriageSubtitle = tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + num(s.marriagesCount) + tr4(" ślubów w ", " marriages in ", " mariages en ", " matrimoni nel ") + y + tr4(" roku", "", "", "");
  v->addWidget(analyticsPair(
      panel(tr4("Chrzty święte — rozkład miesięczny", "Baptisms — by month", "Baptêmes — répartition mensuelle", "Battesimi — andamento mensile"), baptismSubtitle,
            new SmoothAreaLineChart(monthlyPoints(s.baptismsByMonth), C::navy, tr4("chrztów", "baptisms", "baptêmes", "battesimi")), C::navy),
      panel(tr4("Sakrament małżeństwa — sezonowość ślubna", "Marriage — wedding seasons", "Mariage — saisonnalité des mariages", "Matrimonio — stagionalità delle nozze"), marriageSubtitle,
            new InteractiveBarChart(monthlyPoints(s.marriagesByMonth), C::deepBlue, std::nullopt, tr4("ślubów", "marriages", "mariages", "matrimoni")),
            C::deepBlue),
      in.desktop));
  v->addWidget(analyticsPair(
      panel(tr4("Chrzty według wieku", "Baptisms by age", "Baptêmes par âge", "Battesimi per età"), tr4("Niemowlęta, dzieci oraz dorośli", "Infants, children and adults", "Nourrissons, enfants et adultes", "Neonati, bambini e adulti"),
            new LuxuryPieDonutChart({{tr4("Niemowlęta (do 1. roku)", "Infants (under 1)", "Nourrissons (moins d'un an)", "Neonati (sotto 1 anno)"), double(s.infantBaptismsCount), C::navy},
                                     {tr4("Dzieci (1–7 lat)", "Children (1–7)", "Enfants (1–7 ans)", "Bambini (1–7 anni)"), double(s.childBaptismsCount), C::gold},
                                     {tr4("Dorośli (powyżej 7 lat)", "Adults (over 7)", "Adultes (plus de 7 ans)", "Adulti (oltre 7 anni)"), double(s.adultBaptismsCount), C::lightBlue}},
                                    std::nullopt, tr4("Chrzty", "Baptisms", "Baptêmes", "Battesimi")),
            C::navy),
      panel(tr4("Formy prawne małżeństwa", "Legal forms of marriage", "Formes juridiques du mariage", "Forme giuridiche del matrimonio"), tr4("Konkordatowe, kanoniczne oraz z dyspensą", "Concordat, canonical only and with a dispensation", "Concordataires, canoniques et avec dispense", "Concordatari, canonici e con dispensa"),
            new LuxuryPieDonutChart({{tr4("Konkordatowe", "Concordat", "Concordataires", "Concordatari"), double(s.concordatMarriagesCount), C::deepBlue},
                                     {tr4("Tylko kanoniczne", "Canonical only", "Canoniques seulement", "Solo canonici"), double(s.canonicalMarriagesCount), C::gold},
                                     {tr4("Z dyspensą", "With a dispensation", "Avec dispense", "Con dispensa"), double(s.dispensationMarriagesCount), C::slate}},
                                    std::nullopt, tr4("Śluby", "Marriages", "Mariages", "Matrimoni")),
            C::deepBlue),
      in.desktop));
  const int without = std::clamp(s.funeralsCount - s.funeralsWithSacramentsCount, 0, 9999);
  v->addWidget(analyticsPair(
      panel(tr4("Pogrzeby według wieku zmarłych", "Funerals by age of the deceased", "Obsèques par âge des défunts", "Funerali per età dei defunti"),
            in.desktop ? tr4("Łącznie: ", "In total: ", "Au total : ", "In totale: ") + num(s.funeralsCount) + tr4(" pogrzebów chrześcijańskich", " Christian funerals", " obsèques chrétiennes", " funerali cristiani")
                       : tr4("Łącznie: ", "In total: ", "Au total : ", "In totale: ") + num(s.funeralsCount) + tr4(" pogrzebów", " funerals", " obsèques", " funerali"),
            new LuxuryPieDonutChart({{tr4("Dzieci (do 18 lat)", "Children (under 18)", "Enfants (moins de 18 ans)", "Bambini (sotto i 18 anni)"), double(s.childFuneralsCount), C::gold},
                                     {tr4("Dorośli (18–65 lat)", "Adults (18–65)", "Adultes (18–65 ans)", "Adulti (18–65 anni)"), double(s.adultFuneralsCount), C::lightBlue},
                                     {tr4("Seniorzy (powyżej 65 lat)", "Seniors (over 65)", "Seniors (plus de 65 ans)", "Anziani (oltre 65 anni)"), double(s.seniorFuneralsCount), C::slate}},
                                    std::nullopt, tr4("Zgony", "Deaths", "Décès", "Decessi")),
            C::slate),
      panel(tr4("Zaopatrzenie sakramentami chorych przed śmiercią", "Anointing of the sick before death", "Sacrements des malades reçus avant le décès", "Sacramenti degli infermi prima della morte"),
            tr4("Wskaźnik zaopatrzenia: ", "Share with sacraments: ", "Part avec sacrements : ", "Quota con sacramenti: ") + whole(s.sacramentCoveragePercent()) + QStringLiteral("%"),
            new LuxuryPieDonutChart({{tr4("Z sakramentami", "With sacraments", "Avec sacrements", "Con i sacramenti"), double(s.funeralsWithSacramentsCount), C::green},
                                     {tr4("Bez sakramentów", "Without sacraments", "Sans sacrements", "Senza sacramenti"), double(without), C::red}},
                                    std::nullopt, tr4("Sakramenty", "Sacraments", "Sacrements", "Sacramenti")),
            C::green),
      in.desktop));
}

// --- Families ---------------------------------------------------------------

AnalyticsFamiliesTab::AnalyticsFamiliesTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsFamiliesTab"));
  const FamilyDemographicAnalyticsData &f = in.data->demographics;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(tr4("Kartoteka parafian:", "Parishioner records:", "Fichier des paroissiens :", "Archivio dei parrocchiani:"),
                                  {link(in, tr4("Kartoteka rodzin", "Family records", "Fichier des familles", "Schedario delle famiglie"), QStringLiteral("/families"), AppIcon::people, C::gold)},
                                  this));
  const QString p = num(f.membersCount), r = num(f.familiesCount);
  const QString average = f.familiesCount == 0 ? QStringLiteral("0.00") : fixed(double(f.membersCount) / f.familiesCount, 2);
  v->addWidget(analyticsPair(
      panel(tr4("Struktura wiekowa parafian", "Parishioners by age", "Pyramide des âges des paroissiens", "Parrocchiani per età"),
            in.desktop ? tr4("Łącznie: ", "In total: ", "Au total : ", "In totale: ") + p + tr4(" parafian w kartotece", " parishioners in the records", " paroissiens dans le fichier", " parrocchiani in archivio")
                       : tr4("Łącznie: ", "In total: ", "Au total : ", "In totale: ") + p + tr4(" parafian", " parishioners", " paroissiens", " parrocchiani"),
            new InteractiveBarChart(mapPoints(f.ageGroups), C::gold, std::nullopt, QStringLiteral("parafian")), C::gold),
      panel(tr4("Wielkość gospodarstw domowych", "Household size", "Taille des foyers", "Dimensione dei nuclei familiari"),
            in.desktop ? tr4("Średnia: ", "Average: ", "Moyenne : ", "Media: ") + average + tr4(" osoby na rodzinę", " people per family", " personnes par famille", " persone per famiglia")
                       : tr4("Średnia: ", "Average: ", "Moyenne : ", "Media: ") + average + tr4(" os./rodzinę", " per family", " pers./famille", " pers./famiglia"),
            new LuxuryPieDonutChart(sectionsOf(f.householdSizes, {{tr4("1 osoba", "1 person", "1 personne", "1 persona"), QStringLiteral("1 osoba"), C::slate},
                                                                  {tr4("2 osoby", "2 people", "2 personnes", "2 persone"), QStringLiteral("2 osoby"), C::lightBlue},
                                                                  {tr4("3–4 osoby", "3–4 people", "3–4 personnes", "3–4 persone"), QStringLiteral("3-4 osoby"), C::gold},
                                                                  {tr4("5 i więcej osób", "5 or more people", "5 personnes ou plus", "5 o più persone"), QStringLiteral("5+ osób"), C::navy}}),
                                    r, tr4("Rodzin", "Families", "Familles", "Famiglie")),
            C::gold),
      in.desktop));
  std::vector<ChartDataPoint> streets;
  for (const StreetStat &s : f.topStreets) streets.push_back({analytics_format::shortLabel(s.street), double(s.residentsCount)});
  v->addWidget(analyticsPair(
      panel(tr4("Najliczniejsze ulice w parafii", "The parish's most populated streets", "Les rues les plus peuplées de la paroisse", "Le vie più popolose della parrocchia"), tr4("Rejony z największą liczbą mieszkańców", "Areas with the most residents", "Secteurs les plus habités", "Zone con più residenti"),
            new InteractiveBarChart(streets, C::navy, std::nullopt, tr4("osób", "people", "personnes", "persone")), C::navy),
      panel(tr4("Struktura ról w rodzinie", "Roles in the family", "Rôles dans la famille", "Ruoli nella famiglia"),
            in.desktop ? tr4("Podział według funkcji w kartach rodzinnych", "By role on the family cards", "Par rôle dans les fiches familiales", "Per ruolo nelle schede di famiglia") : tr4("Podział według funkcji", "By role", "Par rôle", "Per ruolo"),
            new LuxuryPieDonutChart(sectionsOf(f.familyRoles, {{tr4("Głowa rodziny / mąż", "Head of family / husband", "Chef de famille / mari", "Capofamiglia / marito"), QStringLiteral("Głowa rodziny / Mąż"), C::navy},
                                                               {tr4("Żona / matka", "Wife / mother", "Épouse / mère", "Moglie / madre"), QStringLiteral("Żona / Matka"), C::gold},
                                                               {tr4("Dziecko", "Child", "Enfant", "Figlio"), QStringLiteral("Dziecko"), C::lightBlue},
                                                               {tr4("Inny domownik", "Other household member", "Autre membre du foyer", "Altro convivente"), QStringLiteral("Inny domownik"), C::slate}}),
                                    p, tr4("Parafian", "Parishioners", "Paroissiens", "Parrocchiani")),
            C::deepBlue),
      in.desktop, 3, 2));
}

// --- Intentions -------------------------------------------------------------

AnalyticsIntentionsTab::AnalyticsIntentionsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsIntentionsTab"));
  const IntentionAnalyticsData &i = in.data->intentions;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(tr4("Księga intencji:", "Intention book:", "Livre des intentions :", "Libro delle intenzioni:"),
                                  {link(in, tr4("Księga intencji mszalnych", "Mass intention book", "Livre des intentions de messe", "Libro delle intenzioni di messa"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold)},
                                  this));
  const QString n = num(i.intentionsCount), s = whole(i.averageStipend);
  v->addWidget(analyticsPair(
      panel(tr4("Struktura typów intencji", "Intentions by type", "Intentions par type", "Intenzioni per tipo"),
            in.desktop ? tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + n + tr4(" intencji (Średnie stypendium: ", " intentions (average stipend: ", " intentions (honoraires moyens : ", " intenzioni (offerta media: ") + s + tr4(" zł)", " zł)", " zł)", " zł)")
                       : tr4("Suma: ", "Total: ", "Total : ", "Totale: ") + n + tr4(" intencji (Średnia: ", " intentions (average: ", " intentions (moyenne : ", " intenzioni (media: ") + s + tr4(" zł)", " zł)", " zł)", " zł)"),
            new LuxuryPieDonutChart(sectionsOf(i.byCategory, {{tr4("Za zmarłych", "For the deceased", "Pour les défunts", "Per i defunti"), QStringLiteral("Za zmarłych"), C::slate},
                                                              {tr4("Dziękczynno-błagalna", "Thanksgiving and petition", "Action de grâce et supplication", "Ringraziamento e supplica"), QStringLiteral("Dziękczynno-błagalna"), C::gold},
                                                              {tr4("Jubileuszowa", "Jubilee", "Jubilé", "Giubilare"), QStringLiteral("Jubileuszowa"), C::green},
                                                              {tr4("Gregoriańska", "Gregorian", "Grégorienne", "Gregoriana"), QStringLiteral("Gregoriańska"), C::navy},
                                                              {tr4("Inne", "Other", "Autres", "Altre"), QStringLiteral("Inne"), C::lightBlue}}),
                                    n, tr4("Wszystkie", "All", "Toutes", "Tutte")),
            C::gold),
      panel(tr4("Rozkład intencji według dni tygodnia", "Intentions by day of the week", "Intentions par jour de la semaine", "Intenzioni per giorno della settimana"),
            in.desktop ? tr4("Obłożenie liturgiczne w poszczególne dni tygodnia", "How full each day of the week is", "Occupation liturgique selon les jours de la semaine", "Occupazione liturgica nei singoli giorni della settimana") : tr4("Obłożenie w poszczególne dni", "Load per day", "Occupation par jour", "Occupazione per giorno"),
            new InteractiveBarChart(mapPoints(i.byWeekday), C::gold, std::nullopt, QStringLiteral("intencji")), C::gold),
      in.desktop));
  QWidget *priests = nullptr;
  if (i.byPriest.isEmpty()) {
    priests = plainLabel(tr4("Brak danych o celebransach", "No data on celebrants", "Aucune donnée sur les célébrants", "Nessun dato sui celebranti"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
                         QStringLiteral("noPriestsText"));
    static_cast<QLabel *>(priests)->setAlignment(Qt::AlignCenter);
  } else {
    priests = new InteractiveBarChart(mapPoints(i.byPriest, true), C::navy, std::nullopt, QStringLiteral("intencji"));
  }
  const QString t = whole(i.totalStipends);
  v->addWidget(analyticsPair(
      panel(tr4("Liczba intencji w ciągu roku", "Intentions over the year", "Intentions au fil de l'année", "Intenzioni nel corso dell'anno"),
            in.desktop ? tr4("Łączna suma stypendiów w roku: ", "Total stipends in the year: ", "Total des honoraires de l'année : ", "Totale delle offerte nell'anno: ") + t + tr4(" PLN", " PLN", " PLN", " PLN")
                       : tr4("Suma stypendiów: ", "Total stipends: ", "Total des honoraires : ", "Totale offerte: ") + t + tr4(" PLN", " PLN", " PLN", " PLN"),
            new SmoothAreaLineChart(monthlyPoints(i.byMonth), C::gold, QStringLiteral("intencji")), C::gold),
      panel(tr4("Obłożenie według duszpasterzy", "Load per priest", "Répartition par prêtre", "Ripartizione per sacerdote"),
            in.desktop ? tr4("Podział intencji według kapłanów odprawiających", "Intentions by celebrating priest", "Intentions par prêtre célébrant", "Intenzioni per sacerdote celebrante") : tr4("Podział według kapłanów", "By priest", "Par prêtre", "Per sacerdote"),
            priests, C::navy),
      in.desktop, 3, 2));
}

// --- Offerings --------------------------------------------------------------

AnalyticsOfferingsTab::AnalyticsOfferingsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsOfferingsTab"));
  const OfferingAnalyticsData &o = in.data->offerings;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(tr4("Księga finansów:", "Finance book:", "Livre des finances :", "Libro delle finanze:"),
                                  {link(in, tr4("Księga ofiar i darowizn", "Offerings and donations book", "Livre des offrandes et dons", "Libro delle offerte e donazioni"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
                                  this));
  const QString t = whole(o.totalAmount), a = whole(o.averageAmount);
  v->addWidget(analyticsPair(
      panel(tr4("Dynamika wpływów i ofiar", "Income and offerings over time", "Évolution des recettes et offrandes", "Andamento di entrate e offerte"),
            in.desktop ? tr4("Łączna suma: ", "Total: ", "Total : ", "Totale: ") + t + tr4(" PLN (Średnia: ", " PLN (average: ", " PLN (moyenne : ", " PLN (media: ") + a + tr4(" zł na wpłatę)", " zł per payment)", " zł par versement)", " zł per versamento)")
                       : tr4("Łączna suma: ", "Total: ", "Total : ", "Totale: ") + t + tr4(" PLN", " PLN", " PLN", " PLN"),
            new SmoothAreaLineChart(monthlyPoints(o.byMonth), C::gold, tr4("zł", "zł", "zł", "zł")), C::gold),
      panel(tr4("Podział według celów i kategorii", "By purpose and category", "Par objet et catégorie", "Per scopo e categoria"),
            in.desktop ? tr4("Główne źródła wpływów parafialnych", "Main sources of parish income", "Principales sources de recettes de la paroisse", "Principali fonti di entrata della parrocchia") : tr4("Główne źródła wpływów", "Main sources of income", "Principales sources de recettes", "Principali fonti di entrata"),
            new LuxuryPieDonutChart(sectionsOf(o.byCategory, {{tr4("Taca niedzielna", "Sunday collection", "Quête dominicale", "Colletta domenicale"), QStringLiteral("Taca niedzielna"), C::navy},
                                                              {tr4("Kolęda duszpasterska", "Pastoral visit", "Visite pastorale", "Visita pastorale"), QStringLiteral("Kolęda duszpasterska"), C::green},
                                                              {tr4("Fundusz remontowy", "Renovation fund", "Fonds de rénovation", "Fondo per i restauri"), QStringLiteral("Fundusz remontowy"), C::gold},
                                                              {tr4("Intencje mszalne", "Mass intentions", "Intentions de messe", "Intenzioni di messa"), QStringLiteral("Intencje mszalne"), C::lightBlue},
                                                              {tr4("Zbiórki celowe", "Special collections", "Collectes ciblées", "Raccolte mirate"), QStringLiteral("Zbiórki celowe / Charytatywne"), C::deepBlue},
                                                              {tr4("Inne ofiary", "Other offerings", "Autres offrandes", "Altre offerte"), QStringLiteral("Inne ofiary"), C::slate}}),
                                    t + tr4(" zł", " zł", " zł", " zł"), tr4("Suma", "Total", "Total", "Totale")),
            C::gold),
      in.desktop, 3, 2));
  v->addWidget(analyticsPair(
      panel(in.desktop ? tr4("Metody płatności (gotówka i płatności elektroniczne)", "Payment methods (cash and electronic)", "Modes de paiement (espèces et électronique)", "Metodi di pagamento (contanti ed elettronici)") : tr4("Metody płatności", "Payment methods", "Modes de paiement", "Metodi di pagamento"),
            in.desktop ? tr4("Udział płatności bezgotówkowych i tradycyjnych", "Share of cashless and cash payments", "Part des paiements sans espèces et en espèces", "Quota di pagamenti elettronici e in contanti") : tr4("Gotówka i płatności elektroniczne", "Cash and electronic payments", "Espèces et paiements électroniques", "Contanti e pagamenti elettronici"),
            new LuxuryPieDonutChart(sectionsOf(o.byPaymentMethod, {{tr4("Gotówka", "Cash", "Espèces", "Contanti"), QStringLiteral("Gotówka"), C::gold},
                                                                   {tr4("Przelew bankowy", "Bank transfer", "Virement bancaire", "Bonifico bancario"), QStringLiteral("Przelew bankowy"), C::navy},
                                                                   {tr4("Terminal / BLIK", "Card terminal / BLIK", "Terminal / BLIK", "Terminale / BLIK"), QStringLiteral("Terminal / Płatność online"), C::green},
                                                                   {tr4("Inna forma wpłaty", "Other form of payment", "Autre moyen de paiement", "Altra forma di pagamento"), QStringLiteral("Inna forma wpłaty"), C::slate}}),
                                    num(o.offeringsCount), tr4("Wpłat", "Payments", "Versements", "Versamenti")),
            C::navy, 270),
      panel(tr4("Zestawienie miesięczne", "Monthly summary", "Récapitulatif mensuel", "Riepilogo mensile"),
            in.desktop ? tr4("Wpływy w kolejnych miesiącach roku", "Income month by month", "Recettes mois par mois", "Entrate mese per mese") : tr4("Wpływy w kolejnych miesiącach", "Income by month", "Recettes par mois", "Entrate per mese"),
            new InteractiveBarChart(monthlyPoints(o.byMonth), C::gold, std::nullopt, tr4("zł", "zł", "zł", "zł")), C::gold, 270),
      in.desktop));
}

// --- Campaigns --------------------------------------------------------------

AnalyticsCampaignsTab::AnalyticsCampaignsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsCampaignsTab"));
  const CampaignAnalyticsData &c = in.data->campaigns;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(tr4("Komunikacja parafialna:", "Parish communication:", "Communication paroissiale :", "Comunicazione parrocchiale:"),
                                  {link(in, tr4("Centrum wiadomości i biuletynu", "Messages and newsletter centre", "Centre des messages et du bulletin", "Centro messaggi e notiziario"), QStringLiteral("/marketing"), AppIcon::markEmailRead, C::navy)},
                                  this));
  const auto badge = [](const QColor &accent, const QString &label, const QString &hint, const QString &value,
                        const QString &name) {
    auto *box = new QFrame;
    box->setObjectName(name);
    QColor tint = accent;
    tint.setAlphaF(0.08);
    box->setStyleSheet(QStringLiteral("#%1{background:%2;border-radius:12px;}").arg(name, tint.name(QColor::HexArgb)));
    auto *h = new QHBoxLayout(box);
    auto *icon = new QFrame;
    icon->setFixedSize(34, 34);
    icon->setStyleSheet(QStringLiteral("background:%1;border-radius:9px;").arg(accent.name()));
    h->addWidget(icon, 0, Qt::AlignTop);
    auto *col = new QVBoxLayout;
    col->addWidget(plainLabel(label, QStringLiteral("font-size:11px;color:#64748B;")));
    col->addWidget(plainLabel(value, QStringLiteral("font-size:22px;font-weight:900;color:%1;").arg(accent.name()),
                              QStringLiteral("metricValue")));
    col->addWidget(plainLabel(hint, QStringLiteral("font-size:10px;color:#94A3B8;"), QStringLiteral("metricHint")));
    h->addLayout(col, 1);
    return box;
  };
  auto *engagement = new QWidget;
  auto *e = new QVBoxLayout(engagement);
  e->setContentsMargins(0, 0, 0, 0);
  e->addWidget(plainLabel(tr4("Wskaźniki zaangażowania odbiorców", "Audience engagement", "Engagement des destinataires", "Coinvolgimento dei destinatari"),
                          QStringLiteral("font-size:14px;font-weight:900;color:#102C57;border-left:4px solid #102C57;padding-left:6px;")));
  if (in.desktop)
    e->addWidget(plainLabel(tr4("Średnie wskaźniki otwarć i reakcji parafian na wiadomości", "Average open and response rates of parishioners", "Taux moyens d'ouverture et de réaction des paroissiens", "Tassi medi di apertura e risposta dei parrocchiani"),
                            QStringLiteral("font-size:11px;color:#94A3B8;")));
  QWidget *open = badge(C::navy, tr4("Wskaźnik otwarć (OR)", "Open rate (OR)", "Taux d'ouverture (OR)", "Tasso di apertura (OR)"), tr4("Średnia parafialna: 28%", "Parish average: 28%", "Moyenne paroissiale : 28 %", "Media parrocchiale: 28%"),
                        fixed(c.averageOpenRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricOpenRate"));
  QWidget *click = badge(C::green, tr4("Wskaźnik kliknięć (CTR)", "Click rate (CTR)", "Taux de clics (CTR)", "Tasso di clic (CTR)"), tr4("Średnia kliknięć: 8%", "Average clicks: 8%", "Clics moyens : 8 %", "Media dei clic: 8%"),
                         fixed(c.averageClickRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricClickRate"));
  QBoxLayout *badges = in.desktop ? static_cast<QBoxLayout *>(new QHBoxLayout) : static_cast<QBoxLayout *>(new QVBoxLayout);
  badges->setSpacing(10);
  badges->addWidget(open);
  badges->addWidget(click);
  e->addLayout(badges);
  if (in.desktop)
    e->addWidget(plainLabel(tr4("Łącznie dostarczonych wiadomości: ", "Messages delivered in total: ", "Messages remis au total : ", "Messaggi consegnati in totale: ") + num(c.totalRecipients),
                            QStringLiteral("font-size:11px;color:#102C57;background:rgba(16,44,87,0.06);border-radius:8px;padding:6px;"),
                            QStringLiteral("deliveredLine")));
  e->addStretch(1);
  auto *engagementPanel = new GlassContainer(engagement, 18, 0, 0.7, QMargins(16, 14, 16, 14), QMargins());
  engagementPanel->setObjectName(QStringLiteral("engagementPanel"));
  const QString k = num(c.campaignsCount);
  v->addWidget(analyticsPair(
      engagementPanel,
      panel(tr4("Struktura tematyczna wiadomości", "Messages by topic", "Messages par thème", "Messaggi per tema"),
            in.desktop ? tr4("Łącznie ", "In total ", "Au total ", "In totale ") + k + tr4(" przygotowanych wysyłek i ogłoszeń", " mailings and announcements prepared", " envois et annonces préparés", " invii e avvisi preparati")
                       : tr4("Łącznie ", "In total ", "Au total ", "In totale ") + k + tr4(" przygotowanych wysyłek", " mailings prepared", " envois préparés", " invii preparati"),
            new LuxuryPieDonutChart(sectionsOf(c.campaignsByType, {{tr4("Biuletyn i ogłoszenia", "Newsletter and announcements", "Bulletin et annonces", "Notiziario e avvisi"), QStringLiteral("Biuletyn / Newsletter"), C::navy},
                                                                   {tr4("Zbiórki celowe", "Special collections", "Collectes ciblées", "Raccolte mirate"), QStringLiteral("Zbiórka celowa"), C::gold},
                                                                   {tr4("Wsparcie stałe", "Regular support", "Soutien régulier", "Sostegno regolare"), QStringLiteral("Wsparcie stałe"), C::green},
                                                                   {tr4("Wydarzenia duszpasterskie", "Pastoral events", "Événements pastoraux", "Eventi pastorali"), QStringLiteral("Wydarzenie duszpasterskie"), C::deepBlue},
                                                                   {tr4("Podziękowania i raporty", "Thanks and reports", "Remerciements et rapports", "Ringraziamenti e rapporti"), QStringLiteral("Podziękowanie / Raport"), C::slate}}),
                                    k, tr4("Wysyłek", "Mailings", "Envois", "Invii")),
            C::navy),
      in.desktop));
}

// --- Overview ---------------------------------------------------------------

QColor AnalyticsOverviewTab::offeringCategoryColor(const QString &category) {
  const QString c = category.toLower();
  const std::pair<const char *, QColor> rules[] = {{"inne", C::slate},   {"zbiórk", C::navy}, {"intencj", C::gold},
                                                   {"kolęd", C::green},  {"remont", C::gold}, {"taca", C::navy}};
  for (const auto &[word, colour] : rules)
    if (c.contains(QString::fromUtf8(word))) return colour;
  return C::gold;
}

AnalyticsOverviewTab::AnalyticsOverviewTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent), input_(in) {
  setObjectName(QStringLiteral("analyticsOverviewTab"));
  layout_ = tabColumn(this);
  layout_->addWidget(analyticsLinkPanel(
      tr4("Księgi i kartoteki:", "Registers and records:", "Registres et fichiers :", "Registri e archivi:"),
      {link(in, tr4("Chrzty", "Baptisms", "Baptêmes", "Battesimi"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
       link(in, tr4("Bierzmowania", "Confirmations", "Confirmations", "Cresime"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
       link(in, tr4("Śluby", "Marriages", "Mariages", "Matrimoni"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
       link(in, tr4("Zgony", "Deaths", "Décès", "Decessi"), QStringLiteral("/funerals"), AppIcon::church, C::slate),
       link(in, tr4("Rodziny", "Families", "Familles", "Famiglie"), QStringLiteral("/families"), AppIcon::familyRestroom, C::gold),
       link(in, tr4("Intencje", "Intentions", "Intentions", "Intenzioni"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold),
       link(in, tr4("Ofiary", "Offerings", "Offrandes", "Offerte"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
      this));
  rebuild();
  const ComparativeAnalyticsData &cmp = in.data->comparison;
  if (!cmp.snapshots.empty()) {
    QStringList years;
    for (int y : cmp.years) years << num(y);
    layout_->addWidget(panel(tr4("Wieloletnie zestawienie posług sakramentalnych", "Sacramental services over the years", "Services sacramentels sur plusieurs années", "Servizi sacramentali negli anni"),
                             tr4("Porównanie lat: ", "Years compared: ", "Années comparées : ", "Anni confrontati: ") + years.join(QStringLiteral(", ")),
                             new ComparisonGroupedBarChart(cmp), C::navy, 280));
  }
}

QWidget *AnalyticsOverviewTab::buildSacramentsChart() {
  const SacramentAnalyticsData &s = input_.data->sacraments;
  const std::vector<ChartDataPoint> points = {{tr4("Chrzty", "Baptisms", "Baptêmes", "Battesimi"), double(s.baptismsCount)},
                                              {tr4("Bierzmowania", "Confirmations", "Confirmations", "Cresime"), double(s.confirmationsCount)},
                                              {tr4("Śluby", "Marriages", "Mariages", "Matrimoni"), double(s.marriagesCount)},
                                              {tr4("Pogrzeby", "Funerals", "Obsèques", "Funerali"), double(s.funeralsCount)}};
  switch (sacramentsType_) {
    case AnalyticsChartVisualType::pie: {
      std::vector<PieSectionItem> sections;
      // The colour rule reads the Polish name of each kind.
      const QStringList kinds = {QStringLiteral("Chrzty"), QStringLiteral("Bierzmowania"), QStringLiteral("Śluby"),
                                 QStringLiteral("Pogrzeby")};
      for (std::size_t i = 0; i < points.size(); ++i)
        sections.push_back({points[i].label, points[i].value, C::getColorForSacrament(kinds[qsizetype(i)])});
      return new LuxuryPieDonutChart(sections, std::nullopt, tr4("Posługi", "Services", "Services", "Servizi"));
    }
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::navy, tr4("posług", "services", "services", "servizi"));
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::navy, C::navy, tr4("posług", "services", "services", "servizi"));
}

QWidget *AnalyticsOverviewTab::buildOfferingsChart() {
  const OfferingAnalyticsData &o = input_.data->offerings;
  std::vector<PieSectionItem> sections;
  std::vector<ChartDataPoint> points;
  for (const auto &[category, amount] : o.byCategory) {
    sections.push_back({offeringCategoryLabel(category), amount, offeringCategoryColor(category)});
    points.push_back({offeringCategoryLabel(category), amount});
  }
  switch (offeringsType_) {
    case AnalyticsChartVisualType::pie: return new LuxuryPieDonutChart(sections, std::nullopt, tr4("Suma", "Total", "Total", "Totale"));
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::gold, tr4("zł", "zł", "zł", "zł"));
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::gold, std::nullopt, tr4("zł", "zł", "zł", "zł"));
}

void AnalyticsOverviewTab::rebuild() {
  const int at = charts_ ? layout_->indexOf(charts_) : 1;
  if (charts_) charts_->deleteLater();
  const QString y = num(input_.data->sacraments.year);
  const bool wide = input_.desktop;
  QPointer<AnalyticsOverviewTab> self(this);
  auto *sacraments = new AnalyticsChartContainer(
      {tr4("Bilans posług sakramentalnych", "Sacramental services balance", "Bilan des services sacramentels", "Bilancio dei servizi sacramentali"),
       wide ? tr4("Liczba posług duszpasterskich w ", "Pastoral services in ", "Services pastoraux en ", "Servizi pastorali nel ") + y + tr4(" roku", "", "", "")
            : tr4("Liczba posług w ", "Services in ", "Services en ", "Servizi nel ") + y + tr4(" roku", "", "", ""),
       buildSacramentsChart(), 290, sacramentsType_,
       [self](AnalyticsChartVisualType t) {
         if (!self) return;
         self->sacramentsType_ = t;
         if (self->onTypesChanged) self->onTypesChanged(self->sacramentsType_, self->offeringsType_);
         QMetaObject::invokeMethod(self, [self] { if (self) self->rebuild(); }, Qt::QueuedConnection);
       },
       C::navy});
  sacraments->setObjectName(QStringLiteral("overviewSacraments"));
  auto *offerings = new AnalyticsChartContainer(
      {tr4("Struktura finansowa ofiar", "Offerings by category", "Structure financière des offrandes", "Struttura finanziaria delle offerte"),
       wide ? tr4("Rozkład wpływów parafialnych według kategorii (", "Parish income by category (", "Recettes de la paroisse par catégorie (", "Entrate parrocchiali per categoria (") + y + QStringLiteral(")")
            : tr4("Rozkład wpływów według kategorii (", "Income by category (", "Recettes par catégorie (", "Entrate per categoria (") + y + QStringLiteral(")"),
       buildOfferingsChart(), 290, offeringsType_,
       [self](AnalyticsChartVisualType t) {
         if (!self) return;
         self->offeringsType_ = t;
         if (self->onTypesChanged) self->onTypesChanged(self->sacramentsType_, self->offeringsType_);
         QMetaObject::invokeMethod(self, [self] { if (self) self->rebuild(); }, Qt::QueuedConnection);
       },
       C::gold});
  offerings->setObjectName(QStringLiteral("overviewOfferings"));
  charts_ = analyticsPair(sacraments, offerings, wide);
  layout_->insertWidget(at, charts_);
}

void AnalyticsOverviewTab::setTypes(AnalyticsChartVisualType sacraments, AnalyticsChartVisualType offerings) {
  if (sacraments == sacramentsType_ && offerings == offeringsType_) return;
  sacramentsType_ = sacraments;
  offeringsType_ = offerings;
  rebuild();
}

// --- Insights banner --------------------------------------------------------

QString AnalyticsAiInsightsBanner::badgeText(AiInsightType type) {
  switch (type) {
    case AiInsightType::positiveTrend: return tr4("Trend wzrostowy", "Upward trend", "Tendance à la hausse", "Tendenza in crescita");
    case AiInsightType::negativeTrend: return tr4("Uwaga demograficzna", "Demographic note", "Remarque démographique", "Nota demografica");
    case AiInsightType::anomaly: return tr4("Warta uwagi zmiana", "A notable change", "Changement notable", "Cambiamento degno di nota");
    case AiInsightType::pastoralRecommendation: return tr4("Wskazówka duszpasterska", "Pastoral hint", "Conseil pastoral", "Suggerimento pastorale");
    case AiInsightType::opportunity: return tr4("Szansa rozwoju", "Opportunity", "Piste de développement", "Opportunità di crescita");
  }
  return QString();
}

QColor AnalyticsAiInsightsBanner::badgeColor(AiInsightType type) {
  switch (type) {
    case AiInsightType::positiveTrend: return C::green;
    case AiInsightType::negativeTrend: return C::red;
    case AiInsightType::pastoralRecommendation: return C::navy;
    case AiInsightType::anomaly:
    case AiInsightType::opportunity: return C::gold;
  }
  return C::gold;
}

QString AnalyticsAiInsightsBanner::clipboardText(const std::vector<AiInsightItem> &insights) {
  QStringList blocks;
  for (const AiInsightItem &i : insights)
    blocks << QStringLiteral("• ") + i.title + QStringLiteral("\n  ") + i.description + tr4("\n  Wskazówka: ", "\n  Hint: ", "\n  Conseil : ", "\n  Suggerimento: ") +
                  i.recommendation + QStringLiteral("\n");
  return blocks.join(QLatin1Char('\n'));
}

void AnalyticsAiInsightsBanner::setExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  rebuild();
}

int AnalyticsAiInsightsBanner::shownCount() const {
  return expanded_ ? int(insights_.size()) : std::min(2, int(insights_.size()));
}

AnalyticsAiInsightsBanner::AnalyticsAiInsightsBanner(std::vector<AiInsightItem> insights, QWidget *parent)
    : QWidget(parent), insights_(std::move(insights)) {
  setObjectName(QStringLiteral("analyticsInsightsBanner"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  if (insights_.empty()) {
    setVisible(false);
    setFixedHeight(0);
    return;
  }
  auto *content = new QWidget;
  auto *v = new QVBoxLayout(content);
  v->setContentsMargins(0, 0, 0, 0);
  auto *header = new QHBoxLayout;
  header->addWidget(plainLabel(QStringLiteral("✦"), QStringLiteral("color:#C5A059;font-size:16px;")));
  header->addWidget(plainLabel(tr4("Wnioski i spostrzeżenia duszpasterskie", "Pastoral conclusions and observations", "Conclusions et observations pastorales", "Conclusioni e osservazioni pastorali"),
                               QStringLiteral("font-size:14px;font-weight:900;color:#102C57;")),
                    1);
  auto *copy = new QToolButton;
  copy->setObjectName(QStringLiteral("insightsCopy"));
  copy->setToolTip(tr4("Kopiuj wnioski do schowka", "Copy the conclusions to the clipboard", "Copier les conclusions dans le presse-papiers", "Copia le conclusioni negli appunti"));
  copy->setIcon(UiIcon(WidgetIcon::copy).icon(16, C::navy));
  copy->setAutoRaise(true);
  connect(copy, &QToolButton::clicked, this, [this] {
    QApplication::clipboard()->setText(clipboardText(insights_));
    SarvelToast::success(this, tr4("Skopiowano wnioski do schowka", "The conclusions were copied to the clipboard", "Les conclusions ont été copiées dans le presse-papiers", "Le conclusioni sono state copiate negli appunti"), 2000);
  });
  header->addWidget(copy);
  if (insights_.size() > 2) {
    toggle_ = new QToolButton;
    toggle_->setObjectName(QStringLiteral("insightsToggle"));
    toggle_->setAutoRaise(true);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    connect(toggle_, &QToolButton::clicked, this, [this] {
      expanded_ = !expanded_;
      rebuild();
      if (onExpandedChanged) onExpandedChanged(expanded_);
    });
    header->addWidget(toggle_);
  }
  v->addLayout(header);
  cards_ = new QVBoxLayout;
  cards_->setSpacing(8);
  v->addLayout(cards_);
  outer->addWidget(new GlassContainer(content, 18, 0, 0.7, QMargins(16, 12, 16, 12), QMargins()));
  rebuild();
}

void AnalyticsAiInsightsBanner::rebuild() {
  if (!cards_) return;
  while (QLayoutItem *item = cards_->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  if (toggle_)
    toggle_->setText(expanded_ ? tr4("Zwiń ▲", "Collapse ▲", "Réduire ▲", "Comprimi ▲")
                               : tr4("Wszystkie (", "All (", "Toutes (", "Tutte (") + num(int(insights_.size())) + QStringLiteral(") ▼"));
  for (int k = 0; k < shownCount(); ++k) {
    const AiInsightItem &i = insights_[k];
    const QColor colour = badgeColor(i.type);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("insightCard_%1").arg(k));
    QColor tint = colour;
    tint.setAlphaF(0.06);
    QColor frame = colour;
    frame.setAlphaF(0.35);
    card->setStyleSheet(QStringLiteral("#%1{background:%2;border:1px solid %3;border-radius:12px;}")
                            .arg(card->objectName(), tint.name(QColor::HexArgb), frame.name(QColor::HexArgb)));
    auto *cv = new QVBoxLayout(card);
    auto *row = new QHBoxLayout;
    row->addWidget(plainLabel(badgeText(i.type), QStringLiteral("font-size:10px;font-weight:800;color:white;background:%1;"
                                                                "border-radius:7px;padding:1px 6px;").arg(colour.name()),
                              QStringLiteral("insightBadge")));
    auto *title = plainLabel(i.title, QStringLiteral("font-size:12px;font-weight:800;color:#102C57;"), QStringLiteral("insightTitle"));
    title->setMinimumWidth(20);
    row->addWidget(title, 1);
    row->addWidget(plainLabel(i.metricValue, QStringLiteral("font-size:12px;font-weight:900;color:%1;").arg(colour.name()),
                              QStringLiteral("insightMetric")));
    cv->addLayout(row);
    auto *description = plainLabel(i.description, QStringLiteral("font-size:11px;color:#475569;"));
    description->setWordWrap(true);
    cv->addWidget(description);
    auto *tip = plainLabel(QStringLiteral("➜ ") + i.recommendation, QStringLiteral("font-size:11px;color:#64748B;"));
    tip->setWordWrap(true);
    cv->addWidget(tip);
    cards_->addWidget(card);
  }
}

// --- Multi-year -------------------------------------------------------------

std::vector<MetricComparisonRow> AnalyticsMultiYearTab::shownRows(const ComparativeAnalyticsData &comparison,
                                                                  const QString &search, const QString &sortKey) {
  std::vector<MetricComparisonRow> rows;
  const QString needle = search.toLower();
  for (const MetricComparisonRow &r : comparison.rows)
    if (needle.isEmpty() || r.label.toLower().contains(needle)) rows.push_back(r);
  if (sortKey == QLatin1String("name_asc")) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MetricComparisonRow &a, const MetricComparisonRow &b) { return a.label < b.label; });
  } else if (sortKey == QLatin1String("growth_desc") && !comparison.years.empty()) {
    const int newest = comparison.years.back();
    const auto growth = [newest](const MetricComparisonRow &r) {
      return r.changePercentByYear.value(newest, std::nullopt).value_or(-999);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const MetricComparisonRow &a, const MetricComparisonRow &b) { return growth(a) > growth(b); });
  }
  return rows;
}

QString AnalyticsMultiYearTab::valueText(const MetricComparisonRow &row, int year) {
  if (!row.valuesByYear.contains(year)) return QStringLiteral("-");
  const double v = row.valuesByYear.value(year);
  return row.unit == QLatin1String("PLN") ? whole(v) + tr4(" zł", " zł", " zł", " zł") : analytics_format::cut(v);
}

QString AnalyticsMultiYearTab::badgeText(const MetricComparisonRow &row, int year, int baseYear) {
  if (year == baseYear) return QString();
  const std::optional<double> change = row.changePercentByYear.value(year, std::nullopt);
  if (!change) return QString();
  return (*change >= 0 ? QStringLiteral("+") : QString()) + whole(*change) + QStringLiteral("%");
}

AnalyticsMultiYearTab::AnalyticsMultiYearTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent), input_(in) {
  setObjectName(QStringLiteral("analyticsMultiYearTab"));
  auto *v = tabColumn(this);
  const ComparativeAnalyticsData &cmp = in.data->comparison;
  if (cmp.snapshots.empty()) {
    auto *none = plainLabel(tr4("Brak danych porównawczych", "No comparison data", "Aucune donnée comparative", "Nessun dato di confronto"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
                            QStringLiteral("noComparisonText"));
    none->setAlignment(Qt::AlignCenter);
    v->addWidget(none);
    return;
  }
  auto *notifierContainer = in.container;
  const std::vector<int> available = in.data->availableYears;
  // Year chips.
  auto *years = new QWidget;
  auto *yv = new QVBoxLayout(years);
  yv->setContentsMargins(0, 0, 0, 0);
  auto *head = new QHBoxLayout;
  head->addWidget(plainLabel(tr4("Aktywne roczniki w zestawieniu:", "Years in the comparison:", "Années comparées :", "Anni nel confronto:"),
                             QStringLiteral("font-size:12px;font-weight:800;color:#102C57;")),
                  1);
  const auto quick = [notifierContainer](const QString &label, const QString &name, std::vector<int> chosen) {
    auto *b = new QPushButton(label);
    b->setObjectName(name);
    b->setFlat(true);
    QObject::connect(b, &QPushButton::clicked, b, [notifierContainer, chosen] {
      notifierContainer->notifier(analyticsFilterNotifierProvider).setComparisonYears(chosen);
    });
    return b;
  };
  std::vector<int> lastThree(available.begin(), available.begin() + std::min<std::size_t>(3, available.size()));
  head->addWidget(quick(tr4("Ostatnie 3 lata", "Last 3 years", "3 dernières années", "Ultimi 3 anni"), QStringLiteral("multiYearLastThree"), lastThree));
  head->addWidget(quick(tr4("Wszystkie", "All", "Toutes", "Tutte"), QStringLiteral("multiYearAll"), available));
  yv->addLayout(head);
  auto *chips = new QHBoxLayout;
  chips->setSpacing(6);
  for (int year : available) {
    const bool chosen = std::find(cmp.years.begin(), cmp.years.end(), year) != cmp.years.end();
    auto *chip = new QPushButton(tr4("Rok ", "Year ", "Année ", "Anno ") + num(year) + (year == cmp.baseYear ? tr4(" (baza)", " (base)", " (base)", " (base)") : QString()));
    chip->setObjectName(QStringLiteral("yearChip_%1").arg(year));
    chip->setProperty("selected", chosen);
    chip->setStyleSheet(chosen ? QStringLiteral("QPushButton{font-weight:bold;background:#102C57;color:white;border-radius:12px;padding:4px 10px;}")
                               : QStringLiteral("QPushButton{background:transparent;color:#102C57;border:1px solid #CBD5E1;border-radius:12px;padding:4px 10px;}"));
    connect(chip, &QPushButton::clicked, this, [notifierContainer, year] {
      notifierContainer->notifier(analyticsFilterNotifierProvider).toggleComparisonYear(year);
    });
    chips->addWidget(chip);
  }
  chips->addStretch(1);
  yv->addLayout(chips);
  v->addWidget(new GlassContainer(years, 16, 0, 0.7, QMargins(14, 10, 14, 10), QMargins()));

  QStringList yearTexts;
  for (int y : cmp.years) yearTexts << num(y);
  v->addWidget(panel(tr4("Wieloletnie zestawienie posług sakramentalnych", "Sacramental services over the years", "Services sacramentels sur plusieurs années", "Servizi sacramentali negli anni"),
                     tr4("Porównanie wolumenu w latach: ", "Volume compared over the years: ", "Volume comparé sur les années : ", "Volume confrontato negli anni: ") + yearTexts.join(QStringLiteral(", ")),
                     new ComparisonGroupedBarChart(cmp), C::navy, 300));

  auto *tablePanel = new QWidget;
  auto *tv = new QVBoxLayout(tablePanel);
  tv->setContentsMargins(0, 0, 0, 0);
  auto *th = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  titles->addWidget(plainLabel(tr4("Tabela porównawcza wskaźników (wartości i dynamika %)", "Comparison table (values and change %)", "Tableau comparatif des indicateurs (valeurs et évolution %)", "Tabella comparativa degli indicatori (valori e variazione %)"),
                               QStringLiteral("font-size:13px;font-weight:900;color:#102C57;")));
  titles->addWidget(plainLabel(tr4("Zmiany procentowe obliczane względem roku bazowego (", "Percentage changes against the base year (", "Évolutions en % par rapport à l'année de base (", "Variazioni percentuali rispetto all'anno base (") + num(cmp.baseYear) +
                                   QStringLiteral(")"),
                               QStringLiteral("font-size:11px;color:#94A3B8;")));
  th->addLayout(titles, 1);
  sort_ = new QComboBox;
  sort_->setObjectName(QStringLiteral("multiYearSort"));
  sort_->addItem(tr4("Domyślna kolejność", "Default order", "Ordre par défaut", "Ordine predefinito"), QStringLiteral("default"));
  sort_->addItem(tr4("Alfabetycznie", "Alphabetical", "Alphabétique", "Alfabetico"), QStringLiteral("name_asc"));
  sort_->addItem(tr4("Według dynamiki wzrostu", "By growth", "Par croissance", "Per crescita"), QStringLiteral("growth_desc"));
  connect(sort_, &QComboBox::currentIndexChanged, this, [this] {
    sortKey_ = sort_->currentData().toString();
    refreshTable();
    if (onViewChanged) onViewChanged(sortKey_, search_);
  });
  th->addWidget(sort_);
  searchField_ = new QLineEdit;
  searchField_->setObjectName(QStringLiteral("multiYearSearch"));
  searchField_->setPlaceholderText(QStringLiteral("Szukaj..."));
  searchField_->setFixedWidth(160);
  connect(searchField_, &QLineEdit::textChanged, this, [this](const QString &t) {
    search_ = t;
    refreshTable();
    if (onViewChanged) onViewChanged(sortKey_, search_);
  });
  th->addWidget(searchField_);
  tv->addLayout(th);
  table_ = new QTableWidget;
  table_->setObjectName(QStringLiteral("multiYearTable"));
  table_->verticalHeader()->hide();
  table_->verticalHeader()->setDefaultSectionSize(44);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionMode(QAbstractItemView::NoSelection);
  table_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
  table_->setMinimumHeight(44 * 8 + 8);
  tv->addWidget(table_);
  v->addWidget(new GlassContainer(tablePanel, 16, 0, 0.7, QMargins(14, 12, 14, 12), QMargins()));
  refreshTable();
}

void AnalyticsMultiYearTab::setSortAndSearch(const QString &sortKey, const QString &search) {
  if (!table_) return;
  const int index = sort_->findData(sortKey);
  if (index >= 0) sort_->setCurrentIndex(index);
  searchField_->setText(search);
}

void AnalyticsMultiYearTab::refreshTable() {
  const ComparativeAnalyticsData &cmp = input_.data->comparison;
  const std::vector<MetricComparisonRow> rows = shownRows(cmp, search_, sortKey_);
  table_->clear();
  table_->setColumnCount(int(cmp.years.size()) + 1);
  table_->setRowCount(int(rows.size()));
  QStringList headers = {tr4("Wskaźnik / metryka", "Indicator / metric", "Indicateur / mesure", "Indicatore / metrica")};
  for (int y : cmp.years) headers << tr4("Rok ", "Year ", "Année ", "Anno ") + num(y) + (y == cmp.baseYear ? tr4(" (baza)", " (base)", " (base)", " (base)") : QString());
  table_->setHorizontalHeaderLabels(headers);
  for (int c = 1; c < table_->columnCount(); ++c)
    if (cmp.years[c - 1] == cmp.baseYear) table_->horizontalHeaderItem(c)->setForeground(C::navy);
  for (int r = 0; r < int(rows.size()); ++r) {
    auto *label = new QTableWidgetItem(QStringLiteral("● ") + analyticsKeyShown(rows[r].label) + QStringLiteral("  [") +
                                       analyticsKeyShown(rows[r].unit) + QStringLiteral("]"));
    label->setForeground(C::getColorForSacrament(rows[r].label));
    table_->setItem(r, 0, label);
    for (int c = 1; c < table_->columnCount(); ++c) {
      const int year = cmp.years[c - 1];
      const QString badge = badgeText(rows[r], year, cmp.baseYear);
      auto *cell = new QTableWidgetItem(valueText(rows[r], year) + (badge.isEmpty() ? QString() : QStringLiteral("  ") + badge));
      cell->setData(Qt::UserRole, badge);
      if (!badge.isEmpty()) cell->setForeground(badge.startsWith(QLatin1Char('+')) ? C::green : C::red);
      cell->setTextAlignment(Qt::AlignCenter);
      table_->setItem(r, c, cell);
    }
  }
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace sarvel
