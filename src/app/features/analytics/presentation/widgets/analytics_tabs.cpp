/*
 * Builds the analytics tab pages and the insights banner as Qt widget trees from the figures and
 * settings handed to their constructors. The sacraments, families, intentions, offerings and
 * campaigns tabs are filled once: a constructor reads its section of the data, formats subtitles
 * for the desktop or compact form, and stacks rows of chart panels in one column. The overview,
 * the banner and the multi-year tab also keep state, such as chart types, the expanded flag or
 * sort and search, and redraw the part that depends on it. User changes are stored first and then
 * reported through optional callbacks, while programmatic setters bring outside state back in. The
 * multi-year year buttons store nothing in the tab and send the choice to the analytics filter
 * notifier in the container.
 */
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

#include "core/widgets/motion/tap_scale.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/layout/glass_container.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "features/analytics/presentation/widgets/analytics_components.h"
#include "platform/state/provider_container.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

using analytics_format::fixed;
using analytics_format::whole;
using C = AnalyticsThemeColors;

// Plain digits without group separators, used for counts and years alike, so a year never shows as
// "2 024".
QString num(int v) { return QString::number(v); }

// Constructing the layout with the tab as its parent installs it on the tab. A widget holds one
// layout, so call this once per tab and before anything is added. The column brings no outer
// margin of its own, only the 16 pixel gap between rows.
QVBoxLayout *tabColumn(QWidget *tab) {
  auto *v = new QVBoxLayout(tab);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(16);
  return v;
}

// The empty optional and the empty callback sit in the slots where the overview panels pass their
// chart type and change handler, so these panels keep one fixed chart. The chart is created
// without a parent and handed over here.
AnalyticsChartContainer *panel(const QString &title, const QString &subtitle, QWidget *chart, const QColor &accent,
                               int height = 290) {
  return new AnalyticsChartContainer({title, subtitle, chart, height, std::nullopt, {}, accent});
}

QWidget *link(const AnalyticsTabInput &in, const QString &label, const QString &route, UiIcon icon,
              const QColor &accent) {
  // Dereferences in.container, so the input must carry a container before any tab is built.
  return new AnalyticsZizovoruzLinkButton(*in.container, label, route, icon, accent);
}

// The list of parts decides which slices exist, their order and their colours; the map only
// supplies numbers. A key the map lacks gives a slice of 0, and a map entry whose key is not
// listed is left out. With "1 osoba" at 4 and nothing else stored, the household list yields 4, 0,
// 0, 0. Each part is shown label, stored key, colour, and the label may be translated while the
// key has to stay as the data spells it.
std::vector<PieSectionItem> sectionsOf(const OrderedMap<QString, int> &map,
                                       const std::vector<std::tuple<QString, QString, QColor>> &parts) {
  std::vector<PieSectionItem> out;
  for (const auto &[label, key, colour] : parts) out.push_back({label, double(map.value(key, 0)), colour});
  return out;
}
// Same rule for amounts of money, which are already fractional and go into the slices unchanged.
std::vector<PieSectionItem> sectionsOf(const OrderedMap<QString, double> &map,
                                       const std::vector<std::tuple<QString, QString, QColor>> &parts) {
  std::vector<PieSectionItem> out;
  for (const auto &[label, key, colour] : parts) out.push_back({label, map.value(key, 0.0), colour});
  return out;
}

// The calculator's category keys as the interface language names them.
QString offeringCategoryLabel(const QString &key) {
  // Only the returned text is translated; the comparison runs on the stored Polish key. Keys with
  // Polish letters are compared through QStringLiteral because QLatin1String would read their
  // UTF-8 bytes as separate Latin-1 characters and never match. A key not listed here is returned
  // as it is, so a new category still gets a label.
  if (key == QLatin1String("Taca niedzielna")) return QCoreApplication::translate("AnalyticsTabs", "Taca niedzielna");
  if (key == QStringLiteral("Kolęda duszpasterska")) return QCoreApplication::translate("AnalyticsTabs", "Kolęda duszpasterska");
  if (key == QLatin1String("Fundusz remontowy")) return QCoreApplication::translate("AnalyticsTabs", "Fundusz remontowy");
  if (key == QLatin1String("Intencje mszalne")) return QCoreApplication::translate("AnalyticsTabs", "Intencje mszalne");
  if (key == QStringLiteral("Zbiórki celowe / Charytatywne")) return QCoreApplication::translate("AnalyticsTabs", "Zbiórki celowe");
  if (key == QLatin1String("Inne ofiary")) return QCoreApplication::translate("AnalyticsTabs", "Inne ofiary");
  return key;
}

