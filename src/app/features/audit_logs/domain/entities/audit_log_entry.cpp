#include "features/audit_logs/domain/entities/audit_log_entry.h"

#include <QHash>

namespace sarvel {

namespace {

const QHash<QString, QString> &tableLabels() {
  static const QHash<QString, QString> labels = {
      {QStringLiteral("baptisms"), QStringLiteral("Księga Chrztów")},
      {QStringLiteral("confirmations"), QStringLiteral("Księga Bierzmowanych")},
      {QStringLiteral("marriages"), QStringLiteral("Księga Ślubów")},
      {QStringLiteral("funerals"), QStringLiteral("Księga Zmarłych")},
      {QStringLiteral("intentions"), QStringLiteral("Księga Intencji Mszalnych")},
      {QStringLiteral("families"), QStringLiteral("Kartoteka Rodzin")},
      {QStringLiteral("family_members"), QStringLiteral("Członkowie Rodzin")},
      {QStringLiteral("masses"), QStringLiteral("Grafik Mszy")},
      {QStringLiteral("mass_schedules"), QStringLiteral("Szablony Mszy")},
      {QStringLiteral("priests"), QStringLiteral("Duszpasterze")},
      {QStringLiteral("offerings"), QStringLiteral("Ofiary / Finanse")},
      {QStringLiteral("parish_configurations"), QStringLiteral("Ustawienia Parafii")},
  };
  return labels;
}

const QHash<QString, QString> &actionLabels() {
  static const QHash<QString, QString> labels = {
      {QStringLiteral("create"), QStringLiteral("Utworzono")},
      {QStringLiteral("update"), QStringLiteral("Zmodyfikowano")},
      {QStringLiteral("delete"), QStringLiteral("Usunięto")},
      {QStringLiteral("bulk_delete"), QStringLiteral("Masowe usunięcie")},
      {QStringLiteral("rollback"), QStringLiteral("Przywrócono wersję (Cofnięto)")},
      {QStringLiteral("restore"), QStringLiteral("Przywrócono z kosza")},
      {QStringLiteral("import"), QStringLiteral("Zaimportowano")},
      {QStringLiteral("sync_insert"), QStringLiteral("Pobrano (Sync)")},
      {QStringLiteral("sync_update"), QStringLiteral("Zaktualizowano (Sync)")},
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

QString AuditLogEntry::tableLabel() const { return tableLabels().value(affectedTable.toLower(), affectedTable); }

QString AuditLogEntry::actionLabel() const { return actionLabels().value(action.toLower(), action); }

std::optional<Json> AuditLogEntry::restorableVersion() const {
  if (oldValues) return oldValues;
  return newValues;
}

}  // namespace sarvel
