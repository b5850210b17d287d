// The analytics page and the family analytics page driven offscreen by
// object name over a parish whose counts are known: the figures of the
// tabs, the filters, the comparison years, the export dialog, the
// recomputation after a new record; the chart rules; and PNGs of both
// pages at desktop and narrow widths.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include "support/widget_input.h"
#include <QToolButton>
#include <QWheelEvent>
#include <map>

#include "app/analytics/analytics_fixture.h"
#include "core/widgets/motion/motion.h"
#include "core/widgets/lists/pull_to_refresh.h"
#include "core/theme/app_theme.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/analytics/presentation/pages/analytics_dashboard_page.h"
#include "features/analytics/presentation/providers/analytics_providers.h"
#include "features/analytics/presentation/widgets/analytics_charts.h"
#include "features/analytics/presentation/widgets/analytics_components.h"
#include "features/analytics/presentation/widgets/analytics_export_dialog.h"
#include "features/analytics/presentation/widgets/analytics_tabs.h"
#include "features/families/presentation/pages/family_analytics_page.h"
#include "features/families/presentation/providers/family_analytics_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/charts/chart_scale.h"
#include "platform/state/provider_container.h"
#include "platform/system/time_source.h"
#include "support/applied_theme.h"
#include "support/contrast.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The name becomes the file name, so each capture needs its own: two calls with the same name aim
// at the same path in the temporary folder.
void analyticsShot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("analytics_screens"));
  // mkpath also succeeds when the folder is already there, so each capture can ask for it without
  // a check.
  QDir().mkpath(dir);
  saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The year is taken after the change to local time because records and headings are compared by
// local date. In a zone ahead of UTC, 23:30 UTC on 31 December already belongs to the next year.
int thisYear() { return platform::system::nowUtc().toLocalTime().date().year(); }

// The parish set-up as loaded, with or without a configuration.
struct FixedParishSetup : ParishSetupNotifier {
  explicit FixedParishSetup(ParishSetupState s) : state_(std::move(s)) {}
  // Returns a copy and leaves state_ untouched, so a second build of the notifier gives the same
  // set-up again.
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState(state_); }
  ParishSetupState state_;
};

// Builds a container apart from the fixture's, for pages that need another parish set-up over the
// same database. The factory lambda holds its own copy of the state, because it may run after this
// function has returned. Pages take the container by reference, so the caller has to keep the
// returned pointer longer than the page.
std::unique_ptr<ProviderContainer> familyContainer(const std::shared_ptr<data::local::AppDatabase> &db,
                                                   ParishSetupState state) {
  return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
      appDatabaseProvider.overrideWithValue(db),
      parishSetupNotifierProvider.overrideWith([state] { return std::make_shared<FixedParishSetup>(state); })});
}

// Shared ground of the page tests: one seeded parish, one container reading it and one window that
// owns the pages. The helpers look widgets up below the window, so a page or dialog has to be its
// descendant to be found. Members are destroyed in reverse order, the window before the container
// and the container before the parish.
class AnalyticsScreens : public ::testing::Test {
 protected:
  AnalyticsParish parish;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;
  // Read once per test, so the seeded dates and the expected texts use the same year even if the
  // clock passes New Year during the run.
  int year = thisYear();

