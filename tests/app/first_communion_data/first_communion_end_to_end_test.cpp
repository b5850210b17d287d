// The first communion repository over the real local store and the local
// back end: a write reaches the back end under the device's name, another
// device's entry arrives through the stream marked synchronised and not
// queued again, a bad back-end row is skipped, and the act number is unique
// among the live entries of a parish on the back end too.

#include <gtest/gtest.h>

#include "core/error/exceptions.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource_impl.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_remote_datasource_impl.h"
#include "features/sacraments/first_communions/data/repositories/first_communion_repository_impl.h"
#include "first_communion_fixture.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::processEventsUntil;
using sarvel::test::sampleFirstCommunion;

namespace {

// Both ids have the same full form and differ in the last digit, which is how the SQL checks below
// tell the two entries apart.
const QString kFcA = QStringLiteral("0b8f5a52-6a3e-4f1c-9a0e-1a2b3c4d5e01");
const QString kFcB = QStringLiteral("0b8f5a52-6a3e-4f1c-9a0e-1a2b3c4d5e02");

// Two members of parish p1 stand for two devices: anna_ writes as device-A through the repository
// under test, bartek_ as device-B straight to the back end.
class FirstCommunionEndToEndTest : public test::BackendClientTest {
 protected:
  // The folder override comes before the open, so that the guest database lands in the temporary
  // folder and starts empty for each test. The realtime stream is closed through a static call,
  // because one left by an earlier test in this process would otherwise still be there.
  void SetUp() override {
    BackendClientTest::SetUp();
    FirstCommunionRepositoryImpl::closeRealtimeStream();
    data::local::setDocumentsFolderOverride(documents_.path());
    database_ = data::local::openAppDatabase(QStringLiteral("guest"));
    makeParish("p1");
    anna_ = member("anna", "p1");
    bartek_ = member("bartek", "p1");
  }
  // Taken down from the outside in: the stream first, so that nothing arrives for a closing
  // database, then the database, and then the folder it lies in. The null check covers a SetUp
  // that stopped before the open.
  void TearDown() override {
    FirstCommunionRepositoryImpl::closeRealtimeStream();
    if (database_ && !database_->isClosed()) await(database_->close());
    data::local::setDocumentsFolderOverride({});
    BackendClientTest::TearDown();
  }
  // The API and the datasource share one device object, so both give the same name. The lambda
  // holds it by shared pointer, but the client goes in as a raw pointer, so the Member has to
  // outlive the returned datasource.
  std::shared_ptr<FirstCommunionRemoteDatasourceImpl> remoteOf(Member &m, const QString &device) {
    auto devices = std::make_shared<test::NamedDeviceId>(device);
    auto api = std::make_shared<SupabasePostgrestApi>(m.client.get(), [devices] { return devices->getDeviceId(); });
    return std::make_shared<FirstCommunionRemoteDatasourceImpl>(api, m.client.get(), devices);
  }

  // Declared first and so destroyed last, after database_ has let go of its files in the folder.
  test::TempDir documents_;
  std::shared_ptr<data::local::AppDatabase> database_;
  Member anna_, bartek_;
};

}  // namespace

