/*
 * Keeps the one back-end client in a process-wide slot and its session in the keychain, with a
 * memory copy for when the keychain refuses a write. Start-up fills the slot through
 * setSupabaseClient(), and supabaseProvider takes the client from there when its value is first
 * built, so the slot has to be filled before that. KeychainSessionStorage prefers the memory copy
 * on reading, because that copy exists only while the latest write of its key has failed.
 */
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"

#include "core/utils/product_info.h"
#include "core/config/settings.h"
#include "core/composition/feedback.h"
#include "core/utils/test_environment.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"

#include <utility>

namespace sarvel {

namespace {
std::shared_ptr<platform::backend::SupabaseClient> &clientSlot() {
  static std::shared_ptr<platform::backend::SupabaseClient> client;
  return client;
}
}  // namespace

const char *const KeychainSessionStorage::kRunOnlyNotice =
    "Systemowy magazyn haseł jest niedostępny: sesja zostanie zapamiętana tylko do zamknięcia aplikacji.";

KeychainSessionStorage::KeychainSessionStorage(std::shared_ptr<platform::storage::SecureStorage> storage)
    : storage_(std::move(storage)) {}

// The memory copy is looked up first: after a failed write the keychain may still hold an older
// session for the same key.
QCoro::Task<std::optional<QString>> KeychainSessionStorage::read(const QString &key) {
  if (const auto it = runOnly_.constFind(key); it != runOnly_.constEnd()) co_return QString(*it);
  auto storage = storage_;
  // The argument is a reference that may not outlive the suspension, so the awaited call works on
  // a copy in the coroutine frame.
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
  const QString k = key;
  const QString v = value;
  bool stored = false;
  try {
    auto pending = storage->write(k, v);
    co_await pending;
    stored = true;
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[Session] Keychain write failed, session kept for this run: ") +
                                QString::fromUtf8(e.what()));
  }
  if (stored) {
    // The keychain now holds the newest value. A memory copy left here would go on hiding it from
    // read().
    runOnly_.remove(k);
    co_return;
  }
  runOnly_.insert(k, v);
  // told_ turns true at the first failure and is not reset by a later successful write, so further
  // failures stay quiet.
  if (!std::exchange(told_, true)) showWarning(nullptr, QString::fromUtf8(kRunOnlyNotice));
}

QCoro::Task<> KeychainSessionStorage::remove(const QString &key) {
  // Dropped before the keychain is asked, so read() cannot return this copy even when the removal
  // below fails.
  const bool wasRunOnly = runOnly_.remove(key);
  auto storage = storage_;
  const QString k = key;
  try {
    auto pending = storage->remove(k);
    co_await pending;
  } catch (...) {
    // A session that never reached the keychain is gone with the memory copy.
    if (!wasRunOnly) throw;
  }
}

void setSupabaseClient(std::shared_ptr<platform::backend::SupabaseClient> client) { clientSlot() = std::move(client); }
std::shared_ptr<platform::backend::SupabaseClient> currentSupabaseClient() { return clientSlot(); }

std::shared_ptr<platform::backend::SupabaseClient> makeLocalDevelopmentClient() {
  const auto &settings = LoadedSettings::instance();
  const QString url =
      cleanEnv(settings.value(QLatin1String(kLocalBackendUrlKey))).value_or(QLatin1String(kDefaultLocalBackendUrl));
  // A missing key setting does not stop the client from being made; it gets an empty key.
  const QString key = cleanEnv(settings.value(QLatin1String(kLocalBackendAnonKeyKey))).value_or(QString());
  platform::backend::SupabaseClientOptions options;
  options.storageKey = sessionStorageKey();
  options.autoRefreshToken = false;
  return std::make_shared<platform::backend::SupabaseClient>(url, key, options);
}

// The slot is no provider and is not watched, so setting a client later does not by itself rebuild
// a value already made.
const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider(
    "supabaseProvider", [](const platform::state::Ref &) {
      auto client = clientSlot();
      if (client) return client;
      if (isTestEnvironment()) return makeLocalDevelopmentClient();
      throw std::logic_error("Supabase client is not initialized");
    });

}  // namespace sarvel
