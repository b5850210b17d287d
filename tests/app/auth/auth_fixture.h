/*
 * Each test gets its own container, client, stores and temporary folder, while the back end, the
 * user scope and the global container and client are shared by the process. SetUp therefore puts
 * that shared state back to a known point, and TearDown undoes its registrations. A test calls
 * makeContainer first, since the accessors dereference the container, and then usually
 * startNotifier. From there it drives the notifier and uses settle or settleUntil to let answers
 * arrive before it looks at the state, the browser or the sync log.
 */
#pragma once

// A provider container over a client of the local back end, with the real
// auth notifier, an in-memory keychain and preference store, a browser
// bridge the test answers, and synchronisation entry points that record.

#include <gtest/gtest.h>

#include <QStringList>
#include <QUrl>
#include <QUuid>
#include <memory>

#include "core/providers/supabase_provider.h"
#include "core/utils/product_info.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "core/utils/test_environment.h"
#include "data/local/database_folders.h"
#include "features/auth/data/services/oauth_browser.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "platform/storage/secure_storage.h"
#include "support/local_backend_fixture.h"
#include "support/test_support.h"

namespace sarvel::test {

// Opens nothing: addresses are kept for the test to read, and the test plays the returning deep
// link by calling handler itself. The handler stays empty until setCallbackHandler is called.
class FakeBrowser : public OAuthBrowser {
 public:
  // The answer open gives. The address is recorded even when this is false, so a refused launch
  // can still be inspected.
  bool opens = true;
  QList<QUrl> opened;
  std::function<void(const QUrl &)> handler;
  bool open(const QUrl &url) override {
    opened << url;
    return opens;
  }
  void setCallbackHandler(std::function<void(const QUrl &)> h) override { handler = std::move(h); }
};

// Every synchronisation request, in order ("all" or "immediate:<reason>").
struct SyncLog {
  QStringList calls;
};

class RecordingSyncService : public ImprovedSyncService {
 public:
  explicit RecordingSyncService(std::shared_ptr<SyncLog> log) : log_(std::move(log)) {}
  QCoro::Task<SyncResult> synchronizeAll(bool) override {
    log_->calls << QStringLiteral("all");
    co_return SyncResult{true, std::nullopt, 0, 0};
  }

 private:
  std::shared_ptr<SyncLog> log_;
};

class RecordingSyncController : public BackgroundSyncController {
 public:
  explicit RecordingSyncController(std::shared_ptr<SyncLog> log) : log_(std::move(log)) {}
  QCoro::Task<> triggerImmediateSync(QString reason, bool forceBackfill) override {
    // A reason of "auth_login" with backfill forced is logged as "immediate:auth_login+backfill";
    // without it the suffix is absent, so tests can tell the two apart.
    log_->calls << QStringLiteral("immediate:") + reason + (forceBackfill ? QStringLiteral("+backfill") : QString());
    co_return;
  }

 private:
  std::shared_ptr<SyncLog> log_;
};

class AuthTest : public ::testing::Test {
 protected:
  static LocalBackend &backend() { return LocalBackend::shared(); }

  void SetUp() override {
    // The back end outlives a single test, so faults, accounts and records left by the previous
    // one have to go before the new client talks to it.
    backend().clearFaults();
    backend().resetData();
    data::local::setDocumentsFolderOverride(docs.path());
    UserScopeController::instance().updateUserId(std::nullopt);
    platform::backend::SupabaseClientOptions options;
    options.storageKey = sessionStorageKey();
    // Tokens are refreshed only when a test asks for it, so no background request can use up a
    // fault or delay meant for another call.
    options.autoRefreshToken = false;
    client = std::make_shared<platform::backend::SupabaseClient>(backend().url(), backend().anonKey(), options);
    setSupabaseClient(client);
  }

  void TearDown() override {
    // Goes first, while the client and the folder override that its providers may still use are in
    // place.
    container.reset();
    // The global registration is a raw pointer into the container, so it must not outlast it.
    platform::state::ProviderContainer::setGlobal(nullptr);
    setSupabaseClient(nullptr);
    UserScopeController::instance().updateUserId(std::nullopt);
    processEventsUntil([] { return false; }, 50);  // detached database closes
    data::local::setDocumentsFolderOverride({});
  }

  // Extra overrides go before the standard ones.
  platform::state::ProviderContainer &makeContainer(std::vector<platform::state::Override> extra = {}) {
    auto log = syncLog;
    extra.push_back(secureStorageProvider.overrideWithValue(
        keychainInUse ? keychainInUse : std::shared_ptr<platform::storage::SecureStorage>(keychain)));
    extra.push_back(preferencesProvider.overrideWithValue(prefs));
    extra.push_back(oauthBrowserProvider.overrideWithValue(browser));
    // Both recorders write to one log, which keeps the order between full and immediate requests.
    extra.push_back(improvedSyncServiceProvider.overrideWithValue(std::make_shared<RecordingSyncService>(log)));
    extra.push_back(
        backgroundSyncControllerProvider.overrideWithValue(std::make_shared<RecordingSyncController>(log)));
    // A second call replaces the container, so references obtained from an earlier one end here.
    container = std::make_unique<platform::state::ProviderContainer>(std::move(extra));
    platform::state::ProviderContainer::setGlobal(container.get());
    return *container;
  }

  AuthNotifier &notifier() { return container->notifier(authNotifierProvider); }
  AuthState state() { return container->read(authNotifierProvider); }
  std::optional<User> user() { return signedInUser(state()); }

  // Lets queued work (deferred calls, resumed waits, network answers) run.
  void settle(int ms = 100) {
    // The condition is never met, so the full time is spent; what the events deferred is then
    // drained before the caller looks.
    processEventsUntil([] { return false; }, ms);
    container->drainDeferred();
  }
  bool settleUntil(test::Condition done, int ms = 5000) {
    return processEventsUntil(
        [&] {
          // Drained before each check, because the awaited change may itself sit in the deferred
          // queue.
          container->drainDeferred();
          return done();
        },
        ms);
  }
  // The notifier, built and past its first value.
  void startNotifier() {
    // The first read builds the notifier. A failed assertion below leaves only this helper, not
    // the test that called it.
    container->read(authNotifierProvider);
    ASSERT_TRUE(settleUntil([&] { return !state().isLoading(); }));
  }

  static QString uniqueEmail(const char *who) {
    return QString::fromLatin1(who) + QStringLiteral("-") + QUuid::createUuid().toString(QUuid::Id128).left(8) +
           QStringLiteral("@parafia.test");
  }

  // Declared first, so it is in force before the members below are built and is lifted after they
  // are destroyed.
  ScopedTestEnvironmentOverride outsideTests{false};
  TempDir docs;
  // Kept by its concrete type so that tests can list the stored entries.
  std::shared_ptr<platform::storage::InMemorySecureStorage> keychain =
      std::make_shared<platform::storage::InMemorySecureStorage>();
  // Set before makeContainer to give the application another keychain.
  std::shared_ptr<platform::storage::SecureStorage> keychainInUse;
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs =
      std::make_shared<platform::storage::InMemoryPreferences>();
  std::shared_ptr<FakeBrowser> browser = std::make_shared<FakeBrowser>();
  std::shared_ptr<SyncLog> syncLog = std::make_shared<SyncLog>();
  std::shared_ptr<platform::backend::SupabaseClient> client;
  std::unique_ptr<platform::state::ProviderContainer> container;
};

}  // namespace sarvel::test
