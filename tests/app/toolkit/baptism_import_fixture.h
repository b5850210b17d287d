#pragma once

// A real register over AppDatabase for the data-path tests: the baptisms
// table in a temporary documents folder and small readers of what the
// database holds afterwards.

#include <memory>

#include "baptism_import_config.h"
#include "data/local/database_folders.h"
#include "core/sync/outbox_writer.h"
#include "support/real_database.h"
#include "toolkit_test_util.h"

namespace sarvel::test {


}  // namespace sarvel::test
