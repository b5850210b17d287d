// The folder of the files saved as a spreadsheet saves them (semicolons,
// Windows-1250), which the register imports are tried with.
#pragma once

namespace sarvel::test {

// A file of its own holds the absolute path, as goldenDir() does.
const char *spreadsheetFilesDir();

}  // namespace sarvel::test
