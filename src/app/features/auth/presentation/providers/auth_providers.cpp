/*
 * Keeps the app's sign-in state and holds the user's data back until the second factor allows it.
 * Users arrive on the stream that build() subscribes to; handleUser() moves the shared user scope,
 * schedules the first synchronisation and the second-factor check, then publishes. The sign-in
 * calls report loading and failures themselves and leave a new user to that stream. Database
 * warm-up, synchronisation and dashboard loading wait in whenSessionUnlocked() for the flag, its
 * owner and the session's verification. Separately, authChangeInitializerProvider follows the
 * client's auth events and moves the same scope, so late callbacks compare it with their own user.
 */
#include "features/auth/presentation/providers/auth_providers.h"

#include <QCoreApplication>
#include <QObject>
#include <coroutine>
#include <memory>
#include <vector>

#include "core/error/failures.h"
#include "core/providers/repository_providers.h"
#include "core/parish/parish_providers.h"
#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "features/auth/data/repositories/auth_repository_impl.h"
#include "features/auth/data/services/oauth_browser.h"
#include "features/auth/domain/services/user_session_reset_service.h"
#include "features/auth/domain/usecases/get_current_user.h"
#include "features/auth/domain/usecases/sign_in.h"
#include "features/auth/domain/usecases/sign_out.h"
#include "features/auth/domain/usecases/sign_up.h"
#include "features/auth/presentation/providers/auth_repository_providers.h"
#include "features/auth/presentation/providers/last_sign_in_identifier.h"
#include "features/dashboard/presentation/providers/dashboard_init_provider.h"
#include "features/data_sync/domain/services/sync_entry_points.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/data/repositories/parish_configuration_repository_impl.h"
#include "features/security/data/biometric_auth_service.h"
#include "core/parish/providers/parish_image_store.h"
#include "features/security/data/two_factor_auth_service.h"
#include "features/security/data/two_factor_backend_flag.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/supabase_client.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::backend::AuthChangeEvent;
using platform::backend::AuthClient;
using platform::backend::SupabaseClient;
using platform::state::ProviderContainer;
using platform::state::ProviderSubscription;
using platform::state::Ref;
using platform::state::Subscription;
using platform::system::printLine;

namespace {

constexpr char kBiometricIdentifierKey[] = "biometric_identifier";
constexpr char kBiometricPasswordKey[] = "biometric_password";
// The longest that build() waits for the user stream. After it the build ends with no user, and a
// user who arrives later is published as a state change.
constexpr qint64 kFirstValueTimeoutMs = 4000;
constexpr qint64 kFirstSyncDelayMs = 500;
// The longest that a password sign-in waits for the dashboard once the credentials are accepted.
// The loading itself is not stopped when this time is up.
constexpr qint64 kDashboardPrewarmMs = 4000;

// The user whose second-factor flag is in is2FAEnabledProvider.
const platform::state::StateProvider<QString> twoFactorFlagOwnerProvider("twoFactorFlagOwnerProvider", QString());

// Fired once; its waiters resume on the next turn of the event loop, never
// inside the caller that fires it.
class OneShot {
 public:
  bool fired() const { return fired_; }
  void fire() {
    // A second call does nothing, so a listener and a time limit can share one shot and whichever
    // comes later is harmless.
    if (fired_) return;
    fired_ = true;
    // The list is emptied before the handles are queued, so no coroutine can be resumed twice.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    for (auto handle : waiters)
      QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
  }
  // Holds a plain pointer, so the OneShot must outlive the wait. Waiting coroutines keep a
  // shared_ptr to it in a local variable for that reason. A shot that has already fired does not
  // suspend the coroutine at all.
  struct Awaiter {
    OneShot *shot;
    bool await_ready() const noexcept { return shot->fired_; }
    void await_suspend(std::coroutine_handle<> handle) { shot->waiters_.push_back(handle); }
    void await_resume() const noexcept {}
  };
  Awaiter wait() { return Awaiter{this}; }

