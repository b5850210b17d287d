#pragma once

// The CSV file of the baptism register: export of chosen records, the import
// template with two example rows, and the reading of such a file back into
// records.

#include "core/registers/register_facades.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel {

class BaptismCsvDataSource {
 public:
#include "core/registers/facades/baptisms/csv_file_calls.h"
  // The same from a file's rows, header row first.
  static std::vector<Baptism> parseRows(const QList<QStringList> &rows, const QString &parishId);
};

}  // namespace sarvel
