/*
 * Returns the folder path that the build defines as a macro.
 */
#include "spreadsheet_files_dir.h"

namespace sarvel::test {

const char *spreadsheetFilesDir() { return SARVEL_SPREADSHEET_FILES_DIR; }

}  // namespace sarvel::test
