/*
 * Hands two folder paths, taken from preprocessor macros, to the tests as C strings.
 */
#include "spreadsheet_files_dir.h"

namespace sarvel::test {

const char *offeringSpreadsheetFilesDir() { return SARVEL_OFFERING_SPREADSHEET_FILES_DIR; }
const char *familySpreadsheetFilesDir() { return SARVEL_FAMILY_SPREADSHEET_FILES_DIR; }

}  // namespace sarvel::test