 private:
  bool fired_ = false;
  std::vector<std::coroutine_handle<>> waiters_;
};

// Turns a provider that throws into a null pointer, so that callers test for a missing back end
// instead of catching.
std::shared_ptr<SupabaseClient> clientOf(ProviderContainer &c) {
  try {
    return c.read(supabaseProvider);
  } catch (...) {
    return nullptr;
  }
}

// A session is unlocked once its user's second factor is known to be off,
// or on and verified in this session.
bool sessionUnlocked(ProviderContainer &c, const QString &userId) {
  // Work scheduled for one user must not see the session of the next, so a user who is no longer
  // in scope counts as locked.
  if (userId.isEmpty() || UserScopeController::instance().userId() != userId) return false;
  // The flag can still be the previous user's just after a change of user. Until
  // loadTwoFactorFlag() has named this user as its owner, it proves nothing.
  if (c.read(twoFactorFlagOwnerProvider) != userId) return false;
  const TwoFactorState flag = c.read(is2FAEnabledProvider);
  // The unknown state matches neither case and so stays locked: off unlocks at once, on needs the
  // verification as well.
  return flag == TwoFactorState::off || (flag == TwoFactorState::on && c.read(is2FAVerifiedInSessionProvider));
}

// Runs `work` (after the current step) once the session of userId is
// unlocked; forgotten when another user takes the scope first.
void whenSessionUnlocked(ProviderContainer &c, const QString &userId, std::function<void()> work) {
  // The container is reached through a plain pointer, which may be used only while this lifetime
  // token has not expired.
  std::weak_ptr<bool> alive = c.lifetime();
  ProviderContainer *container = &c;
  // Even an unlocked session gets its work deferred, so the work never runs inside the caller,
  // whichever branch is taken.
  if (sessionUnlocked(c, userId)) {
    c.defer([alive, work] {
      if (!alive.expired()) work();
    });
    return;
  }
  // Shared by the three callbacks. The subscriptions stored here hold callbacks that in turn hold
  // this object, which keeps it alive after the function returns, until clear() breaks the circle.
  struct Waiter {
    std::vector<ProviderSubscription> subscriptions;
    bool done = false;
  };
  auto waiter = std::make_shared<Waiter>();
  auto check = [waiter, alive, container, userId, work](const auto &, const auto &) {
    if (waiter->done || alive.expired()) return;
    const bool otherUser = UserScopeController::instance().userId() != userId;
    const bool unlocked = !otherUser && sessionUnlocked(*container, userId);
    // Same user, still locked: keep listening. A change of user ends the wait without running the
    // work, but it is noticed only when one of the three providers changes.
    if (!otherUser && !unlocked) return;
    // Set before the deferred step, because another of the three providers may change before that
    // step runs and would otherwise queue the work twice.
    waiter->done = true;
    // The subscriptions hold this very callback: end them after it returns.
    container->defer([waiter, alive, unlocked, work] {
      waiter->subscriptions.clear();
      if (unlocked && !alive.expired()) work();
    });
  };
  // Any of the three values can be the last one to unlock the session, so each needs a listener.
  // With the second factor on, for example, it is the verification that comes last.
  waiter->subscriptions.push_back(c.listen(is2FAEnabledProvider, check));
  waiter->subscriptions.push_back(c.listen(is2FAVerifiedInSessionProvider, check));
  waiter->subscriptions.push_back(c.listen(twoFactorFlagOwnerProvider, check));
}

// The scope name must be the one captured before the user changed. If the current scope already
// has another name, the provider is left alone.
void closeDatabaseOf(ProviderContainer &c, const QString &scope) {
  // A change of scope has replaced (and closed) that database already:
  // closing again would open the new scope's file a second time while the
  // first connection may still hold it.
  if (UserScopeController::instance().databaseScope() == scope) c.invalidate(appDatabaseProvider);
  printLine(QStringLiteral("[Auth] Database closed for scope: ") + scope + QStringLiteral(" (data preserved)"));
}

// Opens the current scope's database early; every error is ignored.
void warmUpDatabase(ProviderContainer &c) {
  std::weak_ptr<bool> alive = c.lifetime();
  ProviderContainer *container = &c;
  c.defer([alive, container] {
    if (alive.expired()) return;
    try {
      // Read only for its effect of opening the database; the result is dropped.
      container->read(appDatabaseProvider);
    } catch (...) {
    }
  });
}

// The parish's logo and signature, once the first synchronisation brought
// its configuration; every error is ignored.
QCoro::Task<> syncParishFiles(ProviderContainer *c, std::weak_ptr<bool> alive) {
  std::optional<ParishConfiguration> config;
  try {
    auto repository = c->read(parishConfigurationRepositoryProvider);
    auto reading = repository->getParishConfiguration();
    config = co_await reading;
  } catch (...) {
    co_return;
  }
  // No configuration means there are no files to fetch. The lifetime is checked again after each
  // wait that is followed by more use of the container.
  if (!config || alive.expired()) co_return;
  if (config->logoPath()) {
    auto logo = syncLogoWithRemote(c, config->logoPath());
    co_await logo;
    if (alive.expired()) co_return;
  }
  if (config->signaturePath()) {
    auto signature = syncSignatureWithRemote(c, config->signaturePath());
    co_await signature;
  }
}

// Started without being awaited, so it takes its arguments by value and outlives the call that
// started it. One token guards the container pointer, the other ends with the notifier.
QCoro::Task<> runFirstSync(ProviderContainer *c, std::weak_ptr<bool> alive, std::weak_ptr<bool> notifierLife,
                           QString userId) {
  co_await platform::system::delay(kFirstSyncDelayMs);
  // The user may have signed out or changed during the delay, and the synchronisation must not
  // start for somebody else.
  if (alive.expired() || notifierLife.expired() || UserScopeController::instance().userId() != userId) co_return;
  try {
    auto controller = c->read(backgroundSyncControllerProvider);
    auto pending = controller->triggerImmediateSync(QStringLiteral("auth_login"), true);
    co_await pending;
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthNotifier] First synchronisation failed: ") + QString::fromUtf8(e.what()));
  }
  // Reached after a logged failure too: the parish files are tried even if the synchronisation did
  // not succeed.
  if (alive.expired() || notifierLife.expired()) co_return;
  auto syncing = syncParishFiles(c, alive);
  co_await syncing;
}

