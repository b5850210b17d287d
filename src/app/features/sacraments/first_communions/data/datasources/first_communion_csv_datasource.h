#pragma once

// The CSV file of the first communion register: export, the import template
// with two example rows, and the reading of such a file back into entries.
// The file's "Zesynchronizowane" column is not read: an imported entry is a
// local change.

#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class FirstCommunionCsvDataSource {
 public:
  SARVEL_CSV_FILE_CALLS(FirstCommunion, buildCsv, exportFirstCommunions, importFirstCommunionsFromCsv)
  // The headers a file may lack, aliases included.
  static const QSet<QString> &optionalHeaders();
  static QStringList requiredHeaders();
};

}  // namespace sarvel
