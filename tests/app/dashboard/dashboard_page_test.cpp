// The home page "/" driven offscreen: the view by role, warm-up and width,
// the sections' texts, the chooser opening each register's form, the
// health dialog's cards, the sections' entrances and the loading spinner in
// virtual time, and a look at each layout (PNG files under
// $TMPDIR/dashboard_shots).

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include "support/widget_input.h"

#include "app/dashboard/data_quality_fixture.h"
#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/motion/fade_scale_effect.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/buttons/elided_label.h"
#include "core/providers/repository_providers.h"
#include "features/sacraments/sacrament_providers.h"
#include "core/registers/ui/register_form_dialog.h"
#include "core/services/network/ntp_drift_guard.h"
#include "core/parish/current_parish_provider.h"
#include "core/router/app_router.h"
#include "data/local/app_database_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "features/dashboard_home/presentation/pages/dashboard_home_page.h"
#include "features/dashboard_home/presentation/widgets/app_health_status_dialog.h"
#include "features/dashboard_home/presentation/widgets/dashboard_sections.h"
#include "features/dashboard_home/presentation/widgets/dashboard_ui.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"
#include "platform/router/router.h"
#include "support/interface_language.h"
#include "support/render_file.h"
#include "support/shown_texts.h"

using namespace sarvel;
using namespace sarvel::test;
using platform::state::Override;
using platform::state::ProviderContainer;

namespace {

// A stream that hands its value over during the subscribe call and then stays silent. It reports
// no error, and cancelling does nothing because there is no source to stop.
template <typename T>
platform::state::Stream<T> once(T value) {
  return platform::state::Stream<T>([value](auto onData, auto) {
    onData(value);
    return platform::state::Subscription([] {});
  });
}

// Finishes its build with a default state, so the page meets no pending parish setup.
class PageNoSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
};

// The optional time is the mass time, kept apart from the time of day inside the date; the
// upcoming list prefers it when present. The parish id matches the one start() makes current.
Intention intentionAt(const QString &id, QDateTime when, const QString &text, std::optional<QString> time = {}) {
  Intention i;
  i.id = id;
  i.intentionDate = when;
  i.time = time;
  i.description = text;
  i.parishId = QStringLiteral("p1");
  return i;
}

