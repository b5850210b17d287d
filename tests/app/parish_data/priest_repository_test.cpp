// The priest repository and its use cases over a real local database and the
// local back end: the listing's refresh, writes that return at once and
// complete in the background within their limit, and local errors.

#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/datasources/priests_local_datasource.h"
#include "core/parish/data/datasources/priests_remote_datasource.h"
#include "core/parish/data/repositories/priest_repository_impl.h"
#include "core/parish/domain/usecases/add_priest.h"
#include "core/parish/domain/usecases/delete_priest.h"
#include "core/parish/domain/usecases/list_priests.h"
#include "core/parish/domain/usecases/update_priest.h"
#include "parish_data_fixture.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using Client = std::shared_ptr<platform::backend::SupabaseClient>;

namespace {

// Stores nothing and reports every row as stored without a dropped column.
class PriestDroppedColumnApi : public PostgrestApi {
 public:
  QCoro::Task<std::vector<Json>> select(QString, SelectOptions) override { co_return std::vector<Json>{}; }
  QCoro::Task<UpsertReport> upsert(QString, std::vector<Json> rows, QString) override {
    UpsertReport report;
    // The call itself succeeds, so the loss shows in the report alone: for a row k1 it names the
    // column title and the incomplete id k1.
    report.droppedColumns << QStringLiteral("title");
    for (const auto &r : rows) report.incompleteRowIds << QString::fromStdString(r.value("id", std::string()));
    co_return report;
  }
  QCoro::Task<> deleteByIds(QString, QStringList, QList<qint64>) override { co_return; }
};

}  // namespace

namespace {

class PriestRepositoryTest : public BackendClientTest {
 protected:
  // The parish must exist on both sides before a test adds a priest: the member is created in it
  // on the back end, and the local table refuses a priest whose parish it does not hold.
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    auto anna = member("anna", "p1");
    annaId_ = anna.userId;
    anna_ = Client(std::move(anna.client));
    await(ParishConfigurationLocalDataSourceImpl(real_.db, anna_).saveParishConfiguration(configuration("p1")));
    local_ = std::make_shared<PriestsLocalDataSourceImpl>(real_.db);
  }
  // Without a client the repository works as Anna, who is online; without a limit the repository
  // applies its own.
  std::shared_ptr<PriestRepositoryImpl> repository(Client client = {}, std::optional<int> limitMs = std::nullopt) {
    if (!client) client = anna_;
    // restOver receives a raw pointer and the background write outlives the call that started it,
    // so the fixture holds the client until the test ends. A temporary from offlineClient would
    // otherwise be destroyed too early.
    clients_.push_back(client);
    return std::make_shared<PriestRepositoryImpl>(
        local_, std::make_shared<PriestsRemoteDataSourceImpl>(restOver(client.get())), limitMs);
  }
  // Reads one column past the data source. SQL NULL comes back as the text "null", while a missing
  // row gives an empty string, so the two can be told apart. The column name is put into the
  // statement because a name cannot be bound as a parameter; the id is bound.
  QString local(const QString &column, const QString &id) {
    return real_.column(QStringLiteral("SELECT coalesce(%1, 'null') FROM priests WHERE id = ?").arg(column), {id}).value(0);
  }
  // Asks the back end's database directly. A row that has not arrived gives a null value, which
  // lets tests poll until the background write lands.
  Json remote(const QString &id) {
    const Json rows = backend().sql(QStringLiteral("SELECT * FROM public.priests WHERE id = '%1'").arg(id));
    return rows.empty() ? Json() : rows[0];
  }
  static QStringList ids(const std::vector<Priest> &priests) {
    QStringList out;
    for (const auto &p : priests) out << p.id();
    // Sorted, so that the comparisons do not depend on the order of the listing.
    out.sort();
    return out;
  }
  // The condition stays false, so events are processed for the full time. Tests call this before
  // asserting that something did not happen, to give a background write its chance to do it.
  static void settle(int ms = 300) {
    processEventsUntil([] { return false; }, ms);
  }

  // Declared first and so destroyed last, after the data source and the clients.
  RealDatabase real_;
  QString annaId_;
  Client anna_;
  std::vector<Client> clients_;
  std::shared_ptr<PriestsLocalDataSourceImpl> local_;
};

}  // namespace

