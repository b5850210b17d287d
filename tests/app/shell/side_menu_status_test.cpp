// The top of the menu as the office sees it after sign-in: the parish name
// whole (wrapped, never cut), and the line that says the application works
// offline or that changes wait to be sent; hidden while all is in step.

#include <gtest/gtest.h>

#include <QLabel>
#include "support/widget_input.h"

#include "features/data_sync/application/app_health.h"
#include "features/home/presentation/sync_status_indicator.h"
#include "shell_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The title follows the online flag alone, so an online health with errors still carries the "all
// is well" title. The tests therefore look at the text of the indicator, which depends on the
// level and the two counters.
AppHealth menuHealth(bool online, HealthLevel level, qint64 queued, qint64 errors) {
  AppHealth h;
  h.isOnline = online;
  h.level = level;
  h.outboxQueued = queued;
  h.outboxErrors = errors;
  h.title = online ? QStringLiteral("Wszystko w porządku") : QStringLiteral("Tryb pracy offline");
  return h;
}

}  // namespace

TEST(SideMenuStatus, SaysWhenOfflineOrWaitingAndIsHiddenWhenInStep) {
  // One health with the exact line it must produce in one language. The errors case has 4 queued
  // and 2 failed and expects 2: failures win over the queue, and the number shown is theirs.
  struct Case {
    const char *name;
    AppHealth health;
    const char *language;
    QString text;  // empty: hidden
  };
  const std::vector<Case> cases = {
      {"offline_waiting_pl", menuHealth(false, HealthLevel::warning, 3, 0), "pl", "Offline · do wysłania: 3"},
      {"offline_pl", menuHealth(false, HealthLevel::warning, 0, 0), "pl", "Offline · zmiany zapisywane lokalnie"},
      {"waiting_en", menuHealth(true, HealthLevel::warning, 2, 0), "en", "Changes waiting to be sent: 2"},
      {"syncing_pl", menuHealth(true, HealthLevel::syncing, 0, 0), "pl", "Synchronizacja…"},
      {"errors_pl", menuHealth(true, HealthLevel::error, 4, 2), "pl", "Nie wysłano zmian: 2"},
      {"in_step_pl", menuHealth(true, HealthLevel::ok, 0, 0), "pl", QString()},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    ShellOptions o;
    // Health and language go into the options before the harness is built, so the menu is checked
    // as it first appears and not after a change.
    o.health = c.health;
    o.storedLanguage = QString::fromLatin1(c.language);
    ShellHarness h(o);
    h.start(QSize(1366, 768));
    h.router().go(QStringLiteral("/baptisms"));
    h.settle();
    auto *indicator = h.find<SyncStatusIndicator>(QStringLiteral("syncStatusIndicator"));
    ASSERT_NE(indicator, nullptr);
    if (c.text.isEmpty()) {
      EXPECT_FALSE(indicator->isVisible());
      // A hidden line has no text worth measuring, so the case ends here and the loop goes on with
      // the next one.
      continue;
    }
    ASSERT_TRUE(indicator->isVisible());
    auto *text = indicator->findChild<QLabel *>(QStringLiteral("syncStatusText"));
    EXPECT_EQ(text->text(), c.text);
    // heightForWidth is the height the wrapped text needs at the width the label really got. A
    // label lower than that would lose its last line, which comparing the text alone would not
    // show.
    EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "cut";
    // One case is enough for the picture and the click. The name is wrapped in std::string because
    // == on two char pointers would compare addresses, not letters.
    if (std::string(c.name) == "offline_waiting_pl") {
      h.render(QStringLiteral("side_menu_offline_1366"));
      TestInput::mouseClick(indicator, Qt::LeftButton);
      h.settle();
      EXPECT_EQ(h.router().location(), QStringLiteral("/full-sync"));
    }
  }
}

