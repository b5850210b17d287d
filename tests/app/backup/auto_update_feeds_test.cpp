#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QHttpServer>
#include <QHttpServerResponse>
#include <QTcpServer>
#include <memory>
#include <openssl/evp.h>

#include "core/error/exceptions.h"
#include "core/services/updates/auto_update_service.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// An Ed25519 key pair of the test: the public key as the setting holds it.
struct SigningKey {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{nullptr, &EVP_PKEY_free};
  SigningKey() {
    std::unique_ptr<EVP_PKEY_CTX, decltype(&EVP_PKEY_CTX_free)> ctx(EVP_PKEY_CTX_new_id(EVP_PKEY_ED25519, nullptr),
                                                                    &EVP_PKEY_CTX_free);
    EVP_PKEY *made = nullptr;
    EVP_PKEY_keygen_init(ctx.get());
    EVP_PKEY_keygen(ctx.get(), &made);
    key.reset(made);
  }
  QString publicBase64() const {
    QByteArray raw(32, '\0');
    std::size_t len = 32;
    EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char *>(raw.data()), &len);
    return QString::fromLatin1(raw.toBase64());
  }
  QString sign(const QByteArray &data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
    QByteArray sig(64, '\0');
    std::size_t len = 64;
    EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(sig.data()), &len,
                   reinterpret_cast<const unsigned char *>(data.constData()), std::size_t(data.size()));
    return QString::fromLatin1(sig.toBase64());
  }
};

class CountingInstaller : public UpdateInstaller {
 public:
  int calls = 0;
  QString staging;
  QCoro::Task<UpdateInstallOutcome> install(QString packagePath, bool isZip, QString stagingFolder) override {
    ++calls;
    staging = stagingFolder;
    auto inner = PackageManagerUpdateInstaller().install(packagePath, isZip, stagingFolder);
    co_return co_await inner;
  }
};

class AutoUpdateFeedsTest : public ::testing::Test {
 protected:
  AutoUpdateService &service = AutoUpdateService::instance();
  QHttpServer server;
  QTcpServer silent;  // accepts and never answers
  quint16 port = 0;
  SigningKey signing;
  QByteArray package = QByteArray("sarvel package ") + QByteArray(2000, 'x');
  QByteArray feedBody;
  std::shared_ptr<CountingInstaller> installer = std::make_shared<CountingInstaller>();

  void SetUp() override {
    service.resetForTests();
    server.route("/feed.json", [this] { return QHttpServerResponse("application/json", feedBody); });
    server.route("/blank.json", [] { return QHttpServerResponse("application/json", QByteArray("   \n")); });
    server.route("/missing.json", [] { return QHttpServerResponse(QHttpServerResponder::StatusCode::NotFound); });
    server.route("/Sarvel-2.0.2.zip", [this] { return QHttpServerResponse("application/zip", package); });
    port = server.listen(QHostAddress::LocalHost, 0);
    ASSERT_NE(port, 0);
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    service.setInstallerForTests(installer);
    service.setPublicKeyForTests(signing.publicBase64());
    service.setFeedTimeoutForTests(300);
  }
  void TearDown() override { service.resetForTests(); }
  QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(path); }
  QString silentUrl() const { return QStringLiteral("http://127.0.0.1:%1/latest.json").arg(silent.serverPort()); }
  void release(const QString &version, int build, const QString &signature) {
    Json j = Json::object();
    j["version"] = version.toStdString();
    j["build_number"] = build;
    j["downloads"] = Json{{"macos", Json{{"url", url("/Sarvel-2.0.2.zip").toStdString()}}},
                          {"linux", Json{{"url", url("/Sarvel-2.0.2.zip").toStdString()}}}};
    j["signature"] = signature.toStdString();
    feedBody = json::dumpUtf8(j);
  }
  std::optional<AppReleaseInfo> check() {
    auto found = await(service.checkForUpdatesSilently());
    await(service.waitForApply());
    return found;
  }
};

}  // namespace

TEST_F(AutoUpdateFeedsTest, NoFeedAnsweringLeavesTheLastReleaseAndSaysSo) {
  service.setFeedsForTests(QStringList{silentUrl(), url("/blank.json"), url("/missing.json"), "not an address"});
  EXPECT_FALSE(check().has_value());
  EXPECT_EQ(service.status().state, AutoUpdateState::idle);
  EXPECT_EQ(service.status().statusMessage, QString("Brak połączenia z siecią dystrybucji aktualizacji."));
  EXPECT_TRUE(service.status().lastCheckedAt.has_value());
  EXPECT_EQ(service.status().latestVersion, std::nullopt);
}

