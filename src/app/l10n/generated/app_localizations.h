#pragma once

// Shared labels of the interface in its four languages.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace sarvel {

class AppLocalizations {
 public:
  virtual ~AppLocalizations() = default;
  virtual QString localeName() const = 0;
  virtual QString settings() const = 0;
  virtual QString parishes() const = 0;
  virtual QString help() const = 0;
  virtual QString finances() const = 0;
  virtual QString accountsManagement() const = 0;
  virtual QString dioceses() const = 0;
  virtual QString dashboard() const = 0;
  virtual QString logout() const = 0;
  virtual QString administrationCategory() const = 0;
  virtual QString backups() const = 0;
  virtual QString add() const = 0;

  // The localisation installed for the interface, or null when none is.
  static const AppLocalizations *of();
  // Installs the localisation of a language (the root object does).
  static void install(std::shared_ptr<const AppLocalizations> localization);
};

class AppLocalizationsPl final : public AppLocalizations {
 public:
  QString localeName() const override { return QStringLiteral("pl"); }
  QString settings() const override;
  QString parishes() const override;
  QString help() const override;
  QString finances() const override;
  QString accountsManagement() const override;
  QString dioceses() const override;
  QString dashboard() const override;
  QString logout() const override;
  QString administrationCategory() const override;
  QString backups() const override;
  QString add() const override;
};

class AppLocalizationsEn final : public AppLocalizations {
 public:
  QString localeName() const override { return QStringLiteral("en"); }
  QString settings() const override;
  QString parishes() const override;
  QString help() const override;
  QString finances() const override;
  QString accountsManagement() const override;
  QString dioceses() const override;
  QString dashboard() const override;
  QString logout() const override;
  QString administrationCategory() const override;
  QString backups() const override;
  QString add() const override;
};

class AppLocalizationsFr final : public AppLocalizations {
 public:
  QString localeName() const override { return QStringLiteral("fr"); }
  QString settings() const override;
  QString parishes() const override;
  QString help() const override;
  QString finances() const override;
  QString accountsManagement() const override;
  QString dioceses() const override;
  QString dashboard() const override;
  QString logout() const override;
  QString administrationCategory() const override;
  QString backups() const override;
  QString add() const override;
};

class AppLocalizationsIt final : public AppLocalizations {
 public:
  QString localeName() const override { return QStringLiteral("it"); }
  QString settings() const override;
  QString parishes() const override;
  QString help() const override;
  QString finances() const override;
  QString accountsManagement() const override;
  QString dioceses() const override;
  QString dashboard() const override;
  QString logout() const override;
  QString administrationCategory() const override;
  QString backups() const override;
  QString add() const override;
};

// The localisation of a locale by its language code; throws for an unsupported one.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QString &locale);

// The delegate's questions: the supported language codes, in the order the
// interface declares them (English first, the fallback).
bool isSupportedLocale(const QString &locale);
inline constexpr const char *kSupportedLanguageCodes[] = {"en", "fr", "it", "pl"};

// The language the interface shows: the chosen one when given, else the
// system's; matched by language code, English for any other language.
QString resolveInterfaceLanguage(const std::optional<QString> &chosen, const QStringList &systemLanguages);

// The installed localisation, or Polish when none is installed. Never null.
const AppLocalizations &l10n();

// Inline texts of screens: Polish, Italian, French, else English, by the class of l10n().
QString pickText(const AppLocalizations &l, const QString &pl, const QString &en, const QString &fr, const QString &it);
inline QString pickText(const QString &pl, const QString &en, const QString &fr, const QString &it) {
  return pickText(l10n(), pl, en, fr, it);
}
// A text given as "pl|en|fr|it" in the interface language; any other text is a
// record kind's label, translated from the catalogues (context "RecordKinds").
QString pickDescribed(const QString &described);
// inline-texts: begin (removed by tools/l10n/convert_inline_texts.py once nothing uses them)
// The same from UTF-8 literals, in the order Polish, English, French, Italian.
inline QString tr4(const char *pl, const char *en, const char *fr, const char *it) {
  return pickText(QString::fromUtf8(pl), QString::fromUtf8(en), QString::fromUtf8(fr), QString::fromUtf8(it));
}
// inline-texts: end

}  // namespace sarvel
