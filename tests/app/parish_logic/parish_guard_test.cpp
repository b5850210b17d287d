/*
 * Drives ParishGuardLogic through a ParishGuardEnvironment whose callbacks read and record in the
 * fixture's fields, and checks when the setup wizard opens, what stops it and what else the guard
 * does with a parish state. A test arranges the fields, hands the guard a value through deliver()
 * and moves the virtual clock with run(); counters and lists then show which callbacks were
 * called. Run lengths are chosen around the guard's 1500 ms wait before the wizard. A second
 * SetUp() in a test gives a new guard but leaves the other fields as they were.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"

using namespace sarvel;
using platform::state::AsyncValue;

namespace {

// The throw happens inside a coroutine, so the call itself returns normally and the exception
// comes out where the task is awaited.
QCoro::Task<std::optional<ParishConfiguration>> guardTestLocal(std::optional<ParishConfiguration> c, bool fail) {
  if (fail) throw std::runtime_error("local read failed");
  co_return c;
}
QCoro::Task<std::optional<QString>> guardTestRemote(std::optional<QString> name, bool fail) {
  if (fail) throw std::runtime_error("offline");
  co_return name;
}
QCoro::Task<> guardTestDone(bool fail) {
  if (fail) throw std::runtime_error("failed");
  co_return;
}
// A QCoro task starts running at the call, so the count and whileOpen take effect at once, and the
// wizard then stays open for 500 ms of virtual time. With the guard's wait of 1500 ms it closes
// about 2000 ms after the first value.
QCoro::Task<> guardTestWizard(int *shown, std::function<void()> whileOpen) {
  ++*shown;
  if (whileOpen) whileOpen();
  co_await platform::system::delay(500);
}

ParishConfiguration guardConfig(QString name, std::optional<QString> userId = std::nullopt,
                                std::optional<ParishConfiguration::Modules> modules = std::nullopt) {
  return ParishConfiguration({.id = QStringLiteral("cfg-1"),
                              .userId = std::move(userId),
                              .name = std::move(name),
                              .modulesEnabled = std::move(modules),
                              .createdAt = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC),
                              .updatedAt = QDateTime::fromMSecsSinceEpoch(1000, Qt::UTC)});
}

AsyncValue<ParishSetupState> guardData(std::optional<ParishConfiguration> c) {
  ParishSetupState s;
  s.parishConfiguration = std::move(c);
  return AsyncValue<ParishSetupState>::data(s);
}

// The callbacks read the fields when called, so a change made after SetUp() still reaches the
// guard. The guard is declared last and so destroyed first, while the fields its callbacks use
// still exist.
struct ParishGuardLogicTest : ::testing::Test {
  test::VirtualTime time;
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  bool parishioner = false, oper = false, navigator = true, failLocal = false, failRemote = false, failSync = false;
  bool placeholderState = false;
  std::optional<QString> user = QStringLiteral("user-a");
  std::optional<ParishConfiguration> current, local;
  std::optional<QString> remoteName;
  AsyncValue<ParishSetupState> setup = AsyncValue<ParishSetupState>::loading();
  int wizards = 0, syncs = 0, resumes = 0;
  QStringList provisioned, adopted;
  std::vector<ParishConfiguration> stored;
  std::function<void()> whileWizardOpen;
  std::unique_ptr<ParishGuardLogic> guard;

  void SetUp() override {
    ParishGuardEnvironment env;
    env.isParishioner = [this] { return parishioner; };
    env.isOperator = [this] { return oper; };
    env.currentParish = [this] { return current; };
    env.signedInUserId = [this] { return user; };
    env.preferences = [this] { return std::static_pointer_cast<platform::storage::Preferences>(prefs); };
    env.setupValue = [this] { return setup; };
    env.localConfiguration = [this] { return guardTestLocal(local, failLocal); };
    env.remoteConfigurationName = [this](QString) { return guardTestRemote(remoteName, failRemote); };
    env.adopt = [this](const ParishConfiguration &c) { adopted << c.id(); };
    env.navigatorReady = [this] { return navigator; };
    env.showWizard = [this] { return guardTestWizard(&wizards, whileWizardOpen); };
    env.provision = [this](QString id) {
      provisioned << id;
      return guardTestDone(true);  // errors of provisioning are ignored
    };
    env.synchronizeAll = [this] {
      ++syncs;
      return guardTestDone(failSync);
    };
    env.storeConfiguration = [this](ParishConfiguration c) {
      stored.push_back(c);
      return guardTestDone(false);
    };
    env.onAppResume = [this] { ++resumes; };
    guard = std::make_unique<ParishGuardLogic>(std::move(env));
  }

  // The field is set first so that env.setupValue agrees with the value handed over.
  void deliver(AsyncValue<ParishSetupState> value) {
    setup = value;
    guard->handleParishState(value);
  }
  // Time moves in steps of 50 ms with the event loop run after each, so a timer started by an
  // earlier one still gets its turn within the same call. run(1400) makes 28 steps.
  void run(qint64 ms) {
    for (qint64 t = 0; t < ms; t += 50) {
      time.source().advance(50);
      QCoreApplication::processEvents();
    }
  }
  bool completedKey() { return prefs->getBool(QStringLiteral("parish_setup_completed_user-a")).value_or(false); }
};

}  // namespace

TEST_F(ParishGuardLogicTest, ParishionersOperatorsAndLoadingNeverGetTheWizard) {
  parishioner = true;
  deliver(guardData(guardConfig(QString())));
  parishioner = false;
  oper = true;
  deliver(guardData(guardConfig(QString())));
  oper = false;
  deliver(guardData(guardConfig(QString())).asLoading());
  deliver(AsyncValue<ParishSetupState>::loading());
  run(3000);
  EXPECT_EQ(wizards, 0);
  EXPECT_FALSE(guard->wizardScheduled());
  EXPECT_TRUE(provisioned.isEmpty());
}

TEST_F(ParishGuardLogicTest, NewAccountGetsTheWizardAfterOneAndAHalfSecondsOnce) {
  deliver(guardData(guardConfig(QString())));
  deliver(guardData(guardConfig(QString())));
  EXPECT_TRUE(guard->wizardScheduled());
  run(1400);
  EXPECT_EQ(wizards, 0);
  EXPECT_EQ(provisioned, QStringList{QStringLiteral("user-a")});
  EXPECT_EQ(syncs, 1);  // the bootstrap runs once a configuration exists
  // 1400 + 200 = 1600 ms, so the 1500 ms mark lies between the two checks. The wizard then closes
  // near 2000 ms, within the next run, which ends at 2100.
  run(200);
  EXPECT_EQ(wizards, 1);
  EXPECT_TRUE(guard->wizardOpen());
  run(500);
  EXPECT_FALSE(guard->wizardOpen());
  // Closed without a save: not offered again by this guard.
  EXPECT_TRUE(guard->setupSettled());
  EXPECT_FALSE(completedKey());
  deliver(guardData(guardConfig(QString())));
  run(3000);
  EXPECT_EQ(wizards, 1);
  EXPECT_EQ(provisioned.size(), 1);
}

TEST_F(ParishGuardLogicTest, WizardSavedMarksTheSetupCompleted) {
  // The saved name goes into setup without a deliver(), so the guard learns of it by reading
  // env.setupValue again after the wizard closes. 2200 ms covers the 1500 of waiting and the 500
  // the wizard is open.
  whileWizardOpen = [this] { setup = guardData(guardConfig(QStringLiteral("Parafia Jana"))); };
  deliver(guardData(guardConfig(QString())));
  run(2200);
  EXPECT_EQ(wizards, 1);
  EXPECT_FALSE(guard->wizardOpen());
  EXPECT_TRUE(completedKey());
}

// Each case gives one reason not to open the wizard. A name found remotely or in the user's own
// local configuration also sets the completed key; a skipped setup or a named current parish does
// not.
TEST_F(ParishGuardLogicTest, CheaperTestsStopTheWizard) {
  struct Case {
    const char *what;
    std::function<void(ParishGuardLogicTest &)> arrange;
    bool completed;
  } cases[] = {
      {"completed key", [](auto &t) { t.prefs->setBool(QStringLiteral("parish_setup_completed_user-a"), true); }, true},
      {"skipped key", [](auto &t) { t.prefs->setBool(QStringLiteral("parish_setup_skipped_user-a"), true); }, false},
      {"remote name", [](auto &t) { t.remoteName = QStringLiteral(" Parafia Jana "); }, true},
      {"own local configuration", [](auto &t) { t.local = guardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("user-a")); }, true},
      {"named current parish", [](auto &t) { t.current = guardConfig(QStringLiteral("Parafia Jana")); }, false},
  };
  for (auto &c : cases) {
    SetUp();
    // Keys written in one case would settle the next, so each gets an empty store. Replacing it
    // after SetUp() works because env.preferences reads the field at each call.
    prefs = std::make_shared<platform::storage::InMemoryPreferences>();
    c.arrange(*this);
    deliver(guardData(guardConfig(QString())));
    run(2000);
    if (c.what == std::string("named current parish")) {
      // Already named at the first value: the setup is not needed at all.
      EXPECT_FALSE(guard->wizardScheduled()) << c.what;
    } else {
      EXPECT_TRUE(guard->setupSettled()) << c.what;
    }
    EXPECT_EQ(wizards, 0) << c.what;
    EXPECT_EQ(completedKey(), c.completed) << c.what;
    current.reset();
    local.reset();
    remoteName.reset();
  }
}

TEST_F(ParishGuardLogicTest, AdoptsANamedOwnLocalConfiguration) {
  local = guardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("user-a"));
  deliver(guardData(guardConfig(QString())));
  run(1600);
  EXPECT_EQ(adopted, QStringList{QStringLiteral("cfg-1")});
  EXPECT_EQ(prefs->getString(QStringLiteral("selected_parish_id_user-a")), QStringLiteral("cfg-1"));
  EXPECT_EQ(prefs->getString(QStringLiteral("primary_parish_id_user-a")), QStringLiteral("cfg-1"));
}

// None of these counts as a finished setup: the placeholder name Moja Parafia, another user's
// configuration, failing reads, or a name of blanks. The cases can share one store because none of
// them saves a name.
TEST_F(ParishGuardLogicTest, PlaceholderOtherOwnersAndFailuresStillLeadToTheWizard) {
  const std::function<void(ParishGuardLogicTest &)> arrangements[] = {
      [](auto &t) { t.local = guardConfig(QStringLiteral("Moja Parafia"), QStringLiteral("user-a")); },
      [](auto &t) { t.local = guardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("user-b")); },
      [](auto &t) {
        t.failLocal = true;
        t.failRemote = true;
      },
      [](auto &t) { t.remoteName = QStringLiteral("   "); },
      // The placeholder parish that signing up makes, on the back end and in the setup state.
      [](auto &t) { t.remoteName = QStringLiteral("Moja Parafia"); },
      [](auto &t) { t.placeholderState = true; },
  };
  int i = 0;
  for (const auto &arrange : arrangements) {
    SetUp();
    wizards = 0;
    arrange(*this);
    // placeholderState is read after arrange(), so the last case delivers Moja Parafia where the
    // others deliver an empty name.
    deliver(guardData(guardConfig(placeholderState ? QStringLiteral("Moja Parafia") : QString(),
                                  QStringLiteral("user-a"))));
    // 1700 ms is past the opening at 1500 but short of the closing at 2000, so the next SetUp()
    // replaces a guard whose wizard is still open.
    run(1700);
    EXPECT_EQ(wizards, 1) << "case " << i++;
    EXPECT_TRUE(adopted.isEmpty());
    failLocal = failRemote = placeholderState = false;
    local.reset();
    remoteName.reset();
  }
}

// With no window at the 1500 ms mark the attempt ends undecided, and the next value starts a new
// wait. Settling here would keep this guard from offering the wizard again.
TEST_F(ParishGuardLogicTest, NoWindowLeavesTheSetupUnsettledUntilTheNextValue) {
  navigator = false;
  deliver(guardData(guardConfig(QString())));
  run(2200);
  EXPECT_EQ(wizards, 0);
  EXPECT_FALSE(guard->wizardOpen());
  EXPECT_FALSE(guard->setupSettled());
  navigator = true;
  deliver(guardData(guardConfig(QString())));
  run(1600);
  EXPECT_EQ(wizards, 1);
}

// A configuration is complete here when it has an owner and a module map, even one whose single
// entry is false. The repair fills in user-a and six modules, keeps the name, and runs once
// although the value comes twice. When the sync throws, nothing is stored and the check stays
// undone.
TEST_F(ParishGuardLogicTest, HealthCheckRepairsOnlyAnIncompleteConfigurationAfterASync) {
  ParishConfiguration::Modules some{{QStringLiteral("baptisms"), false}};
  deliver(guardData(guardConfig(QStringLiteral("Parafia Jana"), QStringLiteral("user-a"), some)));
  run(200);
  EXPECT_EQ(syncs, 1);
  EXPECT_TRUE(guard->healthCheckDone());
  EXPECT_TRUE(stored.empty());

  SetUp();
  stored.clear();
  deliver(guardData(guardConfig(QStringLiteral("Parafia Jana"))));
  deliver(guardData(guardConfig(QStringLiteral("Parafia Jana"))));
  run(200);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].userId(), QStringLiteral("user-a"));
  ASSERT_TRUE(stored[0].modulesEnabled());
  EXPECT_EQ(stored[0].modulesEnabled()->size(), 6);
  EXPECT_TRUE(stored[0].modulesEnabled()->value(QStringLiteral("intentions")));
  EXPECT_EQ(stored[0].name(), QStringLiteral("Parafia Jana"));

  SetUp();
  stored.clear();
  failSync = true;
  deliver(guardData(guardConfig(QStringLiteral("Parafia Jana"))));
  run(200);
  EXPECT_FALSE(guard->healthCheckDone());
  EXPECT_TRUE(stored.empty());
}

TEST_F(ParishGuardLogicTest, ResumeAndDisposal) {
  guard->applicationResumed();
  EXPECT_EQ(resumes, 1);
  deliver(guardData(guardConfig(QString())));
  guard.reset();  // gone before the wizard check falls due
  run(2000);
  EXPECT_EQ(wizards, 0);
}

// The provisioning waits a turn of the loop; a guard gone by then (its
// container with it, in the application) starts nothing.
TEST_F(ParishGuardLogicTest, AGuardGoneBeforeProvisioningStartsNothing) {
  // The callback holds a reference to this local, so the guard has to be gone before the test
  // returns. Zero reads show that provisioning did not even get as far as asking for the user.
  int userReads = 0;
  ParishGuardEnvironment env;
  env.signedInUserId = [&] {
    ++userReads;
    return user;
  };
  env.setupValue = [this] { return setup; };
  env.navigatorReady = [] { return false; };
  env.provision = [this](QString id) {
    provisioned << id;
    return guardTestDone(true);
  };
  guard = std::make_unique<ParishGuardLogic>(std::move(env));
  deliver(guardData(guardConfig(QString())));
  guard.reset();
  run(200);
  EXPECT_EQ(userReads, 0);
  EXPECT_TRUE(provisioned.isEmpty());
}
