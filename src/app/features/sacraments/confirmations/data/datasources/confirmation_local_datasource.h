#pragma once

// The confirmation register's local store: the table confirmations, with an
// audit entry and an outbox entry for every change it makes.

#include "core/registers/register_facades.h"
#include "core/registers/register_store.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

// The parish's live entries, newest first, again after every change of the
// table; one entry, deleted ones too; the page of live entries dated strictly
// before the cursor, newest first.
class ConfirmationLocalDatasource {
 public:
  virtual ~ConfirmationLocalDatasource() = default;
#include "core/registers/facades/confirmations/local_source_calls.h"
};

}  // namespace sarvel
