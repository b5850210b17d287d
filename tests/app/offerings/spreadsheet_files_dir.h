// The folders of the offerings' and the families' files saved as a spreadsheet saves them.
#pragma once

namespace sarvel::test {

// A file of its own holds the absolute path, as goldenDir() does.
const char *offeringSpreadsheetFilesDir();
const char *familySpreadsheetFilesDir();

}  // namespace sarvel::test
