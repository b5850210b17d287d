/*
 * Runs the parish context providers in a real container and checks which parish is current,
 * selected, listed and remembered for the signed-in user. Configurations are seeded as rows, while
 * the setup state is replaced by a notifier that says nothing unless a test makes it. Choices are
 * written to preferences under keys that end in the user id, which is how one user's choice stays
 * apart from another's. Results that arrive through streams are polled with until; reads without
 * polling assert that the change is already visible when the call returns.
 */
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/parish/current_parish_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/selected_parish_provider.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// A set-up state that stays empty, so that only the local table speaks.
class QuietSetup : public ParishSetupNotifier {
 public:
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
  // Replaces the whole state, so each call drops the configuration held before.
  void hold(std::optional<ParishConfiguration> c) { setData(ParishSetupState{.parishConfiguration = std::move(c)}); }
};

const User kUserA{"user-a", "a@parafia.example", ""};
const User kUserB{"user-b", "b@parafia.example", ""};

// Each test calls startWith before it touches the container. The override it installs is what
// makes the later casts of the setup notifier to QuietSetup valid.
struct ParishContextTest : ParishLogicFixture {
  void startWith(std::optional<User> user) {
    start(user, {parishSetupNotifierProvider.overrideWith([] { return std::make_shared<QuietSetup>(); })});
  }
  // Turns a missing parish into nullopt, so a test can compare ids without first checking for a
  // value.
  std::optional<QString> currentId() {
    const auto c = container->read(currentParishNotifierProvider);
    return c ? std::optional(c->id()) : std::nullopt;
  }
  std::optional<QString> pref(const QString &key) { return prefs->getString(key); }
};

}  // namespace

// The placeholder (10), the foreign row (5) and the deleted row (1) are all older than "older"
// (1000). If any one of these filters failed, that row would be adopted instead.
TEST_F(ParishContextTest, FirstStartAdoptsTheOldestNamedParishOfTheUser) {
  startWith(kUserA);
  seedConfiguration("newer", "Parafia Nowsza", "user-a", 2000);
  seedConfiguration("older", "Parafia Starsza", "user-a", 1000);
  seedConfiguration("placeholder", "Moja Parafia", "user-a", 10);
  seedConfiguration("foreign", "Parafia Obca", "user-b", 5);
  seedConfiguration("gone", "Parafia Usunięta", "user-a", 1, true);

  ASSERT_TRUE(until([&] { return currentId() == "older"; }));
  ASSERT_TRUE(until([&] { return container->read(selectedParishIdProvider) == "older"; }));
  // Adopting a parish also stores it, both as the selection and as the primary parish.
  EXPECT_EQ(pref("selected_parish_id_user-a"), "older");
  EXPECT_EQ(pref("primary_parish_id_user-a"), "older");
  EXPECT_TRUE(container->read(isZizovoruzHydratingProvider));
  EXPECT_EQ(container->read(currentParishProvider)->name, "Parafia Starsza");

  auto assigned = container->read(userAssignedParishesProvider);
  ASSERT_TRUE(until([&] {
    assigned = container->read(userAssignedParishesProvider);
    return assigned.valueOrNull().has_value();
  }));
  QStringList ids;
  // The list is ordered by creation time, oldest first, and leaves out the same three rows.
  for (const auto &c : *assigned.valueOrNull()) ids << c.id();
  EXPECT_EQ(ids, (QStringList{"older", "newer"}));
}

TEST_F(ParishContextTest, RestoresTheSavedSelectionAndFallsBackToPrimaryOnlyWhenAbsent) {
  struct Case {
    std::optional<QString> selected, primary, expected;
  } cases[] = {
      {QString("p2"), QString("p1"), QString("p2")},
      {std::nullopt, QString("p1"), QString("p1")},
      {QString(""), QString("p1"), std::nullopt},  // a stored empty selection does not fall back
  };
  for (const auto &c : cases) {
    // Each case gets its own preferences, filled before the start because the selection is read
    // right after it, without polling.
    prefs = std::make_shared<platform::storage::InMemoryPreferences>();
    // Tests for presence, not content, so the empty string of the third case really is stored.
    if (c.selected) prefs->setString("selected_parish_id_user-a", *c.selected);
    if (c.primary) prefs->setString("primary_parish_id_user-a", *c.primary);
    startWith(kUserA);
    EXPECT_EQ(container->read(selectedParishIdProvider), c.expected);
    container.reset();
  }
}

