// The intention calendar over the real sign-in, sign-out and database scopes:
// each new session's calendar reads the session's own database, and a load
// that fails shows its error.

#include <QApplication>
#include <QLabel>
#include <algorithm>

#include "app.h"
#include "auth_fixture.h"
#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/theme/theme_providers.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/presentation/pages/intentions_calendar_page.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "platform/router/router.h"
#include "platform/system/time_source.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Answers with a fixed language and ignores writes, so the tests neither depend on a stored choice
// nor change one.
class PolishLocale : public LocaleStore {
 public:
  std::optional<QString> read() override { return QStringLiteral("pl"); }
  void write(const QString &) override {}
  void remove() override {}
};

// The date is today's in local time, not in UTC: at 23:30 UTC on 5 May, a clock two hours ahead
// already gives 6 May. The parish and type ids must match the rows the first test inserts.
Intention todaysIntention(const QString &id) {
  Intention i;
  i.id = id;
  i.parishId = QStringLiteral("p1");
  i.intentionTypeId = QStringLiteral("t1");
  i.intentionDate = QDateTime(platform::system::nowUtc().toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
  i.time = QStringLiteral("18:00");
  i.description = QStringLiteral("Za śp. Jana ") + id;
  i.orderedBy = QStringLiteral("Rodzina");
  i.amount = 100;
  i.createdAt = platform::system::nowUtc();
  i.updatedAt = i.createdAt;
  return i;
}

}  // namespace

class IntentionsAcrossSessionsTest : public AuthTest {
 protected:
  // The application was built on the container, so it goes before the base fixture's teardown. The
  // remote stream is stopped by a static call, as it belongs to no object held here.
  void TearDown() override {
    app.reset();
    IntentionRepositoryImpl::stopRemoteStream();
    AuthTest::TearDown();
  }
  void startApp() {
    // The parish is fixed to "p1", the id used by the inserted rows and by todaysIntention(), so
    // the calendar does not depend on a parish being chosen after sign-in.
    makeContainer({localeStoreProvider.overrideWithValue(std::make_shared<PolishLocale>()),
                   currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
                       CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt}))});
    app = std::make_unique<SarvelApp>(*container);
    app->resize(1280, 860);
    app->show();
    app->router().start();
    settle();
  }
  // Not a plain getter: each call lets events run for a moment and ends page transitions, so
  // polling it also moves the application forward.
  QString location() {
    settle(20);
    app->finishTransitions();
    return app->router().location();
  }
  // An ASSERT that fails here leaves only this helper, which is why the tests wrap the call in
  // ASSERT_NO_FATAL_FAILURE.
  void signIn() {
    ASSERT_TRUE(settleUntil([&] { return location() == "/auth/sign-in"; }));
    await(notifier().signIn(email, "Haslo-123"));
    ASSERT_TRUE(settleUntil([&] { return location() == "/"; }));
  }
  void signOut() {
    await(notifier().signOut());
    ASSERT_TRUE(settleUntil([&] { return location() == "/auth/sign-in"; }));
  }
  // Several widgets may carry the same name, so hidden ones are passed over; null means that none
  // is on screen.
  QWidget *visibleNamed(const QString &name) {
    for (auto *w : app->findChildren<QWidget *>(name))
      if (w->isVisible()) return w;
    return nullptr;
  }
  // The calendar on screen, once it shows something other than its loading view.
  bool openCalendar() {
    app->router().go(QStringLiteral("/intentions"));
    // An error view also counts as settled, since only the loading view is ruled out. The
    // failed-load test relies on this.
    const bool settled = settleUntil([&] {
      return location() == "/intentions" && visibleNamed(QStringLiteral("intentionsCalendarPage")) &&
             !visibleNamed(QStringLiteral("intentionsLoading"));
    });
    EXPECT_TRUE(settled) << "the calendar still shows its loading view";
    return settled;
  }
  // Taken from the calendar's state, not its widgets. A state that is not loaded gives an empty
  // list, so polling callers simply ask again.
  std::vector<QString> shownIds() {
    std::vector<QString> ids;
    const auto s = container->read(intentionCalendarStateProvider);
    if (s.isLoaded())
      for (const auto &i : s.intentions) ids.push_back(i.id);
    return ids;
  }

  // GoogleTest builds a new fixture for each test, so each test gets its own address.
  QString email = uniqueEmail("kancelaria");
  std::unique_ptr<SarvelApp> app;
};

