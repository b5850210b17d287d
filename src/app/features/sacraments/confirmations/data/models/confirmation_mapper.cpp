/*
 * Converts a confirmation between the entity, the local table, the outbox payload and the back
 * end's row, and makes the short JSON text for the audit. Local conversions copy field by field;
 * the JSON ones write dates as ISO 8601 text and fill gaps with defaults when reading. No state is
 * kept, but the clock is read: toCompanion and toOutboxPayload stamp the update time themselves,
 * while toDirectRow sends the entity's own.
 */
#include "features/sacraments/confirmations/data/models/confirmation_mapper.h"

#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Only an absent value becomes null; an empty text is sent as an empty text.
Json textOrNull(const std::optional<QString> &value) { return value ? Json(value->toStdString()) : Json(nullptr); }

// An invalid date is sent as null, like an absent one.
Json isoOrNull(const std::optional<QDateTime> &value) {
  return value && value->isValid() ? Json(toIso8601Text(*value).toStdString()) : Json(nullptr);
}

QString nowIsoUtc() { return toIso8601Text(platform::system::nowUtc().toUTC()); }

// The key is tested before the subscript because a const row cannot supply a missing one. Missing
// and null count alike.
bool present(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }

// The key must exist: each caller checks present first.
QString textOf(const Json &row, const char *key) { return SyncSchemaMapper::textForm(row[key]); }

// The fallback stands in for a missing or null value only, not for an empty text.
QString textOr(const Json &row, const char *key, const QString &fallback) {
  return present(row, key) ? textOf(row, key) : fallback;
}

std::optional<QString> optionalText(const Json &row, const char *key) {
  if (!present(row, key)) return std::nullopt;
  return textOf(row, key);
}

// The first alias that is not null; an empty text counts as a value.
std::optional<QString> firstText(const Json &row, std::initializer_list<const char *> keys) {
  for (const char *k : keys)
    if (present(row, k)) return textOf(row, k);
  return std::nullopt;
}

std::optional<QDateTime> parsedDate(const Json &row, const char *key) {
  if (!present(row, key)) return std::nullopt;
  return parseIso8601Text(textOf(row, key));
}

// A number or a text is not converted: is_deleted given as 1 reads as the fallback.
bool flag(const Json &row, const char *key, bool fallback) {
  if (!row.contains(key) || !row[key].is_boolean()) return fallback;
  return row[key].get<bool>();
}

}  // namespace

data::local::ConfirmationsCompanion ConfirmationMapper::toCompanion(const Confirmation &e, bool isUpdate) {
  data::local::ConfirmationsCompanion c;
  c.id = e.id;
  c.parishId = e.parishId;
  c.firstName = e.firstName;
  c.lastName = e.lastName;
  c.confirmationName = e.confirmationName;
  c.dateOfConfirmation = e.dateOfConfirmation;
  c.birthDate = e.birthDate;
  c.birthPlace = e.birthPlace;
  c.placeOfConfirmation = e.placeOfConfirmation;
  c.certificateNumber = e.certificateNumber;
  c.bookNumber = e.bookNumber;
  c.pageNumber = e.pageNumber;
  c.entryNumberInBook = e.entryNumberInBook;
  c.givenBy = e.givenBy;
  c.witness = e.witness;
  c.witnessOriginParish = e.witnessOriginParish;
  c.notes = e.notes;
  // An update leaves the field unset, so the stored creation time survives.
  if (!isUpdate) c.createdAt = e.createdAt;
  // The time of writing, not the entity's updatedAt, which is ignored here.
  c.updatedAt = platform::system::nowUtc();
  c.isSynced = e.isSynced;
  c.isDeleted = e.isDeleted;
  return c;
}

