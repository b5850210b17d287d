#include "core/providers/supabase_provider.h"

#include "core/utils/product_info.h"
#include "core/config/settings.h"
#include "core/utils/test_environment.h"
#include "platform/storage/secure_storage.h"

namespace sarvel {

namespace {
std::shared_ptr<platform::backend::SupabaseClient> &clientSlot() {
  static std::shared_ptr<platform::backend::SupabaseClient> client;
  return client;
}
}  // namespace

KeychainSessionStorage::KeychainSessionStorage(std::shared_ptr<platform::storage::SecureStorage> storage)
    : storage_(std::move(storage)) {}

QCoro::Task<std::optional<QString>> KeychainSessionStorage::read(const QString &key) {
  auto storage = storage_;
  const QString k = key;
  try {
    auto pending = storage->read(k);
    co_return co_await pending;
  } catch (...) {
    // An unreadable keychain means no restored session, not a failed start.
  }
  co_return std::nullopt;
}

QCoro::Task<> KeychainSessionStorage::write(const QString &key, const QString &value) {
  auto storage = storage_;
  auto pending = storage->write(key, value);
  co_await pending;
}

QCoro::Task<> KeychainSessionStorage::remove(const QString &key) {
  auto storage = storage_;
  auto pending = storage->remove(key);
  co_await pending;
}

void setSupabaseClient(std::shared_ptr<platform::backend::SupabaseClient> client) { clientSlot() = std::move(client); }
std::shared_ptr<platform::backend::SupabaseClient> currentSupabaseClient() { return clientSlot(); }

std::shared_ptr<platform::backend::SupabaseClient> makeLocalDevelopmentClient() {
  const auto &settings = LoadedSettings::instance();
  const QString url =
      cleanEnv(settings.value(QLatin1String(kLocalBackendUrlKey))).value_or(QLatin1String(kDefaultLocalBackendUrl));
  const QString key = cleanEnv(settings.value(QLatin1String(kLocalBackendAnonKeyKey))).value_or(QString());
  platform::backend::SupabaseClientOptions options;
  options.storageKey = sessionStorageKey();
  options.autoRefreshToken = false;
  return std::make_shared<platform::backend::SupabaseClient>(url, key, options);
}

const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider(
    "supabaseProvider", [](const platform::state::Ref &) {
      auto client = clientSlot();
      if (client) return client;
      if (isTestEnvironment()) return makeLocalDevelopmentClient();
      throw std::logic_error("Supabase client is not initialized");
    });

}  // namespace sarvel
