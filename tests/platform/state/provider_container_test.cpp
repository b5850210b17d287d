/*
 * Exercises the provider container: building on demand, caching, rebuilding along watched
 * dependencies, disposal, and values that arrive later through tasks or streams. The providers are
 * shared by the whole file, but their state lives in the container, so a test with a new container
 * sees counter at 1 again whatever another test has set. The build and dispose counts are plain
 * globals and have to be reset by hand. Disposal and some answers wait in a deferred queue, which
 * the tests empty with drainDeferred, while loads that wait run on virtual time.
 */
#include <gtest/gtest.h>

#include <QString>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/state/provider_future.h"
#include "platform/state/widget_ref.h"
#include "support/test_support.h"

using namespace sarvel::platform::state;
using sarvel::platform::system::delay;
namespace st = sarvel::test;

namespace {

StateProvider<int> counter("counter", 1);
int doubledBuilds = 0;
int doubledDisposals = 0;
// The middle of the chain counter, doubled, label. With counter at 1 it yields 2, and label yields
// "n=2". The dispose action belongs to one build, so it is registered anew each time the function
// runs.
Provider<int> doubled("doubled", [](const Ref &ref) {
  ++doubledBuilds;
  ref.onDispose([] { ++doubledDisposals; });
  return ref.watch(counter) * 2;
});
int labelBuilds = 0;
Provider<QString> label("label", [](const Ref &ref) {
  ++labelBuilds;
  return QStringLiteral("n=%1").arg(ref.watch(doubled));
});
int snapshotBuilds = 0;
// Uses read where doubled uses watch, so a change of counter leaves the cached value as it is.
Provider<int> snapshot("snapshot", [](const Ref &ref) {
  ++snapshotBuilds;
  return ref.read(counter);
});

// Needed at the start of a test that checks these counts, since a new container does not reset
// them.
void resetCounts() { doubledBuilds = doubledDisposals = labelBuilds = snapshotBuilds = 0; }

}  // namespace

TEST(ProviderContainer, BuildsOnFirstReadAndKeepsValue) {
  resetCounts();
  ProviderContainer c;
  EXPECT_FALSE(c.exists(doubled));
  EXPECT_EQ(c.read(doubled), 2);
  EXPECT_EQ(c.read(doubled), 2);
  EXPECT_EQ(doubledBuilds, 1);
  c.drainDeferred();
  EXPECT_TRUE(c.exists(doubled)) << "keep-alive providers stay without watchers";
}

TEST(ProviderContainer, WatchRebuildsInCascadeAndRunsDisposeActions) {
  resetCounts();
  ProviderContainer c;
  QStringList heard;
  // A missing previous value would show up as "-", so the text "n=2>n=10" also proves that the old
  // value was passed along.
  auto sub = c.listen(label, [&](const std::optional<QString> &prev, const QString &next) {
    heard << prev.value_or("-") + ">" + next;
  });
  EXPECT_TRUE(heard.isEmpty()) << "listen does not fire for the present value";
  // One change runs down the chain: doubled goes from 2 to 10 and label from "n=2" to "n=10". The
  // first build of doubled is disposed once on the way, and both providers reach two builds.
  c.notifier(counter).set(5);
  EXPECT_EQ(heard, QStringList{"n=2>n=10"});
  EXPECT_EQ(doubledDisposals, 1);
  EXPECT_EQ(doubledBuilds, 2);
  EXPECT_EQ(labelBuilds, 2);
  // Same value: nothing is rebuilt downstream, no callback.
  c.notifier(counter).set(5);
  EXPECT_EQ(heard.size(), 1);
  EXPECT_EQ(doubledBuilds, 2);
}

TEST(ProviderContainer, LazyRebuildWhenNobodyListens) {
  resetCounts();
  ProviderContainer c;
  EXPECT_EQ(c.read(label), "n=2");
  // Only marks the chain as out of date; the next read does the work and gives 3 * 2 = 6.
  c.notifier(counter).set(3);
  EXPECT_EQ(labelBuilds, 1) << "no listener: rebuilt only when read";
  EXPECT_EQ(c.read(label), "n=6");
  EXPECT_EQ(labelBuilds, 2);
}