  // Seeds the records before any provider can read them, then builds the container and shows the
  // window. Most expected figures follow from here: 3 baptisms against 1 the year before, 1
  // funeral, 1 family of 2 members and a single offering of 250. A record added here changes the
  // numbers in several tests.
  void SetUp() override {
    // Three baptisms and a funeral this year, one baptism the year before.
    parish.baptism(at(year, 1, 10), "Anna");
    parish.baptism(at(year, 1, 12), "Jan");
    parish.baptism(at(year, 1, 20), "Kuba");
    parish.baptism(at(year - 1, 2, 1), "Ola");
    // The tabs test expects "100% z sakramentami" from this one funeral and its note, one out of
    // one.
    parish.funeral(at(year, 1, 3), at(1940, 1, 1), at(year, 1, 1), "opatrzony sakramentami");
    const QString family = parish.family("Słoneczna", true);
    parish.member(family, "Mąż", at(1980, 5, 5));
    parish.member(family, "Żona", at(1982, 5, 5));
    parish.category("cat", "Taca");
    parish.offering(at(year, 1, 7), 250, "cat");
    const ParishConfiguration configuration(
        {.id = "p1", .name = "Parafia św. Jana", .diocese = QString("Diecezja Tarnowska")});
    // The two overrides put the seeded database and a fixed parish in place of the app's own, so
    // the header can be compared word for word.
    container = std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(parish.db),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(configuration))});
    // Only a raw pointer is handed over; the fixture keeps ownership and has to clear the global
    // again before the container goes.
    ProviderContainer::setGlobal(container.get());
    // The window has no layout, so a page does not follow its size. Tests that resize the window
    // resize the page by hand or build a new one.
    window.resize(1280, 900);
    window.show();
  }
  // Order matters here: pages hold a reference to the container, so they go first, then the
  // deletions they left pending, then the global pointer, and the container last.
  void TearDown() override {
    // Only direct children are listed, because deeper widgets die with their parent and would
    // leave dangling pointers in the list. The list is a copy, so deleting does not disturb the
    // loop.
    for (auto *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    // processEvents alone does not deliver deferred deletions posted outside an event loop, so
    // they are sent explicitly. Handling them can post further events, hence several rounds.
    for (int i = 0; i < 10; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    // Drops the override that some tests set to true; it is global and would otherwise carry over
    // into the next test of the process.
    motion::setReduceMotion(std::nullopt);
    container.reset();
  }
  // The window owns the page, so a caller may leave it to TearDown or delete it earlier. The wait
  // is an EXPECT: if the content does not appear within 8 seconds the failure is recorded, but the
  // page is still returned.
  AnalyticsDashboardPage *openPage() {
    auto *page = new AnalyticsDashboardPage(*container, &window);
    page->resize(window.size());
    page->show();
    EXPECT_TRUE(processEventsUntil([&] { return page->shownState() == "content"; }, 8000));
    return page;
  }
  // Waits up to 4 seconds for a descendant of the window with this name and type, and returns null
  // if none turns up. Pending deletions are carried out first; otherwise a replaced widget waiting
  // for deletion could be found under the same name. To check that something is absent, call
  // findChild directly, since this would wait out the full time.
  template <typename W = QWidget>
  W *find(const QString &name) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 4000);
    return found;
  }
  // A card of the first strip of the content shown now.
  QString figureOf(const QString &card) {
    // Does not wait, and gives an empty string when the strip or card is missing. That makes it
    // fit as a polled condition while the page is swapping its content.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *strip = window.findChild<QWidget *>("statStripSacraments");
    QWidget *c = strip ? strip->findChild<QWidget *>(card) : nullptr;
    return c ? c->findChild<QLabel *>("statFigure")->text() : QString();
  }
  AnalyticsFilter filter() { return container->read(analyticsFilterNotifierProvider); }
  // Waiting for data alone is not enough after a change of filter, since the provider may still
  // hold the result of the old one. The filter stored in the result has to equal the current one.
  void waitForData() {
    processEventsUntil([&] {
      const auto v = container->read(comprehensiveAnalyticsProvider);
      return v.isData() && v.valueOrNull()->filter == filter();
    }, 8000);
    // A condition that is never true makes the call process events for the whole time given, here
    // 50 ms, so the page can take up the new value. The same idiom serves as a plain pause in the
    // tests below.
    processEventsUntil([] { return false; }, 50);
  }
};

}  // namespace

TEST_F(AnalyticsScreens, TheFiguresOfEveryTabComeFromTheParish) {
  openPage();
  EXPECT_EQ(find<QLabel>("analyticsHeaderLine")->text(),
            QStringLiteral("Parafia św. Jana • Rok %1 • Zestawienie posług duszpasterskich i kartotek").arg(year));
  QWidget *strip = find("statStripSacraments");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(strip->findChild<QWidget *>("statCard_0")->findChild<QLabel *>("statFigure")->text(), "3");
  // Three baptisms after one the year before: (3 - 1) / 1 = 200% growth.
  EXPECT_EQ(strip->findChild<QWidget *>("statCard_0")->findChild<QLabel *>("statBadge")->text(), "+200% r/r");
  EXPECT_EQ(strip->findChild<QWidget *>("statCard_3")->findChild<QLabel *>("statBadge")->text(), "100% z sakramentami");
  // The balance is baptisms less funerals, 3 - 1 = 2, written with its sign.
  EXPECT_EQ(strip->findChild<QWidget *>("statCard_4")->findChild<QLabel *>("statFigure")->text(), "+2");
  QWidget *second = find("statStripParish");
  EXPECT_EQ(second->findChild<QWidget *>("statCard_0")->findChild<QLabel *>("statFigure")->text(), "1");
  EXPECT_EQ(second->findChild<QWidget *>("statCard_1")->findChild<QLabel *>("statFigure")->text(), "250 zł");
  EXPECT_EQ(second->findChild<QWidget *>("statCard_3")->findChild<QLabel *>("statBadge")->text(), "Brak wysyłek");
  ASSERT_NE(find("analyticsInsightsBanner"), nullptr) << "positive balance and high coverage";
  analyticsShot(&window, "analytics_overview_desktop");

  // Each pair joins the object name of a tab's button to that of the view it has to bring up.
  const std::pair<const char *, const char *> tabs[] = {
      {"analyticsTab_sacraments", "analyticsSacramentsTab"}, {"analyticsTab_families", "analyticsFamiliesTab"},
      {"analyticsTab_intentions", "analyticsIntentionsTab"}, {"analyticsTab_offerings", "analyticsOfferingsTab"},
      {"analyticsTab_campaigns", "analyticsCampaignsTab"},   {"analyticsTab_multiYear", "analyticsMultiYearTab"}};
  for (const auto &[chip, view] : tabs) {
    TestInput::mouseClick(find<QPushButton>(chip), Qt::LeftButton);
    ASSERT_NE(find(view), nullptr) << view;
    processEventsUntil([] { return false; }, 400);  // the entrance
    analyticsShot(find(view), QStringLiteral("analytics_") + QString::fromLatin1(view));
  }
  TestInput::mouseClick(find<QPushButton>("analyticsTab_sacraments"), Qt::LeftButton);
  // The subtitle is compared by text over all chart panels of the tab, so the test does not depend
  // on their order; one match is enough.
  bool baptismSubtitle = false;
  for (auto *c : find("analyticsSacramentsTab")->findChildren<AnalyticsChartContainer *>())
    baptismSubtitle |= c->subtitle() == QStringLiteral("Suma: 3 chrzty w %1 roku (2 chłopców, 1 dziewczynka)").arg(year);
  EXPECT_TRUE(baptismSubtitle) << "Anna is a girl, Jan and Kuba boys";

  TestInput::mouseClick(find<QPushButton>("analyticsTab_families"), Qt::LeftButton);
  // Two members in one family give the average of 2.00.
  bool household = false;
  for (auto *c : find("analyticsFamiliesTab")->findChildren<AnalyticsChartContainer *>())
    household |= c->subtitle() == "Średnia: 2.00 osoby na rodzinę";
  EXPECT_TRUE(household);
  TestInput::mouseClick(find<QPushButton>("analyticsTab_intentions"), Qt::LeftButton);
  EXPECT_NE(find("noPriestsText"), nullptr) << "no intention: no priest data";
}

