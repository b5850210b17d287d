#pragma once

// The CSV file of the marriage register: export of chosen records, the import
// template with two example rows, and the reading of such a file back into
// marriages of a parish.

#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class MarriageCsvDataSource {
 public:
  SARVEL_CSV_FILE_CALLS(Marriage, buildCsvString, exportMarriagesToCsv, importMarriagesFromCsv)
  static const QStringList &requiredHeaders();
};

}  // namespace sarvel
