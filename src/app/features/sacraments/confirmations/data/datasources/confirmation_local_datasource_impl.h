#pragma once

// The confirmation register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"

namespace sarvel {

struct ConfirmationRegister;

SARVEL_LOCAL_SOURCE_CLASS(ConfirmationLocalDatasourceImpl, ConfirmationLocalDatasource, ConfirmationRegister,
                          Confirmation, Confirmation, Confirmations,
                          static constexpr const char *auditTableName = "confirmations";
                          SARVEL_LOCAL_SOURCE_PAGE_CALL(Confirmation, Confirmations, override))

}  // namespace sarvel
