/*
 * Checks when the shared repository providers keep their repository and when they build a new one,
 * using a real database in a temporary folder. A change of parish must keep the same object but
 * change what it answers, while a change of user must give a new database with new repositories
 * over it. Tests tell the two apart by comparing the shared pointers and by counting rows seeded
 * for each parish. The last case reads the providers without a back-end client and expects the
 * remote ones to throw.
 */
#include <gtest/gtest.h>

#include "core/parish/current_parish_provider.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "features/intentions/intention_providers.h"
#include "features/masses/mass_providers.h"
#include "features/sacraments/baptisms/baptism_providers.h"
#include "features/sacraments/confirmations/confirmation_providers.h"
#include "features/sacraments/funerals/funeral_providers.h"
#include "features/sacraments/marriages/marriage_providers.h"
#include "features/sacraments/sacrament_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/utils/test_environment.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"
#include "features/sacraments/data/repositories/sacrament_repository_impl.h"
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"
#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"
#include "platform/state/provider_container.h"
#include "support/db_rows.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using platform::state::ProviderContainer;

namespace {

// The set-up state under the test's hand.
class HandSetup : public ParishSetupNotifier {
 public:
  // Starts with no parish configuration, so until holdParish is called the set-up state names no
  // parish.
  QCoro::Task<ParishSetupState> build() override { co_return ParishSetupState{}; }
  // Publishes a new state on each call, even for the id already held; the statistics test relies
  // on that to send the same parish twice. An empty id publishes a state without a configuration.
  void holdParish(const QString &id) {
    ParishSetupState state;
    if (!id.isEmpty()) {
      state.parishConfiguration = ParishConfiguration({.id = id, .name = id});
    }
    setData(state);
  }
};

// The user scope and the folder override are process-wide, so both are set before a test and
// cleared after it. The containers are locals of the test bodies and are already destroyed when
// TearDown runs, while the temporary folder, a member, outlives it.
struct SharedProvidersTest : ::testing::Test {
  st::TempDir documents;
  void SetUp() override {
    // Must come before a test first reads the database provider, so that the files are created in
    // the temporary folder.
    data::local::setDocumentsFolderOverride(documents.path());
    UserScopeController::instance().updateUserId(std::nullopt);
  }
  void TearDown() override {
    UserScopeController::instance().updateUserId(std::nullopt);
    st::processEventsUntil([] { return false; }, 100);  // let detached closes finish
    data::local::setDocumentsFolderOverride({});
  }

  // Adds a parish with its configuration and the given number of baptisms; updatedAt decides which
  // configuration counts as the newest. Two baptisms for parish-a get the ids parish-a0 and
  // parish-a1. Noon on 1 June lies far from both ends of the year, so no time zone can move a row
  // out of 2024.
  static void seedParish(const std::shared_ptr<data::local::AppDatabase> &db, const QString &id, int baptisms,
                         qint64 updatedAt) {
    st::insertRow(*db, "parish_configurations", {{"id", id}, {"name", id}, {"updated_at", updatedAt}});
    st::insertRow(*db, "parishes", {{"id", id}, {"name", id}});
    for (int i = 0; i < baptisms; ++i) {
      st::insertRow(*db, "baptisms",
                    {{"id", id + QString::number(i)}, {"parish_id", id},
                     {"baptism_date", QDateTime(QDate(2024, 6, 1), QTime(12, 0))}});
    }
  }
};

// A failed read gives -1, which cannot be mistaken for a parish without baptisms. EXPECT is used
// because ASSERT needs a function that returns void.
int baptismsIn2024(const std::shared_ptr<SacramentRepositoryImpl> &repository) {
  auto counts = st::await(repository->getYearlySacramentCounts(2024));
  EXPECT_TRUE(counts.isSuccess());
  return counts.isSuccess() ? counts.value().value(SacramentType::baptism) : -1;
}

// Counts the intentions the repository returns for its current parish, with -1 for a failed read.
// The failure text is fetched only when there is a failure.
int intentionsSeen(const std::shared_ptr<IntentionRepositoryImpl> &repository) {
  auto all = st::await(repository->getAllIntentions());
  EXPECT_TRUE(all.isSuccess()) << (all.isFailure() ? all.failure().message().toStdString() : "");
  return all.isSuccess() ? int(all.value().size()) : -1;
}

}  // namespace

