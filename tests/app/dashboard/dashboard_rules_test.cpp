// The dashboard's own rules: the breakpoints, the chart's axis and touch,
// the health tones, the parish id, the clock card, the ages of the realtime
// log and the parish name rules of the header.

#include <gtest/gtest.h>

#include <QMouseEvent>
#include "support/widget_input.h"
#include <QApplication>
#include <QClipboard>

#include "core/parish/current_parish_provider.h"
#include "features/updates/data/auto_update_service.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"
#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"
#include "features/dashboard_home/presentation/widgets/app_health_status_dialog.h"
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"
#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"
#include "support/test_support.h"

using namespace sarvel;
using sarvel::test::processEventsUntil;

namespace {

// The cases sit on both sides of each breakpoint: above 850 there are four columns, from 501 to
// 850 two, and at 500 or less one. The ratio is chosen by the column count, not by the width
// itself.
TEST(DashboardRules, GridColumnsAndRatiosFollowTheWidth) {
  struct Case {
    int width, columns;
    double ratio;
  };
  for (const Case &c : {Case{851, 4, 3.3}, Case{850, 2, 3.0}, Case{600, 2, 3.0}, Case{501, 2, 3.0}, Case{500, 1, 3.8},
                        Case{400, 1, 3.8}}) {
    EXPECT_EQ(dashboard::gridColumnsFor(c.width), c.columns) << c.width;
    EXPECT_DOUBLE_EQ(dashboard::gridRatioFor(c.columns), c.ratio) << c.width;
  }
  // The grid takes its whole height: two rows of four cards at 2 columns.
  std::vector<QWidget *> cells;
  for (int i = 0; i < 8; ++i) cells.push_back(new QWidget);
  DashboardResponsiveGrid grid(cells, 8);
  // Each row is rounded up before the rows are added: 4 * 99 + 24 = 420. Rounding only the sum of
  // 4 * 98.67 + 24 would give 419.
  EXPECT_EQ(grid.heightForWidth(600), 4 * 99 + 3 * 8);  // (600 - 8) / 2 = 296 wide, 296 / 3 high, rounded up
}

// The top is the largest count times 1.35, but at least 10. So 20 gives 27, while 7 would give
// 9.45 and is lifted to 10, as is a chart of zeros.
TEST(DashboardRules, TheChartAxisEndsAtTenOrAThirdAboveTheLargestCount) {
  using A = std::array<int, 5>;
  EXPECT_DOUBLE_EQ(SacramentsAnalyticsChart::axisTop(A{0, 0, 0, 0, 0}), 10.0);
  EXPECT_DOUBLE_EQ(SacramentsAnalyticsChart::axisTop(A{20, 16, 10, 4, 3}), 27.0);
  EXPECT_DOUBLE_EQ(SacramentsAnalyticsChart::axisTop(A{0, 0, 0, 1, 0}), 10.0);
  EXPECT_DOUBLE_EQ(SacramentsAnalyticsChart::axisTop(A{7, 0, 0, 0, 0}), 10.0);
}

TEST(DashboardRules, HoveringABarWidensItAndLeavingTheChartClearsIt) {
  SacramentsAnalyticsChart chart;
  chart.resize(500, 260);
  chart.setCounts({20, 16, 10, 7, 3});
  // Taken before the hover as the bar's resting rectangle; barRect answers differently once the
  // bar is touched.
  const QRectF marriage = chart.barRect(3);
  EXPECT_DOUBLE_EQ(marriage.width(), 15.0);
  // The bars share the chart's height less 48 pixels. The largest count, 20 on an axis of 27,
  // fills about 0.74 of that.
  EXPECT_NEAR(chart.barRect(0).height() / (chart.height() - 48), 20.0 / 27.0, 0.01);
  // The event is built by hand and sent directly to the chart, so the real pointer plays no part.
  // The bar's centre is used so that the position surely lies within it.
  QMouseEvent move(QEvent::MouseMove, marriage.center(), chart.mapToGlobal(marriage.center()), Qt::NoButton, Qt::NoButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&chart, &move);
  EXPECT_EQ(chart.touchedIndex(), 3);
  // Only the width's change from 15 to 20 marks the touched bar here; the index is what barRect
  // goes by.
  EXPECT_DOUBLE_EQ(chart.barRect(3).width(), 20.0);
  EXPECT_EQ(SacramentsAnalyticsChart::tooltipTitle(3), "Śluby");
  QEvent leave(QEvent::Leave);
  QCoreApplication::sendEvent(&chart, &leave);
  // -1 stands for no bar touched.
  EXPECT_EQ(chart.touchedIndex(), -1);
}

TEST(DashboardRules, AChangeOfCountsMovesTheBarsLinearlyOver150Ms) {
  SacramentsAnalyticsChart chart;
  chart.resize(500, 260);
  // These first counts are set before the chart is shown and are not animated, which gives the
  // later change a known starting height.
  chart.setCounts({10, 0, 0, 0, 0});
  chart.show();
  const double plot = chart.height() - 48;
  EXPECT_NEAR(chart.barRect(0).height(), plot * 10 / 13.5, 0.01) << "the first counts stand at once";
  chart.setCounts({20, 0, 0, 0, 0});
  // Both ends come to the same height, because the axis grows with the count: at a plot of 212
  // pixels, 10 / 13.5 and 20 / 27 are both about 157. The bar therefore has to keep that height
  // during the change as well.
  const double from = plot * 10 / 13.5, to = plot * 20 / 27.0;
  EXPECT_NEAR(chart.barRect(0).height(), from, 0.01);
  // 60 ms falls inside the 150 ms of the animation, so the next reading is taken under way.
  TestInput::qWait(60);
  const double mid = chart.barRect(0).height();
  EXPECT_GT(mid, std::min(from, to) - 0.01);
  EXPECT_LT(mid, std::max(from, to) + 0.01);
  EXPECT_TRUE(processEventsUntil([&] { return std::abs(chart.barRect(0).height() - to) < 0.01; }, 1000));
  chart.setCounts({0, 0, 0, 0, 0});
  // Read before any further events are processed, so the bar still has height although its target
  // is already zero.
  EXPECT_GT(chart.barRect(0).height(), 0.0) << "a bar falls, it does not vanish";
  EXPECT_TRUE(processEventsUntil([&] { return chart.barRect(0).height() < 0.01; }, 1000));
}

// The lower bounds belong to the better tone: 95 is still green and 80 still amber. An id of 18 or
// more characters is cut to its first 8, one of 17 is shown whole, and a null one becomes a dash.
TEST(DashboardRules, TheHealthToneAndTheParishIdChip) {
  using T = DatabaseHealthCard::Tone;
  EXPECT_EQ(DatabaseHealthCard::toneOf(100.0), T::green);
  EXPECT_EQ(DatabaseHealthCard::toneOf(95.0), T::green);
  EXPECT_EQ(DatabaseHealthCard::toneOf(94.9), T::amber);
  EXPECT_EQ(DatabaseHealthCard::toneOf(80.0), T::amber);
  EXPECT_EQ(DatabaseHealthCard::toneOf(79.9), T::red);
  EXPECT_EQ(ParishIdChip::shownId(QString(36, u'a')), QString(8, u'a'));
  EXPECT_EQ(ParishIdChip::shownId(QString(18, u'b')), QString(8, u'b'));
  EXPECT_EQ(ParishIdChip::shownId(QString(17, u'c')), QString(17, u'c'));
  EXPECT_EQ(ParishIdChip::shownId(QString()), "—");
}

// The chip tells the whole id, copies it on a tap and says so; without a parish it does nothing.
TEST(DashboardRules, TheParishIdChipCopiesTheWholeIdAndSaysSo) {
  const QString id = QStringLiteral("3f2a9c1e-77aa-4b0e-9d1c-5e6f7a8b9c0d");
  // A known text in the clipboard makes an unwanted copy visible in the first half of the test.
  QApplication::clipboard()->setText(QStringLiteral("before"));
  // The active notification is shared by the whole process, so one left by an earlier test would
  // break the check that none is shown.
  SarvelToast::dismiss();
  {
    platform::state::ProviderContainer none({currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>())});
    ParishIdChip chip(none);
    chip.show();
    EXPECT_EQ(chip.text(), QStringLiteral("ID parafii: —"));
    EXPECT_TRUE(chip.toolTip().isEmpty());
    TestInput::mouseClick(&chip, Qt::LeftButton);
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_FALSE(SarvelToast::activeNotification().value());
  }
  platform::state::ProviderContainer container(
      {currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(CurrentParishInfo{id, "Parafia", {}, {}}))});
  QWidget window;
  window.resize(400, 200);
  // The window owns the chip and is declared after the container, so both widgets are destroyed
  // while the container still exists.
  auto *chip = new ParishIdChip(container, &window);
  window.show();
  EXPECT_EQ(chip->text(), QStringLiteral("ID parafii: 3f2a9c1e"));
  EXPECT_EQ(chip->toolTip(), QStringLiteral("Pełne ID: ") + id + QStringLiteral("\nDotknij, aby skopiować"));
  TestInput::mouseClick(chip, Qt::LeftButton);
  EXPECT_EQ(QApplication::clipboard()->text(), id);
  const auto shown = SarvelToast::activeNotification().value();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->message, QStringLiteral("Skopiowano ID parafii do schowka"));
  // Clears the shared toast again, so that it does not reach into the tests that run next.
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
}

