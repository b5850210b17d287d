#pragma once

// The funeral register as the register kit sees it: the generated mapping of
// the kind, its texts and write rules, and its audit values.

#include "core/registers/register_local_store.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

struct FuneralRegister : FuneralKind {
  static const registers::RegisterDescription &description();
  // The funeral's date and the deceased's whole name, as the audit log keeps them.
  static QString auditValues(const Funeral &funeral);
  static QString auditValues(const Table::Row &row);
};

using FuneralLocalStore = registers::RegisterLocalStore<FuneralRegister>;
SARVEL_LOCAL_STORE_EXTERN(FuneralRegister);

}  // namespace sarvel
