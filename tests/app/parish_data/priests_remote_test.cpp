// Priests in the back end: reading back-end rows (and refusing malformed
// ones), the row sent, the fallback for a back end without the main-priest
// column, and the mark of a deletion.

#include "core/error/exceptions.h"
#include "core/parish/data/datasources/priests_remote_datasource.h"
#include "parish_data_fixture.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

using PriestsRemote = PriestsRemoteDataSourceImpl;

namespace {

// Builds a valid row and applies the changes in extra, so that a test states just what differs
// from it.
Json remoteRow(Json extra = Json::object()) {
  Json row = {{"id", "k1"}, {"parish_id", "p1"}, {"first_name", "Jan"}, {"last_name", "Nowak"}, {"is_deleted", false}};
  for (auto it = extra.begin(); it != extra.end(); ++it) {
    // A key with the prefix "drop:" and a null value removes a field: "drop:id" erases "id", the
    // text after the first five characters. A plain key with null keeps the field and sets it to
    // null, which is a different case for the reader.
    if (it.value().is_null() && it.key().rfind("drop:", 0) == 0) row.erase(it.key().substr(5));
    else row[it.key()] = it.value();
  }
  return row;
}

}  // namespace

TEST(PriestRemoteRow, ReadsFlagsAndDates) {
  // Holds the clock, so that a date filled in with the current time can be compared exactly.
  VirtualTime time;
  EXPECT_TRUE(PriestsRemote::fromRemoteRow(remoteRow({{"isMain", true}})).isMain());
  // Where both spellings are present, is_main wins over isMain; with neither, the priest is not
  // the main one.
  EXPECT_TRUE(PriestsRemote::fromRemoteRow(remoteRow({{"is_main", true}, {"isMain", false}})).isMain());
  EXPECT_FALSE(PriestsRemote::fromRemoteRow(remoteRow()).isMain());

  // A whole number is read as a time counted from the epoch, so 0 gives 1970. The missing update
  // date becomes the current time, and the account link in the row is not taken over.
  const Priest p = PriestsRemote::fromRemoteRow(remoteRow({{"created_at", 0}, {"auth_user_id", "acct"}, {"title", "ks."}}));
  EXPECT_EQ(p.createdAt(), QDateTime(QDate(1970, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(p.updatedAt(), time.source().now());
  EXPECT_EQ(p.authUserId(), std::nullopt);
  EXPECT_EQ(p.title(), QString("ks."));
  EXPECT_TRUE(p.isSynced());
  // The offset is applied: 10:00 at +02:00 is 08:00 UTC.
  EXPECT_EQ(PriestsRemote::fromRemoteRow(remoteRow({{"updated_at", "2025-04-01T10:00:00+02:00"}})).updatedAt(),
            QDateTime(QDate(2025, 4, 1), QTime(8, 0), Qt::UTC));
  // A fractional number is no error and falls back to the current time, while text that is not a
  // date is refused further down.
  EXPECT_EQ(PriestsRemote::fromRemoteRow(remoteRow({{"created_at", 1.5}})).createdAt(), time.source().now());

  // The date is given in local time to show that the row sent is converted to UTC.
  const Json sent = PriestsRemote::remoteRow(priest("k1", "p1").copyWith({.createdAt = kCreated.toLocalTime()}));
  EXPECT_EQ(sent["created_at"], "2025-03-01T08:00:00.000Z");
  EXPECT_EQ(keysOf(sent), (QStringList{"id", "parish_id", "first_name", "last_name", "title", "created_at",
                                       "updated_at", "is_deleted", "is_main"}));

  // Each row breaks one rule: a required field is absent or null, a value has the wrong type, or a
  // date cannot be read. Flags given as text are refused, not interpreted.
  const Json malformed[] = {
      remoteRow({{"drop:id", nullptr}}),      remoteRow({{"first_name", nullptr}}),
      remoteRow({{"last_name", 7}}),          remoteRow({{"is_deleted", "false"}}),
      remoteRow({{"drop:is_deleted", nullptr}}), remoteRow({{"created_at", "wczoraj"}}),
      remoteRow({{"is_main", "tak"}}),        remoteRow({{"title", 3}}),
  };
  for (const auto &row : malformed) EXPECT_THROW(PriestsRemote::fromRemoteRow(row), ServerException) << row.dump();
}

namespace {

class PriestsRemoteTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    auto anna = member("anna", "p1");
    client_ = std::move(anna.client);
    remote_ = std::make_unique<PriestsRemote>(restOver(client_.get()));
  }
  // Reads the row past the client. It must exist, as the first result is taken directly.
  Json stored(const QString &id) {
    return backend().sql(QStringLiteral("SELECT * FROM public.priests WHERE id = '%1'").arg(id))[0];
  }

  // Declared before the data source, which works through it, so the client is destroyed after it.
  std::unique_ptr<platform::backend::SupabaseClient> client_;
  std::unique_ptr<PriestsRemote> remote_;
};

}  // namespace

TEST_F(PriestsRemoteTest, WritesListsAndMarksDeleted) {
  await(remote_->addPriest(priest("k1", "p1", "Nowak", true)));
  await(remote_->addPriest(priest("k2", "p1")));
  Json row = stored("k1");
  EXPECT_EQ(row["parish_id"], "p1");
  EXPECT_EQ(row["title"], "ks.");
  EXPECT_EQ(row["is_main"], true);
  EXPECT_EQ(row["is_deleted"], false);

  await(remote_->updatePriest(priest("k2", "p1", "Kowalski")));
  EXPECT_EQ(stored("k2")["last_name"], "Kowalski");
  // Two rows the listing has to leave out: k3 is already deleted, and k4 belongs to the other
  // parish.
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name, is_deleted) "
                "VALUES ('k3', 'p1', 'Piotr', 'Gone', true), ('k4', 'p2', 'Adam', 'Obcy', false)");
  // With access to p2 granted, the back end no longer hides k4 from this user, so its absence
  // below is due to the listing's own parish filter.
  backend().grantParish(client_->auth().currentUser()->id, "p2");

  await(remote_->deletePriest("k2", 1));
  // The row stays in the back end and is marked; no deletion date is written.
  EXPECT_EQ(stored("k2")["is_deleted"], true);
  EXPECT_TRUE(stored("k2")["deleted_at"].is_null());

  const auto listed = await(remote_->listPriests("p1"));
  // Of four rows k1 remains: k2 and k3 are marked deleted and k4 is in p2.
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].id(), "k1");
  EXPECT_TRUE(listed[0].isMain());
  EXPECT_TRUE(listed[0].isSynced());

  // One row without a first name spoils the whole listing.
  backend().sql("INSERT INTO public.priests (id, parish_id, last_name, is_deleted) VALUES ('k5', 'p1', 'Bez', false)");
  EXPECT_THROW(await(remote_->listPriests("p1")), ServerException);
}