QCoro::Task<> runInitializerSync(ProviderContainer *c, std::weak_ptr<bool> alive, QString event) {
  printLine(QStringLiteral("[AuthInitializer] Synchronizuję dane po zdarzeniu sesji (") + event +
            QStringLiteral(")..."));
  try {
    auto sync = c->read(improvedSyncServiceProvider);
    auto syncing = sync->synchronizeAll();
    co_await syncing;
    // The setup is reloaded only after the synchronisation, so that it reads what was just brought
    // in. A container that ended meanwhile must not be touched.
    if (alive.expired()) co_return;
    auto reloading = c->notifier(parishSetupNotifierProvider).reload();
    co_await reloading;
    printLine(QStringLiteral("[AuthInitializer] Sukces synchronizacji i konfiguracji parafii."));
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthInitializer] Błąd synchronizacji: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    printLine(QStringLiteral("[AuthInitializer] Błąd synchronizacji: unknown error"));
  }
}

// Wraps a returned failure as an exception, the form in which errors from the user stream arrive,
// so the state carries both in the same way.
AuthState errorState(const Failure &failure) {
  return AuthState::error(std::make_exception_ptr(failure));
}

}  // namespace

struct AuthNotifier::Impl {
  AuthNotifierOptions options;
  std::shared_ptr<SignIn> signIn;
  std::shared_ptr<SignUp> signUp;
  std::shared_ptr<SignOut> signOut;
  std::shared_ptr<GetCurrentUser> getCurrentUser;
  Subscription userSubscription;
  // The user for whom the first synchronisation was already scheduled. Cleared when the user is
  // gone, so that signing in again synchronises again.
  std::optional<QString> lastAutoSyncUserId;
  // What the user typed at the last password sign-in (a phone number stays
  // a phone number on the sign-in page after sign-out).
  QString typedIdentifier;
  // Set by signOut() and cleared by the next signed-in user. It lets handleUser() tell a requested
  // sign-out from a session that ended by itself.
  bool explicitSignOut = false;
  // Keeps a repeated build() from subscribing a second time.
  bool subscribed = false;
  ProviderContainer *container = nullptr;
  // Callbacks and coroutines hold this weakly. It expires when the notifier is destroyed, and they
  // must check it before they touch the notifier.
  std::shared_ptr<bool> life = std::make_shared<bool>(true);
  platform::system::Timer safetyTimer;
  // Until the first value (or the safety timer) the build is waiting.
  std::shared_ptr<OneShot> firstValue = std::make_shared<OneShot>();
  // The last published user, or empty when signed out. It is what build() returns, both after its
  // wait and when it runs again.
  std::optional<User> latest;
  std::exception_ptr firstError;
  // Counts the events of the user stream. A second-factor check remembers its number and gives up
  // once a later event has raised it.
  quint64 generation = 0;
};

AuthNotifier::AuthNotifier(AuthNotifierOptions options) : d_(new Impl) { d_->options = options; }
AuthNotifier::~AuthNotifier() { delete d_; }

void AuthNotifier::publish(std::optional<User> user) {
  // Recorded even when the state is set directly below: a value that arrives between the firing
  // and the resumption of build() is then also the one build() returns, instead of an older one.
  d_->latest = user;
  if (!d_->firstValue->fired()) {
    // The waiting build hands it on as its result.
    d_->safetyTimer.stop();
    d_->firstValue->fire();
    return;
  }
  // From here on the build no longer waits for a value, so the change has to be set on the state
  // itself.
  setData(std::move(user));
}

