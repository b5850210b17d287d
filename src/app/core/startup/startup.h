#pragma once

// Start-up: from nothing to the running root application object inside the
// one provider container, or to one of three error screens.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/config/settings.h"

namespace sarvel {
namespace platform::state {
class ProviderContainer;
}
namespace platform::storage {
class Preferences;
class SecureStorage;
}
class AppWindow;
class DataEncryptionServiceImpl;

enum class StartupOutcome { running, securityError, missingConfiguration, backendError };

// What start-up learns from initialising the back-end client.
struct BackendStart {
  // The user of a session persisted by an earlier run, if any.
  std::optional<QString> restoredUserId;
};

// The outside pieces start-up uses; tests replace them.
struct StartupDependencies {
  ResourceReader resources = bundledResourceReader();
  std::function<std::shared_ptr<platform::storage::SecureStorage>()> secureStorage;
  std::function<QCoro::Task<BackendStart>(QString url, QString anonKey)> initializeBackend;
  // Runs the root application object in the container, inside the window.
  std::function<void(platform::state::ProviderContainer &, AppWindow &)> runApp;
  // Initialises the encryption service (its own init unless a test injects a fault).
  std::function<QCoro::Task<>(DataEncryptionServiceImpl &)> initializeEncryption;
  // Initialises push messaging with configured options; throws on failure.
  std::function<QCoro::Task<>()> initializePushMessaging;
  // Where the window's size and maximised state are kept between runs; none
  // keeps nothing.
  std::function<std::shared_ptr<platform::storage::Preferences>()> windowPreferences;
};

class Startup {
 public:
  // The dependencies of a real run.
  static StartupDependencies defaults();

  // Runs the whole sequence; the objects it makes live in the returned
  // Startup for the rest of the process.
  static QCoro::Task<StartupOutcome> run(StartupDependencies deps);

  static Startup *current();
  ~Startup();

  StartupOutcome outcome() const { return outcome_; }
  AppWindow *window() const { return window_.get(); }
  platform::state::ProviderContainer *container() const { return container_.get(); }
  const std::shared_ptr<DataEncryptionServiceImpl> &encryption() const { return encryption_; }

  // Tests end the current run (window, container) before the next one.
  static void resetForTests();

  // Ends the run while the Qt application still exists: remembers the
  // window's geometry, then releases the container (its services unhook from
  // Qt) and the window. Connected to the application's aboutToQuit.
  static void shutdown();

 private:
  Startup() = default;
  void showMessage(int icon, const QString &color, const QString &title, const QString &message);

  StartupOutcome outcome_ = StartupOutcome::running;
  std::unique_ptr<AppWindow> window_;
  std::shared_ptr<platform::storage::SecureStorage> storage_;
  std::shared_ptr<platform::storage::Preferences> windowPreferences_;
  std::shared_ptr<DataEncryptionServiceImpl> encryption_;
  std::unique_ptr<platform::state::ProviderContainer> container_;
};

}  // namespace sarvel
