#pragma once

// The first communion register as the register kit sees it: the generated
// mapping of the kind, its texts and write rules, its import payload and its
// audit values.

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"

namespace sarvel {

struct FirstCommunionRegister : FirstCommunionKind {
  static const registers::RegisterDescription &description();
  // An imported entry is queued with is_synced false and without a change time.
  static Json importPayload(const FirstCommunion &entry);
  // The act number and the book places of an entry or its row; an absent one is the text "null".
  template <typename R>
  static QString auditValues(const R &r) {
    return registers::bookPlaceAuditValuesOf(r);
  }
};

using FirstCommunionLocalStore = registers::RegisterLocalStore<FirstCommunionRegister>;
SARVEL_LOCAL_STORE_EXTERN(FirstCommunionRegister);

}  // namespace sarvel
