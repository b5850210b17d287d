// Households and their members over the local back end: written on one
// device, pulled by a second, edited there and pulled back; the row rules
// refuse another parish's households and members.

#include "app/data_sync/sync_fixture.h"
#include "app/family_data/family_fixture.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "features/families/data/datasources/family_local_datasource.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Two devices of one account, a and b, over the same back end. Each has its own database and
// outbox, and a change travels by a sync on the device that made it, then a sync on the other. The
// devices work in p1; p2 is there for the households that must be refused.
class FamilySyncTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  SkippedRetryWaits waits;
  std::unique_ptr<SyncDevice> a, b;
  // Kept beside device a, which shares it, so a test can query the back end directly as Anna,
  // under the row rules.
  std::shared_ptr<platform::backend::SupabaseClient> annaClient;

  // Order matters here: the parishes are made before Anna becomes a member of p1, and her account
  // must exist before the second client signs in with it. Signing in again, instead of sharing a
  // client, gives device b a session of its own.
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1'), ('p2', 'Parafia p2')");
    auto anna = member("anna", "p1");
    // Moving the client out leaves anna.email usable for the second sign-in below.
    annaClient = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    a = device("devA", annaClient);
    std::shared_ptr<platform::backend::SupabaseClient> second(newClient());
    await(second->auth().signInWithPassword(anna.email, kPassword));
    b = device("devB", second);
  }
  // The devices go before the base class teardown, because they hold clients of the back end it
  // looks after.
  void TearDown() override {
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    // The api takes a plain pointer and does not own the client, so the shared pointer is passed
    // to the device as well. The scope is captured by value, since the callback is used after this
    // function has returned.
    auto api = std::make_shared<SupabasePostgrestApi>(client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  static SyncResult sync(SyncDevice &d) {
    auto engine = d.engineRef();
    return await(engine->synchronizeAll(), 60000);
  }
  // Every column of the stored row but the device's own flag, as SQL literals.
  static QStringList rowOf(SyncDevice &d, const QString &table, const QString &id) {
    // The column names come from the table itself, so a column added later joins the comparison by
    // itself. quote() keeps NULL apart from an empty string, which it writes as two quotes. Names
    // cannot be bound as parameters, so they are put into the text, while the id is bound.
    const auto names = d.query(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table});
    QStringList out;
    for (int i = 0; i < names.rowCount(); ++i) {
      const QString name = names.row(i).at(0).text();
      if (name == QLatin1String("is_synced")) continue;
      out << name + QLatin1Char('=') +
                 d.text(QStringLiteral("SELECT quote(%1) FROM %2 WHERE id = ?").arg(name, table), {id});
    }
    return out;
  }
};

TEST_F(FamilySyncTest, AHouseholdWithMembersReachesTheSecondDeviceAndItsEditComesBack) {
  // The parish's priest, on the back end before either device pulls.
  backend().sql("INSERT INTO public.priests (id, parish_id, first_name, last_name) VALUES ('pr1', 'p1', 'Adam', 'Nowak')");
  // Both devices sync first, so each knows the priest before a household that names pr1 arrives.
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  auto sourceA = std::make_shared<FamilyLocalDatasourceImpl>(a->db);
  // Every field of a household and of its members filled in.
  Family f = household("Rizar", "p1", "Polna", "4");
  f.addressApartmentNumber = QStringLiteral("2");
  f.addressPostalCode = QStringLiteral("87-100");
  f.addressCity = QString::fromUtf8("Toruń");
  f.attentionRequired = true;
  f.attentionNotes = QStringLiteral("choroba");
  f.financialNotes = QStringLiteral("ofiara roczna");
  f.notes = QStringLiteral("kolęda 2026");
  f.priestId = QStringLiteral("pr1");
  FamilyMember jan = person(f.id, "Jan", "Rizar"), anna = person(f.id, "Anna", "Rizar");
  jan.function = QStringLiteral("Mąż");
  jan.memberRole = QStringLiteral("head");
  jan.confirmationName = QStringLiteral("Paweł");
  jan.marriageType = QStringLiteral("sakramentalny");
  jan.dateOfBirth = QDateTime(QDate(1970, 3, 4), QTime(0, 0), Qt::UTC);
  jan.placeOfBirth = QStringLiteral("Chełmża");
  jan.weddingDate = QDateTime(QDate(1995, 6, 10), QTime(0, 0), Qt::UTC);
  jan.contactInfo = QStringLiteral("600 100 100");
  anna.function = QStringLiteral("Żona");
  // Anna's row names the spouse and Jan's does not, so the comparison below also covers a
  // reference between two rows of one save.
  anna.spouseMemberId = jan.id;
  anna.isDeceased = true;
  anna.dateOfDeath = QDateTime(QDate(2025, 11, 2), QTime(0, 0), Qt::UTC);
  await(sourceA->saveFamilyWithMembers(f, {jan, anna}));
  ASSERT_TRUE(sync(*a).success);
  // Device a marks its own rows as synced once they are sent; the back end is then asked directly
  // whether the household arrived.
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM family_members WHERE is_synced = 1"), 2);
  EXPECT_EQ(backend().sql("SELECT family_name FROM public.families WHERE id = '" + f.id + "'")[0]["family_name"],
            "Rizar");

  ASSERT_TRUE(sync(*b).success);
  // The second device of the account holds the household and its members whole.
  EXPECT_EQ(rowOf(*b, "families", f.id), rowOf(*a, "families", f.id));
  for (const auto &id : {jan.id, anna.id}) EXPECT_EQ(rowOf(*b, "family_members", id), rowOf(*a, "family_members", id));
  // Equal rows would not show a column that both devices had lost, so some values are checked
  // against plain text.
  EXPECT_EQ(b->text("SELECT family_name || '|' || priest_id FROM families WHERE id = ?", {f.id}), "Rizar|pr1");
  EXPECT_EQ(b->text("SELECT place_of_birth || '|' || member_role || '|' || marriage_type FROM family_members "
                    "WHERE id = ?",
                    {jan.id}),
            QString::fromUtf8("Chełmża|head|sakramentalny"));
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM family_members WHERE family_id = ? AND is_deleted = 0", {f.id}), 2);

  // Edited on the second device: the household and one member.
  auto sourceB = std::make_shared<FamilyLocalDatasourceImpl>(b->db);
  // The edit starts from the row as b stored it, not from f, so it builds on what the pull
  // delivered; copyWith then changes the notes alone.
  const auto stored = await(sourceB->getFamilyById(f.id));
  ASSERT_TRUE(stored.has_value());
  await(sourceB->updateFamily(stored->copyWith({.notes = QStringLiteral("po kolędzie")})));
  jan.contactInfo = QStringLiteral("600 100 200");
  await(sourceB->updateMember(jan));
  // b has to send before a fetches; in the other order a would still hold the old notes.
  ASSERT_TRUE(sync(*b).success);
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->text("SELECT notes || '|' || attention_required FROM families WHERE id = ?", {f.id}), "po kolędzie|1");
  EXPECT_EQ(a->text("SELECT contact_info || '|' || revision FROM family_members WHERE id = ?", {jan.id}), "600 100 200|1");
  EXPECT_EQ(a->text("SELECT family_name FROM families WHERE id = ?", {f.id}), "Rizar");
  EXPECT_EQ(rowOf(*a, "families", f.id), rowOf(*b, "families", f.id));
  // Rows taken in by a pull must not enter a's own outbox, or the edit would be sent back to where
  // it came from.
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"), 0) << "nothing queued back";
}

