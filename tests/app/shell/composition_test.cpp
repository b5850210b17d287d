/*
 * Checks how the feature registry joins what the features contribute, and what a sign-out does
 * with it. The first cases look at the application's own registry or build small ones whose
 * callbacks note the order in which they ran. The sign-out cases run the real reset on a provider
 * container, let deferred work and events run, and only then read the providers again. They depend
 * on a process-wide user scope and documents folder, which their fixture sets and clears.
 */
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <stdexcept>

#include "core/composition/feature_registry.h"
#include "core/services/security/user_scope_controller.h"
#include "core/sync/outbox_table.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "data/local/database_request_queue_provider.h"
#include "features/auth/domain/services/user_session_reset_service.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/state/provider_container.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// These providers live at namespace scope because a contribution holds the address of one of them.
platform::state::StateProvider<int> firstState("compositionFirstState", 0);
platform::state::StateProvider<int> secondState("compositionSecondState", 0);
// Counts the builds of the provider below, which returns the count as its value, so a rebuild
// shows as a larger number.
int firstBuilds = 0;
// The builder watches no other provider, so a change of the two states cannot rebuild it; only an
// invalidation can.
platform::state::Provider<int> derivedFirst("compositionDerivedFirst", [](const platform::state::Ref &) {
  return ++firstBuilds;
});

}  // namespace

TEST(Composition, TheAppNamesItsFeaturesPagesAndSynchronisedTables) {
  const FeatureRegistry &features = appFeatures();
  const QStringList names = features.featureNames();
  for (const char *name : {"parish_setup", "core", "auth", "security", "splash", "baptisms", "marriages",
                           "confirmations", "funerals", "intentions"})
    EXPECT_TRUE(names.contains(QLatin1String(name))) << name;
  for (const char *page : {"SignInPage", "SignUpPage", "Setup2FAPage", "Verify2FAPage", "SecuritySettingsPage",
                           "SplashPage"})
    EXPECT_TRUE(features.page(QLatin1String(page))) << page;
  // An unknown page name gives an empty result and does not throw.
  EXPECT_FALSE(features.page(QStringLiteral("NoSuchPage")));
  // Every synchronised table has its place in the outbox's order.
  const QStringList tables = features.synchronisedTables();
  EXPECT_TRUE(tables.contains(QStringLiteral("baptisms")));
  EXPECT_TRUE(tables.contains(QStringLiteral("parish_configurations")));
  // A table that a feature declares as synchronised but the outbox does not know gives no value
  // here, so the two lists have to grow together.
  for (const QString &table : tables) EXPECT_TRUE(OutboxTable::fromDbName(table).has_value()) << table.toStdString();
}

TEST(Composition, ResetsRunInOrderPastAFailureThenProvidersAreInvalidated) {
  st::LogCapture log;
  FeatureRegistry registry;
  QStringList ran;
  FeatureRegistry::Contribution a;
  a.feature = QStringLiteral("a");
  // The failing reset is placed first on purpose: the later ones can only run if its exception is
  // caught.
  a.userStateResets = {{QStringLiteral("broken"), [&ran](ProviderContainer &) {
                          ran << "broken";
                          throw std::runtime_error("disk gone");
                        }},
                       {QStringLiteral("first"), [&ran](ProviderContainer &c) {
                          ran << "first";
                          c.notifier(firstState).set(0);
                        }}};
  a.userBoundProviders = {&derivedFirst};
  FeatureRegistry::Contribution b;
  b.feature = QStringLiteral("b");
  b.userStateResets = {{QStringLiteral("second"), [&ran](ProviderContainer &c) {
                          ran << "second";
                          c.notifier(secondState).set(0);
                        }}};
  registry.add(std::move(a));
  registry.add(std::move(b));

  ProviderContainer container;
  // Values other than zero, so that the resets to 0 can be seen.
  container.notifier(firstState).set(5);
  container.notifier(secondState).set(7);
  // This read builds the provider once; without it there would be nothing to compare the rebuild
  // with.
  const int builtBefore = container.read(derivedFirst);
  registry.resetUserBoundState(container);
  EXPECT_EQ(ran, (QStringList{"broken", "first", "second"}));
  EXPECT_EQ(container.read(firstState), 0);
  EXPECT_EQ(container.read(secondState), 0);
  // Asks for a larger count and not an exact one, so the number of rebuilds is left open.
  EXPECT_GT(container.read(derivedFirst), builtBefore);
  // The log line joins the name of the reset with the text of its exception.
  EXPECT_TRUE(log.contains(QStringLiteral("[SessionReset] broken: disk gone")));
}