// A window with the router's root view and a container over a local
// database of two parishes; the page under test sits in the root view.
class DashboardPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Entrances are off by default so that layout tests see finished widgets. A motion test
    // switches them on before it builds the page. The setting is global and is reset in TearDown.
    motion::setReduceMotion(true);
    DashboardHomePage::setRealtimeActivatorEnabled(false);
    // These two acts of 2026 are the "2" that the statistics test expects before it adds a third.
    local.baptism("b1", "1/2026", "Jan", "Nowak", localSeconds(2026, 3, 1));
    local.baptism("b2", "2/2026", "Anna", "Kowalska", localSeconds(2026, 4, 1));
    platform::router::RouterConfig config;
    config.routes.push_back(platform::router::TopRoute::plain(
        {"/", "home", [](const platform::router::RouteState &) -> QWidget * { return new QLabel("root"); }, {}}));
    // Gives the dashboard's destinations plain stub pages, so the router knows their paths without
    // building the real register pages.
    for (const char *name : {"baptisms", "confirmations", "marriages", "funerals", "printouts", "families", "offerings",
                             "settings", "intentions"})
      config.routes.push_back(platform::router::TopRoute::plain(
          {QStringLiteral("/") + name, name, [](const platform::router::RouteState &) -> QWidget * { return new QLabel; }, {}}));
    router = std::make_shared<platform::router::Router>(std::move(config));
  }
  void TearDown() override {
    // The window goes first: it owns the router's view and, through it, the page built on the
    // container. After the container is gone the global pointer is cleared, as it would otherwise
    // dangle.
    window.reset();
    container.reset();
    platform::state::ProviderContainer::setGlobal(nullptr);
    DashboardHomePage::setRealtimeActivatorEnabled(true);
    motion::setReduceMotion(std::nullopt);
  }

  // Builds the container and brings the router to rest on "/". Call it once per test, before
  // showPage(), and after setting motion, language or clock. Without a parish name there is no
  // current parish.
  void start(std::optional<QString> parishName, bool parishioner = false, std::vector<Override> extra = {}) {
    std::optional<CurrentParishInfo> parish;
    if (parishName) parish = CurrentParishInfo{QStringLiteral("p1"), *parishName, {}, {}};
    std::vector<Override> overrides{
        routerProvider.overrideWithValue(router),
        appDatabaseProvider.overrideWithValue(local.db),
        sacramentRepositoryProvider.overrideWithValue(std::make_shared<SacramentRepositoryImpl>(local.db)),
        currentParishProvider.overrideWithValue(parish),
        parishSetupNotifierProvider.overrideWith([] { return std::make_shared<PageNoSetup>(); }),
        isParishionerUserProvider.overrideWithValue(parishioner),
        dashboardInitProvider.overrideWith([this](platform::state::Ref) -> QCoro::Task<bool> {
          // Counts the runs of the warm-up, which lets the portal test prove that it was not
          // started at all.
          ++warmUps;
          co_return true;
        }),
        upcomingIntentionsUiProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<std::vector<Intention>> {
          // The first intention has no mass time and lies at 07:00 on 16 June. The second is dated
          // 17 June 13:55 but has the mass time 18:30, so the two tell both sources of the shown
          // time apart.
          const QDateTime day(QDate(2026, 6, 16), QTime(0, 0), Qt::LocalTime);
          co_return std::vector<Intention>{
              intentionAt("i1", day.addSecs(7 * 3600), QStringLiteral("Za śp. Jana Kowalskiego")),
              intentionAt("i2", day.addDays(1).addSecs(13 * 3600 + 55 * 60), QStringLiteral("O zdrowie dla Marii"),
                          QStringLiteral("18:30"))};
        })};
    // Extras go after the defaults. The loading test passes dashboardInitProvider a second time
    // this way and relies on the later entry taking effect.
    for (auto &o : extra) overrides.push_back(std::move(o));
    container = std::make_unique<ProviderContainer>(std::move(overrides));
    ProviderContainer::setGlobal(container.get());
    container->read(routerProvider);
    window = std::make_unique<QWidget>();
    // The view becomes the window's child, so destroying the window also destroys the routes and
    // the page in it.
    router->view()->setParent(window.get());
    router->start();
    // Lets the root route finish arriving before a page is shown. These 500 ms are not part of
    // elapsed, which starts from the page.
    local.time.advance(500);
    router->finishTransitions();
  }

  // Sizes the window, the view and the page before showing them, so the first layout is already
  // the one for this width. It returns once the loading view is gone, so a test of that view must
  // build its page itself.
  DashboardHomePage *showPage(int width, int height = 900) {
    window->resize(width, height);
    router->view()->resize(width, height);
    page = new DashboardHomePage(*container, router->view());
    page->resize(width, height);
    page->QWidget::show();
    window->show();
    EXPECT_TRUE(processEventsUntil([&] { return page->viewKey() != "loading"; }));
    return page;
  }

  // Saves a picture for a person to look at; the check covers the writing of the file, not what it
  // shows. The 150 ms of events let pending layout and painting finish first.
  void shoot(QWidget *w, const QString &name) {
    const QString folder = QDir::temp().filePath(QStringLiteral("dashboard_shots"));
    QDir().mkpath(folder);
    processEventsUntil([] { return false; }, 150);
    EXPECT_TRUE(saveWidgetRender(w, folder + u'/' + name + QStringLiteral(".png")));
  }

  // A closed route (and a dialog's redrawn content) goes by deleteLater,
  // which a bare processEvents outside an event loop leaves for later.
  static void dropClosed() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  // Gives the route on top of the stack, or null when none is open. Closed routes are dropped
  // first, since one still waiting for deletion would be found among the children. The search
  // stays at direct children, where the last one is the newest.
  ModalRoute *topRoute() {
    dropClosed();
    const auto routes = router->view()->findChildren<ModalRoute *>(QString(), Qt::FindDirectChildrenOnly);
    return routes.isEmpty() ? nullptr : routes.last();
  }

  // Virtual time since the view was built, moved in whole frames so that
  // the last frame falls on the time asked for.
  void runTo(qint64 ms) {
    // The argument is a point in time, not a step: runTo(400) after runTo(96) advances by 304 ms.
    // Times must therefore not go backwards within a test.
    local.time.advance(ms - elapsed);
    elapsed = ms;
    QCoreApplication::processEvents();
  }
  // Null for an existing widget means it has no entrance effect, either because it has settled or
  // because it never had one. A missing widget fails the test, so the two cases are not confused.
  FadeScaleEffect *entering(const char *name) {
    auto *w = page->findChild<QWidget *>(name);
    EXPECT_TRUE(w) << name;
    return w ? dynamic_cast<FadeScaleEffect *>(w->graphicsEffect()) : nullptr;
  }
  // The same lookup by type, for sections found without an object name; it takes the first widget
  // of that type in the page.
  template <typename T>
  FadeScaleEffect *entering() {
    auto *w = page->findChild<T *>();
    EXPECT_TRUE(w);
    return w ? dynamic_cast<FadeScaleEffect *>(w->graphicsEffect()) : nullptr;
  }
  // Looks through the whole widget tree, so an effect left on a nested part is found as well; 0
  // means all entrances have ended.
  int entranceCount() const {
    int n = 0;
    for (auto *w : page->findChildren<QWidget *>())
      if (dynamic_cast<FadeScaleEffect *>(w->graphicsEffect())) ++n;
    return n;
  }

  // Declared first and so destroyed last, after the container that shares its database.
  DataQualityDatabase local;
  qint64 elapsed = 0;
  std::shared_ptr<platform::router::Router> router;
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<QWidget> window;
  // Not owned here: the router's view is the parent. A test that shows several pages deletes the
  // old one first, because showPage() just overwrites this pointer.
  DashboardHomePage *page = nullptr;
  int warmUps = 0;
};

