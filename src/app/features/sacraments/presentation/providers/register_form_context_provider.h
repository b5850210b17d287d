#pragma once

// What a register form takes from the current parish when it opens: the
// parish text (name and address) and its active priests.

#include <functional>
#include <qcoro/qcorotask.h>

#include "core/registers/ui/minister_choice.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using RegisterFormContextLoader = std::function<QCoro::Task<registers::RegisterFormContext>()>;
extern const platform::state::Provider<RegisterFormContextLoader> registerFormContextProvider;

}  // namespace sarvel
