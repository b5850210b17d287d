#include "features/auth/presentation/widgets/auth_error_text.h"

namespace sarvel {

QString authErrorText(const AuthState &state) { return state.hasError() ? state.errorText() : QString(); }

}  // namespace sarvel
