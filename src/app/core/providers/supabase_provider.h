#pragma once

// The process-wide client of the hosted back end, made by start-up, and the
// keychain store that keeps its session between runs (tokens are secrets).

#include <QHash>
#include <memory>

#include "platform/backend/session_storage.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
namespace platform::storage {
class SecureStorage;
}

// Without a usable keychain the session is kept in memory for this run only
// (nothing is written anywhere else) and the user is told once.
class KeychainSessionStorage : public platform::backend::SessionStorage {
 public:
  static const char *const kRunOnlyNotice;

  explicit KeychainSessionStorage(std::shared_ptr<platform::storage::SecureStorage> storage);
  QCoro::Task<std::optional<QString>> read(const QString &key) override;
  QCoro::Task<> write(const QString &key, const QString &value) override;
  QCoro::Task<> remove(const QString &key) override;

  bool keptForThisRunOnly() const { return !runOnly_.isEmpty(); }

 private:
  std::shared_ptr<platform::storage::SecureStorage> storage_;
  QHash<QString, QString> runOnly_;
  bool told_ = false;
};

// Start-up sets the client once the address and key are known.
void setSupabaseClient(std::shared_ptr<platform::backend::SupabaseClient> client);
std::shared_ptr<platform::backend::SupabaseClient> currentSupabaseClient();

// A client of a local development back end, for when start-up made none:
// address and key from the settings (no key is built in), no automatic
// token refresh.
inline constexpr const char *kLocalBackendUrlKey = "SYNC_FALLBACK_SUPABASE_URL";
inline constexpr const char *kLocalBackendAnonKeyKey = "SYNC_FALLBACK_SUPABASE_ANON_KEY";
inline constexpr const char *kDefaultLocalBackendUrl = "http://127.0.0.1:54321";
std::shared_ptr<platform::backend::SupabaseClient> makeLocalDevelopmentClient();

// The client start-up made. Without one, reading it fails with the client's
// error; only under the test runner does it give a local development client.
extern const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider;

}  // namespace sarvel
