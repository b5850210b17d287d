#pragma once

// The interface's texts live in Qt's translation catalogues: the Polish text is
// the source, translations/sarvel_<code>.ts holds one language and is compiled
// into the binary (":/i18n/sarvel_<code>.qm"). Polish has a catalogue too, for
// the plural forms of the texts that show a count.

#include <QString>
#include <QStringList>

#include "core/utils/ui_language.h"

class QTranslator;

namespace sarvel {

// The texts of one language, whatever language the interface shows: for the
// screens and documents that pick their language from a locale of their own.
class Catalogue {
 public:
  explicit Catalogue(const QString &code);
  // The text in this language; the source (with %n filled in) when the
  // catalogue has none. Same arguments as QCoreApplication::translate.
  QString translate(const char *context, const char *source, const char *disambiguation = nullptr,
                    int n = -1) const;
  // The text in this language, or a null string when the catalogue has none.
  QString find(const char *context, const char *source) const;
  QString code() const { return code_; }

 private:
  QString code_;
  const QTranslator *translator_ = nullptr;
};

// A catalogue compiled in (":/i18n/<name>.qm"), loaded once and kept for the
// program's life: the installed ones and those documents ask for are the same
// objects. Null when there is none.
const QTranslator *compiledCatalogue(const QString &name);

Catalogue catalogueOf(UiLang lang);
inline Catalogue catalogueOf(const QString &code) { return Catalogue(code); }

// Language codes of the catalogues compiled in, Polish included, sorted.
QStringList catalogueLanguages();

// Puts the catalogues of the interface language in place of the previous
// ones: ours and Qt's own (qtbase_<code>, from Qt's translations folder when
// installed there, else from the resources). Qt then sends LanguageChange to
// every widget. Needs the application object; without one it does nothing.
void installInterfaceCatalogues(const QString &code);
// The code installed last ("pl" before any).
QString interfaceCatalogueLanguage();

}  // namespace sarvel
