#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "core/parish/parish_asset_service.h"
#include "platform/storage/app_folders.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;
using Kind = ParishAssetService::ReferenceKind;

namespace {
QString writeFile(const QString &path, const QByteArray &bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  return path;
}

class AssetReferences : public ::testing::Test {
 protected:
  void SetUp() override {
    ParishAssetService::clearMemoryCache();
    setSupabaseClient(std::make_shared<platform::backend::SupabaseClient>("https://db.parafia.test", "anon"));
  }
  void TearDown() override {
    setSupabaseClient(nullptr);
    ParishAssetService::clearMemoryCache();
    QFile::remove(inside);
    QFile::remove(ownFile);
  }
  st::TempDir temp;
  QString inside = platform::storage::AppFolders::supportPath() + "/asset-reference-test/logo.png";
  QString ownFile = QCoreApplication::applicationDirPath() + "/asset-reference-test-logo.png";
};
}  // namespace

TEST_F(AssetReferences, OnlyTheFormsTheApplicationIssuesAreFollowed) {
  const QString outside = writeFile(temp.file("secret.txt"), "not for the logo");
  writeFile(inside, "png");
  writeFile(ownFile, "png");
  const QString longBase64 = QString(QByteArray(600, 'x').toBase64());
  struct Case {
    QString reference;
    Kind kind;
  } cases[] = {
      {"logos/p1/logo.png", Kind::storagePath},
      {"signatures/p1/proboszcz.png", Kind::storagePath},
      {"parish-assets/logos/p1/logo.png", Kind::storagePath},
      {"logos/../signatures/p2/x.png", Kind::refused},
      {"logos/p1/%2e%2e/x.png", Kind::refused},
      {"logos//x.png", Kind::refused},
      {"parish-assets/other/x.png", Kind::refused},
      {"data:image/png;base64,iVBORw0KGgo=", Kind::inlineData},
      {longBase64, Kind::inlineData},
      {"https://db.parafia.test/storage/v1/object/public/parish-assets/logos/a.png", Kind::backendAddress},
      {"https://DB.parafia.test/x.png", Kind::backendAddress},
      {"http://db.parafia.test/x.png", Kind::refused},
      {"https://evil.example/x.png", Kind::refused},
      {"https://db.parafia.test.evil.example/x.png", Kind::refused},
      {"https://user:pw@db.parafia.test/x.png", Kind::refused},
      {"http://169.254.169.254/latest/meta-data", Kind::refused},
      {"file:///etc/passwd", Kind::refused},
      {"/etc/passwd", Kind::refused},
      {outside, Kind::refused},
      {inside, Kind::localFile},
      {ownFile, Kind::localFile},
      {"", Kind::refused},
  };
  for (const auto &c : cases)
    EXPECT_EQ(ParishAssetService::classify(c.reference), c.kind) << c.reference.left(80).toStdString();
}

TEST_F(AssetReferences, RefusedReferencesAreNeitherReadNorFetched) {
  const QString outside = writeFile(temp.file("secret.png"), "secret bytes");
  writeFile(inside, "own bytes");
  st::LogCapture log;
  EXPECT_FALSE(ParishAssetService::getCachedBytes(outside));
  EXPECT_FALSE(st::await(ParishAssetService::resolveAssetBytes(outside)));
  EXPECT_FALSE(st::await(ParishAssetService::resolveAssetBytes("https://evil.example/logo.png")));
  EXPECT_TRUE(log.contains("Parish asset reference not followed"));
  EXPECT_FALSE(log.contains("Parish asset fetch failed")) << "no request was made";
  EXPECT_EQ(ParishAssetService::getCachedBytes(inside), QByteArray("own bytes"));
}