namespace {
StateProvider<bool> wantsDoubled("wantsDoubled", false);
Provider<int> maybeDoubled("maybeDoubled", [](const Ref &ref) { return ref.watch(wantsDoubled) ? ref.watch(doubled) : 0; });
}  // namespace

// A listened build that starts watching a stale provider: the provider's
// rebuild changes its value, which must not rebuild the build that is
// running (that was reported as a circular dependency).
TEST(ProviderContainer, WatchingAStaleProviderInsideAListenedBuild) {
  ProviderContainer c;
  std::vector<int> heard;
  auto sub = c.listen(maybeDoubled, [&](const auto &, int next) { heard.push_back(next); });
  EXPECT_EQ(c.read(doubled), 2);
  c.notifier(counter).set(4);  // nobody watches doubled: it is left stale
  // The running build of maybeDoubled now watches doubled for the first time. That brings doubled
  // from its old 2 up to 4 * 2 = 8 in the middle of the build.
  c.notifier(wantsDoubled).set(true);
  EXPECT_EQ(c.read(maybeDoubled), 8);
  // A single entry means that the change of doubled did not trigger a second build or a second
  // call.
  EXPECT_EQ(heard, std::vector<int>{8});
}

TEST(ProviderContainer, ReadDoesNotSubscribe) {
  resetCounts();
  ProviderContainer c;
  EXPECT_EQ(c.read(snapshot), 1);
  c.notifier(counter).set(9);
  EXPECT_EQ(c.read(snapshot), 1);
  EXPECT_EQ(snapshotBuilds, 1);
  // With no dependency to make it stale, snapshot picks up the 9 only after being invalidated by
  // hand.
  c.invalidate(snapshot);
  EXPECT_EQ(c.read(snapshot), 9);
}

namespace {
int tempDisposed = 0;
// Dropped once nothing watches it, unlike the providers above, which stay.
Provider<int> temp(
    "temp",
    [](const Ref &ref) {
      ref.onDispose([] { ++tempDisposed; });
      return 7;
    },
    /*autoDispose=*/true);
// Keeps temp alive by watching it, so letting go of this provider must release temp as well.
Provider<int> tempUser("tempUser", [](const Ref &ref) { return ref.watch(temp) + 1; }, true);
}  // namespace

TEST(ProviderContainer, AutoDisposeDropsProviderWhenLastWatcherGoes) {
  tempDisposed = 0;
  ProviderContainer c;
  {
    auto sub = c.listen(tempUser, [](const auto &, const auto &) {});
    EXPECT_EQ(c.read(tempUser), 8);
    // Draining while the subscription is held shows that temp survives on the indirect watch
    // alone.
    c.drainDeferred();
    EXPECT_TRUE(c.exists(temp));
  }
  // The subscription ended with the block, but the providers are dropped in the deferred step, so
  // the queue has to be drained before checking.
  c.drainDeferred();
  EXPECT_FALSE(c.exists(tempUser));
  EXPECT_FALSE(c.exists(temp));
  EXPECT_EQ(tempDisposed, 1);
  // A read without watchers builds and is dropped again after the step.
  EXPECT_EQ(c.read(temp), 7);
  c.drainDeferred();
  EXPECT_FALSE(c.exists(temp));
}

namespace {
// Stands for a service that has to be supplied from outside: its own build always throws, so it is
// usable only through an override.
Provider<std::shared_ptr<int>> needsInit("needsInit", [](const Ref &) -> std::shared_ptr<int> {
  throw std::runtime_error("Service must be initialized in main");
});
Provider<int> usesInit("usesInit", [](const Ref &ref) { return *ref.watch(needsInit) + 1; });
}  // namespace

