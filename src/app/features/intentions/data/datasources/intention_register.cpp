/*
 * Describes the intentions table to the shared register kit and turns an intention into the JSON
 * queued for the back end. The description supplies the table name, the columns, the error texts
 * and the policy switches for writes. The last line instantiates the local store for these traits,
 * which the intentions' datasource works through.
 */
#include "features/intentions/data/datasources/intention_register.h"

#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"

namespace sarvel {

namespace {

// An absent value becomes an explicit null, so the key is present in every payload; an empty
// string stays an empty string.
Json intentionTextOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

}  // namespace

const registers::RegisterDescription &IntentionRegister::description() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("intentions");
    r.logTag = QStringLiteral("[Intentions]");
    r.dateColumn = QStringLiteral("intention_date");
    // The macro only marks the text for the translation files; it yields the Polish source text
    // unchanged.
    r.texts.addFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania intencji");
    r.texts.updateFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji intencji");
    r.texts.deleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania intencji");
    r.texts.readFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania intencji");
    r.columns = registerColumns();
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
  // False whatever the intention itself says, since the payload stands for a change still to be
  // delivered.
  p["is_synced"] = false;
  return p;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::IntentionRegister);
