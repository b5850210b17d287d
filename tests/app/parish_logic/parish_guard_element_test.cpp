/*
 * Runs the real ParishGuard widget in a window and counts how often it opens the setup wizard. The
 * application's presenter is replaced by a function that only records the call, and the guard gets
 * a short delay to keep the tests quick. One test follows a new account that is offered the wizard
 * once; the other slows the configuration read down and expects no offer for a parish that is
 * already set up. Since an offer comes from timers and events, its absence is asserted only after
 * events have run long enough for one to appear.
 */
#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/composition/feature_registry.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/parish_usecase_providers.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"
#include "support/render_file.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const User kGuardOwner{"guard-owner", "kancelaria@parafia.example", ""};
// The element's own wait before the wizard (the logic's tests hold the default's 1.5 s).
constexpr qint64 kGuardElementDelayMs = 200;
// Long enough for a second offer to have opened: the delay, the checks and one navigator retry.
constexpr qint64 kGuardElementNoSecondOfferMs = 2 * kGuardElementDelayMs + ParishGuardLogic::kNavigatorRetryMs;

// Kept outside the fixture so that the presenter, a free function, can reach them; SetUp clears
// both before each test.
int guardElementWizards = 0;
QWidget *guardElementWindow = nullptr;

// Finishes at once without naming a parish, which to the guard looks like a wizard the user closed
// unfinished.
QCoro::Task<> guardElementPresent(platform::state::ProviderContainer &, QWidget *window) {
  ++guardElementWizards;
  guardElementWindow = window;
  co_return;
}

// The container's own configurations, each read answered only after a wait.
class SlowConfigurations : public ParishConfigurationRepository {
 public:
  // Takes the address of the fixture's pointer, not the container, because this object is built as
  // an argument of start, before the new container is there.
  SlowConfigurations(std::unique_ptr<platform::state::ProviderContainer> *container, qint64 waitMs)
      : container_(container), waitMs_(waitMs) {}
  QCoro::Task<std::optional<ParishConfiguration>> getParishConfiguration(std::optional<QString> id) override {
    // The wait comes before the real read, so the caller sees one slow answer rather than an early
    // result.
    co_await platform::system::delay(waitMs_);
    auto reading = inner()->getParishConfiguration(std::move(id));
    co_return co_await reading;
  }
  QCoro::Task<std::optional<ParishConfiguration>> findParishConfiguration(std::optional<QString> id) override {
    co_await platform::system::delay(waitMs_);
    auto reading = inner()->findParishConfiguration(std::move(id));
    co_return co_await reading;
  }
  // Writes are passed on without a wait; only the two reads are slowed.
  QCoro::Task<> createParishConfiguration(ParishConfiguration c) override {
    return inner()->createParishConfiguration(std::move(c));
  }
  QCoro::Task<> updateParishConfiguration(ParishConfiguration c) override {
    return inner()->updateParishConfiguration(std::move(c));
  }
  QCoro::Task<bool> pushUnsyncedConfiguration() override { return inner()->pushUnsyncedConfiguration(); }

 private:
  std::shared_ptr<ParishConfigurationRepositoryImpl> inner() {
    // Looked up on each call, when the container exists. Doing this in the constructor would be
    // too early.
    return (*container_)->read(parishConfigurationRepositoryProvider);
  }
  std::unique_ptr<platform::state::ProviderContainer> *container_;
  qint64 waitMs_;
};

