// The back-end source against the local back end: the direct upsert with its
// conflict target, the rows read back, soft deletes, the live stream and the
// failure texts.

#include <gtest/gtest.h>

#include "confirmation_fixture.h"
#include "core/error/exceptions.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_remote_datasource_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::processEventsUntil;
using sarvel::test::sampleConfirmation;
using Entries = std::vector<Confirmation>;

namespace {

// Counts what reaches the REST layer.
class CountingApi : public PostgrestApi {
 public:
  // Raised by each of the three operations, whatever their arguments.
  int calls = 0;
  // Answers at once with an empty success, so a request made by mistake shows up in the counter
  // and not as an error.
  QCoro::Task<std::vector<Json>> select(QString, SelectOptions) override {
    ++calls;
    co_return std::vector<Json>{};
  }
  QCoro::Task<UpsertReport> upsert(QString, std::vector<Json>, QString) override {
    ++calls;
    co_return UpsertReport{};
  }
  QCoro::Task<> deleteByIds(QString, QStringList, QList<qint64>) override {
    ++calls;
    co_return;
  }
};

// Wires the source to the test back end as a signed-in member of parish p1 would use it, with a
// fixed device id that the rows must carry.
class ConfirmationRemoteTest : public test::BackendClientTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, because the parish and the member are created through what it
    // prepares.
    BackendClientTest::SetUp();
    makeParish("p1");
    // Anna belongs to p1, and both the REST layer and the source under test work through her
    // client.
    anna_ = member("anna", "p1");
    auto devices = std::make_shared<test::NamedDeviceId>(QStringLiteral("device-A"));
    // The lambda holds its own shared pointer to the device id, so it stays valid after SetUp
    // returns.
    api_ = std::make_shared<SupabasePostgrestApi>(anna_.client.get(), [devices] { return devices->getDeviceId(); });
    remote_ = std::make_unique<ConfirmationRemoteDatasourceImpl>(api_, anna_.client.get(), devices);
  }

  // Reads the table by SQL, past the source under test, so soft-deleted rows are visible too. The
  // result is an array of rows, hence the [0] at the call sites.
  Json stored(const QString &id) {
    return backend().sql(QStringLiteral("SELECT certificate_number, document_number, minister, bishop_performing, "
                                        "witness_name, is_deleted, updated_by FROM public.confirmations WHERE id = '%1'")
                             .arg(id));
  }

  // api_ and remote_ keep raw pointers to the client inside anna_. Members are destroyed in
  // reverse order, so anna_ must stay declared before them.
  Member anna_;
  std::shared_ptr<SupabasePostgrestApi> api_;
  std::unique_ptr<ConfirmationRemoteDatasourceImpl> remote_;
};

}  // namespace

TEST_F(ConfirmationRemoteTest, UpsertReadsBackWithTheRegisterColumns) {
  test::LogCapture log;
  const Confirmation entry = sampleConfirmation("c1", "12/2024");
  await(remote_->addConfirmation(entry));
  EXPECT_TRUE(log.contains(
      R"({"remote_upsert":"confirmations","id":"c1","parishId":"p1","certificateNumber":"12/2024"})"));
  const Json row = stored("c1");
  // A fatal check, because the next lines index the first row.
  ASSERT_EQ(row.size(), 1u);
  EXPECT_EQ(row[0]["certificate_number"], "12/2024");
  // The device id is not part of the entry; the source adds it when it writes the row.
  EXPECT_EQ(row[0]["updated_by"], "device-A");

  // Reading through the source closes the circle: each field has to survive the column it was
  // written to and the alias it is read from.
  const Entries fetched = await(remote_->fetchConfirmations("p1"));
  ASSERT_EQ(fetched.size(), 1u);
  const Confirmation &back = fetched[0];
  EXPECT_EQ(back.certificateNumber, "12/2024");
  EXPECT_EQ(back.givenBy, entry.givenBy);
  EXPECT_EQ(back.witness, entry.witness);
  EXPECT_EQ(back.dateOfConfirmation, entry.dateOfConfirmation);
  EXPECT_EQ(back.placeOfConfirmation, entry.placeOfConfirmation);

  // An entry without minister reads back without one.
  await(remote_->addConfirmation(sampleConfirmation("c2", "13/2024").copyWith({.givenBy = std::optional<QString>()})));
  for (const auto &e : await(remote_->fetchConfirmations("p1")))
    if (e.id == "c2") {
      EXPECT_FALSE(e.givenBy);
    }
}

