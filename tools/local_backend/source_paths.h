// Where the server's schema files are in the source tree.
#pragma once

namespace sarvel::local_backend {

// Both are defined in a file of their own, the only one compiled with these
// absolute paths, so that the server's other files (and the tests that link
// it) compile alike in every clone and hit the shared compiler cache.
const char *migrationsDir();
const char *sqlDir();

}  // namespace sarvel::local_backend
