#pragma once

// Between the local table's row and companion and the register entry. The
// row's revision, author and deletion time belong to the local store and are
// not carried.

#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel::data::local {
struct FuneralRow;
struct FuneralsCompanion;
}  // namespace sarvel::data::local

namespace sarvel {

class FuneralMapper {
 public:
  static Funeral toDomain(const data::local::FuneralRow &row);
  // The 26 columns present (absent optionals as null); revision, updated_by
  // and deleted_at absent, so an insert takes their defaults and an update
  // keeps them.
  static data::local::FuneralsCompanion toCompanion(const Funeral &funeral);
};

}  // namespace sarvel
