#pragma once

// The funeral register as the register kit sees it: the generated mapping of
// the kind, its texts and write rules, and its audit values.

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"
#include "core/utils/iso8601_text.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

struct FuneralRegister : FuneralKind {
  static const registers::RegisterDescription &description();
  // The funeral's date and the deceased's whole name of an entry or its row, as the audit log keeps them.
  template <typename R>
  static QString auditValues(const R &r) {
    return registers::auditJson({{"funeralDate", toIso8601Text(r.funeralDate)},
                                 {"deceased", r.deceasedFirstName + QLatin1Char(' ') + r.deceasedLastName}});
  }
};

using FuneralLocalStore = registers::RegisterLocalStore<FuneralRegister>;
SARVEL_LOCAL_STORE_EXTERN(FuneralRegister);

}  // namespace sarvel