QCoro::Task<std::optional<User>> AuthNotifier::build() {
  const Ref r = ref();
  Impl *d = d_;
  d->container = &r.container();
  // Tests start signed out and without a subscription. The use cases stay null too, so signIn()
  // and signUp() return early.
  if (isTestEnvironment()) co_return std::nullopt;
  if (d->subscribed) co_return std::optional<User>(d->latest);
  d->subscribed = true;
  try {
    d->signIn = r.read(signInProvider);
    d->signUp = r.read(signUpProvider);
    d->signOut = r.read(signOutProvider);
    d->getCurrentUser = r.read(getCurrentUserProvider);
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthNotifier] No authentication service: ") + QString::fromUtf8(e.what()));
    // Without the services there is no stream to follow, and the app stays signed out instead of
    // showing an error.
    co_return std::nullopt;
  }

  // If neither a user nor an error comes within 4000 ms, the shot fires with nothing recorded and
  // the build ends signed out.
  d->safetyTimer.startSingleShot(kFirstValueTimeoutMs, [d] {
    if (!d->firstValue->fired()) d->firstValue->fire();
  });

  // The "login-callback" of Google sign-in comes back through the browser bridge.
  try {
    std::weak_ptr<bool> life = d->life;
    AuthNotifier *self = this;
    r.read(oauthBrowserProvider)->setCallbackHandler([self, life](const QUrl &url) {
      if (life.expired()) return;
      // A coroutine lambda called on the spot. Its values are passed as parameters because these
      // are copied into the coroutine, while captures would die with the temporary lambda at the
      // first suspension.
      [](AuthNotifier *n, std::weak_ptr<bool> life, QUrl url) -> QCoro::Task<> {
        const Ref r = n->ref();
        if (!r.mounted()) co_return;
        auto repository = r.read(authRepositoryProvider);
        auto pending = repository->completeGoogleSignIn(url);
        const std::optional<Result<Unit>> outcome = co_await pending;
        if (life.expired() || !r.mounted()) co_return;
        // Only a failure is shown here. An empty outcome changes nothing, and on success the user
        // is published through handleUser().
        if (outcome && outcome->isFailure()) n->setState(errorState(outcome->failure()));
      }(self, life, url);
    });
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthNotifier] Google sign-in callback unavailable: ") + QString::fromUtf8(e.what()));
  }

  std::weak_ptr<bool> life = d->life;
  AuthNotifier *self = this;
  // From the first event on, handleUser() is the one place that publishes a signed-in user,
  // whichever way the sign-in was made.
  d->userSubscription = d->getCurrentUser->call().listen(
      [self, life](const User &user) {
        if (!life.expired()) self->handleUser(user);
      },
      [self, life](std::exception_ptr error) {
        if (life.expired()) return;
        // While the build waits, the error is kept for it to rethrow. The safety timer may still
        // go off later, but it finds the shot fired and does nothing.
        if (!self->d_->firstValue->fired()) {
          self->d_->firstError = error;
          self->d_->firstValue->fire();
          return;
        }
        self->setState(AuthState::error(error));
      });
  // The subscription ends with the notifier (a rebuild keeps following the same stream).

  auto shot = d->firstValue;
  // The local shared pointer keeps the shot alive during the wait even if the notifier is
  // destroyed. The mounted check that follows must therefore come before any use of d.
  co_await shot->wait();
  if (!r.mounted()) co_return std::nullopt;
  // Takes the error out while rethrowing it, so it is reported once.
  if (auto error = std::exchange(d->firstError, nullptr)) std::rethrow_exception(error);
  co_return std::optional<User>(d->latest);
}