// A long parish name without a short form, at the two office screens.
TEST(SideMenuStatus, TheParishNameIsShownWholeAfterSignIn) {
  for (const QSize size : {QSize(1366, 768), QSize(1440, 900)}) {
    SCOPED_TRACE(size.width());
    ShellOptions o;
    o.parish = CurrentParishInfo{QStringLiteral("p1"),
                                 QStringLiteral("Parafia Rzymskokatolicka pw. Najświętszego Serca Pana Jezusa"),
                                 std::nullopt, std::nullopt};
    // The shell starts with nobody signed in, and the user is set only after start. The menu has
    // to take over the name and the e-mail at sign-in, not merely show them when built with them.
    o.user.reset();
    o.drawOnceSettled = true;
    ShellHarness h(o);
    h.start(size);
    h.auth().setUser(User{QStringLiteral("u1"), QStringLiteral("biuro@parafia.pl"), QStringLiteral("parish_office")});
    h.settle();
    h.router().go(QStringLiteral("/baptisms"));
    h.settle();
    auto *name = h.find<QLabel>(QStringLiteral("sideMenuParishName"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isVisible());
    EXPECT_GE(name->height(), name->heightForWidth(name->width())) << "the name is cut at the bottom";
    auto *subtitle = h.find<QLabel>(QStringLiteral("sideMenuParishSubtitle"));
    ASSERT_NE(subtitle, nullptr);
    EXPECT_EQ(subtitle->text(), QStringLiteral("biuro@parafia.pl"));
    // The address is judged by its width, unlike the name above, which may wrap: a label narrower
    // than its size hint has no room for the whole text.
    EXPECT_GE(subtitle->width(), subtitle->sizeHint().width()) << "the e-mail is cut";
    h.render(QStringLiteral("side_menu_signed_in_%1").arg(size.width()));
  }
}

// The line comes and goes with the synchronisation; the entries under it stay
// where the pointer found them, so that a click lands on the register aimed at.
TEST(SideMenuStatus, TheEntriesKeepTheirPlaceWhileTheLineComesAndGoes) {
  // Static, so the override below can use it without a capture. Because the override watches it,
  // each set() on this provider travels on to appHealthProvider and from there to the menu.
  static const platform::state::StateProvider<AppHealth> health("sideMenuTestHealth",
                                                                  menuHealth(true, HealthLevel::ok, 0, 0));
  ShellOptions o;
  o.overrides.push_back(appHealthProvider.overrideWith([](const platform::state::Ref &ref) { return ref.watch(health); }));
  ShellHarness h(o);
  h.start(QSize(1366, 768));
  h.router().go(QStringLiteral("/baptisms"));
  h.settle();
  // Gives the top edge of an entry measured from the top of the menu. A missing entry fails the
  // expectation here and yields -1, so the test goes on without touching a null pointer.
  const auto placeOf = [&](const char *entry) {
    auto *item = h.find<QWidget>(QString::fromLatin1(entry));
    EXPECT_NE(item, nullptr) << entry;
    return item ? item->mapTo(h.find<QWidget>(QStringLiteral("sideMenu")), QPoint(0, 0)).y() : -1;
  };
  // The reference places are taken while the line is hidden; every later state is compared with
  // them, so a shift cannot build up unnoticed from step to step.
  const int dashboard = placeOf("side_menu_dashboard");
  const int marriages = placeOf("side_menu_marriages");
  auto *indicator = h.find<SyncStatusIndicator>(QStringLiteral("syncStatusIndicator"));
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->isVisible());
  // The states run from offline through syncing, waiting and errors back to in step, so the line
  // appears, changes its text and goes away again within one running menu.
  const AppHealth states[] = {menuHealth(false, HealthLevel::warning, 0, 0), menuHealth(true, HealthLevel::syncing, 0, 0),
                              menuHealth(false, HealthLevel::warning, 12, 0), menuHealth(true, HealthLevel::error, 4, 2),
                              menuHealth(true, HealthLevel::ok, 0, 0)};
  int step = 0;
  for (const AppHealth &state : states) {
    SCOPED_TRACE(step++);
    h.container().notifier(health).set(state);
    h.settle();
    // The expected visibility comes from textFor itself: an empty text must mean a hidden line.
    // The wording is checked by the table test above.
    EXPECT_EQ(indicator->isVisible(), !SyncStatusIndicator::textFor(state).isEmpty());
    EXPECT_EQ(placeOf("side_menu_dashboard"), dashboard);
    EXPECT_EQ(placeOf("side_menu_marriages"), marriages);
    if (indicator->isVisible()) {
      auto *text = indicator->findChild<QLabel *>(QStringLiteral("syncStatusText"));
      EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "cut";
      // geometry() is given in the parent's coordinates, as is the parent's rect(), so the two can
      // be compared directly. A line that grew beyond its reserved room would stick out here.
      EXPECT_TRUE(indicator->parentWidget()->rect().contains(indicator->geometry())) << "out of its place";
    }
  }
  h.container().notifier(health).set(menuHealth(false, HealthLevel::warning, 0, 0));
  h.render(QStringLiteral("side_menu_offline_reserved_1366"));
  h.container().notifier(health).set(menuHealth(true, HealthLevel::ok, 0, 0));
  h.render(QStringLiteral("side_menu_in_step_reserved_1366"));
}
