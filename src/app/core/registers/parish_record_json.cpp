/*
 * Converts a recognised act from JSON to ParishRecordDto and back. Reading tries a member's keys
 * in order, turns numbers and other values into text where the member is a text, and throws
 * OcrTypeError for a wrong list, confidence or record. Writing gives each member one snake_case
 * key, which is also the first key its reader tries, so a written record is read back by the same
 * names.
 */
#include "core/registers/parish_record_json.h"

namespace sarvel {

// The pointer leads into the given object and is valid only while that object lives unchanged. A
// null moves on to the next key, but an empty text counts as found: with "book_number" empty and
// "book" set to "3" the result is the empty text.
const Json *firstPresentKey(const Json &object, std::initializer_list<const char *> keys) {
  for (const char *key : keys) {
    const auto it = object.find(key);
    if (it != object.end() && !it->is_null()) return &*it;
  }
  return nullptr;
}

void requireJsonType(const Json &object, const char *key, bool (Json::*check)() const noexcept, const char *what) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  // The check is a Json member function such as is_number, called on the value found. The message
  // joins the key and the expected type: "confidence" and "a number" give "confidence is not a
  // number".
  if (!((*it).*check)()) throw OcrTypeError(std::string(key) + " is not " + what);
}

namespace {

// Lets a recogniser give a number where a text is meant: an act number of 12 becomes "12". Lists
// and objects become their JSON text.
QString textOf(const Json &value) {
  if (value.is_string()) return value.get<QString>();
  // Integers must come before the general number test, which they pass too: as a double, 1234567
  // would be written with six significant digits, "1.23457e+06".
  if (value.is_number_integer()) return QString::number(value.get<qint64>());
  if (value.is_number()) return QString::number(value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
  return json::dump(value);
}

// An empty text stays a value here; toDictationFields drops it later.
std::optional<QString> optText(const Json &object, std::initializer_list<const char *> keys) {
  const Json *v = firstPresentKey(object, keys);
  if (!v) return std::nullopt;
  return textOf(*v);
}

// A missing or null list is empty, but a single text in its place throws and is not taken as a
// list of one. The name serves only the error message.
QStringList textList(const Json &object, std::initializer_list<const char *> keys, const char *name) {
  const Json *v = firstPresentKey(object, keys);
  if (!v) return {};
  if (!v->is_array()) throw OcrTypeError(std::string(name) + " is not a list");
  QStringList out;
  for (const Json &e : *v) out << textOf(e);
  return out;
}

// None is written as an explicit null, so the key stays in the object, and firstPresentKey reads
// it back as none.
Json optJson(const std::optional<QString> &v) { return v ? Json(*v) : Json(nullptr); }

}  // namespace

// Throws before any member is read if the value is not an object. The record starts from its
// defaults, so without their keys the type stays "chrzest" and the confidence 0.9.
ParishRecordDto parishRecordFromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("record is not an object");
  ParishRecordDto r;
  if (auto v = optText(o, {"sacrament_type", "sacramentType"})) r.sacramentType = *v;
  r.parishId = optText(o, {"parish_id", "parishId"});
  r.parishCode = optText(o, {"parish_code", "parishCode"});
  r.actNumber = optText(o, {"act_number", "actNumber"});
  r.dateOfSacrament = optText(o, {"date_of_sacrament", "dateOfSacrament"});
  r.dateOfBirth = optText(o, {"date_of_birth", "dateOfBirth"});
  r.firstName = optText(o, {"first_name", "firstName"});
  r.lastName = optText(o, {"last_name", "lastName"});
  r.fatherName = optText(o, {"father_name", "fatherName"});
  r.motherName = optText(o, {"mother_name", "motherName"});
  r.motherMaidenName = optText(o, {"mother_maiden_name", "motherMaidenName", "maiden_name", "rodowe"});
  r.godparentsOrWitnesses = textList(o, {"godparents_or_witnesses", "godparentsOrWitnesses"}, "godparents_or_witnesses");
  r.placeOrParish = optText(o, {"place_or_parish", "placeOrParish"});
  r.notes = optText(o, {"notes"});
  // Key order decides when several are given: a record with both "priest" and "bishop" takes the
  // priest.
  r.priestOrBishop = optText(o, {"priest_or_bishop", "priestOrBishop", "priest", "celebrant", "minister", "bishop"});
  r.confirmationName = optText(o, {"confirmation_name", "confirmationName", "patron_name", "patron"});
  r.dateOfDeath = optText(o, {"date_of_death", "dateOfDeath", "death_date"});
  r.causeOfDeath = optText(o, {"cause_of_death", "causeOfDeath", "cause"});
  r.witnessOriginParish = optText(o, {"witness_origin_parish", "witnessOriginParish", "witness_parish"});
  r.bookNumber = optText(o, {"book_number", "bookNumber", "book", "tom"});
  r.pageNumber = optText(o, {"page_number", "pageNumber", "page", "folium", "strona"});
  r.entryNumberInBook = optText(o, {"entry_number_in_book", "entryNumberInBook", "entry_number", "entry", "pozycja"});
  r.schoolName = optText(o, {"school_name", "schoolName", "school"});
  r.className = optText(o, {"class_name", "className", "class"});
  r.husbandBirthDate = optText(o, {"husband_birth_date", "husbandBirthDate", "husband_dob"});
  r.wifeBirthDate = optText(o, {"wife_birth_date", "wifeBirthDate", "wife_dob"});
  if (const Json *c = firstPresentKey(o, {"confidence"})) {
    // Unlike the text members this one is not converted: the text "0.8" throws. The number is
    // stored as given, with no range check.
    if (!c->is_number()) throw OcrTypeError("confidence is not a number");
    r.confidence = c->get<double>();
  }
  r.validationWarnings = textList(o, {"validation_warnings", "validationWarnings"}, "validation_warnings");
  return r;
}

Json parishRecordToJson(const ParishRecordDto &r) {
  Json o = Json::object();
  o["sacrament_type"] = r.sacramentType;
  o["parish_id"] = optJson(r.parishId);
  o["parish_code"] = optJson(r.parishCode);
  o["act_number"] = optJson(r.actNumber);
  o["date_of_sacrament"] = optJson(r.dateOfSacrament);
  o["date_of_birth"] = optJson(r.dateOfBirth);
  o["first_name"] = optJson(r.firstName);
  o["last_name"] = optJson(r.lastName);
  o["father_name"] = optJson(r.fatherName);
  o["mother_name"] = optJson(r.motherName);
  o["mother_maiden_name"] = optJson(r.motherMaidenName);
  o["godparents_or_witnesses"] = r.godparentsOrWitnesses;
  o["place_or_parish"] = optJson(r.placeOrParish);
  o["notes"] = optJson(r.notes);
  o["priest_or_bishop"] = optJson(r.priestOrBishop);
  o["confirmation_name"] = optJson(r.confirmationName);
  o["date_of_death"] = optJson(r.dateOfDeath);
  o["cause_of_death"] = optJson(r.causeOfDeath);
  o["witness_origin_parish"] = optJson(r.witnessOriginParish);
  o["book_number"] = optJson(r.bookNumber);
  o["page_number"] = optJson(r.pageNumber);
  o["entry_number_in_book"] = optJson(r.entryNumberInBook);
  o["school_name"] = optJson(r.schoolName);
  o["class_name"] = optJson(r.className);
  o["husband_birth_date"] = optJson(r.husbandBirthDate);
  o["wife_birth_date"] = optJson(r.wifeBirthDate);
  o["confidence"] = r.confidence;
  o["validation_warnings"] = r.validationWarnings;
  return o;
}

}  // namespace sarvel