TEST_F(DashboardPageTest, TheLayoutFollowsTheWindowWidthAndEachIsLookedAt) {
  start(QStringLiteral("Parafia św. Anny"));
  struct Case {
    int width;
    const char *view;
  };
  // 599 and 600 sit on either side of the switch from the mobile to the desktop view.
  for (const Case &c : {Case{599, "mobile"}, Case{600, "desktop"}, Case{960, "desktop"}, Case{1440, "desktop"}}) {
    showPage(c.width, c.width < 600 ? 1800 : 1400);
    EXPECT_EQ(page->viewKey(), c.view) << c.width;
    EXPECT_EQ(page->findChild<QWidget *>("mobileTopBar") != nullptr, c.width < 600) << c.width;
    // The health card loads on its own after the view has appeared; waiting for it keeps a loading
    // state out of the picture.
    ASSERT_TRUE(processEventsUntil([&] {
      auto *card = page->findChild<DatabaseHealthCard *>();
      return card && card->stateKey() == "data";
    }));
    shoot(page, QStringLiteral("dashboard_%1").arg(c.width));
    delete page;
    page = nullptr;
  }
}

TEST_F(DashboardPageTest, APortalAccountGetsThePortalAndNoWarmUp) {
  start(QStringLiteral("Parafia"), true);
  // At this width another account would get the desktop view, so the portal here comes from the
  // role and not from the size.
  showPage(1200);
  EXPECT_EQ(page->viewKey(), "portal");
  EXPECT_EQ(warmUps, 0);
}

