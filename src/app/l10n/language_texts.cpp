/*
 * Picks a catalogue by language code: a code with an interface catalogue goes straight to
 * catalogueOf, while another tries locale_texts_<code> first and ends in Polish when that
 * catalogue or its entry is missing.
 */
#include "l10n/language_texts.h"

#include <QTranslator>

#include "l10n/catalogues.h"

namespace sarvel {

QString textInLanguage(const QString &code, const char *context, const char *source, int n) {
  return textInLanguage(code, context, source, nullptr, n);
}

QString textInLanguage(const QString &code, const char *context, const char *source, const char *disambiguation,
                       int n) {
  if (!hasInterfaceCatalogue(code))
    if (const QTranslator *own = compiledCatalogue(QStringLiteral("locale_texts_") + code)) {
      QString found = own->translate(context, source, disambiguation, n);
      if (!found.isNull()) {
        // QTranslator uses n only to choose the plural form; the digits are filled in here.
        if (n >= 0) found.replace(QLatin1String("%n"), QString::number(n));
        return found;
      }
    }
  // Polish through its catalogue, for its plural forms.
  return catalogueOf(hasInterfaceCatalogue(code) ? code : QStringLiteral("pl")).translate(context, source, disambiguation, n);
}

}  // namespace sarvel
