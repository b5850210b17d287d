// The parish's logo and signature brought in line with the back end after a
// sign-in: an image kept only on this computer is uploaded and its storage
// path stored; a storage path another desk stored is fetched into this
// scope's image cache; inline images and files outside the application's
// folders are left alone.

#include <QDir>
#include <QFile>
#include <QImage>

#include "app/parish_e2e/parish_e2e_fixture.h"
#include "data/local/app_database.h"
#include "platform/backend/storage_client.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct ParishImageSyncTest : ParishE2eFixture {
  void deskOf(const Member &m, const QString &logo = {}) {
    stopDevice();
    UserScopeController::instance().updateUserId(m.userId);
    startDevice(User{m.userId, m.email, ""}, signIn(m.email));
    RowValues row{{"id", "p1"},     {"name", "Parafia"}, {"user_id", m.userId}, {"created_at", qint64(1000)},
                  {"updated_at", qint64(1000)}, {"is_synced", qint64(1)}};
    if (!logo.isEmpty()) row.push_back({"logo_path", logo});
    insertRow(*db(), "parish_configurations", row);
  }
  QString stored(const char *column) {
    const auto rows = await(db()->customSelect(QStringLiteral("SELECT %1 FROM parish_configurations WHERE id = 'p1'")
                                                   .arg(QLatin1String(column))));
    const auto &value = rows.row(0).at(0);
    if (value.isText()) return value.text();
    return value.isInteger() ? QString::number(value.integer()) : QStringLiteral("null");
  }
  QString cacheFile(const QString &name) {
    return ParishAssetService::cacheFolder(QStringLiteral("logos"), UserScopeController::instance().databaseScope()) +
           u'/' + name;
  }
  std::optional<QByteArray> download(const Member &m, const QString &key) {
    try {
      return await(m.client->storage().from(ParishAssetService::kBucket).download(key));
    } catch (const platform::backend::StorageError &) {
      return std::nullopt;
    }
  }
};

}  // namespace

TEST_F(ParishImageSyncTest, AKeptImageIsUploadedAndAStoredPathIsFetchedIntoTheCache) {
  makeParish("p1");
  auto anna = member("anna", "p1");
  auto vera = member("vera", "p1");

  // Anna picked the logo while the upload could not happen: only the cached copy holds it.
  deskOf(anna);
  const QString kept = cacheFile("kept-logo.png");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(kept).path()));
  ASSERT_TRUE(QFile::copy(imageFile("logo.png", 120, 120, Qt::blue), kept));
  await(db()->customStatement(QStringLiteral("UPDATE parish_configurations SET logo_path = ? WHERE id = 'p1'"),
                              {platform::sql::SqlValue(kept)}));
  await(syncLogoWithRemote(container.get()));
  EXPECT_EQ(stored("logo_path"), "logos/p1/kept-logo.png");
  EXPECT_EQ(stored("is_synced"), "0") << "the new path goes to the back end with the configuration";
  EXPECT_EQ(download(anna, "logos/p1/kept-logo.png"), bytesOf(kept));

  // Vera's desk names the storage path; her image cache gets the file.
  deskOf(vera, "logos/p1/kept-logo.png");
  ParishAssetService::clearMemoryCache();
  const QString fetched = cacheFile("kept-logo.png");
  ASSERT_NE(fetched, kept) << "each user's own cache";
  EXPECT_FALSE(QFile::exists(fetched));
  await(syncLogoWithRemote(container.get(), QStringLiteral("logos/p1/kept-logo.png")));
  EXPECT_EQ(bytesOf(fetched), bytesOf(kept));
  EXPECT_EQ(stored("logo_path"), "logos/p1/kept-logo.png");
  EXPECT_EQ(stored("is_synced"), "1") << "a fetch changes nothing stored";
}

TEST_F(ParishImageSyncTest, InlineImagesAndFilesOutsideTheApplicationAreLeftAlone) {
  makeParish("p1");
  auto anna = member("anna", "p1");
  // A reference is a synchronised value: another desk may name any file of this computer.
  const QString elsewhere = imageFile("elsewhere.png", 40, 40, Qt::red);
  deskOf(anna, elsewhere);
  const QString inlineSignature = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(bytesOf(elsewhere).toBase64());
  await(db()->customStatement(QStringLiteral("UPDATE parish_configurations SET signature_path = ? WHERE id = 'p1'"),
                              {platform::sql::SqlValue(inlineSignature)}));
  await(syncLogoWithRemote(container.get()));
  await(syncSignatureWithRemote(container.get()));
  EXPECT_EQ(stored("logo_path"), elsewhere);
  EXPECT_EQ(stored("signature_path"), inlineSignature);
  EXPECT_EQ(stored("is_synced"), "1");
  EXPECT_FALSE(download(anna, "logos/p1/elsewhere.png"));

  // Without a configuration there is nothing to bring in line, and nothing fails.
  await(db()->customStatement(QStringLiteral("DELETE FROM parish_configurations")));
  await(syncLogoWithRemote(container.get()));
}