void AuthNotifier::handleUser(const User &user) {
  Impl &d = *d_;
  if (!d.container) return;
  ProviderContainer &c = *d.container;
  auto &scope = UserScopeController::instance();
  // Both values must be read before updateUserId() changes the scope; the comparison and the
  // closing of the old database below depend on them.
  const std::optional<QString> previous = scope.userId();
  const QString previousScope = scope.databaseScope();
  const quint64 generation = ++d.generation;

  if (user.isNotEmpty()) {
    d.explicitSignOut = false;
    // A successful sign-in removes the note about why the last session ended.
    if (!c.read(signInNoticeProvider).isEmpty()) c.notifier(signInNoticeProvider).set(QString());
    // The same user reported again keeps the open data: no reset and no closed database. The
    // second factor is still checked anew below.
    if (previous && *previous == user.id) {
      scope.updateUserId(user.id);
    } else {
      // The previous user's state is dropped while the scope is still theirs. With no previous
      // user there is nothing to reset.
      if (previous) UserSessionResetService::resetWithRef(c);
      scope.updateUserId(user.id);
      c.invalidate(initialSyncCompleteProvider);
      closeDatabaseOf(c, previousScope);
    }
    // Nothing of the new user's data opens or moves before the second factor allows it.
    whenSessionUnlocked(c, user.id, [&c] { warmUpDatabase(c); });
    scheduleFirstSync(user.id);
    loadTwoFactorFlag(user.id, generation);
    // Published after the scope has moved, so whoever reacts to the new user already finds the
    // scope set to them.
    publish(user);
    return;
  }

  if (!d.explicitSignOut && previous && !isTestEnvironment()) {
    // An empty answer while the client still holds a session is transient.
    if (auto client = clientOf(c); client && client->auth().currentSession()) return;
  }
  // A session that ended without this desk asking (refused, expired, ended
  // elsewhere): the sign-in page says so rather than appearing unexplained.
  if (!d.explicitSignOut && previous && !previous->isEmpty())
    c.notifier(signInNoticeProvider)
        .set(QCoreApplication::translate("AuthNotifier", "Sesja została zakończona (wygasła lub zakończono ją na innym urządzeniu). Zaloguj się ponownie."));
  publish(std::nullopt);
  UserSessionResetService::resetWithRef(c);
  // Lets the same user get a first synchronisation again at the next sign-in.
  d.lastAutoSyncUserId.reset();
  // The database is closed here only after a sign-out through signOut(), not when the session
  // ended by itself.
  if (d.explicitSignOut && previous) closeDatabaseOf(c, previousScope);
}

void AuthNotifier::scheduleFirstSync(const QString &userId) {
  Impl &d = *d_;
  // One first synchronisation per user in a row: events for a, a schedule one, while a, b, a
  // schedule three, because b replaces the remembered user.
  if (userId.isEmpty() || d.lastAutoSyncUserId == userId) return;
  d.lastAutoSyncUserId = userId;
  ProviderContainer *c = d.container;
  std::weak_ptr<bool> alive = c->lifetime();
  std::weak_ptr<bool> life = d.life;
  whenSessionUnlocked(*c, userId, [c, alive, life, userId] { runFirstSync(c, alive, life, userId); });
}

void AuthNotifier::loadTwoFactorFlag(const QString &userId, quint64 generation) {
  [](AuthNotifier *self, std::weak_ptr<bool> life, ProviderContainer *c, QString userId,
     quint64 generation) -> QCoro::Task<> {
    // Tested after a wait, before its result is used. The lifetime comes first because the
    // notifier may be read only if it still exists.
    const auto stillCurrent = [self, life, userId, generation] {
      return !life.expired() && self->d_->generation == generation &&
             UserScopeController::instance().userId() == userId;
    };
    // Three answers are possible: on, off, or empty when the check failed. Empty must not be taken
    // for off.
    std::optional<bool> local;
    try {
      TwoFactorAuthService service(c->read(secureStorageProvider));
      auto pending = service.is2FAEnabled(userId);
      local = co_await pending;
    } catch (const std::exception &e) {
      printLine(QStringLiteral("[AuthNotifier] Second-factor check failed: ") + QString::fromUtf8(e.what()));
    }
    if (!stillCurrent()) co_return;
    // The back end's factor counts on every device: the user's authenticator
    // app holds the secret even where this keychain does not.
    std::optional<bool> remote;
    auto client = clientOf(*c);
    // The back end is asked only with a session for this very user. Otherwise remote stays empty
    // and the local record decides.
    if (hasBackendSession(client, userId)) {
      try {
        auto read = readBackendTwoFactorFlag(client, userId);
        remote = co_await read;
      } catch (const std::exception &e) {
        printLine(QStringLiteral("[AuthNotifier] Second-factor state unknown, checking again: ") +
                  QString::fromUtf8(e.what()));
      }
    } else if (!local) {
      printLine(QStringLiteral("[AuthNotifier] Second-factor state unknown, checking again: no back-end session"));
    }
    // Either side saying on is enough. Local off with remote on gives on; local empty with remote
    // off gives off; local off with remote empty gives off; both empty gives no answer.
    std::optional<bool> enabled;
    if (local.value_or(false) || remote.value_or(false))
      enabled = true;
    else if (remote)
      enabled = false;  // an unreadable keychain proves nothing: the back end's record decides
    else
      enabled = local;  // offline: this device's record
    if (!stillCurrent()) co_return;
    if (!enabled) {
      // Neither answered: the session stays locked and the check runs again.
      auto wait = platform::system::delay(self->d_->options.twoFactorRetryMs);
      co_await wait;
      // Starts over with the same generation, so a newer event of the user stream or a change of
      // user ends the chain of retries.
      if (stillCurrent()) self->loadTwoFactorFlag(userId, generation);
      co_return;
    }
    // The flag goes before its owner. In the reverse order, an off left by the previous user would
    // for a moment count as this user's and release the waiting work.
    c->notifier(is2FAEnabledProvider).set(*enabled ? TwoFactorState::on : TwoFactorState::off);
    c->notifier(twoFactorFlagOwnerProvider).set(userId);
    // Backup codes are migrated only for a user whose second factor is on. A failure there is
    // logged and leaves the flag as set.
    if (!*enabled) co_return;
    try {
      auto service = c->read(twoFactorAuthServiceProvider);
      auto migrate = service->migrateBackupCodes(userId);
      co_await migrate;
    } catch (const std::exception &e) {
      printLine(QStringLiteral("[AuthNotifier] Backup codes not migrated: ") + QString::fromUtf8(e.what()));
    }
  }(this, d_->life, d_->container, userId, generation);
}

