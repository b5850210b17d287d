#pragma once

// Audit values a register writes of its records' numbers.

#include <QString>
#include <initializer_list>
#include <optional>
#include <utility>

namespace sarvel::registers {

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
