#pragma once

// The serialisable baptism the form state holds; its JSON is the patch an
// edit sends to the back end. Its people are always the model classes.

#include "features/sacraments/baptisms/data/models/godparent_model.h"
#include "features/sacraments/baptisms/data/models/parent_model.h"
#include "features/sacraments/baptisms/data/models/priest_model.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "platform/json/json.h"

namespace sarvel {

class BaptismModel : public Baptism {
 public:
  explicit BaptismModel(const BaptismFields &fields);
  static BaptismModel fromEntity(const Baptism &baptism) { return BaptismModel(baptism.fields()); }

  struct Changes {
    std::optional<QString> id{};
    std::optional<QString> parishId{};
    std::optional<QString> baptismNumber{};
    std::optional<QString> baptizedFirstName{};
    std::optional<QString> baptizedLastName{};
    std::optional<QDateTime> baptismDate{};
    std::optional<QDateTime> birthDate{};
    std::optional<QString> birthPlace{};
    std::optional<QString> birthCertificateNumber{};
    std::optional<baptisms::Priest> priest{};
    std::optional<Parent> father{};
    std::optional<Parent> mother{};
    std::optional<ParentsConnectionType> parentsConnection{};
    std::optional<QString> parentsConnectionOther{};
    std::optional<Godparent> godfather{};
    std::optional<Godparent> godmother{};
    std::optional<QString> priestEntries{};
    std::optional<QString> notes{};
    std::optional<bool> isSynced{};
    std::optional<bool> isMotherAddressSameAsFather{};
  };
  // An absent value keeps the current one (so an optional field cannot be
  // cleared here); the deletion flag and both times are kept.
  BaptismModel copyWith(const Changes &changes) const;

  // The model's people, in their model classes.
  const baptisms::PriestModel &priest() const { return static_cast<const baptisms::PriestModel &>(Baptism::priest()); }
  const ParentModel &father() const { return static_cast<const ParentModel &>(Baptism::father()); }
  const ParentModel &mother() const { return static_cast<const ParentModel &>(Baptism::mother()); }
  const GodparentModel &godfather() const { return static_cast<const GodparentModel &>(Baptism::godfather()); }
  const GodparentModel &godmother() const { return static_cast<const GodparentModel &>(Baptism::godmother()); }

  // The 23 keys of the patch, in order; absent values as null.
  Json toJson() const;
};

}  // namespace sarvel
