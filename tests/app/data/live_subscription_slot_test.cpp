// The process-wide live subscription of a register: kept for the same parish
// and store, replaced for another parish or store, never writing into a store
// that is gone.

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/data/live_subscription_slot.h"

using namespace sarvel;

namespace {

struct Store {
  std::vector<QString> received;
};
using Slot = LiveSubscriptionSlot<Store, QString>;
using Controller = platform::state::StreamController<std::vector<QString>>;

class LiveSubscriptionSlotTest : public ::testing::Test {
 protected:
  // One slot serves the whole process, so every test closes it in TearDown; otherwise its parish
  // would still be followed in the next test.
  Slot &slot = Slot::processWide();
  std::vector<std::shared_ptr<Controller>> streams;
  QStringList errors;

  void TearDown() override { slot.close(); }

  bool follow(const QString &parishId, const std::shared_ptr<Store> &store) {
    auto controller = std::make_shared<Controller>();
    // A controller is added on every call, even when the slot then refuses to subscribe. In the
    // first test the second call is refused, so streams[1] never gets a listener and the switch to
    // p2 is streams[2].
    streams.push_back(controller);
    // The row callback receives the store as an argument instead of capturing it. A captured
    // shared pointer would keep the store alive and defeat the test of a store that is gone.
    return slot.follow(
        parishId, store, [controller] { return controller->stream(); },
        [](const std::shared_ptr<Store> &target, const std::vector<QString> &rows) {
          target->received.insert(target->received.end(), rows.begin(), rows.end());
        },
        [this](std::exception_ptr) { errors << "error"; });
  }
};

}  // namespace

TEST_F(LiveSubscriptionSlotTest, KeepsTheSameParishAndStoreAndReplacesForAnotherOfEither) {
  auto first = std::make_shared<Store>();
  EXPECT_TRUE(follow("p1", first));
  EXPECT_FALSE(follow("p1", first)) << "the same parish and store keep the subscription";
  EXPECT_EQ(slot.parishId(), "p1");
  streams[0]->add({"a"});
  EXPECT_EQ(first->received, std::vector<QString>{"a"});
  streams[0]->addError(std::make_exception_ptr(std::runtime_error("x")));
  EXPECT_EQ(errors, QStringList{"error"});

  EXPECT_TRUE(follow("p2", first));
  // The listener on the old stream is dropped when the slot moves on, so rows of p1 can no longer
  // reach the store.
  EXPECT_FALSE(streams[0]->hasListeners());
  EXPECT_EQ(slot.parishId(), "p2");

  auto second = std::make_shared<Store>();
  EXPECT_TRUE(follow("p2", second)) << "another live store of the same parish is followed anew";
  EXPECT_FALSE(streams[2]->hasListeners());
  streams[3]->add({"b"});
  EXPECT_EQ(second->received, std::vector<QString>{"b"});
  EXPECT_EQ(first->received, std::vector<QString>{"a"});

  // Closing clears the parish as well as the listener, so the same pair that would have been
  // refused is accepted below.
  slot.close();
  EXPECT_EQ(slot.parishId(), "");
  EXPECT_FALSE(streams[3]->hasListeners());
  EXPECT_TRUE(follow("p2", second)) << "a closed slot opens again";
}

TEST_F(LiveSubscriptionSlotTest, AStoreThatIsGoneGetsNoRowsAndIsReplacedByTheNextWatch) {
  std::weak_ptr<Store> gone;
  {
    auto scope = std::make_shared<Store>();
    gone = scope;
    follow("p1", scope);
  }
  ASSERT_TRUE(gone.expired()) << "the slot holds its store weakly";
  streams[0]->add({"late"});  // dropped, nothing to write into

  auto next = std::make_shared<Store>();
  // The parish is the same as before, yet this is accepted because the store followed earlier no
  // longer exists.
  EXPECT_TRUE(follow("p1", next));
  EXPECT_FALSE(streams[0]->hasListeners());
}

TEST_F(LiveSubscriptionSlotTest, AFailedSubscribeLeavesTheSlotEmptyForTheNextWatch) {
  auto store = std::make_shared<Store>();
  follow("p1", store);
  // The return type is spelled out because a lambda that only throws would otherwise be deduced to
  // return void.
  const auto throwing = [] () -> platform::state::Stream<std::vector<QString>> { throw std::runtime_error("offline"); };
  EXPECT_THROW(slot.follow("p2", store, throwing, {}, {}), std::runtime_error);
  // The former subscription is given up even though the new one failed, so the slot follows
  // neither p1 nor p2 and a retry for p2 is accepted.
  EXPECT_FALSE(streams[0]->hasListeners());
  EXPECT_EQ(slot.parishId(), "");
  EXPECT_TRUE(follow("p2", store));
}
