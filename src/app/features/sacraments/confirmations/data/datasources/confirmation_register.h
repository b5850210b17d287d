#pragma once

// The confirmation register as the register kit sees it: the generated
// mapping of the kind, its texts and write rules, and its audit values.

#include "core/registers/register_audit.h"
#include "core/registers/register_local_store.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"

namespace sarvel {

struct ConfirmationRegister : ConfirmationKind {
  static const registers::RegisterDescription &description();
  // The act number and the book places of an entry or its row; an absent one is the text "null".
  template <typename R>
  static QString auditValues(const R &r) {
    return registers::bookPlaceAuditValuesOf(r);
  }
};

using ConfirmationLocalStore = registers::RegisterLocalStore<ConfirmationRegister>;
SARVEL_LOCAL_STORE_EXTERN(ConfirmationRegister);

}  // namespace sarvel
