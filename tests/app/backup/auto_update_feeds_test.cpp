/*
 * Drives the one shared update service from feed lookup to hand-over against a local scripted HTTP
 * server, with feeds signed by a key pair made for the test. release() fills feedBody, the server
 * hands it out together with the bytes in served, and check() runs one silent check and waits for
 * the apply stage; tests then read the service's status, the server's request log and the
 * installer's notes. The service outlives a test, so SetUp and TearDown both reset it, and feeds
 * must be set before check(). The AutoUpdateRules tests need no server: they call static helpers
 * with fixed values.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QCryptographicHash>
#include <QTcpServer>
#include <memory>
#include <openssl/evp.h>

#include "core/config/settings.h"
#include "core/error/exceptions.h"
#include "features/updates/data/auto_update_service.h"
#include "support/scripted_http_server.h"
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
    // OpenSSL allocates the key itself because the pointer starts as null; reset() then takes
    // ownership, so the key is freed with this struct.
    EVP_PKEY *made = nullptr;
    EVP_PKEY_keygen_init(ctx.get());
    EVP_PKEY_keygen(ctx.get(), &made);
    key.reset(made);
  }
  QString publicBase64() const {
    QByteArray raw(32, '\0');
    // An Ed25519 public key is 32 raw bytes, 44 characters in Base64. The length goes in as the
    // buffer's capacity and comes back as the bytes written.
    std::size_t len = 32;
    EVP_PKEY_get_raw_public_key(key.get(), reinterpret_cast<unsigned char *>(raw.data()), &len);
    return QString::fromLatin1(raw.toBase64());
  }
  QString sign(const QByteArray &data) const {
    std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
    // Ed25519 hashes the message itself, so no digest is named here, and OpenSSL signs with it in
    // a single EVP_DigestSign call, not piecewise. The signature is 64 bytes long.
    EVP_DigestSignInit(ctx.get(), nullptr, nullptr, nullptr, key.get());
    QByteArray sig(64, '\0');
    std::size_t len = 64;
    EVP_DigestSign(ctx.get(), reinterpret_cast<unsigned char *>(sig.data()), &len,
                   reinterpret_cast<const unsigned char *>(data.constData()), std::size_t(data.size()));
    return QString::fromLatin1(sig.toBase64());
  }
};

// Notes the hand-over and then passes it on to the package manager installer, so a test can count
// calls and find the staging folder while the outcome stays a real one.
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

// The release server: a feed, redirects, and the packages as files.
class AutoUpdateFeedsTest : public ::testing::Test {
 protected:
  AutoUpdateService &service = AutoUpdateService::instance();
  QTcpServer silent;  // accepts and never answers
  SigningKey signing;
  QByteArray package = QByteArray("sarvel package ") + QByteArray(2000, 'x');
  // Starts as a copy of package, which must be declared before it. release() signs the size and
  // hash of package, so changing this copy alone makes a download that differs from its signed
  // description.
  QByteArray served = package;  // what the server hands out as the package
  QByteArray feedBody;
  std::shared_ptr<CountingInstaller> installer = std::make_shared<CountingInstaller>();
  // The handler reads feedBody and served at the time of a request, so a test may change them
  // between two checks. Declared last, the server is also destroyed before the members its handler
  // reads.
  ScriptedHttpServer server{[this](const ScriptedRequest &r) {
    ScriptedResponse out;
    const auto moved = [&out](int status, const QByteArray &to) {
      out.status = status;
      out.headers = {{"Location", to}};
    };
    // The redirects differ in form: "../feed.json" under /moved/ resolves to /feed.json, the
    // package moves by an absolute path, and /away.json leaves for another host. Unknown paths
    // such as /missing.json get a 404.
    if (r.path == "/feed.json") out.body = feedBody;
    else if (r.path == "/moved/feed.json") moved(302, "../feed.json");
    else if (r.path == "/away.json") moved(301, "http://releases.example.org/feed.json");
    else if (r.path == "/blank.json") out.body = "   \n";
    else if (r.path == "/download/Sarvel-2.0.2.zip") moved(307, "/files/Sarvel-2.0.2.zip");
    else if (r.path == "/files/Sarvel-2.0.2.zip") {
      out.contentType = "application/zip";
      out.body = served;
    } else out.status = 404;
    return out;
  }};

  void SetUp() override {
    // The reset comes before the installer and key are set, an order the refusal test repeats for
    // its cases. Port 0 lets the system pick a free port, which silentUrl() reads back.
    service.resetForTests();
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost, 0));
    service.setInstallerForTests(installer);
    service.setPublicKeyForTests(signing.publicBase64());
    service.setFeedTimeoutForTests(300);
  }
  void TearDown() override { service.resetForTests(); }
  QString url(const QString &path) const { return server.url().toString() + path; }
  QString silentUrl() const { return QStringLiteral("http://127.0.0.1:%1/latest.json").arg(silent.serverPort()); }
  // The feed as the release tool writes it: the signed description of the
  // package and its signature next to the unsigned fields.
  void release(const QString &version, int build, const SigningKey &by, const QString &signedVersion,
               int signedBuild, const QString &signedName = "Sarvel-2.0.2.zip") {
    // The description is turned into text once, and those same bytes are both signed and embedded.
    // Dumping it a second time for the feed would tie the signature to both dumps being identical
    // byte for byte.
    Json vouched = Json::object();
    vouched["version"] = signedVersion.toStdString();
    vouched["build_number"] = signedBuild;
    vouched["name"] = signedName.toStdString();
    vouched["size"] = package.size();
    vouched["sha256"] = QCryptographicHash::hash(package, QCryptographicHash::Sha256).toHex().toStdString();
    const QByteArray text = json::dumpUtf8(vouched);
    Json j = Json::object();
    j["version"] = version.toStdString();
    j["build_number"] = build;
    // Both platforms get the same address, so the test runs alike on either. It redirects to
    // /files/, which is where the request log shows a real download.
    j["downloads"] = Json{{"macos", Json{{"url", url("/download/Sarvel-2.0.2.zip").toStdString()}}},
                          {"linux", Json{{"url", url("/download/Sarvel-2.0.2.zip").toStdString()}}}};
    j["signed_release"] = text.toStdString();
    j["signature"] = by.sign(text).toStdString();
    feedBody = json::dumpUtf8(j);
  }
  std::optional<AppReleaseInfo> check() {
    // A found release only means that the feed offers a newer one: refused packages return a value
    // here too. Download, verification and hand-over are over only after waitForApply(), so the
    // status must not be read earlier.
    auto found = await(service.checkForUpdatesSilently());
    await(service.waitForApply());
    return found;
  }
  bool packageAsked() const {
    for (const auto &r : server.requests())
      if (r.path.startsWith("/files/")) return true;
    return false;
  }
};

}  // namespace

TEST_F(AutoUpdateFeedsTest, NoFeedAnsweringLeavesTheLastReleaseAndSaysSo) {
  // A redirect away from the allowed addresses counts as no answer.
  service.setFeedsForTests(
      QStringList{silentUrl(), url("/blank.json"), url("/missing.json"), url("/away.json"), "not an address"});
  // The feeds fail in different ways: no answer, a body of whitespace, a 404, a refused redirect
  // and text that is no address. Together they end in idle with a message, whereas a malformed
  // body must end in error.
  EXPECT_FALSE(check().has_value());
  EXPECT_EQ(service.status().state, AutoUpdateState::idle);
  EXPECT_EQ(service.status().statusMessage, QString("Brak połączenia z siecią dystrybucji aktualizacji."));
  EXPECT_TRUE(service.status().lastCheckedAt.has_value());
  EXPECT_EQ(service.status().latestVersion, std::nullopt);
  for (const auto &r : server.requests()) EXPECT_NE(r.path, "/feed.json") << "no redirect left the allowed addresses";
}

TEST_F(AutoUpdateFeedsTest, ANewerSignedReleaseIsDownloadedThroughRedirectsAndHandedOn) {
  release("2.0.2", 3, signing, "2.0.2", 3);
  // The silent feed comes first, so the check has to give up on it and go on to the second.
  service.setFeedsForTests(QStringList{silentUrl(), url("/moved/feed.json")});
  const auto found = check();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(found->version, "2.0.2");
  EXPECT_EQ(service.status().state, AutoUpdateState::readyToInstall);
  EXPECT_TRUE(service.status().statusMessage->contains("menedżer pakietów")) << service.status().statusMessage->toStdString();
  EXPECT_EQ(installer->calls, 1);
  // The feed was asked for JSON, on the redirected address too.
  int feeds = 0;
  for (const auto &r : server.requests())
    if (r.path.endsWith("feed.json")) {
      ++feeds;
      EXPECT_EQ(r.header("Accept"), "application/json") << r.path.toStdString();
    }
  // One request for /moved/feed.json and one for /feed.json after the 302. The silent feed runs on
  // a server of its own and does not appear in this log.
  EXPECT_EQ(feeds, 2);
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

// The key as a bundled settings file carries it (the build keeps the line,
// see the settings bundle test): no key handed to the service otherwise.
TEST_F(AutoUpdateFeedsTest, TheKeyOfTheBundledSettingsVerifiesTheRelease) {
  // nullopt removes the key set by SetUp, so the service falls back to the loaded settings. An
  // empty QString, as used at the end of the refusal test, stands for having no key instead.
  service.setPublicKeyForTests(std::nullopt);
  // The Base64 of 32 bytes ends in "=", so this line holds a second equals sign that belongs to
  // the value and must survive the parsing.
  const QByteArray file = "SUPABASE_URL=https://db.example.org\nUPDATE_SIGNING_PUBLIC_KEY=" +
                          signing.publicBase64().toLatin1() + "\n";
  ASSERT_TRUE(LoadedSettings::instance().load(".env", [&](const QString &) { return std::optional<QByteArray>(file); }));
  release("2.0.2", 3, signing, "2.0.2", 3);
  service.setFeedsForTests(QStringList{url("/feed.json")});
  EXPECT_TRUE(check().has_value());
  LoadedSettings::instance().clear();
  EXPECT_EQ(service.status().state, AutoUpdateState::readyToInstall);
  EXPECT_EQ(installer->calls, 1);
}

TEST_F(AutoUpdateFeedsTest, WhatTheSignatureDoesNotVouchForIsRefused) {
  service.setFeedsForTests(QStringList{url("/feed.json")});
  const SigningKey stranger;
  const QString otherVersion = "Wersja w kanale aktualizacji (2.0.2+3) różni się od podpisanej (2.0.0+1): aktualizacja odrzucona.";
  const QString otherPackage = "Pakiet aktualizacji różni się od podpisanego (Sarvel-2.0.2.zip): aktualizacja odrzucona.";
  const QString badSignature = "Pakiet aktualizacji nie przeszedł weryfikacji podpisu i nie zostanie zainstalowany.";
  // `downloads` tells how far a check may get. A wrong version, package name or signature shows in
  // the feed alone, so nothing may be fetched; changed package bytes show only after the download.
  const struct {
    const char *name;
    std::function<void()> arrange;
    QString message;
    bool downloads;
  } cases[] = {
      // An older release's signed description under a feed that calls it newer.
      {"older as newer", [&] { release("2.0.2", 3, signing, "2.0.0", 1); }, otherVersion, false},
      {"another package name", [&] { release("2.0.2", 3, signing, "2.0.2", 3, "Sarvel-1.9.zip"); },
       "Pakiet aktualizacji różni się od podpisanego (Sarvel-1.9.zip): aktualizacja odrzucona.", false},
      {"signed by another key", [&] { release("2.0.2", 3, stranger, "2.0.2", 3); }, badSignature, false},
      {"tampered package", [&] {
         release("2.0.2", 3, signing, "2.0.2", 3);
         served = package;
         // Index 20 lies behind the 15-byte prefix, among the x's. The size stays 2015 bytes and
         // only the hash differs, while the next case adds one byte to make 2016.
         served[20] = 'y';
       }, otherPackage, true},
      {"a longer package", [&] {
         release("2.0.2", 3, signing, "2.0.2", 3);
         served = package + "!";
       }, otherPackage, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    service.resetForTests();
    service.setInstallerForTests(installer);
    service.setPublicKeyForTests(signing.publicBase64());
    service.setFeedsForTests(QStringList{url("/feed.json")});
    served = package;
    QDir(AutoUpdateService::stagingFolder()).removeRecursively();  // left by an earlier case's install
    c.arrange();
    // The log grows through the whole test, so only requests from this index on belong to the
    // current case.
    const int asked = int(server.requests().size());
    EXPECT_TRUE(check().has_value());
    EXPECT_EQ(service.status().state, AutoUpdateState::verificationFailed);
    EXPECT_EQ(service.status().statusMessage, c.message);
    EXPECT_EQ(installer->calls, 0);
    bool downloaded = false;
    for (auto i = asked; i < server.requests().size(); ++i) downloaded = downloaded || server.requests()[i].path.startsWith("/files/");
    EXPECT_EQ(downloaded, c.downloads);
    EXPECT_FALSE(QFileInfo::exists(AutoUpdateService::stagingFolder() + "/Sarvel-Update.zip"));
  }
  // Without a key in the settings nothing is downloaded at all.
  service.setPublicKeyForTests(QString());
  release("2.0.3", 3, signing, "2.0.3", 3);
  const int asked = int(server.requests().size());
  EXPECT_TRUE(check().has_value());
  EXPECT_EQ(installer->calls, 0);
  EXPECT_EQ(server.requests().size(), asked + 1) << "only the feed";
}

TEST_F(AutoUpdateFeedsTest, MalformedFeedsAndOlderReleases) {
  service.setFeedsForTests(QStringList{url("/feed.json")});
  struct Case {
    QByteArray body;
    AutoUpdateState state;
  } cases[] = {
      {R"({"version":"2.0.2","build_number":"42"})", AutoUpdateState::error},
      {R"({"version":"2.0.2","downloads":[]})", AutoUpdateState::error},
      {R"({"version":"2.0.2","signed_release":{}})", AutoUpdateState::error},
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
  // The camel-case key may carry its number as text, here "42" read as 42, while the snake-case
  // key with a string is among the bodies above that must end in error.
  EXPECT_EQ(AppReleaseInfo::fromJson(json::parse(QByteArray(R"({"buildNumber":"42"})"))).buildNumber, 42);
}

TEST(AutoUpdateRules, VersionsAndAddresses) {
  // Parts compare as numbers: 2.0.10 beats 2.0.9, although as text "1" sorts before "9". An extra
  // part counts as higher, so 2.1.0 beats 2.1 but not the reverse, and the -beta version is not
  // higher even than 2.0.9.
  struct Case {
    const char *latest, *current;
    bool higher;
  } versions[] = {{"2.0.10", "2.0.9", true}, {"2.0.9", "2.0.9", false}, {"2.1.0", "2.1", true},
                  {"2.1", "2.1.0", false},  {"2.1.0-beta", "2.0.9", false}, {"3", "2.9.9", true}};
  for (const auto &c : versions)
    EXPECT_EQ(AutoUpdateService::isVersionHigher(c.latest, c.current), c.higher) << c.latest << " vs " << c.current;
  // Plain http passes for the loopback hosts alone, which lets the test server through and stops
  // the redirect of /away.json. Other schemes are refused, even on 127.0.0.1.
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
  // A shell string in single quotes cannot contain one, so the quote in "it's" becomes '\'' :
  // close, escaped quote, open again. The C++ literals below double the backslash.
  const QString script = MacOsUpdateInstaller::scriptText(42, "/tmp/it's here/Sarvel.app");
  EXPECT_TRUE(script.startsWith("#!/bin/bash\nPID=42\n"));
  EXPECT_TRUE(script.contains("if [ -d '/tmp/it'\\''s here/Sarvel.app' ]; then"));
  EXPECT_TRUE(script.contains("ditto '/tmp/it'\\''s here/Sarvel.app' '/Applications/Sarvel.app'"));
}
