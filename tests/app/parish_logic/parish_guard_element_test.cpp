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
    layout->addWidget(new ParishGuard(*container, child, &window));
    window.show();

    auto *guard = window.findChild<ParishGuard *>(QStringLiteral("parishGuard"));
    ASSERT_NE(guard, nullptr);
    auto *shown = guard->findChild<QLabel *>(QStringLiteral("guardChild"));
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->isVisible());

    ASSERT_TRUE(processEventsUntil([] { return guardElementWizards == 1; }, 6000));
    EXPECT_GE(clock.elapsed(), 1400);
    EXPECT_EQ(guardElementWindow, &window);
    // Closed while the parish still has no name: settled, not offered again.
    ASSERT_TRUE(processEventsUntil([&] { return guard->logic().setupSettled() && !guard->logic().wizardOpen(); }, 2000));
    EXPECT_FALSE(prefs->getBool(QStringLiteral("parish_setup_completed_guard-owner")).value_or(false));
    EXPECT_TRUE(guard->logic().bootstrapStarted());
    container->notifier(parishSetupNotifierProvider).setStep(2);
    processEventsUntil([] { return false; }, 1800);
    EXPECT_EQ(guardElementWizards, 1);

    window.grab().save(QStringLiteral("/tmp/parish_guard_element.png"));
  }
}
