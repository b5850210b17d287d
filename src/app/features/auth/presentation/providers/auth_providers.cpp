#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

using platform::state::Ref;

struct AuthNotifier::Impl {};

AuthNotifier::AuthNotifier() : d_(new Impl) {}
AuthNotifier::~AuthNotifier() { delete d_; }

QCoro::Task<std::optional<User>> AuthNotifier::build() { co_return std::nullopt; }
QCoro::Task<> AuthNotifier::signIn(QString, QString) { co_return; }
QCoro::Task<> AuthNotifier::signInWithBiometrics(QString, QString) { co_return; }
QCoro::Task<> AuthNotifier::saveBiometricCredentials(QString, QString) { co_return; }
QCoro::Task<> AuthNotifier::signInWithGoogle() { co_return; }
QCoro::Task<> AuthNotifier::signUp(QString, QString, std::optional<QString>, Json) { co_return; }
QCoro::Task<> AuthNotifier::sendPasswordResetEmail(QString) { co_return; }
QCoro::Task<> AuthNotifier::prewarmDashboard() { co_return; }

QCoro::Task<> AuthNotifier::signOut() {
  const Ref r = ref();
  if (!r.mounted()) co_return;
  r.notifier(is2FAEnabledProvider).set(TwoFactorState::unknown);
  r.notifier(is2FAVerifiedInSessionProvider).set(false);
  setData(std::nullopt);
  co_return;
}

const platform::state::AsyncNotifierProvider<AuthNotifier> authNotifierProvider("authNotifierProvider");

std::optional<User> signedInUser(const AuthState &state) {
  const auto &value = state.valueOrNull();
  if (!value || !*value || (*value)->isEmpty()) return std::nullopt;
  return **value;
}

const platform::state::StateProvider<TwoFactorState> is2FAEnabledProvider("is2FAEnabledProvider",
                                                                          TwoFactorState::unknown);
const platform::state::StateProvider<bool> is2FAVerifiedInSessionProvider("is2FAVerifiedInSessionProvider", false);

const platform::state::Provider<QString> currentUserRoleProvider("currentUserRoleProvider", [](const Ref &ref) {
  const auto user = signedInUser(ref.watch(authNotifierProvider));
  return user ? QStringLiteral("parish") : QStringLiteral("guest");
});

const platform::state::Provider<bool> isParishionerUserProvider("isParishionerUserProvider", [](const Ref &ref) {
  return ref.watch(currentUserRoleProvider) == QLatin1String("parishioner");
});

const platform::state::Provider<ParishionerHomeParishInfo> parishionerHomeParishProvider(
    "parishionerHomeParishProvider", [](const Ref &) {
      return ParishionerHomeParishInfo{QStringLiteral("parish-default"),
                                       QStringLiteral("Parafia Narodzenia Najświętszej Maryi Panny"),
                                       QStringLiteral("Warszawa"), QStringLiteral("Archidiecezja Warszawska")};
    });

const platform::state::Provider<ParishionerHomeParishInfo> activeVisitedParishProvider(
    "activeVisitedParishProvider", [](const Ref &ref) { return ref.watch(parishionerHomeParishProvider); });

const platform::state::Provider<bool> authChangeInitializerProvider("authChangeInitializerProvider",
                                                                    [](const Ref &) { return true; });

}  // namespace sarvel
