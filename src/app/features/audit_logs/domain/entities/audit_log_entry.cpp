#include "features/audit_logs/domain/entities/audit_log_entry.h"

#include <QHash>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

const QHash<QString, QString> &tableLabels() {
  static const QHash<QString, QString> labels = {
      {QStringLiteral("baptisms"), QStringLiteral("Księga Chrztów|Baptism register|Registre des baptêmes|Registro dei battesimi")},
      {QStringLiteral("confirmations"), QStringLiteral("Księga Bierzmowanych|Confirmation register|Registre des confirmations|Registro delle cresime")},
      {QStringLiteral("marriages"), QStringLiteral("Księga Ślubów|Marriage register|Registre des mariages|Registro dei matrimoni")},
      {QStringLiteral("funerals"), QStringLiteral("Księga Zmarłych|Register of the deceased|Registre des défunts|Registro dei defunti")},
      {QStringLiteral("intentions"), QStringLiteral("Księga Intencji Mszalnych|Mass intention book|Livre des intentions de messe|Libro delle intenzioni di messa")},
      {QStringLiteral("families"), QStringLiteral("Kartoteka Rodzin|Family records|Fichier des familles|Schedario delle famiglie")},
      {QStringLiteral("family_members"), QStringLiteral("Członkowie Rodzin|Family members|Membres des familles|Membri delle famiglie")},
      {QStringLiteral("masses"), QStringLiteral("Grafik Mszy|Mass schedule|Horaire des messes|Orario delle messe")},
      {QStringLiteral("mass_schedules"), QStringLiteral("Szablony Mszy|Mass templates|Modèles de messe|Modelli di messa")},
      {QStringLiteral("priests"), QStringLiteral("Duszpasterze|Clergy|Prêtres|Sacerdoti")},
      {QStringLiteral("offerings"), QStringLiteral("Ofiary / Finanse|Offerings / finances|Offrandes / finances|Offerte / finanze")},
      {QStringLiteral("parish_configurations"), QStringLiteral("Ustawienia Parafii|Parish settings|Paramètres de la paroisse|Impostazioni della parrocchia")},
  };
  return labels;
}

const QHash<QString, QString> &actionLabels() {
  static const QHash<QString, QString> labels = {
      {QStringLiteral("create"), QStringLiteral("Utworzono|Created|Créé|Creato")},
      {QStringLiteral("update"), QStringLiteral("Zmodyfikowano|Modified|Modifié|Modificato")},
      {QStringLiteral("delete"), QStringLiteral("Usunięto|Deleted|Supprimé|Eliminato")},
      {QStringLiteral("bulk_delete"), QStringLiteral("Masowe usunięcie|Bulk delete|Suppression groupée|Eliminazione multipla")},
      {QStringLiteral("rollback"), QStringLiteral("Przywrócono wersję (Cofnięto)|Version restored (undone)|Version restaurée (annulée)|Versione ripristinata (annullata)")},
      {QStringLiteral("restore"), QStringLiteral("Przywrócono z kosza|Restored from the bin|Restauré depuis la corbeille|Ripristinato dal cestino")},
      {QStringLiteral("import"), QStringLiteral("Zaimportowano|Imported|Importé|Importato")},
      {QStringLiteral("sync_insert"), QStringLiteral("Pobrano (Sync)|Downloaded (sync)|Téléchargé (synchro)|Scaricato (sincronizzazione)")},
      {QStringLiteral("sync_update"), QStringLiteral("Zaktualizowano (Sync)|Updated (sync)|Mis à jour (synchro)|Aggiornato (sincronizzazione)")},
  };
  return labels;
}

}  // namespace

std::optional<Json> tryParseAuditJson(const std::optional<QString> &text) {
  if (!text || text->trimmed().isEmpty()) return std::nullopt;
  auto parsed = json::tryParse(*text);
  if (!parsed || !parsed->is_object()) return std::nullopt;
  return parsed;
}

AuditLogEntry AuditLogEntry::fromDb(QString id, QString parishId, QString userId, std::optional<QString> userEmail,
                                    QString action, QString affectedTable, std::optional<QString> recordId,
                                    std::optional<QString> oldValues, std::optional<QString> newValues,
                                    std::optional<QString> /*metadata: searched, never shown*/, QDateTime createdAt) {
  AuditLogEntry e;
  e.id = std::move(id);
  e.parishId = std::move(parishId);
  e.userId = std::move(userId);
  e.userEmail = std::move(userEmail);
  e.action = std::move(action);
  e.affectedTable = std::move(affectedTable);
  e.recordId = std::move(recordId);
  e.oldValues = tryParseAuditJson(oldValues);
  e.newValues = tryParseAuditJson(newValues);
  e.oldValuesJson = std::move(oldValues);
  e.newValuesJson = std::move(newValues);
  e.createdAt = std::move(createdAt);
  return e;
}

QString AuditLogEntry::tableLabel() const { return pickDescribed(tableLabels().value(affectedTable.toLower(), affectedTable)); }

QString AuditLogEntry::actionLabel() const { return pickDescribed(actionLabels().value(action.toLower(), action)); }

std::optional<Json> AuditLogEntry::restorableVersion() const {
  if (oldValues) return oldValues;
  return newValues;
}

}  // namespace sarvel
