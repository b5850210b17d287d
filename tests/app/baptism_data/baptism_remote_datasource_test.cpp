// The back-end data source: reading rows (minister fallbacks, unions, dates,
// malformed rows) and, against the local back end, the paged fetch, deletion
// marks and the bulk upsert read back through the fetch.

#include <gtest/gtest.h>

#include <QUuid>

#include "baptism_fixtures.h"
#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"
#include "platform/backend/client_fixture.h"
#include "support/named_device.h"

using namespace sarvel;
using sarvel::test::await;
using sarvel::test::uuid;

namespace {

// The smallest row the tests start from. Nulling its id, parish or baptism date makes readRemote
// throw, as the malformed cases show, so these three have to stay in. Each call returns a new
// object, so a test can change its copy freely.
Json row(const QString &id = "b1") {
  return Json{{"id", id.toStdString()}, {"parish_id", "p1"}, {"baptism_date", "2024-05-12T10:00:00+00:00"},
              {"baptism_number", "1/2024"}, {"priest_first_name", "Piotr"}, {"priest_last_name", "Nowak"}};
}

}  // namespace

TEST(BaptismRemoteRow, MinisterColumnsAndUploadNamesAreTheFallbacks) {
  Json r = row();
  r.erase("priest_first_name");
  r.erase("priest_last_name");
  // The number keeps its key with a null value while the priest names lose their keys altogether,
  // so both ways of being empty have to lead to the fallback column.
  r["baptism_number"] = nullptr;
  r.update(Json{{"minister_first_name", "Jan"}, {"minister_last_name", "Mały"}, {"minister_title", "ks."},
                {"minister_entries", "wpis"}, {"document_number", "7/2024"}, {"place_of_baptism", "Kraków"}});
  const Baptism b = *BaptismRemoteRegister::readRemote(r, {});
  EXPECT_EQ(b.priest().fullName(), "Jan Mały");
  EXPECT_EQ(b.priest().title(), "ks.");
  EXPECT_EQ(b.priestEntries(), "wpis");
  EXPECT_EQ(b.baptismNumber(), "7/2024");
  EXPECT_EQ(b.birthPlace(), "Kraków");

  // The priest columns win when present.
  r.update(Json{{"priest_first_name", "Piotr"}, {"priest_title", nullptr}, {"priest_entries", "własny"}});
  // The minister columns are still in the row, so this read decides between two filled sources.
  // The priest's last name was not put back, which is why only the first name is compared.
  const Baptism p = *BaptismRemoteRegister::readRemote(r, {});
  EXPECT_EQ(p.priest().firstName(), "Piotr");
  EXPECT_EQ(p.priest().title(), "ks.") << "a null priest title falls back";
  EXPECT_EQ(p.priestEntries(), "własny");
}

TEST(BaptismRemoteRow, FieldsReadAsDocumentedAndMalformedRowsFail) {
  // A change is merged over a new row() and the record read from it goes to the check; the name
  // only labels a failure.
  struct Case {
    const char *name;
    Json change;
    std::function<void(const Baptism &)> check;
  };
  // Unknown and null unions both read as married. The recognised values therefore use
  // catholicMarriage, since a reader that ignored the column and gave its default would otherwise
  // pass.
  const std::vector<Case> cases = {
      {"union name", {{"parents_connection_type", "catholicMarriage"}},
       [](const Baptism &b) { EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::catholicMarriage); }},
      {"union with prefix", {{"parents_connection_type", "ParentsConnectionType.catholicMarriage"}},
       [](const Baptism &b) { EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::catholicMarriage); }},
      {"unknown union", {{"parents_connection_type", "cywilny"}},
       [](const Baptism &b) { EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::married); }},
      {"null union", {{"parents_connection_type", nullptr}},
       [](const Baptism &b) { EXPECT_EQ(b.parentsConnection(), ParentsConnectionType::married); }},
      {"empty birth date", {{"birth_date", ""}}, [](const Baptism &b) { EXPECT_FALSE(b.birthDate()); }},
      {"zoned date is UTC", {{"birth_date", "2024-03-01T00:00:00Z"}},
       [](const Baptism &b) { EXPECT_EQ(b.birthDate()->timeSpec(), Qt::UTC); }},
      {"unzoned date is local", {{"baptism_date", "2024-05-12T00:00:00.000"}},
       [](const Baptism &b) {
         // QDateTime compares instants, so the expected value has to be built in local time as
         // well; midnight in UTC is another moment wherever the local zone has an offset.
         EXPECT_EQ(b.baptismDate(), QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime));
       }},
      {"null texts read empty", {{"baptized_first_name", nullptr}, {"father_address", nullptr}},
       [](const Baptism &b) {
         EXPECT_EQ(b.baptizedFirstName(), "");
         EXPECT_EQ(b.father().address(), "");
         EXPECT_FALSE(b.isSynced());
       }},
      {"ages", {{"mother_age", 31}, {"godfather_age", nullptr}},
       [](const Baptism &b) {
         EXPECT_EQ(b.mother().age(), 31);
         EXPECT_FALSE(b.godfather().age());
       }},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Json r = row();
    // The merge replaces the value of a key and keeps the key itself, so a null in a case arrives
    // as a null column and not as a missing one.
    r.update(c.change);
    const auto b = BaptismRemoteRegister::readRemote(r, {});
    // The reader can return an empty result, and the check below dereferences it, so the test has
    // to stop here if there is none.
    ASSERT_TRUE(b);
    c.check(*b);
  }

  // A deletion mark gives an empty result and no exception. That keeps a deleted row, which can be
  // skipped, apart from a malformed one, which throws.
  Json deleted = row();
  deleted["is_deleted"] = true;
  EXPECT_FALSE(BaptismRemoteRegister::readRemote(deleted, {}));

  // A list of pairs and not a map, because baptism_date occurs twice, once null and once as text
  // that is no date. An age has to be a whole number: the text "34" and the fraction 3.5 are
  // refused, although a null age was accepted above.
  const std::vector<std::pair<const char *, Json>> malformed = {
      {"baptism_date", nullptr}, {"baptism_date", "wczoraj"}, {"id", nullptr}, {"parish_id", nullptr},
      {"father_age", "34"}, {"godmother_age", 3.5}};
  for (const auto &[key, value] : malformed) {
    Json r = row();
    r[key] = value;
    EXPECT_THROW(BaptismRemoteRegister::readRemote(r, {}), FormatException) << key;
  }
}

