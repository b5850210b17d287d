/*
 * Wires the sign-in stack: one provider assembles the repository from the Supabase client, the
 * parish service and the OAuth browser, and the others hand that repository to the use cases. As
 * each use case watches the repository provider, replacing the repository there reaches them all.
 */
#include "features/auth/presentation/providers/auth_repository_providers.h"

#include "core/providers/supabase_provider.h"
#include "features/auth/data/repositories/auth_repository_impl.h"
#include "features/auth/data/services/oauth_browser.h"
#include "features/auth/domain/usecases/get_current_user.h"
#include "features/auth/domain/usecases/sign_in.h"
#include "features/auth/domain/usecases/sign_out.h"
#include "features/auth/domain/usecases/sign_up.h"
#include "core/parish/domain/services/parish_service.h"

namespace sarvel {

using platform::state::Ref;

const platform::state::Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider(
    "authRepositoryProvider", [](const Ref &ref) -> std::shared_ptr<AuthRepository> {
      // These dependencies are global objects of other units, whose construction order C++ leaves
      // open; naming them inside the lambda puts off their use until it runs. Watching them
      // rebuilds the repository when one changes.
      return std::make_shared<AuthRepositoryImpl>(ref.watch(supabaseProvider), ref.watch(parishServiceProvider),
                                                  ref.watch(oauthBrowserProvider));
    });

const platform::state::Provider<std::shared_ptr<SignIn>> signInProvider(
    "signInProvider", [](const Ref &ref) { return std::make_shared<SignIn>(ref.watch(authRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<SignUp>> signUpProvider(
    "signUpProvider", [](const Ref &ref) { return std::make_shared<SignUp>(ref.watch(authRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<SignOut>> signOutProvider(
    "signOutProvider", [](const Ref &ref) { return std::make_shared<SignOut>(ref.watch(authRepositoryProvider)); });
const platform::state::Provider<std::shared_ptr<GetCurrentUser>> getCurrentUserProvider(
    "getCurrentUserProvider",
    [](const Ref &ref) { return std::make_shared<GetCurrentUser>(ref.watch(authRepositoryProvider)); });

}  // namespace sarvel