// The label has no parent until the caller puts it in a layout or panel. An object name is set
// only when one is given, which lets labels that must be found later be told apart from plain
// text.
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
  // A reference into the shared data, not a copy, so in.data must be set and must stay alive while
  // the constructor runs.
  const SacramentAnalyticsData &s = in.data->sacraments;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QCoreApplication::translate("AnalyticsTabs", "Księgi sakramentów:"),
                                  {link(in, QCoreApplication::translate("AnalyticsTabs", "Księga chrztów"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
                                   link(in, QCoreApplication::translate("AnalyticsTabs", "Księga bierzmowanych"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
                                   link(in, QCoreApplication::translate("AnalyticsTabs", "Księga małżeństw"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
                                   link(in, QCoreApplication::translate("AnalyticsTabs", "Księga zmarłych"), QStringLiteral("/funerals"), AppIcon::circleOutline, C::slate)},
                                  this));
  const QString y = num(s.year);
  // The plural form of translate takes an int, replaces %n with it and uses it to pick the
  // grammatical form, hence the conversions.
  const int baptisms = int(s.baptismsCount), boys = int(s.boysCount), girls = int(s.girlsCount);
  // On the desktop three counted phrases are nested: %n is the number of baptisms, %1 the year, %2
  // and %3 the boys and girls, each with its own plural. For 12, 7 and 5 the Polish text ends in
  // "(7 chłopców, 5 dziewczynek)". The two inner phrases live in the "AnalyticsComponents"
  // translation context, so moving them to this tab's context would lose their translations.
  const QString baptismSubtitle =
      in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Suma: %n chrztów w %1 roku (%2, %3)", nullptr, baptisms)
                       .arg(y, QCoreApplication::translate("AnalyticsComponents", "%n chłopców", nullptr, boys),
                            QCoreApplication::translate("AnalyticsComponents", "%n dziewczynek", nullptr, girls))
                 : QCoreApplication::translate("AnalyticsTabs", "Suma: %n chrztów w %1 roku", nullptr, baptisms).arg(y);
  const int marriages = int(s.marriagesCount);
  // Three forms: the compact layout shows the total alone, the desktop adds the average ages when
  // both are above zero, and otherwise it falls back to the year. One usable average is not
  // enough: 29 for the grooms and 0 for the brides gives the form with the year.
  QString marriageSubtitle;
  if (!in.desktop) marriageSubtitle = QCoreApplication::translate("AnalyticsTabs", "Suma: %n ślubów", nullptr, marriages);
  else if (s.averageGroomAge > 0 && s.averageBrideAge > 0)
    marriageSubtitle = QCoreApplication::translate("AnalyticsTabs", "Suma: %n ślubów (Średnia wieku: %1 / %2 lat)", nullptr, marriages)
                           .arg(whole(s.averageGroomAge), whole(s.averageBrideAge));
  else
    marriageSubtitle = QCoreApplication::translate("AnalyticsTabs", "Suma: %n ślubów w %1 roku", nullptr, marriages).arg(y);
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Chrzty święte — rozkład miesięczny"), baptismSubtitle,
            new SmoothAreaLineChart(monthlyPoints(s.baptismsByMonth), C::navy, QCoreApplication::translate("AnalyticsTabs", "chrztów")), C::navy),
      panel(QCoreApplication::translate("AnalyticsTabs", "Sakrament małżeństwa — sezonowość ślubna"), marriageSubtitle,
            new InteractiveBarChart(monthlyPoints(s.marriagesByMonth), C::deepBlue, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "ślubów")),
            C::deepBlue),
      in.desktop));
  // These slices come straight from counters rather than from a map, so there are no keys to keep
  // in step. No separate total is passed with them, unlike the donuts that hand over a stored
  // count.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Chrzty według wieku"), QCoreApplication::translate("AnalyticsTabs", "Niemowlęta, dzieci oraz dorośli"),
            new LuxuryPieDonutChart({{QCoreApplication::translate("AnalyticsTabs", "Niemowlęta (do 1. roku)"), double(s.infantBaptismsCount), C::navy},
                                     {QCoreApplication::translate("AnalyticsTabs", "Dzieci (1–7 lat)"), double(s.childBaptismsCount), C::gold},
                                     {QCoreApplication::translate("AnalyticsTabs", "Dorośli (powyżej 7 lat)"), double(s.adultBaptismsCount), C::lightBlue}},
                                    std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Chrzty")),
            C::navy),
      panel(QCoreApplication::translate("AnalyticsTabs", "Formy prawne małżeństwa"), QCoreApplication::translate("AnalyticsTabs", "Konkordatowe, kanoniczne oraz z dyspensą"),
            new LuxuryPieDonutChart({{QCoreApplication::translate("AnalyticsTabs", "Konkordatowe"), double(s.concordatMarriagesCount), C::deepBlue},
                                     {QCoreApplication::translate("AnalyticsTabs", "Tylko kanoniczne"), double(s.canonicalMarriagesCount), C::gold},
                                     {QCoreApplication::translate("AnalyticsTabs", "Z dyspensą"), double(s.dispensationMarriagesCount), C::slate}},
                                    std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Śluby")),
            C::deepBlue),
      in.desktop));
  // The share without sacraments is derived, not stored: 40 funerals with 31 attended give 9. The
  // lower bound matters when the counters disagree, since 10 funerals with 12 attended would
  // otherwise put -2 into the donut; the result is 0 instead. The upper bound caps the slice at
  // 9999.
  const int without = std::clamp(s.funeralsCount - s.funeralsWithSacramentsCount, 0, 9999);
  // The percentage in the right panel's subtitle is computed by the data object, not from the
  // clamped remainder above, so a change to one does not carry over to the other.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Pogrzeby według wieku zmarłych"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Łącznie: %1 pogrzebów chrześcijańskich").arg(num(s.funeralsCount))
                       : QCoreApplication::translate("AnalyticsTabs", "Łącznie: %1 pogrzebów").arg(num(s.funeralsCount)),
            new LuxuryPieDonutChart({{QCoreApplication::translate("AnalyticsTabs", "Dzieci (do 18 lat)"), double(s.childFuneralsCount), C::gold},
                                     {QCoreApplication::translate("AnalyticsTabs", "Dorośli (18–65 lat)"), double(s.adultFuneralsCount), C::lightBlue},
                                     {QCoreApplication::translate("AnalyticsTabs", "Seniorzy (powyżej 65 lat)"), double(s.seniorFuneralsCount), C::slate}},
                                    std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Zgony")),
            C::slate),
      panel(QCoreApplication::translate("AnalyticsTabs", "Zaopatrzenie sakramentami chorych przed śmiercią"),
            QCoreApplication::translate("AnalyticsTabs", "Wskaźnik zaopatrzenia: %1").arg(whole(s.sacramentCoveragePercent())) + QStringLiteral("%"),
            new LuxuryPieDonutChart({{QCoreApplication::translate("AnalyticsTabs", "Z sakramentami"), double(s.funeralsWithSacramentsCount), C::green},
                                     {QCoreApplication::translate("AnalyticsTabs", "Bez sakramentów"), double(without), C::red}},
                                    std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Sakramenty")),
            C::green),
      in.desktop));
}

// --- Families ---------------------------------------------------------------

AnalyticsFamiliesTab::AnalyticsFamiliesTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsFamiliesTab"));
  const FamilyDemographicAnalyticsData &f = in.data->demographics;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QCoreApplication::translate("AnalyticsTabs", "Kartoteka parafian:"),
                                  {link(in, QCoreApplication::translate("AnalyticsTabs", "Kartoteka rodzin"), QStringLiteral("/families"), AppIcon::people, C::gold)},
                                  this));
  // Both texts serve twice or stand apart from the slices: p appears in a subtitle and in the
  // roles donut, r in the household donut.
  const QString p = num(f.membersCount), r = num(f.familiesCount);
  // The guard avoids dividing by zero for an empty register and keeps the same two decimals in the
  // text. The cast makes the division fractional: 10 members in 4 families give 2.5, where
  // whole-number division would give 2.
  const QString average = f.familiesCount == 0 ? QStringLiteral("0.00") : fixed(double(f.membersCount) / f.familiesCount, 2);
  // Labels and keys of the household slices differ on purpose in places: the label "3–4 osoby" has
  // a long dash, while the key "3-4 osoby" has a hyphen and is what the data is searched by.
  // Making them alike on the key side would turn that slice into 0. The number given with the
  // donut is the stored family count, not the sum of the four slices.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Struktura wiekowa parafian"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Łącznie: %1 parafian w kartotece").arg(p)
                       : QCoreApplication::translate("AnalyticsTabs", "Łącznie: %1 parafian").arg(p),
            new InteractiveBarChart(mapPoints(f.ageGroups), C::gold, std::nullopt, QStringLiteral("parafian")), C::gold),
      panel(QCoreApplication::translate("AnalyticsTabs", "Wielkość gospodarstw domowych"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Średnia: %1 osoby na rodzinę").arg(average)
                       : QCoreApplication::translate("AnalyticsTabs", "Średnia: %1 os./rodzinę").arg(average),
            new LuxuryPieDonutChart(sectionsOf(f.householdSizes, {{QCoreApplication::translate("AnalyticsTabs", "1 osoba"), QStringLiteral("1 osoba"), C::slate},
                                                                  {QCoreApplication::translate("AnalyticsTabs", "2 osoby"), QStringLiteral("2 osoby"), C::lightBlue},
                                                                  {QCoreApplication::translate("AnalyticsTabs", "3–4 osoby"), QStringLiteral("3-4 osoby"), C::gold},
                                                                  {QCoreApplication::translate("AnalyticsTabs", "5 i więcej osób"), QStringLiteral("5+ osób"), C::navy}}),
                                    r, QCoreApplication::translate("AnalyticsTabs", "Rodzin")),
            C::gold),
      in.desktop));
  // Keeps the order of topStreets and shortens only the text of each street; the number of
  // residents is untouched. An empty list simply gives a chart without points.
  std::vector<ChartDataPoint> streets;
  for (const StreetStat &s : f.topStreets) streets.push_back({analytics_format::shortLabel(s.street), double(s.residentsCount)});
  // The role keys keep their capital letters, as in "Głowa rodziny / Mąż", although the labels
  // shown use small ones. The total beside the slices is the count of all members, so people
  // stored under a role not listed here are in the total but in no slice.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Najliczniejsze ulice w parafii"), QCoreApplication::translate("AnalyticsTabs", "Rejony z największą liczbą mieszkańców"),
            new InteractiveBarChart(streets, C::navy, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "osób")), C::navy),
      panel(QCoreApplication::translate("AnalyticsTabs", "Struktura ról w rodzinie"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Podział według funkcji w kartach rodzinnych") : QCoreApplication::translate("AnalyticsTabs", "Podział według funkcji"),
            new LuxuryPieDonutChart(sectionsOf(f.familyRoles, {{QCoreApplication::translate("AnalyticsTabs", "Głowa rodziny / mąż"), QStringLiteral("Głowa rodziny / Mąż"), C::navy},
                                                               {QCoreApplication::translate("AnalyticsTabs", "Żona / matka"), QStringLiteral("Żona / Matka"), C::gold},
                                                               {QCoreApplication::translate("AnalyticsTabs", "Dziecko"), QStringLiteral("Dziecko"), C::lightBlue},
                                                               {QCoreApplication::translate("AnalyticsTabs", "Inny domownik"), QStringLiteral("Inny domownik"), C::slate}}),
                                    p, QCoreApplication::translate("AnalyticsTabs", "Parafian")),
            C::deepBlue),
      in.desktop, 3, 2));
}

