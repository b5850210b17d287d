// Shared labels of one interface language.

#include "l10n/generated/app_localizations.h"

namespace sarvel {

// Answers each shared label with a fixed English literal, so no catalogue is consulted and no
// Polish fallback can appear. The texts take no arguments or counts. The finances label holds a
// single "&", which Qt buttons and menus read as a shortcut mark unless it is doubled.
QString AppLocalizationsEn::settings() const { return QStringLiteral("Settings"); }
QString AppLocalizationsEn::parishes() const { return QStringLiteral("Parishes"); }
QString AppLocalizationsEn::help() const { return QStringLiteral("Help"); }
QString AppLocalizationsEn::finances() const { return QStringLiteral("Finances & Offerings"); }
QString AppLocalizationsEn::accountsManagement() const { return QStringLiteral("Account Management"); }
QString AppLocalizationsEn::dioceses() const { return QStringLiteral("Dioceses"); }
QString AppLocalizationsEn::dashboard() const { return QStringLiteral("Dashboard"); }
QString AppLocalizationsEn::logout() const { return QStringLiteral("Log out"); }
QString AppLocalizationsEn::administrationCategory() const { return QStringLiteral("Administration"); }
QString AppLocalizationsEn::backups() const { return QStringLiteral("Backups"); }
QString AppLocalizationsEn::add() const { return QStringLiteral("Add"); }

}  // namespace sarvel
