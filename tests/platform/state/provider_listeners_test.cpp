/*
 * Checks what listeners are told about changes, and when they stop being told. Providers sit at
 * file scope while their values live in the ProviderContainer each case makes, so plSource starts
 * at 1 again in every container. Listeners append to a list that is compared whole at the end, so
 * a missing call and an extra one both fail the case.
 */
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>
#include <stdexcept>

#include "platform/state/provider_container.h"
#include "platform/state/value_notifier.h"

using namespace sarvel::platform::state;

namespace {

StateProvider<int> plSource("plSource", 1);
StateProvider<bool> plBroken("plBroken", false);
// Watches plBroken first and throws before it reaches plSource, so flipping plBroken moves it
// between an error and a value while plSource stays at 1.
Provider<int> plChecked("plChecked", [](const Ref &ref) {
  if (ref.watch(plBroken)) throw std::runtime_error("broken");
  return ref.watch(plSource);
});

// "-" marks a first call without a previous value: (none, 1) gives "->1", (1, 2) gives "1>2".
QString plEdge(const std::optional<int> &prev, int next) {
  return (prev ? QString::number(*prev) : QStringLiteral("-")) + ">" + QString::number(next);
}

}  // namespace

TEST(ProviderListeners, FireImmediatelyThenEveryChangeUntilClosed) {
  ProviderContainer c;
  QStringList heard;
  auto sub = c.listen(
      plSource, [&](const std::optional<int> &prev, const int &next) { heard << plEdge(prev, next); },
      /*fireImmediately=*/true);
  c.notifier(plSource).set(2);
  c.notifier(plSource).set(2);  // same value: not heard
  c.notifier(plSource).set(3);
  sub.close();
  c.notifier(plSource).set(4);
  EXPECT_EQ(heard, (QStringList{"->1", "1>2", "2>3"}));
}

TEST(ProviderListeners, ListenerClosedByAnotherDuringAChangeIsNotCalled) {
  ProviderContainer c;
  QStringList heard;
  // Declared before the first listener, which captures it by reference; it gets its subscription
  // below, before any change can run that listener.
  ProviderSubscription second;
  auto first = c.listen(plSource, [&](const auto &, const int &next) {
    heard << QStringLiteral("first %1").arg(next);
    second.close();
  });
  second = c.listen(plSource, [&](const auto &, const int &next) { heard << QStringLiteral("second %1").arg(next); });
  c.notifier(plSource).set(5);
  c.notifier(plSource).set(6);
  EXPECT_EQ(heard, (QStringList{"first 5", "first 6"}));
}

TEST(ProviderListeners, RecoveryToTheSameValueAfterAnErrorIsAChange) {
  ProviderContainer c;
  QStringList heard;
  auto sub = c.listen(plChecked, [&](const std::optional<int> &prev, const int &next) { heard << plEdge(prev, next); });
  c.notifier(plBroken).set(true);
  EXPECT_THROW(c.read(plChecked), std::runtime_error);
  // Drops whatever was heard on the way into the error, so that the list holds the recovery alone.
  heard.clear();
  c.notifier(plBroken).set(false);
  EXPECT_EQ(c.read(plChecked), 1);
  EXPECT_EQ(heard, QStringList{"1>1"}) << "the value after an error is news even when equal";
}

namespace {
int plHeardInBuild = 0;
StateProvider<int> plTrigger("plTrigger", 0);
Provider<int> plFollower("plFollower", [](const Ref &ref) {
  ref.listen(plSource, [](const auto &, const auto &) { ++plHeardInBuild; });
  return ref.watch(plTrigger);
});
}  // namespace

TEST(ProviderListeners, ListenInsideABuildEndsWithThatBuild) {
  plHeardInBuild = 0;
  ProviderContainer c;
  // Nothing else asks for plFollower, so this listen is what builds it and opens the inner listen
  // on plSource.
  auto keep = c.listen(plFollower, [](const auto &, const auto &) {});
  c.notifier(plSource).set(7);
  EXPECT_EQ(plHeardInBuild, 1);
  c.notifier(plTrigger).set(1);  // rebuild: the old listen closes, the new one opens
  c.notifier(plSource).set(8);
  // 7 was heard once and 8 once. Had the listen of the first build survived the rebuild, 8 would
  // count twice and give 3.
  EXPECT_EQ(plHeardInBuild, 2);
}

TEST(ProviderListeners, NotifierStateBeforeItsBuildIsAnError) {
  StateController<int> loose([](const Ref &) { return 1; });
  EXPECT_FALSE(loose.mounted());
  EXPECT_THROW(loose.state(), std::logic_error);
  loose.set(3);  // unbound: nothing to store into, nothing breaks
  EXPECT_THROW(loose.state(), std::logic_error);
}

TEST(ProviderListeners, ValueNotifierTellsChangesToTheListenersStillThere) {
  ValueNotifier<QString> name(QStringLiteral("Jan"));
  QStringList heard;
  // Captured by reference: the first listener needs the id that the second addListener returns
  // only later.
  int second = 0;
  name.addListener([&] {
    heard << QStringLiteral("first ") + name.value();
    name.removeListener(second);
  });
  second = name.addListener([&] { heard << QStringLiteral("second ") + name.value(); });
  EXPECT_EQ(name.listenerCount(), 2);
  name.setValue(QStringLiteral("Jan"));  // same value: nobody is told
  name.setValue(QStringLiteral("Anna"));
  EXPECT_EQ(heard, QStringList{"first Anna"});
  EXPECT_EQ(name.listenerCount(), 1);
}
