#pragma once

// Audit values a register writes of its records' numbers.

#include <QString>
#include <QStringView>
#include <initializer_list>
#include <optional>
#include <utility>

namespace sarvel::platform::sql {
class ColumnMap;
class TableInfo;
}  // namespace sarvel::platform::sql

namespace sarvel::registers {

// A column that keeps a record's bookkeeping (its id, parish, times, marks
// and revision) rather than what the office wrote.
bool isBookkeepingColumn(QStringView column);

// The version of a record its audit entries keep: the register's summary
// members (a JSON object's text), then every column of the record but its
// bookkeeping ones, under the column's name (a date-time as ISO 8601 text, a
// flag as true or false, an empty value as null), so that a rollback can put
// back every field. The summary unchanged where it is empty (a kind that
// writes no audit values).
QString recordVersion(const QString &summary, const platform::sql::ColumnMap &columns,
                      const platform::sql::TableInfo &info);

// The members as one JSON object of texts, in the order given: the audit
// values of a record that the register names itself.
QString auditJson(std::initializer_list<std::pair<const char *, QString>> members);

// {"certificateNumber", "bookNumber", "pageNumber", "entryNumber"}: the act
// number and the place in the parish book, each a JSON string; an absent one
// is the text "null".
QString bookPlaceAuditValues(const QString &actNumber, const std::optional<QString> &book,
                             const std::optional<QString> &page, const std::optional<QString> &entry);

// The same of anything that has the four members (a record or its row).
template <typename R>
QString bookPlaceAuditValuesOf(const R &r) {
  return bookPlaceAuditValues(r.certificateNumber, r.bookNumber, r.pageNumber, r.entryNumberInBook);
}

}  // namespace sarvel::registers