// The steps build on each other: the second quarter chosen at the start stays in force to the end,
// and the last subtitle depends on it.
TEST_F(AnalyticsScreens, FiltersComparisonYearsAndTheNarrowLayout) {
  openPage();
  auto *period = find<QComboBox>("analyticsPeriod");
  ASSERT_EQ(period->count(), 5);
  EXPECT_EQ(period->itemText(4), "IV kwartał (paź–gru)");
  period->setCurrentIndex(2);
  // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so the
  // test emits it itself.
  emit period->activated(2);
  EXPECT_EQ(filter().periodType, AnalyticsPeriodType::q2);
  waitForData();
  // All of this year's baptisms are in January, so April to June leaves none.
  EXPECT_EQ(figureOf("statCard_0"), "0") << "no baptism in the second quarter";
  auto *yearBox = find<QComboBox>("analyticsYear");
  ASSERT_GE(yearBox->count(), 2);
  EXPECT_TRUE(yearBox->itemText(0).contains("Bieżący"));

  TestInput::mouseClick(find<QPushButton>("analyticsInsightsToggle"), Qt::LeftButton);
  EXPECT_FALSE(filter().showAiInsights);
  waitForData();
  // Looked up without waiting, because find would spend its 4 seconds on a widget that is meant to
  // be gone.
  EXPECT_EQ(window.findChild<QWidget *>("analyticsInsightsBanner"), nullptr);

  TestInput::mouseClick(find<QPushButton>("analyticsCompare"), Qt::LeftButton);
  auto *chip = find<QPushButton>(QStringLiteral("dialogYearChip_%1").arg(year));
  ASSERT_NE(chip, nullptr);
  EXPECT_TRUE(chip->property("selected").toBool());
  // Both years are chosen when the dialog opens, so this click takes the earlier one out and
  // leaves a single year.
  TestInput::mouseClick(find<QPushButton>(QStringLiteral("dialogYearChip_%1").arg(year - 1)), Qt::LeftButton);
  EXPECT_EQ(filter().comparisonYears, (std::vector<int>{year}));
  // Clicking the only chosen year has no effect: the list keeps it and the chip stays selected, so
  // the comparison cannot become empty.
  TestInput::mouseClick(chip, Qt::LeftButton);
  EXPECT_EQ(filter().comparisonYears, (std::vector<int>{year})) << "the last year stays chosen";
  EXPECT_TRUE(chip->property("selected").toBool());
  EXPECT_FALSE(find<QPushButton>(QStringLiteral("dialogYearChip_%1").arg(year - 1))->property("selected").toBool());
  TestInput::mouseClick(find<QPushButton>("dialogApply"), Qt::LeftButton);
  waitForData();

  TestInput::mouseClick(find<QPushButton>("analyticsTab_multiYear"), Qt::LeftButton);
  auto *table = find<QTableWidget>("multiYearTable");
  ASSERT_NE(table, nullptr);
  // One column for the metric and one for the single year left, which is therefore also the base
  // year.
  EXPECT_EQ(table->columnCount(), 2);
  EXPECT_EQ(table->horizontalHeaderItem(1)->text(), QStringLiteral("Rok %1 (baza)").arg(year));
  // Capitals match "Chrztów" as well, so the search ignores case; only one row is left.
  find<QLineEdit>("multiYearSearch")->setText("CHRZ");
  EXPECT_EQ(table->rowCount(), 1);
  // The table still says 3 while the card above says 0 for the second quarter: the comparison of
  // years counts whole years, not the chosen period.
  EXPECT_EQ(table->item(0, 1)->text(), "3");

  window.resize(700, 900);
  // The page needs its own resize, as no layout passes the window's size on to it.
  for (auto *page : window.findChildren<AnalyticsDashboardPage *>()) page->resize(700, 900);
  processEventsUntil([] { return false; }, 300);
  TestInput::mouseClick(find<QPushButton>("analyticsTab_sacraments"), Qt::LeftButton);
  // At this width the subtitle drops the split into boys and girls, and a count of 0 takes the
  // form "chrztów" where 3 took "chrzty".
  bool narrow = false;
  for (auto *c : find("analyticsSacramentsTab")->findChildren<AnalyticsChartContainer *>())
    narrow |= c->subtitle() == QStringLiteral("Suma: 0 chrztów w %1 roku").arg(year);
  EXPECT_TRUE(narrow) << "the narrow subtitle of the second quarter";
  processEventsUntil([] { return false; }, 400);
  analyticsShot(find("analyticsSacramentsTab"), "analytics_sacraments_narrow");
}

