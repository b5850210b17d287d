#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "support/local_backend_fixture.h"

namespace sarvel::test {
namespace {

// shared_buffers of the server's own cluster is a setting; it reaches the
// server's command line, so only a size is taken.
TEST(ServerOptions, SharedBuffersIsASizeOfTheOwnCluster) {
  auto larger = LocalBackend::startOwn({QStringLiteral("--pg-shared-buffers"), QStringLiteral("48MB")});
  EXPECT_EQ(larger->sql(QStringLiteral("SHOW shared_buffers"))[0]["shared_buffers"], "48MB");
  larger.reset();
  for (const char *refused : {"48MB -c fsync=off", "lots", "0MB"})
    EXPECT_THROW(LocalBackend::startOwn({QStringLiteral("--pg-shared-buffers"), QString::fromLatin1(refused)}), std::runtime_error)
        << refused;
}

// The launcher names where support notices go; only one address is taken.
TEST(ServerOptions, SupportRecipientIsTheAddressOfTheNotices) {
  auto backend = LocalBackend::startOwn({QStringLiteral("--support-recipient"), QStringLiteral(" pomoc@parafia.example ")});
  EXPECT_EQ(backend->sql(QStringLiteral("SELECT value FROM private.mail_settings WHERE name = 'support_recipient'")),
            Json::array({Json{{"value", "pomoc@parafia.example"}}}));
  backend.reset();
  for (const char *refused : {"nie adres", "a@b.example, c@d.example"})
    EXPECT_THROW(LocalBackend::startOwn({QStringLiteral("--support-recipient"), QString::fromLatin1(refused)}), std::runtime_error)
        << refused;
}

// The keys of one secret are the same at every start, as a hosted project's
// are: the launcher's settings file, which names the anonymous key, then stays
// as it was and the application is not built again.
TEST(ServerOptions, OneSecretsKeysAreTheSameAtEveryStart) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const auto keysOfAStart = [&](const QByteArray &secret, const QString &name) {
    const QString path = dir.filePath(name);
    LocalBackend::startOwn({QStringLiteral("--keys-file"), path}, secret).reset();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return Json();
    return json::tryParse(file.readAll()).value_or(Json());
  };
  const QByteArray secret("server-options-test-secret-of-32-bytes-or-more");
  const Json first = keysOfAStart(secret, QStringLiteral("first.json"));
  ASSERT_TRUE(first.contains("anon_key")) << first.dump();
  const Json second = keysOfAStart(secret, QStringLiteral("second.json"));
  EXPECT_EQ(second, first);
  EXPECT_NE(keysOfAStart("another-secret-of-thirty-two-bytes-or-more", QStringLiteral("other.json"))["anon_key"], first["anon_key"]);
}

}  // namespace
}  // namespace sarvel::test
