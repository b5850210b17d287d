#pragma once

// Between a marriage and its row of the local table "marriages".

#include "data/local/tables/marriages_table.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel::marriage_rows {

// Every mapped column: a null witness as the empty text, a null banns list as
// an empty one; revision, deleted_at and updated_by are left to the table.
data::local::MarriagesCompanion fullRow(const Marriage &marriage);
// Logs one line per row read.
Marriage toEntity(const data::local::Marriage &row);
std::vector<Marriage> toEntities(const std::vector<data::local::Marriage> &rows);

}  // namespace sarvel::marriage_rows
