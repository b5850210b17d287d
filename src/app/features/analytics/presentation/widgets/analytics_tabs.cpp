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

#include "core/presentation/widgets/tap_scale.h"
#include "core/ui/app_icons.h"
#include "core/ui/glass_container.h"
#include "core/widgets/sarvel_toast.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "features/analytics/presentation/widgets/analytics_components.h"
#include "platform/state/provider_container.h"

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
  v->addWidget(analyticsLinkPanel(QStringLiteral("Księgi sakramentów:"),
                                  {link(in, QStringLiteral("Księga chrztów"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
                                   link(in, QStringLiteral("Księga bierzmowanych"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
                                   link(in, QStringLiteral("Księga małżeństw"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
                                   link(in, QStringLiteral("Księga zmarłych"), QStringLiteral("/funerals"), AppIcon::circleOutline, C::slate)},
                                  this));
  const QString y = num(s.year);
  const QString baptismSubtitle =
      in.desktop ? QStringLiteral("Suma: ") + num(s.baptismsCount) + QStringLiteral(" chrztów w ") + y +
                       QStringLiteral(" roku (") + num(s.boysCount) + QStringLiteral(" chłopców, ") + num(s.girlsCount) +
                       QStringLiteral(" dziewczynek)")
                 : QStringLiteral("Suma: ") + num(s.baptismsCount) + QStringLiteral(" chrztów w ") + y + QStringLiteral(" roku");
  QString marriageSubtitle;
  if (!in.desktop) marriageSubtitle = QStringLiteral("Suma: ") + num(s.marriagesCount) + QStringLiteral(" ślubów");
  else if (s.averageGroomAge > 0 && s.averageBrideAge > 0)
    marriageSubtitle = QStringLiteral("Suma: ") + num(s.marriagesCount) + QStringLiteral(" ślubów (Średnia wieku: ") +
                       whole(s.averageGroomAge) + QStringLiteral(" / ") + whole(s.averageBrideAge) + QStringLiteral(" lat)");
  else
    marriageSubtitle = QStringLiteral("Suma: ") + num(s.marriagesCount) + QStringLiteral(" ślubów w ") + y + QStringLiteral(" roku");
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Chrzty święte — rozkład miesięczny"), baptismSubtitle,
            new SmoothAreaLineChart(monthlyPoints(s.baptismsByMonth), C::navy, QStringLiteral("chrztów")), C::navy),
      panel(QStringLiteral("Sakrament małżeństwa — sezonowość ślubna"), marriageSubtitle,
            new InteractiveBarChart(monthlyPoints(s.marriagesByMonth), C::deepBlue, std::nullopt, QStringLiteral("ślubów")),
            C::deepBlue),
      in.desktop));
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Chrzty według wieku"), QStringLiteral("Niemowlęta, dzieci oraz dorośli"),
            new LuxuryPieDonutChart({{QStringLiteral("Niemowlęta (do 1. roku)"), double(s.infantBaptismsCount), C::navy},
                                     {QStringLiteral("Dzieci (1–7 lat)"), double(s.childBaptismsCount), C::gold},
                                     {QStringLiteral("Dorośli (powyżej 7 lat)"), double(s.adultBaptismsCount), C::lightBlue}},
                                    std::nullopt, QStringLiteral("Chrzty")),
            C::navy),
      panel(QStringLiteral("Formy prawne małżeństwa"), QStringLiteral("Konkordatowe, kanoniczne oraz z dyspensą"),
            new LuxuryPieDonutChart({{QStringLiteral("Konkordatowe"), double(s.concordatMarriagesCount), C::deepBlue},
                                     {QStringLiteral("Tylko kanoniczne"), double(s.canonicalMarriagesCount), C::gold},
                                     {QStringLiteral("Z dyspensą"), double(s.dispensationMarriagesCount), C::slate}},
                                    std::nullopt, QStringLiteral("Śluby")),
            C::deepBlue),
      in.desktop));
  const int without = std::clamp(s.funeralsCount - s.funeralsWithSacramentsCount, 0, 9999);
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Pogrzeby według wieku zmarłych"),
            in.desktop ? QStringLiteral("Łącznie: ") + num(s.funeralsCount) + QStringLiteral(" pogrzebów chrześcijańskich")
                       : QStringLiteral("Łącznie: ") + num(s.funeralsCount) + QStringLiteral(" pogrzebów"),
            new LuxuryPieDonutChart({{QStringLiteral("Dzieci (do 18 lat)"), double(s.childFuneralsCount), C::gold},
                                     {QStringLiteral("Dorośli (18–65 lat)"), double(s.adultFuneralsCount), C::lightBlue},
                                     {QStringLiteral("Seniorzy (powyżej 65 lat)"), double(s.seniorFuneralsCount), C::slate}},
                                    std::nullopt, QStringLiteral("Zgony")),
            C::slate),
      panel(QStringLiteral("Zaopatrzenie sakramentami chorych przed śmiercią"),
            QStringLiteral("Wskaźnik zaopatrzenia: ") + whole(s.sacramentCoveragePercent()) + QStringLiteral("%"),
            new LuxuryPieDonutChart({{QStringLiteral("Z sakramentami"), double(s.funeralsWithSacramentsCount), C::green},
                                     {QStringLiteral("Bez sakramentów"), double(without), C::red}},
                                    std::nullopt, QStringLiteral("Sakramenty")),
            C::green),
      in.desktop));
}