TEST_F(AutoUpdateFeedsTest, ANewerSignedReleaseAfterASilentFeedIsDownloadedAndHandedOn) {
  release("2.0.2", 3, signing.sign(package));
  service.setFeedsForTests(QStringList{silentUrl(), url("/feed.json")});
  const auto found = check();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->version, "2.0.2");
  EXPECT_EQ(service.status().state, AutoUpdateState::readyToInstall);
  EXPECT_TRUE(service.status().statusMessage->contains("menedżer pakietów")) << service.status().statusMessage->toStdString();
  EXPECT_EQ(installer->calls, 1);
  const QFileInfo staging(installer->staging);
  EXPECT_EQ(staging.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther |
                                     QFileDevice::ExeOther),
            QFileDevice::Permissions()) << "the staging folder is private";
  QFile staged(installer->staging + "/Sarvel-Update.zip");
  ASSERT_TRUE(staged.open(QIODevice::ReadOnly));
  EXPECT_EQ(staged.readAll(), package);

  // The same release again is not staged a second time.
  EXPECT_TRUE(check().has_value());
  EXPECT_EQ(installer->calls, 1);
  EXPECT_EQ(service.status().state, AutoUpdateState::readyToInstall);
}

TEST_F(AutoUpdateFeedsTest, ABadSignatureIsItsOwnStateAndNothingIsInstalled) {
  release("2.0.2", 3, signing.sign("another package"));
  service.setFeedsForTests(QStringList{url("/feed.json")});
  EXPECT_TRUE(check().has_value());
  EXPECT_EQ(service.status().state, AutoUpdateState::verificationFailed);
  EXPECT_EQ(installer->calls, 0);
  // Without a key in the settings nothing is downloaded at all.
  service.setPublicKeyForTests(QString());
  release("2.0.3", 3, signing.sign(package));
  EXPECT_TRUE(check().has_value());
  EXPECT_EQ(installer->calls, 0);
}

TEST_F(AutoUpdateFeedsTest, MalformedFeedsAndOlderReleases) {
  service.setFeedsForTests(QStringList{url("/feed.json")});
  struct Case {
    QByteArray body;
    AutoUpdateState state;
  } cases[] = {
      {R"({"version":"2.0.2","build_number":"42"})", AutoUpdateState::error},
      {R"({"version":"2.0.2","downloads":[]})", AutoUpdateState::error},
      {R"([1,2])", AutoUpdateState::error},
      {R"(not json)", AutoUpdateState::error},
      {R"({"version":"2.0.1","build_number":2})", AutoUpdateState::upToDate},
      // A higher build of an older version is no update: no rollback.
      {R"({"version":"2.0.0","build_number":99})", AutoUpdateState::upToDate},
      {R"({"version":"2.1.0-beta","buildNumber":"1"})", AutoUpdateState::upToDate},
  };
  for (const auto &c : cases) {
    feedBody = c.body;
    EXPECT_FALSE(check().has_value()) << c.body.toStdString();
    EXPECT_EQ(service.status().state, c.state) << c.body.toStdString();
  }
  EXPECT_EQ(AppReleaseInfo::fromJson(json::parse(QByteArray(R"({"buildNumber":"42"})"))).buildNumber, 42);
}

TEST(AutoUpdateRules, VersionsAndAddresses) {
  struct Case {
    const char *latest, *current;
    bool higher;
  } versions[] = {{"2.0.10", "2.0.9", true}, {"2.0.9", "2.0.9", false}, {"2.1.0", "2.1", true},
                  {"2.1", "2.1.0", false},  {"2.1.0-beta", "2.0.9", false}, {"3", "2.9.9", true}};
  for (const auto &c : versions)
    EXPECT_EQ(AutoUpdateService::isVersionHigher(c.latest, c.current), c.higher) << c.latest << " vs " << c.current;
  struct Address {
    const char *url;
    bool allowed;
  } addresses[] = {{"https://releases.example.org/latest.json", true},
                   {"http://releases.example.org/latest.json", false},
                   {"http://127.0.0.1:8080/latest.json", true},
                   {"http://localhost/latest.json", true},
                   {"ftp://127.0.0.1/latest.json", false},
                   {"file:///etc/passwd", false}};
  for (const auto &a : addresses) EXPECT_EQ(AutoUpdateService::isAllowedAddress(QUrl(a.url)), a.allowed) << a.url;
}

TEST(AutoUpdateRules, TheInstallScriptQuotesItsPaths) {
  const QString script = MacOsUpdateInstaller::scriptText(42, "/tmp/it's here/Sarvel.app");
  EXPECT_TRUE(script.startsWith("#!/bin/bash\nPID=42\n"));
  EXPECT_TRUE(script.contains("if [ -d '/tmp/it'\\''s here/Sarvel.app' ]; then"));
  EXPECT_TRUE(script.contains("ditto '/tmp/it'\\''s here/Sarvel.app' '/Applications/Sarvel.app'"));
}