TEST_F(SharedProvidersTest, SetUpParishChangeMakesStatisticsLookTheParishUpAgainWithoutRebuilding) {
  // The override is what lets the test cast the notifier to HandSetup further down; with another
  // type the reference cast would throw.
  ProviderContainer container({parishSetupNotifierProvider.overrideWith([] { return std::make_shared<HandSetup>(); })});
  auto db = container.read(appDatabaseProvider);
  seedParish(db, "parish-a", 2, 100);
  auto repository = container.read(sacramentRepositoryProvider);
  // The set-up state holds no parish yet, so the 2 comes from parish-a, the only configuration in
  // the database.
  EXPECT_EQ(baptismsIn2024(repository), 2);

  // A newer configuration arrives; the remembered parish still answers.
  seedParish(db, "parish-b", 5, 200);
  EXPECT_EQ(baptismsIn2024(repository), 2);

  auto &setup = dynamic_cast<HandSetup &>(container.notifier(parishSetupNotifierProvider));
  // This is the change that makes the repository drop its remembered parish. The next count looks
  // it up again and finds parish-b with 5 baptisms, though the repository is still the same
  // object.
  setup.holdParish("parish-b");
  EXPECT_EQ(container.read(sacramentRepositoryProvider), repository) << "the listener must not rebuild";
  EXPECT_EQ(baptismsIn2024(repository), 5);

  // The same parish again is no change; the cache stays.
  st::await(db->customStatement("UPDATE parish_configurations SET updated_at = 300 WHERE id = 'parish-a'"));
  setup.holdParish("parish-b");
  // With parish-a now the newest at 300, a fresh lookup by date would have returned its 2
  // baptisms, so 5 shows that the remembered parish was kept.
  EXPECT_EQ(baptismsIn2024(repository), 5);
}

TEST_F(SharedProvidersTest, UserSwitchRebuildsOverTheNewDatabase) {
  ProviderContainer container({parishSetupNotifierProvider.overrideWith([] { return std::make_shared<HandSetup>(); })});
  // Read before the switch and held to the end of the test. As the old objects stay alive, a new
  // repository cannot reuse their address, and the pointer comparisons below are reliable.
  auto guestStats = container.read(sacramentRepositoryProvider);
  auto guestBaptisms = container.read(baptismRepositoryProvider);
  auto guestMarriages = container.read(marriageRepositoryProvider);
  // Nothing is invalidated by hand: changing the user id alone must make the next reads build over
  // the other database.
  UserScopeController::instance().updateUserId(QString("user-b"));
  auto userDb = container.read(appDatabaseProvider);
  EXPECT_EQ(userDb->scope(), "user_user-b");
  auto userStats = container.read(sacramentRepositoryProvider);
  EXPECT_NE(userStats, guestStats);
  seedParish(userDb, "parish-u", 3, 100);
  EXPECT_EQ(baptismsIn2024(userStats), 3);

  // The register books' repositories read the new user's file as well.
  st::insertRow(*userDb, "baptisms", {{"id", "b-u"}, {"parish_id", "parish-u"}, {"baptism_number", "3/2024"},
                                      {"baptism_date", QDateTime(QDate(2024, 6, 1), QTime(12, 0))}});
  auto userBaptisms = container.read(baptismRepositoryProvider);
  EXPECT_NE(userBaptisms, guestBaptisms);
  auto baptismNumbers = st::await(userBaptisms->getAllActNumbers("parish-u"));
  ASSERT_TRUE(baptismNumbers.isSuccess());
  // Only asks that the number is present, because the three seeded baptisms of this parish carry
  // no number and are not the point here.
  EXPECT_TRUE(baptismNumbers.value().contains("3/2024"));
  st::insertRow(*userDb, "marriages", {{"id", "m1"}, {"parish_id", "parish-u"}, {"certificate_number", "7/2024"},
                                       {"date_of_marriage", QDateTime(QDate(2024, 6, 1), QTime(12, 0))}});
  auto userMarriages = container.read(marriageRepositoryProvider);
  EXPECT_NE(userMarriages, guestMarriages);
  auto numbers = st::await(userMarriages->getAllActNumbers("parish-u"));
  ASSERT_TRUE(numbers.isSuccess());
  // The single marriage in the new database is the one inserted above, so the whole list can be
  // compared.
  EXPECT_EQ(numbers.value(), QStringList{"7/2024"});
}

