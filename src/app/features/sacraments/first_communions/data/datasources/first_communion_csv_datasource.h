#pragma once

// The CSV file of the first communion register: export, the import template
// with two example rows, and the reading of such a file back into entries.
// The file's "Zesynchronizowane" column is not read: an imported entry is a
// local change.

#include <QSet>

#include "core/registers/register_facades.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"

namespace sarvel {

class FirstCommunionCsvDataSource {
 public:
#include "core/registers/facades/first_communions/csv_file_calls.h"
  // The headers a file may lack, aliases included.
  static const QSet<QString> &optionalHeaders();
};

}  // namespace sarvel
