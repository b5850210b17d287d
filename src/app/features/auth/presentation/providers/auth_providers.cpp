#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

using platform::state::Ref;

QCoro::Task<std::optional<User>> AuthNotifier::build() { co_return std::nullopt; }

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

const platform::state::Provider<bool> isParishionerUserProvider("isParishionerUserProvider", [](const Ref &ref) {
  const auto user = signedInUser(ref.watch(authNotifierProvider));
  return user && user->role == QLatin1String("parishioner");
});

const platform::state::Provider<ParishionerHomeParishInfo> activeVisitedParishProvider(
    "activeVisitedParishProvider", [](const Ref &) {
      return ParishionerHomeParishInfo{QString(), QStringLiteral("Parafia"), QString(), QString()};
    });

const platform::state::Provider<bool> authChangeInitializerProvider("authChangeInitializerProvider",
                                                                    [](const Ref &) { return true; });

}  // namespace sarvel