// --- Families ---------------------------------------------------------------

AnalyticsFamiliesTab::AnalyticsFamiliesTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsFamiliesTab"));
  const FamilyDemographicAnalyticsData &f = in.data->demographics;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QStringLiteral("Kartoteka parafian:"),
                                  {link(in, QStringLiteral("Kartoteka rodzin"), QStringLiteral("/families"), AppIcon::people, C::gold)},
                                  this));
  const QString p = num(f.membersCount), r = num(f.familiesCount);
  const QString average = f.familiesCount == 0 ? QStringLiteral("0.00") : fixed(double(f.membersCount) / f.familiesCount, 2);
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Struktura wiekowa parafian"),
            in.desktop ? QStringLiteral("Łącznie: ") + p + QStringLiteral(" parafian w kartotece")
                       : QStringLiteral("Łącznie: ") + p + QStringLiteral(" parafian"),
            new InteractiveBarChart(mapPoints(f.ageGroups), C::gold, std::nullopt, QStringLiteral("parafian")), C::gold),
      panel(QStringLiteral("Wielkość gospodarstw domowych"),
            in.desktop ? QStringLiteral("Średnia: ") + average + QStringLiteral(" osoby na rodzinę")
                       : QStringLiteral("Średnia: ") + average + QStringLiteral(" os./rodzinę"),
            new LuxuryPieDonutChart(sectionsOf(f.householdSizes, {{QStringLiteral("1 osoba"), QStringLiteral("1 osoba"), C::slate},
                                                                  {QStringLiteral("2 osoby"), QStringLiteral("2 osoby"), C::lightBlue},
                                                                  {QStringLiteral("3–4 osoby"), QStringLiteral("3-4 osoby"), C::gold},
                                                                  {QStringLiteral("5 i więcej osób"), QStringLiteral("5+ osób"), C::navy}}),
                                    r, QStringLiteral("Rodzin")),
            C::gold),
      in.desktop));
  std::vector<ChartDataPoint> streets;
  for (const StreetStat &s : f.topStreets) streets.push_back({analytics_format::shortLabel(s.street), double(s.residentsCount)});
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Najliczniejsze ulice w parafii"), QStringLiteral("Rejony z największą liczbą mieszkańców"),
            new InteractiveBarChart(streets, C::navy, std::nullopt, QStringLiteral("osób")), C::navy),
      panel(QStringLiteral("Struktura ról w rodzinie"),
            in.desktop ? QStringLiteral("Podział według funkcji w kartach rodzinnych") : QStringLiteral("Podział według funkcji"),
            new LuxuryPieDonutChart(sectionsOf(f.familyRoles, {{QStringLiteral("Głowa rodziny / mąż"), QStringLiteral("Głowa rodziny / Mąż"), C::navy},
                                                               {QStringLiteral("Żona / matka"), QStringLiteral("Żona / Matka"), C::gold},
                                                               {QStringLiteral("Dziecko"), QStringLiteral("Dziecko"), C::lightBlue},
                                                               {QStringLiteral("Inny domownik"), QStringLiteral("Inny domownik"), C::slate}}),
                                    p, QStringLiteral("Parafian")),
            C::deepBlue),
      in.desktop, 3, 2));
}

