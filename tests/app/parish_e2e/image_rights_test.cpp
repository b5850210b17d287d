// Parish images under the storage rules, seen from the application: an
// owner's image goes under its parish's folder; a viewer's upload is refused
// and stays on the viewer's computer while the stored image keeps its bytes;
// another parish that names the key in its own configuration reads nothing;
// an image of the older layout still shows for the parish whose owner
// uploaded it, and for no other.

#include <QFile>
#include <QImage>

#include "app/parish_e2e/parish_e2e_fixture.h"
#include "core/error/exceptions.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "data/local/app_database.h"
#include "core/parish/data/datasources/parish_configuration_local_datasource.h"
#include "core/parish/domain/utils/parish_utils.h"
#include "platform/backend/storage_client.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct ImageRightsTest : ParishE2eFixture {
  // The desk of one user; with a parish, its local configuration, naming the signature.
  void deskOf(const Member &m, const QString &parish = {}, const QString &signature = {}) {
    stopDevice();
    // Each user's own database and image cache, as after a real sign-in.
    UserScopeController::instance().updateUserId(m.userId);
    startDevice(User{m.userId, m.email, ""}, signIn(m.email));
    if (parish.isEmpty()) return;
    RowValues row{{"id", parish},          {"name", "Parafia"},          {"user_id", m.userId},
                  {"created_at", qint64(1000)}, {"updated_at", qint64(1000)}};
    if (!signature.isEmpty()) row.push_back({"signature_path", signature});
    insertRow(*db(), "parish_configurations", row);
  }
  std::optional<QByteArray> resolveFresh(const QString &reference) {
    ParishAssetService::clearMemoryCache();
    return await(ParishAssetService::resolveAssetBytes(reference));
  }
  QString storeSignature(const QString &file) {
    return await(storeParishImage(container.get(), ParishImageKind::signature,
                                  PickedParishImage{QFileInfo(file).fileName(), bytesOf(file)}));
  }
};

}  // namespace

TEST_F(ImageRightsTest, TheParishInTheKeyDecidesWhoReadsAndWhoReplaces) {
  makeParish("p1");
  makeParish("p2");
  auto anna = member("anna", "p1");
  auto vera = member("vera", "p1");
  backend().grantParish(vera.userId, "p1", "viewer");
  auto bob = member("bob", "p2");
  const QString signatureFile = imageFile("podpis.png", 180, 60, Qt::black);

  deskOf(anna, "p1");
  const QString stored = storeSignature(signatureFile);
  ASSERT_TRUE(stored.startsWith("signatures/p1/")) << stored.toStdString();

  // The viewer sees the parish's signature; her own is refused by the server.
  deskOf(vera, "p1", stored);
  EXPECT_EQ(resolveFresh(stored), bytesOf(signatureFile));
  LogCapture log;
  const QString kept = storeSignature(imageFile("falszywy.png", 180, 60, Qt::red));
  EXPECT_EQ(ParishAssetService::classify(kept), ParishAssetService::ReferenceKind::localFile) << kept.toStdString();
  EXPECT_EQ(log.lines().filter("[ParishImage] upload failed, kept on this device").size(), 1);
  platform::backend::UploadOptions replace;
  replace.upsert = true;
  EXPECT_THROW(await(vera.client->storage().from(ParishAssetService::kBucket).upload(stored, "forged", replace)),
               platform::backend::StorageError);
  EXPECT_EQ(await(anna.client->storage().from(ParishAssetService::kBucket).download(stored)), bytesOf(signatureFile));

  // Another parish naming the key in its own configuration reads nothing.
  deskOf(bob, "p2", stored);
  EXPECT_FALSE(resolveFresh(stored));
  EXPECT_FALSE(resolveFresh(QStringLiteral("parish-assets/") + stored));

  // An image of the older layout, uploaded by Anna before the parish folders.
  platform::backend::SupabaseClientOptions serviceOptions;
  serviceOptions.autoRefreshToken = false;
  platform::backend::SupabaseClient service(backend().url(), backend().serviceKey(), serviceOptions);
  const QString old = QStringLiteral("signatures/parish_signature_old.png");
  platform::backend::UploadOptions png;
  png.contentType = "image/png";
  await(service.storage().from(ParishAssetService::kBucket).upload(old, bytesOf(signatureFile), png));
  backend().sql(QStringLiteral("UPDATE storage.objects SET owner_id = '%1' WHERE name = '%2'").arg(anna.userId, old));
  backend().sql(QStringLiteral("INSERT INTO parish_configurations (id, name, signature_path) VALUES "
                               "('p1', 'P1', '%1'), ('p2', 'P2', '%1') "
                               "ON CONFLICT (id) DO UPDATE SET signature_path = EXCLUDED.signature_path").arg(old));
  EXPECT_FALSE(resolveFresh(old));
  deskOf(vera);
  EXPECT_EQ(resolveFresh(old), bytesOf(signatureFile));
}

TEST_F(ImageRightsTest, ALogoChosenWhileTheBackEndIsOutOfReachMakesNoPlaceholderOverTheParishConfiguration) {
  auto anna = member("anna", "");
  // The account's configuration is on the back end only, under the account's parish id.
  const QString parish = ParishUtils::generateParishId(anna.userId);
  makeParish(parish);
  backend().grantParish(anna.userId, parish);
  backend().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name, user_id) VALUES ('%1', "
                               "'Parafia św. Anny', '%2')")
                    .arg(parish, anna.userId));
  deskOf(anna);
  auto local = container->read(parishConfigurationLocalDataSourceProvider);
  const auto count = [this](const QString &sql) {
    return await(db()->customSelect(sql)).row(0).at(0).integer();
  };

  backend().failNext("/rest/v1/parish_configurations", 503, {}, 3);
  LogCapture log;
  EXPECT_THROW(await(local->saveLogoPath("logos/" + parish + "/herb.png")), AppError);
  backend().clearFaults();
  EXPECT_TRUE(log.contains("ensure_fetch_error"));
  EXPECT_EQ(count("SELECT COUNT(*) FROM parish_configurations"), 0) << "no placeholder stands in for the parish";
  EXPECT_EQ(count("SELECT COUNT(*) FROM sync_outbox"), 0) << "nothing is queued over the back end's configuration";

  // Within reach again: the logo goes into the parish's own configuration.
  await(local->saveLogoPath("logos/" + parish + "/herb.png"));
  const auto stored = await(local->getParishConfiguration(parish));
  ASSERT_TRUE(stored.has_value());
  EXPECT_EQ(stored->name(), QString::fromUtf8("Parafia św. Anny"));
  EXPECT_EQ(stored->logoPath(), "logos/" + parish + "/herb.png");
}
