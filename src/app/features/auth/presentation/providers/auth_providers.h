#pragma once

// Who is signed in: the auth notifier that the router, the pages and the
// parish context read, the second-factor flags, the role-derived flags and
// the auth change initializer kept alive by the root object.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/auth/domain/entities/user.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using AuthState = platform::state::AsyncValue<std::optional<User>>;

class SignIn;
class SignUp;
class SignOut;
class GetCurrentUser;

struct AuthNotifierOptions {
  // The wait before asking again while neither the keychain nor the back end
  // says whether the user's second factor is on (the session stays locked).
  qint64 twoFactorRetryMs = 5000;
};

class AuthNotifier : public platform::state::AsyncNotifier<std::optional<User>> {
 public:
  explicit AuthNotifier(AuthNotifierOptions options = {});
  ~AuthNotifier() override;

  // Follows the user stream of the repository; loading until it speaks
  // (at most 4 s), data with no user under test.
  QCoro::Task<std::optional<User>> build() override;

  // Password sign-in by e-mail address or phone number. On success the
  // state follows the user stream; a failure becomes the error state.
  virtual QCoro::Task<> signIn(QString identifier, QString password);
  // Sign-in with the keychain credentials after a biometric check; the
  // arguments are the current contents of the sign-in form.
  virtual QCoro::Task<> signInWithBiometrics(QString typedIdentifier, QString typedPassword);
  // Stores "biometric_identifier" and "biometric_password" in the keychain.
  virtual QCoro::Task<> saveBiometricCredentials(QString identifier, QString password);
  // Opens Google sign-in in the system browser; the state stays loading
  // until the browser hands the session back.
  virtual QCoro::Task<> signInWithGoogle();
  // Registers a parish account; `phone` is none when the form left it empty.
  // Success leaves the state as it is (an earlier error is cleared first).
  // An empty object made by its kind, not Json::object(): that one compiles the
  // initializer-list constructor in every unit that includes this header.
  virtual QCoro::Task<> signUp(QString email, QString password, std::optional<QString> phone,
                               Json metadata = Json(Json::value_t::object));
  // The password-recovery e-mail; its outcome is not reported.
  virtual QCoro::Task<> sendPasswordResetEmail(QString email);
  // Ends this desk's session only; the other desks of the account stay signed in.
  virtual QCoro::Task<> signOut();
  // The automatic sign-out: as signOut, and the sign-in page says why.
  QCoro::Task<> signOutForInactivity(int minutes);
  // Waits (at most 4 s) for the dashboard's first load.
  virtual QCoro::Task<> prewarmDashboard();

 private:
  struct Impl;
  void handleUser(const User &user);
  void publish(std::optional<User> user);
  void scheduleFirstSync(const QString &userId);
  void loadTwoFactorFlag(const QString &userId, quint64 generation);
  Impl *d_;
};
extern const platform::state::AsyncNotifierProvider<AuthNotifier> authNotifierProvider;

// The signed-in user of a state: a user that is not the empty user, also
// when the state carries an error but still holds one from before.
std::optional<User> signedInUser(const AuthState &state);

// Whether the signed-in user has a second factor: unknown until asked for
// the current user, then off or on.
enum class TwoFactorState { unknown, off, on };
extern const platform::state::StateProvider<TwoFactorState> is2FAEnabledProvider;
extern const platform::state::StateProvider<bool> is2FAVerifiedInSessionProvider;

// The account metadata of the signed-in user (the back-end client's session
// user), empty when nobody is signed in.
extern const platform::state::Provider<Json> accountMetadataProvider;

// The server-side app metadata of the signed-in user, empty when nobody is
// signed in; the account cannot change it.
extern const platform::state::Provider<Json> accountAppMetadataProvider;

// The role text of the signed-in user ("guest" when nobody is signed in):
// the app metadata's role where it names one, else the account metadata's.
// It only chooses what the interface shows; the row rules decide the rest.
extern const platform::state::Provider<QString> currentUserRoleProvider;
extern const platform::state::Provider<bool> isParishionerUserProvider;

struct ParishionerHomeParishInfo {
  QString parishId;
  QString name;
  QString city;
  QString diocese;
  bool operator==(const ParishionerHomeParishInfo &) const = default;
};
extern const platform::state::Provider<ParishionerHomeParishInfo> parishionerHomeParishProvider;
extern const platform::state::Provider<ParishionerHomeParishInfo> activeVisitedParishProvider;

// Kept alive by the root object for the whole run; reacts to sign-in and sign-out.
extern const platform::state::Provider<bool> authChangeInitializerProvider;

}  // namespace sarvel
