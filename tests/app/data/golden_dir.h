// The folder of the golden files that the database tests compare against.
#pragma once

namespace sarvel::test {

// Defined in a file of its own, the only one compiled with the folder's
// absolute path, so that the other files of this executable compile alike in
// every clone and hit the shared compiler cache.
const char *goldenDir();

}  // namespace sarvel::test