TEST_F(AnalyticsScreens, ExportDialogCopiesTheSummaryAndANewBaptismRecomputes) {
  openPage();
  TestInput::mouseClick(find<QPushButton>("analyticsExport"), Qt::LeftButton);
  auto *dialog = find<AnalyticsExportDialog>("analyticsExportDialog");
  ASSERT_NE(dialog, nullptr);
  ASSERT_NE(find("exportSummary"), nullptr);
  // Called directly instead of through a button, so the clipboard and the message can be checked
  // straight after it.
  dialog->copySummary();
  // The two blanks before the second line break belong to the expected text: in Markdown they
  // force a new line.
  EXPECT_TRUE(QApplication::clipboard()->text().startsWith(
      QStringLiteral("# Podsumowanie statystyczne i duszpasterskie — rok %1\n**Parafia:** Parafia św. Jana  \n").arg(year)));
  EXPECT_EQ(dialog->message(), QStringLiteral("Skopiowano podsumowanie do schowka."));
  analyticsShot(dialog, "analytics_export_dialog");
  TestInput::mouseClick(find<QPushButton>("exportDialogClose"), Qt::LeftButton);

  // The record goes straight into the database and nothing asks the page to refresh. The card can
  // only move from 3 to 4 if the page's data follows changes in the tables.
  parish.baptism(at(year, 1, 25), "Ewa");
  EXPECT_TRUE(processEventsUntil([&] { return figureOf("statCard_0") == "4"; }, 8000)) << "a new baptism recomputes";
}

TEST_F(AnalyticsScreens, PullingTheScrollDownRecomputesAndKeepsTheFigures) {
  AnalyticsDashboardPage *page = openPage();
  PullToRefreshFrame *pull = page->pullToRefresh();
  ASSERT_NE(pull, nullptr);
  QWidget *viewport = pull->scroll()->viewport();
  // These locals are declared before the subscription whose callback refers to them, so they
  // outlive it.
  int computations = 0;
  QStringList shown;
  // Counts each time the provider goes into loading, and notes what the page shows at every
  // change. A skeleton that appeared only briefly at such a change would still be caught in the
  // list.
  auto watching = container->listen(comprehensiveAnalyticsProvider, [&](const auto &, const auto &value) {
    if (value.isLoading()) ++computations;
    shown << page->shownState();
  });
  // Qt reports 120 units for one notch of a common wheel, so 360 is three notches upwards, sent
  // while the view is already at its top.
  QWheelEvent up(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, 360), Qt::NoButton,
                 Qt::NoModifier, Qt::NoScrollPhase, false);
  // sendEvent delivers at once, so the pull can be read on the next line, before the refresh has
  // run.
  QApplication::sendEvent(viewport, &up);
  EXPECT_GT(pull->pull(), 0.0) << "the badge follows the wheel past the top";
  ASSERT_TRUE(processEventsUntil([&] { return computations > 0; }, 2000)) << "three notches compute again";
  EXPECT_TRUE(processEventsUntil([&] { return !pull->isRefreshing() && pull->pull() == 0.0; }, 8000))
      << "the badge goes once the figures are in";
  EXPECT_FALSE(shown.contains("skeleton")) << "the figures stay while it runs";
  EXPECT_EQ(page->shownState(), "content");
  EXPECT_EQ(figureOf("statCard_0"), "3");
}

// The entrances run in virtual time, so that a loaded machine cannot finish
// one before it is looked at.
TEST_F(AnalyticsScreens, StripsEnterOnceAndTheTabViewAtEveryChangeOfTab) {
  VirtualTime time;
  // The virtual clock starts at the real present; otherwise the page could open on another year
  // than the one the fixture seeded.
  time.source().setNow(platform::system::nowUtc());
  // Advancing the clock by 1000 ms carries the animations past their end; the 50 ms of real event
  // handling then lets the finished effects be removed.
  const auto settle = [&] {
    time.advance(1000);
    processEventsUntil([] { return false; }, 50);
  };
  openPage();
  QWidget *first = find("statStripSacraments");
  QWidget *second = find("statStripParish");
  ASSERT_NE(first, nullptr);
  // An entrance is recognised by the graphics effect on the widget: present while it runs, gone
  // once it has ended.
  ASSERT_NE(first->graphicsEffect(), nullptr) << "the first strip enters";
  ASSERT_NE(second->graphicsEffect(), nullptr);
  settle();
  EXPECT_TRUE(processEventsUntil([&] { return !first->graphicsEffect() && !second->graphicsEffect(); }, 3000));
  TestInput::mouseClick(find<QPushButton>("analyticsTab_sacraments"), Qt::LeftButton);
  // The change of tab computes the figures again; the same figures leave the entering view on screen.
  waitForData();
  QWidget *view = find("analyticsSacramentsTab");
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view->graphicsEffect(), nullptr) << "a new tab enters";
  // The strip is looked up again instead of using the earlier pointer, because the recomputation
  // may have rebuilt the content.
  EXPECT_EQ(window.findChild<QWidget *>("statStripSacraments")->graphicsEffect(), nullptr) << "the strips stay";
  settle();
  // The same pointer has to come back: a view rebuilt meanwhile would start its entrance again.
  EXPECT_EQ(window.findChild<QWidget *>("analyticsSacramentsTab"), view);
  EXPECT_TRUE(processEventsUntil([&] { return !view->graphicsEffect(); }, 3000));

  // Set before the click, since the new view would otherwise begin its entrance as it is built.
  motion::setReduceMotion(true);
  TestInput::mouseClick(find<QPushButton>("analyticsTab_families"), Qt::LeftButton);
  QWidget *still = find("analyticsFamiliesTab");
  ASSERT_NE(still, nullptr);
  EXPECT_EQ(still->graphicsEffect(), nullptr) << "nothing moves under reduced motion";
}

