#pragma once

// Shows the interface in another language for the life of a scope: the
// installed localisation and the default locale both, as the application
// switches them; Polish again at its end.

#include <QLocale>
#include <QString>

#include "l10n/generated/app_localizations.h"

namespace sarvel::test {

// The interface's languages, Polish first; the others must show no Polish fixed text.
inline constexpr const char *kTestedLanguages[] = {"pl", "en", "fr", "it"};
inline constexpr const char *kOtherInterfaceLanguages[] = {"en", "fr", "it"};

class InterfaceLanguage {
 public:
  explicit InterfaceLanguage(const QString &code) {
    AppLocalizations::install(lookupAppLocalizations(code));
    QLocale::setDefault(QLocale(code));
  }
  ~InterfaceLanguage() {
    AppLocalizations::install(nullptr);
    QLocale::setDefault(QLocale(QLocale::Polish));
  }
  InterfaceLanguage(const InterfaceLanguage &) = delete;
  InterfaceLanguage &operator=(const InterfaceLanguage &) = delete;
};

}  // namespace sarvel::test
