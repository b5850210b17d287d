/*
 * Converts one first communion between its in-memory form and the shapes used for storage and
 * transfer: local rows and companions, snake_case JSON, and a small camelCase JSON for the audit.
 * The methods keep no state, so they can be called in any order. On the way out, absent optionals
 * become JSON null and their keys stay in place. On the way in from the back end, the fc helpers
 * check presence and type key by key, and the first bad key ends the whole row with an exception.
 * A field added to the entity has to be added to each mapping here by hand.
 */
#include "features/sacraments/first_communions/data/models/first_communion_mapper.h"

#include <stdexcept>

#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// An absent value gives JSON null, while an empty text stays "", so the reader can tell the two
// apart.
Json fcText(const std::optional<QString> &value) { return value ? Json(value->toStdString()) : Json(nullptr); }

// A date that is set but not valid is written as null too, just like an absent one.
Json fcIso(const std::optional<QDateTime> &value) {
  return value && value->isValid() ? Json(toIso8601Text(*value).toStdString()) : Json(nullptr);
}

// A key holding null counts as absent. The contains test comes first, so row[key] is evaluated
// only for a key that exists.
bool fcPresent(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }

// Because this does not return, callers can read the value straight after their checks without an
// else branch. A row without an id gives "first_communions row: id is missing".
[[noreturn]] void fcBadRow(const char *key, const char *what) {
  throw std::runtime_error(std::string("first_communions row: ") + key + " " + what);
}

// Absent, null and non-text values all throw; an empty text passes.
QString fcRequiredText(const Json &row, const char *key) {
  if (!fcPresent(row, key)) fcBadRow(key, "is missing");
  if (!row[key].is_string()) fcBadRow(key, "is not a text");
  return QString::fromStdString(row[key].get<std::string>());
}

// Absent or null reads as an empty text, but a value of another type still throws: 12 is refused
// where "12" is accepted.
QString fcTextOrEmpty(const Json &row, const char *key) {
  if (!fcPresent(row, key)) return QString();
  if (!row[key].is_string()) fcBadRow(key, "is not a text");
  return QString::fromStdString(row[key].get<std::string>());
}

// Keeps absent and empty apart: null gives nullopt, "" gives an optional holding an empty text.
std::optional<QString> fcOptionalText(const Json &row, const char *key) {
  if (!fcPresent(row, key)) return std::nullopt;
  if (!row[key].is_string()) fcBadRow(key, "is not a text");
  return QString::fromStdString(row[key].get<std::string>());
}

// Reads through fcOptionalText, so a number is reported as "is not a text" and an unreadable text
// as "is not a date". Nullopt therefore means one thing: the key is absent or null.
std::optional<QDateTime> fcOptionalDate(const Json &row, const char *key) {
  const auto text = fcOptionalText(row, key);
  if (!text) return std::nullopt;
  const auto parsed = parseIso8601Text(*text);
  if (!parsed) fcBadRow(key, "is not a date");
  return parsed;
}

// The presence check is what makes the dereference below valid, since for a key that is present
// fcOptionalDate either returns a date or throws.
QDateTime fcRequiredDate(const Json &row, const char *key) {
  if (!fcPresent(row, key)) fcBadRow(key, "is missing");
  const auto parsed = fcOptionalDate(row, key);
  return *parsed;
}

// The fallback covers an absent or null flag and nothing else; 1 or "true" throws and is not
// converted.
bool fcFlag(const Json &row, const char *key, bool fallback) {
  if (!fcPresent(row, key)) return fallback;
  if (!row[key].is_boolean()) fcBadRow(key, "is not a boolean");
  return row[key].get<bool>();
}

// The 22 data keys shared by the outbox and import payloads.
Json fcDataKeys(const FirstCommunion &e) {
  // Flags, timestamps and revision are left out, because the two payloads differ there; each
  // caller adds its own after this returns.
  Json p = Json::object();
  p["id"] = e.id.toStdString();
  p["parish_id"] = e.parishId.toStdString();
  p["first_name"] = e.firstName.toStdString();
  p["last_name"] = e.lastName.toStdString();
  p["birth_date"] = fcIso(e.birthDate);
  p["birth_place"] = fcText(e.birthPlace);
  p["communion_date"] = toIso8601Text(e.communionDate).toStdString();
  p["place_of_communion"] = fcText(e.placeOfCommunion);
  p["celebrant_name"] = fcText(e.celebrantName);
  p["certificate_number"] = e.certificateNumber.toStdString();
  p["book_number"] = fcText(e.bookNumber);
  p["page_number"] = fcText(e.pageNumber);
  p["entry_number_in_book"] = fcText(e.entryNumberInBook);
  p["father_name"] = fcText(e.fatherName);
  p["mother_name"] = fcText(e.motherName);
  p["mother_maiden_name"] = fcText(e.motherMaidenName);
  p["baptism_date"] = fcIso(e.baptismDate);
  p["baptism_parish"] = fcText(e.baptismParish);
  p["baptism_act_number"] = fcText(e.baptismActNumber);
  p["school_name"] = fcText(e.schoolName);
  p["class_name"] = fcText(e.className);
  p["notes"] = fcText(e.notes);
  return p;
}

}  // namespace

