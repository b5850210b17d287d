#pragma once

// The serialisable parent of a baptism form.

#include "features/sacraments/baptisms/domain/entities/parent.h"
#include "platform/json/json.h"

namespace sarvel {

class ParentModel : public Parent {
 public:
  using Parent::Parent;
  static ParentModel fromEntity(const Parent &p) {
    return ParentModel(p.firstName(), p.lastName(), p.maidenName(), p.age(), p.religion(), p.address());
  }
  struct Changes {
    std::optional<QString> firstName{}, lastName{}, maidenName{};
    std::optional<int> age{};
    std::optional<QString> religion{}, address{};
  };
  ParentModel copyWith(const Changes &c) const {
    return ParentModel(c.firstName.value_or(firstName()), c.lastName.value_or(lastName()),
                       c.maidenName ? c.maidenName : maidenName(), c.age ? c.age : age(),
                       c.religion.value_or(religion()), c.address.value_or(address()));
  }
  // "first_name", "last_name", "maiden_name", "age", "religion", "address"; absent values as null.
  Json toJson() const;
};

}  // namespace sarvel
