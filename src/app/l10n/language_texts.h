#pragma once

// The texts of the features that follow the language code of the current
// locale rather than the interface's languages (the assistants and the import
// screens, which speak German too): the interface catalogue of the language
// first, then the catalogue of these texts in a language the interface has
// none of (l10n/translations/locale_texts/locale_texts_<code>.ts), else the
// Polish source.

#include <QString>

namespace sarvel {

// Same arguments as QCoreApplication::translate, the count filling %n.
QString textInLanguage(const QString &code, const char *context, const char *source, int n = -1);
QString textInLanguage(const QString &code, const char *context, const char *source, const char *disambiguation,
                       int n = -1);

// The texts of one language code, read as textInLanguage reads them.
struct LocaleTexts {
  QString code;
  QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                    int n = -1) const {
    return textInLanguage(code, context, source, disambiguation, n);
  }
};

}  // namespace sarvel