TEST_F(PriestRepositoryTest, ListingOfflineAnswersTheLocalPriests) {
  await(local_->addPriest(priest("k1", "p1")));
  await(local_->addPriest(priest("k2", "p1")));
  await(local_->deletePriest("k2"));
  // The writes above have already queued entries, so the listing is judged by the count staying
  // the same, not by an empty outbox.
  const auto before = outboxOf(real_, "priests").size();
  const ListPriests list(repository(offlineClient(annaId_)));
  EXPECT_EQ(ids(await(list.call({"p1"}))), QStringList{"k1"});
  EXPECT_EQ(outboxOf(real_, "priests").size(), before);
}

TEST_F(PriestRepositoryTest, ListingStoresOtherDevicesPriestsButKeepsPendingLocalChanges) {
  // Three cases at once: k9 is unknown locally, while k1 and k2 get an unsent local edit and an
  // unsent deletion below, which the refresh must not overwrite.
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name, is_main, is_deleted) VALUES "
                "('k9', 'p1', 'Adam', 'Z innego', true, false), ('k1', 'p1', 'Jan', 'Zdalny', false, false), "
                "('k2', 'p1', 'Piotr', 'Zdalny', false, false)");
  await(local_->addPriest(priest("k1", "p1", "Lokalny")));  // an edit not yet sent
  await(local_->addPriest(priest("k2", "p1")));
  await(local_->deletePriest("k2"));  // a deletion not yet sent

  const auto listed = await(repository()->listPriests("p1"));
  EXPECT_EQ(ids(listed), (QStringList{"k1", "k9"}));
  EXPECT_EQ(local("is_synced", "k9"), "1");
  EXPECT_EQ(local("is_main", "k9"), "1");
  EXPECT_EQ(local("last_name", "k1"), "Lokalny");
  EXPECT_EQ(local("is_deleted", "k2"), "1");
  // The row taken over from the back end has an outbox entry as well, although it is stored as
  // synchronised.
  bool queued = false;
  for (const auto &e : outboxOf(real_, "priests")) queued = queued || e.recordId == "k9";
  EXPECT_TRUE(queued);

  // A malformed back-end row: the local list stands, nothing refreshed.
  backend().sql("UPDATE public.priests SET last_name = 'Nowy' WHERE id = 'k9'");
  // This row lacks a first name. It makes the whole refresh fail, so the valid new name of k9 is
  // not taken over either and "Z innego" stays.
  backend().sql("INSERT INTO public.priests (id, parish_id, last_name, is_deleted) VALUES ('bad', 'p1', 'X', false)");
  EXPECT_EQ(ids(await(repository()->listPriests("p1"))), (QStringList{"k1", "k9"}));
  EXPECT_EQ(local("last_name", "k9"), "Z innego");
}

TEST_F(PriestRepositoryTest, AddReturnsAtOnceAndTheBackgroundMarksItSynchronised) {
  // A back end slower than the local save (and well within the 1 s limit), so that the state in between is seen.
  backend().delayNext("/rest/v1/priests", 150);
  // The record claims to be synchronised, but the repository stores it as not synchronised until
  // the back end has confirmed the write.
  await(AddPriest(repository()).call({priest("k1", "p1").copyWith({.isSynced = true})}));
  EXPECT_EQ(local("is_synced", "k1"), "0");
  // The wait runs the event loop, which the background write needs in order to go on.
  ASSERT_TRUE(processEventsUntil([&] { return local("is_synced", "k1") == "1"; }));
  EXPECT_EQ(remote("k1")["last_name"], "Nowak");

  // Offline: the row stays unsynchronised and queued; no error surfaces.
  await(repository(offlineClient(annaId_))->addPriest(priest("k2", "p1")));
  settle(500);
  EXPECT_EQ(local("is_synced", "k2"), "0");
  bool queued = false;
  // The entry must still be waiting in the queue, as that is what lets the change be sent later.
  for (const auto &e : outboxOf(real_, "priests")) queued = queued || (e.recordId == "k2" && e.status == "queued");
  EXPECT_TRUE(queued);
}