// In the dark theme the page's own texts are drawn light: the views are
// built before they have a parent, so they read the theme, not a palette.
TEST_F(AnalyticsScreens, TheDarkThemeKeepsTitlesAndFiguresReadable) {
  // Has to come before openPage, because the views take their colours while they are being built.
  const ScopedAppTheme dark(darkTheme());
  // Without entrances no half-faded text can get into the capture and lower the measured contrast.
  motion::setReduceMotion(true);
  AnalyticsDashboardPage *page = openPage();
  processEventsUntil([] { return false; }, 200);
  analyticsShot(&window, "analytics_overview_dark");
  const QImage shot = page->grab().toImage();
  for (const char *name : {"analyticsTitle", "analyticsHeaderLine"}) {
    auto *label = find<QLabel>(name);
    ASSERT_NE(label, nullptr) << name;
    // The capture is of the page, so the label's rectangle is mapped to the page's coordinates and
    // not to the window's.
    const QRect r(label->mapTo(page, QPoint(0, 0)), label->size());
    EXPECT_GE(contrastInside(shot, r), 3.0) << name;
  }
  auto *figure = find("statStripSacraments")->findChild<QWidget *>("statCard_0")->findChild<QLabel *>("statFigure");
  const QRect r(figure->mapTo(page, QPoint(0, 0)), figure->size());
  EXPECT_GE(contrastInside(shot, r), 3.0) << "the figure of a card";
}

// How much of a region of a window capture differs from its commonest
// colour: a chart drawn blank is one colour.
static double inkShare(const QImage &shot, const QRect &r) {
  std::map<QRgb, int> counts;
  // Cut to the image, because pixel must not be asked for a point outside it. With no overlap the
  // loops do not run and the share is 0, which reads as blank.
  const QRect inside = r & shot.rect();
  // Every second pixel in both directions is enough, about a quarter of the area. With 1000
  // samples of which 970 have the commonest colour, the share is 1 - 970/1000 = 0.03.
  for (int y = inside.top(); y <= inside.bottom(); y += 2)
    for (int x = inside.left(); x <= inside.right(); x += 2) ++counts[shot.pixel(x, y)];
  int total = 0, top = 0;
  for (const auto &[colour, n] : counts) {
    total += n;
    top = std::max(top, n);
  }
  return total ? 1.0 - double(top) / total : 0.0;
}

