// The server program and the folder of fresh data templates in this build.
#pragma once

namespace sarvel::test {

// Defined in a file of its own, the only one compiled with these absolute
// paths, so that the fixture compiles alike in every clone.
const char *localBackendExe();
const char *testBackendTemplateDir();

}  // namespace sarvel::test
