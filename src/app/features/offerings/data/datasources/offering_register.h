#pragma once

// The book of offerings as the register kit sees it: gifts and their
// categories, kinds without an act number. Single writes are audited as
// "upsert" and reach the back end by the repository's own push or the
// backfill of unsynchronised rows, never through the outbox; only a file's
// gifts are queued.

#include "core/registers/register_local_store.h"
#include "features/offerings/domain/entities/offering_category_kind.h"
#include "features/offerings/domain/entities/offering_kind.h"

namespace sarvel {

struct OfferingRegister : OfferingEntityKind {
  static const registers::RegisterDescription &description();
  // The stored payment method through the name rule ("card" reads as "cash").
  static OfferingEntity fromRow(const Table::Row &row);
  // A file's gift meets a stored one by its payment reference, carried as the key's act number.
  static registers::RecordRow keys(const OfferingEntity &offering);
  // The 15 keys of an imported gift's outbox entry, "is_synced" always false.
  static Json outboxPayload(const OfferingEntity &offering);
  // Gifts are audited without values.
  static QString auditValues(const OfferingEntity &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }
};

struct OfferingCategoryRegister : OfferingCategoryEntityKind {
  static const registers::RegisterDescription &description();
  static Json outboxPayload(const OfferingCategoryEntity &category);
  static QString auditValues(const OfferingCategoryEntity &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }
};

using OfferingLocalStore = registers::RegisterLocalStore<OfferingRegister>;
SARVEL_LOCAL_STORE_EXTERN(OfferingRegister);
using OfferingCategoryLocalStore = registers::RegisterLocalStore<OfferingCategoryRegister>;
SARVEL_LOCAL_STORE_EXTERN(OfferingCategoryRegister);

}  // namespace sarvel