QCoro::Task<> AuthNotifier::signIn(QString identifier, QString password) {
  const Ref r = ref();
  if (!r.mounted() || !d_->signIn) co_return;
  // After a success nothing here ends the loading state; that happens when the user stream
  // delivers the user.
  setState(AuthState::loading());
  auto useCase = d_->signIn;
  auto pending = useCase->call(SignInParams{identifier, password});
  const Result<Unit> result = co_await pending;
  if (!r.mounted()) co_return;
  if (result.isFailure()) {
    setState(errorState(result.failure()));
    co_return;
  }
  // Remembered only once the credentials were accepted. signOut() hands it to the sign-in page.
  d_->typedIdentifier = identifier.trimmed();
  // The password reaches the keychain only through the biometric opt-in.
  auto warming = prewarmDashboard();
  co_await warming;
}

QCoro::Task<> AuthNotifier::prewarmDashboard() {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  ProviderContainer *c = &r.container();
  try {
    // The figures open the user's database: while the second factor is pending they
    // start once it allows it, and the sign-in does not wait for them.
    const QString userId = UserScopeController::instance().userId().value_or(QString());
    // While locked, only a waiter is left behind and the sign-in goes on. Unlocked, the code below
    // waits for the figures.
    if (!sessionUnlocked(*c, userId)) {
      whenSessionUnlocked(*c, userId, [c] {
        try {
          (void)c->read(dashboardInitProvider);
        } catch (...) {
        }
      });
      co_return;
    }
    // This read also starts the loading. Figures that are already there, or have already failed,
    // need no wait.
    if (!c->read(dashboardInitProvider).isLoading()) co_return;
    auto shot = std::make_shared<OneShot>();
    // The subscription must stay in a local variable until the wait is over, or the end of the
    // loading would go unnoticed.
    ProviderSubscription subscription = c->listen(dashboardInitProvider, [shot](const auto &, const auto &value) {
      if (!value.isLoading()) shot->fire();
    });
    platform::system::Timer limit;
    // Ends the wait after 4000 ms if the dashboard is still loading by then.
    limit.startSingleShot(kDashboardPrewarmMs, [shot] { shot->fire(); });
    co_await shot->wait();
  } catch (...) {
    // A dashboard that cannot load does not hold up the sign-in.
  }
}

QCoro::Task<> AuthNotifier::saveBiometricCredentials(QString identifier, QString password) {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  try {
    auto storage = r.read(secureStorageProvider);
    // The two entries are written one after the other, and an exception from the first skips the
    // second. Failures are logged and not reported to the caller.
    auto first = storage->write(QString::fromLatin1(kBiometricIdentifierKey), identifier);
    co_await first;
    auto second = storage->write(QString::fromLatin1(kBiometricPasswordKey), password);
    co_await second;
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthNotifier] Błąd zapisu poświadczeń biometrycznych: ") + QString::fromUtf8(e.what()));
  }
}

