/*
 * Turns two path macros set by the build into plain functions.
 */
#include "fixture_paths.h"

namespace sarvel::test {

const char *localBackendExe() { return SARVEL_LOCAL_BACKEND_EXE; }
const char *testBackendTemplateDir() { return SARVEL_TEST_BACKEND_TEMPLATE_DIR; }

}  // namespace sarvel::test
