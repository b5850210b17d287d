/*
 * Keeps the one localisation installed for the interface and turns locales into localisation
 * objects, whose labels are looked up in a catalogue with the Polish text as the key. Locales go
 * through canonicalLanguageCode before they are compared with the supported codes. install()
 * switches the translation catalogues and the shared pointer in one call, so that l10n() and
 * pickDescribed() follow the same language.
 */
#include "l10n/generated/app_localizations.h"

#include <QCoreApplication>
#include <QStringList>
#include <stdexcept>

#include "core/utils/ui_language.h"
#include "l10n/catalogues.h"

namespace sarvel {
namespace {
// Created on first use, so code that runs during static initialisation can call it too. It starts
// out null.
std::shared_ptr<const AppLocalizations> &installed() {
  static std::shared_ptr<const AppLocalizations> current;
  return current;
}
}  // namespace

// The pointer is borrowed: a later install() can destroy the object, so don't keep it across a
// language change.
const AppLocalizations *AppLocalizations::of() { return installed().get(); }

void AppLocalizations::install(std::shared_ptr<const AppLocalizations> localization) {
  // The name is read before the move below empties the pointer. A null localisation selects the
  // Polish catalogues, which agrees with the Polish labels l10n() then falls back to.
  installInterfaceCatalogues(localization ? localization->localeName() : QStringLiteral("pl"));
  installed() = std::move(localization);
}

namespace {
// The context here must stay equal to the one in the QT_TRANSLATE_NOOP marks below, which only
// mark texts for extraction and translate nothing.
QString label(const QString &code, const char *polish) {
  return catalogueOf(code).translate("AppLocalizations", polish);
}
}  // namespace

QString AppLocalizationsCatalogue::settings() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Ustawienia")); }
QString AppLocalizationsCatalogue::parishes() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Parafie")); }
QString AppLocalizationsCatalogue::help() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Pomoc")); }
QString AppLocalizationsCatalogue::finances() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Finanse i ofiary")); }
QString AppLocalizationsCatalogue::accountsManagement() const {
  return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Zarządzanie kontami"));
}
QString AppLocalizationsCatalogue::dioceses() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Diecezje")); }
QString AppLocalizationsCatalogue::dashboard() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Pulpit")); }
QString AppLocalizationsCatalogue::logout() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Wyloguj")); }
QString AppLocalizationsCatalogue::administrationCategory() const {
  return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Administracja"));
}
QString AppLocalizationsCatalogue::backups() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Kopie zapasowe")); }
QString AppLocalizationsCatalogue::add() const { return label(code_, QT_TRANSLATE_NOOP("AppLocalizations", "Dodaj")); }

std::shared_ptr<const AppLocalizations> lookupAppLocalizations(const QString &locale) {
  const QString code = canonicalLanguageCode(locale);
  if (code == QLatin1String("en")) return std::make_shared<AppLocalizationsEn>();
  if (code == QLatin1String("fr")) return std::make_shared<AppLocalizationsFr>();
  if (code == QLatin1String("it")) return std::make_shared<AppLocalizationsIt>();
  if (code == QLatin1String("pl")) return std::make_shared<AppLocalizationsPl>();
  // A language added to interfaceLanguages() without a class of its own is served here.
  if (isSupportedLocale(code)) return std::make_shared<AppLocalizationsCatalogue>(code);
  throw std::invalid_argument("AppLocalizations.delegate failed to load unsupported locale \"" +
                              locale.toStdString() + "\".");
}

bool isSupportedLocale(const QString &locale) {
  const QString code = canonicalLanguageCode(locale);
  for (const auto &l : interfaceLanguages())
    if (code == QLatin1String(l.code)) return true;
  return false;
}

QString resolveInterfaceLanguage(const std::optional<QString> &chosen, const QStringList &systemLanguages) {
  QStringList wanted;
  if (chosen) wanted << *chosen;
  else wanted << systemLanguages;
  for (const QString &w : wanted) {
    // An empty choice is skipped and ends in the fallback; the system's languages are not
    // consulted, since a choice was given.
    if (w.isEmpty()) continue;
    const QString code = canonicalLanguageCode(w);
    if (isSupportedLocale(code)) return code;
    if (chosen) break;  // a chosen language outside them gives the fallback
  }
  return QString::fromLatin1(kFallbackLanguageCode);
}

const AppLocalizations &l10n() {
  static const AppLocalizationsPl polish;
  const AppLocalizations *l = AppLocalizations::of();
  return l ? *l : polish;
}

QString pickDescribed(const QString &described) {
  // A text of a screen's table (DescribedTexts) or a record kind's label
  // (RecordKinds, from tables.schema); Polish is the source of both.
  const QByteArray source = described.toUtf8();
  const Catalogue shown = catalogueOf(interfaceCatalogueLanguage());
  // The first context wins when both hold the text. Testing for null rather than empty accepts a
  // translation that is deliberately empty.
  for (const char *context : {"DescribedTexts", "RecordKinds"})
    if (const QString found = shown.find(context, source.constData()); !found.isNull()) return found;
  return described;
}

}  // namespace sarvel
