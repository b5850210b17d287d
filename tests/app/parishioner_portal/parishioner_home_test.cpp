// The parishioner's home page at "/": its blocks, its grid at the widths
// where it changes, the Mass card from the parish's schedule and its actions.

#include <gtest/gtest.h>

#include <QDir>
#include <QLabel>
#include "support/widget_input.h"
#include <QToolButton>

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/router/app_router.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/presentation/pages/parishioner_dashboard_page.h"
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"
#include "platform/router/router.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "support/render_file.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;
using test::processEventsUntil;

// Replaces the community prayer provider when start() is called with emptyWall set, so the page
// can be checked with no "portalPrayer" rows at all. Without the override the provider's own
// notifier supplies the requests.
class EmptyWall : public CommunityPrayerNotifier {
 public:
  std::vector<CommunityPrayerRequest> build() override { return {}; }
};

// A test calls start() first, because openPage() dereferences the container that start() builds.
// Pages are children of the window, and TearDown() deletes them there before the container they
// were built on goes away.
class ParishionerHome : public ::testing::Test {
 protected:
  std::shared_ptr<platform::router::Router> router;
  std::unique_ptr<ProviderContainer> container;
  QWidget window;

  void start(const QString &visitedName, bool emptyWall = false) {
    platform::router::RouterConfig cfg;
    // Each route builds an empty widget: the tests read only the router's location, never the page
    // behind it.
    auto blank = [](const platform::router::RouteState &) -> QWidget * { return new QWidget; };
    // "/offerings" is registered too, so a tap that leaves the location at "/" cannot be explained
    // by a route that does not exist.
    for (const char *path : {"/", "/offerings", "/parishioner/readings", "/parishioner/prayer-wall", "/parishioner/sacraments"})
      cfg.routes.push_back(platform::router::TopRoute::plain({QString::fromLatin1(path), QString::fromLatin1(path), blank, {}}));
    router = std::make_shared<platform::router::Router>(std::move(cfg));
    const ParishionerHomeParishInfo home{QStringLiteral("pa"), QStringLiteral("Parafia św. Jakuba"), QStringLiteral("Toruń"),
                                         QStringLiteral("Diecezja Toruńska")};
    // The visited parish is a copy of the home one with another name and the same id "pa", so
    // between the tests only the name decides whether the chip shows.
    ParishionerHomeParishInfo visited = home;
    visited.name = visitedName;
    // No back end: the Mass card waits for a schedule the test gives.
    std::vector<platform::state::Override> o{routerProvider.overrideWithValue(router),
                                             supabaseProvider.overrideWithValue(std::shared_ptr<platform::backend::SupabaseClient>()),
                                             parishionerHomeParishProvider.overrideWithValue(home),
                                             activeVisitedParishProvider.overrideWithValue(visited),
                                             preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(
                                                 std::make_shared<platform::storage::InMemoryPreferences>()))};
    // The override has to join the list before the list is moved into the container on the next
    // line.
    if (emptyWall) o.push_back(communityPrayerNotifierProvider.overrideWith([] { return std::make_shared<EmptyWall>(); }));
    container = std::make_unique<ProviderContainer>(std::move(o));
    ProviderContainer::setGlobal(container.get());
    window.resize(1100, 900);
    // A child counts as visible only while its window is shown, so the isVisible() checks on the
    // chip depend on this.
    window.show();
  }
  void TearDown() override {
    // findChildren() returns a list of its own, so deleting the children does not disturb the
    // loop.
    for (QWidget *w : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) delete w;
    // Widgets released with deleteLater() are destroyed here, while the container still exists.
    // Several rounds run because handling one event may post another.
    for (int i = 0; i < 5; ++i) {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QCoreApplication::processEvents();
    }
    // The global pointer is cleared before reset() destroys the container, so it never points at a
    // dead one.
    ProviderContainer::setGlobal(nullptr);
    SarvelToast::dismiss();
    container.reset();
  }
  ParishionerDashboardPage *openPage(int width) {
    auto *page = new ParishionerDashboardPage(*container, &window);
    page->resize(width, 900);
    page->show();
    return page;
  }
  // Writes a picture into the temporary directory for a person to look at; nothing is compared
  // with it.
  void shot(QWidget *w, const QString &name) {
    const QString dir = QDir::temp().filePath(QStringLiteral("parishioner_portal"));
    QDir().mkpath(dir);
    sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
  }
};

TEST_F(ParishionerHome, TheGridHasFourColumnsFrom600OfItsOwnWidth) {
  start(QStringLiteral("Parafia św. Jakuba"));
  auto *page = openPage(1100);
  // The limit applies to what is left between the side margins. With 16 on each side, 650 leaves
  // 618 and gives four columns, while 620 leaves 588 and gives two. The order of the widths makes
  // the grid change in both directions.
  const std::pair<int, int> cases[] = {{650, 4}, {620, 2}, {699, 4}, {420, 2}, {1100, 4}};
  for (const auto &[width, columns] : cases) {
    page->resize(width, 900);
    // Read straight after resize() with no turn of the event loop, so the column count has to
    // follow the resize at once.
    EXPECT_EQ(page->gridColumns(), columns) << width;
  }
  EXPECT_EQ(ParishionerDashboardPage::sideMarginFor(650), 16);
  EXPECT_EQ(ParishionerDashboardPage::sideMarginFor(700), 28);
  page->resize(420, 900);
  // Lets the layout and painting settle before the picture is taken.
  TestInput::qWait(50);
  shot(page, QStringLiteral("home_narrow"));
  page->resize(1100, 900);
  TestInput::qWait(50);
  shot(page, QStringLiteral("home_desktop"));
}