TEST_F(DashboardPageTest, ThePlaceholderNameAddressesThePastorButShowsNoParish) {
  // The blanks around the name are deliberate: the placeholder has to be recognised in spite of
  // them. The place line then starts with the general word "Parafia" instead of the name.
  start(QStringLiteral(" Moja Parafia "));
  showPage(1200);
  EXPECT_EQ(page->findChild<QLabel *>("dashboardGreeting")->text(), "Szczęść Boże, Księże Proboszczu!");
  EXPECT_TRUE(page->findChild<QLabel *>("dashboardPlaceLine")->text().startsWith("Parafia • "));
  delete page;
  showPage(500, 1600);
  // On mobile the label must be absent altogether, not merely empty.
  EXPECT_EQ(page->findChild<QLabel *>("topBarParish"), nullptr);
}

// The line under the greeting holds the parish and the day: a long name on a
// long day of a longer language takes a second line instead of running out.
TEST_F(DashboardPageTest, TheParishAndTheDayFitUnderTheGreetingOnALongDay) {
  InterfaceLanguage italian(QStringLiteral("it"));
  // Set before the page is built, so that its day is Sunday, 20 December 2026, one of the longer
  // dates in Italian.
  local.time.source().setNow(QDateTime(QDate(2026, 12, 20), QTime(10, 0), Qt::UTC));
  start(QStringLiteral("Parafia św. Jana Chrzciciela w Krakowie"));
  showPage(1000);
  ASSERT_EQ(page->viewKey(), "desktop");
  // Collects the cut texts of the whole page, but just the entries naming the place line matter
  // here; the rest are printed to help when the check fails.
  const QStringList cut = cutTextsIn(page);
  EXPECT_TRUE(cut.filter(QStringLiteral("dashboardPlaceLine")).isEmpty()) << cut.join(QLatin1Char('\n')).toStdString();
  auto *place = page->findChild<ElidedLabel *>("dashboardPlaceLine");
  ASSERT_TRUE(place);
  EXPECT_TRUE(place->fullText().endsWith(QStringLiteral("domenica, 20 dicembre 2026"))) << place->fullText().toStdString();
  EXPECT_FALSE(place->isElided());
  // Two visible lines without eliding show that the text was wrapped; the width of 1000 is too
  // narrow for one line.
  EXPECT_EQ(place->visibleLines().size(), 2);
}

TEST_F(DashboardPageTest, TheStatisticsCountTheYearAndTheBookAndTheUpcomingRowsShowTheirTime) {
  start(QStringLiteral("Parafia św. Anny"));
  showPage(1200);
  auto *stats = page->findChild<DashboardStatsGrid *>();
  ASSERT_TRUE(stats);
  // The counts arrive through a stream after the page is shown, so the first figure has to be
  // waited for.
  ASSERT_TRUE(processEventsUntil([&] { return stats->yearText(SacramentType::baptism) == "2"; }));
  EXPECT_EQ(stats->totalText(SacramentType::baptism), "Ogółem: 2");
  EXPECT_EQ(stats->headerText(), "Statystyki sakramentów (2026)");
  // The grid found above is kept and asked again, so this also checks that a write updates the
  // same widget in place.
  local.baptism("b3", "3/2026", "Ewa", "Lis", localSeconds(2026, 5, 1));
  ASSERT_TRUE(processEventsUntil([&] { return stats->yearText(SacramentType::baptism) == "3"; }));
  // The mass time, not the moment the intention was written down (13:55);
  // a date without a mass time keeps its own time of day.
  QStringList whens;
  for (auto *l : page->findChildren<QLabel *>("upcomingWhen")) whens << l->text();
  EXPECT_TRUE(whens.contains("16.06.2026, 07:00")) << whens.join(" | ").toStdString();
  EXPECT_TRUE(whens.contains("17.06.2026, 18:30")) << whens.join(" | ").toStdString();
}

