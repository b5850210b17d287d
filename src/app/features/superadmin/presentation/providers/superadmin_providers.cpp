#include "features/superadmin/presentation/providers/superadmin_providers.h"

#include "features/auth/presentation/providers/auth_providers.h"

namespace sarvel {

const platform::state::Provider<bool> isSuperadminUserProvider(
    "isSuperadminUserProvider", [](const platform::state::Ref &ref) {
      const auto user = signedInUser(ref.watch(authNotifierProvider));
      return user && user->role == QLatin1String("superadmin");
    });

}  // namespace sarvel