TEST(ProviderContainer, OverridesAndErrorsReachTheReader) {
  {
    ProviderContainer plain;
    try {
      // The error starts in needsInit and must pass unchanged through the watch in usesInit to the
      // caller.
      plain.read(usesInit);
      FAIL() << "expected the build error";
    } catch (const std::runtime_error &e) {
      EXPECT_STREQ(e.what(), "Service must be initialized in main");
    }
  }
  // The override replaces the throwing build with a ready value, and usesInit adds 1 to its 41.
  ProviderContainer c({needsInit.overrideWithValue(std::make_shared<int>(41))});
  EXPECT_EQ(c.read(usesInit), 42);
}

namespace {
StateProvider<bool> failSwitch("failSwitch", false);
// The switch is watched before the throw, so even a failed build has recorded its dependency. That
// is what lets the provider recover when the switch goes back to false.
Provider<int> mayFail("mayFail", [](const Ref &ref) {
  if (ref.watch(failSwitch)) throw std::runtime_error("broken");
  return 1;
});
}  // namespace

TEST(ProviderContainer, ProviderRecoversAfterBuildError) {
  ProviderContainer c;
  c.notifier(failSwitch).set(true);
  EXPECT_THROW(c.read(mayFail), std::runtime_error);
  c.notifier(failSwitch).set(false);
  EXPECT_EQ(c.read(mayFail), 1);
}

namespace {
auto greeting = providerFamily<QString, QString>(
    "greeting", [](const Ref &, const QString &name) { return QStringLiteral("Szczęść Boże, ") + name; });
}

TEST(ProviderContainer, FamiliesAreKeyedByValue) {
  ProviderContainer c;
  // Compares addresses: equal arguments must lead to the very same provider object, otherwise each
  // call would have a state of its own.
  EXPECT_EQ(&greeting(QStringLiteral("Anna")), &greeting(QStringLiteral("Anna")));
  EXPECT_NE(&greeting(QStringLiteral("Anna")), &greeting(QStringLiteral("Jan")));
  EXPECT_EQ(c.read(greeting(QStringLiteral("Jan"))), QStringLiteral("Szczęść Boże, Jan"));
}

namespace {
// Changes its own state through add, yet also depends on counter. When counter changes, build runs
// again and its result replaces the whole list, added items included.
class Basket : public Notifier<QStringList> {
 public:
  QStringList build() override { return {QStringLiteral("start:%1").arg(ref().watch(counter))}; }
  void add(const QString &item) { setState(state() + QStringList{item}); }
};
NotifierProvider<Basket> basket("basket");
}  // namespace

TEST(ProviderContainer, NotifierChangesStateAndRebuildsOnDependency) {
  ProviderContainer c;
  int changes = 0;
  auto sub = c.listen(basket, [&](const auto &, const auto &) { ++changes; });
  c.notifier(basket).add("a");
  EXPECT_EQ(c.read(basket), (QStringList{"start:1", "a"}));
  c.notifier(counter).set(2);
  EXPECT_EQ(c.read(basket), QStringList{"start:2"});
  // One change from add and one from the rebuild; the first value is not reported to the listener.
  EXPECT_EQ(changes, 2);
}

namespace {
int loads = 0;
bool failNextLoad = false;
// The load number is taken before the wait, so each result tells which load made it: 10 for the
// first, 20 for the second. The failure flag is read after the wait, so a test can still set it
// while a load is under way.
FutureProvider<int> slowNumber("slowNumber", [](Ref ref) -> QCoro::Task<int> {
  const int n = ++loads;
  co_await delay(100);
  if (failNextLoad) throw std::runtime_error("offline");
  co_return n * 10;
});
}  // namespace

