#pragma once

// The first communion register as the register kit sees it: the generated
// mapping of the kind, its texts and write rules, its import payload and its
// audit values.

#include "core/registers/register_local_store.h"
#include "features/sacraments/first_communions/domain/entities/first_communion_kind.h"

namespace sarvel {

struct FirstCommunionRegister : FirstCommunionKind {
  static const registers::RegisterDescription &description();
  // An imported entry is queued with is_synced false and without a change time.
  static Json importPayload(const FirstCommunion &entry);
  // The act number and the book places; an absent one is the text "null".
  static QString auditValues(const FirstCommunion &entry);
  static QString auditValues(const Table::Row &row);
};

using FirstCommunionLocalStore = registers::RegisterLocalStore<FirstCommunionRegister>;

}  // namespace sarvel