// --- Intentions -------------------------------------------------------------

AnalyticsIntentionsTab::AnalyticsIntentionsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsIntentionsTab"));
  const IntentionAnalyticsData &i = in.data->intentions;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QStringLiteral("Księga intencji:"),
                                  {link(in, QStringLiteral("Księga intencji mszalnych"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold)},
                                  this));
  const QString n = num(i.intentionsCount), s = whole(i.averageStipend);
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Struktura typów intencji"),
            in.desktop ? QStringLiteral("Suma: ") + n + QStringLiteral(" intencji (Średnie stypendium: ") + s + QStringLiteral(" zł)")
                       : QStringLiteral("Suma: ") + n + QStringLiteral(" intencji (Średnia: ") + s + QStringLiteral(" zł)"),
            new LuxuryPieDonutChart(sectionsOf(i.byCategory, {{QStringLiteral("Za zmarłych"), QStringLiteral("Za zmarłych"), C::slate},
                                                              {QStringLiteral("Dziękczynno-błagalna"), QStringLiteral("Dziękczynno-błagalna"), C::gold},
                                                              {QStringLiteral("Jubileuszowa"), QStringLiteral("Jubileuszowa"), C::green},
                                                              {QStringLiteral("Gregoriańska"), QStringLiteral("Gregoriańska"), C::navy},
                                                              {QStringLiteral("Inne"), QStringLiteral("Inne"), C::lightBlue}}),
                                    n, QStringLiteral("Wszystkie")),
            C::gold),
      panel(QStringLiteral("Rozkład intencji według dni tygodnia"),
            in.desktop ? QStringLiteral("Obłożenie liturgiczne w poszczególne dni tygodnia") : QStringLiteral("Obłożenie w poszczególne dni"),
            new InteractiveBarChart(mapPoints(i.byWeekday), C::gold, std::nullopt, QStringLiteral("intencji")), C::gold),
      in.desktop));
  QWidget *priests = nullptr;
  if (i.byPriest.isEmpty()) {
    priests = plainLabel(QStringLiteral("Brak danych o celebransach"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
                         QStringLiteral("noPriestsText"));
    static_cast<QLabel *>(priests)->setAlignment(Qt::AlignCenter);
  } else {
    priests = new InteractiveBarChart(mapPoints(i.byPriest, true), C::navy, std::nullopt, QStringLiteral("intencji"));
  }
  const QString t = whole(i.totalStipends);
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Liczba intencji w ciągu roku"),
            in.desktop ? QStringLiteral("Łączna suma stypendiów w roku: ") + t + QStringLiteral(" PLN")
                       : QStringLiteral("Suma stypendiów: ") + t + QStringLiteral(" PLN"),
            new SmoothAreaLineChart(monthlyPoints(i.byMonth), C::gold, QStringLiteral("intencji")), C::gold),
      panel(QStringLiteral("Obłożenie według duszpasterzy"),
            in.desktop ? QStringLiteral("Podział intencji według kapłanów odprawiających") : QStringLiteral("Podział według kapłanów"),
            priests, C::navy),
      in.desktop, 3, 2));
}

// --- Offerings --------------------------------------------------------------

