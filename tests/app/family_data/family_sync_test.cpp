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

class FamilySyncTest : public BackendClientTest {
 protected:
  SyncFolder folder;
  SkippedRetryWaits waits;
  std::unique_ptr<SyncDevice> a, b;
  std::shared_ptr<platform::backend::SupabaseClient> annaClient;

  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    backend().sql("INSERT INTO public.parish_configurations (id, name) VALUES ('p1', 'Parafia p1'), ('p2', 'Parafia p2')");
    auto anna = member("anna", "p1");
    annaClient = std::shared_ptr<platform::backend::SupabaseClient>(std::move(anna.client));
    a = device("devA", annaClient);
    std::shared_ptr<platform::backend::SupabaseClient> second(newClient());
    await(second->auth().signInWithPassword(anna.email, kPassword));
    b = device("devB", second);
  }
  void TearDown() override {
    a.reset();
    b.reset();
    BackendClientTest::TearDown();
  }
  std::unique_ptr<SyncDevice> device(const QString &scope, std::shared_ptr<platform::backend::SupabaseClient> client) {
    auto api = std::make_shared<SupabasePostgrestApi>(client.get(), [scope]() -> QCoro::Task<QString> { co_return scope; }, 3000);
    auto d = std::make_unique<SyncDevice>(scope, api, client);
    d->selectParish("p1");
    return d;
  }
  static SyncResult sync(SyncDevice &d) {
    auto engine = d.engineRef();
    return await(engine->synchronizeAll(), 60000);
  }
};

TEST_F(FamilySyncTest, AHouseholdWithMembersReachesTheSecondDeviceAndItsEditComesBack) {
  ASSERT_TRUE(sync(*a).success);
  ASSERT_TRUE(sync(*b).success);
  auto sourceA = std::make_shared<FamilyLocalDatasourceImpl>(a->db);
  Family f = household("Rizar", "p1", "Polna", "4");
  f.attentionRequired = true;
  f.attentionNotes = QStringLiteral("choroba");
  await(sourceA->saveFamilyWithMembers(f, {person(f.id, "Jan", "Rizar"), person(f.id, "Anna", "Rizar")}));
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM family_members WHERE is_synced = 1"), 2);
  EXPECT_EQ(backend().sql("SELECT count(*) AS n FROM public.family_members")[0]["n"].get<qint64>(), 2);

  ASSERT_TRUE(sync(*b).success);
  // The engine sends neither the household's name nor a member's place of
  // birth (they stay on the device that wrote them).
  EXPECT_EQ(b->text("SELECT address_street || '|' || attention_required || '|' || attention_notes "
                    "FROM families WHERE id = ?",
                    {f.id}),
            "Polna|1|choroba");
  EXPECT_EQ(b->number("SELECT COUNT(*) FROM family_members WHERE family_id = ? AND is_deleted = 0", {f.id}), 2);

  // Edited on the second device: the household and one member.
  auto sourceB = std::make_shared<FamilyLocalDatasourceImpl>(b->db);
  const auto stored = await(sourceB->getFamilyById(f.id));
  ASSERT_TRUE(stored.has_value());
  await(sourceB->updateFamily(stored->copyWith({.notes = QStringLiteral("po kolędzie")})));
  FamilyMember jan = person(f.id, "Jan", "Rizar");
  jan.contactInfo = QStringLiteral("600 100 200");
  await(sourceB->updateMember(jan));
  ASSERT_TRUE(sync(*b).success);
  ASSERT_TRUE(sync(*a).success);
  EXPECT_EQ(a->text("SELECT notes || '|' || attention_required FROM families WHERE id = ?", {f.id}), "po kolędzie|1");
  EXPECT_EQ(a->text("SELECT contact_info || '|' || revision FROM family_members WHERE id = ?", {jan.id}), "600 100 200|1");
  EXPECT_EQ(a->text("SELECT family_name FROM families WHERE id = ?", {f.id}), "Rizar") << "the name written here stays";
  EXPECT_EQ(a->number("SELECT COUNT(*) FROM sync_outbox WHERE status = 'queued'"), 0) << "nothing queued back";
}

TEST_F(FamilySyncTest, TheRowRulesRefuseAnotherParishsHouseholdsAndMembers) {
  backend().sql("INSERT INTO public.families (id, parish_id, family_name) VALUES ('f2', 'p2', 'Obcy')");
  const auto readAs = [&](const char *table) {
    auto query = annaClient->from(QString::fromLatin1(table));
    query.select(QStringLiteral("id"));
    return await(query.execute()).data.size();
  };
  EXPECT_EQ(readAs("families"), 0u) << "another parish's household is not read";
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