// --- Intentions -------------------------------------------------------------

AnalyticsIntentionsTab::AnalyticsIntentionsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsIntentionsTab"));
  const IntentionAnalyticsData &i = in.data->intentions;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QCoreApplication::translate("AnalyticsTabs", "Księga intencji:"),
                                  {link(in, QCoreApplication::translate("AnalyticsTabs", "Księga intencji mszalnych"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold)},
                                  this));
  // The same count is needed as a number for the plural rule and as text for the donut.
  const int intentions = int(i.intentionsCount);
  const QString n = num(i.intentionsCount);
  const QString s = whole(i.averageStipend);
  // The five listed categories are the only ones that become slices, while n counts every
  // intention. An unlisted category therefore makes the slices add up to less than the number
  // shown with them.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Struktura typów intencji"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Suma: %n intencji (Średnie stypendium: %1 zł)", nullptr, intentions).arg(s)
                       : QCoreApplication::translate("AnalyticsTabs", "Suma: %n intencji (Średnia: %1 zł)", nullptr, intentions).arg(s),
            new LuxuryPieDonutChart(sectionsOf(i.byCategory, {{QCoreApplication::translate("AnalyticsTabs", "Za zmarłych"), QStringLiteral("Za zmarłych"), C::slate},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Dziękczynno-błagalna"), QStringLiteral("Dziękczynno-błagalna"), C::gold},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Jubileuszowa"), QStringLiteral("Jubileuszowa"), C::green},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Gregoriańska"), QStringLiteral("Gregoriańska"), C::navy},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Inne"), QStringLiteral("Inne"), C::lightBlue}}),
                                    n, QCoreApplication::translate("AnalyticsTabs", "Wszystkie")),
            C::gold),
      panel(QCoreApplication::translate("AnalyticsTabs", "Rozkład intencji według dni tygodnia"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Obłożenie liturgiczne w poszczególne dni tygodnia") : QCoreApplication::translate("AnalyticsTabs", "Obłożenie w poszczególne dni"),
            new InteractiveBarChart(mapPoints(i.byWeekday), C::gold, std::nullopt, QStringLiteral("intencji")), C::gold),
      in.desktop));
  // Chosen before the panel is built, because a panel takes exactly one widget as its content:
  // either a note or a chart. Both start without a parent and pass to the panel below.
  QWidget *priests = nullptr;
  if (i.byPriest.isEmpty()) {
    priests = plainLabel(QCoreApplication::translate("AnalyticsTabs", "Brak danych o celebransach"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
                         QStringLiteral("noPriestsText"));
    // The cast is sound because plainLabel has just created this object as a QLabel; the variable
    // has the wider type only so that both branches can assign to it.
    static_cast<QLabel *>(priests)->setAlignment(Qt::AlignCenter);
  } else {
    priests = new InteractiveBarChart(mapPoints(i.byPriest, true), C::navy, std::nullopt, QStringLiteral("intencji"));
  }
  // Sum of the stipends, shown beside the monthly counts; the curve itself plots numbers of
  // intentions, not money.
  const QString t = whole(i.totalStipends);
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Liczba intencji w ciągu roku"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Łączna suma stypendiów w roku: %1 PLN").arg(t)
                       : QCoreApplication::translate("AnalyticsTabs", "Suma stypendiów: %1 PLN").arg(t),
            new SmoothAreaLineChart(monthlyPoints(i.byMonth), C::gold, QStringLiteral("intencji")), C::gold),
      panel(QCoreApplication::translate("AnalyticsTabs", "Obłożenie według duszpasterzy"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Podział intencji według kapłanów odprawiających") : QCoreApplication::translate("AnalyticsTabs", "Podział według kapłanów"),
            priests, C::navy),
      in.desktop, 3, 2));
}

// --- Offerings --------------------------------------------------------------