// The intentions work in the parish chosen in the frame, as the registers do.
TEST_F(SharedProvidersTest, IntentionsFollowTheCurrentParishWithoutRebuilding) {
  // Stands for the parish picked in the frame. The override captures it by reference, so it is
  // declared before the container and outlives it.
  const platform::state::StateProvider<std::optional<CurrentParishInfo>> chosen(
      "sharedProvidersChosenParish", std::optional<CurrentParishInfo>(CurrentParishInfo{"parish-a", "parish-a", {}, {}}));
  ProviderContainer container({parishSetupNotifierProvider.overrideWith([] { return std::make_shared<HandSetup>(); }),
                               currentParishProvider.overrideWith([&chosen](const platform::state::Ref &ref) {
                                 // Watching, not just reading, makes the current parish follow
                                 // each later change of the chosen one.
                                 return ref.watch(chosen);
                               })});
  auto db = container.read(appDatabaseProvider);
  seedParish(db, "parish-a", 0, 100);
  st::insertRow(*db, "intention_types", {{"id", "t"}, {"parish_id", "parish-a"}, {"name", "Za zmarłych"}});
  // Adds an intention to the given parish; those of both parishes use the one type "t".
  const auto intention = [&](const QString &id, const QString &parish) {
    st::insertRow(*db, "intentions", {{"id", id}, {"parish_id", parish}, {"intention_type_id", "t"},
                                      {"intention_date", QDateTime(QDate(2024, 6, 1), QTime(7, 0))}});
  };
  intention("i1", "parish-a");
  auto repository = container.read(intentionRepositoryProvider);
  EXPECT_EQ(intentionsSeen(repository), 1);

  seedParish(db, "parish-b", 0, 200);
  intention("i2", "parish-b");
  intention("i3", "parish-b");
  EXPECT_EQ(intentionsSeen(repository), 1) << "a newer configuration is not the current parish";
  // Only now does the parish change, and the repository read earlier has to notice it by itself.
  container.notifier(chosen).set(CurrentParishInfo{"parish-b", "parish-b", {}, {}});
  EXPECT_EQ(container.read(intentionRepositoryProvider), repository);
  // The 2 are i2 and i3; a count of 3 would mean that i1 of parish-a was still let through.
  EXPECT_EQ(intentionsSeen(repository), 2);
}

TEST_F(SharedProvidersTest, RemoteDataSourcesNeedTheStartUpClient) {
  // The client is global to the process, so one left by an earlier test would let the reads below
  // succeed.
  setSupabaseClient(nullptr);
  ScopedTestEnvironmentOverride production(false);
  // Has no overrides, so the providers build what they would build in the application.
  ProviderContainer container;
  // Runs one read and passes only if it throws a standard exception with exactly this text. A read
  // that returns is reported as a failure, and so is an exception thrown for some other reason.
  const auto failsUninitialised = [&](auto read) {
    try {
      read();
      ADD_FAILURE() << "built without the back-end client";
    } catch (const std::exception &e) {
      EXPECT_STREQ(e.what(), "Supabase client is not initialized");
    }
  };
  // Each read is wrapped in a lambda so that it throws inside the helper's try block. The
  // repository providers are read as well as the data sources, and they must fail with the same
  // message.
  failsUninitialised([&] { container.read(parishConfigurationRemoteDataSourceProvider); });
  failsUninitialised([&] { container.read(parishConfigurationRepositoryProvider); });
  failsUninitialised([&] { container.read(priestsRemoteDataSourceProvider); });
  failsUninitialised([&] { container.read(priestRepositoryProvider); });
  failsUninitialised([&] { container.read(intentionRemoteDatasourceProvider); });
  failsUninitialised([&] { container.read(funeralRemoteDatasourceProvider); });
  failsUninitialised([&] { container.read(funeralRepositoryProvider); });
  failsUninitialised([&] { container.read(baptismRemoteDatasourceProvider); });
  failsUninitialised([&] { container.read(baptismRepositoryProvider); });
  failsUninitialised([&] { container.read(marriageRemoteDatasourceProvider); });
  failsUninitialised([&] { container.read(marriageRepositoryProvider); });
  failsUninitialised([&] { container.read(confirmationRemoteDatasourceProvider); });
  failsUninitialised([&] { container.read(confirmationRepositoryProvider); });
  // The local side does not need the client.
  EXPECT_NE(container.read(funeralLocalDatasourceProvider), nullptr);
  EXPECT_NE(container.read(priestsLocalDataSourceProvider), nullptr);
  EXPECT_NE(container.read(baptismLocalDatasourceProvider), nullptr);
  EXPECT_NE(container.read(marriageLocalDatasourceProvider), nullptr);
  EXPECT_NE(container.read(confirmationLocalDatasourceProvider), nullptr);
  // A whole repository this time, not just a local data source: the masses must be available
  // without the client.
  EXPECT_NE(container.read(massRepositoryProvider), nullptr);
}