TEST(BaptismRemoteRow, BulkRowConvertsOnlyTheTimesToUtc) {
  auto f = test::baptismFields("b1", "p1", "1/2024");
  // Emptied to see how a missing date is sent: the row keeps a null for it, as checked below.
  f.birthDate.reset();
  const Json j = BaptismRemoteRegister::remoteRow(Baptism(f), {});
  // Counts the columns of an uploaded row, empty ones included, so adding or dropping a column in
  // remoteRow has to be matched here.
  EXPECT_EQ(j.size(), 39u);
  EXPECT_EQ(j["created_at"], toIso8601Text(f.createdAt.toUTC()).toStdString());
  EXPECT_TRUE(j["created_at"].get<std::string>().ends_with("Z"));
  // The baptism date goes out as written, without a zone. Converted to UTC it could change its
  // day: midnight of 12 May at two hours ahead of UTC would be sent as 22:00 on 11 May.
  EXPECT_EQ(j["baptism_date"], "2024-05-12T00:00:00.000");
  EXPECT_TRUE(j["birth_date"].is_null());
  EXPECT_EQ(j["parents_connection_type"], "catholicMarriage");
}

namespace {

// One signed-in member of parish p1 with a data source over that member's client. Rows are also
// written and read by SQL on the back end, so a test can check what is stored without going
// through the code it tests.
class BaptismRemoteTest : public sarvel::test::BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    anna_ = member("anna", "p1");
    // Shared by the REST service and the data source, so both report the same device; the deletion
    // and upsert tests look for this name in updated_by.
    auto deviceId = std::make_shared<test::NamedDeviceId>(QStringLiteral("device-A"));
    api_ = std::make_shared<SupabasePostgrestApi>(
        anna_.client.get(), [deviceId]() { return deviceId->getDeviceId(); }, 5000);
    source_ = std::make_unique<BaptismRemoteDatasourceImpl>(api_, anna_.client.get(), deviceId);
  }

  // Writes rows straight into the back end. The number is padded to five digits, so row 7 gets the
  // id r00007 and the number 7/2024, and the ids sort as text in the order of their numbers.
  void insertRows(int count, const QString &parish = "p1") {
    backend().sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id, baptism_number, baptism_date) "
                                 "SELECT 'r' || lpad(i::text, 5, '0'), '%1', i || '/2024', '2024-05-12T10:00:00Z' "
                                 "FROM generate_series(1, %2) AS i")
                      .arg(parish)
                      .arg(count));
  }

  // The service and the data source hold a plain pointer to this member's client. Members are
  // destroyed in reverse order, so the client has to be declared before them to outlive both.
  Member anna_;
  std::shared_ptr<SupabasePostgrestApi> api_;
  std::unique_ptr<BaptismRemoteDatasourceImpl> source_;
};

}  // namespace

