/*
 * Turns the household statistics held by familyAnalyticsProvider into a scrollable dashboard of
 * number cards and charts. A change in the provider queues one rebuild for the next turn of the
 * event loop; the rebuild watches the provider, picks a busy bar, an error view or the data view,
 * and swaps it into the scroll area. Views are discarded and made anew each time, so they hold no
 * state between rebuilds. The refresh and retry buttons draw nothing themselves: they invalidate
 * the provider, and the change comes back by the same path.
 */
#include "features/families/presentation/pages/family_analytics_page.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <cmath>

#include "core/widgets/visuals/ui_icon.h"
#include "core/widgets/visuals/app_icons.h"
#include "core/widgets/layout/responsive.h"
#include "features/families/presentation/providers/family_analytics_provider.h"
#include "l10n/generated/app_localizations.h"
#include "platform/charts/bar_chart_widget.h"
#include "platform/charts/donut_chart_widget.h"
#include "platform/charts/line_area_chart_widget.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

const QColor kFamilyGold(0xC5, 0xA0, 0x59);
// The age ring takes these by index modulo 5, so a sixth age group would get the first colour
// again.
const QColor kFamilyAgeColours[5] = {QColor(0x10, 0x2C, 0x57), QColor(0xC5, 0xA0, 0x59), QColor(0x1E, 0x3E, 0x6D),
                                     QColor(0xE5, 0xC1, 0x58), QColor(0x33, 0x41, 0x55)};

// The label starts without a parent and is owned by the card or view once it is added to its
// layout. An empty name leaves the object name unset.
QLabel *familyStatsLabel(const QString &text, const QString &style, const QString &name = {}) {
  auto *l = new QLabel(text);
  l->setStyleSheet(style);
  if (!name.isEmpty()) l->setObjectName(name);
  return l;
}

// The name serves both as object name and as the id selector of the style sheet. The selector
// keeps the border on the card alone; a bare rule would also frame the labels inside it.
QWidget *smallStatCard(const QString &label, const QString &value, UiIcon icon, int width, const QString &name) {
  auto *card = new QFrame;
  card->setObjectName(name);
  card->setFixedWidth(width);
  card->setStyleSheet(QStringLiteral("#%1{border:1px solid #E2E8F0;border-radius:14px;}").arg(name));
  auto *v = new QVBoxLayout(card);
  auto *i = new QLabel;
  i->setFixedSize(36, 36);
  i->setAlignment(Qt::AlignCenter);
  i->setPixmap(icon.pixmap(20, kFamilyGold));
  i->setStyleSheet(QStringLiteral("background:rgba(197,160,89,0.12);border-radius:9px;"));
  v->addWidget(i);
  v->addWidget(familyStatsLabel(value, QStringLiteral("font-size:22px;font-weight:800;"), QStringLiteral("statValue")));
  v->addWidget(familyStatsLabel(label, QStringLiteral("font-size:11px;color:#64748B;")));
  return card;
}

// A positive height fixes the whole card, title included, and the chart gets what is left. With 0
// the card is free to grow and the chart itself is held to at least 240 pixels. The card becomes
// the owner of the chart.
QWidget *chartCard(const QString &title, QWidget *chart, int height, const QString &name) {
  auto *card = new QFrame;
  card->setObjectName(name);
  card->setStyleSheet(QStringLiteral("#%1{border:1px solid #E2E8F0;border-radius:14px;}").arg(name));
  if (height > 0) card->setFixedHeight(height);
  auto *v = new QVBoxLayout(card);
  v->addWidget(familyStatsLabel(title, QStringLiteral("font-weight:800;font-size:14px;")));
  v->addSpacing(24);
  v->addWidget(chart, 1);
  if (height <= 0) chart->setMinimumHeight(240);
  return card;
}

