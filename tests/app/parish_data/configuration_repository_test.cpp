// The configuration repository over a real local database and the local back
// end: local first with a background reconciliation, the remote attempt after
// a write, the push, and what reaches the caller when the local write fails.

#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/data/datasources/parish_configuration_remote_datasource.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "parish_data_fixture.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;
using Client = std::shared_ptr<platform::backend::SupabaseClient>;

namespace {

// Stores nothing and reports every row as stored without a dropped column.
class ParishDroppedColumnApi : public PostgrestApi {
 public:
  QCoro::Task<std::vector<Json>> select(QString, SelectOptions) override { co_return std::vector<Json>{}; }
  QCoro::Task<UpsertReport> upsert(QString, std::vector<Json> rows, QString) override {
    UpsertReport report;
    report.droppedColumns << QStringLiteral("deanery");
    for (const auto &r : rows) report.incompleteRowIds << QString::fromStdString(r.value("id", std::string()));
    co_return report;
  }
  QCoro::Task<> deleteByIds(QString, QStringList, QList<qint64>) override { co_return; }
};

}  // namespace

namespace {

class ConfigurationRepositoryTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    auto anna = member("anna", {});
    annaId_ = anna.userId;
    anna_ = Client(std::move(anna.client));
  }
  // A repository over the shared local database, reaching the back end
  // through that client.
  std::shared_ptr<ParishConfigurationRepositoryImpl> repository(Client client = {}) {
    if (!client) client = anna_;
    clients_.push_back(client);
    return std::make_shared<ParishConfigurationRepositoryImpl>(localOver(client),
                                                               std::make_shared<ParishConfigurationRemoteDataSourceImpl>(
                                                                   restOver(client.get()), client));
  }
  std::shared_ptr<ParishConfigurationLocalDataSourceImpl> localOver(Client client) {
    return std::make_shared<ParishConfigurationLocalDataSourceImpl>(real_.db, client);
  }
  void putRemote(const ParishConfiguration &c) {
    await(ParishConfigurationRemoteDataSourceImpl(restOver(anna_.get()), anna_).upsertParishConfiguration(c));
  }
  void putLocal(const ParishConfiguration &c) { await(localOver(anna_)->saveParishConfiguration(c)); }
  QString local(const QString &column, const QString &id) {
    return real_.column(QStringLiteral("SELECT coalesce(%1, 'null') FROM parish_configurations WHERE id = ?").arg(column),
                        {id}).value(0);
  }
  Json remote(const QString &id) {
    const Json rows = backend().sql(QStringLiteral("SELECT * FROM public.parish_configurations WHERE id = '%1'").arg(id));
    return rows.empty() ? Json() : rows[0];
  }
  ParishConfiguration mine(const QString &id, const QString &name, bool synced) {
    return configuration(id, name, annaId_).copyWith({.isSynced = synced});
  }

  RealDatabase real_;
  QString annaId_;
  Client anna_;
  std::vector<Client> clients_;
};

}  // namespace

TEST_F(ConfigurationRepositoryTest, WithoutALocalRecordTheBackEndsLatestIsStored) {
  putRemote(mine("remote-1", "Zdalna", true));
  const auto found = await(repository()->getParishConfiguration(QString("not-here")));
  ASSERT_TRUE(found);
  EXPECT_EQ(found->id(), "remote-1");
  EXPECT_EQ(local("name", "remote-1"), "Zdalna");
  EXPECT_EQ(local("is_synced", "remote-1"), "1");

  // Nobody signed in and nothing local: none.
  RealDatabase other;
  auto nobody = std::make_shared<ParishConfigurationRepositoryImpl>(
      std::make_shared<ParishConfigurationLocalDataSourceImpl>(other.db, offlineClient()),
      std::make_shared<ParishConfigurationRemoteDataSourceImpl>(restOver(anna_.get()), offlineClient()));
  EXPECT_EQ(await(nobody->getParishConfiguration()), std::nullopt);
}

TEST_F(ConfigurationRepositoryTest, ReconciliationTakesTheBackEndOrSendsTheLocalChange) {
  putRemote(mine("p1", "Zdalna", true));
  putLocal(mine("p1", "Lokalna", true));
  auto repo = repository();
  // The local record comes first; the back end's version follows.
  EXPECT_EQ(await(repo->getParishConfiguration(QString("p1")))->name(), "Lokalna");
  ASSERT_TRUE(processEventsUntil([&] { return local("name", "p1") == "Zdalna"; }));
  EXPECT_EQ(await(repo->getParishConfiguration(QString("p1")))->name(), "Zdalna");
  processEventsUntil([] { return false; }, 300);

  // A change not yet synchronised wins, whatever the times.
  putLocal(mine("p1", "Moja zmiana", false));
  EXPECT_EQ(await(repo->getParishConfiguration(QString("p1")))->name(), "Moja zmiana");
  ASSERT_TRUE(processEventsUntil([&] { return local("is_synced", "p1") == "1"; }));
  EXPECT_EQ(remote("p1")["name"], "Moja zmiana");
  EXPECT_EQ(local("name", "p1"), "Moja zmiana");
}