AnalyticsOfferingsTab::AnalyticsOfferingsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsOfferingsTab"));
  const OfferingAnalyticsData &o = in.data->offerings;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QCoreApplication::translate("AnalyticsTabs", "Księga finansów:"),
                                  {link(in, QCoreApplication::translate("AnalyticsTabs", "Księga ofiar i darowizn"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
                                  this));
  // Both amounts are formatted once. The total t appears in the subtitle in either layout and
  // again in the category donut, so the two always agree; the average a is used on the desktop
  // alone.
  const QString t = whole(o.totalAmount), a = whole(o.averageAmount);
  // The charity slice is looked up under the long key "Zbiórki celowe / Charytatywne" and shown
  // under a shorter label. Colours are fixed per slice here and do not pass through
  // offeringCategoryColor, so changing a rule there leaves this donut as it is.
  v->addWidget(analyticsPair(
      panel(QCoreApplication::translate("AnalyticsTabs", "Dynamika wpływów i ofiar"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Łączna suma: %1 PLN (Średnia: %2 zł na wpłatę)").arg(t, a)
                       : QCoreApplication::translate("AnalyticsTabs", "Łączna suma: %1 PLN").arg(t),
            new SmoothAreaLineChart(monthlyPoints(o.byMonth), C::gold, QCoreApplication::translate("AnalyticsTabs", "zł")), C::gold),
      panel(QCoreApplication::translate("AnalyticsTabs", "Podział według celów i kategorii"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Główne źródła wpływów parafialnych") : QCoreApplication::translate("AnalyticsTabs", "Główne źródła wpływów"),
            new LuxuryPieDonutChart(sectionsOf(o.byCategory, {{QCoreApplication::translate("AnalyticsTabs", "Taca niedzielna"), QStringLiteral("Taca niedzielna"), C::navy},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Kolęda duszpasterska"), QStringLiteral("Kolęda duszpasterska"), C::green},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Fundusz remontowy"), QStringLiteral("Fundusz remontowy"), C::gold},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Intencje mszalne"), QStringLiteral("Intencje mszalne"), C::lightBlue},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Zbiórki celowe"), QStringLiteral("Zbiórki celowe / Charytatywne"), C::deepBlue},
                                                              {QCoreApplication::translate("AnalyticsTabs", "Inne ofiary"), QStringLiteral("Inne ofiary"), C::slate}}),
                                    QCoreApplication::translate("AnalyticsTabs", "%1 zł").arg(t), QCoreApplication::translate("AnalyticsTabs", "Suma")),
            C::gold),
      in.desktop, 3, 2));
  // Both panels of this row use a height of 270 instead of the default 290, and they should change
  // together. The third payment key is not the text on screen, so it has to follow the data when
  // renamed. The monthly bars plot the same byMonth series as the curve in the row above.
  v->addWidget(analyticsPair(
      panel(in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Metody płatności (gotówka i płatności elektroniczne)") : QCoreApplication::translate("AnalyticsTabs", "Metody płatności"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Udział płatności bezgotówkowych i tradycyjnych") : QCoreApplication::translate("AnalyticsTabs", "Gotówka i płatności elektroniczne"),
            new LuxuryPieDonutChart(sectionsOf(o.byPaymentMethod, {{QCoreApplication::translate("AnalyticsTabs", "Gotówka"), QStringLiteral("Gotówka"), C::gold},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Przelew bankowy"), QStringLiteral("Przelew bankowy"), C::navy},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Terminal / BLIK"), QStringLiteral("Terminal / Płatność online"), C::green},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Inna forma wpłaty"), QStringLiteral("Inna forma wpłaty"), C::slate}}),
                                    num(o.offeringsCount), QCoreApplication::translate("AnalyticsTabs", "Wpłat")),
            C::navy, 270),
      panel(QCoreApplication::translate("AnalyticsTabs", "Zestawienie miesięczne"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Wpływy w kolejnych miesiącach roku") : QCoreApplication::translate("AnalyticsTabs", "Wpływy w kolejnych miesiącach"),
            new InteractiveBarChart(monthlyPoints(o.byMonth), C::gold, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "zł")), C::gold, 270),
      in.desktop));
}

// --- Campaigns --------------------------------------------------------------

AnalyticsCampaignsTab::AnalyticsCampaignsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsCampaignsTab"));
  const CampaignAnalyticsData &c = in.data->campaigns;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QCoreApplication::translate("AnalyticsTabs", "Komunikacja parafialna:"),
                                  {link(in, QCoreApplication::translate("AnalyticsTabs", "Centrum wiadomości i biuletynu"), QStringLiteral("/marketing"), AppIcon::markEmailRead, C::navy)},
                                  this));
  // Builds one metric card: a coloured block on the left and label, value and hint stacked on the
  // right. The name has two jobs, as the object name for lookups and as the selector in the style
  // sheet, so it must be unique and valid as a style sheet identifier. The card has no parent
  // until it is added to a layout.
  const auto badge = [](const QColor &accent, const QString &label, const QString &hint, const QString &value,
                        const QString &name) {
    auto *box = new QFrame;
    box->setObjectName(name);
    // A faint version of the accent for the background. HexArgb writes the alpha first, and 0.08
    // of 255 comes to 20, so the colour starts with #14. Plain name() would drop the alpha and
    // paint the card in the full accent.
    QColor tint = accent;
    tint.setAlphaF(0.08);
    // The selector limits the background to the card itself; without it the labels and the icon
    // block inside would inherit the fill and the rounded corners.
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
  // Assembled by hand because this half of the row holds text and metric cards instead of a chart.
  // The glass container further down gives it a frame so that it can stand next to a normal panel.
  auto *engagement = new QWidget;
  auto *e = new QVBoxLayout(engagement);
  e->setContentsMargins(0, 0, 0, 0);
  e->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Wskaźniki zaangażowania odbiorców"),
                          QStringLiteral("font-size:14px;font-weight:900;color:#102C57;border-left:4px solid #102C57;padding-left:6px;")));
  if (in.desktop)
    e->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Średnie wskaźniki otwarć i reakcji parafian na wiadomości"),
                            QStringLiteral("font-size:11px;color:#94A3B8;")));
  // The rates are already percentages: a stored 28.4 is printed with one decimal and a percent
  // sign, with no multiplication by 100. The averages named in the hints are fixed text and do not
  // follow the data.
  QWidget *open = badge(C::navy, QCoreApplication::translate("AnalyticsTabs", "Wskaźnik otwarć (OR)"), QCoreApplication::translate("AnalyticsTabs", "Średnia parafialna: 28%"),
                        fixed(c.averageOpenRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricOpenRate"));
  QWidget *click = badge(C::green, QCoreApplication::translate("AnalyticsTabs", "Wskaźnik kliknięć (CTR)"), QCoreApplication::translate("AnalyticsTabs", "Średnia kliknięć: 8%"),
                         fixed(c.averageClickRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricClickRate"));
  // The casts are needed because a conditional expression must have one type, and pointers to the
  // horizontal and vertical layouts do not convert to each other, only to their common base. The
  // cards sit side by side on the desktop and one above the other otherwise.
  QBoxLayout *badges = in.desktop ? static_cast<QBoxLayout *>(new QHBoxLayout) : static_cast<QBoxLayout *>(new QVBoxLayout);
  badges->setSpacing(10);
  badges->addWidget(open);
  badges->addWidget(click);
  e->addLayout(badges);
  if (in.desktop)
    e->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Łącznie dostarczonych wiadomości: %1").arg(num(c.totalRecipients)),
                            QStringLiteral("font-size:11px;color:#102C57;background:rgba(16,44,87,0.06);border-radius:8px;padding:6px;"),
                            QStringLiteral("deliveredLine")));
  // Takes up the spare height, so the texts and cards stay at the top when the panel is taller
  // than its content.
  e->addStretch(1);
  auto *engagementPanel = new GlassContainer(engagement, 18, 0, 0.7, QMargins(16, 14, 16, 14), QMargins());
  engagementPanel->setObjectName(QStringLiteral("engagementPanel"));
  // Used in the subtitle and as the total given with the donut, so both show the same number of
  // campaigns.
  const QString k = num(c.campaignsCount);
  // As in the other tabs, the second text of each slice is the stored type and must match the
  // data, for example "Biuletyn / Newsletter" behind the label "Biuletyn i ogłoszenia". A type
  // missing from the list counts in k but has no slice.
  v->addWidget(analyticsPair(
      engagementPanel,
      panel(QCoreApplication::translate("AnalyticsTabs", "Struktura tematyczna wiadomości"),
            in.desktop ? QCoreApplication::translate("AnalyticsTabs", "Łącznie %1 przygotowanych wysyłek i ogłoszeń").arg(k)
                       : QCoreApplication::translate("AnalyticsTabs", "Łącznie %1 przygotowanych wysyłek").arg(k),
            new LuxuryPieDonutChart(sectionsOf(c.campaignsByType, {{QCoreApplication::translate("AnalyticsTabs", "Biuletyn i ogłoszenia"), QStringLiteral("Biuletyn / Newsletter"), C::navy},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Zbiórki celowe"), QStringLiteral("Zbiórka celowa"), C::gold},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Wsparcie stałe"), QStringLiteral("Wsparcie stałe"), C::green},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Wydarzenia duszpasterskie"), QStringLiteral("Wydarzenie duszpasterskie"), C::deepBlue},
                                                                   {QCoreApplication::translate("AnalyticsTabs", "Podziękowania i raporty"), QStringLiteral("Podziękowanie / Raport"), C::slate}}),
                                    k, QCoreApplication::translate("AnalyticsTabs", "Wysyłek")),
            C::navy),
      in.desktop));
}

