#pragma once

// The filter of the baptism page: a range of baptism dates and part of the
// minister's name; all three absent narrow nothing.

#include <QDateTime>
#include <QString>
#include <optional>

namespace sarvel {

struct BaptismFilterParams {
  std::optional<QDateTime> dateFrom;
  std::optional<QDateTime> dateTo;
  std::optional<QString> officiant;
  friend bool operator==(const BaptismFilterParams &, const BaptismFilterParams &) = default;
};

}  // namespace sarvel