TEST_F(DashboardPageTest, TheChooserOpensEachRegistersEmptyFormOverTheDashboard) {
  start(QStringLiteral("Parafia św. Anny"));
  showPage(1200);
  // Runs four rounds on one page, so each round has to leave no route open for the next.
  for (const char *type : {"baptism", "confirmation", "marriage", "funeral"}) {
    showAddSacramentModal(page, *container);
    router->finishTransitions();
    // A guarded pointer, because choosing a tile closes and deletes the chooser. It then turns
    // null and can still be compared with the new top route.
    QPointer<ModalRoute> chooser = topRoute();
    ASSERT_TRUE(chooser) << type;
    auto *tile = chooser->findChild<DashboardHoverTile *>(QStringLiteral("chooser_") + type);
    ASSERT_TRUE(tile) << type;
    EXPECT_EQ(chooser->findChild<DashboardHoverTile *>("chooser_firstCommunion"), nullptr);
    tile->tap();
    ASSERT_TRUE(processEventsUntil([&] {
      // Repeated in every pass, since closing the chooser and opening the form are separate
      // transitions and the second may start only after events have run.
      router->finishTransitions();
      ModalRoute *top = topRoute();
      return top && top != chooser && top->findChild<RegisterFormDialog *>();
    })) << type;
    ModalRoute *form = topRoute();
    // topRoute() has just dropped the closed routes, so a size of 1 means that the form alone is
    // open.
    EXPECT_EQ(router->view()->findChildren<ModalRoute *>(QString(), Qt::FindDirectChildrenOnly).size(), 1)
        << "the chooser closed before the form opened";
    form->pop();
    router->finishTransitions();
    // Waits until the popped form is really gone, or the next round could take it for its chooser.
    processEventsUntil([&] { return topRoute() == nullptr; }, 2000);
  }
}

TEST_F(DashboardPageTest, TheHealthDialogShowsTheClockOffsetAndTheRefusedEntries) {
  std::vector<OutboxEntryView> refused;
  // Seven entries are more than the dialog lists: the title gives the full number, 7, while five
  // rows are shown.
  for (int i = 0; i < 7; ++i)
    refused.push_back({QStringLiteral("e%1").arg(i), QStringLiteral("baptisms"), QStringLiteral("rec-%1").arg(i), "{}", 10,
                       QStringLiteral("error"), 1, {}});
  start(QStringLiteral("Parafia św. Anny"), false,
        {outboxErrorRowsProvider.overrideWith([refused](const platform::state::Ref &) {
           return once(refused);
         }),
         ntpDriftOffsetProvider.overrideWith(
             [](const platform::state::Ref &) { return once(qint64(-2500)); })});
  // Both streams deliver while being subscribed to, yet the dialog still needs events to redraw,
  // hence the wait for the title below.
  showPage(1200);
  showAppHealthStatusDialog(page, *container);
  router->finishTransitions();
  ModalRoute *route = topRoute();
  ASSERT_TRUE(route);
  auto *dialog = route->findChild<AppHealthStatusDialog *>();
  ASSERT_TRUE(dialog);
  ASSERT_TRUE(processEventsUntil([&] { return dialog->findChild<QLabel *>("healthOutboxTitle") != nullptr; }));
  EXPECT_TRUE(dialog->findChild<QLabel *>("healthOutboxTitle")->text().endsWith("(7)"));
  // The redrawn content replaces labels that are still waiting for deletion. Without this step the
  // old rows would be counted along with the new ones.
  dropClosed();
  int rows = 0;
  for (auto *l : dialog->findChildren<QLabel *>())
    if (l->text().startsWith("Próby: ")) ++rows;
  EXPECT_EQ(rows, 5);
  // The offset given is -2500 ms; it is shown in whole seconds as -2s, with the half second
  // dropped.
  EXPECT_TRUE(dialog->findChild<QLabel *>("healthClockText")->text().contains(" o -2s "));
  shoot(route, QStringLiteral("health_dialog"));
}