// The direct upserts meet a stored entry on its id; on the parish and act
// number, each of these cases collided with the entry's own row.
TEST_F(ConfirmationRemoteTest, UpsertsOfAStoredEntryUpdateItsOwnRow) {
  // Each case writes one entry twice under the same id, with first and then second as its act
  // number, and may delete it in between.
  struct Case {
    const char *name;
    QString first, second;
    bool deletedBetween;
  };
  const std::vector<Case> cases = {
      {"without an act number, written twice", "", "", false},
      {"a number added later", "", "5/2024", false},
      {"a number changed", "12/2024", "15/2024", false},
      {"revived after a deletion on the back end", "7/2024", "7/2024", true},
  };
  QStringList ids;
  for (const auto &c : cases) {
    // The ids run from c1 to c4 in the order of the cases, so ids[i] belongs to cases[i], on which
    // the batch and the checks rely.
    const QString id = QStringLiteral("c%1").arg(ids.size() + 1);
    ids << id;
    await(remote_->upsertConfirmation(sampleConfirmation(id, c.first)));
    // The deletion carries revision 1, which is why the revival below has to come with 2.
    if (c.deletedBetween) await(remote_->deleteConfirmation(id, 1));
    Confirmation again = sampleConfirmation(id, c.second).copyWith({.firstName = QString("Ola")});
    // A revival is a change after the deletion: its revision is above it.
    if (c.deletedBetween) again.revision = 2;
    // A throw is recorded under the name of its case and the loop goes on, so one broken case does
    // not hide the others.
    EXPECT_NO_THROW(await(remote_->upsertConfirmation(again))) << c.name;
  }
  // The same again in one batch.
  std::vector<Confirmation> batch;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // The last name is changed only in this batch. Finding "Nowak" afterwards proves that the
    // batch wrote the row and not the single upsert before it.
    batch.push_back(sampleConfirmation(ids[qsizetype(i)], cases[i].second)
                        .copyWith({.firstName = QString("Ola"), .lastName = QString("Nowak")}));
    // The revived entry already stands at revision 2, so its next change is 3; the other entries
    // were never deleted and go up as revision 1.
    batch.back().revision = cases[i].deletedBetween ? 3 : 1;
  }
  // The result lists the ids that were not stored, so an empty list means complete delivery.
  EXPECT_TRUE(await(remote_->addMultipleConfirmations(batch)).isEmpty());

  const Entries fetched = await(remote_->fetchConfirmations("p1"));
  ASSERT_EQ(fetched.size(), cases.size());
  for (const auto &e : fetched) {
    // Rows are matched by id since the order of the fetch is not relied on; an unknown id gives -1
    // and stops the test before it is used as an index.
    const auto i = ids.indexOf(e.id);
    ASSERT_GE(i, 0);
    EXPECT_EQ(e.certificateNumber, cases[std::size_t(i)].second) << cases[std::size_t(i)].name;
    EXPECT_EQ(e.firstName, "Ola") << cases[std::size_t(i)].name;
    EXPECT_EQ(e.lastName, "Nowak") << cases[std::size_t(i)].name;
  }

  // A live number of the parish under another id is another act: the back end refuses it.
  EXPECT_THROW(await(remote_->upsertConfirmation(sampleConfirmation("c9", "15/2024"))), ServerException);
  // Still one row per case. 15/2024 belongs to c3, and the refused c9 left nothing behind.
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.confirmations")[0]["n"], 4);
  EXPECT_STREQ(ConfirmationRemoteDatasourceImpl::kConflictTarget, "id");
}

