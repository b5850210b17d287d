#pragma once

// The language a screen picks its texts in, and the two rules for picking it.

#include <QLocale>
#include <QString>
#include <cstddef>
#include <cstring>
#include <utility>

namespace sarvel {

// The language a screen or a document shows its texts in: the code of one
// of the interface catalogues (l10n/catalogues.h). Any catalogue added is a
// language of its own; the four constants are the languages the code names.
class UiLang {
 public:
  UiLang() : code_(QStringLiteral("pl")) {}
  explicit UiLang(QString code) : code_(std::move(code)) {}
  const QString &code() const { return code_; }
  friend bool operator==(const UiLang &a, const UiLang &b) { return a.code_ == b.code_; }

  static const UiLang Pl, En, It, Fr;

 private:
  QString code_;
};
inline const UiLang UiLang::Pl{QStringLiteral("pl")};
inline const UiLang UiLang::En{QStringLiteral("en")};
inline const UiLang UiLang::It{QStringLiteral("it")};
inline const UiLang UiLang::Fr{QStringLiteral("fr")};

// Whether the interface has a catalogue of the language (l10n/catalogues.cpp).
bool hasInterfaceCatalogue(const QString &code);

// Lower-case language code of a locale ("pl", "de", ...).
inline QString languageCodeOf(const QLocale &locale) {
  return locale.name().section(QLatin1Char('_'), 0, 0).toLower();
}

// The localisation class test: the language's own texts when it has a
// catalogue, English for every other language.
inline UiLang byLocalizationClass(const QString &code) {
  return hasInterfaceCatalogue(code) ? UiLang(code) : UiLang::En;
}

// The language code test: the language's own texts when it has a catalogue,
// Polish for every other code.
inline UiLang byLanguageCode(const QString &code) {
  return hasInterfaceCatalogue(code) ? UiLang(code) : UiLang::Pl;
}

// The text of a catalogue in a language of the caller's own (l10n/catalogues.h).
// The canonical language code of a locale name ("pl_PL" and "pl" give "pl", "iw" gives "he").
inline QString canonicalLanguageCode(const QString &locale) {
  const QLocale l(locale);
  if (l.language() == QLocale::C || l.language() == QLocale::AnyLanguage)
    return locale.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
  return QLocale::languageToCode(l.language());
}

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
