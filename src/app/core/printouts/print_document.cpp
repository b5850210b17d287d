/*
 * Reduces a language code to one the printouts know, ignoring case: "LA" gives "la", "de" gives
 * "pl".
 */
#include "core/printouts/print_document.h"

namespace sarvel {

QString documentLanguageOrPolish(const QString &code) {
  const QString lower = code.toLower();
  for (const char *known : {"pl", "la", "en", "fr", "it"})
    if (lower == QLatin1String(known)) return lower;
  return QStringLiteral("pl");
}

}  // namespace sarvel