// The argument is in milliseconds. An offset of less than two seconds either way gives no text;
// beyond that the fraction is cut towards zero, so -2500 reads -2s and 3200 reads +3s, with the
// plus sign written out.
TEST(DashboardRules, TheClockCardShowsWholeSecondsFromTwoOn) {
  EXPECT_TRUE(AppHealthStatusDialog::clockText(1900).isEmpty());
  EXPECT_TRUE(AppHealthStatusDialog::clockText(-1999).isEmpty());
  EXPECT_TRUE(AppHealthStatusDialog::clockText(-2500).contains(" o -2s względem"));
  EXPECT_TRUE(AppHealthStatusDialog::clockText(3200).contains(" o +3s względem"));
  // A failed update check reads the same as an up-to-date application; the error is not shown in
  // this line.
  for (const auto state : {AutoUpdateState::upToDate, AutoUpdateState::error, AutoUpdateState::idle})
    EXPECT_EQ(AppHealthStatusDialog::updateLine(int(state), QString()), "Aplikacja jest aktualna. Ciche aktualizacje są aktywne.");
  EXPECT_EQ(AppHealthStatusDialog::updateLine(int(AutoUpdateState::downloading), "2.1.0"),
            "Trwa ciche pobieranie nowej wersji (2.1.0) w tle...");
}

