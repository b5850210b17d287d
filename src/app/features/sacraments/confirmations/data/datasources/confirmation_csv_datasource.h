#pragma once

// The CSV file of the confirmation register: export, the import template with
// two example rows, and the reading of such a file back into entries.

#include "core/registers/register_facades.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

SARVEL_CSV_FILE_CLASS(ConfirmationCsvDataSource, Confirmation, buildCsv, exportConfirmationsToCsv,
                      importConfirmationsFromCsv)

}  // namespace sarvel
