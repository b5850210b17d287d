/*
 * Gives the minister JSON output and copying with changes, adding no field of its own to Priest.
 */
#pragma once

// The serialisable minister of a baptism form.

#include "features/sacraments/baptisms/domain/entities/priest.h"
#include "platform/json/json.h"

namespace sarvel::baptisms {

class PriestModel : public Priest {
 public:
  using Priest::Priest;
  static PriestModel fromEntity(const Priest &priest) {
    return PriestModel(priest.title(), priest.firstName(), priest.lastName());
  }
  // An absent argument keeps the current value, so a title can be replaced, even by an empty text,
  // but not removed. The parameters hide the accessors, hence this->.
  PriestModel copyWith(std::optional<QString> title = std::nullopt, std::optional<QString> firstName = std::nullopt,
                       std::optional<QString> lastName = std::nullopt) const {
    return PriestModel(title ? title : this->title(), firstName.value_or(this->firstName()),
                       lastName.value_or(this->lastName()));
  }
  // "title" (or null), "first_name", "last_name".
  Json toJson() const;
};

}  // namespace sarvel::baptisms
