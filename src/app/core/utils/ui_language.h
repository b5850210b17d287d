#pragma once

// The two rules by which screens pick inline texts.

#include <QLocale>
#include <QString>

namespace sarvel {

enum class UiLang { Pl, En, It, Fr };

// Lower-case language code of a locale ("pl", "de", ...).
inline QString languageCodeOf(const QLocale &locale) {
  return locale.name().section(QLatin1Char('_'), 0, 0).toLower();
}

// The localisation class test: Polish, Italian or French, English for every other language.
inline UiLang byLocalizationClass(const QString &code) {
  if (code == QLatin1String("pl")) return UiLang::Pl;
  if (code == QLatin1String("it")) return UiLang::It;
  if (code == QLatin1String("fr")) return UiLang::Fr;
  return UiLang::En;
}

// The language code test: English, Italian or French, Polish for every other code.
inline UiLang byLanguageCode(const QString &code) {
  if (code == QLatin1String("en")) return UiLang::En;
  if (code == QLatin1String("it")) return UiLang::It;
  if (code == QLatin1String("fr")) return UiLang::Fr;
  return UiLang::Pl;
}

// One text per language, in the order Polish, English, Italian, French.
inline QString tr4(UiLang lang, const char *pl, const char *en, const char *it, const char *fr) {
  switch (lang) {
    case UiLang::En: return QString::fromUtf8(en);
    case UiLang::It: return QString::fromUtf8(it);
    case UiLang::Fr: return QString::fromUtf8(fr);
    case UiLang::Pl: break;
  }
  return QString::fromUtf8(pl);
}

}  // namespace sarvel
