#pragma once

// The parish guard's decisions for a signed-in user: whether the parish still
// needs setting up (and then the setup wizard, once, 1.5 s later by default, unless a
// cheaper test finds the parish set up after all), provisioning of the
// account's resources, and the start-up bootstrap (a full synchronisation,
// then a one-time repair of a configuration stored without owner or modules).

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/state/async_value.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace platform::storage {
class Preferences;
}

// How long after a parish state that needs the setup the wizard opens.
inline constexpr qint64 kParishGuardWizardDelayMs = 1500;

// What the guard reads and starts. Each task-returning hook must not depend
// on the hook object staying alive once it has returned its task.
struct ParishGuardEnvironment {
  qint64 wizardDelayMs = kParishGuardWizardDelayMs;
  std::function<bool()> isParishioner;
  std::function<bool()> isOperator;
  std::function<std::optional<ParishConfiguration>()> currentParish;
  // The user signed in to the back-end client.
  std::function<std::optional<QString>()> signedInUserId;
  std::function<std::shared_ptr<platform::storage::Preferences>()> preferences;
  std::function<platform::state::AsyncValue<ParishSetupState>()> setupValue;
  // The local configuration; may throw.
  std::function<QCoro::Task<std::optional<ParishConfiguration>>()> localConfiguration;
  // The back end's "name" of the user's configuration; may throw.
  std::function<QCoro::Task<std::optional<QString>>(QString userId)> remoteConfigurationName;
  // Makes a configuration the selected and current parish.
  std::function<void(const ParishConfiguration &)> adopt;
  // Whether there is a window on screen to show the wizard over.
  std::function<bool()> navigatorReady;
  // Shows the setup wizard as a modal dialog and resolves when it closes.
  std::function<QCoro::Task<>()> showWizard;
  std::function<QCoro::Task<>(QString userId)> provision;
  std::function<QCoro::Task<>()> synchronizeAll;
  std::function<QCoro::Task<>(ParishConfiguration)> storeConfiguration;
  std::function<void()> onAppResume;
};

class ParishGuardLogic {
 public:
  static constexpr qint64 kWizardDelayMs = kParishGuardWizardDelayMs;
  static constexpr qint64 kNavigatorRetryMs = 500;

  explicit ParishGuardLogic(ParishGuardEnvironment environment);
  ~ParishGuardLogic();
  ParishGuardLogic(const ParishGuardLogic &) = delete;
  ParishGuardLogic &operator=(const ParishGuardLogic &) = delete;

  void handleParishState(const platform::state::AsyncValue<ParishSetupState> &value);
  void applicationResumed();
  bool needsParishSetup(const std::optional<ParishSetupState> &state) const;

  qint64 wizardDelayMs() const { return env_.wizardDelayMs; }
  bool wizardScheduled() const { return wizardScheduled_; }
  bool wizardOpen() const { return wizardOpen_; }
  bool setupSettled() const { return setupSettled_; }
  bool bootstrapStarted() const { return bootstrapStarted_; }
  bool healthCheckDone() const { return healthCheckDone_; }
  bool provisioningStarted() const { return provisioningStarted_; }

 private:
  void ensureWizardScheduled();
  static QCoro::Task<> runWizardCheck(ParishGuardLogic *self, std::weak_ptr<bool> alive);
  static QCoro::Task<> runBootstrap(ParishGuardLogic *self, std::weak_ptr<bool> alive);
  static QCoro::Task<> runProvisioning(ParishGuardLogic *self, std::weak_ptr<bool> alive);
  void runHealthCheck();
  void markCompleted(const std::optional<QString> &userId);
  std::optional<ParishSetupState> setupState() const;

  ParishGuardEnvironment env_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  platform::system::Timer wizardTimer_;
  bool wizardScheduled_ = false;
  bool wizardOpen_ = false;
  bool setupSettled_ = false;
  bool bootstrapStarted_ = false;
  bool healthCheckDone_ = false;
  bool provisioningStarted_ = false;
};

}  // namespace sarvel