TEST(DashboardEntranceMotion, FadesLinearlyAfterTheDelayWhileTheSlideFollowsItsOwnCurveAndDuration) {
  // The values are the fade's length, the delay, the starting slide as a share of the height, the
  // slide's length and its curve. At 150 of 300 ms the linear fade is at 0.5, while the slide has
  // 0.5³ = 0.125 of its way left.
  const dashboard::EntranceMotion hero{300, 0, -0.03, 300, QEasingCurve::OutCubic};
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(hero, 0).slide, -0.03);
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(hero, 150).opacity, 0.5);
  EXPECT_NEAR(dashboard::entranceAt(hero, 150).slide, -0.03 * 0.125, 1e-9);  // 1 - OutCubic(0.5)
  // Fade and slide share the 200 ms delay but differ in length, so the end is 200 + 550 = 750. At
  // 425 the slide is at 225/450, leaving 0.01; at 650 it is done and the fade is at 450/550.
  const dashboard::EntranceMotion row{550, 200, 0.02, 450};
  EXPECT_EQ(row.endMs(), 750);
  EXPECT_EQ(dashboard::entranceAt(row, 200).opacity, 0.0);
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(row, 425).slide, 0.01);
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(row, 650).slide, 0.0) << "the slide ends before the fade";
  EXPECT_LT(dashboard::entranceAt(row, 650).opacity, 1.0);
  dashboard::EntranceMotion grow{300, 60};
  // Scale follows the fade's timing: still 0.97 at 30, before the delay ends; at 210 it is 150/300
  // of the way, 0.985; past 360 it stays at 1.
  grow.scaleFrom = 0.97;
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(grow, 30).scale, 0.97);
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(grow, 210).scale, 0.985);
  EXPECT_DOUBLE_EQ(dashboard::entranceAt(grow, 400).scale, 1.0);
}

TEST_F(DashboardPageTest, TheWideDesktopEntersPartByPartAndTheLowerRowsEachAsOne) {
  motion::setReduceMotion(false);
  start(QStringLiteral("Parafia św. Anny"));
  showPage(1440, 1400);
  // The slide distances below are shares of a section's height, so this height of 315 is also the
  // base of the first row's expected shift.
  ASSERT_EQ(page->findChild<SacramentsAnalyticsLiveChart *>()->height(), 315) << "the two-row arrangement";
  EXPECT_EQ(entering("dashboardHero")->opacity(), 0.0);
  runTo(96);
  auto *hero = entering("dashboardHero");
  ASSERT_TRUE(hero);
  // The header has no delay, so 96 ms into a 300 ms fade gives 0.32.
  EXPECT_NEAR(hero->opacity(), 96 / 300.0, 1e-6);
  const int heroHeight = page->findChild<QWidget *>("dashboardHero")->height();
  EXPECT_LT(hero->shift(), 0) << "the header comes from above";
  // The shift lies strictly between the start, 3% of the height upwards, and rest, so the slide is
  // under way.
  EXPECT_GT(hero->shift(), -0.03 * heroHeight);
  EXPECT_GT(entering("dashboardHub")->shift(), 0) << "the hub comes from below";
  EXPECT_EQ(entering<DashboardStatsGrid>()->opacity(), 0.0) << "the statistics wait 100 ms";
  EXPECT_EQ(entering<SacramentsAnalyticsLiveChart>()->opacity(), 0.0);

  runTo(400);
  // The first row starts at 150 ms: at 400 it has run 250 of 500 ms of fade and 250 of 450 ms of
  // slide. The shift is 0.02 × 315 = 6.3 px, of which 4/9, or 2.8 px, are left.
  for (FadeScaleEffect *first : {entering<SacramentsAnalyticsLiveChart>(), entering<UpcomingIntentionsList>()}) {
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->opacity(), 250 / 500.0, 1e-6);
    EXPECT_NEAR(first->shift(), 0.02 * 315 * (1 - 250 / 450.0), 1e-6);
  }
  // The second row starts at 200 ms and is 410 high: 200/550 of its fade is done, and 5/9 of 8.2
  // px, about 4.6 px, are left to slide.
  for (FadeScaleEffect *second : {entering<DatabaseHealthCard>(), entering<RecentActivityTabs>()}) {
    ASSERT_TRUE(second);
    EXPECT_NEAR(second->opacity(), 200 / 550.0, 1e-6);
    EXPECT_NEAR(second->shift(), 0.02 * 410 * (1 - 200 / 450.0), 1e-6);
  }
  EXPECT_EQ(page->findChild<QWidget *>("dashboardLowerSection")->graphicsEffect(), nullptr)
      << "the section does not fade as one block";

  // The first row ends at 150 + 500 = 650 and the second at 200 + 550 = 750, so this moment falls
  // between them.
  runTo(672);
  EXPECT_EQ(entering<SacramentsAnalyticsLiveChart>(), nullptr) << "the first row has settled";
  EXPECT_EQ(entering("dashboardHero"), nullptr);
  ASSERT_TRUE(entering<RecentActivityTabs>()) << "the second row is still entering";
  EXPECT_GT(entering<RecentActivityTabs>()->opacity(), 0.8);
  // Past 750, the last end, the effects must be removed and not just stand at full opacity.
  runTo(768);
  EXPECT_EQ(entranceCount(), 0);
  shoot(page, QStringLiteral("dashboard_entered_1440"));
}