// --- Overview ---------------------------------------------------------------

QColor AnalyticsOverviewTab::offeringCategoryColor(const QString &category) {
  // Lower case first, because the stems below are written in small letters and contains() is
  // case-sensitive.
  const QString c = category.toLower();
  // The first stem found wins, so the order is part of the rule: "Inne zbiórki" would match "inne"
  // and turn slate before "zbiórk" is tried. Stems rather than full words catch different endings,
  // so "Kolęda" and "Kolędy" both give green. The words are decoded from UTF-8 because some hold
  // Polish letters. A category that matches nothing falls through to gold.
  const std::pair<const char *, QColor> rules[] = {{"inne", C::slate},   {"zbiórk", C::navy}, {"intencj", C::gold},
                                                   {"kolęd", C::green},  {"remont", C::gold}, {"taca", C::navy}};
  for (const auto &[word, colour] : rules)
    if (c.contains(QString::fromUtf8(word))) return colour;
  return C::gold;
}

// Keeps its own copy of the input, since the charts are built again long after the constructor's
// argument is gone. The link panel and the multi-year chart are made once; only the pair of charts
// between them is replaced later.
AnalyticsOverviewTab::AnalyticsOverviewTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent), input_(in) {
  setObjectName(QStringLiteral("analyticsOverviewTab"));
  layout_ = tabColumn(this);
  layout_->addWidget(analyticsLinkPanel(
      QCoreApplication::translate("AnalyticsTabs", "Księgi i kartoteki:"),
      {link(in, QCoreApplication::translate("AnalyticsTabs", "Chrzty"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Bierzmowania"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Śluby"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Zgony"), QStringLiteral("/funerals"), AppIcon::church, C::slate),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Rodziny"), QStringLiteral("/families"), AppIcon::familyRestroom, C::gold),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Intencje"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold),
       link(in, QCoreApplication::translate("AnalyticsTabs", "Ofiary"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
      this));
  // The link panel has to be in the column by now, because the first call inserts the charts at
  // index 1, directly below it.
  rebuild();
  const ComparativeAnalyticsData &cmp = in.data->comparison;
  // Without snapshots there is nothing to compare, and the panel is left out instead of being
  // shown empty.
  if (!cmp.snapshots.empty()) {
    QStringList years;
    for (int y : cmp.years) years << num(y);
    layout_->addWidget(panel(QCoreApplication::translate("AnalyticsTabs", "Wieloletnie zestawienie posług sakramentalnych"),
                             QCoreApplication::translate("AnalyticsTabs", "Porównanie lat: %1").arg(years.join(QStringLiteral(", "))),
                             new ComparisonGroupedBarChart(cmp), C::navy, 280));
  }
}

// Creates a new chart for the current type on each call and leaves ownership to the caller. The
// four points are the same for all types, so switching the type changes only the drawing.
QWidget *AnalyticsOverviewTab::buildSacramentsChart() {
  const SacramentAnalyticsData &s = input_.data->sacraments;
  const std::vector<ChartDataPoint> points = {{QCoreApplication::translate("AnalyticsTabs", "Chrzty"), double(s.baptismsCount)},
                                              {QCoreApplication::translate("AnalyticsTabs", "Bierzmowania"), double(s.confirmationsCount)},
                                              {QCoreApplication::translate("AnalyticsTabs", "Śluby"), double(s.marriagesCount)},
                                              {QCoreApplication::translate("AnalyticsTabs", "Pogrzeby"), double(s.funeralsCount)}};
  switch (sacramentsType_) {
    case AnalyticsChartVisualType::pie: {
      std::vector<PieSectionItem> sections;
      // The colour rule reads the Polish name of each kind.
      const QStringList kinds = {QStringLiteral("Chrzty"), QStringLiteral("Bierzmowania"), QStringLiteral("Śluby"),
                                 QStringLiteral("Pogrzeby")};
      // Points and kinds are matched by position: entry 1 is "Bierzmowania" in both. Adding or
      // moving a kind in one list requires the same change in the other, or slices get the wrong
      // colour or the index runs past the end. The point labels cannot be used for the colour
      // because they are translated.
      for (std::size_t i = 0; i < points.size(); ++i)
        sections.push_back({points[i].label, points[i].value, C::getColorForSacrament(kinds[qsizetype(i)])});
      return new LuxuryPieDonutChart(sections, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Posługi"));
    }
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::navy, QCoreApplication::translate("AnalyticsTabs", "posług"));
    // Bars leave the switch and use the return below it, which also gives a result for a value
    // outside the three named ones.
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::navy, C::navy, QCoreApplication::translate("AnalyticsTabs", "posług"));
}

QWidget *AnalyticsOverviewTab::buildOfferingsChart() {
  const OfferingAnalyticsData &o = input_.data->offerings;
  std::vector<PieSectionItem> sections;
  std::vector<ChartDataPoint> points;
  // Fills the inputs for both kinds of chart in one pass, in the order the map yields its
  // categories, although only one list is used per call. The colour is taken from the stored key,
  // since the stems in offeringCategoryColor are Polish and would not match a translated label.
  for (const auto &[category, amount] : o.byCategory) {
    sections.push_back({offeringCategoryLabel(category), amount, offeringCategoryColor(category)});
    points.push_back({offeringCategoryLabel(category), amount});
  }
  switch (offeringsType_) {
    case AnalyticsChartVisualType::pie: return new LuxuryPieDonutChart(sections, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "Suma"));
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::gold, QCoreApplication::translate("AnalyticsTabs", "zł"));
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::gold, std::nullopt, QCoreApplication::translate("AnalyticsTabs", "zł"));
}

void AnalyticsOverviewTab::rebuild() {
  // Remembers where the old pair sits so that the new one takes its place above the multi-year
  // panel. On the first call there is no old pair, and index 1 is the slot after the links.
  const int at = charts_ ? layout_->indexOf(charts_) : 1;
  // Deletion waits for the event loop, because the request for a rebuild can originate in a
  // control inside this very pair.
  if (charts_) charts_->deleteLater();
  const QString y = num(input_.data->sacraments.year);
  const bool wide = input_.desktop;
  // The handlers below are held by the containers and by queued calls, so they check this guarded
  // pointer, which becomes null when the tab is destroyed.
  QPointer<AnalyticsOverviewTab> self(this);
  auto *sacraments = new AnalyticsChartContainer(
      {QCoreApplication::translate("AnalyticsTabs", "Bilans posług sakramentalnych"),
       wide ? QCoreApplication::translate("AnalyticsTabs", "Liczba posług duszpasterskich w %1 roku").arg(y)
            : QCoreApplication::translate("AnalyticsTabs", "Liczba posług w %1 roku").arg(y),
       buildSacramentsChart(), 290, sacramentsType_,
       [self](AnalyticsChartVisualType t) {
         if (!self) return;
         // The new type is stored before the callback runs. If the listener answers with setTypes
         // and the same pair, that call finds no difference and returns, so no loop arises.
         self->sacramentsType_ = t;
         if (self->onTypesChanged) self->onTypesChanged(self->sacramentsType_, self->offeringsType_);
         // Queued so that the container which is calling this handler can finish before it is
         // replaced. The guard is tested again inside because the tab may be gone by the time the
         // event is delivered.
         QMetaObject::invokeMethod(self, [self] { if (self) self->rebuild(); }, Qt::QueuedConnection);
       },
       C::navy});
  sacraments->setObjectName(QStringLiteral("overviewSacraments"));
  auto *offerings = new AnalyticsChartContainer(
      {QCoreApplication::translate("AnalyticsTabs", "Struktura finansowa ofiar"),
       wide ? QCoreApplication::translate("AnalyticsTabs", "Rozkład wpływów parafialnych według kategorii (") + y + QStringLiteral(")")
            : QCoreApplication::translate("AnalyticsTabs", "Rozkład wpływów według kategorii (") + y + QStringLiteral(")"),
       buildOfferingsChart(), 290, offeringsType_,
       [self](AnalyticsChartVisualType t) {
         if (!self) return;
         // Mirror of the sacraments handler: only the offerings type changes, yet both types are
         // reported, so the listener can store them as one pair.
         self->offeringsType_ = t;
         if (self->onTypesChanged) self->onTypesChanged(self->sacramentsType_, self->offeringsType_);
         QMetaObject::invokeMethod(self, [self] { if (self) self->rebuild(); }, Qt::QueuedConnection);
       },
       C::gold});
  offerings->setObjectName(QStringLiteral("overviewOfferings"));
  // The new pair is stored before it is inserted, so the next rebuild finds its position with
  // indexOf. Inserting at the old index puts it in front of the old pair, which leaves the layout
  // when it is deleted.
  charts_ = analyticsPair(sacraments, offerings, wide);
  layout_->insertWidget(at, charts_);
}

// For state coming from outside: it does not call onTypesChanged, so restoring saved types is not
// reported back as a user's choice. Equal types return early, which avoids recreating both charts
// for nothing. Unlike the panel handlers, it rebuilds immediately.
void AnalyticsOverviewTab::setTypes(AnalyticsChartVisualType sacraments, AnalyticsChartVisualType offerings) {
  if (sacraments == sacramentsType_ && offerings == offeringsType_) return;
  sacramentsType_ = sacraments;
  offeringsType_ = offerings;
  rebuild();
}

// --- Insights banner --------------------------------------------------------

QString AnalyticsAiInsightsBanner::badgeText(AiInsightType type) {
  // There is no default branch, so a compiler that checks enum switches can point out a kind added
  // later. Until it is listed, such a kind gets an empty badge.
  switch (type) {
    case AiInsightType::positiveTrend: return QCoreApplication::translate("AnalyticsTabs", "Trend wzrostowy");
    case AiInsightType::negativeTrend: return QCoreApplication::translate("AnalyticsTabs", "Uwaga demograficzna");
    case AiInsightType::anomaly: return QCoreApplication::translate("AnalyticsTabs", "Warta uwagi zmiana");
    case AiInsightType::pastoralRecommendation: return QCoreApplication::translate("AnalyticsTabs", "Wskazówka duszpasterska");
    case AiInsightType::opportunity: return QCoreApplication::translate("AnalyticsTabs", "Szansa rozwoju");
  }
  return QString();
}

QColor AnalyticsAiInsightsBanner::badgeColor(AiInsightType type) {
  switch (type) {
    case AiInsightType::positiveTrend: return C::green;
    case AiInsightType::negativeTrend: return C::red;
    case AiInsightType::pastoralRecommendation: return C::navy;
    // Anomalies and opportunities share gold, which is also the fallback after the switch; the
    // badge text is what tells them apart.
    case AiInsightType::anomaly:
    case AiInsightType::opportunity: return C::gold;
  }
  return C::gold;
}

// Each insight becomes a bullet line, an indented description and an indented tip, and ends with a
// line break. Joining with one more break leaves an empty line between blocks. The arg() call
// applies to the tip alone, so a "%1" inside a title or description is not replaced. A translation
// of the tip must keep its leading line break and two spaces.
QString AnalyticsAiInsightsBanner::clipboardText(const std::vector<AiInsightItem> &insights) {
  QStringList blocks;
  for (const AiInsightItem &i : insights)
    blocks << QStringLiteral("• ") + i.title + QStringLiteral("\n  ") + i.description + QCoreApplication::translate("AnalyticsTabs", "\n  Wskazówka: %1").arg(i.recommendation) + QStringLiteral("\n");
  return blocks.join(QLatin1Char('\n'));
}

// Sets the state without calling onExpandedChanged, which is reserved for clicks on the toggle. It
// may be called on an empty banner too: the flag is stored and rebuild returns because there is no
// card list.
void AnalyticsAiInsightsBanner::setExpanded(bool expanded) {
  if (expanded == expanded_) return;
  expanded_ = expanded;
  rebuild();
}

// Collapsed, at most two cards are shown: 5 insights give 2, and 1 gives 1. The casts give
// std::min two arguments of the same type. The limit of 2 also decides in the constructor whether
// a toggle is needed, so change both together.
int AnalyticsAiInsightsBanner::shownCount() const {
  return expanded_ ? int(insights_.size()) : std::min(2, int(insights_.size()));
}

AnalyticsAiInsightsBanner::AnalyticsAiInsightsBanner(std::vector<AiInsightItem> insights, QWidget *parent)
    : QWidget(parent), insights_(std::move(insights)) {
  setObjectName(QStringLiteral("analyticsInsightsBanner"));
  auto *outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  // Nothing to show: the banner is hidden and its height set to 0. Returning here means no header,
  // toggle or card list is created, which the other methods have to expect.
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
  header->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Wnioski i spostrzeżenia duszpasterskie"),
                               QStringLiteral("font-size:14px;font-weight:900;color:#102C57;")),
                    1);
  auto *copy = new QToolButton;
  copy->setObjectName(QStringLiteral("insightsCopy"));
  copy->setToolTip(QCoreApplication::translate("AnalyticsTabs", "Kopiuj wnioski do schowka"));
  copy->setIcon(UiIcon(WidgetIcon::copy).icon(16, C::navy));
  copy->setAutoRaise(true);
  // Copies every insight, including those hidden while the list is collapsed.
  connect(copy, &QToolButton::clicked, this, [this] {
    QApplication::clipboard()->setText(clipboardText(insights_));
    SarvelToast::success(this, QCoreApplication::translate("AnalyticsTabs", "Skopiowano wnioski do schowka"), 2000);
  });
  header->addWidget(copy);
  // Two or fewer insights are always fully visible, so no toggle is created, and toggle_ has to be
  // tested before use.
  if (insights_.size() > 2) {
    toggle_ = new QToolButton;
    toggle_->setObjectName(QStringLiteral("insightsToggle"));
    toggle_->setAutoRaise(true);
    toggle_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // The flag is flipped and the cards are redrawn before the callback runs, so a listener that
    // asks the banner already sees the new state.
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
  // Must come after cards_ is created; earlier it would return without drawing a card.
  rebuild();
}

