#include <gtest/gtest.h>

#include "core/composition/feedback.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/test_environment.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "platform/system/test_run.h"

using namespace sarvel;

namespace {
// A run the harness has not marked, with the old switch variable set as a
// user could set it in a real run.
class UnmarkedRunWithVariable : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = qgetenv("SARVEL_TEST_RUN");
    qputenv("SARVEL_TEST_RUN", "1");
    platform::system::markTestRun(false);
  }
  void TearDown() override {
    platform::system::markTestRun(true);
    if (saved_.isNull())
      qunsetenv("SARVEL_TEST_RUN");
    else
      qputenv("SARVEL_TEST_RUN", saved_);
    resetShellHooks();
  }
  QByteArray saved_;
};
}  // namespace

TEST_F(UnmarkedRunWithVariable, EnvironmentDoesNotSwitchToTestPaths) {
  EXPECT_FALSE(isTestEnvironment());
  EXPECT_EQ(SupabasePostgrestApi::safeTimeoutMs(), 15000) << "real runs keep the full request time";
  QStringList toasts;
  shellHooks().showToast = [&](ToastKind, const QString &text, int) { toasts << text; };
  showWarning(nullptr, "Uwaga");
  EXPECT_EQ(toasts, QStringList{"Uwaga"}) << "messages are not silenced";
}

TEST(TestSwitch, HarnessMarkIsWhatTurnsItOn) {
  EXPECT_TRUE(isTestEnvironment());
  EXPECT_EQ(SupabasePostgrestApi::safeTimeoutMs(), 1000);
}
