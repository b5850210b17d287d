/*
 * Checks that reading the database provider gives the database of the current user scope, and that
 * a change of user swaps it. The user is set on the process-wide scope controller, the container
 * passes the change to its listener, and captured log lines show the old database being disposed
 * and the new one set up.
 */
#include <gtest/gtest.h>

#include <QFileInfo>

#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "platform/state/provider_container.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

TEST(AppDatabaseProvider, FollowsTheScopeAndClosesThePreviousDatabase) {
  st::TempDir dir;
  data::local::setDocumentsFolderOverride(dir.path());
  st::LogCapture log;
  auto &scope = UserScopeController::instance();
  // The controller is shared by the whole process, so the test starts from no user, which is the
  // guest scope.
  scope.updateUserId(std::nullopt);
  {
    platform::state::ProviderContainer container;
    QList<std::shared_ptr<data::local::AppDatabase>> seen;
    // Listens without asking for the current value, so the guest database read next is not in the
    // list and the first switch makes its size 1.
    auto sub = container.listen(appDatabaseProvider, [&](const auto &, const auto &db) { seen << db; });
    auto guest = container.read(appDatabaseProvider);
    EXPECT_EQ(guest->scope(), "guest");

    scope.updateUserId(QString("user-a"));
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen.last()->scope(), "user_user-a");
    EXPECT_NE(seen.last(), guest);
    EXPECT_TRUE(log.contains("[DB] AppDatabase disposing for scope: guest"));
    EXPECT_TRUE(log.contains("[DB] AppDatabase initializing for scope: user_user-a"));
    EXPECT_FALSE(QFileInfo::exists(dir.path() + "/databases/user_user-a/sarvel.sqlite"))
        << "the new file opens only at its first statement";

    scope.updateUserId(QString("user-a"));
    EXPECT_EQ(seen.size(), 1) << "the same user again changes nothing";
    scope.updateUserId(std::nullopt);
    EXPECT_EQ(seen.last()->scope(), "guest");
  }
  st::processEventsUntil([] { return false; }, 200);  // let the detached closes finish
  data::local::setDocumentsFolderOverride({});
}
