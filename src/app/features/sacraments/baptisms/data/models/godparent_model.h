#pragma once

// The serialisable godparent of a baptism form.

#include "features/sacraments/baptisms/domain/entities/godparent.h"
#include "platform/json/json.h"

namespace sarvel {

class GodparentModel : public Godparent {
 public:
  using Godparent::Godparent;
  static GodparentModel fromEntity(const Godparent &g) {
    return GodparentModel(g.firstName(), g.lastName(), g.age(), g.religion(), g.address());
  }
  struct Changes {
    std::optional<QString> firstName{}, lastName{};
    std::optional<int> age{};
    std::optional<QString> religion{}, address{};
  };
  GodparentModel copyWith(const Changes &c) const {
    return GodparentModel(c.firstName.value_or(firstName()), c.lastName.value_or(lastName()), c.age ? c.age : age(),
                          c.religion.value_or(religion()), c.address.value_or(address()));
  }
  // "first_name", "last_name", "age", "religion", "address"; absent values as null.
  Json toJson() const;
};

}  // namespace sarvel
