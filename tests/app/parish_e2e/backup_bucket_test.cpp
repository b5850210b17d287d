// Parish backups in the cloud: a parish's writers keep, list, read and remove
// its backups; a viewer of the parish and any other parish reach none of them.

#include <QFile>
#include <QImage>

#include "app/parish_e2e/parish_e2e_fixture.h"
#include "features/backup/data/parish_backup_archive.h"
#include "features/backup/data/parish_backup_service.h"
#include "platform/backend/storage_client.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct BackupBucketTest : ParishE2eFixture {
  // Puts another member at the desk. The old device stops first, because stopDevice clears the
  // user scope; the new scope is then set before startDevice builds a container. The configuration
  // row comes last, since db() reads from the container just started.
  void deskOf(const Member &m, const QString &parish) {
    stopDevice();
    UserScopeController::instance().updateUserId(m.userId);
    startDevice(User{m.userId, m.email, ""}, signIn(m.email));
    RowValues row{{"id", parish}, {"name", "Parafia"}, {"user_id", m.userId}, {"created_at", qint64(1000)},
                  {"updated_at", qint64(1000)}};
    insertRow(*db(), "parish_configurations", row);
  }
  std::shared_ptr<ParishBackupServiceImpl> service() {
    return std::make_shared<ParishBackupServiceImpl>(db(), currentSupabaseClient());
  }
};

}  // namespace

TEST_F(BackupBucketTest, OnlyTheParishsWritersReachItsBackups) {
  ParishBackupServiceImpl::clearRunCache();
  makeParish("p1");
  makeParish("p2");
  auto anna = member("anna", "p1");
  auto vera = member("vera", "p1");
  backend().grantParish(vera.userId, "p1", "viewer");
  auto bob = member("bob", "p2");

  deskOf(anna, "p1");
  LogCapture log;
  const auto item = await(service()->createBackup(std::nullopt));
  EXPECT_TRUE(item.uploaded) << log.lines().join("\n").toStdString();
  EXPECT_TRUE(item.storagePath.startsWith("parishes/p1/backups/sarvel_backup_p1_"));
  // Empties the run cache between writing and listing, so that the listing has to come from the
  // bucket. The listed entry then carries no bytes, while the one createBackup returned does.
  ParishBackupServiceImpl::clearRunCache();
  const auto listed = await(service()->listBackups());
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0].storagePath, item.storagePath);
  EXPECT_EQ(listed[0].createdAt, ParishBackupPath::parseCreatedAt(item.fileName()));
  EXPECT_EQ(listed[0].sizeBytes, item.sizeBytes);
  EXPECT_FALSE(listed[0].bytes.has_value());
  // Restoring the listed backup downloads it.
  EXPECT_NO_THROW(await(service()->restoreBackup(listed[0], ParishBackupRestoreMode::upsert, std::nullopt, {})));

  // Uses each member's own client from the setup, not the desk's, so the outsiders can try without
  // deskOf and the device stays Anna's for the deletion at the end.
  auto bucket = [](const Member &m) { return m.client->storage().from(ParishBackupPath::kBucket); };
  for (const Member *outsider : {&vera, &bob}) {
    EXPECT_THROW(await(bucket(*outsider).download(item.storagePath)), platform::backend::StorageError);
    EXPECT_TRUE(await(bucket(*outsider).list("parishes/p1/backups")).empty());
    platform::backend::UploadOptions replace;
    // With upsert, a refusal cannot merely mean that the object already exists; the upload of
    // new.zip below tries plain creation.
    replace.upsert = true;
    EXPECT_THROW(await(bucket(*outsider).upload(item.storagePath, "forged", replace)), platform::backend::StorageError);
    EXPECT_THROW(await(bucket(*outsider).upload("parishes/p1/backups/new.zip", "forged")), platform::backend::StorageError);
  }
  // Keys outside the parish layout are refused, even for a writer.
  EXPECT_THROW(await(bucket(anna).upload("elsewhere/x.zip", "x")), platform::backend::StorageError);
  // Comparing with the bytes createBackup returned shows that neither outsider's "forged" upload
  // replaced the stored object.
  EXPECT_EQ(await(bucket(anna).download(item.storagePath)), *item.bytes);

  await(service()->deleteBackup(listed[0]));
  EXPECT_TRUE(await(service()->listBackups()).empty());
}