TEST_F(IntentionsAcrossSessionsTest, EachSignInLoadsTheCalendarFromTheSessionsDatabase) {
  backend().createUser(email, "Haslo-123");
  startApp();
  ASSERT_NO_FATAL_FAILURE(signIn());
  auto database = container->read(appDatabaseProvider);
  await(database->customStatement(QStringLiteral("INSERT INTO parishes (id, name, city, postal_code, created_at, "
                                                 "updated_at) VALUES ('p1', 'Parafia św. Anny', 'Kraków', '30-001', 0, 0)")));
  await(database->customStatement(
      QStringLiteral("INSERT INTO intention_types (id, parish_id, name, created_at, updated_at) VALUES ('t1', 'p1', 'Za zmarłych', 0, 0)")));
  // The test lets go of its own handle, so it does not keep the first session's database in use
  // across the sign-out.
  database.reset();
  auto repository = container->read(intentionRepositoryProvider);
  const auto first = await(repository->addIntention(todaysIntention("i-first")));
  ASSERT_TRUE(first.isSuccess()) << first.failure().message().toStdString();
  repository.reset();
  ASSERT_TRUE(openCalendar());
  // The ids expected so far. Round 1 expects i-first and then adds i-round-1; round 2 expects
  // both. They are appended in sorted order, so only the shown list needs sorting.
  std::vector<QString> stored{"i-first"};
  EXPECT_EQ(shownIds(), stored);

  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    // Held on purpose across the sign-out: it can still be asked whether it is closed, and its
    // address cannot be reused, which keeps the comparison with the new database meaningful.
    auto previous = container->read(appDatabaseProvider);
    ASSERT_NO_FATAL_FAILURE(signOut());
    ASSERT_NO_FATAL_FAILURE(signIn());
    EXPECT_TRUE(settleUntil([&] { return previous->isClosed(); })) << "the last session's database is closed";
    auto current = container->read(appDatabaseProvider);
    EXPECT_NE(current, previous);
    EXPECT_FALSE(current->isClosed());

    ASSERT_TRUE(openCalendar());
    const auto s = container->read(intentionCalendarStateProvider);
    ASSERT_TRUE(s.isLoaded()) << s.message.toStdString();
    auto shown = shownIds();
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, stored);

    // The calendar follows the live database: a new row shows without a reload.
    const QString added = QStringLiteral("i-round-%1").arg(round);
    auto writer = container->read(intentionRepositoryProvider);
    ASSERT_TRUE(await(writer->addIntention(todaysIntention(added))).isSuccess());
    EXPECT_TRUE(settleUntil([&] {
      const auto ids = shownIds();
      return std::find(ids.begin(), ids.end(), added) != ids.end();
    })) << "the calendar still watches a closed database";
    stored.push_back(added);
  }
}

TEST_F(IntentionsAcrossSessionsTest, AFailedLoadShowsItsErrorInsteadOfLoading) {
  backend().createUser(email, "Haslo-123");
  startApp();
  ASSERT_NO_FATAL_FAILURE(signIn());
  // The session's table of intentions is gone: every read of the month fails.
  auto database = container->read(appDatabaseProvider);
  // The database stays open and only this table is missing, so the failure comes from the query
  // and not from a closed connection.
  await(database->customStatement(QStringLiteral("ALTER TABLE intentions RENAME TO intentions_away")));
  ASSERT_TRUE(openCalendar());
  // The cast gives null both when no such widget is visible and when it is not a label, so one
  // check covers both.
  auto *error = qobject_cast<QLabel *>(visibleNamed(QStringLiteral("intentionsError")));
  ASSERT_NE(error, nullptr);
  EXPECT_TRUE(error->text().contains("intentions")) << error->text().toStdString();
  EXPECT_EQ(container->read(intentionCalendarStateProvider).kind, IntentionCalendarState::Kind::error);
}
