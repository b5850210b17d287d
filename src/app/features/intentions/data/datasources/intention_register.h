#pragma once

// The intentions as the register kit sees them: the generated mapping of the
// kind, its texts and write rules, and its outbox payload. Intentions have no
// act number.

#include "core/registers/register_local_store.h"
#include "features/intentions/domain/entities/intention_kind.h"

namespace sarvel {

struct IntentionRegister : IntentionKind {
  static const registers::RegisterDescription &description();
  // The 14 keys queued for the back-end table, "is_synced" always false.
  static Json outboxPayload(const Intention &intention);
  // Intentions are not audited; these serve the kit's update only.
  static QString auditValues(const Intention &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }

  // The local day of a moment: from midnight to 23:59:59, both inclusive.
  static QDateTime dayStart(const QDateTime &moment) {
    return QDateTime(moment.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
  }
  static QDateTime dayEnd(const QDateTime &moment) {
    return QDateTime(moment.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
  }
};

using IntentionLocalStore = registers::RegisterLocalStore<IntentionRegister>;
SARVEL_LOCAL_STORE_EXTERN(IntentionRegister);

}  // namespace sarvel
