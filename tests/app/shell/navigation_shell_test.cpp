/*
 * Drives the application shell through a fixture harness: starts it at a chosen window size,
 * account, parish or language, then clicks, types or routes and reads back the router's location,
 * widget properties and container state. The bottom bar, drawer, side menu, docked assistant,
 * keyboard bindings, splash and mouse scrolling are covered this way, while a few static routing
 * rules are checked as plain tables. Clicks and route changes take effect through the event loop,
 * so a settle usually stands between an action and its checks. Actions that leave the shell, such
 * as the spotlight, the support entry or the intention form, show up as names in the harness's
 * list of calls.
 */
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLabel>
#include <QScroller>
#include <QPushButton>
#include "support/widget_input.h"

#include "core/widgets/pages/placeholder_page.h"
#include "core/services/session/session_recovery_manager.h"
#include "core/window/app_window.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "features/agent/presentation/providers/agent_provider.h"
#include "features/home/presentation/scaffold_with_navigation.h"
#include "features/home/presentation/side_menu.h"
#include "features/home/presentation/side_menu_item.h"
#include "features/spotlight/data/spotlight_search_service.h"
#include "features/data_quality/presentation/widgets/data_quality_repair_dialog.h"
#include <QAbstractButton>
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "features/splash/presentation/splash_page.h"
#include "l10n/generated/app_localizations.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {
// Gives false both for a hidden widget and for one that was not found, so a negative expectation
// also holds when the shell does not build the widget at all. Visibility is asked relative to the
// scaffold, so it depends on the widgets between the two and not on the top-level window being on
// screen.
bool shown(ShellHarness &h, const char *name) {
  auto *w = h.find<QWidget>(QString::fromLatin1(name));
  return w && w->isVisibleTo(h.find<QWidget>("scaffoldWithNavigation"));
}
// The height stays at 800, so the width alone decides the layout. The settle lets the shell
// rearrange itself before the caller looks at it.
void resizeTo(ShellHarness &h, SarvelApp &app, int width) {
  app.resize(width, 800);
  h.settle();
}
}  // namespace

// Each limit is checked from both sides: 599 is narrow and 600 has the side menu in the layout,
// 959 has no docked assistant and 960 has it. The scaffold pointer taken at 599 is used to the
// end, so resizing has to rearrange the same scaffold and not replace it.
TEST(NavigationShell, LaysOutByWidth) {
  ShellHarness h;
  SarvelApp &app = h.start(QSize(599, 800));
  h.router().go("/baptisms");
  h.settle();
  EXPECT_TRUE(shown(h, "shellMenuButton"));
  EXPECT_TRUE(shown(h, "bottomNavigationBar"));
  auto *scaffold = ScaffoldWithNavigation::current();
  ASSERT_NE(scaffold, nullptr);
  EXPECT_TRUE(scaffold->isNarrow());
  EXPECT_FALSE(scaffold->sideMenu()->isVisibleTo(scaffold));  // inside the closed drawer

  resizeTo(h, app, 600);
  EXPECT_FALSE(shown(h, "shellMenuButton"));
  EXPECT_FALSE(shown(h, "bottomNavigationBar"));
  EXPECT_TRUE(scaffold->sideMenu()->isVisibleTo(scaffold));
  EXPECT_EQ(scaffold->sideMenu()->width(), 250);

  // The assistant docks from 960 on.
  h.container().notifier(agentProvider).toggleSheet();
  h.settle();
  // The assistant was opened at width 600, where it cannot dock, and is not toggled again. The
  // panel that appears at 960 therefore comes from the open state kept in the provider, and the
  // resize alone decides whether it is docked.
  resizeTo(h, app, 959);
  EXPECT_EQ(scaffold->dockedAgentPanel(), nullptr);
  EXPECT_TRUE(shown(h, "floatingAIFab"));
  resizeTo(h, app, 960);
  ASSERT_NE(scaffold->dockedAgentPanel(), nullptr);
  EXPECT_FALSE(shown(h, "floatingAIFab"));
  // Its close button closes it.
  TestInput::mouseClick(scaffold->dockedAgentPanel()->findChild<QWidget *>("agentSheetClose"), Qt::LeftButton);
  h.settle();
  // The close button has to clear the provider's state and not just hide the panel. Otherwise the
  // assistant would count as open and would dock again at the next layout.
  EXPECT_FALSE(h.container().read(agentProvider).isOpen);
  EXPECT_EQ(scaffold->dockedAgentPanel(), nullptr);
  EXPECT_TRUE(shown(h, "floatingAIFab"));
}

