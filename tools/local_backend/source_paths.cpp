/*
 * Returns the two directories from macros that the build must define.
 */
#include "source_paths.h"

namespace sarvel::local_backend {

const char *migrationsDir() { return SARVEL_LOCAL_BACKEND_MIGRATIONS; }
const char *sqlDir() { return SARVEL_LOCAL_BACKEND_SQL; }

}  // namespace sarvel::local_backend
