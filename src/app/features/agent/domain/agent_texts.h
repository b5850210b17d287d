#pragma once

// The assistant's texts follow the language code of the current locale, not
// only the interface's languages: the interface catalogues first, then the
// assistant's own catalogue of a language the interface has none of
// (agent/translations/assistant_<code>.ts: German, which the assistant
// speaks), else the Polish source.

#include <QString>

namespace sarvel {

// Same arguments as QCoreApplication::translate, the count filling %n.
QString assistantText(const QString &code, const char *context, const char *source, int n = -1);

}  // namespace sarvel