TEST(NavigationShell, SignedInPagesKeepTheSessionKeepAliveRunning) {
  ShellHarness h;
  h.start(QSize(1200, 800));
  h.router().go("/baptisms");
  h.settle();
  auto *guard = h.find<QWidget>("parishGuard");
  ASSERT_NE(guard, nullptr);
  ASSERT_NE(ScaffoldWithNavigation::current(), nullptr);
  EXPECT_TRUE(ScaffoldWithNavigation::current()->isAncestorOf(guard));
  // These checks ask whether the container holds the providers, not what their values are. What
  // matters is that opening a page inside the shell has brought them to life.
  EXPECT_TRUE(h.container().exists(sessionRecoveryManagerProvider));
  EXPECT_TRUE(h.container().exists(backgroundSyncControllerProvider));
  // Inside the guard the sync overlay holds the page content and the activator,
  // and keeps the initial synchronisation wait watched while the shell is shown.
  auto *overlay = h.find<QWidget>("SyncOverlay");
  ASSERT_NE(overlay, nullptr);
  EXPECT_TRUE(guard->isAncestorOf(overlay));
  EXPECT_TRUE(overlay->isAncestorOf(h.find<QWidget>("realtimeActivator")));
  EXPECT_TRUE(h.container().exists(initialSyncCompleteProvider));
}

