#pragma once

// The marriage register as the register kit sees it: the generated mapping of
// the kind, its texts and write rules, the banns an import leaves alone, and
// its audit values.

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"

namespace sarvel {

struct MarriageRegister : MarriageKind {
  static const registers::RegisterDescription &description();
  // What an import or a received copy writes: without the banns when it carries none.
  static platform::sql::ColumnMap importColumns(const Marriage &marriage);
  // {"certificateNumber": the act number} of a marriage or its row.
  template <typename R>
  static QString auditValues(const R &r) {
    return registers::auditJson({{"certificateNumber", r.certificateNumber}});
  }
};

using MarriageLocalStore = registers::RegisterLocalStore<MarriageRegister>;
SARVEL_LOCAL_STORE_EXTERN(MarriageRegister);

}  // namespace sarvel
