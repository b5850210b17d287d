#pragma once

// A provider container over a real local database of one user scope, an
// in-memory preference store and an account state under the test's hand.

#include <gtest/gtest.h>

#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/database_folders.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "platform/state/provider_container.h"
#include "platform/storage/preferences.h"
#include "support/db_rows.h"
#include "support/test_support.h"

namespace sarvel::test {

class HandAuth : public AuthNotifier {
 public:
  explicit HandAuth(std::optional<User> user) : user_(std::move(user)) {}
  QCoro::Task<std::optional<User>> build() override { co_return std::optional<User>(user_); }
  void become(std::optional<User> user) {
    user_ = user;
    setData(std::move(user));
  }

 private:
  std::optional<User> user_;
};

struct ParishLogicFixture : ::testing::Test {
  TempDir documents;
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<platform::state::ProviderContainer> container;
  HandAuth *auth = nullptr;

  void SetUp() override {
    data::local::setDocumentsFolderOverride(documents.path());
    UserScopeController::instance().updateUserId(std::nullopt);
  }
  void TearDown() override {
    // The database closes on its worker after the container goes: wait for it, or a busy machine
    // ends the process while the worker still runs.
    std::shared_ptr<data::local::AppDatabase> database;
    if (container && container->exists(appDatabaseProvider)) database = container->read(appDatabaseProvider);
    container.reset();
    UserScopeController::instance().updateUserId(std::nullopt);
    processEventsUntil([&database] { return !database || database->isClosed(); }, 5000);
    database.reset();
    processEventsUntil([] { return false; }, 100);
    data::local::setDocumentsFolderOverride({});
  }

  void start(std::optional<User> user, std::vector<platform::state::Override> extra = {}) {
    extra.push_back(authNotifierProvider.overrideWith([this, user] {
      auto n = std::make_shared<HandAuth>(user);
      auth = n.get();
      return n;
    }));
    extra.push_back(preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)));
    container = std::make_unique<platform::state::ProviderContainer>(std::move(extra));
    processEventsUntil([this] { return !container->read(authNotifierProvider).isLoading(); }, 2000);
  }

  std::shared_ptr<data::local::AppDatabase> db() { return container->read(appDatabaseProvider); }

  void seedConfiguration(const QString &id, const QString &name, const QString &userId, qint64 createdAt,
                         bool deleted = false) {
    insertRow(*db(), "parish_configurations",
              {{"id", id}, {"name", name}, {"user_id", userId}, {"created_at", createdAt},
               {"updated_at", createdAt}, {"is_deleted", deleted ? qint64(1) : qint64(0)}});
  }

  // Runs the event loop until the predicate holds (at most 3 s).
  bool until(test::Condition done) { return processEventsUntil(done, 3000); }
};

}  // namespace sarvel::test