// With nobody signed in there is no user key to write under: the selection lives in the state only
// and the preferences stay empty.
TEST_F(ParishContextTest, SetStoresOnlyForASignedInUserAndPrimaryOnce) {
  startWith(std::nullopt);
  container->notifier(selectedParishIdProvider).set(QString("x"));
  EXPECT_EQ(container->read(selectedParishIdProvider), "x");
  EXPECT_TRUE(prefs->keys().isEmpty());
  container.reset();

  startWith(kUserA);
  auto &selected = container->notifier(selectedParishIdProvider);
  // The first choice fills both keys. The second replaces the selection but leaves the primary at
  // p1.
  selected.set(QString("p1"));
  selected.set(QString("p2"));
  EXPECT_EQ(pref("selected_parish_id_user-a"), "p2");
  EXPECT_EQ(pref("primary_parish_id_user-a"), "p1");
  // Clearing affects the state only; the stored p2 remains and can be restored at a later start.
  selected.set(QString(""));
  selected.set(std::nullopt);
  EXPECT_EQ(container->read(selectedParishIdProvider), std::nullopt);
  EXPECT_EQ(pref("selected_parish_id_user-a"), "p2");
}

TEST_F(ParishContextTest, SwitchingChangesEveryParishViewAndRestartsTheHydrationWindow) {
  startWith(kUserA);
  seedConfiguration("p1", "Parafia Pierwsza", "user-a", 1000);
  seedConfiguration("p2", "Parafia Druga", "user-a", 2000);
  ASSERT_TRUE(until([&] { return currentId() == "p1"; }));
  // From here the test moves the clock itself, so the hydration window can be measured without
  // real waiting.
  VirtualTime time;
  ASSERT_TRUE(until([&] { return container->read(userAssignedParishesProvider).valueOrNull().has_value(); }));
  const auto list = *container->read(userAssignedParishesProvider).valueOrNull();
  ASSERT_EQ(list.size(), 2u);

  auto &current = container->notifier(currentParishNotifierProvider);
  // The list runs oldest first, so list[1] is p2. The views below are read at once: the switch
  // must reach them before selectParish returns.
  current.selectParish(list[1]);
  EXPECT_EQ(currentId(), "p2");
  EXPECT_EQ(container->read(activeParishIdProvider), "p2");
  EXPECT_EQ(container->read(parishConfigurationProvider)->id(), "p2");
  EXPECT_EQ(container->read(currentParishProvider)->id, "p2");
  EXPECT_EQ(pref("selected_parish_id_user-a"), "p2");
  // The configuration stream follows later. Once it has delivered p2, the current parish must
  // still be p2 and not jump back.
  ASSERT_TRUE(until([&] {
    const auto v = container->read(parishConfigStreamProvider).valueOrNull();
    return v && *v && (*v)->id() == "p2";
  }));
  EXPECT_EQ(currentId(), "p2");

  // The second switch comes 1000 ms after the first. After another 2000 ms, 3000 ms from the first
  // switch, the flag is still up; at 2600 ms from the second it is down. A window counted from the
  // first switch would have closed before the first check.
  time.advance(1000);
  current.selectParish(list[0]);
  time.advance(2000);
  EXPECT_TRUE(container->read(isZizovoruzHydratingProvider)) << "2.5 s after the second switch";
  time.advance(600);
  EXPECT_FALSE(container->read(isZizovoruzHydratingProvider));

  // Called without a parish, update clears the selection, but the stored choice stays at p1, the
  // last one selected.
  current.update();
  EXPECT_EQ(container->read(selectedParishIdProvider), std::nullopt);
  EXPECT_EQ(pref("selected_parish_id_user-a"), "p1");
}