TEST_F(DashboardPageTest, TheNarrowDesktopFadesEachLowerSectionOnItsOwnWithoutSliding) {
  motion::setReduceMotion(false);
  start(QStringLiteral("Parafia św. Anny"));
  showPage(900, 1800);
  // At 240 the sections are 90, 60 and 40 ms into their fades, which means starts at 150, 180 and
  // 200 ms. The activity tabs start at 250 and are still invisible.
  runTo(240);
  auto *chart = entering<SacramentsAnalyticsLiveChart>();
  ASSERT_TRUE(chart);
  EXPECT_NEAR(chart->opacity(), 90 / 500.0, 1e-6);
  EXPECT_EQ(chart->shift(), 0.0);
  EXPECT_NEAR(entering<UpcomingIntentionsList>()->opacity(), 60 / 500.0, 1e-6);
  EXPECT_NEAR(entering<DatabaseHealthCard>()->opacity(), 40 / 500.0, 1e-6);
  EXPECT_EQ(entering<RecentActivityTabs>()->opacity(), 0.0);
  // The chart ended at 650. The tabs have run 672 - 250 = 422 of 550 ms and end at 800, which is
  // why the last check is at 816.
  runTo(672);
  EXPECT_EQ(entering<SacramentsAnalyticsLiveChart>(), nullptr);
  ASSERT_TRUE(entering<RecentActivityTabs>());
  EXPECT_NEAR(entering<RecentActivityTabs>()->opacity(), 422 / 550.0, 1e-6);
  runTo(816);
  EXPECT_EQ(entranceCount(), 0);
}

TEST_F(DashboardPageTest, TheMobileGreetingSlidesDownTheButtonsGrowAndTheRestFadesInTurn) {
  motion::setReduceMotion(false);
  start(QStringLiteral("Parafia św. Anny"));
  showPage(500, 1800);
  runTo(48);
  auto *hero = entering("dashboardHero");
  ASSERT_TRUE(hero);
  EXPECT_LT(hero->shift(), 0);
  // The buttons wait 60 ms, so at 48 they still stand at their starting scale.
  EXPECT_DOUBLE_EQ(entering("dashboardQuickButtons")->scale(), 0.97);
  runTo(208);
  // 208 - 60 = 148 of 300 ms have run, which gives a scale of about 0.985. The year counts started
  // at 100 and are 108 of 350 ms into their fade.
  EXPECT_NEAR(entering("dashboardQuickButtons")->scale(), 0.97 + 0.03 * 148 / 300.0, 1e-6);
  EXPECT_NEAR(entering("dashboardYearCounts")->opacity(), 108 / 350.0, 1e-6);
  EXPECT_EQ(entering<RecentActivityTabs>()->opacity(), 0.0);
  // The shortcuts fade without growing, so their scale is 1 even during the entrance.
  EXPECT_EQ(entering("dashboardShortcuts")->scale(), 1.0);
  // The buttons ended at 60 + 300 = 360. The tabs started at 260 and so are 108 ms into their 550.
  runTo(368);
  EXPECT_EQ(entering("dashboardQuickButtons"), nullptr);
  ASSERT_TRUE(entering<RecentActivityTabs>());
  EXPECT_NEAR(entering<RecentActivityTabs>()->opacity(), 108 / 550.0, 1e-6);
  EXPECT_EQ(entering<RecentActivityTabs>()->shift(), 0.0);
  runTo(816);
  EXPECT_EQ(entranceCount(), 0);
  shoot(page, QStringLiteral("dashboard_entered_500"));
  auto *scroll = page->findChild<QScrollArea *>("dashboardScroll");
  // A section with too large a minimum width would widen the scrolled column past the viewport and
  // push content out of sight at the side.
  EXPECT_LE(scroll->widget()->width(), scroll->viewport()->width()) << "no section holds the column wider than the window";
  auto *description = page->findChild<QLabel *>("healthDescription");
  ASSERT_TRUE(description);
  // The label's maximum height is the limit of two lines. The text must fit it at the label's
  // actual width, and the ellipsis below shows that it was shortened to do so.
  EXPECT_LE(description->heightForWidth(description->width()), description->maximumHeight()) << "two lines at most";
  EXPECT_TRUE(description->text().endsWith(u'…')) << description->text().toStdString();
}