Confirmation ConfirmationMapper::fromLocalRow(const data::local::Confirmation &r) {
  Confirmation e;
  e.id = r.id;
  e.parishId = r.parishId;
  e.firstName = r.firstName;
  e.lastName = r.lastName;
  e.confirmationName = r.confirmationName;
  e.dateOfConfirmation = r.dateOfConfirmation;
  e.birthDate = r.birthDate;
  e.birthPlace = r.birthPlace;
  e.placeOfConfirmation = r.placeOfConfirmation;
  e.certificateNumber = r.certificateNumber;
  e.bookNumber = r.bookNumber;
  e.pageNumber = r.pageNumber;
  e.entryNumberInBook = r.entryNumberInBook;
  e.givenBy = r.givenBy;
  e.witness = r.witness;
  e.witnessOriginParish = r.witnessOriginParish;
  e.notes = r.notes;
  e.createdAt = r.createdAt;
  e.updatedAt = r.updatedAt;
  e.isSynced = r.isSynced;
  e.isDeleted = r.isDeleted;
  // The revision travels only from the row to the entity: toCompanion does not set it, and neither
  // JSON row carries it.
  e.revision = r.revision;
  return e;
}

// Creation time and sync flag are left out of the payload; the deletion flag is in it, so a
// deletion can travel the same way as a change.
Json ConfirmationMapper::toOutboxPayload(const Confirmation &e) {
  Json p = Json::object();
  p["id"] = e.id.toStdString();
  p["parish_id"] = e.parishId.toStdString();
  p["first_name"] = e.firstName.toStdString();
  p["last_name"] = e.lastName.toStdString();
  p["confirmation_name"] = textOrNull(e.confirmationName);
  // Not converted to UTC here, unlike updated_at: midnight on 10 May in Warsaw would turn into
  // 22:00 on 9 May and change the day.
  p["date_of_confirmation"] = toIso8601Text(e.dateOfConfirmation).toStdString();
  p["birth_date"] = isoOrNull(e.birthDate);
  p["birth_place"] = textOrNull(e.birthPlace);
  p["place_of_confirmation"] = textOrNull(e.placeOfConfirmation);
  p["certificate_number"] = e.certificateNumber.toStdString();
  p["book_number"] = textOrNull(e.bookNumber);
  p["page_number"] = textOrNull(e.pageNumber);
  p["entry_number_in_book"] = textOrNull(e.entryNumberInBook);
  p["given_by"] = textOrNull(e.givenBy);
  p["witness"] = textOrNull(e.witness);
  p["witness_origin_parish"] = textOrNull(e.witnessOriginParish);
  p["notes"] = textOrNull(e.notes);
  p["is_deleted"] = e.isDeleted;
  // Read from the clock anew, so it can differ slightly from the time toCompanion puts in the
  // local row.
  p["updated_at"] = nowIsoUtc().toStdString();
  return p;
}

QString ConfirmationMapper::auditValuesJson(const QString &certificateNumber, const std::optional<QString> &bookNumber,
                                            const std::optional<QString> &pageNumber,
                                            const std::optional<QString> &entryNumberInBook) {
  // Absence is written as the four-letter text, not as a JSON null: book "3" without a page gives
  // bookNumber "3" and pageNumber "null".
  const auto text = [](const std::optional<QString> &v) { return v ? v->toStdString() : std::string("null"); };
  Json j = Json::object();
  j["certificateNumber"] = certificateNumber.toStdString();
  j["bookNumber"] = text(bookNumber);
  j["pageNumber"] = text(pageNumber);
  j["entryNumber"] = text(entryNumberInBook);
  return json::dump(j);
}

// Goes through the other overload, so an entity and its separate values give the same text.
QString ConfirmationMapper::auditValuesJson(const Confirmation &e) {
  return auditValuesJson(e.certificateNumber, e.bookNumber, e.pageNumber, e.entryNumberInBook);
}

