#pragma once

// Shared labels of the interface, and its languages.

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

#include "l10n/interface_languages.h"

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

// The shared labels of a language, read from its catalogue (context
// "AppLocalizations"; the Polish labels are the source).
class AppLocalizationsCatalogue : public AppLocalizations {
 public:
  explicit AppLocalizationsCatalogue(QString code) : code_(std::move(code)) {}
  QString localeName() const override { return code_; }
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

 private:
  QString code_;
};

// The four languages the code names; any other is an AppLocalizationsCatalogue.
class AppLocalizationsPl final : public AppLocalizationsCatalogue {
 public:
  AppLocalizationsPl() : AppLocalizationsCatalogue(QStringLiteral("pl")) {}
};
class AppLocalizationsEn final : public AppLocalizationsCatalogue {
 public:
  AppLocalizationsEn() : AppLocalizationsCatalogue(QStringLiteral("en")) {}
};
class AppLocalizationsFr final : public AppLocalizationsCatalogue {
 public:
  AppLocalizationsFr() : AppLocalizationsCatalogue(QStringLiteral("fr")) {}
};
class AppLocalizationsIt final : public AppLocalizationsCatalogue {
 public:
  AppLocalizationsIt() : AppLocalizationsCatalogue(QStringLiteral("it")) {}
};

// The localisation of a locale by its language code; throws for an unsupported one.
std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QString &locale);

// The language of a locale outside them.
inline constexpr const char *kFallbackLanguageCode = "en";

// The delegate's question: whether the locale's language is one of them.
bool isSupportedLocale(const QString &locale);

// The language the interface shows: the chosen one when given, else the
// system's; matched by language code, English for any other language.
QString resolveInterfaceLanguage(const std::optional<QString> &chosen, const QStringList &systemLanguages);

// The installed localisation, or Polish when none is installed. Never null.
const AppLocalizations &l10n();

// A text of a screen's table (QT_TRANSLATE_NOOP("DescribedTexts", ...)) or a
// record kind's label (context "RecordKinds") in the interface language.
QString pickDescribed(const QString &described);

}  // namespace sarvel