TEST(ProviderContainer, FutureKeepsPreviousValueThroughReloadAndError) {
  st::VirtualTime time;
  loads = 0;
  failNextLoad = false;
  ProviderContainer c;
  std::vector<AsyncValue<int>> seen;
  auto sub = c.listen(slowNumber, [&](const auto &, const AsyncValue<int> &v) { seen.push_back(v); });
  EXPECT_TRUE(c.read(slowNumber).isLoading());
  time.advance(100);
  ASSERT_TRUE(c.read(slowNumber).isData());
  EXPECT_EQ(*c.read(slowNumber).valueOrNull(), 10);

  c.invalidate(slowNumber);
  auto reloading = c.read(slowNumber);
  EXPECT_TRUE(reloading.isLoading());
  EXPECT_EQ(reloading.valueOrNull(), 10) << "reload keeps the last value";

  // The reload has already started, but it looks at the flag only when its 100 ms are over.
  failNextLoad = true;
  time.advance(100);
  auto failed = c.read(slowNumber);
  EXPECT_TRUE(failed.hasError());
  EXPECT_FALSE(failed.isLoading());
  EXPECT_EQ(failed.errorText(), "offline");
  EXPECT_EQ(failed.valueOrNull(), 10) << "error keeps the last value";
  EXPECT_THROW(failed.requireValue(), std::runtime_error);
  // The initial loading state was already there when listening began, so it is not among the
  // three.
  EXPECT_EQ(seen.size(), 3u);  // data, reloading, error
}

TEST(ProviderContainer, SupersededFutureResultIsIgnored) {
  st::VirtualTime time;
  loads = 0;
  failNextLoad = false;
  ProviderContainer c;
  auto sub = c.listen(slowNumber, [](const auto &, const auto &) {});
  time.advance(50);
  // The first load is due at 100 and this second one at 150. At 100 the result 10 arrives and must
  // be dropped, leaving the provider loading; at 150 the value becomes 20.
  c.invalidate(slowNumber);  // second load starts while the first waits
  time.advance(50);          // the first completes: ignored
  EXPECT_TRUE(c.read(slowNumber).isLoading());
  time.advance(50);
  EXPECT_EQ(*c.read(slowNumber).valueOrNull(), 20);
}

namespace {
FutureProvider<int> readyNumber("readyNumber", [](Ref) -> QCoro::Task<int> { co_return 7; });
// Not a coroutine: it fails before it has a task.
FutureProvider<int> noService("noService", [](Ref) -> QCoro::Task<int> { throw std::runtime_error("no service"); });
}  // namespace

TEST(ProviderContainer, FutureSettlesInItsBuildOrLaterAndFutureValueAwaitsIt) {
  st::VirtualTime time;
  loads = 0;
  failNextLoad = false;
  ProviderContainer c;
  EXPECT_EQ(c.read(readyNumber).valueOrNull(), 7) << "a task finished at once is data within the build";
  const auto broken = c.read(noService);
  EXPECT_FALSE(broken.isLoading());
  EXPECT_EQ(broken.errorText(), "no service");

  // Asked for while the provider is still loading, so the answer has to wait for the load to
  // finish.
  auto first = futureValue(c, slowNumber);
  time.advance(100);
  c.drainDeferred();
  EXPECT_EQ(st::await(std::move(first), 0), 10);
  auto again = futureValue(c, slowNumber);  // holds data: answered from the deferred queue
  c.drainDeferred();
  EXPECT_EQ(st::await(std::move(again), 0), 10);
  // Both requests were served by one load; the second found the data already there.
  EXPECT_EQ(loads, 1);

  // A separate container, because the first already holds the value 10 and would not load again.
  ProviderContainer failing;
  failNextLoad = true;
  auto refused = futureValue(failing, slowNumber);
  time.advance(100);
  failing.drainDeferred();
  EXPECT_THROW(st::await(std::move(refused), 0), std::runtime_error);
  EXPECT_THROW(st::await(futureValue(failing, noService), 100), std::runtime_error);
}

namespace {
// The build of ticks dereferences this pointer, so a test must set it to a live controller before
// it first reads or listens to ticks.
StreamController<int> *source = nullptr;
int streamCancels = 0;
StreamProvider<int> ticks(
    "ticks",
    [](const Ref &) {
      auto inner = source->stream();
      // Wraps the controller's stream only to count cancellations. The inner subscription is held
      // by the closure, so it stays active until the outer one is cancelled and passes that on.
      return Stream<int>([inner](auto onData, auto onError) {
        auto sub = std::make_shared<Subscription>(inner.listen(onData, onError));
        return Subscription([sub] {
          ++streamCancels;
          sub->cancel();
        });
      });
    },
    true);
}  // namespace

