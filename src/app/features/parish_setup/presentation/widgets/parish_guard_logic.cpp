/*
 * Decides what the guard does with a setup state: schedule the wizard, provision the account,
 * start a synchronisation. handleParishState() is the entry; it starts provisioning and the
 * bootstrap at most once each, while the wizard goes through a timer to runWizardCheck(), which
 * looks for signs that the parish is already set up before it opens anything. After the
 * synchronisation runHealthCheck() fills gaps in the stored configuration. Both coroutines run
 * detached with a pointer to the logic, so they check the alive_ token after a wait before they
 * touch it.
 */
#include "features/parish_setup/presentation/widgets/parish_guard_logic.h"

#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"

namespace sarvel {

namespace {

bool guardLogicNamed(const ParishConfiguration &c) { return !isPlaceholderParishName(c.name()); }

// A configuration without an owner fits anybody. One owned by "u1" fits only the signed-in user
// "u1", and does not fit when nobody is signed in.
bool guardLogicOwnedBy(const ParishConfiguration &c, const std::optional<QString> &userId) {
  return !c.userId() || (userId && *c.userId() == *userId);
}

bool guardLogicCurrentIsNamed(const std::optional<ParishConfiguration> &current) {
  return current && !current->id().isEmpty() && guardLogicNamed(*current);
}

bool guardLogicFlag(const std::shared_ptr<platform::storage::Preferences> &prefs, const QString &key) {
  return prefs && prefs->getBool(key).value_or(false);
}

// The waits below run detached from the guard, with their own copies of what they call.
// Both stop when the guard went meanwhile: what they call reads its container.
QCoro::Task<> guardLogicProvision(std::weak_ptr<bool> alive, std::function<std::optional<QString>()> signedInUserId,
                                  std::function<QCoro::Task<>(QString)> provision) {
  // Gives way first, so the guard may be gone by the time this goes on.
  co_await platform::system::delay(0);
  if (alive.expired()) co_return;
  try {
    const auto userId = signedInUserId ? signedInUserId() : std::nullopt;
    if (!userId || !provision) co_return;
    auto running = provision(*userId);
    co_await running;
  } catch (...) {
    // Provisioning is asked again by the next guard; nothing here depends on it.
  }
}

QCoro::Task<> guardLogicStore(std::weak_ptr<bool> alive, std::function<QCoro::Task<>(ParishConfiguration)> store,
                              ParishConfiguration repaired) {
  co_await platform::system::delay(0);
  if (alive.expired()) co_return;
  try {
    if (!store) co_return;
    auto running = store(std::move(repaired));
    co_await running;
  } catch (...) {
    // The repair is tried again by the next guard.
  }
}

}  // namespace

ParishGuardLogic::ParishGuardLogic(ParishGuardEnvironment environment) : env_(std::move(environment)) {}

// Expires the weak pointers that the timer and the detached waits hold, before any member is
// destroyed.
ParishGuardLogic::~ParishGuardLogic() { alive_.reset(); }

std::optional<ParishSetupState> ParishGuardLogic::setupState() const {
  if (!env_.setupValue) return std::nullopt;
  const auto value = env_.setupValue();
  if (value.hasError()) return std::nullopt;
  return value.valueOrNull();
}

bool ParishGuardLogic::needsParishSetup(const std::optional<ParishSetupState> &state) const {
  if (env_.isParishioner && env_.isParishioner()) return false;
  if (env_.isOperator && env_.isOperator()) return false;
  if (!state || state->isLoading) return false;
  // A named current parish ends the question even while the setup state still holds the
  // placeholder.
  if (env_.currentParish && guardLogicCurrentIsNamed(env_.currentParish())) return false;
  // The placeholder a new account's parish carries is not set up yet either.
  return state->parishConfiguration && isPlaceholderParishName(state->parishConfiguration->name());
}

void ParishGuardLogic::handleParishState(const platform::state::AsyncValue<ParishSetupState> &value) {
  if (!alive_ || value.isLoading()) return;
  std::optional<ParishSetupState> state;
  if (!value.hasError()) state = value.valueOrNull();
  if (needsParishSetup(state)) {
    ensureWizardScheduled();
    if (!provisioningStarted_) {
      provisioningStarted_ = true;
      platform::state::detach(guardLogicProvision(alive_, env_.signedInUserId, env_.provision));
    }
  }
  // Waits for the first state with a configuration, because the health check after the
  // synchronisation works on it.
  if (!bootstrapStarted_ && state && state->parishConfiguration) {
    bootstrapStarted_ = true;
    platform::state::detach(runBootstrap(this, alive_));
  }
}

void ParishGuardLogic::applicationResumed() {
  if (!env_.onAppResume) return;
  try {
    env_.onAppResume();
  } catch (...) {
    // The controller reports its own failures.
  }
}

void ParishGuardLogic::ensureWizardScheduled() {
  // One of these flags is set from the scheduling until the outcome is known, which keeps a burst
  // of state changes from opening two wizards.
  if (wizardOpen_ || wizardScheduled_ || setupSettled_ || !alive_) return;
  wizardScheduled_ = true;
  std::weak_ptr<bool> alive = alive_;
  wizardTimer_.startSingleShot(env_.wizardDelayMs, [this, alive] {
    if (alive.expired()) return;
    platform::state::detach(runWizardCheck(this, alive));
  });
}

void ParishGuardLogic::markCompleted(const std::optional<QString> &userId) {
  if (!userId) return;
  if (auto prefs = env_.preferences ? env_.preferences() : nullptr)
    prefs->setBool(QLatin1String(kParishSetupCompletedPrefix) + *userId, true);
}

QCoro::Task<> ParishGuardLogic::runWizardCheck(ParishGuardLogic *self, std::weak_ptr<bool> alive) {
  // Every wait lets other events in: the guard may be gone or the flags changed after it.
  auto stillWanted = [&alive, self] {
    if (alive.expired()) return false;
    if (self->wizardOpen_ || self->setupSettled_) {
      self->wizardScheduled_ = false;
      return false;
    }
    return true;
  };
  auto settle = [self] {
    self->wizardScheduled_ = false;
    self->setupSettled_ = true;
  };
  if (!stillWanted()) co_return;
  if (self->env_.currentParish && guardLogicCurrentIsNamed(self->env_.currentParish())) {
    settle();
    co_return;
  }

  const std::optional<QString> userId = self->env_.signedInUserId ? self->env_.signedInUserId() : std::nullopt;
  std::shared_ptr<platform::storage::Preferences> prefs;
  try {
    // Unreadable preferences leave prefs null: both flags then read as false and the check goes on
    // to the configurations.
    prefs = self->env_.preferences ? self->env_.preferences() : nullptr;
  } catch (...) {
  }
  if (userId && (guardLogicFlag(prefs, QLatin1String(kParishSetupCompletedPrefix) + *userId) ||
                 guardLogicFlag(prefs, QLatin1String(kParishSetupSkippedPrefix) + *userId))) {
    settle();
    co_return;
  }

  std::optional<ParishConfiguration> local;
  try {
    if (self->env_.localConfiguration) {
      auto reading = self->env_.localConfiguration();
      local = co_await reading;
    }
  } catch (...) {
    local.reset();
  }
  if (!stillWanted()) co_return;
  // The stored configuration may belong to another account, so the name and the owner must both
  // fit.
  if (local && guardLogicNamed(*local) && guardLogicOwnedBy(*local, userId)) {
    if (userId && prefs) {
      prefs->setBool(QLatin1String(kParishSetupCompletedPrefix) + *userId, true);
      prefs->setString(QLatin1String(kSelectedParishPrefix) + *userId, local->id());
      const QString primaryKey = QLatin1String(kPrimaryParishPrefix) + *userId;
      // The selection is overwritten above, but a primary parish that is already stored stays.
      if (!prefs->contains(primaryKey)) prefs->setString(primaryKey, local->id());
    }
    if (self->env_.adopt) self->env_.adopt(*local);
    settle();
    co_return;
  }

  if (userId && self->env_.remoteConfigurationName) {
    std::optional<QString> remoteName;
    try {
      auto asking = self->env_.remoteConfigurationName(*userId);
      remoteName = co_await asking;
    } catch (...) {
      remoteName.reset();
    }
    if (!stillWanted()) co_return;
    // A real remote name settles the matter, yet nothing is adopted here, as only the name was
    // fetched.
    if (remoteName && !isPlaceholderParishName(*remoteName)) {
      self->markCompleted(userId);
      settle();
      co_return;
    }
  }

  // Reads the state afresh, since it may have received a real name during the waits above.
  if (const auto state = self->setupState(); state && state->parishConfiguration &&
                                             !isPlaceholderParishName(state->parishConfiguration->name()) &&
                                             guardLogicOwnedBy(*state->parishConfiguration, userId)) {
    self->markCompleted(userId);
    settle();
    co_return;
  }

  // Set before wizardScheduled_ is cleared and before the next wait, so that no state change in
  // between can schedule a second wizard.
  self->wizardOpen_ = true;
  self->wizardScheduled_ = false;
  try {
    bool ready = self->env_.navigatorReady && self->env_.navigatorReady();
    if (!ready) {
      // The window may not be visible yet and gets one more chance after the delay. If that fails,
      // the flags are cleared without settling, so a later state can schedule the wizard again.
      co_await platform::system::delay(kNavigatorRetryMs);
      if (alive.expired()) co_return;
      ready = self->env_.navigatorReady && self->env_.navigatorReady();
    }
    if (!ready || !self->env_.showWizard) {
      self->wizardOpen_ = false;
      co_return;
    }
    auto showing = self->env_.showWizard();
    co_await showing;
    if (alive.expired()) co_return;
    // If setup is still needed after the wizard closes, no flag is stored and a later guard may
    // offer it again; otherwise completion is stored for the user.
    if (self->needsParishSetup(self->setupState())) {
      // Not offered again while this guard lives.
      self->setupSettled_ = true;
    } else {
      self->markCompleted(userId);
    }
  } catch (...) {
    if (alive.expired()) co_return;
  }
  // Reached after a failure as well, so an exception does not leave the wizard marked as open.
  self->wizardOpen_ = false;
}

QCoro::Task<> ParishGuardLogic::runBootstrap(ParishGuardLogic *self, std::weak_ptr<bool> alive) {
  co_await platform::system::delay(0);
  if (alive.expired()) co_return;
  try {
    if (self->env_.synchronizeAll) {
      auto syncing = self->env_.synchronizeAll();
      co_await syncing;
    }
  } catch (...) {
    // Without a completed synchronisation the stored configuration is not repaired.
    co_return;
  }
  if (alive.expired()) co_return;
  self->runHealthCheck();
}

void ParishGuardLogic::runHealthCheck() {
  if (healthCheckDone_ || !alive_) return;
  // Marked done before the checks, so an early return also uses up the one run.
  healthCheckDone_ = true;
  const auto state = setupState();
  if (!state || !state->parishConfiguration) return;
  const auto userId = env_.signedInUserId ? env_.signedInUserId() : std::nullopt;
  if (!userId) return;
  const ParishConfiguration &c = *state->parishConfiguration;
  if (c.userId() && c.modulesEnabled()) return;
  ParishConfiguration::Modules modules;
  for (const char *key : {"baptisms", "confirmations", "marriages", "funerals", "documents", "intentions"})
    modules.insert(QLatin1String(key), true);
  ParishConfiguration::Changes changes;
  // Existing values are kept and only gaps are filled: a configuration without an owner but with
  // modules gets the signed-in user's id and keeps its modules; one without modules gets all six
  // switched on.
  changes.userId = std::optional<QString>(c.userId() ? *c.userId() : *userId);
  changes.modulesEnabled = std::optional<ParishConfiguration::Modules>(c.modulesEnabled() ? *c.modulesEnabled() : modules);
  platform::state::detach(guardLogicStore(alive_, env_.storeConfiguration, c.copyWith(changes)));
}

}  // namespace sarvel
