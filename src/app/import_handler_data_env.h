#pragma once

// Moved to the parish set-up (the account layer); kept under its old name
// while the register pages include it so.
#include "features/parish_setup/application/import_handler_data_env.h"
