#include <QElapsedTimer>
#include <QLabel>
#include <QVBoxLayout>

#include "app/parish_data/parish_data_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/providers/supabase_provider.h"
#include "features/parish_setup/presentation/providers/parish_setup_provider.h"
#include "features/parish_setup/presentation/widgets/parish_guard.h"
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

const User kGuardOwner{"guard-owner", "kancelaria@parafia.example", ""};
// The element's own wait before the wizard (the logic's tests hold the default's 1.5 s).
constexpr qint64 kGuardElementDelayMs = 200;
// Long enough for a second offer to have opened: the delay, the checks and one navigator retry.
constexpr qint64 kGuardElementNoSecondOfferMs = 2 * kGuardElementDelayMs + ParishGuardLogic::kNavigatorRetryMs;

int guardElementWizards = 0;
QWidget *guardElementWindow = nullptr;

QCoro::Task<> guardElementPresent(platform::state::ProviderContainer &, QWidget *window) {
  ++guardElementWizards;
  guardElementWindow = window;
  co_return;
}

struct ParishGuardElementTest : ParishLogicFixture {
  void SetUp() override {
    ParishLogicFixture::SetUp();
    client_ = offlineClient(kGuardOwner.id);
    setSupabaseClient(client_);
    guardElementWizards = 0;
    guardElementWindow = nullptr;
    ParishGuard::setWizardPresenter(guardElementPresent);
  }
  void TearDown() override {
    ParishGuard::setWizardPresenter(nullptr);
    ParishLogicFixture::TearDown();
    setSupabaseClient(nullptr);
  }
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

TEST_F(ParishGuardElementTest, ShowsItsChildAndOffersTheWizardOnceToANewAccount) {
  start(kGuardOwner);
  QElapsedTimer clock;
  clock.start();
  {
    QWidget window;
    window.resize(480, 320);
    auto *layout = new QVBoxLayout(&window);
    auto *child = new QLabel(QStringLiteral("Strona główna"));
    child->setObjectName(QStringLiteral("guardChild"));
    layout->addWidget(new ParishGuard(*container, child, &window, kGuardElementDelayMs));
    window.show();

    auto *guard = window.findChild<ParishGuard *>(QStringLiteral("parishGuard"));
    ASSERT_NE(guard, nullptr);
    auto *shown = guard->findChild<QLabel *>(QStringLiteral("guardChild"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());

    ASSERT_EQ(guard->logic().wizardDelayMs(), kGuardElementDelayMs);
    ASSERT_TRUE(processEventsUntil([] { return guardElementWizards == 1; }, 6000));
    EXPECT_GE(clock.elapsed(), kGuardElementDelayMs);
    EXPECT_EQ(guardElementWindow, &window);
    // Closed while the parish still has no name: settled, not offered again.
    ASSERT_TRUE(processEventsUntil([&] { return guard->logic().setupSettled() && !guard->logic().wizardOpen(); }, 2000));
    EXPECT_FALSE(prefs->getBool(QStringLiteral("parish_setup_completed_guard-owner")).value_or(false));
    EXPECT_TRUE(guard->logic().bootstrapStarted());
    container->notifier(parishSetupNotifierProvider).setStep(2);
    processEventsUntil([] { return false; }, kGuardElementNoSecondOfferMs);
    EXPECT_EQ(guardElementWizards, 1);

    window.grab().save(QStringLiteral("/tmp/parish_guard_element.png"));
  }
  // The shell's guard names no delay: the wizard waits its 1.5 s.
  const ParishGuard plain(*container, nullptr);
  EXPECT_EQ(const_cast<ParishGuard &>(plain).logic().wizardDelayMs(), 1500);
}
