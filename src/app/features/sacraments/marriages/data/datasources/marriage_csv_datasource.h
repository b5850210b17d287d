#pragma once

// The CSV file of the marriage register: export of chosen records, the import
// template with two example rows, and the reading of such a file back into
// marriages of a parish.

#include "core/registers/register_facades.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

class MarriageCsvDataSource {
 public:
#include "core/registers/facades/marriages/csv_file_calls.h"
};

}  // namespace sarvel