TEST_F(ConfigurationRepositoryTest, LocalModulesReachABackEndWithout) {
  VirtualTime time;
  time.source().setNow(QDateTime(QDate(2026, 2, 1), QTime(12, 0), Qt::UTC));
  putRemote(mine("p1", "Parafia", true));
  putLocal(mine("p1", "Parafia", true).copyWith({.modulesEnabled = ParishConfiguration::Modules{{"baptisms", true}}}));
  await(repository()->getParishConfiguration(QString("p1")));
  ASSERT_TRUE(processEventsUntil([&] { return remote("p1")["modules_enabled_json"] == "{\"baptisms\":true}"; }));
  ASSERT_TRUE(processEventsUntil([&] {
    return local("updated_at", "p1") == QString::number(time.source().now().toSecsSinceEpoch());
  }));
  EXPECT_EQ(local("is_synced", "p1"), "1");
  EXPECT_EQ(local("modules_enabled_json", "p1"), "{\"baptisms\":true}");
}

TEST_F(ConfigurationRepositoryTest, OwnerlessRecordWhileSignedOutIsKeptUnsynchronised) {
  putLocal(configuration("p1", "Bez właściciela"));
  const Client nobody = offlineClient();
  EXPECT_EQ(await(repository(nobody)->getParishConfiguration())->id(), "p1");
  processEventsUntil([] { return false; }, 500);
  // The skipped upsert sent nothing, so the record waits for a later push.
  EXPECT_EQ(local("is_synced", "p1"), "0");
  EXPECT_TRUE(remote("p1").is_null());
}

TEST_F(ConfigurationRepositoryTest, ASaveAnsweredAfterANewerEditLeavesTheEditUnsynchronised) {
  auto repo = repository();
  backend().delayNext("/rest/v1/parish_configurations", 500);
  auto saving = repo->updateParishConfiguration(mine("p1", "Pierwsza", false));
  // The edit comes as soon as the first save's row is there, while that save
  // still reads it back and waits for the back end.
  ASSERT_TRUE(processEventsUntil([&] { return local("name", "p1") == "Pierwsza"; }));
  putLocal(mine("p1", "Poprawiona", false));
  await(std::move(saving));
  EXPECT_EQ(local("name", "p1"), "Poprawiona");
  EXPECT_EQ(local("is_synced", "p1"), "0");
}

TEST_F(ConfigurationRepositoryTest, AConfigurationStoredWithoutADroppedColumnStaysUnsynchronised) {
  auto repo = std::make_shared<ParishConfigurationRepositoryImpl>(
      localOver(anna_),
      std::make_shared<ParishConfigurationRemoteDataSourceImpl>(std::make_shared<ParishDroppedColumnApi>(), anna_));
  await(repo->createParishConfiguration(mine("p1", "Z dekanatem", false).copyWith({.deanery = QString("Dekanat X")})));
  EXPECT_EQ(local("is_synced", "p1"), "0");
  EXPECT_FALSE(await(repo->pushUnsyncedConfiguration()));
  EXPECT_EQ(local("is_synced", "p1"), "0");
}

// A read whose back-end copy matches the local row (the back end stamps its own
// update time on every write) writes nothing: storing it
// queued the row for upload, and the upload echoed to every device, which
// read, stored and uploaded it again.
TEST_F(ConfigurationRepositoryTest, AnUnchangedBackEndVersionIsNotWrittenBack) {
  const ParishConfiguration stored = mine("p1", "Parafia", true).copyWith(
      {.shortName = QString("Św. Anna"), .modulesEnabled = ParishConfiguration::Modules{{"baptisms", true}},
       .logoPath = QString("logos/p1/herb.png")});
  putRemote(stored);
  putLocal(stored);
  await(real_.db->customStatement("UPDATE sync_outbox SET status = 'sent'", {}));
  const auto pending = [this] {
    return real_.column("SELECT count(*) FROM sync_outbox WHERE status <> 'sent'", {}).value(0);
  };

  auto repo = repository();
  await(repo->getParishConfiguration(QString("p1")));
  processEventsUntil([] { return false; }, 600);
  EXPECT_EQ(pending(), "0") << "nothing changed, nothing is queued";
  EXPECT_EQ(local("short_name", "p1"), QString::fromUtf8("Św. Anna"));

  // A real change of the back end is taken, and the short name it never holds stays.
  backend().sql("UPDATE public.parish_configurations SET name = 'Zmieniona' WHERE id = 'p1'");
  await(repo->getParishConfiguration(QString("p1")));
  ASSERT_TRUE(processEventsUntil([&] { return local("name", "p1") == "Zmieniona"; }));
  EXPECT_EQ(local("short_name", "p1"), QString::fromUtf8("Św. Anna"));
  EXPECT_EQ(local("logo_path", "p1"), "logos/p1/herb.png");
  EXPECT_EQ(pending(), "1");
}
