#pragma once

// The data half of the import handler's environment, from the provider
// container: where the parish id comes from, the first local configuration,
// the safety copy, the start of a full synchronisation and the test-mode
// flag. The interface half (dialogs, toasts) is filled elsewhere.

#include "features/csv_import/universal_import_handler.h"

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

// The env with its data fields filled; values are read when the handler asks.
ImportHandlerEnv withImportHandlerData(ImportHandlerEnv env, platform::state::ProviderContainer &container);

}  // namespace sarvel