TEST_F(DashboardPageTest, UnderReducedMotionNothingEntersAndTheSpinnerStandsStill) {
  start(QStringLiteral("Parafia św. Anny"));
  // One mobile and one wide desktop width, as the two views set up their entrances differently.
  for (int width : {500, 1440}) {
    showPage(width, 1600);
    EXPECT_EQ(entranceCount(), 0) << width;
    delete page;
    page = nullptr;
  }
  // A spinner of its own, since showPage() returns only after the loading view has gone.
  DashboardLoadingSpinner still;
  still.show();
  runTo(250);
  EXPECT_FALSE(still.isTurning());
  EXPECT_EQ(still.phase(), 0.0);
}

TEST_F(DashboardPageTest, TheLoadingViewTurnsItsSpinnerUntilTheWarmUpCompletes) {
  motion::setReduceMotion(false);
  start(QStringLiteral("Parafia św. Anny"), false,
        {dashboardInitProvider.overrideWith([](platform::state::Ref) -> QCoro::Task<bool> {
          co_await platform::system::delay(2000);
          co_return true;
        })});
  // Does the steps of showPage() without its wait, which would run until the loading view had
  // ended.
  window->resize(1200, 900);
  page = new DashboardHomePage(*container, router->view());
  page->resize(1200, 900);
  page->QWidget::show();
  window->show();
  QCoreApplication::processEvents();
  ASSERT_EQ(page->viewKey(), "loading");
  auto *spinner = page->findChild<DashboardLoadingSpinner *>("dashboardLoadingSpinner");
  ASSERT_TRUE(spinner);
  EXPECT_EQ(spinner->size(), QSize(44, 44));
  runTo(256);
  EXPECT_TRUE(spinner->isTurning());
  // The phase is the part of a turn done, at one turn per 1000 ms: 256 ms gives 0.256.
  EXPECT_NEAR(spinner->phase(), 0.256, 1e-6);
  shoot(page, QStringLiteral("dashboard_loading"));
  // The picture taken in between must not move the spinner, as its phase follows virtual time and
  // not the real time spent on saving.
  runTo(752);
  EXPECT_NEAR(spinner->phase(), 0.752, 1e-6);
  runTo(1264);
  // 1264 ms is one full turn and 264 ms more, so the phase starts again from 0 instead of growing
  // past 1.
  EXPECT_NEAR(spinner->phase(), 0.264, 1e-6) << "a new turn";
  // Goes past the 2000 ms of the warm-up; the view then changes once events have run.
  runTo(2200);
  EXPECT_TRUE(processEventsUntil([&] { return page->viewKey() == "desktop"; }));
}

}  // namespace
