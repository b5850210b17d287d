#include "l10n/generated/app_localizations.h"

#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>

#include "core/theme/theme_providers.h"
#include "l10n/catalogues.h"

namespace sarvel {
namespace {
std::shared_ptr<const AppLocalizations> &installed() {
  static std::shared_ptr<const AppLocalizations> current;
  return current;
}
// The shared labels of a language that has a catalogue but no class of its own.
class AppLocalizationsCatalogue final : public AppLocalizations {
 public:
  explicit AppLocalizationsCatalogue(QString code) : code_(std::move(code)) {}
  QString localeName() const override { return code_; }
  QString settings() const override { return QCoreApplication::translate("AppLocalizations", "Ustawienia"); }
  QString parishes() const override { return QCoreApplication::translate("AppLocalizations", "Parafie"); }
  QString help() const override { return QCoreApplication::translate("AppLocalizations", "Pomoc"); }
  QString finances() const override { return QCoreApplication::translate("AppLocalizations", "Finanse i ofiary"); }
  QString accountsManagement() const override { return QCoreApplication::translate("AppLocalizations", "Zarządzanie kontami"); }
  QString dioceses() const override { return QCoreApplication::translate("AppLocalizations", "Diecezje"); }
  QString dashboard() const override { return QCoreApplication::translate("AppLocalizations", "Pulpit"); }
  QString logout() const override { return QCoreApplication::translate("AppLocalizations", "Wyloguj"); }
  QString administrationCategory() const override { return QCoreApplication::translate("AppLocalizations", "Administracja"); }
  QString backups() const override { return QCoreApplication::translate("AppLocalizations", "Kopie zapasowe"); }
  QString add() const override { return QCoreApplication::translate("AppLocalizations", "Dodaj"); }

 private:
  QString code_;
};

}  // namespace

const AppLocalizations *AppLocalizations::of() { return installed().get(); }

void AppLocalizations::install(std::shared_ptr<const AppLocalizations> localization) {
  installInterfaceCatalogues(localization ? localization->localeName() : QStringLiteral("pl"));
  installed() = std::move(localization);
}

std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QString &locale) {
  const QString code = canonicalLanguageCode(locale);
  if (code == QLatin1String("en")) return std::make_shared<AppLocalizationsEn>();
  if (code == QLatin1String("fr")) return std::make_shared<AppLocalizationsFr>();
  if (code == QLatin1String("it")) return std::make_shared<AppLocalizationsIt>();
  if (code == QLatin1String("pl")) return std::make_shared<AppLocalizationsPl>();
  if (isSupportedLocale(code)) return std::make_shared<AppLocalizationsCatalogue>(code);
  throw std::invalid_argument("AppLocalizations.delegate failed to load unsupported locale \"" +
                              locale.toStdString() + "\".");
}

bool isSupportedLocale(const QString &locale) {
  const QString code = canonicalLanguageCode(locale);
  for (const char *c : kSupportedLanguageCodes)
    if (code == QLatin1String(c)) return true;
  return false;
}

QString resolveInterfaceLanguage(const std::optional<QString> &chosen, const QStringList &systemLanguages) {
  QStringList wanted;
  if (chosen) wanted << *chosen;
  else wanted << systemLanguages;
  for (const QString &w : wanted) {
    if (w.isEmpty()) continue;
    const QString code = canonicalLanguageCode(w);
    if (isSupportedLocale(code)) return code;
    if (chosen) break;  // a chosen language outside the four gives the first supported one
  }
  return QString::fromLatin1(kSupportedLanguageCodes[0]);
}

const AppLocalizations &l10n() {
  static const AppLocalizationsPl polish;
  const AppLocalizations *l = AppLocalizations::of();
  return l ? *l : polish;
}

QString pickDescribed(const QString &described) {
  const QStringList texts = described.split(QLatin1Char('|'));
  // The record kinds' labels: Polish in tables.schema, the rest in the catalogues.
  if (texts.size() != 4) return QCoreApplication::translate("RecordKinds", described.toUtf8().constData());
  return pickText(texts[0], texts[1], texts[2], texts[3]);
}

QString pickText(const AppLocalizations &l, const QString &pl, const QString &en, const QString &fr, const QString &it) {
  if (dynamic_cast<const AppLocalizationsPl *>(&l)) return pl;
  if (dynamic_cast<const AppLocalizationsIt *>(&l)) return it;
  if (dynamic_cast<const AppLocalizationsFr *>(&l)) return fr;
  return en;
}

}  // namespace sarvel
