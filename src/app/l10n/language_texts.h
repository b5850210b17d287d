#pragma once

// The texts of the features that follow the language code of the current
// locale rather than the interface's languages (the assistants, which speak
// German too): the interface catalogue of the language first, then the
// assistants' catalogue of a language the interface has none of
// (l10n/translations/assistants/assistants_<code>.ts), else the Polish source.

#include <QString>

namespace sarvel {

// Same arguments as QCoreApplication::translate, the count filling %n.
QString textInLanguage(const QString &code, const char *context, const char *source, int n = -1);

}  // namespace sarvel