TEST_F(BaptismRemoteTest, FetchReadsEveryPageAndLeavesDeletedRowsOut) {
  // A fetch that stopped after its first thousand rows would pass with 1000 rows and fail once row
  // 1001 is added.
  insertRows(1000);
  EXPECT_EQ(await(source_->fetchBaptisms("p1")).size(), 1000u);
  backend().sql("INSERT INTO public.baptisms (id, parish_id, baptism_date) VALUES ('r01001', 'p1', now())");
  EXPECT_EQ(await(source_->fetchBaptisms("p1")).size(), 1001u);

  backend().sql("UPDATE public.baptisms SET is_deleted = true WHERE id = 'r00007'");
  const auto records = await(source_->fetchBaptisms("p1"));
  EXPECT_EQ(records.size(), 1000u);
  for (const auto &b : records) EXPECT_NE(b.id(), "r00007");

  // A live row that cannot be read fails the whole fetch. A shorter list would look complete to
  // the caller, although a record is missing from it.
  backend().sql("UPDATE public.baptisms SET baptism_date = NULL WHERE id = 'r00008'");
  try {
    await(source_->fetchBaptisms("p1"));
    ADD_FAILURE() << "a row without a baptism date fails the fetch";
  } catch (const ServerException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd pobierania chrztów z serwera: ")) << e.message().toStdString();
  }
}

TEST_F(BaptismRemoteTest, DeletionsMarkRowsWithTheDeviceAndAnEmptyListSendsNothing) {
  insertRows(3);
  await(source_->deleteBaptism("r00001", 1));
  await(source_->deleteMultipleBaptisms({"r00002", "r00003"}, {1, 1}));
  // Read by SQL because the fetch leaves marked rows out. All three rows are still in the table: a
  // deletion sets the flag and the device, and deleted_at stays empty.
  const auto rows = backend().sql(
      "SELECT id, is_deleted, updated_by, deleted_at IS NULL AS no_deleted_at FROM public.baptisms ORDER BY id");
  ASSERT_EQ(rows.size(), 3u);
  for (const auto &r : rows) {
    EXPECT_EQ(r["is_deleted"], true);
    EXPECT_EQ(r["updated_by"], "device-A");
    EXPECT_EQ(r["no_deleted_at"], true);
  }
  EXPECT_TRUE(await(source_->fetchBaptisms("p1")).empty());

  // The fault waits for the next request to this path. Had the empty list sent one, it would have
  // thrown outside the try block; the deletion after it has to be the call that meets the fault.
  backend().failNext("/rest/v1/baptisms", 500, Json{{"message", "boom"}});
  await(source_->deleteMultipleBaptisms({}, {}));
  try {
    await(source_->deleteBaptism("r00001", 1));
    ADD_FAILURE() << "the pending fault was not used by the empty list";
  } catch (const ServerException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd usuwania chrztu z serwera: ")) << e.message().toStdString();
  }
}

TEST_F(BaptismRemoteTest, BulkUpsertRoundTripsThroughTheFetch) {
  auto first = test::baptismFields(uuid("a"), "p1", "1/2024");
  first.birthDate.reset();
  auto second = test::baptismFields(uuid("b"), "p1", "2/2024");
  // A mother without an age, so the last check can tell an absent age from a zero after the trip
  // to the back end and back.
  second.mother = Parent("Ewa", "Kowalska", std::nullopt, std::nullopt, "R", "ul. Inna 5");
  await(source_->addMultipleBaptisms({Baptism(first), Baptism(second)}));
  // Upserting again updates by identifier.
  second.notes = QStringLiteral("poprawka");
  // Only the second record is sent again. Two stored rows afterwards show that it was neither
  // doubled nor took the place of the first.
  await(source_->addMultipleBaptisms({Baptism(second)}));

  // The upload fills the document and minister columns, which are the fallbacks of readRemote, so
  // the fetch below depends on the two sides agreeing on these names.
  const auto stored = backend().sql(
      "SELECT document_number, place_of_baptism, minister, minister_first_name, updated_by FROM public.baptisms "
      "ORDER BY document_number");
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0]["document_number"], "1/2024");
  EXPECT_EQ(stored[0]["minister"], "Piotr Nowak");
  EXPECT_EQ(stored[0]["updated_by"], "device-A");

  auto records = await(source_->fetchBaptisms("p1"));
  ASSERT_EQ(records.size(), 2u);
  // Sorted here so that the test does not rest on the order of the fetch. The comparison is by
  // text, which is enough for 1/2024 and 2/2024.
  std::sort(records.begin(), records.end(), [](const Baptism &x, const Baptism &y) { return x.baptismNumber() < y.baptismNumber(); });
  const Baptism &a = records[0];
  EXPECT_EQ(a.id(), uuid("a"));
  EXPECT_EQ(a.baptismNumber(), "1/2024");
  EXPECT_EQ(a.birthPlace(), first.birthPlace);
  EXPECT_EQ(a.priest().fullName(), "Piotr Nowak");
  EXPECT_EQ(a.priest().title(), "ks.");
  EXPECT_FALSE(a.birthDate());
  EXPECT_EQ(a.baptismDate(), first.baptismDate);
  EXPECT_EQ(a.createdAt(), first.createdAt);
  EXPECT_EQ(a.father().age(), 34);
  EXPECT_EQ(a.parentsConnection(), ParentsConnectionType::catholicMarriage);
  EXPECT_EQ(records[1].notes(), "poprawka");
  EXPECT_FALSE(records[1].mother().age());
}

