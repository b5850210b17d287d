#pragma once

// The CSV file of the confirmation register: export, the import template with
// two example rows, and the reading of such a file back into entries.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

class ConfirmationCsvDataSource {
 public:
#include "core/registers/facades/confirmations/csv_file_calls.h"
};

}  // namespace sarvel
