/*
 * Builds the form's baptism with its people in their model classes and writes it as JSON. Unlike
 * the flat columns of the outbox payload, each person becomes a nested object made by that
 * person's own toJson. Copies go through BaptismFields and back through the constructor, which
 * restores the model classes each time.
 */
#include "features/sacraments/baptisms/data/models/baptism_model.h"

#include "core/utils/iso8601_text.h"

namespace sarvel {

namespace {

// An absent value becomes null, so its key is still written.
template <typename T>
Json orNull(const std::optional<T> &value) {
  return value ? Json(*value) : Json(nullptr);
}

}  // namespace

namespace baptisms {
Json PriestModel::toJson() const {
  Json j = Json::object();
  j["title"] = orNull(title());
  j["first_name"] = firstName();
  j["last_name"] = lastName();
  return j;
}
}  // namespace baptisms

Json ParentModel::toJson() const {
  Json j = Json::object();
  j["first_name"] = firstName();
  j["last_name"] = lastName();
  j["maiden_name"] = orNull(maidenName());
  j["age"] = orNull(age());
  j["religion"] = religion();
  j["address"] = address();
  return j;
}

Json GodparentModel::toJson() const {
  Json j = Json::object();
  j["first_name"] = firstName();
  j["last_name"] = lastName();
  j["age"] = orNull(age());
  j["religion"] = religion();
  j["address"] = address();
  return j;
}

// Hands ready-made people to the base class instead of letting it build plain ones. The accessors
// in the header static_cast to the model classes without a check, so a plain person stored here
// would make those casts undefined behaviour.
BaptismModel::BaptismModel(const BaptismFields &f)
    : Baptism(f, People{std::make_shared<const baptisms::PriestModel>(baptisms::PriestModel::fromEntity(f.priest)),
                        std::make_shared<const ParentModel>(ParentModel::fromEntity(f.father)),
                        std::make_shared<const ParentModel>(ParentModel::fromEntity(f.mother)),
                        std::make_shared<const GodparentModel>(GodparentModel::fromEntity(f.godfather)),
                        std::make_shared<const GodparentModel>(GodparentModel::fromEntity(f.godmother))}) {}

// Shares applyBaptismChanges with Baptism::copyWith, then applies the two changes handled only
// here. Unlike that method, it keeps the same-address flag when no change is given.
BaptismModel BaptismModel::copyWith(const Changes &c) const {
  BaptismFields f = fields();
  applyBaptismChanges(f, c);
  if (c.priestEntries) f.priestEntries = *c.priestEntries;
  if (c.isMotherAddressSameAsFather) f.isMotherAddressSameAsFather = *c.isMotherAddressSameAsFather;
  return BaptismModel(f);
}

// The revision is not among the keys, though the model carries it.
Json BaptismModel::toJson() const {
  Json j = Json::object();
  j["id"] = id();
  j["parish_id"] = parishId();
  j["baptism_number"] = baptismNumber();
  j["baptism_date"] = toIso8601Text(baptismDate());
  j["birth_date"] = birthDate() ? Json(toIso8601Text(*birthDate())) : Json(nullptr);
  j["birth_place"] = birthPlace();
  j["birth_certificate_number"] = birthCertificateNumber();
  // Calls the model's own accessor, which hides the base one and returns the class that has
  // toJson.
  j["priest"] = priest().toJson();
  j["father"] = father().toJson();
  j["mother"] = mother().toJson();
  j["parents_connection"] = parentsConnectionTypeName(parentsConnection());
  j["parents_connection_other"] = orNull(parentsConnectionOther());
  j["godfather"] = godfather().toJson();
  j["godmother"] = godmother().toJson();
  j["priest_entries"] = orNull(priestEntries());
  j["notes"] = orNull(notes());
  j["baptized_first_name"] = baptizedFirstName();
  j["baptized_last_name"] = baptizedLastName();
  j["is_synced"] = isSynced();
  j["is_deleted"] = isDeleted();
  j["created_at"] = toIso8601Text(createdAt());
  j["updated_at"] = toIso8601Text(updatedAt());
  j["is_mother_address_same_as_father"] = isMotherAddressSameAsFather();
  return j;
}

}  // namespace sarvel