TEST(NavigationShell, BottomBarSelectionAndNavigation) {
  struct Case {
    const char *location;
    int index;
  } cases[] = {{"/", 0},           {"/baptisms", 0},       {"/families", 1},       {"/families/f1", 1},
               {"/intentions", 2}, {"/printouts/pdf-preview", 3}, {"/settings/masses", 4}, {"/analytics", 0}};
  // The selection depends on the location string alone, so no shell is needed yet. A page under a
  // section keeps that section's index, as /families/f1 gives 1, and locations without a button of
  // their own, such as /baptisms and /analytics, fall back to 0.
  for (const Case &c : cases)
    EXPECT_EQ(ScaffoldWithNavigation::selectedBottomIndex(c.location), c.index) << c.location;

  ShellOptions o;
  // The last field of the user is empty and the role comes from the metadata instead. Office
  // accounts elsewhere in these tests carry their role in that last field.
  o.user = User{"p", "wierny@example.com", ""};
  o.metadata = {{"role", "parishioner"}};
  ShellHarness h(o);
  h.start(QSize(390, 800));
  for (const char *id : {"dashboard", "families", "intentions", "printouts", "settings"})
    ASSERT_NE(h.find<QWidget>(QStringLiteral("bottom_nav_") + id), nullptr) << id;  // same five for a parishioner
  // An office page is refused to a portal account: it stays home.
  TestInput::mouseClick(h.find<QWidget>("bottom_nav_families"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/");
  // The lit button follows the location and not the click: the refused page must not leave its
  // button selected while the dashboard is still shown.
  EXPECT_EQ(h.find<QWidget>("bottom_nav_families")->property("selected").toBool(), false);
  EXPECT_EQ(h.find<QWidget>("bottom_nav_dashboard")->property("selected").toBool(), true);
}

TEST(NavigationShell, DrawerEntryNavigatesAndClosesTheDrawer) {
  ShellHarness h;
  // At 390 the shell is below the limit of 600, so the side menu sits in the drawer and the menu
  // button has to be used to reach it.
  h.start(QSize(390, 800));
  auto *scaffold = ScaffoldWithNavigation::current();
  TestInput::mouseClick(h.find<QWidget>("shellMenuButton"), Qt::LeftButton);
  // Checked without a settle after the click, so the drawer has to count as open at once and not
  // after some later event.
  EXPECT_TRUE(scaffold->isDrawerOpen());
  // The entry of the page shown only closes the drawer.
  TestInput::mouseClick(h.find<QWidget>("side_menu_dashboard"), Qt::LeftButton);
  h.settle();
  EXPECT_FALSE(scaffold->isDrawerOpen());
  EXPECT_EQ(h.router().location(), "/");
  TestInput::mouseClick(h.find<QWidget>("shellMenuButton"), Qt::LeftButton);
  TestInput::mouseClick(h.find<QWidget>("side_menu_baptisms"), Qt::LeftButton);
  h.settle();
  EXPECT_FALSE(scaffold->isDrawerOpen());
  EXPECT_EQ(h.router().location(), "/baptisms");
}

// On a family's card the families' entry is lit and leads back to the list.
TEST(NavigationShell, TheEntryOfAListLeadsBackFromAPageUnderIt) {
  ShellHarness h;
  // At this width the menu is part of the layout and no drawer is involved. The families' entry is
  // already selected when it is clicked, yet it must navigate, because the location is a page
  // under its target and not the target itself.
  h.start(QSize(1366, 768));
  h.router().go(QStringLiteral("/families/pastoral-visits"));
  h.settle();
  EXPECT_TRUE(h.find<QWidget>("side_menu_families")->property("selected").toBool());
  TestInput::mouseClick(h.find<QWidget>("side_menu_families"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/families");
}

// The statistics are reached from the menu, the dashboard's chart and the palette.
TEST(NavigationShell, TheStatisticsOpenFromTheMenuTheDashboardChartAndThePalette) {
  ShellHarness h;
  SarvelApp &app = h.start(QSize(1366, 768));
  TestInput::mouseClick(h.find<QWidget>("side_menu_analytics"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/analytics");
  EXPECT_TRUE(h.find<QWidget>("side_menu_analytics")->property("selected").toBool());
  h.router().go(QStringLiteral("/"));
  h.settle();
  // Declared outside the wait because the condition assigns it on each try. When the wait
  // succeeds, it holds the button that was found and can be clicked below.
  QAbstractButton *link = nullptr;
  // Shown once the dashboard's warm-up has read the parish.
  ASSERT_TRUE(processEventsUntil([&] { return (link = h.find<QAbstractButton>("chartAnalyticsLink")) != nullptr; }, 5000));
  h.settle();
  // Clicks the button through its own method and not by a mouse position, so the result does not
  // depend on whether the chart is scrolled into view.
  link->click();
  h.settle();
  EXPECT_EQ(h.router().location(), "/analytics");
  for (const auto &[id, path] : {std::pair{"nav_analytics", "/analytics"}, std::pair{"nav_family_analytics", "/families/analytics"}}) {
    // Each round starts from home. Without this the first one would begin on /analytics, left
    // there by the chart's link, and would pass even if the palette's action did nothing.
    h.router().go(QStringLiteral("/"));
    h.settle();
    bool found = false;
    for (const auto &item : SpotlightSearchService::staticItems(QStringLiteral("p1")))
      if (item.id == QLatin1String(id)) {
        // Tells a missing palette item apart from an action that led to the wrong page; the
        // location check alone would fail in the same way for both.
        found = true;
        item.action(&app, h.container());
      }
    h.settle();
    EXPECT_TRUE(found) << id;
    EXPECT_EQ(h.router().location(), QLatin1String(path)) << id;
  }
  // The palette's data-quality action opens the repair dialog, where the page stays.
  h.router().go(QStringLiteral("/"));
  h.settle();
  // No flag is kept for the item here: if it were missing, no dialog would appear and the wait
  // below would run out and fail.
  for (const auto &item : SpotlightSearchService::staticItems(QStringLiteral("p1")))
    if (item.id == QLatin1String("action_data_quality")) item.action(&app, h.container());
  EXPECT_TRUE(processEventsUntil([&] { return app.window()->findChild<DataQualityRepairDialog *>() != nullptr; }, 3000));
  EXPECT_EQ(h.router().location(), "/");
  // The dialogs belong to the application's window, so they are removed before the harness is torn
  // down. The deletion is queued and left to the event loop, which gets its turn in the settle
  // that follows.
  for (auto *dialog : app.window()->findChildren<DataQualityRepairDialog *>()) dialog->deleteLater();
  h.settle();
}

TEST(NavigationShell, ShortcutsWithCtrlAndMeta) {
  ShellHarness h;
  SarvelApp &app = h.start(QSize(960, 800));
  app.activateWindow();
  for (auto mod : {Qt::ControlModifier, Qt::MetaModifier}) TestInput::keyClick(&app, Qt::Key_K, mod);
  EXPECT_EQ(h.calls, (QStringList{"spotlight", "spotlight"}));
  TestInput::keyClick(&app, Qt::Key_J, Qt::ControlModifier);
  // At 960 the assistant can dock, so the key flips the open state in the provider. Ctrl opens it
  // and Meta closes it again, which shows that both modifiers work on the same state.
  EXPECT_TRUE(h.container().read(agentProvider).isOpen);
  TestInput::keyClick(&app, Qt::Key_J, Qt::MetaModifier);
  EXPECT_FALSE(h.container().read(agentProvider).isOpen);
  app.resize(959, 800);
  h.settle();
  // Below 960 the key asks for the sheet and leaves the docked state alone. Two presses of a
  // toggle would also end closed, so it is the two recorded calls that tell the cases apart.
  TestInput::keyClick(&app, Qt::Key_J, Qt::ControlModifier);
  TestInput::keyClick(&app, Qt::Key_J, Qt::ControlModifier);
  EXPECT_FALSE(h.container().read(agentProvider).isOpen);
  EXPECT_EQ(h.calls.count("agentSheet"), 2);
  // With shift the binding does not apply.
  TestInput::keyClick(&app, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  // Still the two calls from the Ctrl and Meta presses at the start.
  EXPECT_EQ(h.calls.count("spotlight"), 2);
}

// An entry is selected on its own path and on paths below it, compared by whole segments:
// /baptisms matches /baptisms/x but not /baptismsx. The home entry accepts only / and /dashboard
// here, as a prefix rule would light it on each page. For /admin/core the tab counts too: tab 0 is
// the entry itself, tab 3 is not.
TEST(SideMenu, SelectionRules) {
  struct Case {
    QString target, location;
    bool selected;
  } cases[] = {
      {"/", "/", true},
      {"/", "/dashboard", true},
      {"/", "/baptisms", false},
      {"/baptisms", "/baptisms", true},
      {"/baptisms", "/baptisms/x", true},
      {"/baptisms", "/baptismsx", false},
      {"/families", "/families/f1?x=1", true},
      {"/admin/core", "/admin/core", true},
      {"/admin/core", "/admin/core?tab=0", true},
      {"/admin/core", "/admin/core?tab=3", false},
      {"/settings", "/settings/masses", true},
  };
  for (const Case &c : cases)
    EXPECT_EQ(SideMenuItem::isSelectedAt(c.target, c.location), c.selected)
        << c.target.toStdString() << " at " << c.location.toStdString();
  // A target that is given wins over the id. With an empty target the path comes from the id:
  // dashboard becomes /, an id that already starts with a slash is kept, and others get a slash in
  // front, with newsletterEditor turned into /newsletter-editor.
  EXPECT_EQ(SideMenuItem::effectiveTarget("", "dashboard"), "/");
  EXPECT_EQ(SideMenuItem::effectiveTarget("", "marketing"), "/marketing");
  EXPECT_EQ(SideMenuItem::effectiveTarget("", "newsletterEditor"), "/newsletter-editor");
  EXPECT_EQ(SideMenuItem::effectiveTarget("", "/x/y"), "/x/y");
  EXPECT_EQ(SideMenuItem::effectiveTarget("", "offerings"), "/offerings");
  EXPECT_EQ(SideMenuItem::effectiveTarget("/given", "offerings"), "/given");
}

TEST(SideMenu, MarksTheCurrentEntryAndOperatorTabs) {
  ShellOptions o;
  o.user = User{"op", "op@sarvel.pl", "superadmin"};
  ShellHarness h(o);
  h.start();
  // Collects the lit entries from the menu's own list, fetched anew on each call. Comparing the
  // whole list also catches a second entry that stays lit by mistake. The operator tabs are not
  // reported here, so their state is read from their selected property.
  const auto selectedIds = [&] {
    QStringList ids;
    for (SideMenuItem *i : ScaffoldWithNavigation::current()->sideMenu()->items())
      if (i->isSelected()) ids << i->entry().id;
    return ids;
  };
  EXPECT_EQ(selectedIds(), QStringList{"dashboard"});
  h.router().go("/families/abc");
  h.settle();
  EXPECT_EQ(selectedIds(), QStringList{"families"});
  h.router().go("/admin/core");
  h.settle();
  EXPECT_EQ(selectedIds(), QStringList{"superadmin"});
  EXPECT_FALSE(h.find<QWidget>("side_menu_admin_tab_3")->property("selected").toBool());
  TestInput::mouseClick(h.find<QWidget>("side_menu_admin_tab_3"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/admin/core?tab=3");
  // On tab 3 the superadmin entry goes dark and the tab alone is lit. Both share the path
  // /admin/core, so the query is what separates them.
  EXPECT_EQ(selectedIds(), QStringList{});
  EXPECT_TRUE(h.find<QWidget>("side_menu_admin_tab_3")->property("selected").toBool());
  EXPECT_FALSE(h.find<QWidget>("side_menu_admin_tab_2")->property("selected").toBool());
  EXPECT_EQ(ScaffoldWithNavigation::current()->sideMenu()->parishTile().badge, "Superadmin");
}

TEST(SideMenu, RolesAndParishTile) {
  {
    // Each block has its own harness, which is gone before the next one starts, so accounts,
    // parishes and recorded calls do not carry over.
    ShellOptions o;
    o.user = User{"p", "", ""};
    o.metadata = {{"role", "parishioner"}};
    ShellHarness h(o);
    h.start();
    EXPECT_NE(h.find<QWidget>("side_menu_quick_intention_button"), nullptr);
    EXPECT_EQ(h.find<QWidget>("side_menu_baptisms"), nullptr);
    EXPECT_EQ(h.find<QWidget>("side_menu_superadmin"), nullptr);
    TestInput::mouseClick(h.find<QWidget>("side_menu_quick_intention_button"), Qt::LeftButton);
    EXPECT_EQ(h.calls, QStringList{"intentionForm"});
    const auto tile = ScaffoldWithNavigation::current()->sideMenu()->parishTile();
    EXPECT_EQ(tile.badge, "Wierny");
    EXPECT_EQ(tile.displayName, "Parafia Narodzenia Najświętszej Maryi Panny");  // the default home parish
  }
  {
    ShellOptions o;
    // The short name is three spaces and not empty, so a plain test for emptiness would put a
    // blank title on the tile. It has to be treated as missing, and the full name is shown.
    o.parish = CurrentParishInfo{"p1", "Parafia Wniebowzięcia", QStringLiteral("   "), std::nullopt};
    o.user = User{"u", "", "parish_office"};
    ShellHarness h(o);
    h.start();
    const auto tile = ScaffoldWithNavigation::current()->sideMenu()->parishTile();
    EXPECT_EQ(tile.displayName, "Parafia Wniebowzięcia");  // blank short name
    EXPECT_EQ(tile.badge, "Aktywna");
    EXPECT_EQ(tile.subtitle, "Połączono");
    EXPECT_EQ(h.find<QWidget>("side_menu_superadmin"), nullptr);
    TestInput::mouseClick(h.find<QWidget>("side_menu_help"), Qt::LeftButton);
    EXPECT_EQ(h.calls, QStringList{"support"});
    TestInput::mouseClick(h.find<QWidget>("side_menu_parish_tile"), Qt::LeftButton);
    h.settle();
    EXPECT_EQ(h.router().location(), "/settings");
  }
  {
    ShellOptions o;
    // With neither a full nor a short name, the tile falls back to a translated word. The stored
    // language is English, hence Parish.
    o.parish = CurrentParishInfo{"p1", "", std::nullopt, std::nullopt};
    o.storedLanguage = QStringLiteral("en");
    ShellHarness h(o);
    h.start();
    EXPECT_EQ(ScaffoldWithNavigation::current()->sideMenu()->parishTile().displayName, "Parish");
  }
}

TEST(SideMenu, LanguageSelectorSwitchesAndStores) {
  ShellHarness h;
  h.start();
  // Looks the entry up anew on each call, so the text is that of the menu after a language switch
  // even if its widgets were rebuilt. The id must name an entry the menu shows, as the result is
  // used directly.
  auto title = [&](const char *id) {
    return h.find<QWidget>(QStringLiteral("side_menu_") + id)->findChild<QLabel *>("sideMenuItemTitle")->text();
  };
  EXPECT_EQ(title("baptisms"), "Chrzty");
  TestInput::mouseClick(h.find<QWidget>("side_menu_lang_en"), Qt::LeftButton);
  h.settle();
  // The click has to write the choice to the store as well as translate the menu; this is the
  // value a later start would read.
  EXPECT_EQ(h.store().value, QStringLiteral("en"));
  EXPECT_EQ(title("baptisms"), "Baptisms");
  EXPECT_EQ(title("settings"), "Settings");
  EXPECT_TRUE(h.find<QWidget>("side_menu_lang_en")->property("selected").toBool());
  TestInput::mouseClick(h.find<QWidget>("side_menu_lang_fr"), Qt::LeftButton);
  h.settle();
  // This title reads the same in English and French, so the category headings below are what prove
  // the switch. They are compared in capitals because the labels hold the capitalised text itself.
  EXPECT_EQ(title("confirmations"), "Confirmations");
  EXPECT_EQ(h.find<QWidget>("bottomNavigationBar") != nullptr, true);
  QStringList headers;
  for (QLabel *l : h.find<QWidget>("sideMenu")->findChildren<QLabel *>("sideMenuCategory")) headers << l->text();
  EXPECT_TRUE(headers.contains("CHANCELLERIE"));
  EXPECT_TRUE(headers.contains("REGISTRES"));
  TestInput::mouseClick(h.find<QWidget>("side_menu_lang_it"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(title("marriages"), "Matrimoni");
  EXPECT_EQ(h.store().value, QStringLiteral("it"));
}

// An open page follows a language switch at once, not only when it is opened again.
TEST(SideMenu, LanguageSwitchRebuildsTheOpenPage) {
  // The plain page speaks every language, so its title shows the switch.
  ScopedPageStandIn plain(QStringLiteral("MarketingHubPage"), ScopedPageStandIn::placeholder(QStringLiteral("MarketingHubPage"), QStringLiteral("marketing")));
  ShellHarness h;
  h.start();
  h.router().go("/marketing");
  h.settle();
  auto title = [&] {
    // Asks the router for the page each time, because a language switch may replace the widget. A
    // missing page or label gives an empty string, which the assertion on the first title rules
    // out as a starting point.
    QWidget *page = h.router().currentPage();
    QLabel *label = page ? page->findChild<QLabel *>(QStringLiteral("placeholderTitle")) : nullptr;
    return label ? label->text() : QString();
  };
  const QString polish = title();
  ASSERT_FALSE(polish.isEmpty());
  TestInput::mouseClick(h.find<QWidget>("side_menu_lang_en"), Qt::LeftButton);
  h.settle();
  EXPECT_EQ(h.router().location(), "/marketing");
  // The expected title is worked out after the switch, so it is in the new language. The
  // comparison with the first title is still needed: if the language had not changed, both sides
  // here would be equal in Polish.
  EXPECT_EQ(title(), PlaceholderPage::titleFor(QStringLiteral("MarketingHubPage")));
  EXPECT_NE(title(), polish);
}

TEST(SideMenu, StoredUnsupportedLanguageShowsEnglish) {
  ShellOptions o;
  o.storedLanguage = QStringLiteral("de");
  ShellHarness h(o);
  SarvelApp &app = h.start();
  // The unsupported choice is kept as stored, and only the language used for display falls back to
  // English. The two values are therefore expected to differ.
  EXPECT_EQ(h.container().read(localeNotifierProvider), QStringLiteral("de"));
  EXPECT_EQ(app.languageCode(), "en");
  EXPECT_EQ(l10n().settings(), "Settings");
}

TEST(SplashPage, MovesOnWhenTheStateSettles) {
  {
    ShellOptions o;
    // Keeps the sign-in state undecided, which holds the shell on the splash until setUser settles
    // it.
    o.startLoading = true;
    ShellHarness h(o);
    h.start();
    EXPECT_EQ(h.router().location(), "/splash");
    h.router().go("/baptisms");  // a protected page waits on the splash
    h.settle();
    EXPECT_EQ(h.router().location(), "/splash");
    int prewarmed = 0;
    shellHooks().prewarmDashboard = [&](ProviderContainer &) {
      // Counted before the throw, so the call is seen although it fails. The failure must only be
      // logged: the splash still has to move on to the home page.
      ++prewarmed;
      throw std::runtime_error("no dashboard yet");
    };
    // Has to exist before the user is set, because the message is written while the shell reacts
    // to that change.
    LogCapture log;
    h.auth().setUser(User{"u1", "a@b.pl", "parish_office"});
    h.settle();
    // The user lands on the home page and not on /baptisms, so the request made while loading is
    // not taken up again afterwards.
    EXPECT_EQ(h.router().location(), "/");
    EXPECT_EQ(prewarmed, 1);
    EXPECT_TRUE(log.contains("[SplashPage] Pre-warm failed: no dashboard yet"));
  }
  {
    ShellOptions o;
    o.startLoading = true;
    ShellHarness h(o);
    h.start();
    h.auth().setUser(std::nullopt);
    h.settle();
    EXPECT_EQ(h.router().location(), "/auth/sign-in");
  }
  {
    // Once the splash is left, a change of the state moves nothing by itself.
    ShellOptions o;
    o.startLoading = true;
    ShellHarness h(o);
    h.start();
    // Unlike /baptisms above, this page opens while the state is still undecided. From the splash
    // the same change would lead to /auth/sign-in, so staying here shows that the splash no longer
    // steers the router.
    h.router().go("/auth/sign-up");
    h.settle();
    h.auth().setUser(std::nullopt);
    h.settle();
    EXPECT_EQ(h.router().location(), "/auth/sign-up");
  }
}

TEST(SplashPage, BackgroundFollowsTheTheme) {
  ShellOptions o;
  o.startLoading = true;
  ShellHarness h(o);
  h.start();
  // The state is left loading to the end, so the splash stays the current page. The same pointer
  // is used after the theme change, which means the open page has to take the new colour itself.
  auto *splash = qobject_cast<SplashPage *>(h.router().currentPage());
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->backgroundColor(), QColor::fromRgba(0xFF102C57));
  h.render("splash_light");
  h.container().notifier(themeNotifierProvider).setTheme(ThemeMode::dark);
  h.settle();
  EXPECT_EQ(splash->backgroundColor(), QColor::fromRgba(0xFF0D1B2A));
  h.render("splash_dark");
}

TEST(SarvelAppScroll, ListsScrollByMouseDrag) {
  ShellHarness h;
  h.start();
  auto *list = h.find<QAbstractScrollArea>("sideMenuList");
  ASSERT_NE(list, nullptr);
  // Has to come before the next line: QScroller::scroller creates a scroller when the widget has
  // none, so asking afterwards would succeed in any case.
  EXPECT_TRUE(QScroller::hasScroller(list->viewport()));
  const auto props = QScroller::scroller(list->viewport())->scrollerProperties();
  // With this policy a drag can pull the list past its end even when its content fits and there is
  // nothing to scroll.
  EXPECT_EQ(props.scrollMetric(QScrollerProperties::VerticalOvershootPolicy).toInt(),
            int(QScrollerProperties::OvershootAlwaysOn));
}

TEST(SarvelAppEntry, RunPutsTheRootIntoTheWindowAndStartsTheRouter) {
  ShellHarness h;
  // Declared after the harness and so destroyed before it, which keeps the container alive for as
  // long as the window may still use it. The harness is not started, so the only application here
  // is the one runSarvelApp builds, and its own router is the one to ask.
  AppWindow window;
  window.resize(1200, 800);
  runSarvelApp(h.container(), window);
  auto *app = qobject_cast<SarvelApp *>(window.content());
  ASSERT_NE(app, nullptr);
  h.settle();
  ASSERT_TRUE(processEventsUntil([&] { return app->router().location() == "/"; }));
  EXPECT_EQ(window.windowTitle(), "Sarvel");
  window.setContent(nullptr);
  // Removing the content may leave a deletion queued, which would wait for an event loop this
  // function does not return to. Delivering it now lets the application go while the window and
  // the container still exist.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A register opened from the side menu takes the keys as it shows: Ctrl+F
// reaches its search box without a click into the page first. The guard's offer
// of the set-up wizard to the harness's new account comes first here, as it does
// when a busy machine is slow to reach the click, and opens no window.
TEST(NavigationShell, ARegisterOpenedFromTheMenuTakesTheKeys) {
  ShellHarness h;
  SarvelApp &app = h.start(QSize(1366, 768));
  auto *guard = h.find<ParishGuard>("parishGuard");
  ASSERT_NE(guard, nullptr);
  // Either outcome ends the wait, since the guard may already have settled the set-up by the time
  // it is asked. The count below then shows that the offer was made exactly once.
  ASSERT_TRUE(processEventsUntil([&] { return guard->logic().wizardOpen() || guard->logic().setupSettled(); }, 10000));
  EXPECT_EQ(h.wizardOffers, 1);
  // Another visible top-level window could take the focus, and the key checks below would then say
  // nothing about the page.
  for (QWidget *w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w != &app && w->isVisible()) << w->metaObject()->className();
  app.activateWindow();
  // activateWindow only asks the window system, which may answer late or not at all. Setting the
  // active window directly gives focusWidget a window to report from.
  QApplication::setActiveWindow(&app);
  TestInput::mouseClick(h.find<QWidget>("side_menu_baptisms"), Qt::LeftButton);
  h.settle();
  ASSERT_EQ(h.router().location(), "/baptisms");
  auto *page = h.find<QWidget>("BaptismsListPage");
  ASSERT_NE(page, nullptr);
  QWidget *focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  // A widget does not count as its own ancestor, so focus on the page itself needs the separate
  // comparison.
  EXPECT_TRUE(focused == page || page->isAncestorOf(focused)) << focused->objectName().toStdString();
  TestInput::keyClick(focused, Qt::Key_F, Qt::ControlModifier);
  // Read again because Ctrl+F is expected to move the focus from the page to its search box.
  QWidget *typing = QApplication::focusWidget();
  ASSERT_NE(typing, nullptr);
  EXPECT_TRUE(typing->inherits("QLineEdit") && page->isAncestorOf(typing)) << "Ctrl+F puts the cursor in the search box, not " << typing->metaObject()->className() << " "
      << typing->objectName().toStdString();
  // Keys no screen names stay unbound.
  TestInput::keyClick(QApplication::focusWidget(), Qt::Key_N, Qt::ControlModifier);
  // The focus is asked for again and not taken from the earlier pointer, so the key goes to the
  // right widget even if the press before it moved the focus.
  TestInput::keyClick(QApplication::focusWidget(), Qt::Key_F1);
  h.settle();
  EXPECT_EQ(h.router().location(), "/baptisms");
}
