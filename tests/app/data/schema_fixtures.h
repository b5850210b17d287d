#pragma once

// Database files of older schema versions, made from what the upgrade steps
// imply each version had: which tables existed, which columns they had (and
// under which names), which columns were still nullable, and the indexes of
// the time. Every table gets two rows.

#include <QString>
#include <QStringList>
#include <vector>

#include "platform/sql/table_info.h"

namespace sarvel::test {

struct OldTable {
  QString name;
  std::vector<platform::sql::ColumnInfo> columns;
  bool withKey = true;  // PRIMARY KEY of its current definition
};

// The tables of a file of that version.
std::vector<OldTable> schemaAt(int version);
// The index statements such a file holds.
QStringList indexesAt(int version);

// Writes the file at path: the tables, two rows each, the indexes and the
// version in user_version.
void writeFixture(const QString &path, int version);

// The row values the fixture writes (so tests can compare after the upgrade).
QString fixtureText(const QString &column, int n);

}  // namespace sarvel::test
