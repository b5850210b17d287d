/*
 * Exercises the prayer wall's notifier over in-memory preferences: what is shown at first, what a
 * post or a prayer changes, and what is written back. Each container stands for one run of the
 * app, and the preferences shared between containers are what survives from one run to the next.
 * The stored list arrives after the first read, so tests read once, let events run through settle,
 * then read again.
 */
#include <gtest/gtest.h>

#include "core/services/platform/platform_providers.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/parishioner/presentation/providers/community_prayer_notifier.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using platform::state::ProviderContainer;

class PrayerWall : public ::testing::Test {
 protected:
  // Held by the fixture and handed to every container, so a second open sees what the first one
  // stored.
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs =
      std::make_shared<platform::storage::InMemoryPreferences>();

  std::unique_ptr<ProviderContainer> open(const QString &parish) {
    return std::make_unique<ProviderContainer>(std::vector<platform::state::Override>{
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        parishionerHomeParishProvider.overrideWithValue(ParishionerHomeParishInfo{parish, "Parafia", "", ""})});
  }
  // The condition is never true, so events run for the whole 30 ms, leaving time for a load or
  // save to finish.
  static void settle() { test::processEventsUntil([] { return false; }, 30); }
};

TEST_F(PrayerWall, SeedPostAndPrayAreStoredPerParish) {
  auto c = open("p1");
  ASSERT_EQ(c->read(communityPrayerNotifierProvider).size(), 4u);
  settle();
  EXPECT_FALSE(prefs->value(CommunityPrayerNotifier::storageKey("p1"))) << "the seed alone is never written";

  auto &wall = c->notifier(communityPrayerNotifierProvider);
  wall.addPrayerRequest("  ", "   ", false);
  EXPECT_EQ(c->read(communityPrayerNotifierProvider).size(), 4u) << "blank content is refused";
  // A blank author becomes Parafianin and the content is trimmed. The next post is anonymous, so
  // its given name Ewa is replaced by Anonimowo. New posts go on top, which puts Ewa's at index 0.
  wall.addPrayerRequest("   ", " O pokój ", false);
  wall.addPrayerRequest("Ewa", "Za chorych", true);
  auto list = c->read(communityPrayerNotifierProvider);
  ASSERT_EQ(list.size(), 6u);
  EXPECT_EQ(list[0].authorName, QStringLiteral("Anonimowo"));
  EXPECT_EQ(list[1].authorName, QStringLiteral("Parafianin"));
  EXPECT_EQ(list[1].content, QStringLiteral("O pokój"));
  EXPECT_EQ(list[1].prayerCount, 1);
  EXPECT_TRUE(list[1].hasPrayed);

  // A new post starts as prayed for by its author with a count of 1, so a further call withdraws
  // that prayer and leaves 0.
  wall.prayForRequest(list[1].id);
  EXPECT_EQ(c->read(communityPrayerNotifierProvider)[1].prayerCount, 0);
  // Called twice, the toggle cancels itself and the count ends at 42. The two new posts push this
  // seed entry down to index 3.
  wall.prayForRequest("prayer-2");
  wall.prayForRequest("prayer-2");
  EXPECT_EQ(c->read(communityPrayerNotifierProvider)[3].prayerCount, 42);

  auto other = open("p2");
  EXPECT_EQ(other->read(communityPrayerNotifierProvider).size(), 4u);
  settle();
  EXPECT_EQ(other->read(communityPrayerNotifierProvider).size(), 4u) << "another parish's wall does not mix in";
  auto again = open("p1");
  again->read(communityPrayerNotifierProvider);
  settle();
  // Four seed entries plus two posts: once something is posted, the seed is stored with it.
  EXPECT_EQ(again->read(communityPrayerNotifierProvider).size(), 6u);
}

TEST_F(PrayerWall, APostBeforeTheStoredListArrivesIsKept) {
  prefs->setValue(CommunityPrayerNotifier::storageKey("p1"),
                  QStringLiteral(R"([{"id":"prayer-9","content":"Za zmarłych","prayerCount":3}])"));
  auto c = open("p1");
  // This read starts the load, and the post is made before settle lets it finish. The stored list
  // must replace the seed without dropping the post, giving two entries rather than one or six.
  c->read(communityPrayerNotifierProvider);
  c->notifier(communityPrayerNotifierProvider).addPrayerRequest("Jan", "O dobrą pogodę", false);
  settle();
  const auto list = c->read(communityPrayerNotifierProvider);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].content, QStringLiteral("O dobrą pogodę"));
  EXPECT_EQ(list[1].id, QStringLiteral("prayer-9"));
  EXPECT_EQ(list[1].authorName, QStringLiteral("Parafianin")) << "missing fields are filled";
  EXPECT_TRUE(prefs->value(CommunityPrayerNotifier::storageKey("p1"))->toString().contains("O dobrą pogodę"));
}

TEST_F(PrayerWall, PostsOlderThanThePeriodLeaveTheDevice) {
  const auto at = [](int daysAgo) {
    return QDateTime::currentDateTime().addDays(-daysAgo).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  };
  // The two ages lie on either side of the limit: 29 days stays, 31 goes. The stored text is
  // checked too, because the expired entry has to be erased and not merely hidden.
  prefs->setValue(CommunityPrayerNotifier::storageKey("p1"),
                  QStringLiteral(R"([{"id":"new","content":"O zdrowie dla Anny","createdAt":"%1"},)"
                                 R"({"id":"old","content":"Za śp. Józefa Nowaka","createdAt":"%2"}])")
                      .arg(at(29), at(31)));
  auto c = open("p1");
  c->read(communityPrayerNotifierProvider);
  settle();
  const auto list = c->read(communityPrayerNotifierProvider);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].id, QStringLiteral("new"));
  const QString stored = prefs->value(CommunityPrayerNotifier::storageKey("p1"))->toString();
  EXPECT_FALSE(stored.contains(QStringLiteral("Józefa"))) << stored.toStdString();
  EXPECT_TRUE(stored.contains(QStringLiteral("Anny")));
}

TEST_F(PrayerWall, AnUnreadableStoredListLeavesTheSeed) {
  // In turn: broken JSON, an object instead of a list, a field of the wrong type and an empty
  // list. Each round overwrites the same key and opens a new container, so no round sees the
  // previous state.
  for (const char *bad : {"{broken", R"({"id":1})", R"([{"isAnonymous":"yes"}])", "[]"}) {
    prefs->setValue(CommunityPrayerNotifier::storageKey("p1"), QString::fromUtf8(bad));
    auto c = open("p1");
    c->read(communityPrayerNotifierProvider);
    settle();
    EXPECT_EQ(c->read(communityPrayerNotifierProvider).size(), 4u) << bad;
  }
}

}  // namespace
}  // namespace sarvel