TEST_F(PriestRepositoryTest, AnAnswerAfterTheLimitOrAfterANewerChangeMarksNothing) {
  // The back end answers after twice the repository's limit.
  backend().delayNext("/rest/v1/priests", 600);
  await(repository({}, 300)->addPriest(priest("k1", "p1")));
  // The late write still reaches the back end; what the limit of 300 ms prevents is the local
  // mark. The further wait gives the late answer time to arrive and change nothing.
  ASSERT_TRUE(processEventsUntil([&] { return !remote("k1").is_null(); }, 5000));
  settle(500);
  EXPECT_EQ(local("is_synced", "k1"), "0");

  // Edited again while the first write was on its way: the edit stays.
  backend().delayNext("/rest/v1/priests", 300);
  await(repository()->addPriest(priest("k2", "p1")));
  // Written through the local source, so no second request goes out: the back end receives "Nowak"
  // while the local row says "Zmieniony". Marking the row synchronised on the first answer would
  // hide that difference.
  await(local_->updatePriest(priest("k2", "p1", "Zmieniony")));
  ASSERT_TRUE(processEventsUntil([&] { return !remote("k2").is_null(); }, 5000));
  settle(500);
  EXPECT_EQ(local("last_name", "k2"), "Zmieniony");
  EXPECT_EQ(local("is_synced", "k2"), "0");
}

TEST_F(PriestRepositoryTest, UpdateAndDeleteGoLocalFirst) {
  auto repo = repository();
  // No local row: no error, still queued, and the back end gets the row.
  await(UpdatePriest(repo).call({priest("ghost", "p1")}));
  EXPECT_EQ(real_.count("priests"), 0);
  EXPECT_EQ(outboxOf(real_, "priests").size(), 1u);
  ASSERT_TRUE(processEventsUntil([&] { return !remote("ghost").is_null(); }));

  // Added past the repository, so the back end does not know k1 yet. The update that follows
  // creates the row there, and the local flag must read 0 although this record carries true.
  await(local_->addPriest(priest("k1", "p1").copyWith({.isSynced = true})));
  await(repo->updatePriest(priest("k1", "p1", "Kowalski")));
  EXPECT_EQ(local("last_name", "k1"), "Kowalski");
  EXPECT_EQ(local("is_synced", "k1"), "0");
  ASSERT_TRUE(processEventsUntil([&] { return remote("k1")["last_name"] == "Kowalski"; }));

  await(DeletePriest(repo).call({"k1"}));
  EXPECT_EQ(local("is_deleted", "k1"), "1");
  // A deletion sets the flag alone and leaves the deletion date empty.
  EXPECT_EQ(local("deleted_at", "k1"), "null");
  ASSERT_TRUE(processEventsUntil([&] { return remote("k1")["is_deleted"] == true; }));
}

TEST_F(PriestRepositoryTest, LocalErrorsReachTheCaller) {
  auto repo = repository();
  // The local table refuses the unknown parish. That error reaches the caller, and because the
  // local save comes first, nothing is sent to the back end, as the wait below confirms.
  EXPECT_FALSE(awaitError(AddPriest(repo).call({priest("k1", "unknown-parish")})).isEmpty());
  settle(200);
  EXPECT_TRUE(remote("k1").is_null());
  await(real_.db->close());
  // The back end can still be reached here, yet the listing fails, since its answer comes from the
  // local table.
  EXPECT_FALSE(awaitError(repo->listPriests("p1")).isEmpty());
  EXPECT_FALSE(awaitError(repo->deletePriest("k1")).isEmpty());
  // Puts an open database back in place of the closed one before the fixture is torn down.
  real_.db = data::local::openAppDatabase("guest");
  // Parameters compare by content: two separate objects with p1 are equal, and a different last
  // name is enough to make them unequal.
  EXPECT_EQ(ListPriestsParams{"p1"}, ListPriestsParams{"p1"});
  EXPECT_NE(AddPriestParams{priest("k1", "p1")}, AddPriestParams{priest("k1", "p1", "Inny")});
}

TEST_F(PriestRepositoryTest, APriestStoredWithoutADroppedColumnStaysUnsynchronised) {
  // Assembled by hand, because the fixture's helper builds its remote source over a real client.
  auto repo = std::make_shared<PriestRepositoryImpl>(local_, std::make_shared<PriestsRemoteDataSourceImpl>(
                                                                 std::make_shared<PriestDroppedColumnApi>()));
  // The local save succeeds, so the caller sees no error; the incomplete store comes to light in
  // the background.
  await(repo->addPriest(priest("k1", "p1")));
  settle(500);
  EXPECT_EQ(local("is_synced", "k1"), "0") << "a row stored without its title is not delivered";
}