AnalyticsOfferingsTab::AnalyticsOfferingsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsOfferingsTab"));
  const OfferingAnalyticsData &o = in.data->offerings;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QStringLiteral("Księga finansów:"),
                                  {link(in, QStringLiteral("Księga ofiar i darowizn"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
                                  this));
  const QString t = whole(o.totalAmount), a = whole(o.averageAmount);
  v->addWidget(analyticsPair(
      panel(QStringLiteral("Dynamika wpływów i ofiar"),
            in.desktop ? QStringLiteral("Łączna suma: ") + t + QStringLiteral(" PLN (Średnia: ") + a + QStringLiteral(" zł na wpłatę)")
                       : QStringLiteral("Łączna suma: ") + t + QStringLiteral(" PLN"),
            new SmoothAreaLineChart(monthlyPoints(o.byMonth), C::gold, QStringLiteral("zł")), C::gold),
      panel(QStringLiteral("Podział według celów i kategorii"),
            in.desktop ? QStringLiteral("Główne źródła wpływów parafialnych") : QStringLiteral("Główne źródła wpływów"),
            new LuxuryPieDonutChart(sectionsOf(o.byCategory, {{QStringLiteral("Taca niedzielna"), QStringLiteral("Taca niedzielna"), C::navy},
                                                              {QStringLiteral("Kolęda duszpasterska"), QStringLiteral("Kolęda duszpasterska"), C::green},
                                                              {QStringLiteral("Fundusz remontowy"), QStringLiteral("Fundusz remontowy"), C::gold},
                                                              {QStringLiteral("Intencje mszalne"), QStringLiteral("Intencje mszalne"), C::lightBlue},
                                                              {QStringLiteral("Zbiórki celowe"), QStringLiteral("Zbiórki celowe / Charytatywne"), C::deepBlue},
                                                              {QStringLiteral("Inne ofiary"), QStringLiteral("Inne ofiary"), C::slate}}),
                                    t + QStringLiteral(" zł"), QStringLiteral("Suma")),
            C::gold),
      in.desktop, 3, 2));
  v->addWidget(analyticsPair(
      panel(in.desktop ? QStringLiteral("Metody płatności (gotówka i płatności elektroniczne)") : QStringLiteral("Metody płatności"),
            in.desktop ? QStringLiteral("Udział płatności bezgotówkowych i tradycyjnych") : QStringLiteral("Gotówka i płatności elektroniczne"),
            new LuxuryPieDonutChart(sectionsOf(o.byPaymentMethod, {{QStringLiteral("Gotówka"), QStringLiteral("Gotówka"), C::gold},
                                                                   {QStringLiteral("Przelew bankowy"), QStringLiteral("Przelew bankowy"), C::navy},
                                                                   {QStringLiteral("Terminal / BLIK"), QStringLiteral("Terminal / Płatność online"), C::green}}),
                                    num(o.offeringsCount), QStringLiteral("Wpłat")),
            C::navy, 270),
      panel(QStringLiteral("Zestawienie miesięczne"),
            in.desktop ? QStringLiteral("Wpływy w kolejnych miesiącach roku") : QStringLiteral("Wpływy w kolejnych miesiącach"),
            new InteractiveBarChart(monthlyPoints(o.byMonth), C::gold, std::nullopt, QStringLiteral("zł")), C::gold, 270),
      in.desktop));
}

// --- Campaigns --------------------------------------------------------------

