// Payload preparation, the status notifier, the breaker on virtual time and
// the health summary.

#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/services/network/network_resilience_service.h"
#include "features/data_sync/application/app_health.h"
#include "features/data_sync/domain/services/sync_status.h"
#include "core/sync/sync_tables.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

// Results are compared as dumped text, so key order counts as well as keys and values: a key that
// moved would fail here.
TEST(SyncPayloadTest, KeysDatesAndTheCurrentParish) {
  EXPECT_EQ(sync::camelToSnake("parishId"), "parish_id");
  // A capital starts a new word, so a run of capitals falls apart into single letters.
  EXPECT_EQ(sync::camelToSnake("URL"), "u_r_l");
  // Mapping a whole object is not the same as calling camelToSnake on its keys: "URL" comes back
  // unchanged here, although camelToSnake alone gives "u_r_l". Names with a leading underscore
  // also stay.
  const Json keys = sync::mapKeysToSnakeCase(Json{{"URL", 1}, {"parish_id", 2}, {"name", 3}, {"_op", 4}, {"firstName", 5}});
  EXPECT_EQ(keys.dump(), R"({"URL":1,"parish_id":2,"name":3,"_op":4,"first_name":5})");

  // This moment is 1700000000000 in milliseconds, thirteen digits.
  const qint64 ms = QDateTime(QDate(2023, 11, 14), QTime(22, 13, 20), QTimeZone::utc()).toMSecsSinceEpoch();
  // Milliseconds become ISO text in date columns, whether they come as a number or as digits in a
  // string. The nine digits of valid_to are left alone, and so are the thirteen in notes, which is
  // not a date column. The queue's own fields and rowid are dropped, while _id and an explicit
  // null survive.
  const Json prepared = sync::preparePayloadForSupabase(
      Json{{"createdAt", ms}, {"birth_date", std::to_string(ms)}, {"valid_to", "123456789"}, {"notes", std::to_string(ms)},
           {"_id", "keep"}, {"_op", "x"}, {"_req_id", "x"}, {"_queued_at", "x"}, {"request_id", "x"}, {"rowid", 1},
           {"deleted_at", nullptr}});
  EXPECT_EQ(prepared.dump(), "{\"created_at\":\"2023-11-14T22:13:20.000Z\",\"birth_date\":\"2023-11-14T22:13:20.000Z\","
                             "\"valid_to\":\"123456789\",\"notes\":\"" + std::to_string(ms) + "\",\"_id\":\"keep\",\"deleted_at\":null}");

  // A placeholder parish (local, default or blank) gives way to the current one, P. A real parish
  // id is kept, and so is the placeholder when the table is parishes or not named.
  struct Case {
    const char *table;
    Json parish;
    const char *expected;
  } cases[] = {{"baptisms", "local", "P"}, {"baptisms", "  ", "P"}, {"baptisms", "default", "P"},
               {"baptisms", "other", "other"}, {"parishes", "local", "local"}, {"", "local", "local"}};
  for (const auto &c : cases) {
    const Json out = sync::preparePayloadForSupabase(Json{{"parish_id", c.parish}}, c.table, "P");
    EXPECT_EQ(out["parish_id"], c.expected) << c.table << " " << c.parish.dump();
  }
  // The result carries its own surrounding quotes.
  EXPECT_EQ(sync::escapeJson("a\"b\\c\nd\te\r"), "\"a\\\"b\\\\c\\nd\\te\\r\"");
}

TEST(SyncStatusTest, NotifierOperations) {
  VirtualTime time;
  platform::state::ProviderContainer c;
  auto &n = c.notifier(syncStatusProvider);
  int published = 0;
  auto sub = c.listen(syncStatusProvider, [&](const auto &, const auto &) { ++published; });
  // Zero or negative counts and clearing an error that was not there leave the state as it was, so
  // listeners must not be woken.
  n.recordPull(0);
  n.recordPullTable("baptisms", 0);
  n.recordPullTable("baptisms", -2);
  n.clearErrorTable("baptisms");
  EXPECT_EQ(published, 0);
  n.recordOutboxSnapshot(3);
  // Five processed out of three queued would give -2; the queue stops at 0 while the processed
  // count keeps the full 5.
  n.recordOutboxProcessed(5);
  EXPECT_EQ(c.read(syncStatusProvider).outboxQueued, 0);
  EXPECT_EQ(c.read(syncStatusProvider).outboxProcessed, 5);
  n.setRealtimeActive(true);
  n.beginPush();
  n.endPush();
  EXPECT_EQ(c.read(syncStatusProvider).phase, SyncPhase::idle);
  EXPECT_TRUE(c.read(syncStatusProvider).realtimeActive);
  n.recordRealtimeEvent("INSERT", "baptisms");
  time.advance(30000);
  n.recordRealtimeEvent("INSERT", "baptisms");
  EXPECT_EQ(c.read(syncStatusProvider).recentRealtimePerMin, 2);
  // The events now lie at 0, 30 and 61 seconds. The first has left the one-minute window, so two
  // remain, counted across tables and event kinds.
  time.advance(31000);
  n.recordRealtimeEvent("UPDATE", "masses");
  EXPECT_EQ(c.read(syncStatusProvider).recentRealtimePerMin, 2);
  EXPECT_EQ(toString(SyncPhase::pulling), "SyncPhase.pulling");
}

