/*
 * Turns a JSON object into a directory entry and back, and picks the code the entry goes by.
 * Reading goes through helpers that try the spellings of a key in turn, while writing uses the
 * snake_case keys. An entry without a code of its own asks ParishCodeService, whose index is
 * shared state, so what toJson writes can depend on which directory that index was built from.
 */
#include "core/parish/domain/entities/polish_parish_directory_entry.h"

#include "core/parish/domain/services/parish_code_service.h"

namespace sarvel {

namespace {

// The text form of the first key holding a non-null value.
std::optional<QString> directoryEntryText(const Json &object, std::initializer_list<const char *> keys) {
  // Any other JSON value reads as if each key were absent, so fromJson gives an entry of empty
  // texts instead of failing.
  if (!object.is_object()) return std::nullopt;
  for (const char *key : keys) {
    const auto it = object.find(key);
    // A null moves on to the next spelling, but an empty string counts as found: with "short_name"
    // set to "" the name is not tried.
    if (it == object.end() || it->is_null()) continue;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    if (it->is_boolean()) return it->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    // Numbers, arrays and objects keep their JSON spelling, so an id of 17 becomes "17".
    return QString::fromStdString(it->dump());
  }
  return std::nullopt;
}

bool directoryEntryTrue(const Json &object, const char *key) {
  if (!object.is_object()) return false;
  const auto it = object.find(key);
  // Only a JSON true counts; 1 or "true" gives false.
  return it != object.end() && it->is_boolean() && it->get<bool>();
}

Json directoryEntryOptional(const std::optional<QString> &value) {
  return value ? Json(value->toStdString()) : Json(nullptr);
}

}  // namespace

PolishParishDirectoryEntry PolishParishDirectoryEntry::fromJson(const Json &object) {
  PolishParishDirectoryEntry e;
  e.id = directoryEntryText(object, {"id"}).value_or(QString());
  e.name = directoryEntryText(object, {"name"}).value_or(QString());
  e.shortName = directoryEntryText(object, {"short_name", "shortName", "name"}).value_or(QString());
  e.diocese = directoryEntryText(object, {"diocese"}).value_or(QString());
  e.deanery = directoryEntryText(object, {"deanery"}).value_or(QString());
  e.city = directoryEntryText(object, {"city"}).value_or(QString());
  e.postalCode = directoryEntryText(object, {"postal_code", "postalCode"}).value_or(QString());
  e.street = directoryEntryText(object, {"street", "address"}).value_or(QString());
  e.phone = directoryEntryText(object, {"phone"});
  e.email = directoryEntryText(object, {"email"});
  e.website = directoryEntryText(object, {"website"});
  e.isSarvelActive = directoryEntryTrue(object, "is_sarvel_active") || directoryEntryTrue(object, "isSarvelActive");
  e.registeredParishId = directoryEntryText(object, {"registered_parish_id"});
  e.registeredUserEmail = directoryEntryText(object, {"registered_user_email"});
  e.parishCode = directoryEntryText(object, {"parish_code", "parishCode"});
  return e;
}

Json PolishParishDirectoryEntry::toJson() const {
  Json j = Json::object();
  j["id"] = id.toStdString();
  j["name"] = name.toStdString();
  j["short_name"] = shortName.toStdString();
  j["diocese"] = diocese.toStdString();
  j["deanery"] = deanery.toStdString();
  j["city"] = city.toStdString();
  j["postal_code"] = postalCode.toStdString();
  j["street"] = street.toStdString();
  j["phone"] = directoryEntryOptional(phone);
  j["email"] = directoryEntryOptional(email);
  j["website"] = directoryEntryOptional(website);
  j["is_sarvel_active"] = isSarvelActive;
  j["registered_parish_id"] = directoryEntryOptional(registeredParishId);
  j["registered_user_email"] = directoryEntryOptional(registeredUserEmail);
  // The resolved code is written, not the stored field, so an entry without a code gains one when
  // it is read back and then no longer equals the original.
  j["parish_code"] = effectiveCode().toStdString();
  return j;
}

QString PolishParishDirectoryEntry::effectiveCode() const {
  if (parishCode && !parishCode->isEmpty()) return *parishCode;
  if (auto indexed = ParishCodeService::getCodeForDirectoryId(id)) return *indexed;
  // Reached when the index lacks the id; the result then ends in "1" and is not counted against
  // other parishes.
  return ParishCodeService::resolveParishCode(city, id, shortName.isEmpty() ? name : shortName, deanery);
}

}  // namespace sarvel
