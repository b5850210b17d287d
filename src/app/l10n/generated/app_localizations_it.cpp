// Shared labels of one interface language.

#include "l10n/generated/app_localizations.h"

namespace sarvel {

// Answers each shared label with a fixed Italian literal, without a catalogue lookup, so a changed
// wording takes effect only after a rebuild. Each method returns the whole text by value and
// depends on no installed language: the result is the same before and after
// AppLocalizations::install().
QString AppLocalizationsIt::settings() const { return QStringLiteral("Impostazioni"); }
QString AppLocalizationsIt::parishes() const { return QStringLiteral("Parrocchie"); }
QString AppLocalizationsIt::help() const { return QStringLiteral("Aiuto"); }
QString AppLocalizationsIt::finances() const { return QStringLiteral("Finanze ed offerte"); }
QString AppLocalizationsIt::accountsManagement() const { return QStringLiteral("Gestione account"); }
QString AppLocalizationsIt::dioceses() const { return QStringLiteral("Diocesi"); }
QString AppLocalizationsIt::dashboard() const { return QStringLiteral("Cruscotto"); }
QString AppLocalizationsIt::logout() const { return QStringLiteral("Disconnetti"); }
QString AppLocalizationsIt::administrationCategory() const { return QStringLiteral("Amministrazione"); }
QString AppLocalizationsIt::backups() const { return QStringLiteral("Copie di backup"); }
QString AppLocalizationsIt::add() const { return QStringLiteral("Aggiungi"); }

}  // namespace sarvel