QCoro::Task<> AuthNotifier::signInWithBiometrics(QString typedIdentifier, QString typedPassword) {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  setState(AuthState::loading());
  try {
    auto storage = r.read(secureStorageProvider);
    std::optional<QString> identifier, password;
    try {
      auto reading = storage->read(QString::fromLatin1(kBiometricIdentifierKey));
      identifier = co_await reading;
      auto readingPassword = storage->read(QString::fromLatin1(kBiometricPasswordKey));
      password = co_await readingPassword;
    } catch (...) {
      // An unreadable entry counts as absent.
    }
    if (!r.mounted()) co_return;
    // The typed pair steps in only when no identifier is stored and both typed values are more
    // than blanks. A stored identifier without a password is not completed from the typed one and
    // ends in the error below.
    if ((!identifier || identifier->trimmed().isEmpty()) && !typedIdentifier.trimmed().isEmpty() &&
        !typedPassword.trimmed().isEmpty()) {
      // Used for this attempt only; nothing here writes the typed pair to the storage.
      identifier = typedIdentifier.trimmed();
      password = typedPassword.trimmed();
    }
    if (!identifier || identifier->trimmed().isEmpty() || !password || password->trimmed().isEmpty()) {
      setState(errorState(ServerFailure(QCoreApplication::translate("AuthProviders", "Brak zapisanych danych biometrycznych. Wpisz e-mail i hasło i zaloguj się raz, aby uaktywnić biometrię."))));
      co_return;
    }
    auto biometrics = r.read(biometricAuthServiceProvider);
    auto naming = biometrics->getBiometricTypeName();
    const QString typeName = co_await naming;
    if (!r.mounted()) co_return;
    auto checking = biometrics->authenticate(QCoreApplication::translate("AuthProviders", "Zaloguj się do aplikacji Sarvel przy użyciu %1")
                                                        .arg(typeName));
    const bool accepted = co_await checking;
    if (!r.mounted()) co_return;
    // A refused or cancelled prompt is not an error: the state goes from loading back to signed
    // out without a message.
    if (!accepted) {
      setData(std::nullopt);
      co_return;
    }
    // The biometric check only releases the credentials. The sign-in itself is the ordinary
    // password one, which reports its own failures.
    auto signingIn = signIn(*identifier, *password);
    co_await signingIn;
  } catch (const std::exception &e) {
    if (r.mounted())
      setState(errorState(UnknownFailure(QCoreApplication::translate("AuthProviders", "Błąd logowania biometrią: %1").arg(QString::fromUtf8(e.what())))));
  }
}

QCoro::Task<> AuthNotifier::signInWithGoogle() {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  setState(AuthState::loading());
  Result<Unit> result = Unit{};
  try {
    auto repository = r.read(authRepositoryProvider);
    auto pending = repository->signInWithGoogle();
    result = co_await pending;
  } catch (...) {
    // An exception becomes a failure with a translated message, so both kinds of error leave
    // through the same line below.
    result = ServerFailure(AuthRepositoryImpl::translateAuthError(std::current_exception()));
  }
  // Success leaves the state loading. The sign-in is completed by the callback registered in
  // build() when the browser returns.
  if (r.mounted() && result.isFailure()) setState(errorState(result.failure()));
}

QCoro::Task<> AuthNotifier::signUp(QString email, QString password, std::optional<QString> phone, Json metadata) {
  const Ref r = ref();
  if (!r.mounted() || !d_->signUp) co_return;
  // A new attempt starts without the error of the last one.
  if (state().hasError()) {
    // Clears the error but keeps the user the state may still hold beside it.
    const auto kept = state().valueOrNull();
    setData(kept ? *kept : std::nullopt);
  }
  auto useCase = d_->signUp;
  auto pending = useCase->call(SignUpParams{email, password, phone, metadata});
  const Result<Unit> result = co_await pending;
  // Success is not announced here, and no loading state is set during the call.
  if (r.mounted() && result.isFailure()) setState(errorState(result.failure()));
}

QCoro::Task<> AuthNotifier::sendPasswordResetEmail(QString email) {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  try {
    auto repository = r.read(authRepositoryProvider);
    auto pending = repository->sendPasswordResetEmail(email);
    const Result<Unit> result = co_await pending;
    // The outcome is only logged and the state is not touched, so the page cannot learn from it
    // whether the request failed.
    if (result.isFailure())
      printLine(QStringLiteral("[AuthNotifier] Password reset request failed: ") + result.failure().message());
  } catch (const std::exception &e) {
    printLine(QStringLiteral("[AuthNotifier] Password reset request failed: ") + QString::fromUtf8(e.what()));
  }
}

