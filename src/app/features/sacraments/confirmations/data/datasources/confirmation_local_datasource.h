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
SARVEL_LOCAL_SOURCE_INTERFACE(ConfirmationLocalDatasource, Confirmation, Confirmation, Confirmations, SARVEL_LOCAL_SOURCE_PAGE_CALL(Confirmation, Confirmations, = 0))

}  // namespace sarvel