TEST(ProviderContainer, StreamProviderFollowsEventsAndCancelsOnDispose) {
  StreamController<int> controller;
  source = &controller;
  streamCancels = 0;
  ProviderContainer c;
  {
    auto sub = c.listen(ticks, [](const auto &, const auto &) {});
    EXPECT_TRUE(c.read(ticks).isLoading());
    controller.add(1);
    controller.add(2);
    EXPECT_EQ(*c.read(ticks).valueOrNull(), 2);
    controller.addError(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(c.read(ticks).hasError());
    // The error does not wipe out the last event: the value 2 stays readable beside it.
    EXPECT_EQ(*c.read(ticks).valueOrNull(), 2);
  }
  c.drainDeferred();
  EXPECT_EQ(streamCancels, 1);
  // Shows that the cancel went through the wrapper to the controller itself, not just to the
  // counter.
  EXPECT_FALSE(controller.hasListeners());
}

TEST(ProviderContainer, WidgetRefRefreshesAndReleasesOnDestruction) {
  tempDisposed = 0;
  ProviderContainer c;
  int refreshes = 0;
  {
    WidgetRef widget(c, [&] { ++refreshes; });
    EXPECT_EQ(widget.watch(doubled), 2);
    EXPECT_EQ(widget.watch(temp), 7);
    widget.watch(doubled);  // watching twice subscribes once
    // Though doubled was watched twice, the change asks for one refresh only.
    c.notifier(counter).set(4);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(widget.read(doubled), 8);
    // The widget's watch is the only thing holding temp here, so it must outlast a drain and go
    // only after the widget is destroyed.
    c.drainDeferred();
    EXPECT_TRUE(c.exists(temp));
  }
  c.drainDeferred();
  EXPECT_FALSE(c.exists(temp));
  EXPECT_EQ(tempDisposed, 1);
}

TEST(ProviderContainer, DeferredCallsRunAfterTheCurrentStepInOrder) {
  ProviderContainer c;
  QStringList order;
  c.defer([&] {
    order << "a";
    // Queued while "a" is running, when "b" is already waiting, so it takes its place behind "b".
    c.defer([&] { order << "c"; });
  });
  c.defer([&] { order << "b"; });
  order << "now";
  // The queue is not drained by hand here: the container has to get its calls run through the
  // event loop.
  EXPECT_TRUE(st::processEventsUntil([&] { return order.size() == 4; }, 1000));
  EXPECT_EQ(order, (QStringList{"now", "a", "b", "c"}));
}

namespace {
// The counter is watched before the first wait, so n belongs to this build even if counter changes
// during the delay. The rename method sets the data directly, without a load.
class Profile : public AsyncNotifier<QString> {
 public:
  QCoro::Task<QString> build() override {
    const int n = ref().watch(counter);
    co_await delay(10);
    co_return QStringLiteral("profile %1").arg(n);
  }
  void rename(const QString &name) { setData(name); }
};
AsyncNotifierProvider<Profile> profile("profile");
}  // namespace

TEST(ProviderContainer, AsyncNotifierLoadsChangesAndReloadsOnDependency) {
  st::VirtualTime time;
  ProviderContainer c;
  auto sub = c.listen(profile, [](const auto &, const auto &) {});
  EXPECT_TRUE(c.read(profile).isLoading());
  time.advance(10);
  EXPECT_EQ(*c.read(profile).valueOrNull(), "profile 1");
  c.notifier(profile).rename("ks. Jan");
  EXPECT_EQ(*c.read(profile).valueOrNull(), "ks. Jan");
  // Starts a new load that still shows the renamed value; when it finishes, its result replaces
  // the rename, as the last check shows.
  c.notifier(counter).set(3);
  EXPECT_TRUE(c.read(profile).isLoading());
  EXPECT_EQ(*c.read(profile).valueOrNull(), "ks. Jan") << "the reload keeps the last value";
  time.advance(10);
  EXPECT_EQ(*c.read(profile).valueOrNull(), "profile 3");
}
