/*
 * Hands out the golden folder's path, fixed when this file is compiled.
 */
#include "golden_dir.h"

namespace sarvel::test {

const char *goldenDir() { return SARVEL_TEST_GOLDEN_DIR; }

}  // namespace sarvel::test
