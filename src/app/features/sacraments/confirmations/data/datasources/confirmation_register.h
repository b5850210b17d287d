#pragma once

// The confirmation register as the register kit sees it: the generated
// mapping of the kind, its texts and write rules, and its audit values.

#include "core/registers/register_local_store.h"
#include "features/sacraments/confirmations/domain/entities/confirmation_kind.h"

namespace sarvel {

struct ConfirmationRegister : ConfirmationKind {
  static const registers::RegisterDescription &description();
  // The act number and the book places; an absent one is the text "null".
  static QString auditValues(const Confirmation &entry);
  static QString auditValues(const Table::Row &row);
};

using ConfirmationLocalStore = registers::RegisterLocalStore<ConfirmationRegister>;

}  // namespace sarvel