AnalyticsCampaignsTab::AnalyticsCampaignsTab(AnalyticsTabInput in, QWidget *parent) : QWidget(parent) {
  setObjectName(QStringLiteral("analyticsCampaignsTab"));
  const CampaignAnalyticsData &c = in.data->campaigns;
  auto *v = tabColumn(this);
  v->addWidget(analyticsLinkPanel(QStringLiteral("Komunikacja parafialna:"),
                                  {link(in, QStringLiteral("Centrum wiadomości i biuletynu"), QStringLiteral("/marketing"), AppIcon::markEmailRead, C::navy)},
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
  e->addWidget(plainLabel(QStringLiteral("Wskaźniki zaangażowania odbiorców"),
                          QStringLiteral("font-size:14px;font-weight:900;color:#102C57;border-left:4px solid #102C57;padding-left:6px;")));
  if (in.desktop)
    e->addWidget(plainLabel(QStringLiteral("Średnie wskaźniki otwarć i reakcji parafian na wiadomości"),
                            QStringLiteral("font-size:11px;color:#94A3B8;")));
  QWidget *open = badge(C::navy, QStringLiteral("Wskaźnik otwarć (OR)"), QStringLiteral("Średnia parafialna: 28%"),
                        fixed(c.averageOpenRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricOpenRate"));
  QWidget *click = badge(C::green, QStringLiteral("Wskaźnik kliknięć (CTR)"), QStringLiteral("Średnia kliknięć: 8%"),
                         fixed(c.averageClickRatePercent, 1) + QStringLiteral("%"), QStringLiteral("metricClickRate"));
  QBoxLayout *badges = in.desktop ? static_cast<QBoxLayout *>(new QHBoxLayout) : static_cast<QBoxLayout *>(new QVBoxLayout);
  badges->setSpacing(10);
  badges->addWidget(open);
  badges->addWidget(click);
  e->addLayout(badges);
  if (in.desktop)
    e->addWidget(plainLabel(QStringLiteral("Łącznie dostarczonych wiadomości: ") + num(c.totalRecipients),
                            QStringLiteral("font-size:11px;color:#102C57;background:rgba(16,44,87,0.06);border-radius:8px;padding:6px;"),
                            QStringLiteral("deliveredLine")));
  e->addStretch(1);
  auto *engagementPanel = new GlassContainer(engagement, 18, 0, 0.7, QMargins(16, 14, 16, 14), QMargins());
  engagementPanel->setObjectName(QStringLiteral("engagementPanel"));
  const QString k = num(c.campaignsCount);
  v->addWidget(analyticsPair(
      engagementPanel,
      panel(QStringLiteral("Struktura tematyczna wiadomości"),
            in.desktop ? QStringLiteral("Łącznie ") + k + QStringLiteral(" przygotowanych wysyłek i ogłoszeń")
                       : QStringLiteral("Łącznie ") + k + QStringLiteral(" przygotowanych wysyłek"),
            new LuxuryPieDonutChart(sectionsOf(c.campaignsByType, {{QStringLiteral("Biuletyn i ogłoszenia"), QStringLiteral("Biuletyn / Newsletter"), C::navy},
                                                                   {QStringLiteral("Zbiórki celowe"), QStringLiteral("Zbiórka celowa"), C::gold},
                                                                   {QStringLiteral("Wsparcie stałe"), QStringLiteral("Wsparcie stałe"), C::green},
                                                                   {QStringLiteral("Wydarzenia duszpasterskie"), QStringLiteral("Wydarzenie duszpasterskie"), C::deepBlue},
                                                                   {QStringLiteral("Podziękowania i raporty"), QStringLiteral("Podziękowanie / Raport"), C::slate}}),
                                    k, QStringLiteral("Wysyłek")),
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
      QStringLiteral("Księgi i kartoteki:"),
      {link(in, QStringLiteral("Chrzty"), QStringLiteral("/baptisms"), AppIcon::waterDrop, C::navy),
       link(in, QStringLiteral("Bierzmowania"), QStringLiteral("/confirmations"), AppIcon::fireDepartment, C::gold),
       link(in, QStringLiteral("Śluby"), QStringLiteral("/marriages"), AppIcon::favoriteBorder, C::deepBlue),
       link(in, QStringLiteral("Zgony"), QStringLiteral("/funerals"), AppIcon::church, C::slate),
       link(in, QStringLiteral("Rodziny"), QStringLiteral("/families"), AppIcon::familyRestroom, C::gold),
       link(in, QStringLiteral("Intencje"), QStringLiteral("/intentions"), AppIcon::calendarMonth, C::gold),
       link(in, QStringLiteral("Ofiary"), QStringLiteral("/offerings"), AppIcon::wallet, C::gold)},
      this));
  rebuild();
  const ComparativeAnalyticsData &cmp = in.data->comparison;
  if (!cmp.snapshots.empty()) {
    QStringList years;
    for (int y : cmp.years) years << num(y);
    layout_->addWidget(panel(QStringLiteral("Wieloletnie zestawienie posług sakramentalnych"),
                             QStringLiteral("Porównanie lat: ") + years.join(QStringLiteral(", ")),
                             new ComparisonGroupedBarChart(cmp), C::navy, 280));
  }
}

QWidget *AnalyticsOverviewTab::buildSacramentsChart() {
  const SacramentAnalyticsData &s = input_.data->sacraments;
  const std::vector<ChartDataPoint> points = {{QStringLiteral("Chrzty"), double(s.baptismsCount)},
                                              {QStringLiteral("Bierzmowania"), double(s.confirmationsCount)},
                                              {QStringLiteral("Śluby"), double(s.marriagesCount)},
                                              {QStringLiteral("Pogrzeby"), double(s.funeralsCount)}};
  switch (sacramentsType_) {
    case AnalyticsChartVisualType::pie: {
      std::vector<PieSectionItem> sections;
      for (const auto &p : points) sections.push_back({p.label, p.value, C::getColorForSacrament(p.label)});
      return new LuxuryPieDonutChart(sections, std::nullopt, QStringLiteral("Posługi"));
    }
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::navy, QStringLiteral("posług"));
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::navy, C::navy, QStringLiteral("posług"));
}

QWidget *AnalyticsOverviewTab::buildOfferingsChart() {
  const OfferingAnalyticsData &o = input_.data->offerings;
  std::vector<PieSectionItem> sections;
  std::vector<ChartDataPoint> points;
  for (const auto &[category, amount] : o.byCategory) {
    sections.push_back({category, amount, offeringCategoryColor(category)});
    points.push_back({category, amount});
  }
  switch (offeringsType_) {
    case AnalyticsChartVisualType::pie: return new LuxuryPieDonutChart(sections, std::nullopt, QStringLiteral("Suma"));
    case AnalyticsChartVisualType::line: return new SmoothAreaLineChart(points, C::gold, QStringLiteral("zł"));
    case AnalyticsChartVisualType::bar: break;
  }
  return new InteractiveBarChart(points, C::gold, std::nullopt, QStringLiteral("zł"));
}

void AnalyticsOverviewTab::rebuild() {
  const int at = charts_ ? layout_->indexOf(charts_) : 1;
  if (charts_) charts_->deleteLater();
  const QString y = num(input_.data->sacraments.year);
  const bool wide = input_.desktop;
  QPointer<AnalyticsOverviewTab> self(this);
  auto *sacraments = new AnalyticsChartContainer(
      {QStringLiteral("Bilans posług sakramentalnych"),
       wide ? QStringLiteral("Liczba posług duszpasterskich w ") + y + QStringLiteral(" roku")
            : QStringLiteral("Liczba posług w ") + y + QStringLiteral(" roku"),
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
      {QStringLiteral("Struktura finansowa ofiar"),
       wide ? QStringLiteral("Rozkład wpływów parafialnych według kategorii (") + y + QStringLiteral(")")
            : QStringLiteral("Rozkład wpływów według kategorii (") + y + QStringLiteral(")"),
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
    case AiInsightType::positiveTrend: return QStringLiteral("Trend wzrostowy");
    case AiInsightType::negativeTrend: return QStringLiteral("Uwaga demograficzna");
    case AiInsightType::anomaly: return QStringLiteral("Warta uwagi zmiana");
    case AiInsightType::pastoralRecommendation: return QStringLiteral("Wskazówka duszpasterska");
    case AiInsightType::opportunity: return QStringLiteral("Szansa rozwoju");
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
    blocks << QStringLiteral("• ") + i.title + QStringLiteral("\n  ") + i.description + QStringLiteral("\n  Wskazówka: ") +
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
  header->addWidget(plainLabel(QStringLiteral("Wnioski i spostrzeżenia duszpasterskie"),
                               QStringLiteral("font-size:14px;font-weight:900;color:#102C57;")),
                    1);
  auto *copy = new QToolButton;
  copy->setObjectName(QStringLiteral("insightsCopy"));
  copy->setToolTip(QStringLiteral("Kopiuj wnioski do schowka"));
  copy->setIcon(UiIcon(WidgetIcon::copy).icon(16, C::navy));
  copy->setAutoRaise(true);
  connect(copy, &QToolButton::clicked, this, [this] {
    QApplication::clipboard()->setText(clipboardText(insights_));
    SarvelToast::success(this, QStringLiteral("Skopiowano wnioski do schowka"), 2000);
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
    toggle_->setText(expanded_ ? QStringLiteral("Zwiń ▲")
                               : QStringLiteral("Wszystkie (") + num(int(insights_.size())) + QStringLiteral(") ▼"));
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
  return row.unit == QLatin1String("PLN") ? whole(v) + QStringLiteral(" zł") : analytics_format::cut(v);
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
    auto *none = plainLabel(QStringLiteral("Brak danych porównawczych"), QStringLiteral("color:#9E9E9E;font-size:13px;"),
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
  head->addWidget(plainLabel(QStringLiteral("Aktywne roczniki w zestawieniu:"),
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
  head->addWidget(quick(QStringLiteral("Ostatnie 3 lata"), QStringLiteral("multiYearLastThree"), lastThree));
  head->addWidget(quick(QStringLiteral("Wszystkie"), QStringLiteral("multiYearAll"), available));
  yv->addLayout(head);
  auto *chips = new QHBoxLayout;
  chips->setSpacing(6);
  for (int year : available) {
    const bool chosen = std::find(cmp.years.begin(), cmp.years.end(), year) != cmp.years.end();
    auto *chip = new QPushButton(QStringLiteral("Rok ") + num(year) + (year == cmp.baseYear ? QStringLiteral(" (baza)") : QString()));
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
  v->addWidget(panel(QStringLiteral("Wieloletnie zestawienie posług sakramentalnych"),
                     QStringLiteral("Porównanie wolumenu w latach: ") + yearTexts.join(QStringLiteral(", ")),
                     new ComparisonGroupedBarChart(cmp), C::navy, 300));

  auto *tablePanel = new QWidget;
  auto *tv = new QVBoxLayout(tablePanel);
  tv->setContentsMargins(0, 0, 0, 0);
  auto *th = new QHBoxLayout;
  auto *titles = new QVBoxLayout;
  titles->addWidget(plainLabel(QStringLiteral("Tabela porównawcza wskaźników (wartości i dynamika %)"),
                               QStringLiteral("font-size:13px;font-weight:900;color:#102C57;")));
  titles->addWidget(plainLabel(QStringLiteral("Zmiany procentowe obliczane względem roku bazowego (") + num(cmp.baseYear) +
                                   QStringLiteral(")"),
                               QStringLiteral("font-size:11px;color:#94A3B8;")));
  th->addLayout(titles, 1);
  sort_ = new QComboBox;
  sort_->setObjectName(QStringLiteral("multiYearSort"));
  sort_->addItem(QStringLiteral("Domyślna kolejność"), QStringLiteral("default"));
  sort_->addItem(QStringLiteral("Alfabetycznie"), QStringLiteral("name_asc"));
  sort_->addItem(QStringLiteral("Według dynamiki wzrostu"), QStringLiteral("growth_desc"));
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
  QStringList headers = {QStringLiteral("Wskaźnik / metryka")};
  for (int y : cmp.years) headers << QStringLiteral("Rok ") + num(y) + (y == cmp.baseYear ? QStringLiteral(" (baza)") : QString());
  table_->setHorizontalHeaderLabels(headers);
  for (int c = 1; c < table_->columnCount(); ++c)
    if (cmp.years[c - 1] == cmp.baseYear) table_->horizontalHeaderItem(c)->setForeground(C::navy);
  for (int r = 0; r < int(rows.size()); ++r) {
    auto *label = new QTableWidgetItem(QStringLiteral("● ") + rows[r].label + QStringLiteral("  [") + rows[r].unit + QStringLiteral("]"));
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
