#pragma once

// The baptism's own rules between the entity and its flat record
// (baptism_rules.cpp): the kit maps rows and payloads through them.

#include "features/sacraments/baptisms/domain/entities/baptism_columns_kind.h"

namespace sarvel {

// The fields of a flat record, its texts moved out: the people made from
// their columns, the union read by its name; times as given, the mother's
// address flag false.
BaptismFields baptismFieldsFromColumns(BaptismColumns &columns);

}  // namespace sarvel
