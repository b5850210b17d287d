/*
 * Describes gifts and their categories to the register kit: the table, error texts, write policy,
 * import matching and outbox form of each. The two descriptions start from one common policy,
 * which the categories then change by switching the audit off. Payment methods are normalised both
 * when a row is read and when a payload is built, so an old stored name does not travel further.
 */
#include "features/offerings/data/datasources/offering_register.h"

#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"
#include "features/offerings/domain/entities/payment_method.h"

namespace sarvel {

namespace {

// An absent value is written as an explicit JSON null, so the key stays in the payload; a present
// but empty text remains "".
Json offeringTextOrNull(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

// Each call returns a fresh copy, so the categories can change theirs without touching the gifts'
// policy.
registers::WritePolicy offeringWritePolicy() {
  registers::WritePolicy p;
  // An add of a stored id overwrites it; the redo of an undone add brings
  // the deleted gift back under its id. An unknown parish fails the write.
  p.reviveDeletedOnAdd = true;
  p.upsertOnAdd = true;
  p.sendAfterWrite = true;
  p.mirrorParishOnAdd = false;
  p.singleWriteAuditAction = QStringLiteral("upsert");
  p.queueSingleWrites = false;
  return p;
}

}  // namespace

const registers::RegisterDescription &OfferingRegister::description() {
  // The static is built on the first call and shared afterwards, so later callers get a reference
  // that stays valid. The texts are only marked for translation here and hold the Polish source
  // text.
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("offerings");
    r.logTag = QStringLiteral("[Offerings]");
    r.dateColumn = QStringLiteral("offering_date");
    r.texts.addFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania ofiary");
    r.texts.updateFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji ofiary");
    r.texts.deleteFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania ofiary");
    r.texts.readFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania ofiary");
    r.texts.importFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu ofiar");
    r.columns = registerColumns();
    r.policy = offeringWritePolicy();
    // Gifts are matched by their payment reference within the parish, never
    // by id; a merge changes amount, description, donor and date only.
    r.importMatchColumn = QStringLiteral("payment_reference");
    r.importOverwrites = {QStringLiteral("amount"), QStringLiteral("description"), QStringLiteral("donor_name"),
                          QStringLiteral("offering_date")};
    return r;
  }();
  return d;
}

// The reference travels in actNumber to be compared with the column named by importMatchColumn;
// the two must change together. A gift without a reference gets an empty actNumber.
registers::RecordRow OfferingRegister::keys(const OfferingEntity &offering) {
  registers::RecordRow row = OfferingEntityKind::keys(offering);
  row.actNumber = offering.paymentReference.value_or(QString());
  return row;
}

// Only the entity is normalised; the stored row keeps its old name.
OfferingEntity OfferingRegister::fromRow(const Table::Row &row) {
  OfferingEntity e = OfferingEntityKind::fromRow(row);
  e.paymentMethod = PaymentMethods::normalised(e.paymentMethod);
  return e;
}

// Carries neither revision nor the created and updated times, unlike the full row that
// OfferingRemoteDatasourceImpl::toJson builds with 19 keys.
Json OfferingRegister::outboxPayload(const OfferingEntity &o) {
  Json p = Json::object();
  p["id"] = o.id.toStdString();
  p["parish_id"] = o.parishId.toStdString();
  p["category_id"] = offeringTextOrNull(o.categoryId);
  p["intention_id"] = offeringTextOrNull(o.intentionId);
  p["campaign_id"] = offeringTextOrNull(o.campaignId);
  p["amount"] = o.amount;
  p["currency"] = o.currency.toStdString();
  p["payment_method"] = PaymentMethods::normalised(o.paymentMethod).toStdString();
  p["payment_reference"] = offeringTextOrNull(o.paymentReference);
  p["description"] = offeringTextOrNull(o.description);
  p["donor_name"] = offeringTextOrNull(o.donorName);
  p["offering_date"] = toIso8601Text(o.offeringDate).toStdString();
  p["recorded_by"] = offeringTextOrNull(o.recordedBy);
  p["is_deleted"] = o.isDeleted;
  p["is_synced"] = false;
  return p;
}

const registers::RegisterDescription &OfferingCategoryRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r;
    r.table = QStringLiteral("offering_categories");
    r.logTag = QStringLiteral("[Offerings]");
    // Categories carry no date of their own, so sort_order fills the date column.
    r.dateColumn = QStringLiteral("sort_order");
    r.texts.readFailed = QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania kategorii ofiar");
    r.columns = registerColumns();
    r.policy = offeringWritePolicy();
    // Categories are not audited.
    r.policy.auditSingleWrites = false;
    r.policy.singleWriteAuditAction.clear();
    return r;
  }();
  return d;
}

// Like the gifts' payload, this fixes is_synced to false whatever the entity holds.
Json OfferingCategoryRegister::outboxPayload(const OfferingCategoryEntity &c) {
  Json p = Json::object();
  p["id"] = c.id.toStdString();
  p["parish_id"] = c.parishId.toStdString();
  p["name"] = c.name.toStdString();
  p["description"] = offeringTextOrNull(c.description);
  p["icon"] = offeringTextOrNull(c.icon);
  p["is_system"] = c.isSystem;
  p["sort_order"] = c.sortOrder;
  p["is_active"] = c.isActive;
  p["is_deleted"] = c.isDeleted;
  p["is_synced"] = false;
  return p;
}

}  // namespace sarvel

// These stand outside the namespace, hence the qualified names, and pair with the
// SARVEL_LOCAL_STORE_EXTERN lines in the header. A new register type needs both.
SARVEL_LOCAL_STORE_INSTANCE(sarvel::OfferingRegister);
SARVEL_LOCAL_STORE_INSTANCE(sarvel::OfferingCategoryRegister);