void AnalyticsAiInsightsBanner::rebuild() {
  if (!cards_) return;
  // takeAt hands the layout item to the caller, and deleting the item does not delete the widget
  // it refers to, so each has to be released separately. The old cards disappear only when control
  // returns to the event loop; until then old and new cards with the same object name can exist
  // side by side, which matters to code that looks them up by name.
  while (QLayoutItem *item = cards_->takeAt(0)) {
    if (item->widget()) item->widget()->deleteLater();
    delete item;
  }
  // The collapsed text gives the full number of insights, not the hidden ones: with 5 insights and
  // 2 shown it reads "Wszystkie (5) ▼".
  if (toggle_)
    toggle_->setText(expanded_ ? QCoreApplication::translate("AnalyticsTabs", "Zwiń ▲")
                               : QCoreApplication::translate("AnalyticsTabs", "Wszystkie (") + num(int(insights_.size())) + QStringLiteral(") ▼"));
  // Takes the first insights in the order they were supplied; nothing is ranked here. The position
  // becomes part of the card's object name, so insightCard_0 is the top one.
  for (int k = 0; k < shownCount(); ++k) {
    const AiInsightItem &i = insights_[k];
    const QColor colour = badgeColor(i.type);
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("insightCard_%1").arg(k));
    // Two transparent versions of the badge colour: 0.06 of 255 gives an alpha of 15 for the fill,
    // 0.35 gives 89 for the border. The names below are written with alpha first so that both
    // survive in the style sheet.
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
    // A label without word wrap otherwise asks for the full width of its text. The small explicit
    // minimum lets the layout squeeze a long title instead of forcing the whole banner wider.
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
  // Works on copies of the rows and uses nothing but its arguments, so the comparison data keeps
  // its own order and clearing the search brings every row back.
  std::vector<MetricComparisonRow> rows;
  // Both sides are lowered, so the search ignores case, and it finds the text anywhere in the
  // label. An empty search lets every row through.
  const QString needle = search.toLower();
  for (const MetricComparisonRow &r : comparison.rows)
    if (needle.isEmpty() || r.label.toLower().contains(needle)) rows.push_back(r);
  // Any other key, such as "default", leaves the rows in the order of the data. Both sorts are
  // stable, so rows that compare equal also keep that order.
  if (sortKey == QLatin1String("name_asc")) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const MetricComparisonRow &a, const MetricComparisonRow &b) { return a.label < b.label; });
  } else if (sortKey == QLatin1String("growth_desc") && !comparison.years.empty()) {
    // Takes the last entry as the newest year and therefore relies on comparison.years running
    // from old to new. The test for an empty list above is required, since back() on an empty
    // vector is undefined.
    const int newest = comparison.years.back();
    const auto growth = [newest](const MetricComparisonRow &r) {
      // A row without a change for that year, whether the entry is missing or stored as empty,
      // counts as -999 and sinks to the end. Changes of 12, none and -5 are listed as 12, -5,
      // none.
      return r.changePercentByYear.value(newest, std::nullopt).value_or(-999);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const MetricComparisonRow &a, const MetricComparisonRow &b) { return growth(a) > growth(b); });
  }
  return rows;
}

