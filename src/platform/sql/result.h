/*
 * Holds a query's answer as one flat vector of cells plus a shared set of column names.
 * QueryResult owns both and hands out ResultRow views, which find a cell by position or, through
 * ResultColumns, by name. The views own nothing, so the result must outlive them.
 */
#pragma once

// Result rows of a query: column names once per result, cells flattened.

#include <QHash>
#include <QStringList>
#include <memory>
#include <vector>

#include "platform/sql/sql_value.h"

namespace sarvel::platform::sql {

class ResultColumns {
 public:
  explicit ResultColumns(QStringList names);
  const QStringList &names() const { return names_; }
  int indexOf(const QString &name) const { return index_.value(name, -1); }
  int size() const { return int(names_.size()); }

 private:
  QStringList names_;
  QHash<QString, int> index_;
};

// Two borrowed pointers, cheap to copy; cells_ points at the first cell of the row.
class ResultRow {
 public:
  ResultRow(const ResultColumns *columns, const SqlValue *cells) : columns_(columns), cells_(cells) {}
  // The value under a column name; nullptr when the result has no such column.
  const SqlValue *value(const QString &name) const {
    const int i = columns_->indexOf(name);
    return i < 0 ? nullptr : cells_ + i;
  }
  // No bounds check: index must lie between 0 and columns().size() - 1.
  const SqlValue &at(int index) const { return cells_[index]; }
  const ResultColumns &columns() const { return *columns_; }

 private:
  const ResultColumns *columns_;
  const SqlValue *cells_;
};

class QueryResult {
 public:
  // An empty name list instead of a null pointer, so rowCount() and columns() work on a default
  // result.
  QueryResult() : columns_(std::make_shared<ResultColumns>(QStringList{})) {}
  QueryResult(std::shared_ptr<const ResultColumns> columns, std::vector<SqlValue> cells)
      : columns_(std::move(columns)), cells_(std::move(cells)) {}

  // Twelve cells under three columns are four rows; the test for no columns avoids a division by
  // zero.
  int rowCount() const { return columns_->size() == 0 ? 0 : int(cells_.size() / columns_->size()); }
  bool empty() const { return rowCount() == 0; }
  // With three columns, row 2 starts at cell 6. The caller keeps i below rowCount().
  ResultRow row(int i) const { return ResultRow(columns_.get(), cells_.data() + std::size_t(i) * columns_->size()); }
  const ResultColumns &columns() const { return *columns_; }

 private:
  std::shared_ptr<const ResultColumns> columns_;
  std::vector<SqlValue> cells_;
};

}  // namespace sarvel::platform::sql