// The entry's revision is not carried over, and its updatedAt is ignored in favour of the clock,
// so the entry in the caller's hands does not show the stamp written here.
data::local::FirstCommunionsCompanion FirstCommunionMapper::toCompanion(const FirstCommunion &e, bool isUpdate) {
  data::local::FirstCommunionsCompanion c;
  c.id = e.id;
  c.parishId = e.parishId;
  c.firstName = e.firstName;
  c.lastName = e.lastName;
  c.birthDate = e.birthDate;
  c.birthPlace = e.birthPlace;
  c.communionDate = e.communionDate;
  c.placeOfCommunion = e.placeOfCommunion;
  c.celebrantName = e.celebrantName;
  c.certificateNumber = e.certificateNumber;
  c.bookNumber = e.bookNumber;
  c.pageNumber = e.pageNumber;
  c.entryNumberInBook = e.entryNumberInBook;
  c.fatherName = e.fatherName;
  c.motherName = e.motherName;
  c.motherMaidenName = e.motherMaidenName;
  c.baptismDate = e.baptismDate;
  c.baptismParish = e.baptismParish;
  c.baptismActNumber = e.baptismActNumber;
  c.schoolName = e.schoolName;
  c.className = e.className;
  c.notes = e.notes;
  // On an update the companion's createdAt is left untouched, so the creation time in the entry
  // has no effect, even if it was changed.
  if (!isUpdate) c.createdAt = e.createdAt;
  c.updatedAt = platform::system::nowUtc();
  c.isSynced = e.isSynced;
  c.isDeleted = e.isDeleted;
  return c;
}

// This is the one mapping here that fills revision; an entry made by fromRemoteRow keeps the
// default 0.
FirstCommunion FirstCommunionMapper::fromLocalRow(const data::local::FirstCommunionEntry &r) {
  FirstCommunion e;
  e.id = r.id;
  e.parishId = r.parishId;
  e.firstName = r.firstName;
  e.lastName = r.lastName;
  e.birthDate = r.birthDate;
  e.birthPlace = r.birthPlace;
  e.communionDate = r.communionDate;
  e.placeOfCommunion = r.placeOfCommunion;
  e.celebrantName = r.celebrantName;
  e.certificateNumber = r.certificateNumber;
  e.bookNumber = r.bookNumber;
  e.pageNumber = r.pageNumber;
  e.entryNumberInBook = r.entryNumberInBook;
  e.fatherName = r.fatherName;
  e.motherName = r.motherName;
  e.motherMaidenName = r.motherMaidenName;
  e.baptismDate = r.baptismDate;
  e.baptismParish = r.baptismParish;
  e.baptismActNumber = r.baptismActNumber;
  e.schoolName = r.schoolName;
  e.className = r.className;
  e.notes = r.notes;
  e.createdAt = r.createdAt;
  e.updatedAt = r.updatedAt;
  e.isSynced = r.isSynced;
  e.isDeleted = r.isDeleted;
  e.revision = r.revision;
  return e;
}