QString AnalyticsMultiYearTab::valueText(const MetricComparisonRow &row, int year) {
  // A missing year is shown as a dash, whereas a stored 0 is a real value and is printed as a
  // number. Testing first keeps the two apart.
  if (!row.valuesByYear.contains(year)) return QStringLiteral("-");
  const double v = row.valuesByYear.value(year);
  // The unit is compared in its stored form: "PLN" rows get whole amounts with the currency, all
  // others go through cut.
  return row.unit == QLatin1String("PLN") ? QCoreApplication::translate("AnalyticsTabs", "%1 zł").arg(whole(v)) : analytics_format::cut(v);
}

QString AnalyticsMultiYearTab::badgeText(const MetricComparisonRow &row, int year, int baseYear) {
  // The base year is what the others are measured against, so it never carries a badge.
  if (year == baseYear) return QString();
  // The map holds optional values, so a year that is absent and a year stored without a result
  // both end up as no badge.
  const std::optional<double> change = row.changePercentByYear.value(year, std::nullopt);
  if (!change) return QString();
  // The plus sign is added by hand for zero and above, so no change also starts with a plus.
  // refreshTable picks the colour from this first character; altering the format here alters the
  // colours there.
  return (*change >= 0 ? QStringLiteral("+") : QString()) + whole(*change) + QStringLiteral("%");
}

