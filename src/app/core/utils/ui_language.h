#pragma once

// The two rules by which screens pick inline texts.

#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstring>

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

// inline-texts: begin (removed by tools/l10n/convert_inline_texts.py once nothing uses them)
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

// One row of a screen's text table: its key and the text in each language.
struct InlineText {
  const char *key, *pl, *en, *it, *fr;
};

// The row's text in the language; an unknown key gives the key itself.
template <std::size_t N>
QString inlineText(const InlineText (&table)[N], UiLang lang, const char *key) {
  for (const auto &t : table)
    if (std::strcmp(t.key, key) == 0) return tr4(lang, t.pl, t.en, t.it, t.fr);
  return QString::fromUtf8(key);
}
// inline-texts: end

// The text of a catalogue in a language of the caller's own (l10n/catalogues.h).
QString translateIn(UiLang lang, const char *context, const char *source);

// One row of a screen's text table: its key, and its text as a catalogue's
// context and Polish source (QT_TRANSLATE_NOOP, so that lupdate finds it).
struct CatalogueText {
  const char *key, *context, *source;
};

// The row's text in the language; an unknown key gives the key itself.
template <std::size_t N>
QString inlineText(const CatalogueText (&table)[N], UiLang lang, const char *key) {
  for (const auto &t : table)
    if (std::strcmp(t.key, key) == 0) return translateIn(lang, t.context, t.source);
  return QString::fromUtf8(key);
}

}  // namespace sarvel
