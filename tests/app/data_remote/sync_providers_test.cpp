/*
 * Checks where the sync layer gets its client. With no shared client set, one comes from the
 * loaded settings and serves the table access; once a shared client exists, a fresh read returns
 * that very object. The shared client and the settings belong to the process, not to the
 * container, so the test sets them itself and clears both at the end.
 */
#include <gtest/gtest.h>

#include "core/config/settings.h"
#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/backend/client_fixture.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"

using namespace sarvel;
using sarvel::test::await;

TEST(SyncProviders, FallbackClientFromSettingsServesTheTableAccess) {
  auto &backend = sarvel::test::LocalBackend::shared();
  setSupabaseClient(nullptr);
  // The key is written in single quotes, and the comparison with backend.anonKey() holds only if
  // loading strips them.
  const QByteArray file = "SYNC_FALLBACK_SUPABASE_URL=" + backend.url().toUtf8() +
                          "\nSYNC_FALLBACK_SUPABASE_ANON_KEY='" + backend.anonKey().toUtf8() + "'\n";
  LoadedSettings::instance().load(".env", [file](const QString &) { return std::optional<QByteArray>(file); });

  platform::state::ProviderContainer container(
      {secureStorageProvider.overrideWithValue(std::make_shared<platform::storage::InMemorySecureStorage>()),
       preferencesProvider.overrideWithValue(std::make_shared<platform::storage::InMemoryPreferences>())});
  auto client = container.read(sync::supabaseProvider);
  EXPECT_EQ(client->url(), backend.url());
  EXPECT_EQ(client->anonKey(), backend.anonKey());
  auto api = container.read(postgrestApiProvider);
  // Anonymous callers see no parish rows; the call itself goes through.
  EXPECT_TRUE(await(api->select("baptisms")).empty());

  // Once start-up made the shared client, the sync layer uses that one.
  auto shared = std::make_shared<platform::backend::SupabaseClient>(backend.url(), backend.anonKey());
  setSupabaseClient(shared);
  // The container keeps what it read before; without this the next read would still return the
  // fallback client.
  container.invalidate(sync::supabaseProvider);
  EXPECT_EQ(container.read(sync::supabaseProvider), shared);
  setSupabaseClient(nullptr);
  LoadedSettings::instance().clear();
}