TEST_F(PriestsRemoteTest, BackEndWithoutTheMainColumnGetsIsMain) {
  LogCapture log;
  // Just the next request is refused, with an error naming the is_main column. That is what makes
  // the data source try again with the other spelling.
  backend().failNext("/rest/v1/priests", 400,
                     Json{{"code", "42703"}, {"message", "column \"is_main\" of relation \"priests\" does not exist"}});
  // The second attempt carried "isMain", which this back end does not know
  // either; the access layer stored the row without it, which is no delivery.
  EXPECT_THROW(await(remote_->addPriest(priest("k1", "p1", "Nowak", true))), ServerException);
  const Json row = stored("k1");
  EXPECT_EQ(row["last_name"], "Nowak");
  // The retry did not carry is_main, so the column stays empty although the priest was sent as the
  // main one.
  EXPECT_TRUE(row["is_main"].is_null());
  EXPECT_TRUE(log.contains("Could not find the 'isMain' column"));
  EXPECT_TRUE(log.contains("DEBUG: Error"));  // the incomplete store is reported

  // An error that is not about the missing column is passed on as it came, without a second
  // attempt. A retry would have met a working back end and stored "Zmieniony", yet the name below
  // is still "Nowak".
  backend().failNext("/rest/v1/priests", 400, Json{{"code", "23502"}, {"message", "null value"}});
  EXPECT_THROW(await(remote_->updatePriest(priest("k1", "p1", "Zmieniony"))), platform::backend::BackendError);
  EXPECT_TRUE(log.contains("DEBUG: Error updating priest in Supabase: null value"));
  EXPECT_EQ(stored("k1")["last_name"], "Nowak");
}
