#pragma once

// Test rows in the real local tables: the columns a test names, and 0 or the
// empty text for every other column that must not be null and has no default.

#include <QString>
#include <utility>
#include <vector>

#include "platform/sql/sql_value.h"

namespace sarvel::platform::sql {
class Session;
}

namespace sarvel::test {

using RowValues = std::vector<std::pair<QString, platform::sql::SqlValue>>;

void insertRow(platform::sql::Session &db, const QString &table, RowValues values);

}  // namespace sarvel::test
