#pragma once

// The auth repository and the four use cases the auth notifier takes.

#include <memory>

#include "platform/state/provider_container.h"

namespace sarvel {

class AuthRepository;
class SignIn;
class SignUp;
class SignOut;
class GetCurrentUser;

extern const platform::state::Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<SignIn>> signInProvider;
extern const platform::state::Provider<std::shared_ptr<SignUp>> signUpProvider;
extern const platform::state::Provider<std::shared_ptr<SignOut>> signOutProvider;
extern const platform::state::Provider<std::shared_ptr<GetCurrentUser>> getCurrentUserProvider;

}  // namespace sarvel