// Builds everything once apart from the table body, which refreshTable fills again on each change
// of sort or search. The input is copied because that happens after the constructor has returned.
AnalyticsMultiYearTab::AnalyticsMultiYearTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent), input_(in) {
  setObjectName(QStringLiteral("analyticsMultiYearTab"));
  auto *v = tabColumn(this);
  const ComparativeAnalyticsData &cmp = in.data->comparison;
  // Ends early with a note, leaving the combo box, search field and table uncreated.
  // setSortAndSearch tests the table for this case.
  if (cmp.snapshots.empty()) {
    auto *none = plainLabel(QCoreApplication::translate("AnalyticsTabs", "Brak danych porównawczych"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
                            QStringLiteral("noComparisonText"));
    none->setAlignment(Qt::AlignCenter);
    v->addWidget(none);
    return;
  }
  // The click handlers copy this pointer rather than refer to the constructor's argument, which no
  // longer exists when a button is pressed. The container has to outlive the buttons.
  auto *notifierContainer = in.container;
  const std::vector<int> available = in.data->availableYears;
  // Year chips.
  auto *years = new QWidget;
  auto *yv = new QVBoxLayout(years);
  yv->setContentsMargins(0, 0, 0, 0);
  auto *head = new QHBoxLayout;
  head->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Aktywne roczniki w zestawieniu:"),
                             QStringLiteral("font-size:12px;font-weight:800;color:#102C57;")),
                  1);
  // Makes a button that replaces the whole selection of years. The years are captured by value
  // when the button is made. The click only informs the filter notifier; the chips, the chart and
  // the table here still show the data they were built from.
  const auto quick = [notifierContainer](const QString &label, const QString &name, std::vector<int> chosen) {
    auto *b = new QPushButton(label);
    b->setObjectName(name);
    b->setFlat(true);
    QObject::connect(b, &QPushButton::clicked, b, [notifierContainer, chosen] {
      notifierContainer->notifier(analyticsFilterNotifierProvider).setComparisonYears(chosen);
    });
    return b;
  };
  // Copies the first three entries, which are the latest years only if availableYears starts with
  // the newest. The minimum protects short lists: with two years it takes both instead of reading
  // past the end. The explicit type is needed because 3 and size() have different types.
  std::vector<int> lastThree(available.begin(), available.begin() + std::min<std::size_t>(3, available.size()));
  head->addWidget(quick(QCoreApplication::translate("AnalyticsTabs", "Ostatnie 3 lata"), QStringLiteral("multiYearLastThree"), lastThree));
  head->addWidget(quick(QCoreApplication::translate("AnalyticsTabs", "Wszystkie"), QStringLiteral("multiYearAll"), available));
  yv->addLayout(head);
  auto *chips = new QHBoxLayout;
  chips->setSpacing(6);
  for (int year : available) {
    // A chip is marked when its year is among the compared ones. This is read once, so the marking
    // changes only when the tab is built again with new data.
    const bool chosen = std::find(cmp.years.begin(), cmp.years.end(), year) != cmp.years.end();
    auto *chip = new QPushButton((year == cmp.baseYear ? QCoreApplication::translate("AnalyticsTabs", "Rok %1 (baza)") : QCoreApplication::translate("AnalyticsTabs", "Rok %1")).arg(num(year)));
    chip->setObjectName(QStringLiteral("yearChip_%1").arg(year));
    // The property only records the state for code that inspects the chip; the look comes from the
    // style sheet chosen next.
    chip->setProperty("selected", chosen);
    chip->setStyleSheet(chosen ? QStringLiteral("QPushButton{font-weight:bold;background:#102C57;color:white;border-radius:12px;padding:4px 10px;}")
                               : QStringLiteral("QPushButton{background:transparent;color:#102C57;border:1px solid #CBD5E1;border-radius:12px;padding:4px 10px;}"));
    // Toggles a single year, whereas the two quick buttons replace the selection. Whether the base
    // year or the last remaining year may be removed is not decided here.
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
  v->addWidget(panel(QCoreApplication::translate("AnalyticsTabs", "Wieloletnie zestawienie posług sakramentalnych"),
                     QCoreApplication::translate("AnalyticsTabs", "Porównanie wolumenu w latach: %1").arg(yearTexts.join(QStringLiteral(", "))),
                     new ComparisonGroupedBarChart(cmp), C::navy, 300));

  auto *tablePanel = new QWidget;
  auto *tv = new QVBoxLayout(tablePanel);
  tv->setContentsMargins(0, 0, 0, 0);
  auto *th = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  titles->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Tabela porównawcza wskaźników (wartości i dynamika %)"),
                               QStringLiteral("font-size:13px;font-weight:900;color:#102C57;")));
  titles->addWidget(plainLabel(QCoreApplication::translate("AnalyticsTabs", "Zmiany procentowe obliczane względem roku bazowego (") + num(cmp.baseYear) +
                                   QStringLiteral(")"),
                               QStringLiteral("font-size:11px;color:#94A3B8;")));
  th->addLayout(titles, 1);
  sort_ = new QComboBox;
  sort_->setObjectName(QStringLiteral("multiYearSort"));
  // Each entry carries its sort key as data, so the visible texts can be translated without
  // affecting shownRows, which compares the keys.
  sort_->addItem(QCoreApplication::translate("AnalyticsTabs", "Domyślna kolejność"), QStringLiteral("default"));
  sort_->addItem(QCoreApplication::translate("AnalyticsTabs", "Alfabetycznie"), QStringLiteral("name_asc"));
  sort_->addItem(QCoreApplication::translate("AnalyticsTabs", "Według dynamiki wzrostu"), QStringLiteral("growth_desc"));
  // Connected after the entries are added, because adding the first one to an empty combo box
  // changes the current index and would run this handler before the table exists.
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
  // Runs on every keystroke. The text is stored first, since refreshTable reads search_ and not
  // the field.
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
  // 44 * 8 + 8 gives 360 pixels, based on the row height of 44 set above, so the two numbers
  // belong together.
  table_->setMinimumHeight(44 * 8 + 8);
  tv->addWidget(table_);
  v->addWidget(new GlassContainer(tablePanel, 16, 0, 0.7, QMargins(14, 12, 14, 12), QMargins()));
  // First fill, possible only now that the table exists and the stored sort and search have their
  // starting values.
  refreshTable();
}

// Works through the controls instead of the stored fields: changing the combo box or the text
// triggers the handlers above, which store the value, refill the table and call onViewChanged.
// Values that are already set trigger nothing, so a listener writing the same state back does not
// loop. An unknown sort key leaves the current one in place, while the search text is still
// applied.
void AnalyticsMultiYearTab::setSortAndSearch(const QString &sortKey, const QString &search) {
  if (!table_) return;
  const int index = sort_->findData(sortKey);
  if (index >= 0) sort_->setCurrentIndex(index);
  searchField_->setText(search);
}

void AnalyticsMultiYearTab::refreshTable() {
  const ComparativeAnalyticsData &cmp = input_.data->comparison;
  const std::vector<MetricComparisonRow> rows = shownRows(cmp, search_, sortKey_);
  // Removes cells and headers but keeps the dimensions, so both counts are set again before
  // anything is written.
  table_->clear();
  // One column for the metric name plus one per compared year: three years give four columns.
  // Throughout this method column c belongs to years[c - 1].
  table_->setColumnCount(int(cmp.years.size()) + 1);
  table_->setRowCount(int(rows.size()));
  QStringList headers = {QCoreApplication::translate("AnalyticsTabs", "Wskaźnik / metryka")};
  for (int y : cmp.years) headers << (y == cmp.baseYear ? QCoreApplication::translate("AnalyticsTabs", "Rok %1 (baza)") : QCoreApplication::translate("AnalyticsTabs", "Rok %1")).arg(num(y));
  // Needs the column count from above, as it fills only columns that exist. It also creates the
  // header items that the next loop colours; asking for them earlier would return null.
  table_->setHorizontalHeaderLabels(headers);
  for (int c = 1; c < table_->columnCount(); ++c)
    if (cmp.years[c - 1] == cmp.baseYear) table_->horizontalHeaderItem(c)->setForeground(C::navy);
  for (int r = 0; r < int(rows.size()); ++r) {
    auto *label = new QTableWidgetItem(QStringLiteral("● ") + analyticsKeyShown(rows[r].label) + QStringLiteral("  [") +
                                       analyticsKeyShown(rows[r].unit) + QStringLiteral("]"));
    // The colour is looked up by the stored label, not by the text put through analyticsKeyShown,
    // so it does not depend on the language.
    label->setForeground(C::getColorForSacrament(rows[r].label));
    table_->setItem(r, 0, label);
    for (int c = 1; c < table_->columnCount(); ++c) {
      const int year = cmp.years[c - 1];
      const QString badge = badgeText(rows[r], year, cmp.baseYear);
      // Value and badge share one cell, separated by two spaces; without a badge the value stands
      // alone.
      auto *cell = new QTableWidgetItem(valueText(rows[r], year) + (badge.isEmpty() ? QString() : QStringLiteral("  ") + badge));
      // Keeps the badge by itself as well, so it can be read without taking the cell text apart.
      cell->setData(Qt::UserRole, badge);
      // A leading plus means green, and every other badge is a decrease and turns red. The base
      // year and years without a change keep the default colour.
      if (!badge.isEmpty()) cell->setForeground(badge.startsWith(QLatin1Char('+')) ? C::green : C::red);
      cell->setTextAlignment(Qt::AlignCenter);
      // The table owns the item from here on and deletes it on the next clear.
      table_->setItem(r, c, cell);
    }
  }
  // Measured after all cells are filled, so that every text counts. The last column is then
  // stretched to use the remaining width.
  table_->resizeColumnsToContents();
  table_->horizontalHeader()->setStretchLastSection(true);
}

}  // namespace sarvel