TEST(SyncStatusTest, BreakerOpensAtThreeAndGoesHalfOpenAfterThirtySeconds) {
  VirtualTime time;
  LogCapture logs;
  SyncCircuitBreaker b;
  b.onFailure();
  b.onFailure();
  // A success between failures wipes the count, so the breaker needs three more failures from here
  // to open.
  b.onSuccess();
  EXPECT_EQ(b.state(), CircuitState::closed);
  EXPECT_EQ(b.failureCount(), 0);
  b.onFailure();
  b.onFailure();
  b.onFailure();
  EXPECT_TRUE(logs.contains(QString::fromUtf8("SyncCircuitBreaker: Rejestracja błędu (3/3)")));
  time.advance(29000);
  EXPECT_EQ(b.state(), CircuitState::open);
  time.advance(1000);
  EXPECT_EQ(b.state(), CircuitState::halfOpen);
  // Half-open does not count as open, which lets a trial request through.
  EXPECT_FALSE(b.isOpen());
  // A single failure in the half-open state opens the breaker again, without counting to three,
  // and starts a new full 30 seconds: 29999 ms later it is still open.
  b.onFailure();
  EXPECT_EQ(b.state(), CircuitState::open);
  time.advance(29999);
  EXPECT_TRUE(b.isOpen());
  // A reset closes the breaker without waiting out the remaining time and forgets the last
  // failure.
  b.reset();
  EXPECT_EQ(b.state(), CircuitState::closed);
  EXPECT_FALSE(b.lastFailureAt().has_value());
}

TEST(AppHealthTest, LevelsAndModuleTexts) {
  SyncStatus s;
  auto h = computeAppHealth(s, HealthConnectivity::offline);
  EXPECT_EQ(h.level, HealthLevel::warning);
  EXPECT_EQ(h.title, "Tryb pracy offline");
  for (const auto &m : h.modules) EXPECT_EQ(m.level, HealthLevel::warning);

  // Outbox errors outrank being offline in the overall level, but the first module keeps its
  // offline warning.
  s.outboxErrors = 2;
  h = computeAppHealth(s, HealthConnectivity::offline);
  EXPECT_EQ(h.level, HealthLevel::error);
  EXPECT_EQ(h.modules[0].level, HealthLevel::warning);

  s.outboxErrors = 0;
  s.outboxQueued = 3;
  h = computeAppHealth(s, HealthConnectivity::online);
  EXPECT_EQ(h.title, QString::fromUtf8("Oczekujące zmiany (3)"));

  s.outboxQueued = 0;
  s.pulledByTable["baptisms"] = 5;
  h = computeAppHealth(s, HealthConnectivity::unknown);  // unknown counts as online
  EXPECT_TRUE(h.isOnline);
  EXPECT_EQ(h.level, HealthLevel::ok);
  EXPECT_EQ(h.modules[3].message, QString::fromUtf8("Zaktualizowano (pobrano: 5, wysłano: 0)."));
  EXPECT_EQ(h.modules[4].message, QString::fromUtf8("Wszystkie dane zsynchronizowane."));

  // An error on one table is enough for an overall error, even with outboxErrors at 0. The text
  // uses the Polish singular for one entry.
  s.errorsByTable["family_card_people"] = 1;
  h = computeAppHealth(s, HealthConnectivity::online);
  EXPECT_EQ(h.level, HealthLevel::error);
  EXPECT_EQ(h.modules[2].message, QString::fromUtf8("Błąd synchronizacji! 1 wpis nie mógł zostać wysłany."));
}

namespace {
class HealthTestMonitor : public platform::backend::ConnectivityMonitor {
 public:
  QCoro::Task<platform::backend::ConnectivityList> checkConnectivity() override {
    co_await platform::system::delay(50);  // an answer that takes a moment
    if (fail) throw std::runtime_error("no monitor");
    co_return platform::backend::ConnectivityList(kinds);
  }
  void change(platform::backend::ConnectivityList next) {
    // The new kinds are stored before the signal goes out, so a listener that asks again at once
    // gets the same answer.
    kinds = next;
    emit connectivityChanged(next);
  }
  platform::backend::ConnectivityList kinds{platform::backend::ConnectivityKind::none};
  bool fail = false;
};
}  // namespace

TEST(AppHealthTest, FollowsTheConnectionStatusAndCountsAsOnlineWhileItLoadsOrFails) {
  using platform::backend::ConnectivityKind;
  auto monitor = std::make_shared<HealthTestMonitor>();
  platform::state::ProviderContainer container(
      {connectivityMonitorProvider.overrideWithValue(std::shared_ptr<platform::backend::ConnectivityMonitor>(monitor))});
  platform::state::ProviderSubscription sub = container.listen(appHealthProvider, [](const std::optional<AppHealth> &, const AppHealth &) {});
  // No events have run since the container was made, so the monitor's delayed answer cannot have
  // arrived.
  EXPECT_TRUE(container.read(appHealthProvider).isOnline);  // not known yet
  ASSERT_TRUE(processEventsUntil([&] { return !container.read(appHealthProvider).isOnline; }, 3000));
  EXPECT_EQ(container.read(appHealthProvider).title, "Tryb pracy offline");
  monitor->change({ConnectivityKind::ethernet});
  ASSERT_TRUE(processEventsUntil([&] { return container.read(appHealthProvider).isOnline; }, 3000));
  EXPECT_EQ(container.read(appHealthProvider).title, "Wszystko w porządku");

  auto failing = std::make_shared<HealthTestMonitor>();
  failing->fail = true;
  platform::state::ProviderContainer other(
      {connectivityMonitorProvider.overrideWithValue(std::shared_ptr<platform::backend::ConnectivityMonitor>(failing))});
  auto otherSub = other.listen(appHealthProvider, [](const std::optional<AppHealth> &, const AppHealth &) {});
  // The condition is never true, so this runs events for the whole 100 ms, past the monitor's 50
  // ms delay. Without it the check below would see the loading state instead of the failure.
  processEventsUntil([] { return false; }, 100);
  EXPECT_TRUE(other.read(appHealthProvider).isOnline);
}