// Reads the clock itself, so its updated_at can differ slightly from the one toCompanion sets for
// the same entry.
Json FirstCommunionMapper::toOutboxPayload(const FirstCommunion &e) {
  Json p = fcDataKeys(e);
  p["is_deleted"] = e.isDeleted;
  p["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC()).toStdString();
  return p;
}

// is_synced is false whatever the entry says, while is_deleted follows the entry. No updated_at is
// included.
Json FirstCommunionMapper::toImportPayload(const FirstCommunion &e) {
  Json p = fcDataKeys(e);
  p["is_deleted"] = e.isDeleted;
  p["is_synced"] = false;
  return p;
}

// An absent number is written as the text "null", not as JSON null, so all four values are
// strings. With act "7/2024", no book and page "12", bookNumber is "null" and pageNumber is "12".
// The last key is entryNumber, shorter than the field it comes from.
QString FirstCommunionMapper::auditValuesJson(const QString &certificateNumber,
                                              const std::optional<QString> &bookNumber,
                                              const std::optional<QString> &pageNumber,
                                              const std::optional<QString> &entryNumberInBook) {
  const auto text = [](const std::optional<QString> &v) { return v ? v->toStdString() : std::string("null"); };
  Json j = Json::object();
  j["certificateNumber"] = certificateNumber.toStdString();
  j["bookNumber"] = text(bookNumber);
  j["pageNumber"] = text(pageNumber);
  j["entryNumber"] = text(entryNumberInBook);
  return json::dump(j);
}

QString FirstCommunionMapper::auditValuesJson(const FirstCommunion &e) {
  return auditValuesJson(e.certificateNumber, e.bookNumber, e.pageNumber, e.entryNumberInBook);
}

// Unlike the outbox payload, this sends the entry's own created_at and updated_at and does not
// read the clock, so the caller must have set both beforehand. The keys are the 22 data keys, two
// stamps, two flags and updated_by, which holds the device id. revision is not sent.
Json FirstCommunionMapper::toDirectRow(const FirstCommunion &e, const QString &deviceId) {
  Json r = Json::object();
  r["id"] = e.id.toStdString();
  r["parish_id"] = e.parishId.toStdString();
  r["first_name"] = e.firstName.toStdString();
  r["last_name"] = e.lastName.toStdString();
  r["certificate_number"] = e.certificateNumber.toStdString();
  r["communion_date"] = toIso8601Text(e.communionDate).toStdString();
  r["birth_date"] = fcIso(e.birthDate);
  r["birth_place"] = fcText(e.birthPlace);
  r["place_of_communion"] = fcText(e.placeOfCommunion);
  r["celebrant_name"] = fcText(e.celebrantName);
  r["book_number"] = fcText(e.bookNumber);
  r["page_number"] = fcText(e.pageNumber);
  r["entry_number_in_book"] = fcText(e.entryNumberInBook);
  r["father_name"] = fcText(e.fatherName);
  r["mother_name"] = fcText(e.motherName);
  r["mother_maiden_name"] = fcText(e.motherMaidenName);
  r["baptism_date"] = fcIso(e.baptismDate);
  r["baptism_parish"] = fcText(e.baptismParish);
  r["baptism_act_number"] = fcText(e.baptismActNumber);
  r["school_name"] = fcText(e.schoolName);
  r["class_name"] = fcText(e.className);
  r["notes"] = fcText(e.notes);
  // The two stamps are moved to UTC; the calendar dates above are passed as they are. Converting
  // those could change the day: midnight on 12 May at UTC+2 is 22:00 on 11 May in UTC.
  r["created_at"] = toIso8601Text(e.createdAt.toUTC()).toStdString();
  r["updated_at"] = toIso8601Text(e.updatedAt.toUTC()).toStdString();
  r["is_synced"] = e.isSynced;
  r["is_deleted"] = e.isDeleted;
  r["updated_by"] = deviceId.toStdString();
  return r;
}

// id, parish_id, communion_date, created_at and updated_at must be present. Absent names or an
// absent certificate number read as empty text, and the other data fields stay unset. Keys not
// read here, such as updated_by, are ignored.
std::optional<FirstCommunion> FirstCommunionMapper::fromRemoteRow(const Json &row) {
  if (!row.is_object()) throw std::runtime_error("first_communions row is not an object");
  // Tested before the other fields are read, so a deleted row lacking required values still gives
  // nullopt and does not throw.
  if (fcFlag(row, "is_deleted", false)) return std::nullopt;
  FirstCommunion e;
  e.id = fcRequiredText(row, "id");
  e.parishId = fcRequiredText(row, "parish_id");
  e.firstName = fcTextOrEmpty(row, "first_name");
  e.lastName = fcTextOrEmpty(row, "last_name");
  e.birthDate = fcOptionalDate(row, "birth_date");
  e.birthPlace = fcOptionalText(row, "birth_place");
  e.communionDate = fcRequiredDate(row, "communion_date");
  e.placeOfCommunion = fcOptionalText(row, "place_of_communion");
  e.celebrantName = fcOptionalText(row, "celebrant_name");
  e.certificateNumber = fcTextOrEmpty(row, "certificate_number");
  e.bookNumber = fcOptionalText(row, "book_number");
  e.pageNumber = fcOptionalText(row, "page_number");
  e.entryNumberInBook = fcOptionalText(row, "entry_number_in_book");
  e.fatherName = fcOptionalText(row, "father_name");
  e.motherName = fcOptionalText(row, "mother_name");
  e.motherMaidenName = fcOptionalText(row, "mother_maiden_name");
  e.baptismDate = fcOptionalDate(row, "baptism_date");
  e.baptismParish = fcOptionalText(row, "baptism_parish");
  e.baptismActNumber = fcOptionalText(row, "baptism_act_number");
  e.schoolName = fcOptionalText(row, "school_name");
  e.className = fcOptionalText(row, "class_name");
  e.notes = fcOptionalText(row, "notes");
  e.createdAt = fcRequiredDate(row, "created_at");
  e.updatedAt = fcRequiredDate(row, "updated_at");
  // A row that carries no flag counts as synced, since it came from the back end.
  e.isSynced = fcFlag(row, "is_synced", true);
  e.isDeleted = false;
  return e;
}

}  // namespace sarvel