QCoro::Task<> AuthNotifier::signOut() {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  ProviderContainer &c = r.container();
  // Must be set before the use case runs. Otherwise handleUser() could ignore the empty user while
  // the client still holds a session, or tell the user that the session had expired.
  d_->explicitSignOut = true;
  // Read before the reset below, while the state still holds the user.
  const auto leaving = signedInUser(state());
  // What was typed wins over the account's e-mail: after a sign-in with a phone number, the number
  // is offered again. With neither, the last identifier is left as it was.
  const QString identifier = !d_->typedIdentifier.isEmpty() ? d_->typedIdentifier
                             : leaving                      ? leaving->email.trimmed()
                                                            : QString();
  d_->typedIdentifier.clear();
  if (!identifier.isEmpty()) c.notifier(lastSignInIdentifierProvider).set(identifier);
  c.notifier(is2FAVerifiedInSessionProvider).set(false);
  // Unknown counts as locked, so waiting work stays held until the next user's second factor has
  // been checked.
  c.notifier(is2FAEnabledProvider).set(TwoFactorState::unknown);
  UserSessionResetService::resetWithRef(c);
  // Without the use case no sign-out request can be made, so the signed-out state is set directly.
  if (!d_->signOut) {
    setData(std::nullopt);
    co_return;
  }
  auto useCase = d_->signOut;
  auto pending = useCase->call(NoParams{});
  const Result<Unit> result = co_await pending;
  if (r.mounted() && result.isFailure()) setState(errorState(result.failure()));
}

QCoro::Task<> AuthNotifier::signOutForInactivity(int minutes) {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  // Set before signing out so that it is there when the sign-in page appears. handleUser() does
  // not replace it, because signOut() marks the sign-out as requested.
  r.container().notifier(signInNoticeProvider)
      .set(QCoreApplication::translate("AuthNotifier", "Wylogowano automatycznie po %n min bezczynności. Zaloguj się ponownie, aby kontynuować.", "", minutes));
  auto signingOut = signOut();
  co_await signingOut;
}

const platform::state::AsyncNotifierProvider<AuthNotifier> authNotifierProvider("authNotifierProvider");

std::optional<User> signedInUser(const AuthState &state) {
  const auto &value = state.valueOrNull();
  // Three cases count as signed out: a state without a value, a value without a user, and a user
  // that is empty.
  if (!value || !*value || (*value)->isEmpty()) return std::nullopt;
  return **value;
}

const platform::state::StateProvider<TwoFactorState> is2FAEnabledProvider("is2FAEnabledProvider",
                                                                          TwoFactorState::unknown);
// Holds for the current session only: signOut() sets it back to false, so the next sign-in has to
// verify again.
const platform::state::StateProvider<bool> is2FAVerifiedInSessionProvider("is2FAVerifiedInSessionProvider", false);
const platform::state::StateProvider<QString> lastSignInIdentifierProvider("lastSignInIdentifierProvider", QString());
const platform::state::StateProvider<QString> signInNoticeProvider("signInNoticeProvider", QString());

// Yields true when the auth events are connected and false when there is no client to follow.
const platform::state::Provider<bool> authChangeInitializerProvider(
    "authChangeInitializerProvider", [](const Ref &ref) {
      std::shared_ptr<SupabaseClient> client;
      try {
        client = ref.watch(supabaseProvider);
      } catch (...) {
        return false;  // no back end, no auth events
      }
      ProviderContainer *c = &ref.container();
      std::weak_ptr<bool> alive = c->lifetime();
      AuthClient *auth = &client->auth();
      // The auth client is also the context object, so Qt drops the connection when the client is
      // destroyed and the captured pointer is not used after that.
      auto connection = QObject::connect(
          auth, &AuthClient::authStateChanged, auth, [c, alive, auth](const platform::backend::AuthState &event) {
            if (alive.expired()) return;
            // The user named by the event's session comes first; the client's current user fills
            // in when the event carries none.
            QString userId = event.session ? event.session->user.id : QString();
            if (userId.isEmpty()) {
              const auto current = auth->currentUser();
              if (current) userId = current->id;
            }
            // Only resets the user's state; publishing the signed-out state is left to the
            // notifier.
            if (event.event == AuthChangeEvent::SignedOut) {
              UserSessionResetService::resetWithRef(*c);
              return;
            }
            // Other events, and events without a known user, neither move the scope nor start a
            // synchronisation.
            if ((event.event != AuthChangeEvent::SignedIn && event.event != AuthChangeEvent::InitialSession) ||
                userId.isEmpty())
              return;
            auto &scope = UserScopeController::instance();
            // Another user's state goes before the new scope opens.
            if (scope.userId() && *scope.userId() != userId) UserSessionResetService::resetWithRef(*c);
            scope.updateUserId(userId);
            // In tests the scope still follows the event, but no synchronisation is started.
            if (isTestEnvironment()) return;
            const QString eventName = platform::backend::authChangeEventName(event.event);
            whenSessionUnlocked(*c, userId, [c, alive, eventName] { runInitializerSync(c, alive, eventName); });
          });
      ref.onDispose([connection] { QObject::disconnect(connection); });
      return true;
    });

}  // namespace sarvel
