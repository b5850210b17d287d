// Shared labels of one interface language.

#include "l10n/generated/app_localizations.h"

namespace sarvel {

// Answers each shared label with a fixed Polish literal, without a catalogue lookup. The same
// texts serve as lookup keys in AppLocalizationsCatalogue, so a wording changed here has to change
// there as well, and in the catalogues' source entries, or the two would show different labels.
QString AppLocalizationsPl::settings() const { return QStringLiteral("Ustawienia"); }
QString AppLocalizationsPl::parishes() const { return QStringLiteral("Parafie"); }
QString AppLocalizationsPl::help() const { return QStringLiteral("Pomoc"); }
QString AppLocalizationsPl::finances() const { return QStringLiteral("Finanse i ofiary"); }
QString AppLocalizationsPl::accountsManagement() const { return QStringLiteral("Zarządzanie kontami"); }
QString AppLocalizationsPl::dioceses() const { return QStringLiteral("Diecezje"); }
QString AppLocalizationsPl::dashboard() const { return QStringLiteral("Pulpit"); }
QString AppLocalizationsPl::logout() const { return QStringLiteral("Wyloguj"); }
QString AppLocalizationsPl::administrationCategory() const { return QStringLiteral("Administracja"); }
QString AppLocalizationsPl::backups() const { return QStringLiteral("Kopie zapasowe"); }
QString AppLocalizationsPl::add() const { return QStringLiteral("Dodaj"); }

}  // namespace sarvel
