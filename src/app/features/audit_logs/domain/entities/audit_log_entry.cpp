#include "features/audit_logs/domain/entities/audit_log_entry.h"

#include <QHash>

#include "l10n/generated/app_localizations.h"

namespace sarvel {

namespace {

// Labels as UTF-8 text in a table, made into strings by one loop.
QHash<QString, QString> auditLabelHash(std::initializer_list<std::pair<const char *, const char *>> table) {
  QHash<QString, QString> out;
  out.reserve(qsizetype(table.size()));
  for (const auto &[key, label] : table) out.insert(QString::fromUtf8(key), QString::fromUtf8(label));
  return out;
}

const QHash<QString, QString> &tableLabels() {
  static const QHash<QString, QString> labels = auditLabelHash({
      {"baptisms", "Księga Chrztów|Baptism register|Registre des baptêmes|Registro dei battesimi"},
      {"confirmations", "Księga Bierzmowanych|Confirmation register|Registre des confirmations|Registro delle cresime"},
      {"marriages", "Księga Ślubów|Marriage register|Registre des mariages|Registro dei matrimoni"},
      {"funerals", "Księga Zmarłych|Register of the deceased|Registre des défunts|Registro dei defunti"},
      {"intentions", "Księga Intencji Mszalnych|Mass intention book|Livre des intentions de messe|Libro delle intenzioni di messa"},
      {"families", "Kartoteka Rodzin|Family records|Fichier des familles|Schedario delle famiglie"},
      {"family_members", "Członkowie Rodzin|Family members|Membres des familles|Membri delle famiglie"},
      {"masses", "Grafik Mszy|Mass schedule|Horaire des messes|Orario delle messe"},
      {"mass_schedules", "Szablony Mszy|Mass templates|Modèles de messe|Modelli di messa"},
      {"priests", "Duszpasterze|Clergy|Prêtres|Sacerdoti"},
      {"offerings", "Ofiary / Finanse|Offerings / finances|Offrandes / finances|Offerte / finanze"},
      {"parish_configurations", "Ustawienia Parafii|Parish settings|Paramètres de la paroisse|Impostazioni della parrocchia"},
  });
  return labels;
}

const QHash<QString, QString> &actionLabels() {
  static const QHash<QString, QString> labels = auditLabelHash({
      {"create", "Utworzono|Created|Créé|Creato"},
      {"update", "Zmodyfikowano|Modified|Modifié|Modificato"},
      {"delete", "Usunięto|Deleted|Supprimé|Eliminato"},
      {"bulk_delete", "Masowe usunięcie|Bulk delete|Suppression groupée|Eliminazione multipla"},
      {"rollback", "Przywrócono wersję (Cofnięto)|Version restored (undone)|Version restaurée (annulée)|Versione ripristinata (annullata)"},
      {"restore", "Przywrócono z kosza|Restored from the bin|Restauré depuis la corbeille|Ripristinato dal cestino"},
      {"import", "Zaimportowano|Imported|Importé|Importato"},
      {"sync_insert", "Pobrano (Sync)|Downloaded (sync)|Téléchargé (synchro)|Scaricato (sincronizzazione)"},
      {"sync_update", "Zaktualizowano (Sync)|Updated (sync)|Mis à jour (synchro)|Aggiornato (sincronizzazione)"},
  });
  return labels;
}

}  // namespace

bool AuditLogEntry::operator==(const AuditLogEntry &o) const {
  return id == o.id && parishId == o.parishId && userId == o.userId && userEmail == o.userEmail &&
         action == o.action && affectedTable == o.affectedTable && recordId == o.recordId &&
         oldValues == o.oldValues && newValues == o.newValues && createdAt == o.createdAt;
}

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
