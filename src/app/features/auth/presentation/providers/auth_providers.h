#pragma once

// The signed-in state that the frame watches. The accounts subsystem
// replaces the inner working (session restore, sign-in, sign-out against the
// back end); the shapes here are what the router, menu and splash read.

#include <QString>
#include <optional>

#include "platform/state/provider_container.h"

namespace sarvel {

// The signed-in user as the application sees it. `role` is the role the
// back end assigns to the account (never metadata the user can edit).
struct User {
  QString id;
  QString email;
  QString role;
  bool isEmpty() const { return id.isEmpty(); }
  bool operator==(const User &o) const { return (isEmpty() && o.isEmpty()) || (id == o.id && email == o.email && role == o.role); }
};

using AuthState = platform::state::AsyncValue<std::optional<User>>;

class AuthNotifier : public platform::state::AsyncNotifier<std::optional<User>> {
 public:
  // Restores the session of an earlier run; none until the accounts subsystem provides one.
  QCoro::Task<std::optional<User>> build() override;
  // Clears the second-factor flags and the signed-in user.
  virtual QCoro::Task<> signOut();
};
extern const platform::state::AsyncNotifierProvider<AuthNotifier> authNotifierProvider;

// The signed-in user of a state: a user that is not the empty user, also
// when the state carries an error but still holds one from before.
std::optional<User> signedInUser(const AuthState &state);

// Whether the signed-in user has a second factor: unknown until the
// accounts subsystem has asked, then off or on.
enum class TwoFactorState { unknown, off, on };
extern const platform::state::StateProvider<TwoFactorState> is2FAEnabledProvider;
extern const platform::state::StateProvider<bool> is2FAVerifiedInSessionProvider;

extern const platform::state::Provider<bool> isParishionerUserProvider;

struct ParishionerHomeParishInfo {
  QString homeParishId;
  QString name;
  QString city;
  QString diocese;
  bool operator==(const ParishionerHomeParishInfo &) const = default;
};
extern const platform::state::Provider<ParishionerHomeParishInfo> activeVisitedParishProvider;

// Kept alive by the root object for the whole run; reacts to sign-in and sign-out.
extern const platform::state::Provider<bool> authChangeInitializerProvider;

}  // namespace sarvel
