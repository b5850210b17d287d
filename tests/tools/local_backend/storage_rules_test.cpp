#include <gtest/gtest.h>

#include "raw_http.h"

// The bucket "parish-assets" under its rules: objects belong to the parish in
// their key, whatever a configuration names; downloads that a browser might
// run; the bucket's size limit; bodies of the wrong shape.
namespace sarvel::test {
namespace {

QString storageUserId(const QString &email) {
  return QString::fromStdString(LocalBackend::shared()
                                    .sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = '%1'").arg(email))[0]["id"]
                                    .get<std::string>());
}

QString objectUrl(const QString &key) { return QStringLiteral("/storage/v1/object/parish-assets/") + key; }

RawReply removeKey(RawHttp &http, const QString &key) {
  return http.send("DELETE", QStringLiteral("/storage/v1/object/parish-assets"),
                   json::dumpUtf8(Json{{"prefixes", Json::array({key.toStdString()})}}));
}

class StorageRules : public ::testing::Test {
 protected:
  // Parish "pa": Alice owns it, Vera views it; parish "pb": Bob owns it.
  void SetUp() override {
    auto &backend = LocalBackend::shared();
    backend.resetData();
    alice = userWithParish(QStringLiteral("ra@example.org"), QStringLiteral("pa"));
    vera = userWithParish(QStringLiteral("rv@example.org"), QStringLiteral("pa"));
    backend.grantParish(storageUserId(QStringLiteral("rv@example.org")), QStringLiteral("pa"), QStringLiteral("viewer"));
    bob = userWithParish(QStringLiteral("rb@example.org"), QStringLiteral("pb"));
  }
  void nameInConfiguration(RawHttp &http, const char *parish, const QString &key) {
    const std::string path = "parish-assets/" + key.toStdString();
    const RawReply r = http.post(QStringLiteral("/rest/v1/parish_configurations"),
                                 Json{{"id", parish}, {"parish_id", parish}, {"logo_path", path}, {"signature_path", path}},
                                 {{"Prefer", "resolution=merge-duplicates"}});
    ASSERT_LT(r.status, 300) << r.body.toStdString();
  }
  QString alice, vera, bob;
};

TEST_F(StorageRules, AnObjectBelongsToTheParishInItsKey) {
  RawHttp owner(alice), viewer(vera), other(bob);
  const QString signature = QStringLiteral("signatures/pa/parish_signature_1.png");
  const QString logo = QStringLiteral("logos/pa/parish_logo_1.png");
  ASSERT_EQ(owner.send("POST", objectUrl(signature), "priest", {{"Content-Type", "image/png"}}).status, 200);
  ASSERT_EQ(owner.send("POST", objectUrl(logo), "crest", {{"Content-Type", "image/png"}}).status, 200);

  // Members read, with or without a configuration that names the key.
  EXPECT_EQ(viewer.get(objectUrl(signature)).body, "priest");
  EXPECT_EQ(viewer.post(QStringLiteral("/storage/v1/object/sign/parish-assets/") + signature, Json{{"expiresIn", 60}}).status, 200);
  EXPECT_EQ(viewer.post(QStringLiteral("/storage/v1/object/list/parish-assets"), Json{{"prefix", "signatures/pa"}}).json().size(), 1u);

  // A viewer replaces and removes nothing: the priest's signature stays.
  EXPECT_EQ(viewer.send("POST", objectUrl(signature), "forged", {{"x-upsert", "true"}}).status, 403);
  viewer.send("PUT", objectUrl(signature), "forged");
  EXPECT_TRUE(removeKey(viewer, signature).json().empty());
  EXPECT_EQ(viewer.send("POST", objectUrl(QStringLiteral("signatures/pa/new.png")), "forged").status, 403);

  // Another parish that names the keys in its own configuration reaches nothing.
  nameInConfiguration(other, "pb", signature);
  EXPECT_EQ(other.get(objectUrl(signature)).status, 400);
  EXPECT_EQ(other.post(QStringLiteral("/storage/v1/object/sign/parish-assets/") + signature, Json{{"expiresIn", 60}}).status, 400);
  EXPECT_EQ(other.send("POST", objectUrl(signature), "forged", {{"x-upsert", "true"}}).status, 403);
  other.send("PUT", objectUrl(signature), "forged");
  EXPECT_TRUE(removeKey(other, signature).json().empty());
  EXPECT_TRUE(other.post(QStringLiteral("/storage/v1/object/list/parish-assets"), Json{{"prefix", "signatures/pa"}}).json().empty());
  // Nor does it write under the parish's folder, or the owner under another parish's.
  EXPECT_EQ(other.send("POST", objectUrl(QStringLiteral("logos/pa/x.png")), "x").status, 403);
  EXPECT_EQ(owner.send("POST", objectUrl(QStringLiteral("logos/pb/x.png")), "x").status, 403);
  EXPECT_EQ(owner.get(objectUrl(signature)).body, "priest");

  // Keys outside the layout are refused to everyone but the service.
  for (const char *key : {"logos/x.png", "signatures/x.png", "logos/pa/deeper/x.png", "other/pa/x.png", "pa/x.png"})
    EXPECT_EQ(owner.send("POST", objectUrl(QString::fromLatin1(key)), "x").status, 403) << key;

  // The owner replaces and removes.
  EXPECT_EQ(owner.send("POST", objectUrl(logo), "crest 2", {{"x-upsert", "true"}}).status, 200);
  EXPECT_EQ(viewer.get(objectUrl(logo)).body, "crest 2");
  EXPECT_EQ(removeKey(owner, logo).json().size(), 1u);

  // A former member keeps nothing the key gave them.
  LocalBackend::shared().sql(QStringLiteral("DELETE FROM user_parish_permissions WHERE user_id = '%1'")
                                 .arg(storageUserId(QStringLiteral("rv@example.org"))));
  EXPECT_EQ(viewer.get(objectUrl(signature)).status, 400);
}

// Objects stored before the parish layout ("logos/<file>") stay readable for
// the parish whose owner uploaded them and whose configuration names them;
// a configuration of another parish, even one its owner was invited to, is no key.
TEST_F(StorageRules, OlderKeysAreReadOnlyThroughTheUploadersParish) {
  auto &backend = LocalBackend::shared();
  RawHttp service(backend.serviceKey(), backend.serviceKey());
  RawHttp owner(alice), viewer(vera), other(bob);
  const QString key = QStringLiteral("signatures/parish_signature_old.png");
  ASSERT_EQ(service.send("POST", objectUrl(key), "old", {{"Content-Type", "image/png"}}).status, 200);
  backend.sql(QStringLiteral("UPDATE storage.objects SET owner_id = '%1' WHERE name = '%2'")
                  .arg(storageUserId(QStringLiteral("ra@example.org")), key));
  EXPECT_EQ(viewer.get(objectUrl(key)).status, 400) << "named by no configuration yet";
  nameInConfiguration(owner, "pa", key);
  EXPECT_EQ(viewer.get(objectUrl(key)).body, "old");

  nameInConfiguration(other, "pb", key);
  // Bob makes Alice a member of his parish: she still cannot write there.
  ASSERT_EQ(other.post(QStringLiteral("/rest/v1/user_parish_permissions"),
                       Json{{"user_id", storageUserId(QStringLiteral("ra@example.org")).toStdString()}, {"parish_id", "pb"},
                            {"permission_level", "viewer"}})
                .status,
            201);
  EXPECT_EQ(other.get(objectUrl(key)).status, 400);
  // Nobody replaces or removes an object of the older layout.
  EXPECT_EQ(owner.send("POST", objectUrl(key), "new", {{"x-upsert", "true"}}).status, 403);
  EXPECT_TRUE(removeKey(owner, key).json().empty());
  EXPECT_TRUE(removeKey(other, key).json().empty());
  EXPECT_EQ(owner.get(objectUrl(key)).body, "old");
}

TEST_F(StorageRules, DownloadsAreNeitherSniffedNorRunInPlace) {
  RawHttp owner(alice);
  struct Case {
    const char *key;
    const char *type;
    bool attachment;
  };
  const Case cases[] = {{"logos/pa/a.png", "image/png", false},
                        {"logos/pa/a.svg", "image/svg+xml", true},
                        {"logos/pa/a.html", "text/html; charset=utf-8", true},
                        {"logos/pa/b.html", "TEXT/HTML", true},
                        {"logos/pa/a.xml", "application/xhtml+xml", true},
                        {"logos/pa/a.bin", "application/octet-stream", false}};
  for (const auto &c : cases) {
    const QString key = QString::fromLatin1(c.key);
    ASSERT_EQ(owner.send("POST", objectUrl(key), "<svg onload=alert(1)>", {{"Content-Type", c.type}}).status, 200) << c.key;
    const RawReply signedReply = owner.post(QStringLiteral("/storage/v1/object/sign/parish-assets/") + key, Json{{"expiresIn", 60}});
    const QString signedUrl = QString::fromStdString(signedReply.json().value("signedURL", ""));
    for (const RawReply &r : {owner.get(objectUrl(key)), RawHttp({}, QStringLiteral("-")).get(QStringLiteral("/storage/v1") + signedUrl)}) {
      EXPECT_EQ(r.status, 200) << c.key;
      EXPECT_EQ(r.header("X-Content-Type-Options"), "nosniff") << c.key;
      EXPECT_TRUE(r.header("Content-Security-Policy").contains("sandbox")) << c.key;
      EXPECT_EQ(r.header("Content-Disposition").startsWith("attachment"), c.attachment) << c.key;
    }
  }
}

TEST_F(StorageRules, TheBucketTakesFilesUpToTwoMebibytes) {
  RawHttp owner(alice);
  const qsizetype limit = 2 * 1024 * 1024;
  EXPECT_EQ(owner.send("POST", objectUrl(QStringLiteral("logos/pa/full.png")), QByteArray(limit, 'x'),
                       {{"Content-Type", "image/png"}}).status,
            200);
  for (const char *key : {"logos/pa/over.png", "logos/pa/full.png"}) {
    const RawReply r = owner.send("POST", objectUrl(QString::fromLatin1(key)), QByteArray(limit + 1, 'y'),
                                  {{"Content-Type", "image/png"}, {"x-upsert", "true"}});
    EXPECT_EQ(r.status, 413) << key;
    EXPECT_EQ(r.json()["statusCode"], "413");
    EXPECT_EQ(r.json()["error"], "Payload too large");
    EXPECT_EQ(r.json()["message"], "The object exceeded the maximum allowed size");
  }
  // The refused replacement changed nothing; the refused new object does not exist.
  EXPECT_EQ(owner.get(objectUrl(QStringLiteral("logos/pa/full.png"))).body, QByteArray(limit, 'x'));
  EXPECT_EQ(owner.get(objectUrl(QStringLiteral("logos/pa/over.png"))).status, 400);
  // A multipart upload counts its file, not its wrapping.
  const QByteArray file(limit + 1, 'z');
  const QByteArray body = "--b\r\nContent-Disposition: form-data; name=\"\"; filename=\"f.png\"\r\nContent-Type: image/png\r\n\r\n" +
                          file + "\r\n--b--\r\n";
  EXPECT_EQ(owner.send("POST", objectUrl(QStringLiteral("logos/pa/multi.png")), body,
                       {{"Content-Type", "multipart/form-data; boundary=b"}}).status,
            413);
}

// The backups' bucket takes a backup of a large parish and refuses an object
// far larger than any backup, in every parish.
TEST_F(StorageRules, TheBackupBucketTakesALargeParishsBackupAndNothingFarLarger) {
  RawHttp alice(this->alice);
  RawHttp bob(this->bob);
  const auto backupUrl = [](const char *parish, const char *file) {
    return QStringLiteral("/storage/v1/object/sarvel-backups/parishes/%1/backups/%2").arg(QLatin1String(parish), QLatin1String(file));
  };
  const qsizetype limit = 30 * 1024 * 1024;
  EXPECT_EQ(bob.send("POST", backupUrl("pb", "full.zip"), QByteArray(limit, 'b'), {{"Content-Type", "application/zip"}}).status, 200);
  for (const qsizetype size : {limit + 1, qsizetype(40'000'000)}) {
    const RawReply r = alice.send("POST", backupUrl("pa", "huge.zip"), QByteArray(size, 'a'), {{"Content-Type", "application/zip"}});
    EXPECT_EQ(r.status, 413) << size;
    EXPECT_EQ(r.json()["error"], "Payload too large") << size;
  }
  EXPECT_EQ(LocalBackend::shared()
                .sql(QStringLiteral("SELECT count(*) AS n FROM storage.objects WHERE bucket_id = 'sarvel-backups' AND name LIKE 'parishes/pa/%'"))[0]["n"],
            0);
  EXPECT_EQ(bob.get(backupUrl("pb", "full.zip")).body.size(), limit);
}

// A parish keeps as many backups as its list shows and a bounded total; a
// replacement counts its new size; another parish has bounds of its own, and
// a viewer uploads none.
TEST_F(StorageRules, AParishKeepsABoundedNumberAndSizeOfBackups) {
  RawHttp owner(alice), viewer(vera), other(bob);
  const auto backupUrl = [](const char *parish, const QString &file) {
    return QStringLiteral("/storage/v1/object/sarvel-backups/parishes/%1/backups/%2").arg(QLatin1String(parish), file);
  };
  const auto upload = [&](RawHttp &who, const char *parish, const QString &file, qsizetype size, bool replace = false) {
    QList<QPair<QByteArray, QByteArray>> headers{{"Content-Type", "application/zip"}};
    if (replace) headers.append(qMakePair(QByteArray("x-upsert"), QByteArray("true")));
    return who.send("POST", backupUrl(parish, file), QByteArray(size, 'k'), headers);
  };
  const auto name = [](int n) { return QStringLiteral("sarvel_backup_%1.zip").arg(n, 3, 10, QLatin1Char('0')); };
  for (int n = 1; n <= 50; ++n) ASSERT_EQ(upload(owner, "pa", name(n), 1000).status, 200) << n;
  const RawReply full = upload(owner, "pa", name(51), 1000);
  EXPECT_EQ(full.status, 413);
  EXPECT_EQ(full.json().value("message", std::string()),
            "The parish keeps at most 50 backups in the cloud; delete older backups first.");
  EXPECT_EQ(upload(owner, "pa", name(1), 2000, true).status, 200);
  EXPECT_EQ(upload(other, "pb", name(1), 1000).status, 200);
  // Neither a viewer nor another parish learns how many there are.
  EXPECT_EQ(upload(viewer, "pa", name(52), 1000).status, 403);
  EXPECT_EQ(upload(other, "pa", name(52), 1000).status, 403);
  EXPECT_EQ(owner.send("DELETE", QStringLiteral("/storage/v1/object/sarvel-backups/parishes/pa/backups/") + name(50)).status, 200);
  EXPECT_EQ(upload(owner, "pa", name(51), 1000).status, 200);

  // The total, with the operators' bound set low for the test.
  struct Bound {
    Bound() { LocalBackend::shared().sql(QStringLiteral("UPDATE private.parish_backup_limits SET value = 2097152 WHERE name = 'bytes'")); }
    ~Bound() { LocalBackend::shared().sql(QStringLiteral("UPDATE private.parish_backup_limits SET value = 314572800 WHERE name = 'bytes'")); }
  } bound;
  LocalBackend::shared().sql(QStringLiteral("DELETE FROM storage.objects WHERE bucket_id = 'sarvel-backups' AND name LIKE 'parishes/pa/%'"));
  EXPECT_EQ(upload(owner, "pa", name(1), 1200000).status, 200);
  const RawReply large = upload(owner, "pa", name(2), 1200000);
  EXPECT_EQ(large.status, 413);
  EXPECT_EQ(large.json().value("message", std::string()),
            "The parish's backups in the cloud may take at most 2 MB together; delete older backups first.");
  EXPECT_EQ(upload(owner, "pa", name(1), 2000000, true).status, 200);
  EXPECT_EQ(upload(owner, "pa", name(2), 100000).status, 413);
  EXPECT_EQ(upload(owner, "pa", name(2), 90000).status, 200);
  EXPECT_EQ(upload(other, "pb", name(2), 1200000).status, 200);
  // The refused objects were never stored.
  EXPECT_EQ(LocalBackend::shared()
                .sql(QStringLiteral("SELECT count(*)::int AS n FROM storage.objects WHERE bucket_id = 'sarvel-backups' AND name LIKE 'parishes/pa/%'"))[0]["n"],
            2);
}

// Bodies of every wrong shape, with the anonymous key and signed in: an
// answer below 500 each time, and the server keeps serving.
TEST_F(StorageRules, BodiesOfTheWrongShapeGetAnswers) {
  auto &backend = LocalBackend::shared();
  RawHttp owner(alice);
  ASSERT_EQ(owner.send("POST", objectUrl(QStringLiteral("logos/pa/a.png")), "x").status, 200);
  RawHttp service(backend.serviceKey(), backend.serviceKey());
  struct Case {
    const char *method;
    const char *path;
    const char *body;
  };
  const Case cases[] = {
      {"DELETE", "/storage/v1/object/parish-assets", "{}"},
      {"DELETE", "/storage/v1/object/parish-assets", "[]"},
      {"DELETE", "/storage/v1/object/parish-assets", "null"},
      {"DELETE", "/storage/v1/object/parish-assets", "\"x\""},
      {"DELETE", "/storage/v1/object/parish-assets", R"({"prefixes":5})"},
      {"DELETE", "/storage/v1/object/parish-assets", R"({"prefixes":null})"},
      {"DELETE", "/storage/v1/object/parish-assets", R"({"prefixes":[5,null,{},[],"../x"]})"},
      {"DELETE", "/storage/v1/object/parish-assets", "not json"},
      {"POST", "/storage/v1/object/list/parish-assets", R"({"prefix":5})"},
      {"POST", "/storage/v1/object/list/parish-assets", R"({"prefix":{"a":1}})"},
      {"POST", "/storage/v1/object/list/parish-assets", "[1]"},
      {"POST", "/storage/v1/object/list/parish-assets", "7"},
      {"POST", "/storage/v1/object/sign/parish-assets/logos/pa/a.png", R"({"expiresIn":{}})"},
      {"POST", "/storage/v1/object/sign/parish-assets/logos/pa/a.png", R"({"expiresIn":[1]})"},
      {"POST", "/storage/v1/object/sign/parish-assets/logos/pa/a.png", "nonsense"},
      {"POST", "/storage/v1/bucket", R"({"name":5})"},
      {"POST", "/storage/v1/bucket", R"({"name":"b1","public":"yes"})"},
      {"POST", "/storage/v1/bucket", R"({"id":[1]})"},
      {"POST", "/storage/v1/bucket", "[]"},
  };
  RawHttp anon;
  for (RawHttp *http : {&anon, &owner, &service}) {
    for (const auto &c : cases) {
      const RawReply r = http->send(c.method, QString::fromLatin1(c.path), QByteArray(c.body));
      EXPECT_GT(r.status, 0) << c.method << " " << c.path << " " << c.body;
      EXPECT_LT(r.status, 500) << c.method << " " << c.path << " " << c.body << " -> " << r.body.toStdString();
    }
  }
  // The body that ended the server: a clear refusal.
  EXPECT_EQ(anon.send("DELETE", QStringLiteral("/storage/v1/object/parish-assets"), "{}").status, 400);
  EXPECT_EQ(RawHttp().get(QStringLiteral("/api/health")).status, 200);
  EXPECT_EQ(owner.get(objectUrl(QStringLiteral("logos/pa/a.png"))).body, "x");
}

}  // namespace
}  // namespace sarvel::test
