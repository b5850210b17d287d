#pragma once

// The register's own columns of a stored confirmation that an incoming entry
// changes; identity, act number and bookkeeping columns are never among them.

#include "data/local/tables/confirmations_table.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

struct RowChangeOptions {
  // An incoming entry without book, page or entry number says nothing about
  // them (the back end does not keep them), so the stored ones stay.
  bool keepStoredBookPlace = false;
};

// Date-times are compared in whole seconds, as the table keeps them.
data::local::ConfirmationsCompanion confirmationRowChanges(const data::local::Confirmation &stored,
                                                           const Confirmation &incoming,
                                                           RowChangeOptions options = {});
// True when the companion writes any column.
bool hasRowChanges(const data::local::ConfirmationsCompanion &changes);

}  // namespace sarvel