QWidget *noData() {
  auto *l = familyStatsLabel(QCoreApplication::translate("FamilyAnalyticsPage", "Brak danych"), QStringLiteral("color:#9E9E9E;"), QStringLiteral("familyNoData"));
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

FamilyAnalyticsPage::FamilyAnalyticsPage(platform::state::ProviderContainer &container, QWidget *parent)
    : QWidget(parent), ref_(container, [this] {
        // Several notifications in one turn make one rebuild: the first sets queued_ and starts
        // the timer, the rest return at once. The flag is cleared before rebuild(), so a change
        // raised while rebuilding queues another pass. With the page as context, the call is
        // dropped if the page is gone by then.
        if (queued_) return;
        queued_ = true;
        QTimer::singleShot(0, this, [this] {
          queued_ = false;
          rebuild();
        });
      }),
      scroll_(new QScrollArea(this)) {
  setObjectName(QLatin1StringView("familyAnalyticsPage"));
  auto *v = new QVBoxLayout(this);
  auto *bar = new QHBoxLayout;
  bar->addWidget(familyStatsLabel(QCoreApplication::translate("FamilyAnalyticsPage", "Analityka"), QStringLiteral("font-size:20px;font-weight:800;")), 1);
  auto *refresh = new QPushButton(QCoreApplication::translate("FamilyAnalyticsPage", "Odśwież"));
  refresh->setObjectName(QLatin1StringView("familyAnalyticsRefresh"));
  // The handler keeps a plain pointer, so the container has to outlive the page.
  platform::state::ProviderContainer *c = &container;
  connect(refresh, &QPushButton::clicked, this, [c] { c->invalidate(familyAnalyticsProvider); });
  bar->addWidget(refresh);
  v->addLayout(bar);
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  v->addWidget(scroll_, 1);
  // The first watch happens in here; without it the page would stay empty and unsubscribed. It
  // comes last because it fills scroll_.
  rebuild();
}

void FamilyAnalyticsPage::rebuild() {
  const auto value = ref_.watch(familyAnalyticsProvider);
  QWidget *next = nullptr;
  // Loading is tested first, so a reload that reports itself as loading shows the bar even where
  // data or an error stood before.
  if (value.isLoading()) {
    shownState_ = QStringLiteral("loading");
    auto *progress = new QProgressBar;
    progress->setObjectName(QLatin1StringView("familyAnalyticsLoading"));
    // Equal limits of 0 turn the bar into a busy indicator without a percentage.
    progress->setRange(0, 0);
    next = progress;
  } else if (value.hasError()) {
    shownState_ = QStringLiteral("error");
    auto *view = new QWidget;
    view->setObjectName(QLatin1StringView("familyAnalyticsError"));
    auto *v = new QVBoxLayout(view);
    v->addStretch(1);
    v->addWidget(familyStatsLabel(QStringLiteral("⚠"), QStringLiteral("font-size:28px;color:#DC2626;")), 0, Qt::AlignHCenter);
    v->addWidget(familyStatsLabel(QCoreApplication::translate("FamilyAnalyticsPage", "Błąd ładowania analityki: %1").arg(value.errorText()), QString(),
                             QStringLiteral("familyAnalyticsErrorText")),
                 0, Qt::AlignHCenter);
    auto *retry = new QPushButton(QCoreApplication::translate("FamilyAnalyticsPage", "Spróbuj ponownie"));
    retry->setObjectName(QLatin1StringView("familyAnalyticsRetry"));
    platform::state::ProviderContainer *c = &ref_.container();
    connect(retry, &QPushButton::clicked, this, [c] { c->invalidate(familyAnalyticsProvider); });
    v->addWidget(retry, 0, Qt::AlignHCenter);
    v->addStretch(1);
    next = view;
  } else {
    shownState_ = QStringLiteral("data");
    next = buildData(*value.valueOrNull());
  }
  // setWidget() would delete the previous view on the spot; taking it out first leaves its
  // deletion to the event loop.
  if (QWidget *old = scroll_->takeWidget()) old->deleteLater();
  scroll_->setWidget(next);
}

// The data is read only during this call. The chart callbacks run later, so they capture copies of
// the labels and values. The mobile or wide layout is settled here, from the width at the time of
// building.
QWidget *FamilyAnalyticsPage::buildData(const FamilyAnalyticsData &data) {
  const bool mobile = isMobile(this);
  // On mobile two cards share a row: a width of 400 gives (400 - 48) / 2 = 176 each, so with the
  // spacing of 16 they take 368 and leave 32 for the margins.
  const double width = screenWidth(this);
  auto *view = new QWidget;
  view->setObjectName(QLatin1StringView("familyAnalyticsView"));
  auto *v = new QVBoxLayout(view);
  v->setSpacing(16);
  // Summary cards, wrapping two to a row on mobile.
  const int cardWidth = mobile ? int((width - 48) / 2) : 200;
  auto *cards = new QWidget;
  auto *grid = new QGridLayout(cards);
  grid->setSpacing(16);
  const std::tuple<QString, QString, UiIcon, QString> items[] = {
      {QCoreApplication::translate("FamilyAnalyticsPage", "Liczba rodzin"), QString::number(data.totalFamilies), AppIcon::familyRestroom, QStringLiteral("cardFamilies")},
      {QCoreApplication::translate("FamilyAnalyticsPage", "Liczba mieszkańców"), QString::number(data.totalMembers), AppIcon::people, QStringLiteral("cardMembers")},
      {QCoreApplication::translate("FamilyAnalyticsPage", "Wymagają uwagi"), QString::number(data.familiesNeedingAttention), WidgetIcon::warning, QStringLiteral("cardAttention")},
      {QCoreApplication::translate("FamilyAnalyticsPage", "Status życia"),
       QString::number(data.livingMembers) + QStringLiteral(" / ") + QString::number(data.deceasedMembers),
       AppIcon::favoriteBorder, QStringLiteral("cardLife")}};
  int k = 0;
  const int perRow = mobile ? 2 : 4;
  for (const auto &[label, value, icon, name] : items) {
    // The third card, k = 2, lands in row 1, column 0 on mobile and in row 0, column 2 otherwise.
    grid->addWidget(smallStatCard(label, value, icon, cardWidth, name), k / perRow, k % perRow);
    ++k;
  }
  // The empty column after the last card takes the spare width, which keeps the fixed-width cards
  // together at the left.
  grid->setColumnStretch(perRow, 1);
  v->addWidget(cards);

  // Age ring.
  int ages = 0;
  // The sum is tested, not the number of groups, so groups that all stand at 0 also give the
  // no-data label.
  for (const auto &[key, count] : data.ageDistribution) ages += count;
  QWidget *age = nullptr;
  if (ages == 0) {
    age = noData();
  } else {
    auto *ring = new platform::charts::DonutChartWidget;
    ring->setObjectName(QLatin1StringView("familyAgeChart"));
    platform::charts::DonutChartFigure figure;
    int i = 0;
    for (const auto &[key, count] : data.ageDistribution)
      figure.sections.push_back({key + QStringLiteral(": ") + QString::number(count), double(count), kFamilyAgeColours[i++ % 5]});
    figure.centerLabel = QString();
    ring->setFigure(figure);
    age = ring;
  }
  // Growth line.
  QWidget *growth = nullptr;
  if (data.monthlyGrowth.empty()) {
    growth = noData();
  } else {
    auto *line = new platform::charts::LineAreaChartWidget;
    line->setObjectName(QLatin1StringView("familyGrowthChart"));
    platform::charts::LineChartFigure figure;
    const QLocale polish(QLocale::Polish, QLocale::Poland);
    for (std::size_t m = 0; m < data.monthlyGrowth.size(); ++m) {
      // Even positions get the short Polish month name, odd ones a run of m zero-width spaces: one
      // for m = 1, three for m = 3. These look blank yet differ from each other, and labels and
      // values stay equal in number.
      figure.labels << (m % 2 == 0 ? polish.toString(data.monthlyGrowth[m].month.date(), QStringLiteral("MMM"))
                                 : QString(m, QChar(0x200B)));
      figure.values.push_back(data.monthlyGrowth[m].familyCount);
    }
    figure.color = palette().color(QPalette::Highlight);
    figure.valueText = [values = figure.values](int i) { return QString::number(values[i]); };
    line->setFigure(figure);
    growth = line;
  }
  // Function bars.
  QWidget *functions = nullptr;
  if (data.functionDistribution.isEmpty()) {
    functions = noData();
  } else {
    auto *bars = new platform::charts::BarChartWidget;
    bars->setObjectName(QLatin1StringView("familyFunctionsChart"));
    platform::charts::BarChartFigure figure;
    for (const auto &[function, count] : data.functionDistribution) {
      figure.groupLabels << function;
      // Each group holds a single bar, which is why the tooltip ignores the bar index and reads
      // values[g][0].
      figure.values.push_back({double(count)});
    }
    figure.barColors = {palette().color(QPalette::Highlight)};
    figure.baseColor = figure.barColors.front();
    figure.thousandsLabels = false;
    const QStringList labels = figure.groupLabels;
    figure.tooltip = [labels, values = figure.values](int g, int) {
      return std::pair<QString, QString>(labels[g], QString::number(values[g][0]));
    };
    bars->setFigure(figure);
    functions = bars;
  }
  // Mobile stacks the three cards at free height. Otherwise growth and age share a row in the
  // ratio 3 to 2, so 1016 pixels less the spacing of 16 split into about 600 and 400.
  if (mobile) {
    v->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Struktura wiekowa"), age, 0, QStringLiteral("familyAgeCard")));
    v->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Wzrost liczby rodzin (ostatnie 12 m-cy)"), growth, 0, QStringLiteral("familyGrowthCard")));
    v->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Funkcje w rodzinie"), functions, 0, QStringLiteral("familyFunctionsCard")));
  } else {
    auto *row = new QHBoxLayout;
    row->setSpacing(16);
    row->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Wzrost liczby rodzin (ostatnie 12 m-cy)"), growth, 400, QStringLiteral("familyGrowthCard")), 3, Qt::AlignTop);
    row->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Struktura wiekowa"), age, 400, QStringLiteral("familyAgeCard")), 2, Qt::AlignTop);
    v->addLayout(row);
    v->addWidget(chartCard(QCoreApplication::translate("FamilyAnalyticsPage", "Funkcje w rodzinie"), functions, 350, QStringLiteral("familyFunctionsCard")));
  }
  v->addStretch(1);
  return view;
}

}  // namespace sarvel