// The two names are treated differently: the placeholder is missing from the assigned list as
// well, while the blank one is listed and merely never becomes current.
TEST_F(ParishContextTest, PlaceholderAndBlankNamesAreNeverCurrent) {
  startWith(kUserA);
  seedConfiguration("ph", "Moja Parafia", "user-a", 1000);
  seedConfiguration("blank", "   ", "user-a", 2000);
  ASSERT_TRUE(until([&] { return container->read(userAssignedParishesProvider).valueOrNull().has_value(); }));
  ASSERT_TRUE(until([&] { return container->read(userAssignedParishesProvider).valueOrNull()->size() == 1; }));
  EXPECT_EQ(container->read(userAssignedParishesProvider).valueOrNull()->front().id(), "blank");
  // The condition never holds, so events are processed for the full 200 ms. That gives a wrong
  // adoption time to show before its absence is asserted.
  processEventsUntil([] { return false; }, 200);
  EXPECT_EQ(currentId(), std::nullopt);
  EXPECT_EQ(container->read(activeParishIdProvider), std::nullopt);
}

// Signing up names the new account's parish "Moja Parafia" until the wizard
// renames it: loaded into the setup state, it still is no parish to work in.
TEST_F(ParishContextTest, APlaceholderInTheSetupStateIsNotCurrentUntilRenamed) {
  startWith(kUserA);
  auto &setup = static_cast<QuietSetup &>(container->notifier(parishSetupNotifierProvider));
  // Id, owner and times stay the same, so only the name can decide whether the parish becomes
  // current.
  const auto held = [&](const char *name) {
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1000, Qt::UTC);
    setup.hold(ParishConfiguration({.id = "ph", .userId = QString("user-a"), .name = QString::fromUtf8(name),
                                    .createdAt = at, .updatedAt = at}));
  };
  // The spaces around the name do not hide the placeholder.
  held(" Moja Parafia ");
  processEventsUntil([] { return false; }, 200);
  EXPECT_EQ(currentId(), std::nullopt);
  held("Parafia św. Wita");
  EXPECT_TRUE(until([&] { return currentId() == "ph"; }));
}

TEST_F(ParishContextTest, AnotherUserKeepsNothingOfThePrevious) {
  startWith(kUserA);
  // Both rows exist from the start, so after the change of user only the owner decides which one
  // is picked.
  seedConfiguration("pa", "Parafia A", "user-a", 1000);
  seedConfiguration("pb", "Parafia B", "user-b", 1000);
  ASSERT_TRUE(until([&] { return currentId() == "pa" && container->read(selectedParishIdProvider) == "pa"; }));

  auth->become(std::nullopt);
  EXPECT_TRUE(until([&] { return !currentId().has_value(); }));
  EXPECT_EQ(container->read(selectedParishIdProvider), std::nullopt);
  auth->become(kUserB);
  ASSERT_TRUE(until([&] { return currentId() == "pb" && container->read(selectedParishIdProvider) == "pb"; }))
      << container->read(selectedParishIdProvider).value_or("none").toStdString() << " "
      << (container->read(parishConfigStreamProvider).valueOrNull() && *container->read(parishConfigStreamProvider).valueOrNull()
              ? (*container->read(parishConfigStreamProvider).valueOrNull())->id().toStdString()
              : std::string("no row"));
  // The new user's choice goes under a key of its own, and user-a's stored choice survives the
  // sign-out.
  EXPECT_EQ(pref("selected_parish_id_user-b"), "pb");
  EXPECT_EQ(pref("selected_parish_id_user-a"), "pa");
  ASSERT_TRUE(until([&] {
    const auto v = container->read(userAssignedParishesProvider).valueOrNull();
    return v && v->size() == 1 && v->front().id() == "pb";
  }));
}

TEST_F(ParishContextTest, SetUpStateAnswersUntilTheTableDoes) {
  startWith(kUserA);
  auto &setup = dynamic_cast<QuietSetup &>(container->notifier(parishSetupNotifierProvider));
  // No row is seeded in this test, so the answer can only come from the setup state, and it is
  // there at once.
  setup.hold(ParishConfiguration({.id = "s1", .userId = QString("user-a"), .name = "Parafia z kreatora"}));
  EXPECT_EQ(currentId(), "s1");
  // Another owner's configuration in the set-up state is not adopted.
  setup.hold(ParishConfiguration({.id = "s2", .userId = QString("user-b"), .name = "Obca"}));
  EXPECT_EQ(currentId(), "s1") << "the last known parish of the same user stays";
}