Json ConfirmationMapper::toDirectRow(const Confirmation &e, const QString &deviceId) {
  // Formed once for both date columns, so the two names cannot disagree.
  const std::string date = toIso8601Text(e.dateOfConfirmation).toStdString();
  Json r = Json::object();
  r["id"] = e.id.toStdString();
  r["parish_id"] = e.parishId.toStdString();
  r["first_name"] = e.firstName.toStdString();
  r["last_name"] = e.lastName.toStdString();
  r["certificate_number"] = e.certificateNumber.toStdString();
  r["confirmation_name"] = textOrNull(e.confirmationName);
  r["date_of_confirmation"] = date;
  r["confirmation_date"] = date;
  r["birth_date"] = isoOrNull(e.birthDate);
  r["birth_place"] = textOrNull(e.birthPlace);
  r["place_of_confirmation"] = textOrNull(e.placeOfConfirmation);
  r["book_number"] = textOrNull(e.bookNumber);
  r["page_number"] = textOrNull(e.pageNumber);
  r["entry_number_in_book"] = textOrNull(e.entryNumberInBook);
  r["given_by"] = textOrNull(e.givenBy);
  r["bishop_performing"] = textOrNull(e.givenBy);
  // Unlike bishop_performing and given_by, which become null, this column gets an empty text when
  // nobody is named.
  r["minister"] = e.givenBy ? e.givenBy->toStdString() : std::string();
  r["witness"] = textOrNull(e.witness);
  r["witness_name"] = textOrNull(e.witness);
  r["witness_origin_parish"] = textOrNull(e.witnessOriginParish);
  r["notes"] = textOrNull(e.notes);
  // Both timestamps are the entity's own, converted to UTC; sending the same entity twice gives
  // the same times.
  r["created_at"] = toIso8601Text(e.createdAt.toUTC()).toStdString();
  r["updated_at"] = toIso8601Text(e.updatedAt.toUTC()).toStdString();
  r["is_synced"] = e.isSynced;
  r["is_deleted"] = e.isDeleted;
  r["updated_by"] = deviceId.toStdString();
  return r;
}

// Gives none for a value that is not an object and for a deleted row, so a caller reading a list
// has to skip those. The requested parish is used only where the row names none.
std::optional<Confirmation> ConfirmationMapper::fromRemoteRow(const Json &row, const QString &requestedParishId) {
  if (!row.is_object()) return std::nullopt;
  if (flag(row, "is_deleted", false)) return std::nullopt;
  // One reading of the clock serves all the date defaults, so they agree within an entry.
  const QDateTime now = platform::system::nowUtc();
  Confirmation e;
  e.id = textOr(row, "id", {});
  e.parishId = textOr(row, "parish_id", requestedParishId);
  e.firstName = textOr(row, "first_name", {});
  e.lastName = textOr(row, "last_name", {});
  e.confirmationName = textOr(row, "confirmation_name", {});
  // A null confirmation_date lets date_of_confirmation be read. Any other value settles the
  // choice, and if it yields no date the entry is dated now.
  const char *dateKey = present(row, "confirmation_date") ? "confirmation_date" : "date_of_confirmation";
  e.dateOfConfirmation = parsedDate(row, dateKey).value_or(now);
  e.birthDate = parsedDate(row, "birth_date");
  e.birthPlace = textOr(row, "birth_place", {});
  e.placeOfConfirmation = textOr(row, "place_of_confirmation", {});
  e.certificateNumber = textOr(row, "certificate_number", {});
  e.bookNumber = optionalText(row, "book_number");
  e.pageNumber = optionalText(row, "page_number");
  e.entryNumberInBook = optionalText(row, "entry_number_in_book");
  // The order decides: with bishop_performing null, given_by "A" and minister "B" the result is
  // "A".
  e.givenBy = firstText(row, {"bishop_performing", "given_by", "minister"});
  e.witness = firstText(row, {"witness_name", "witness"}).value_or(QString());
  e.witnessOriginParish = optionalText(row, "witness_origin_parish");
  e.notes = optionalText(row, "notes");
  e.createdAt = parsedDate(row, "created_at").value_or(now);
  e.updatedAt = parsedDate(row, "updated_at").value_or(now);
  // Absent means synced, as the row has just come from the back end.
  e.isSynced = flag(row, "is_synced", true);
  // Rows flagged as deleted have already been turned away above.
  e.isDeleted = false;
  return e;
}

}  // namespace sarvel
