#include "features/intentions/data/datasources/intention_register.h"

#include "core/utils/iso8601_text.h"

namespace sarvel {

using registers::InEverything;
using registers::RegisterColumn;

namespace {

std::optional<QString> intentionNonEmpty(const std::optional<QString> &v) {
  if (!v || v->isEmpty()) return std::nullopt;
  return v;
}

Json intentionTextOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

}  // namespace

const registers::RegisterDescription &IntentionRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("intentions");
    r.logTag = QStringLiteral("[Intentions]");
    r.dateColumn = QStringLiteral("intention_date");
    r.texts.addFailed = QStringLiteral("Failed to add intention: ");
    r.texts.updateFailed = QStringLiteral("Failed to update intention: ");
    r.texts.deleteFailed = QStringLiteral("Failed to delete intention: ");
    r.texts.readFailed = QStringLiteral("Failed to get intention: ");
    const char *const own[] = {"parish_id",   "intention_type_id", "priest_id", "intention_date", "time",
                               "description", "ordered_by",        "amount",    "is_paid",        "is_recorded",
                               "notes"};
    for (const char *name : own) {
      const QString column = QString::fromLatin1(name);
      r.columns.push_back(RegisterColumn{column, column, column, {}, InEverything});
    }
    // An add of a stored id overwrites it, a deleted one included; the back
    // end gets the intention in the background right after; an unknown
    // parish fails the write; nothing is audited.
    r.policy.reviveDeletedOnAdd = false;
    r.policy.upsertOnAdd = true;
    r.policy.sendAfterWrite = true;
    r.policy.auditSingleWrites = false;
    r.policy.mirrorParishOnAdd = false;
    return r;
  }();
  return d;
}

data::local::IntentionsCompanion IntentionRegister::companion(const Intention &i) {
  data::local::IntentionsCompanion c;
  c.id = i.id;
  c.parishId = i.parishId;
  c.intentionTypeId = i.intentionTypeId.value_or(QString());
  c.priestId = intentionNonEmpty(i.priestId);
  c.intentionDate = i.intentionDate;
  c.time = intentionNonEmpty(i.time);
  c.description = i.description;
  c.orderedBy = i.orderedBy;
  c.amount = i.amount;
  c.isPaid = i.isPaid;
  c.isRecorded = i.isRecorded;
  c.notes = intentionNonEmpty(i.notes);
  c.createdAt = i.createdAt;
  c.updatedAt = i.updatedAt;
  c.isSynced = i.isSynced;
  c.isDeleted = i.isDeleted;
  return c;
}

Intention IntentionRegister::fromRow(const Table::Row &r) {
  Intention i;
  i.id = r.id;
  i.parishId = r.parishId;
  i.intentionTypeId = r.intentionTypeId;
  i.priestId = r.priestId;
  i.intentionDate = r.intentionDate;
  i.time = r.time;
  i.description = r.description;
  i.orderedBy = r.orderedBy;
  i.amount = r.amount;
  i.isPaid = r.isPaid;
  i.isRecorded = r.isRecorded;
  i.notes = r.notes;
  i.createdAt = r.createdAt;
  i.updatedAt = r.updatedAt;
  i.isSynced = r.isSynced;
  i.isDeleted = r.isDeleted;
  return i;
}

registers::RecordRow IntentionRegister::keys(const Intention &i) {
  registers::RecordRow r;
  r.id = i.id;
  r.parishId = i.parishId;
  r.isDeleted = i.isDeleted;
  return r;
}

Json IntentionRegister::outboxPayload(const Intention &i) {
  Json p = Json::object();
  p["id"] = i.id.toStdString();
  p["parish_id"] = i.parishId.toStdString();
  p["intention_type_id"] = intentionTextOrNull(i.intentionTypeId);
  p["priest_id"] = intentionTextOrNull(i.priestId);
  p["intention_date"] = toIso8601Text(i.intentionDate).toStdString();
  p["time"] = intentionTextOrNull(i.time);
  p["description"] = i.description.toStdString();
  p["ordered_by"] = i.orderedBy.toStdString();
  p["amount"] = i.amount;
  p["is_paid"] = i.isPaid;
  p["is_recorded"] = i.isRecorded;
  p["notes"] = intentionTextOrNull(i.notes);
  p["is_deleted"] = i.isDeleted;
  p["is_synced"] = false;
  return p;
}

}  // namespace sarvel
