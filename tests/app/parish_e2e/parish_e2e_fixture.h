/*
 * Runs one desk at a time inside the test process. startDevice first makes the client
 * process-wide, then builds a container with hand-made auth and shared preferences; tests reach
 * the database and notifiers through that container. stopDevice drops the container, clears the
 * user scope and waits for the database to close, so it belongs before each change of desk.
 * Folders and preferences live in the fixture and outlast a single desk, unless a test swaps them.
 */
#pragma once

// A device of the parish office against the local back end: a provider
// container over its own local database, signed in on a real client that is
// also the process-wide one.

#include "../../platform/backend/client_fixture.h"
#include "app/parish_logic/parish_logic_fixture.h"
#include "core/providers/supabase_provider.h"
#include "core/parish/parish_asset_service.h"
#include "core/parish/providers/parish_image_store.h"

namespace sarvel::test {

struct ParishE2eFixture : BackendClientTest {
  TempDir documents;
  TempDir files;
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs =
      std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<platform::state::ProviderContainer> container;
  // Not owned: set when the container builds its auth notifier, and good only while that container
  // lives.
  HandAuth *auth = nullptr;

  void SetUp() override {
    BackendClientTest::SetUp();
    data::local::setDocumentsFolderOverride(documents.path());
    UserScopeController::instance().updateUserId(std::nullopt);
  }
  // The device stops while the folder override still holds, so its database closes where it was
  // opened.
  void TearDown() override {
    stopDevice();
    setParishImagePicker(nullptr);
    ParishAssetService::clearMemoryCache();
    setSupabaseClient(nullptr);
    data::local::setDocumentsFolderOverride({});
    BackendClientTest::TearDown();
  }

  // A second client of the same account, as another desk signs in.
  std::shared_ptr<platform::backend::SupabaseClient> signIn(const QString &email) {
    std::shared_ptr<platform::backend::SupabaseClient> client = newClient();
    await(client->auth().signInWithPassword(email, kPassword));
    return client;
  }

  void startDevice(const User &user, std::shared_ptr<platform::backend::SupabaseClient> client,
                   std::vector<platform::state::Override> extra = {}) {
    setSupabaseClient(std::move(client));
    extra.push_back(authNotifierProvider.overrideWith([this, user] {
      auto n = std::make_shared<HandAuth>(user);
      auth = n.get();
      return n;
    }));
    extra.push_back(
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)));
    container = std::make_unique<platform::state::ProviderContainer>(std::move(extra));
    // Waits up to two seconds for the auth state and goes on either way.
    processEventsUntil([this] { return !container->read(authNotifierProvider).isLoading(); }, 2000);
  }
  void stopDevice() {
    std::shared_ptr<data::local::AppDatabase> database;
    // exists() keeps the shutdown from opening a database that was never used; the extra reference
    // lets isClosed() be asked after the container is gone.
    if (container && container->exists(appDatabaseProvider)) database = container->read(appDatabaseProvider);
    container.reset();
    UserScopeController::instance().updateUserId(std::nullopt);
    processEventsUntil([&database] { return !database || database->isClosed(); }, 5000);
    database.reset();
    // The condition is never true, so events run for the full 100 ms and deferred work can end.
    processEventsUntil([] { return false; }, 100);
  }
  std::shared_ptr<data::local::AppDatabase> db() { return container->read(appDatabaseProvider); }

  QString imageFile(const QString &name, int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(colour);
    const QString path = files.path() + u'/' + name;
    image.save(path, "PNG");
    return path;
  }
  static QByteArray bytesOf(const QString &path) {
    QFile in(path);
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
  }
  static bool settle(int ms) { return processEventsUntil([] { return false; }, ms); }
};

}  // namespace sarvel::test
