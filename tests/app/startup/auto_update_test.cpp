/*
 * Drives the background schedule of the update service on a virtual clock and counts its checks.
 * The service is a single shared instance, so the test resets it before and after use.
 */
#include <gtest/gtest.h>

#include "features/updates/data/auto_update_service.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

TEST(AutoUpdate, ChecksAfter15SecondsThenEveryFourHours) {
  st::VirtualTime time;
  auto &service = AutoUpdateService::instance();
  service.resetForTests();
  service.initBackgroundChecks();
  service.initBackgroundChecks();  // an earlier schedule is replaced, not doubled
  EXPECT_FALSE(service.status().currentVersion.isEmpty());
  time.advance(14999);
  EXPECT_EQ(service.checksRun(), 0);
  time.advance(1);
  EXPECT_EQ(service.checksRun(), 1);
  // The four hours count from the start, not from the first check: 15000 + (14400000 - 15000) =
  // 14400000 ms.
  time.advance(14400LL * 1000 - 15000);
  EXPECT_EQ(service.checksRun(), 2);
  time.advance(14400LL * 1000);
  EXPECT_EQ(service.checksRun(), 3);
  service.resetForTests();
}