TEST_F(FirstCommunionEndToEndTest, WritesGoThroughAndAnotherDevicesEntryArrivesByTheStream) {
  // Being the first local, it is in force before the repository is built and ends after the
  // repository is gone.
  ScopedTestEnvironmentOverride outside(false);
  auto local = std::make_shared<FirstCommunionLocalDatasourceImpl>(database_);
  FirstCommunionRepositoryImpl repository(local, remoteOf(anna_, "device-A"));

  ASSERT_TRUE(await(repository.addFirstCommunion(sampleFirstCommunion(kFcA, "1/2024"))).isSuccess());
  // The awaited add ends with the local copy already marked synchronised, with no separate sync
  // step in between.
  EXPECT_TRUE(await(local->getFirstCommunionById(kFcA))->isSynced);
  // The row is read by plain SQL, past the application's own mapping, so the device name and the
  // Polish letters are checked as stored.
  const auto row = backend().sql("SELECT updated_by, school_name, document_number FROM public.first_communions WHERE id = '" + kFcA + "'");
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]["updated_by"], "device-A");
  EXPECT_EQ(row[0]["school_name"], "Szkoła Podstawowa nr 14");

  std::vector<FirstCommunion> shown;
  // A failed result leaves the last list in place. The listener writes to shown by reference, so
  // shown is declared before the subscription.
  auto watching = repository.watchFirstCommunions("p1").listen([&](const Result<std::vector<FirstCommunion>> &r) {
    if (r.isSuccess()) shown = r.value();
  });
  FirstCommunion other = sampleFirstCommunion(kFcB, "2/2024");
  other.firstName = QStringLiteral("Jan");
  // This write goes round the repository under test, which leaves the stream as the way for the
  // entry to reach device A's local store.
  await(remoteOf(bartek_, "device-B")->addFirstCommunion(other));
  // Two entries are device A's own and the one from device B. The events have to be processed
  // while waiting, for up to 15000 ms.
  ASSERT_TRUE(processEventsUntil([&] { return shown.size() == 2; }, 15000));
  const auto arrived = await(local->getFirstCommunionById(kFcB));
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->firstName, "Jan");
  EXPECT_TRUE(arrived->isSynced);
  // Counts by record id, so other queued work does not matter. A queued copy would go back to the
  // back end it came from.
  const auto queued = await(database_->customSelect(
      QStringLiteral("SELECT count(*) FROM sync_outbox WHERE record_id = '") + kFcB + QStringLiteral("'")));
  EXPECT_EQ(queued.row(0).at(0).integer(), 0) << "a received copy is not sent back";

  // A renumbered entry meets its own row on the back end.
  FirstCommunion renumbered = *await(local->getFirstCommunionById(kFcA));
  // The change starts from the stored copy, so the number is the one field that differs.
  renumbered.certificateNumber = QStringLiteral("7/2024");
  ASSERT_TRUE(await(repository.updateFirstCommunion(renumbered)).isSuccess());
  EXPECT_EQ(backend().sql("SELECT certificate_number FROM public.first_communions WHERE id = '" + kFcA + "'")[0]["certificate_number"],
            "7/2024");
  // Still two rows: an update stored as a new row would give three.
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.first_communions")[0]["n"], 2);
}

TEST_F(FirstCommunionEndToEndTest, ABadRowIsSkippedAndTheActNumberIsUniqueAmongLiveRows) {
  auto remote = remoteOf(anna_, "device-A");
  await(remote->addFirstCommunion(sampleFirstCommunion(kFcA, "1/2024")));
  // Inserted by SQL because the sample entry has a communion date; this row has none, and the
  // table accepts it.
  backend().sql("INSERT INTO public.first_communions (id, parish_id, first_name, created_at, updated_at) "
                "VALUES ('broken', 'p1', 'Bez daty', now(), now())");
  const auto fetched = await(remote->fetchFirstCommunions("p1"));
  ASSERT_EQ(fetched.size(), 1u) << "the row without a communion date is skipped, the fetch goes on";
  EXPECT_EQ(fetched[0].id, kFcA);

  // The same live number in the parish is refused by the back end; a deleted entry frees it.
  EXPECT_THROW(await(remote->addFirstCommunion(sampleFirstCommunion(kFcB, "1/2024"))), ServerException);
  await(remote->deleteFirstCommunion(kFcA, 1));
  // The very entry refused above now goes through, so the live holder of 1/2024 was all that stood
  // in its way.
  EXPECT_NO_THROW(await(remote->addFirstCommunion(sampleFirstCommunion(kFcB, "1/2024"))));
  // The empty text replaces the fixture's default number. Both entries are in p1 and go in one
  // call, so they would clash with each other if an empty number counted as a number.
  FirstCommunion unnumbered = sampleFirstCommunion(QStringLiteral("0b8f5a52-6a3e-4f1c-9a0e-1a2b3c4d5e03"), "");
  FirstCommunion alsoUnnumbered = sampleFirstCommunion(QStringLiteral("0b8f5a52-6a3e-4f1c-9a0e-1a2b3c4d5e04"), "");
  EXPECT_NO_THROW(await(remote->addMultipleFirstCommunions({unnumbered, alsoUnnumbered}))) << "empty numbers never clash";
}
