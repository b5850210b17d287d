#pragma once

// The intentions as the register kit sees them: their description and the
// mapping of an intention to its local row. Intentions have no act number.

#include "core/registers/register_local_store.h"
#include "data/local/tables/intentions_table.h"
#include "features/intentions/domain/entities/intention.h"

namespace sarvel {

struct IntentionRegister {
  using Entity = Intention;
  using Table = data::local::IntentionsTable;

  static const registers::RegisterDescription &description();
  static const Table &table(const data::local::AppDatabase &db) { return db.intentions(); }
  // An absent type becomes the empty text (the column is never NULL); an
  // absent or empty priest, time or notes becomes NULL.
  static data::local::IntentionsCompanion companion(const Intention &intention);
  static platform::sql::ColumnMap columns(const Intention &intention) { return companion(intention).toColumns(); }
  static Intention fromRow(const Table::Row &row);
  static registers::RecordRow keys(const Intention &intention);
  // The 14 keys queued for the back-end table, "is_synced" always false.
  static Json outboxPayload(const Intention &intention);
  // Intentions are not audited; these serve the kit's update only.
  static QString auditValues(const Intention &) { return {}; }
  static QString auditValues(const Table::Row &) { return {}; }
  static Intention withId(const Intention &intention, const QString &id) { return intention.copyWith({.id = id}); }

  // The local day of a moment: from midnight to 23:59:59, both inclusive.
  static QDateTime dayStart(const QDateTime &moment) {
    return QDateTime(moment.toLocalTime().date(), QTime(0, 0), Qt::LocalTime);
  }
  static QDateTime dayEnd(const QDateTime &moment) {
    return QDateTime(moment.toLocalTime().date(), QTime(23, 59, 59), Qt::LocalTime);
  }
};

using IntentionLocalStore = registers::RegisterLocalStore<IntentionRegister>;

}  // namespace sarvel
