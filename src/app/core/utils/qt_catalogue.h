#pragma once

// Qt's own texts (the file dialogs, the print dialog, the date picker's
// months and days, "Cancel") in the interface's language: Qt's catalogue
// "qtbase_<language>" from its translations folder, replaced at each change
// of language.

#include <QString>

namespace sarvel {

// Installs the catalogue of `language` ("pl", "en", "fr", "it") in place of
// the one before; false when the system has none for it (Qt's English stays).
bool installQtCatalogue(const QString &language);

// The language whose catalogue is installed, empty when none.
QString installedQtCatalogue();

}  // namespace sarvel