TEST_F(FamilySyncTest, AHouseholdDeletedOnOneDeviceTakesItsMembersOnTheOther) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  auto sourceA = std::make_shared<FamilyLocalDatasourceImpl>(a->db);
  const Family f = household("Rizar", "p1", "Polna", "4");
  const FamilyMember jan = person(f.id, "Jan", "Rizar"), anna = person(f.id, "Anna", "Rizar");
  await(sourceA->saveFamilyWithMembers(f, {jan, anna}));
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  // Two live members on b are the starting point; without them the zero at the end would prove
  // nothing.
  ASSERT_EQ(b->number("SELECT COUNT(*) FROM family_members WHERE family_id = ? AND is_deleted = 0", {f.id}), 2);

  // Just the household is named, yet its members must be marked as well. Deletion is a mark with a
  // new revision and the rows stay, so the other device can learn of it through an ordinary pull.
  await(sourceA->deleteFamily(f.id));
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"), 0);
  const auto marks = backend().sql("SELECT count(*) AS n FROM public.family_members WHERE family_id = '" + f.id +
                                   "' AND is_deleted AND revision = 1");
  EXPECT_EQ(marks[0]["n"].get<qint64>(), 2) << "the members' marks reach the back end with their revisions";
  ASSERT_TRUE(sync(*b).success);
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM families WHERE id = ? AND is_deleted = 1", {f.id}), 1);
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM family_members WHERE family_id = ? AND is_deleted = 0", {f.id}), 0)
      << "the second device holds no live member of a deleted household: "
      << b->text("SELECT group_concat(is_deleted || '/' || revision) FROM family_members WHERE family_id = ?", {f.id}).toStdString();
}

TEST_F(FamilySyncTest, TheRowRulesRefuseAnotherParishsHouseholdsAndMembers) {
  // Raw SQL on the back end is not held to the row rules, so it can place a household in p2.
  backend().sql("INSERT INTO public.families (id, parish_id, family_name) VALUES ('f2', 'p2', 'Obcy')");
  // Reads with Anna's client. A hidden row is no error, it is simply missing from the answer, so
  // the check is on the number of rows.
  const auto readAs = [&](const char *table) {
    auto query = annaClient->from(QString::fromLatin1(table));
    query.select(QStringLiteral("id"));
    return await(query.execute()).data.size();
  };
  EXPECT_EQ(readAs("families"), 0u) << "another parish's household is not read";
  // A refusal may arrive as an error status or as an exception, so both count. As other failures
  // would count too, the tables are counted at the end: no member, and one household, f2, show
  // that nothing was written.
  const auto refused = [&](const char *table, Json row) {
    try {
      auto query = annaClient->from(QString::fromLatin1(table));
      query.insert(std::move(row));
      return await(query.execute()).status >= 400;
    } catch (...) {
      return true;
    }
  };
  EXPECT_TRUE(refused("family_members", Json{{"id", "m2"}, {"family_id", "f2"}, {"first_name", "X"}, {"last_name", "Y"}}))
      << "a member of another parish's household is refused";
  EXPECT_TRUE(refused("families", Json{{"id", "f3"}, {"parish_id", "p2"}}));
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.family_members")[0]["n"].get<qint64>(), 0);
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.families")[0]["n"].get<qint64>(), 1);
}

}  // namespace
