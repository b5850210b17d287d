/*
 * Checks how the providers for the backend client and the device identifier get their values. The
 * client comes from a process-wide setter, or under the test runner from a local fallback whose
 * address the loaded settings can change. Client and settings are shared by the whole process, so
 * the first test clears them around its steps; each step then reads through a new container.
 */
#include <gtest/gtest.h>

#include "core/config/settings.h"
#include "core/providers/repository_providers.h"
#include "core/utils/test_environment.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"

using namespace sarvel;
using platform::backend::SupabaseClient;
using platform::state::ProviderContainer;

namespace {
// Stands for a remote data source: it watches the client and keeps its address.
const platform::state::Provider<QString> remoteBoundProvider("remoteBoundProvider", [](const platform::state::Ref &ref) {
  // If the client provider throws, the exception passes through here to whoever reads this
  // provider.
  return ref.watch(supabaseProvider)->url();
});

class FixedDevice : public platform::system::DeviceInfo {
 public:
  std::optional<QString> systemGuid() const override { return QStringLiteral("HW-1234"); }
  QString platformName() const override { return QStringLiteral("test"); }
};
}  // namespace

TEST(RepositoryProviders, WithoutTheStartUpClientReadersFailOutsideTests) {
  // Drops a client that an earlier test may have left behind.
  setSupabaseClient(nullptr);
  {
    // Makes the providers behave as outside the test runner until the end of this block, where the
    // fallback client is not allowed.
    ScopedTestEnvironmentOverride production(false);
    ProviderContainer container;
    try {
      container.read(remoteBoundProvider);
      FAIL() << "a remote-bound provider built without the client";
    } catch (const std::exception &e) {
      EXPECT_STREQ(e.what(), "Supabase client is not initialized");
    }
    EXPECT_THROW(container.read(supabaseProvider), std::logic_error);

    // Once start-up made the client, every reader gets that one.
    auto made = std::make_shared<SupabaseClient>(QStringLiteral("https://db.example.org"), QStringLiteral("anon"));
    setSupabaseClient(made);
    // A container hands back the value it has already made, as the fallback reads below show, so a
    // new one is taken after the client changes.
    ProviderContainer started;
    EXPECT_EQ(started.read(supabaseProvider), made);
    EXPECT_EQ(started.read(remoteBoundProvider), "https://db.example.org");
    // Without this the reads below would get the client made above and not the fallback.
    setSupabaseClient(nullptr);
  }

  // Under the test runner: a local development client, made once, no token refresh.
  LoadedSettings::instance().clear();
  ProviderContainer container;
  auto fallback = container.read(supabaseProvider);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(fallback->url(), QLatin1String(kDefaultLocalBackendUrl));
  EXPECT_FALSE(fallback->options().autoRefreshToken);
  EXPECT_EQ(container.read(supabaseProvider), fallback);
  EXPECT_EQ(container.read(remoteBoundProvider), QLatin1String(kDefaultLocalBackendUrl));

  // The loader is given the file's content directly, so the result does not depend on a .env file
  // on the machine.
  LoadedSettings::instance().load(".env", [](const QString &) {
    return std::optional<QByteArray>("SYNC_FALLBACK_SUPABASE_URL=http://127.0.0.1:7000\n");
  });
  ProviderContainer configured;
  EXPECT_EQ(configured.read(supabaseProvider)->url(), "http://127.0.0.1:7000");
  LoadedSettings::instance().clear();
}

TEST(RepositoryProviders, DeviceIdentifierComesFromTheKeychainAndDeviceProviders) {
  // One provider under each name: overriding the keychain store feeds the device identifier.
  EXPECT_EQ(&keychainStorageProvider, &secureStorageProvider);
  EXPECT_EQ(&deviceInfoPluginProvider, &deviceInfoProvider);
  // Starts empty, so the identifier cannot come from an earlier run.
  auto keychain = std::make_shared<platform::storage::InMemorySecureStorage>();
  ProviderContainer container({
      keychainStorageProvider.overrideWithValue(keychain),
      deviceInfoPluginProvider.overrideWithValue(std::make_shared<FixedDevice>()),
      preferencesProvider.overrideWithValue(std::make_shared<platform::storage::InMemoryPreferences>()),
  });
  auto service = container.read(deviceIdServiceProvider);
  // With nothing stored, the identifier is the system GUID of FixedDevice, HW-1234, and it is also
  // written to the keychain under device_id.
  EXPECT_EQ(test::await(service->getDeviceId()), "HW-1234");
  EXPECT_EQ(keychain->entries().value(QStringLiteral("device_id")), "HW-1234");
  EXPECT_EQ(container.read(deviceIdServiceProvider), service);
}