TEST_F(BaptismRemoteTest, RefusedBulkRowsFailTheUpload) {
  auto f = test::baptismFields(uuid("a"), "p2", "1/2024");  // a parish the user may not write
  try {
    await(source_->addMultipleBaptisms({Baptism(f)}));
    ADD_FAILURE() << "a refused row must not count as uploaded";
  } catch (const ServerException &e) {
    EXPECT_TRUE(e.message().startsWith("Błąd synchronizacji chrztów z serwerem: ")) << e.message().toStdString();
  }
}

TEST_F(BaptismRemoteTest, LiveStreamDeliversTheParishsLiveRecordsAfterEveryChange) {
  makeParish("p2");
  insertRows(2);
  // Another device writes through the REST interface, as the realtime feed follows those writes.
  auto writer = member("bartek", "p1");
  // The writer belongs to p1 and needs this grant as well, because it also stores a row in p2 to
  // show that the stream of p1 leaves it out.
  backend().grantParish(writer.userId, "p2");
  auto write = [&](const Json &rows) { await(writer.client->from("baptisms").upsert(rows).execute()); };

  // Each delivery is kept as a whole list, so the last one is the state a listener would show.
  std::vector<std::vector<Baptism>> deliveries;
  QStringList errors;
  auto subscription = source_->watchBaptisms("p1").listen(
      [&](const std::vector<Baptism> &records) { deliveries.push_back(records); },
      [&](std::exception_ptr error) {
        // The listener gets a stored exception and has to rethrow it to learn its type. The
        // catch-all turns any other type into a text that fails the check below, so nothing
        // escapes from the callback.
        try {
          std::rethrow_exception(error);
        } catch (const ServerException &e) {
          errors << e.message();
        } catch (...) {
          errors << "not a ServerException";
        }
      });
  ASSERT_TRUE(sarvel::test::processEventsUntil([&] { return !deliveries.empty(); }, 10000));
  EXPECT_EQ(deliveries.back().size(), 2u);

  // The foreign row is written before the deletion in p1. If the stream let it through, the list
  // would end with two entries and the wait for r00002 alone would run out.
  write(Json::array({Json{{"id", "other"}, {"parish_id", "p2"}, {"baptism_date", "2024-05-12T10:00:00Z"}}}));
  write(Json::array({Json{{"id", "r00001"}, {"parish_id", "p1"}, {"is_deleted", true}}}));
  ASSERT_TRUE(sarvel::test::processEventsUntil(
      [&] { return deliveries.back().size() == 1 && deliveries.back()[0].id() == "r00002"; }, 10000));

  // The row is live but has no date, so it cannot be read. The problem has to reach the error
  // callback and name the column.
  write(Json::array({Json{{"id", "r00002"}, {"parish_id", "p1"}, {"baptism_date", nullptr}}}));
  ASSERT_TRUE(sarvel::test::processEventsUntil([&] { return !errors.isEmpty(); }, 10000));
  EXPECT_TRUE(errors[0].contains("baptism_date")) << errors[0].toStdString();
  subscription.cancel();
}

TEST_F(BaptismRemoteTest, RowsStoredWithoutAColumnTheServerLacksFailTheUpload) {
  // One request is answered as if the table had no notes column. The single row counted at the end
  // shows that the record was stored all the same, yet the upload has to fail and name the record,
  // because its notes were lost.
  backend().failNext("/rest/v1/baptisms", 400,
                     Json{{"code", "PGRST204"}, {"message", "Could not find the 'notes' column of 'baptisms' in the schema cache"}});
  try {
    await(source_->addMultipleBaptisms({test::baptism(uuid("a"), "p1", "1/2024")}));
    ADD_FAILURE() << "a row stored without its notes must not count as uploaded";
  } catch (const ServerException &e) {
    EXPECT_TRUE(e.message().contains(uuid("a"))) << e.message().toStdString();
  }
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.baptisms")[0]["n"], 1) << "the rest of the row arrived";
}
