#pragma once

#include "platform/sql/database.h"

namespace sarvel {

// A select of the rows matching where, in the table's order.
inline platform::sql::SelectQuery selectWhere(platform::sql::Where where) {
  platform::sql::SelectQuery query;
  query.where = std::move(where);
  return query;
}

}  // namespace sarvel
