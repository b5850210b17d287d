#pragma once

// The filter of the funeral page: a range of funeral dates (full date-times,
// both ends inclusive) and part of the officiating priest's name; all three
// absent narrow nothing.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct FuneralFilterParams {
  std::optional<QDateTime> dateFrom;
  std::optional<QDateTime> dateTo;
  std::optional<QString> priest;
  friend bool operator==(const FuneralFilterParams &, const FuneralFilterParams &) = default;
};

}  // namespace sarvel
