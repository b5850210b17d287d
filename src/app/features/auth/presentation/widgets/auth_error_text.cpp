/*
 * Turns an auth state into display text through the repository's translator, or an empty string
 * without an error.
 */
#include "features/auth/presentation/widgets/auth_error_text.h"

#include "features/auth/data/repositories/auth_repository_impl.h"

namespace sarvel {

QString authErrorText(const AuthState &state) {
  return state.hasError() ? AuthRepositoryImpl::translateAuthError(state.errorPtr()) : QString();
}

}  // namespace sarvel