TEST(Composition, ADeepLinkGoesToTheFirstHandlerThatTakesIt) {
  FeatureRegistry registry;
  QStringList seen;
  FeatureRegistry::Contribution f;
  // The three handlers decline, accept and trap: the first lets the link pass on, the second ends
  // the search, and the third would leave "never" in the list if it were still asked.
  f.deepLinkHandlers = {[&seen](ProviderContainer &, const QUrl &) {
                          seen << "declines";
                          return false;
                        },
                        [&seen](ProviderContainer &, const QUrl &url) {
                          seen << url.path();
                          return true;
                        },
                        [&seen](ProviderContainer &, const QUrl &) {
                          seen << "never";
                          return true;
                        }};
  registry.add(std::move(f));
  ProviderContainer container;
  // With a single slash after the scheme, "login-callback" belongs to the path; after two slashes
  // it would be read as the host.
  EXPECT_TRUE(registry.openDeepLink(container, QUrl(QStringLiteral("sarvel:/login-callback"))));
  EXPECT_EQ(seen, (QStringList{"declines", "/login-callback"}));
  // A registry without handlers reports that the link was not taken.
  EXPECT_FALSE(FeatureRegistry().openDeepLink(container, QUrl(QStringLiteral("sarvel:/x"))));
}

// Gives each case a user scope and a documents folder of its own, so the databases it opens stay
// away from the real folder.
struct SignOutResetTest : ::testing::Test {
  st::TempDir documents;
  void SetUp() override {
    data::local::setDocumentsFolderOverride(documents.path());
    UserScopeController::instance().updateUserId(QStringLiteral("user-a"));
  }
  void TearDown() override {
    UserScopeController::instance().updateUserId(std::nullopt);
    // The condition is never true, so this simply runs events for 100 ms. It comes before the
    // folder override is cleared, and the temporary folder itself goes only with the fixture,
    // after this method.
    st::processEventsUntil([] { return false; }, 100);  // let detached closes finish
    data::local::setDocumentsFolderOverride({});
  }
};

TEST_F(SignOutResetTest, SignOutResetsWhatTheFeaturesRegisteredAndKeepsTheRequestQueue) {
  ProviderContainer container;
  container.notifier(selectedParishIdProvider).set(QStringLiteral("parish-a"));
  // Both are read before the reset, to be compared afterwards: the database has to be a different
  // one, the queue the same.
  const auto userDatabase = container.read(appDatabaseProvider);
  const auto queue = container.read(databaseRequestQueueProvider);
  UserSessionResetService::resetWithRef(container);
  container.drainDeferred();
  EXPECT_EQ(container.read(selectedParishIdProvider), std::nullopt);
  EXPECT_NE(container.read(appDatabaseProvider), userDatabase);
  // With no user left, the newly opened database belongs to the "guest" scope.
  EXPECT_EQ(container.read(appDatabaseProvider)->scope(), QStringLiteral("guest"));
  // The queue watches nothing: the new scope's data sources share the same one.
  EXPECT_EQ(container.read(databaseRequestQueueProvider), queue);
}

// The dashboard's providers and the parish configuration follow the scope
// at sign-out: none of them reads a database that the reset has closed.
TEST_F(SignOutResetTest, SignOutLeavesNoReadOnAClosedDatabase) {
  st::LogCapture log;
  ProviderContainer container;
  // Keeps the providers listened to, as an open dashboard would, so they react to the reset by
  // themselves. Declared after the container, so the subscriptions end before it is destroyed.
  std::vector<platform::state::ProviderSubscription> shown;
  // A generic lambda, because the providers have different types; the listeners do nothing, as
  // only being listened to matters.
  const auto keep = [&](const auto &provider) { shown.push_back(container.listen(provider, [](const auto &, const auto &) {}, true)); };
  keep(parishConfigurationProvider);
  keep(parishConfigStreamProvider);
  keep(dashboardInitProvider);
  keep(upcomingIntentionsUiProvider);
  keep(upcomingIntentionsProvider);
  keep(monthlyIntentionsCountProvider);
  keep(monthlySacramentsCountProvider);
  keep(yearlySacramentCountsProvider);
  // The user's own reads end first: a sign-out in the middle of them is another case.
  const auto settled = [&] {
    return !container.read(parishConfigStreamProvider).isLoading() && !container.read(dashboardInitProvider).isLoading() &&
           !container.read(upcomingIntentionsUiProvider).isLoading() && !container.read(upcomingIntentionsProvider).isLoading() &&
           !container.read(monthlyIntentionsCountProvider).isLoading() &&
           !container.read(monthlySacramentsCountProvider).isLoading() &&
           !container.read(yearlySacramentCountsProvider).isLoading();
  };
  ASSERT_TRUE(st::processEventsUntil(settled, 8000));
  // And staying so: on a loaded machine a late change (the parish set-up's
  // own write) can start another round of reads after the first settle.
  for (int quiet = 0, rounds = 0; quiet < 3 && rounds < 80; ++rounds) {
    st::processEventsUntil([] { return false; }, 100);
    // Three calm rounds in a row are needed, about 300 ms; one that is still loading sets the
    // count back to zero. The limit of 80 rounds ends the wait after about 8 seconds.
    quiet = settled() ? quiet + 1 : 0;
  }
  // The loop can also end at its limit, so the state is checked once more before the sign-out.
  ASSERT_TRUE(settled());
  UserSessionResetService::resetWithRef(container);
  // Leaves 600 ms for late reads to run, since one that meets a closed database shows up only as a
  // line in the log.
  st::processEventsUntil([] { return false; }, 600);
  EXPECT_EQ(container.read(appDatabaseProvider)->scope(), QStringLiteral("guest"));
  EXPECT_FALSE(log.contains(QStringLiteral("The database is closed"))) << log.lines().join('\n').toStdString();
}