// Every tab at the desktop and the narrow width, captured from the window as
// a user sees it: each chart panel holds a drawn chart, not an empty box.
TEST_F(AnalyticsScreens, EveryTabDrawsItsChartsInAWindowCaptureAtBothWidths) {
  // An offering in March and a baptism in April give the charts more than one month to draw.
  parish.offering(at(year, 3, 7), 120, "cat");
  parish.baptism(at(year, 4, 2), "Piotr");
  for (const int width : {1280, 700}) {
    window.resize(width, 1400);
    // A new page is built for each width, so nothing laid out for the wide one is carried into the
    // narrow round.
    AnalyticsDashboardPage *page = openPage();
    page->resize(window.size());
    const char *const tabs[] = {"overview", "sacraments", "families", "intentions", "offerings", "campaigns", "multiYear"};
    for (const char *tab : tabs) {
      SCOPED_TRACE(std::string(tab) + " at " + std::to_string(width));
      TestInput::mouseClick(find<QPushButton>(QStringLiteral("analyticsTab_") + tab), Qt::LeftButton);
      processEventsUntil([] { return false; }, 450);  // the entrance and the charts' own animation
      // Fetched anew for every tab, as a change of tab may replace the content widget.
      QWidget *content = window.findChild<QWidget *>("analyticsContent");
      ASSERT_NE(content, nullptr);
      const QImage shot = content->grab().toImage();
      analyticsShot(content, QStringLiteral("analytics_tab_%1_%2").arg(QString::fromLatin1(tab)).arg(width));
      const auto panels = content->findChildren<AnalyticsChartContainer *>();
      // These two tabs are allowed to have no chart panel; the loop below then has nothing to
      // check.
      if (QLatin1String(tab) != QLatin1String("campaigns") && QLatin1String(tab) != QLatin1String("multiYear")) {
        EXPECT_FALSE(panels.isEmpty());
      }
      for (AnalyticsChartContainer *panel : panels) {
        QWidget *chart = panel->chart();
        const QRect r(chart->mapTo(content, QPoint(0, 0)), chart->size());
        EXPECT_GT(r.height(), 100) << panel->title().toStdString();
        // More than one sample in a thousand has to differ from the background. A chart of 600 by
        // 200 pixels gives about 30000 samples, so more than 30 of them.
        EXPECT_GT(inkShare(shot, r), 0.001) << panel->title().toStdString() << " is drawn blank";
      }
    }
    // Deleted before the next round, because both pages use the same object names and find could
    // return a widget of the old one.
    delete page;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// Checks the rules of the charts on values alone, without a parish or a page; only the bar chart
// is shown, for its geometry.
TEST(AnalyticsCharts, ScaleWidthsLabelsAndPalette) {
  using platform::charts::axisLabel;
  using platform::charts::chartScale;
  EXPECT_EQ(chartScale(0).top, 10);
  EXPECT_EQ(chartScale(0).step, 2);
  // The tops fit a fifth of headroom: 8 x 1.2 = 9.6 and 100 x 1.2 = 120. The steps fit a quarter
  // of the top with the fraction dropped: 9.6 / 4 = 2.4 gives 2, and 120 / 4 gives 30. Zero falls
  // back to a top of 10.
  EXPECT_DOUBLE_EQ(chartScale(8).top, 9.6);
  EXPECT_EQ(chartScale(8).step, 2);
  EXPECT_DOUBLE_EQ(chartScale(100).top, 120);
  EXPECT_DOUBLE_EQ(chartScale(100).step, 30);
  EXPECT_EQ(chartScale(std::vector<double>{-5, -1}).top, 10) << "negative values never raise it";
  EXPECT_EQ(axisLabel(1500, 2000, true), "1.5k");
  EXPECT_EQ(axisLabel(999, 2000, true), "999");
  EXPECT_EQ(axisLabel(10000, 20000, true), "10.0k");
  EXPECT_EQ(axisLabel(1500, 1000, true), "") << "above the top";
  // The fraction is cut off, not rounded: 7.9 becomes 7.
  EXPECT_EQ(axisLabel(7.9, 10, false), "7");

  // Ten and eleven points stand on either side of the limit at which the bars become thinner: 18
  // and 24 up to ten, 12 and 16 from eleven.
  std::vector<ChartDataPoint> ten, eleven;
  for (int i = 0; i < 10; ++i) ten.push_back({QString::number(i), double(i)});
  eleven = ten;
  eleven.push_back({"x", 1});
  InteractiveBarChart a(ten, AnalyticsThemeColors::navy, std::nullopt, "zł");
  InteractiveBarChart b(eleven, AnalyticsThemeColors::navy, std::nullopt, "zł");
  EXPECT_EQ(a.barWidth(false), 18);
  EXPECT_EQ(a.barWidth(true), 24);
  EXPECT_EQ(b.barWidth(false), 12);
  EXPECT_EQ(b.barWidth(true), 16);
  EXPECT_EQ(InteractiveBarChart::valueLine(1234.5, "zł"), "1234.5 zł");
  // The two charts write the same amount differently: the bar chart with one decimal, the area
  // chart with two.
  EXPECT_EQ(SmoothAreaLineChart::valueLine(1234.5, "zł"), "1234.50 zł");
  EXPECT_EQ(InteractiveBarChart::valueLine(1200, "zł"), "1200 zł");
  EXPECT_EQ(InteractiveBarChart::valueLine(3, ""), "3") << "no trailing blank";

  // The pointer highlights the bar under it and names it in the tooltip.
  a.resize(400, 240);
  a.show();
  // The bar's rectangle depends on the widget's size, hence the resize before it. The point tested
  // lies just above the foot of bar 3; one in the corner hits no bar and gives -1.
  const QRectF bar = a.barRect(3, 0);
  EXPECT_EQ(a.groupAt(QPointF(bar.center().x(), bar.bottom() - 1)), 3);
  EXPECT_EQ(a.groupAt(QPointF(2, 2)), -1);

  // Thirteen points are too many for a label each, so some are left blank while the last is kept.
  // With twelve the second label is still there.
  std::vector<ChartDataPoint> thirteen;
  for (int i = 0; i < 13; ++i) thirteen.push_back({QStringLiteral("p%1").arg(i), 1});
  SmoothAreaLineChart line(thirteen, AnalyticsThemeColors::gold, "");
  EXPECT_EQ(line.bottomLabels()[1], "");
  EXPECT_EQ(line.bottomLabels()[12], "p12");
  SmoothAreaLineChart twelve(std::vector<ChartDataPoint>(thirteen.begin(), thirteen.end() - 1), AnalyticsThemeColors::gold, "");
  EXPECT_EQ(twelve.bottomLabels()[1], "p1");

  LuxuryPieDonutChart donut({{"Ulica Słoneczna", 3, Qt::red}, {"Zero", 0, Qt::blue}, {"Krótka", 1, Qt::green}},
                            QString("1234 zł"), QString("Suma"));
  ASSERT_EQ(donut.kept().size(), 2u) << "sections of 0 are left out";
  // 3 out of 3 + 1 is 75%. Indices count the kept sections only, so 0 is the street with 3.
  EXPECT_EQ(donut.percentOf(0), 75);
  EXPECT_EQ(donut.centerValueText(), "1234 zł");
  // A highlighted section takes over the centre: its value replaces the given text, and its name
  // is cut to ten characters plus two dots.
  donut.setHighlighted(0);
  EXPECT_EQ(donut.centerValueText(), "3");
  EXPECT_EQ(donut.centerLabelText(), "Ulica Słon..");
  donut.chips()[0]->click();
  EXPECT_EQ(donut.highlighted(), -1) << "a tap on the highlighted chip clears it";
  LuxuryPieDonutChart empty({{"a", 0, Qt::red}}, std::nullopt, std::nullopt);
  EXPECT_TRUE(empty.isEmptyShown());

  ComparativeAnalyticsData cmp;
  cmp.years = {2020, 2021, 2022, 2023};
  // Only the first of the four years has a snapshot, so the other three have to be filled in.
  cmp.snapshots = {{2020, 5, 1, 2, 3, 0, 0}};
  ComparisonGroupedBarChart grouped(cmp);
  EXPECT_EQ(grouped.barWidth(false), 8) << "more than three years";
  EXPECT_EQ(grouped.figure().values[0], (std::vector<double>{5, 5, 5, 5})) << "missing years take the first snapshot";
  EXPECT_EQ(ComparisonGroupedBarChart::yearColor(0), ComparisonGroupedBarChart::yearColor(1));
  EXPECT_EQ(ComparisonGroupedBarChart::yearColor(6), AnalyticsThemeColors::navy);
  EXPECT_EQ(ComparisonGroupedBarChart::yearColor(5), AnalyticsThemeColors::deepBlue);
  EXPECT_TRUE(ComparisonGroupedBarChart(ComparativeAnalyticsData{}).isEmpty());

  EXPECT_EQ(AnalyticsThemeColors::getColorForSacrament("Suma Ofiar i Wpływów"), AnalyticsThemeColors::gold);
  EXPECT_EQ(AnalyticsThemeColors::getColorForSacrament("Liczba Ślubów"), AnalyticsThemeColors::deepBlue);
  EXPECT_EQ(AnalyticsThemeColors::getColorForSacrament("Przyrost Naturalny Parafii"), AnalyticsThemeColors::navy);
  EXPECT_EQ(AnalyticsOverviewTab::offeringCategoryColor("taca na remont"), AnalyticsThemeColors::gold);
  EXPECT_EQ(AnalyticsOverviewTab::offeringCategoryColor("inne zbiórki"), AnalyticsThemeColors::slate);
}

TEST(AnalyticsViews, QuickStatsBannerAndMultiYearRows) {
  ComprehensiveAnalyticsData d;
  d.sacraments.baptismsCount = 9;
  d.sacraments.previousBaptismsCount = 10;
  d.sacraments.funeralsCount = 4;
  d.sacraments.funeralsWithSacramentsCount = 2;
  d.campaigns.campaignsCount = 2;
  d.campaigns.averageOpenRatePercent = 39.6;
  d.offerings.totalAmount = 1234.5;
  const auto first = AnalyticsQuickStatsGrid::firstStrip(d);
  // (9 - 10) / 10 = -10%; a fall is not marked positive.
  EXPECT_EQ(first[0].badge, "-10% r/r");
  EXPECT_FALSE(first[0].positive);
  EXPECT_EQ(first[3].badge, "50% z sakramentami");
  EXPECT_FALSE(first[3].positive);
  EXPECT_EQ(first[2].badge, "0 konkordatowych");
  const auto second = AnalyticsQuickStatsGrid::secondStrip(d);
  // Half a złoty rounds up here: 1234.5 becomes 1235.
  EXPECT_EQ(second[1].figure, "1235 zł");
  EXPECT_EQ(second[3].figure, "40%");
  EXPECT_FALSE(second[3].positive) << "the unrounded rate is below 40";
  // The limit of 900 belongs to the single row; one pixel less splits the strips.
  EXPECT_TRUE(AnalyticsQuickStatsGrid::sharesOneRow(900));
  EXPECT_FALSE(AnalyticsQuickStatsGrid::sharesOneRow(899));

  // Three insights are one more than the banner shows when folded, which is what brings up the
  // toggle. With two there is nothing to unfold and no button.
  std::vector<AiInsightItem> insights(3);
  for (int i = 0; i < 3; ++i) insights[i] = {QString("id%1").arg(i), QString("T%1").arg(i), "D", "C", AiInsightType::anomaly, 60, "R", "1%"};
  AnalyticsAiInsightsBanner banner(insights);
  EXPECT_EQ(banner.shownCount(), 2);
  auto *toggle = banner.findChild<QToolButton *>("insightsToggle");
  ASSERT_NE(toggle, nullptr);
  EXPECT_EQ(toggle->text(), "Wszystkie (3) ▼");
  toggle->click();
  EXPECT_EQ(banner.shownCount(), 3);
  EXPECT_EQ(AnalyticsAiInsightsBanner::clipboardText({insights[0], insights[1]}),
            "• T0\n  D\n  Wskazówka: R\n\n• T1\n  D\n  Wskazówka: R\n");
  AnalyticsAiInsightsBanner two({insights[0], insights[1]});
  EXPECT_EQ(two.findChild<QToolButton *>("insightsToggle"), nullptr);

  ComparativeAnalyticsData cmp;
  cmp.years = {2023, 2024};
  cmp.baseYear = 2023;
  // The change is set by hand and not derived from the values 10 and 1234.5, so each row can probe
  // one case of rounding or sorting.
  const auto row = [](const char *label, const char *unit, std::optional<double> change) {
    MetricComparisonRow r{label, unit, {}, {}};
    r.valuesByYear.set(2023, 10);
    r.valuesByYear.set(2024, 1234.5);
    r.changePercentByYear.set(2023, 0.0);
    r.changePercentByYear.set(2024, change);
    return r;
  };
  cmp.rows = {row("Liczba Chrztów", "aktów", -0.4), row("Suma Ofiar i Wpływów", "PLN", 2.5), row("Brak", "x", std::nullopt),
              row("Alfa", "x", 10)};
  // The sign comes from the unrounded value, so -0.4 shows as "-0%"; 2.5 rounds away from zero to
  // 3.
  EXPECT_EQ(AnalyticsMultiYearTab::badgeText(cmp.rows[0], 2024, 2023), "-0%");
  EXPECT_EQ(AnalyticsMultiYearTab::badgeText(cmp.rows[1], 2024, 2023), "+3%");
  EXPECT_EQ(AnalyticsMultiYearTab::badgeText(cmp.rows[1], 2023, 2023), "") << "the base year has no badge";
  EXPECT_EQ(AnalyticsMultiYearTab::valueText(cmp.rows[1], 2024), "1235 zł");
  // Units other than money lose the fraction: the same 1234.5 is 1235 zł above but 1234 here.
  EXPECT_EQ(AnalyticsMultiYearTab::valueText(cmp.rows[0], 2024), "1234");
  // The order by growth is 10, 2.5, -0.4 and then the row without a change, which stands behind
  // every real figure.
  const auto growth = AnalyticsMultiYearTab::shownRows(cmp, "", "growth_desc");
  EXPECT_EQ(growth[0].label, "Alfa");
  EXPECT_EQ(growth[3].label, "Brak") << "no change counts as -999";
  EXPECT_EQ(AnalyticsMultiYearTab::shownRows(cmp, "", "name_asc")[0].label, "Alfa");
  EXPECT_TRUE(AnalyticsMultiYearTab::shownRows(cmp, "zzz", "default").empty());
}

TEST_F(AnalyticsScreens, FamilyAnalyticsPageShowsTheRegister) {
  ParishSetupState state;
  state.parishConfiguration = ParishConfiguration({.id = "p1", .name = "Parafia św. Jana"});
  // The date is fixed so that ages and months do not move with the clock. Born in 1980 and 1982,
  // the members are 46 and 44 in 2026 and both fall into 36-60.
  const FamilyAnalyticsData d = await(computeFamilyAnalytics(parish.db, "p1", QDateTime(QDate(2026, 1, 15), QTime(12, 0), Qt::LocalTime)));
  EXPECT_EQ(d.totalFamilies, 1);
  EXPECT_EQ(d.totalMembers, 2);
  EXPECT_EQ(d.familiesNeedingAttention, 1);
  EXPECT_EQ(d.ageDistribution.value("36-60"), 2);
  EXPECT_EQ(d.functionDistribution.value("Mąż"), 1);
  ASSERT_EQ(d.monthlyGrowth.size(), 12u);
  // The twelve months end with the month of the given date, so January 2026 reaches back to
  // February 2025.
  EXPECT_EQ(d.monthlyGrowth.front().month.date(), QDate(2025, 2, 1));
  EXPECT_EQ(d.monthlyGrowth.back().familyCount, 1);
  // Only the years are subtracted, and the upper limit belongs to the lower group: 2026 - 1966 =
  // 60 is still 36-60, while 61 is 60+.
  EXPECT_EQ(familyAgeBucket(2026, 2026), "0-18");
  EXPECT_EQ(familyAgeBucket(2007, 2026), "19-35");
  EXPECT_EQ(familyAgeBucket(1966, 2026), "36-60");
  EXPECT_EQ(familyAgeBucket(1965, 2026), "60+");

  // A set-up without a configuration gives no parish id, and the page has to show that as an error
  // instead of empty figures.
  auto withoutParish = familyContainer(parish.db, ParishSetupState{});
  auto page = std::make_unique<FamilyAnalyticsPage>(*withoutParish, &window);
  page->show();
  ASSERT_TRUE(processEventsUntil([&] { return page->shownState() == "error"; }, 8000));
  EXPECT_TRUE(find<QLabel>("familyAnalyticsErrorText")->text().contains("Parish ID not found"));
  // The page goes before the next one is built, so that find does not meet widgets of both.
  page.reset();

  auto withParish = familyContainer(parish.db, state);
  auto *shown = new FamilyAnalyticsPage(*withParish, &window);
  shown->resize(window.size());
  shown->show();
  ASSERT_TRUE(processEventsUntil([&] { return shown->shownState() == "data"; }, 8000));
  EXPECT_EQ(find("cardFamilies")->findChild<QLabel *>("statValue")->text(), "1");
  EXPECT_EQ(find("cardLife")->findChild<QLabel *>("statValue")->text(), "2 / 0");
  analyticsShot(&window, "family_analytics_desktop");
  window.resize(560, 1000);
  // The wide page is deleted and a new one built at the new size, as the window does not resize
  // its children.
  delete shown;
  auto *narrow = new FamilyAnalyticsPage(*withParish, &window);
  narrow->resize(window.size());
  narrow->show();
  ASSERT_TRUE(processEventsUntil([&] { return narrow->shownState() == "data"; }, 8000));
  analyticsShot(&window, "family_analytics_narrow");
  // Deleted here and not left to TearDown, because the container it refers to is a local that ends
  // with this test body.
  delete narrow;
}
