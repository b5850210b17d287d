#pragma once

// The baptism register as the register kit sees it: the generated mapping of
// the kind (through the baptism's own rules), its texts and its audit values.

#include "core/registers/register_local_store.h"
#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"

namespace sarvel {

struct BaptismRegister : BaptismKind {
  static const registers::RegisterDescription &description();
  // {"baptismNumber", "baptized": first and last name, "baptismDate"}.
  static QString auditValues(const Baptism &baptism);
  static QString auditValues(const Table::Row &row);
};

using BaptismLocalStore = registers::RegisterLocalStore<BaptismRegister>;
SARVEL_LOCAL_STORE_EXTERN(BaptismRegister);

}  // namespace sarvel
