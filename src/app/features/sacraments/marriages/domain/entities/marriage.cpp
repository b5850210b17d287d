/*
 * Copies, serialises and compares marriages. copyWith passes each optional change through take,
 * toJson writes through the value forms of marriage_json, and operator== compares the kinds before
 * it leaves the fields to sameFields. These methods list the fields by hand, so a new field has to
 * be added to each one that is to respect it. The revision is carried along by a copy but is
 * neither written to the JSON nor compared.
 */
#include "features/sacraments/marriages/domain/entities/marriage.h"

#include <typeinfo>

#include "core/utils/iso8601_text.h"
#include "features/sacraments/marriages/domain/entities/marriage_json.h"
#include "platform/sql/codec.h"

namespace sarvel {

using namespace marriage_json;

namespace {

// For a required field: an absent change leaves it alone, a present one replaces it, even with an
// empty text.
template <typename T>
void take(T &field, const std::optional<T> &value) {
  if (value) field = *value;
}
// For a field that may itself be absent. T cannot be deduced for the other overload here, so the
// choice is never ambiguous. An absent change means "keep", so a change can fill or replace such a
// field but not set it back to none.
template <typename T>
void take(std::optional<T> &field, const std::optional<T> &value) {
  if (value) field = *value;
}

// No list equals only no list, not an empty one. Dates are compared by position, so the same dates
// in another order are different.
bool sameDates(const std::optional<QList<QDateTime>> &a, const std::optional<QList<QDateTime>> &b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  if (a->size() != b->size()) return false;
  for (qsizetype i = 0; i < a->size(); ++i)
    if (!platform::sql::same((*a)[i], (*b)[i])) return false;
  return true;
}

}  // namespace

// An empty list is written as [], which keeps it apart from no list.
Json marriageDatesJson(const std::optional<QList<QDateTime>> &dates) {
  if (!dates) return nullptr;
  Json list = Json::array();
  for (const auto &d : *dates) list.push_back(toIso8601Text(d).toStdString());
  return list;
}

Marriage Marriage::copyWith(const MarriageChanges &c) const {
  // Copying a model into a plain value keeps every field, not the kind.
  Marriage copy(*this);
  take(copy.parishId, c.parishId);
  take(copy.husbandFirstName, c.husbandFirstName);
  take(copy.husbandLastName, c.husbandLastName);
  take(copy.husbandReligion, c.husbandReligion);
  take(copy.husbandBirthDate, c.husbandBirthDate);
  take(copy.husbandBirthPlace, c.husbandBirthPlace);
  take(copy.wifeFirstName, c.wifeFirstName);
  take(copy.wifeLastName, c.wifeLastName);
  take(copy.wifeReligion, c.wifeReligion);
  take(copy.wifeBirthDate, c.wifeBirthDate);
  take(copy.wifeBirthPlace, c.wifeBirthPlace);
  take(copy.marriageDate, c.marriageDate);
  take(copy.marriagePlace, c.marriagePlace);
  take(copy.certificateNumber, c.certificateNumber);
  take(copy.priestPerforming, c.priestPerforming);
  take(copy.husbandWitnessName, c.husbandWitnessName);
  take(copy.wifeWitnessName, c.wifeWitnessName);
  take(copy.notes, c.notes);
  // The time moves only when the caller passes one; changing other fields does not touch it.
  take(copy.updatedAt, c.updatedAt);
  take(copy.isSynced, c.isSynced);
  return copy;
}

// Every key is written each time, with null for an absent value, so the shape of the object does
// not depend on the entry.
Json Marriage::toJson() const {
  Json j = Json::object();
  j["id"] = text(id);
  j["parishId"] = text(parishId);
  j["husbandFirstName"] = text(husbandFirstName);
  j["husbandLastName"] = text(husbandLastName);
  j["husbandReligion"] = text(husbandReligion);
  j["husbandBirthDate"] = date(husbandBirthDate);
  j["husbandBirthPlace"] = text(husbandBirthPlace);
  j["wifeFirstName"] = text(wifeFirstName);
  j["wifeLastName"] = text(wifeLastName);
  j["wifeReligion"] = text(wifeReligion);
  j["wifeBirthDate"] = date(wifeBirthDate);
  j["wifeBirthPlace"] = text(wifeBirthPlace);
  j["marriageDate"] = date(marriageDate);
  j["marriagePlace"] = text(marriagePlace);
  j["certificateNumber"] = text(certificateNumber);
  j["priestPerforming"] = text(priestPerforming);
  j["husbandWitnessName"] = text(husbandWitnessName);
  j["wifeWitnessName"] = text(wifeWitnessName);
  j["bannsPublishedDates"] = marriageDatesJson(bannsPublishedDates);
  j["notes"] = text(notes);
  j["createdAt"] = date(createdAt);
  j["updatedAt"] = date(updatedAt);
  j["isSynced"] = isSynced;
  j["isDeleted"] = isDeleted;
  return j;
}

// Times go through platform::sql::same because QDateTime's own == takes one instant in UTC and in
// local time as equal.
bool Marriage::sameFields(const Marriage &o) const {
  return id == o.id && parishId == o.parishId && husbandFirstName == o.husbandFirstName &&
         husbandLastName == o.husbandLastName && husbandReligion == o.husbandReligion &&
         platform::sql::same(husbandBirthDate, o.husbandBirthDate) && husbandBirthPlace == o.husbandBirthPlace &&
         wifeFirstName == o.wifeFirstName && wifeLastName == o.wifeLastName && wifeReligion == o.wifeReligion &&
         platform::sql::same(wifeBirthDate, o.wifeBirthDate) && wifeBirthPlace == o.wifeBirthPlace &&
         platform::sql::same(marriageDate, o.marriageDate) && marriagePlace == o.marriagePlace &&
         certificateNumber == o.certificateNumber && priestPerforming == o.priestPerforming &&
         husbandWitnessName == o.husbandWitnessName && wifeWitnessName == o.wifeWitnessName &&
         sameDates(bannsPublishedDates, o.bannsPublishedDates) && notes == o.notes &&
         platform::sql::same(createdAt, o.createdAt) && platform::sql::same(updatedAt, o.updatedAt) &&
         isSynced == o.isSynced && isDeleted == o.isDeleted;
}

// Marriage has virtual methods, so typeid sees the real kind behind each reference, not the
// declared one.
bool operator==(const Marriage &a, const Marriage &b) { return typeid(a) == typeid(b) && a.sameFields(b); }

}  // namespace sarvel