TEST_F(ParishionerHome, TheVisitedChipTheWallAndTheMassCardFollowTheirSources) {
  start(QStringLiteral("Parafia św. Jakuba"), true);
  auto *page = openPage(1100);
  EXPECT_FALSE(page->findChild<QLabel *>(QStringLiteral("visitedParishChip"))->isVisible()) << "home and visited are the same";
  EXPECT_TRUE(page->findChildren<QWidget *>(QStringLiteral("portalPrayer")).isEmpty());
  // No schedule: no invented time.
  page->setMassSchedule({});
  // The label is looked up once and read again after the second schedule, so the page has to
  // update this label and not replace it.
  auto *time = page->findChild<QLabel *>(QStringLiteral("portalMassTime"));
  EXPECT_FALSE(time->text().contains(QStringLiteral("18:00")));
  // A schedule of every day: the card names the next one of today, or says none is left.
  const std::vector<ParishMassScheduleEntry> schedule = {{QStringLiteral("06:30"), QStringLiteral("[0,1,2,3,4,5,6]"), {}, {}},
                                                         {QStringLiteral("23:59"), QStringLiteral("[0,1,2,3,4,5,6]"), {}, {}}};
  page->setMassSchedule(schedule);
  // The expected time comes from nextMassOn() and the current clock, so the test runs at whatever
  // hour. At 10:00 the next Mass is 23:59, and the card reads "Dzisiaj o 23:59".
  const auto next = nextMassOn(schedule, QDateTime::currentDateTime());
  if (next) {
    EXPECT_EQ(time->text(), QStringLiteral("Dzisiaj o ") + next->toString(QStringLiteral("HH:mm")));
    // Confession is shown as the half hour before the Mass: 1800 seconds before 23:59 gives "23:29
    // do 23:59".
    EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("portalConfessionTime"))->text(),
              next->addSecs(-1800).toString(QStringLiteral("HH:mm")) + QStringLiteral(" do ") + next->toString(QStringLiteral("HH:mm")));
  } else {
    EXPECT_EQ(time->text(), QStringLiteral("Dzisiaj nie ma już Mszy"));
  }
}

TEST_F(ParishionerHome, VisitingAnotherParishShowsItAndTheActionsGoToPortalPagesOnly) {
  start(QStringLiteral("Parafia Mariacka"));
  auto *page = openPage(1100);
  EXPECT_TRUE(page->findChild<QLabel *>(QStringLiteral("visitedParishChip"))->isVisible());
  EXPECT_EQ(page->findChild<QLabel *>(QStringLiteral("visitedParishChip"))->text(), QStringLiteral("Parafia odwiedzana"));
  // The ASSERT inside returns from the lambda only, which is why the lambda returns nothing. The
  // name is printed to tell which action was missing.
  const auto tap = [&](const char *name) {
    QWidget *w = page->findChild<QWidget *>(QString::fromLatin1(name));
    ASSERT_NE(w, nullptr) << name;
    TestInput::mouseClick(w, Qt::LeftButton, {}, QPoint(10, 10));
    TestInput::qWait(20);
  };
  router->go(QStringLiteral("/"));
  tap("quickOffering");
  EXPECT_EQ(router->location(), QStringLiteral("/")) << "the office's offerings book is not a parishioner's page";
  // The tap still has to be answered: the page stays where it is and leaves a notice.
  EXPECT_FALSE(page->lastNotice().isEmpty());
  tap("quickPrayerWall");
  // The page is a child of the window and not built by the router, so it stays in place and the
  // next tap needs no return to "/".
  EXPECT_EQ(router->location(), QStringLiteral("/parishioner/prayer-wall"));
  tap("quickSacraments");
  EXPECT_EQ(router->location(), QStringLiteral("/parishioner/sacraments"));
  // The first two requests of the wall, and a prayer toggled here.
  const auto rows = page->findChildren<QWidget *>(QStringLiteral("portalPrayer"));
  ASSERT_EQ(rows.size(), 2);
  // A copy taken before the click, so the wait below can see hasPrayed flip against the old value.
  const std::vector<CommunityPrayerRequest> wall = container->read(communityPrayerNotifierProvider);
  auto *chip = rows[0]->findChild<QToolButton *>(QStringLiteral("portalPrayChip"));
  TestInput::mouseClick(chip, Qt::LeftButton);
  ASSERT_TRUE(processEventsUntil([&] { return container->read(communityPrayerNotifierProvider)[0].hasPrayed != wall[0].hasPrayed; }, 2000));
  TestInput::qWait(20);
  // The chips are looked up again instead of reusing the earlier pointer, so the check also holds
  // if the rows were rebuilt after the change.
  const auto after = page->findChildren<QToolButton *>(QStringLiteral("portalPrayChip"));
  ASSERT_FALSE(after.isEmpty());
  // Compared with the notifier's own count, so the test does not depend on whether the click added
  // a prayer or withdrew one.
  EXPECT_TRUE(after[0]->text().contains(QString::number(container->read(communityPrayerNotifierProvider)[0].prayerCount)));
}

}  // namespace
}  // namespace sarvel
