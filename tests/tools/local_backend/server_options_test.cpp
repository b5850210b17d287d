#include <gtest/gtest.h>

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

}  // namespace
}  // namespace sarvel::test
