// Shared labels of one interface language.

#include "l10n/generated/app_localizations.h"

namespace sarvel {

// Answers each shared label with a fixed French literal, without a catalogue lookup. The accented
// letters become UTF-16 at compile time, so the file must stay in the encoding the compiler
// expects, or "Paramètres" would come out garbled. The capitals of the administration heading are
// part of the text, not added by a widget.
QString AppLocalizationsFr::settings() const { return QStringLiteral("Paramètres"); }
QString AppLocalizationsFr::parishes() const { return QStringLiteral("Paroisses"); }
QString AppLocalizationsFr::help() const { return QStringLiteral("Aide et Assistance"); }
QString AppLocalizationsFr::finances() const { return QStringLiteral("Finances et Dons"); }
QString AppLocalizationsFr::accountsManagement() const { return QStringLiteral("Gestion des comptes"); }
QString AppLocalizationsFr::dioceses() const { return QStringLiteral("Diocèses"); }
QString AppLocalizationsFr::dashboard() const { return QStringLiteral("Tableau de bord"); }
QString AppLocalizationsFr::logout() const { return QStringLiteral("Déconnexion"); }
QString AppLocalizationsFr::administrationCategory() const { return QStringLiteral("ADMINISTRATION"); }
QString AppLocalizationsFr::backups() const { return QStringLiteral("Sauvegardes"); }
QString AppLocalizationsFr::add() const { return QStringLiteral("Ajouter"); }

}  // namespace sarvel