TEST_F(ConfirmationRemoteTest, DeletedRowsNeverComeBackAndNumbersAreFreed) {
  test::LogCapture log;
  // Three entries in one batch, each logged with a line of its own; the check below picks that of
  // c3.
  await(remote_->addMultipleConfirmations({sampleConfirmation("c1", "1/2024"), sampleConfirmation("c2", "2/2024"),
                                           sampleConfirmation("c3", "3/2024")}));
  EXPECT_TRUE(log.contains(R"({"remote_batch_upsert":"confirmations","id":"c3","parishId":"p1","certificateNumber":"3/2024"})"));
  await(remote_->deleteConfirmation("c1", 1));
  // The two lists run in parallel: the first revision belongs to c2, the second to c3.
  await(remote_->deleteMultipleConfirmations({"c2", "c3"}, {1, 1}));
  EXPECT_TRUE(log.contains(R"({"remote_delete":"confirmations","id":"c1"})"));
  EXPECT_TRUE(log.contains(R"({"remote_bulk_delete":"confirmations","count":2})"));
  // The row stays in the table and only its flag changes; it is the fetch that leaves it out.
  EXPECT_EQ(stored("c1")[0]["is_deleted"], true);
  EXPECT_TRUE(await(remote_->fetchConfirmations("p1")).empty());

  // The number 1/2024 is still in the deleted row of c1, yet a live entry may take it, as in the
  // local store.
  await(remote_->addConfirmation(sampleConfirmation("c4", "1/2024")));
  const Entries fetched = await(remote_->fetchConfirmations("p1"));
  ASSERT_EQ(fetched.size(), 1u);
  EXPECT_EQ(fetched[0].id, "c4");
}

TEST_F(ConfirmationRemoteTest, StreamDeliversTheWholeLiveSetAfterEveryChange) {
  test::LogCapture log;
  await(remote_->addConfirmation(sampleConfirmation("c1", "1/2024")));
  std::vector<Entries> lists;
  auto subscription = remote_->watchConfirmations("p1").listen([&](const Entries &list) { lists.push_back(list); });
  // Logged by the call itself, so no event has to be processed before this check.
  EXPECT_TRUE(log.contains("[ConfirmationRemoteDebug] watchConfirmations: Streaming confirmations for parish ID: p1"));
  ASSERT_TRUE(processEventsUntil([&] { return !lists.empty(); }, 10000));
  EXPECT_EQ(lists.back().size(), 1u);

  await(remote_->addConfirmation(sampleConfirmation("c2", "2/2024")));
  // The list has to grow to two entries: a stream that delivered only the changed row would stay
  // at one.
  ASSERT_TRUE(processEventsUntil([&] { return lists.back().size() == 2; }, 10000));
  await(remote_->deleteConfirmation("c1", 1));
  ASSERT_TRUE(processEventsUntil([&] { return lists.back().size() == 1; }, 10000));
  // After the deletion of c1 the remaining entry is c2, so the size of 1 is not an old list seen
  // again.
  EXPECT_EQ(lists.back()[0].id, "c2");
  subscription.cancel();
}

TEST_F(ConfirmationRemoteTest, FailuresCarryTheirTexts) {
  // One prepared failure on the path of the table answers the five operations below with status
  // 500.
  backend().failNext("/rest/v1/confirmations", 500, Json{{"code", "XX000"}, {"message", "boom"}}, 10);
  // A generic lambda, because the tasks have different result types. It gives a null string when
  // no ServerException came, and no prefix matches that.
  const auto message = [](auto &&task) {
    try {
      await(std::move(task));
    } catch (const ServerException &e) {
      return e.message();
    }
    return QString();
  };
  EXPECT_TRUE(message(remote_->addConfirmation(sampleConfirmation("c1"))).startsWith(
      "Błąd synchronizacji bierzmowania z serwerem: "));
  EXPECT_TRUE(message(remote_->addMultipleConfirmations({sampleConfirmation("c1")}))
                  .startsWith("Błąd synchronizacji bierzmowań z serwerem: "));
  EXPECT_TRUE(message(remote_->fetchConfirmations("p1")).startsWith("Błąd pobierania bierzmowań z serwera: "));
  EXPECT_TRUE(message(remote_->deleteConfirmation("c1", 1)).startsWith("Błąd usuwania bierzmowania z serwerem: "));
  EXPECT_TRUE(message(remote_->deleteMultipleConfirmations({"c1"}, {1}))
                  .startsWith("Błąd masowego usuwania bierzmowań z serwera: "));
}

TEST(ConfirmationRemoteRequestsTest, EmptyListsMakeNoRequest) {
  auto api = std::make_shared<CountingApi>();
  // The client may be null here only because empty lists must return before anything is asked of
  // it.
  ConfirmationRemoteDatasourceImpl remote(api, nullptr,
                                          std::make_shared<test::NamedDeviceId>(QStringLiteral("device-A")));
  EXPECT_TRUE(await(remote.addMultipleConfirmations({})).isEmpty());
  await(remote.deleteMultipleConfirmations({}, {}));
  // Zero calls covers both the upsert and the deletion; an empty request would cost a round trip
  // for nothing.
  EXPECT_EQ(api->calls, 0);
}
