/*
 * Turns stored audit rows into entries and gives their codes the labels the audit pages show.
 * Decoding keeps two forms of the old and new values: the raw text as stored, and a parsed JSON
 * object that is there only when the text holds one. Labels come from static tables keyed in lower
 * case, and an unknown code is shown as it stands. The choice of the version to restore works on
 * the parsed form, so a row with broken JSON can be listed but offers nothing to restore.
 */
#include "features/audit_logs/domain/entities/audit_log_entry.h"

#include <QHash>

#include "l10n/generated/app_localizations.h"
#include <QtGlobal>

namespace sarvel {

namespace {

// Labels as UTF-8 text in a table, made into strings by one loop.
QHash<QString, QString> auditLabelHash(std::initializer_list<std::pair<const char *, const char *>> table) {
  QHash<QString, QString> out;
  out.reserve(qsizetype(table.size()));
  for (const auto &[key, label] : table) out.insert(QString::fromUtf8(key), QString::fromUtf8(label));
  return out;
}

// Built on the first call and shared afterwards. Keys must be lower case, since tableLabel()
// lowers the name before looking it up; QT_TRANSLATE_NOOP only marks the texts for translation and
// pickDescribed() receives them later.
const QHash<QString, QString> &tableLabels() {
  static const QHash<QString, QString> labels = auditLabelHash({
      {"baptisms", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Chrztów")},
      {"confirmations", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Bierzmowanych")},
      {"marriages", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Ślubów")},
      {"funerals", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Zmarłych")},
      {"intentions", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Intencji Mszalnych")},
      {"families", QT_TRANSLATE_NOOP("DescribedTexts", "Kartoteka Rodzin")},
      {"family_members", QT_TRANSLATE_NOOP("DescribedTexts", "Członkowie Rodzin")},
      {"masses", QT_TRANSLATE_NOOP("DescribedTexts", "Grafik Mszy")},
      {"mass_schedules", QT_TRANSLATE_NOOP("DescribedTexts", "Szablony Mszy")},
      {"priests", QT_TRANSLATE_NOOP("DescribedTexts", "Duszpasterze")},
      {"offerings", QT_TRANSLATE_NOOP("DescribedTexts", "Ofiary / Finanse")},
      {"parish_configurations", QT_TRANSLATE_NOOP("DescribedTexts", "Ustawienia Parafii")},
  });
  return labels;
}

// Follows the same rules as tableLabels(): lower-case keys, texts marked but not translated here.
const QHash<QString, QString> &actionLabels() {
  static const QHash<QString, QString> labels = auditLabelHash({
      {"create", QT_TRANSLATE_NOOP("DescribedTexts", "Utworzono")},
      {"update", QT_TRANSLATE_NOOP("DescribedTexts", "Zmodyfikowano")},
      {"delete", QT_TRANSLATE_NOOP("DescribedTexts", "Usunięto")},
      {"bulk_delete", QT_TRANSLATE_NOOP("DescribedTexts", "Masowe usunięcie")},
      {"rollback", QT_TRANSLATE_NOOP("DescribedTexts", "Przywrócono wersję (Cofnięto)")},
      {"restore", QT_TRANSLATE_NOOP("DescribedTexts", "Przywrócono z kosza")},
      {"import", QT_TRANSLATE_NOOP("DescribedTexts", "Zaimportowano")},
      {"sync_insert", QT_TRANSLATE_NOOP("DescribedTexts", "Pobrano (Sync)")},
      {"sync_update", QT_TRANSLATE_NOOP("DescribedTexts", "Zaktualizowano (Sync)")},
  });
  return labels;
}

}  // namespace

// The parsed values are compared, so {"a":1} and { "a": 1 } are equal despite different spacing.
// Two broken texts both parse to none and are equal as well.
bool AuditLogEntry::operator==(const AuditLogEntry &o) const {
  return id == o.id && parishId == o.parishId && userId == o.userId && userEmail == o.userEmail &&
         action == o.action && affectedTable == o.affectedTable && recordId == o.recordId &&
         oldValues == o.oldValues && newValues == o.newValues && createdAt == o.createdAt;
}

std::optional<Json> tryParseAuditJson(const std::optional<QString> &text) {
  // Blank text is turned away before it reaches the parser.
  if (!text || text->trimmed().isEmpty()) return std::nullopt;
  auto parsed = json::tryParse(*text);
  // Callers look values up by key, so an array such as [1,2] or a bare number is refused even
  // though it is valid JSON.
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
  // Both parses must come before the moves below, which empty the parameters.
  e.oldValues = tryParseAuditJson(oldValues);
  e.newValues = tryParseAuditJson(newValues);
  e.oldValuesJson = std::move(oldValues);
  e.newValuesJson = std::move(newValues);
  e.createdAt = std::move(createdAt);
  return e;
}

// The fallback is the name as stored, not its lowered form: "Baptisms" finds its label, while an
// unknown "Foo" stays "Foo".
QString AuditLogEntry::tableLabel() const { return pickDescribed(tableLabels().value(affectedTable.toLower(), affectedTable)); }

QString AuditLogEntry::actionLabel() const { return pickDescribed(actionLabels().value(action.toLower(), action)); }

// The check is for presence, not content: an old-values text of "{}" counts as present, so the new
// values are not used in its place. A creation, which has no old values, falls back to the new
// ones.
std::optional<Json> AuditLogEntry::restorableVersion() const {
  if (oldValues) return oldValues;
  return newValues;
}

}  // namespace sarvel
