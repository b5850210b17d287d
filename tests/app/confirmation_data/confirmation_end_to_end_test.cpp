// The repository over the real local store and the local back end: what one
// device writes reaches the back end and, through the realtime stream, the
// local table of another device, marked synchronised and not queued again.

#include <gtest/gtest.h>

#include "confirmation_fixture.h"
#include "core/utils/test_environment.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "features/sacraments/confirmations/data/repositories/confirmation_repository_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::processEventsUntil;
using sarvel::test::sampleConfirmation;

namespace {

// Sets up two members of one parish, each with a client of their own, but a single local database.
// Anna's side gets the full repository over it, while Bartek acts through a remote data source
// only and so never writes to that database himself.
class ConfirmationEndToEndTest : public test::BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    // The stream is closed through a static call, so it is not tied to one repository object.
    // Closing it before and after each test keeps one test's stream from reaching into the next.
    ConfirmationRepositoryImpl::closeRealtimeStream();
    // Has to come before the database is opened, so that its file is created in the temporary
    // folder.
    data::local::setDocumentsFolderOverride(documents_.path());
    database_ = data::local::openAppDatabase(QStringLiteral("guest"));
    makeParish("p1");
    anna_ = member("anna", "p1");
    bartek_ = member("bartek", "p1");
  }
  void TearDown() override {
    // The stream goes first because it delivers rows into the local table, which must still be
    // open while it runs. The folder override is lifted only after the database is closed.
    ConfirmationRepositoryImpl::closeRealtimeStream();
    if (database_ && !database_->isClosed()) await(database_->close());
    data::local::setDocumentsFolderOverride({});
    BackendClientTest::TearDown();
  }
  // The API and the data source share one device id, and the lambda holds its own reference to it.
  // The client is passed as a raw pointer, so the `Member` must outlive the result; the fixture's
  // own members do.
  std::shared_ptr<ConfirmationRemoteDatasourceImpl> remoteOf(Member &m, const QString &device) {
    auto devices = std::make_shared<test::NamedDeviceId>(device);
    auto api = std::make_shared<SupabasePostgrestApi>(m.client.get(), [devices] { return devices->getDeviceId(); });
    return std::make_shared<ConfirmationRemoteDatasourceImpl>(api, m.client.get(), devices);
  }

  test::TempDir documents_;
  std::shared_ptr<data::local::AppDatabase> database_;
  Member anna_, bartek_;
};

}  // namespace

TEST_F(ConfirmationEndToEndTest, WritesGoThroughAndOtherDevicesRowsArriveByTheStream) {
  ScopedTestEnvironmentOverride outside(false);
  auto local = std::make_shared<ConfirmationLocalDatasourceImpl>(database_);
  ConfirmationRepositoryImpl repository(local, remoteOf(anna_, "device-A"));

  Confirmation first = sampleConfirmation("a1", "1/2024");
  first.bookNumber = QStringLiteral("III");
  first.pageNumber = QStringLiteral("45");
  first.entryNumberInBook = QStringLiteral("12");
  ASSERT_TRUE(await(repository.addConfirmation(first)).isSuccess());
  // The entry is already marked synchronised when the add completes, so the push is part of the
  // awaited call and needs no separate sync run.
  EXPECT_TRUE(await(local->getConfirmationById("a1"))->isSynced);
  EXPECT_EQ(backend().sql("SELECT updated_by FROM public.confirmations WHERE id = 'a1'")[0]["updated_by"], "device-A");
  // The book places reach the back end, whose table has them.
  const Json places = backend().sql(
      "SELECT book_number || '|' || page_number || '|' || entry_number_in_book AS places FROM public.confirmations "
      "WHERE id = 'a1'")[0]["places"];
  EXPECT_EQ(places, "III|45|12");

  // Declared before the subscription, whose callback writes to it by reference. Locals are
  // destroyed in reverse order, so the list outlives the subscription.
  std::vector<Confirmation> shown;
  auto watching = repository.watchConfirmations("p1").listen([&](const Result<std::vector<Confirmation>> &r) {
    if (r.isSuccess()) shown = r.value();
  });
  auto bartekRemote = remoteOf(bartek_, "device-B");
  // Sent straight to the back end without touching the local store, so the stream is the only way
  // for b1 to get into the local table.
  await(bartekRemote->addConfirmation(sampleConfirmation("b1", "2/2024").copyWith({.firstName = QString("Jan")})));
  // Two entries are expected: a1, stored above, and b1 from the other device. Arrival is
  // asynchronous, so events are processed until both are shown or the limit runs out.
  ASSERT_TRUE(processEventsUntil([&] { return shown.size() == 2; }, 15000));

  const auto arrived = await(local->getConfirmationById("b1"));
  ASSERT_TRUE(arrived);
  EXPECT_EQ(arrived->firstName, "Jan");
  EXPECT_EQ(arrived->certificateNumber, "2/2024");
  EXPECT_TRUE(arrived->isSynced);
  // A queued copy would make this device send back a row that it had just received.
  const auto queued = await(database_->customSelect(
      QStringLiteral("SELECT count(*) FROM sync_outbox WHERE record_id = 'b1'")));
  EXPECT_EQ(queued.row(0).at(0).integer(), 0);
}
