#pragma once

// Column lists of the local synchronised tables (SQL names, in table order)
// with the kind of each, as the local tables define them. The row shape
// tests build their sample rows from these.

#include <QString>
#include <vector>

namespace sarvel::test {

enum class Kind { Text, Integer, Real, Boolean, DateTime, List, Map };

struct Column {
  const char *name;
  Kind kind;
};

struct LocalTable {
  const char *name;
  std::vector<Column> columns;
};

const std::vector<LocalTable> &localTables();

}  // namespace sarvel::test
