/*
 * Runs HTTP requests against the shared local backend and checks the answers of its storage
 * endpoints and of the functions under /functions/v1. Each test signs up users with
 * userWithParish, wraps the returned token in a RawHttp client and lets several clients act on the
 * same object or record, so that permissions show in the status codes and bodies. Within a test
 * the requests build on each other: an upload has to come before the reads, signatures and
 * deletions that depend on it, and a lock has to be released before another user can take it.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QUrl>

#include "jwt.h"
#include "raw_http.h"

namespace sarvel::test {
namespace {

class StorageAndFunctions : public ::testing::Test {
 protected:
  // The tests share one server, so data left by an earlier test is reset before each one;
  // otherwise a first upload could meet an existing key and get 409.
  void SetUp() override { LocalBackend::shared().resetData(); }
};

TEST_F(StorageAndFunctions, UploadDownloadAndSignedUrls) {
  RawHttp http(userWithParish(QStringLiteral("s@example.org"), QStringLiteral("ps")));
  // The length is the 8 signature bytes plus the 5 of "bytes"; it leaves out the literal's
  // terminating zero, which would otherwise be part of the comparison after the download.
  const QByteArray png("\x89PNG\r\n\x1a\nbytes", 13);
  RawReply r = http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png"), png, {{"Content-Type", "image/png"}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  EXPECT_EQ(r.json()["Key"], "parish-assets/logos/ps/l.png");
  // A plain POST to an existing key is a conflict; x-upsert turns it into a replacement, and PUT
  // replaces without that header. The PUT also puts back the PNG bytes and type, which the
  // download below compares.
  EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png"), png).status, 409);
  EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png"), "new", {{"x-upsert", "true"}}).status, 200);
  EXPECT_EQ(http.send("PUT", QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png"), png, {{"Content-Type", "image/png"}}).status, 200);

  r = http.get(QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png"));
  EXPECT_EQ(r.body, png);
  EXPECT_EQ(r.header("Content-Type"), "image/png");

  r = http.post(QStringLiteral("/storage/v1/object/sign/parish-assets/logos/ps/l.png"), Json{{"expiresIn", 60}});
  ASSERT_EQ(r.status, 200);
  const QString signedUrl = QString::fromStdString(r.json()["signedURL"].get<std::string>());
  // The signed URL starts at /object, so the requests below put /storage/v1 in front of it.
  ASSERT_TRUE(signedUrl.startsWith(QStringLiteral("/object/sign/parish-assets/logos/ps/l.png?token=")));
  // This client has no user token, so the token in the query has to open the object by itself.
  RawHttp nobody({}, QStringLiteral("-"));
  EXPECT_EQ(nobody.get(QStringLiteral("/storage/v1") + signedUrl).body, png);
  // Another object with the same token is refused; so is the token after it expired.
  QString other = signedUrl;
  other.replace(QStringLiteral("l.png"), QStringLiteral("other.png"));
  EXPECT_EQ(nobody.get(QStringLiteral("/storage/v1") + other).status, 400);
  // A token of the server's own kind whose time is up.
  const qint64 now = QDateTime::currentSecsSinceEpoch();
  // Signed with the server's own secret and naming the right object, this token fails only because
  // exp lies one second in the past. The message check tells that apart from the other refusals
  // with 400.
  const QByteArray expired = local_backend::jwt::sign(Json{{"url", "parish-assets/logos/ps/l.png"}, {"iat", now - 60}, {"exp", now - 1}},
                                                      LocalBackend::shared().jwtSecret().toLatin1());
  r = nobody.get(QStringLiteral("/storage/v1/object/sign/parish-assets/logos/ps/l.png?token=") + QString::fromLatin1(expired));
  EXPECT_EQ(r.status, 400);
  EXPECT_EQ(r.json()["message"], "jwt expired");

  // Keys in prefixes are relative to the bucket, and the reply lists what was removed. Reading the
  // object afterwards gives 400, not 404.
  r = http.send("DELETE", QStringLiteral("/storage/v1/object/parish-assets"), R"({"prefixes":["logos/ps/l.png"]})");
  EXPECT_EQ(r.json().size(), 1u);
  EXPECT_EQ(http.get(QStringLiteral("/storage/v1/object/parish-assets/logos/ps/l.png")).status, 400);
}

TEST_F(StorageAndFunctions, ObjectPathsStayInTheirBucket) {
  RawHttp http(userWithParish(QStringLiteral("t@example.org"), QStringLiteral("pt")));
  // %2F is an encoded slash: the second path becomes logos/pt/../../../escape.txt, which climbs
  // three levels from a folder two deep. The others hold an empty segment, an absolute path and
  // the refused ending .part. The expected 400 marks a bad path, unlike the 403 for a valid path
  // the user may not write.
  for (const char *path : {"..%2F..%2Fescape.txt", "logos/pt/..%2F..%2F..%2Fescape.txt", "logos//x", "%2Fetc%2Fpasswd",
                           "logos/pt/x.part"}) {
    const RawReply r = http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/") + QString::fromLatin1(path), "x");
    EXPECT_EQ(r.status, 400) << path;
  }
  EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/no-such-bucket/a.txt"), "x").status, 404);
  // Anonymous callers neither write nor read private buckets.
  RawHttp anon;
  EXPECT_EQ(anon.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pt/a.txt"), "x").status, 403);
  // The object must exist here, so that the anonymous read below fails for lack of permission; its
  // 400 is the same answer a missing object gets.
  ASSERT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pt/a.txt"), "x").status, 200);
  EXPECT_EQ(anon.get(QStringLiteral("/storage/v1/object/parish-assets/logos/pt/a.txt")).status, 400);
  // Someone else's object is not replaced.
  RawHttp other(userWithParish(QStringLiteral("u@example.org"), QStringLiteral("pu")));
  // With x-upsert the existing key is no conflict, so the 403 comes from the missing right to
  // replace it.
  EXPECT_EQ(other.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pt/a.txt"), "y", {{"x-upsert", "true"}}).status, 403);
  EXPECT_EQ(http.get(QStringLiteral("/storage/v1/object/parish-assets/logos/pt/a.txt")).body, "x");
  // Outside the folders of logos and signatures nothing is written.
  EXPECT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/a.txt"), "x").status, 403);
}

// The bucket's rules come from the migrations: objects belong to the parish in
// their key (storage_rules_test.cpp has the rest).
TEST_F(StorageAndFunctions, ParishAssetsAreReadByTheParishInTheirKey) {
  RawHttp alice(userWithParish(QStringLiteral("sa@example.org"), QStringLiteral("pa")));
  RawHttp bob(userWithParish(QStringLiteral("sb@example.org"), QStringLiteral("pb")));
  RawHttp carol(userWithParish(QStringLiteral("sc@example.org"), QStringLiteral("pa")));
  const QString object = QStringLiteral("/storage/v1/object/parish-assets/logos/pa/parish_logo_1.png");
  ASSERT_EQ(alice.send("POST", object, "png", {{"Content-Type", "image/png"}}).status, 200);
  EXPECT_EQ(alice.get(object).body, "png");
  EXPECT_EQ(carol.get(object).body, "png");
  EXPECT_EQ(bob.get(object).status, 400);
  EXPECT_EQ(bob.post(QStringLiteral("/storage/v1/object/sign/parish-assets/logos/pa/parish_logo_1.png"), Json{{"expiresIn", 60}}).status, 400);
  // Deleting another parish's object is no error, the reply is just an empty list. Carol's listing
  // below still finds the object.
  EXPECT_TRUE(bob.send("DELETE", QStringLiteral("/storage/v1/object/parish-assets"), R"({"prefixes":["logos/pa/parish_logo_1.png"]})")
                  .json()
                  .empty());
  EXPECT_EQ(carol.post(QStringLiteral("/storage/v1/object/list/parish-assets"), Json{{"prefix", "logos/pa"}}).json().size(), 1u);
  // The prefix logos also covers the folder of "pa", yet Bob's listing stays empty.
  EXPECT_TRUE(bob.post(QStringLiteral("/storage/v1/object/list/parish-assets"), Json{{"prefix", "logos"}}).json().empty());
}

// The service answers the object path of a signed address unencoded; its
// clients encode the whole address once.
TEST_F(StorageAndFunctions, SignedAddressesNameThePathUnencoded) {
  RawHttp http(userWithParish(QStringLiteral("se@example.org"), QStringLiteral("pe")));
  // %20 is a space and %C5%82 is the UTF-8 form of ł, so the stored name is "logo ł.png".
  ASSERT_EQ(http.send("POST", QStringLiteral("/storage/v1/object/parish-assets/logos/pe/logo%20%C5%82.png"), "x").status, 200);
  const RawReply r = http.post(QStringLiteral("/storage/v1/object/sign/parish-assets/logos/pe/logo%20%C5%82.png"), Json{{"expiresIn", 60}});
  ASSERT_EQ(r.status, 200);
  const QString signedUrl = QString::fromStdString(r.json()["signedURL"].get<std::string>());
  EXPECT_TRUE(signedUrl.startsWith(QStringLiteral("/object/sign/parish-assets/logos/pe/logo ł.png?token="))) << signedUrl.toStdString();
  RawHttp nobody({}, QStringLiteral("-"));
  // toEncoded turns the space and the ł back into %20 and %C5%82, which gives the path used for
  // the upload.
  EXPECT_EQ(nobody.get(QStringLiteral("/storage/v1") + QString::fromLatin1(QUrl(signedUrl).toEncoded())).body, "x");
}

TEST_F(StorageAndFunctions, RecordLocksAndPatches) {
  RawHttp alice(userWithParish(QStringLiteral("la@example.org"), QStringLiteral("pl")));
  // The token is taken before Bob joins "pl", so his later lock succeeds with a membership added
  // after sign-in.
  const QString bobToken = userWithParish(QStringLiteral("lb@example.org"), QStringLiteral("pm"));
  RawHttp bob(bobToken);
  // Both work in parish "pl"; locks are taken on its existing records only.
  LocalBackend::shared().grantParish(QString::fromStdString(LocalBackend::shared().sql(
      QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'lb@example.org'"))[0]["id"].get<std::string>()),
      QStringLiteral("pl"));
  ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/baptisms"), Json{{"id", "b1"}, {"parish_id", "pl"}}).status, 201);
  const Json lock = Json{{"table", "baptisms"}, {"recordId", "b1"}};
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], true);
  // Acquiring again is fine for the holder. Bob's attempts to acquire or refresh answer ok false
  // until Alice releases the lock.
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], true);
  EXPECT_EQ(bob.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], false);
  EXPECT_EQ(bob.post(QStringLiteral("/functions/v1/refreshLock"), lock).json()["ok"], false);
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/refreshLock"), lock).json()["ok"], true);
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/releaseLock"), lock).status, 200);
  EXPECT_EQ(bob.post(QStringLiteral("/functions/v1/acquireLock"), lock).json()["ok"], true);
  EXPECT_EQ(RawHttp().post(QStringLiteral("/functions/v1/acquireLock"), lock).status, 401);
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/noSuchFunction"), Json::object()).status, 404);

  // Bob was the last to acquire the lock on b1, and Alice's patch is still expected to succeed.
  RawReply r = alice.post(QStringLiteral("/functions/v1/applyPatch"),
                          Json{{"table", "baptisms"}, {"recordId", "b1"}, {"patch", {{"notes", "poprawione"}}}});
  ASSERT_EQ(r.status, 200) << r.body.toStdString();
  EXPECT_EQ(r.json()["record"]["notes"], "poprawione");
  // Row security holds for patches too.
  RawHttp carol(userWithParish(QStringLiteral("lc@example.org"), QStringLiteral("pm")));
  // Carol belongs only to "pm", so the record is reported as not found instead of forbidden.
  r = carol.post(QStringLiteral("/functions/v1/applyPatch"), Json{{"table", "baptisms"}, {"recordId", "b1"}, {"patch", {{"notes", "x"}}}});
  EXPECT_EQ(r.status, 404);
  r = alice.post(QStringLiteral("/functions/v1/applyPatch"), Json{{"table", "baptisms"}, {"recordId", "b1"}, {"patch", {{"bogus", 1}}}});
  EXPECT_EQ(r.status, 400);

  const QString bobId = QString::fromStdString(
      LocalBackend::shared().sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'lb@example.org'"))[0]["id"].get<std::string>());
  // Bob may pass his own id; the same id sent by Alice is refused with 403.
  EXPECT_EQ(bob.post(QStringLiteral("/functions/v1/provision_user_db"), Json{{"user_id", bobId.toStdString()}}).json()["ok"], true);
  EXPECT_EQ(alice.post(QStringLiteral("/functions/v1/provision_user_db"), Json{{"user_id", bobId.toStdString()}}).status, 403);
}

}  // namespace
}  // namespace sarvel::test