struct ParishGuardElementTest : ParishLogicFixture {
  // The base fixture is set up first. The offline client carries the same user id as the account
  // the tests sign in with.
  void SetUp() override {
    ParishLogicFixture::SetUp();
    client_ = offlineClient(kGuardOwner.id);
    setSupabaseClient(client_);
    guardElementWizards = 0;
    guardElementWindow = nullptr;
    // The features, put together on their first use, install the application's
    // own presenter: first them, then the counting one.
    (void)appFeatures();
    ParishGuard::setWizardPresenter(guardElementPresent);
  }
  void TearDown() override {
    // The presenter goes first, so nothing can reach the counting function during the rest. The
    // client is removed only after the base fixture has come down.
    ParishGuard::setWizardPresenter(nullptr);
    ParishLogicFixture::TearDown();
    setSupabaseClient(nullptr);
  }
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

TEST_F(ParishGuardElementTest, ShowsItsChildAndOffersTheWizardOnceToANewAccount) {
  start(kGuardOwner);
  // Started before the guard is built, so the measured time cannot be shorter than the guard's own
  // wait.
  QElapsedTimer clock;
  clock.start();
  {
    // The inner block destroys the window and its guard before the second guard is built on the
    // same container.
    QWidget window;
    window.resize(480, 320);
    auto *layout = new QVBoxLayout(&window);
    auto *child = new QLabel(QStringLiteral("Strona główna"));
    child->setObjectName(QStringLiteral("guardChild"));
    layout->addWidget(new ParishGuard(*container, child, &window, kGuardElementDelayMs));
    window.show();

    auto *guard = window.findChild<ParishGuard *>(QStringLiteral("parishGuard"));
    ASSERT_NE(guard, nullptr);
    // Searched below the guard, not the window, to prove that the guard took the label in as its
    // child.
    auto *shown = guard->findChild<QLabel *>(QStringLiteral("guardChild"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());

    ASSERT_EQ(guard->logic().wizardDelayMs(), kGuardElementDelayMs);
    ASSERT_TRUE(processEventsUntil([] { return guardElementWizards == 1; }, 6000));
    EXPECT_GE(clock.elapsed(), kGuardElementDelayMs);
    EXPECT_EQ(guardElementWindow, &window);
    // Closed while the parish still has no name: settled, not offered again.
    ASSERT_TRUE(processEventsUntil([&] { return guard->logic().setupSettled() && !guard->logic().wizardOpen(); }, 2000));
    // Closing the wizard must not mark the setup as completed for this account.
    EXPECT_FALSE(prefs->getBool(QStringLiteral("parish_setup_completed_guard-owner")).value_or(false));
    EXPECT_TRUE(guard->logic().bootstrapStarted());
    // Changes the setup state, which could prompt the guard to decide again. The wait that follows
    // covers the delay twice plus one retry, and the count must still be 1.
    container->notifier(parishSetupNotifierProvider).setStep(2);
    processEventsUntil([] { return false; }, kGuardElementNoSecondOfferMs);
    EXPECT_EQ(guardElementWizards, 1);

    saveWidgetRender(&window, QStringLiteral("/tmp/parish_guard_element.png"));
  }
  // The shell's guard names no delay: the wizard waits its 1.5 s.
  const ParishGuard plain(*container, nullptr);
  // The object is const but logic() is not, hence the cast. A guard without a child is accepted.
  EXPECT_EQ(const_cast<ParishGuard &>(plain).logic().wizardDelayMs(), 1500);
}

// A configuration read slower than the guard's wait: the guard decides nothing
// until the read has answered, and a set-up parish never gets the wizard.
TEST_F(ParishGuardElementTest, ASlowConfigurationReadIsWaitedFor) {
  // 4 * 200 = 800 ms, so the guard's 200 ms wait runs out long before the configuration is known.
  constexpr qint64 kReadMs = 4 * kGuardElementDelayMs;
  start(kGuardOwner, {getParishConfigurationProvider.overrideWithValue(std::make_shared<GetParishConfiguration>(
                         std::make_shared<SlowConfigurations>(&container, kReadMs)))});
  // Seeded before the guard is created, so the row is there when the slow read finally looks for
  // it.
  seedConfiguration(QStringLiteral("parafia-wolna"), QStringLiteral("Parafia Wolnego Odczytu"), kGuardOwner.id, 1);
  QWidget window;
  auto *guard = new ParishGuard(*container, nullptr, &window, kGuardElementDelayMs);
  window.show();
  bool offered = false;
  // Remembers any offer seen on any pass, so a wizard scheduled and dropped again still counts.
  const auto watch = [&] {
    offered = offered || guard->logic().wizardScheduled() || guard->logic().wizardOpen();
    return guard->logic().bootstrapStarted();
  };
  ASSERT_TRUE(processEventsUntil(watch, 10000));
  // Calls watch for its side effect and ends in false, so sampling goes on for the full time.
  processEventsUntil([&] { return watch() && false; }, kGuardElementNoSecondOfferMs);
  EXPECT_FALSE(offered);
  EXPECT_EQ(guardElementWizards, 0);
  // Shows that the slow read did arrive with the named parish; otherwise a missing wizard would
  // prove little.
  const auto state = container->read(parishSetupNotifierProvider).valueOrNull();
  ASSERT_TRUE(state && state->parishConfiguration);
  EXPECT_EQ(state->parishConfiguration->name(), "Parafia Wolnego Odczytu");
}
