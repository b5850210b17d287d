#pragma once

// The process-wide client of the hosted back end, made by start-up, and the
// keychain store that keeps its session between runs (tokens are secrets).

#include <memory>

#include "platform/backend/session_storage.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"

namespace sarvel {
namespace platform::storage {
class SecureStorage;
}

class KeychainSessionStorage : public platform::backend::SessionStorage {
 public:
  explicit KeychainSessionStorage(std::shared_ptr<platform::storage::SecureStorage> storage);
  QCoro::Task<std::optional<QString>> read(const QString &key) override;
  QCoro::Task<> write(const QString &key, const QString &value) override;
  QCoro::Task<> remove(const QString &key) override;

 private:
  std::shared_ptr<platform::storage::SecureStorage> storage_;
};

// Start-up sets the client once the address and key are known.
void setSupabaseClient(std::shared_ptr<platform::backend::SupabaseClient> client);
std::shared_ptr<platform::backend::SupabaseClient> currentSupabaseClient();

extern const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider;

}  // namespace sarvel
