#pragma once

// The CSV file of the funeral register: export of chosen entries, the import
// template with two sample rows, and the reading of such a file back into
// entries.

#include <QSet>

#include "core/registers/register_facades.h"
#include "core/utils/csv_parser_utils.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

class FuneralCsvDataSource {
 public:
#include "core/registers/facades/funerals/csv_file_calls.h"
  // The 23 further names the header mapping accepts.
  static const QSet<QString> &optionalHeaders();
  // A date, else a bare time of day on the day of `base` (hours and minutes past the day roll over), else none.
  static std::optional<QDateTime> parseDateTimeOrTime(const CsvRow &row, const QString &header, const QDateTime &base);
  static Funeral entryOf(const CsvRow &row, const QString &parishId);
};

}  // namespace sarvel
