#pragma once

// The filter of the marriage page: a range of marriage dates, part of a
// spouse's surname and part of the act number; all absent narrow nothing.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct MarriageFilterParams {
  std::optional<QDateTime> dateFrom;
  std::optional<QDateTime> dateTo;
  std::optional<QString> surname;
  std::optional<QString> actNumber;
  friend bool operator==(const MarriageFilterParams &, const MarriageFilterParams &) = default;
};

}  // namespace sarvel
