#pragma once

// Two devices that gave one act number to two records: a copy received from
// the back end meets a live local record of its parish holding its number.
// Both are kept, and the later of the two (by creation time, then id, so
// that every device picks the same one) is flagged in act_number_clash for
// the office, which the local unique indexes leave out. A flagged record
// loses its flag when the office gives it a number of its own.

#include <QString>

#include "platform/sql/sql_value.h"

namespace sarvel::platform::sql {
class Connection;
}

namespace sarvel::sync {

// The flag's column in the tables of the numbered registers.
inline constexpr const char *kActNumberClashColumn = "act_number_clash";

// The act number's column of a register table; empty for other tables.
QString actNumberColumnOf(const QString &table);

enum class ActNumberClash {
  // No other live unflagged record holds the number: the refusal has another cause.
  None,
  // The incoming copy is the later one: it is to be stored flagged.
  FlagIncoming,
  // The stored record was the later one: it is flagged now, and the copy goes in as it is.
  FlaggedStored,
};

// Decides a clash after the local unique index refused the copy of
// incomingId; on the database worker, inside the caller's transaction.
ActNumberClash settleActNumberClash(platform::sql::Connection &c, const QString &table, const QString &parishId,
                                    const QString &number, const QString &incomingId,
                                    const platform::sql::SqlValue &incomingCreatedAt);

}  // namespace sarvel::sync