// Whole units are cut, not rounded: 3599 seconds stay 59m, and 25 hours become 1d with the
// remaining hour dropped.
TEST(DashboardRules, TheRealtimeLogWritesAgesInTheirLargestWholeUnit) {
  struct Case {
    qint64 seconds;
    const char *text;
  };
  for (const Case &c : {Case{59, "59s"}, Case{60, "1m"}, Case{3599, "59m"}, Case{3600, "1h"}, Case{25 * 3600, "1d"}})
    EXPECT_EQ(RealtimeSyncTestWidget::formatDuration(c.seconds * 1000), c.text) << c.seconds;
}

TEST(DashboardRules, TheParishNameRulesOfTheHeader) {
  struct Case {
    std::optional<QString> name;
    bool real;
    QString place;
  };
  // The comparison ignores surrounding spaces, so the padded placeholder and a blank name both
  // count as no name. A real name is handed back as it came, with its leading spaces.
  for (const Case &c : {Case{std::nullopt, false, "Parafia"}, Case{QStringLiteral("  Moja Parafia "), false, "Parafia"},
                        Case{QStringLiteral("   "), false, "Parafia"},
                        Case{QStringLiteral("  św. Anny"), true, "  św. Anny"}}) {
    EXPECT_EQ(dashboard::hasRealParishName(c.name), c.real) << c.name.value_or("none").toStdString();
    EXPECT_EQ(dashboard::placeLabel(c.name), c.place);
  }
  // The greeting depends only on whether a name was handed over, the placeholder included.
  EXPECT_EQ(DashboardHomePage::greeting(std::nullopt), "Szczęść Boże, Administratorze!");
  EXPECT_EQ(DashboardHomePage::greeting(QStringLiteral("Moja Parafia")), "Szczęść Boże, Księże Proboszczu!");
  const QDateTime march5(QDate(2025, 3, 5), QTime(10, 0), Qt::LocalTime);
  EXPECT_EQ(dashboard::formatHeaderDate(march5, QLocale(QLocale::Polish, QLocale::Poland)), "środa, 5 marca 2025");
  // The C locale does not get the long form with weekday and month name but the plain ISO date.
  EXPECT_EQ(dashboard::formatHeaderDate(march5, QLocale::c()), "2025-03-05");
}

}  // namespace
