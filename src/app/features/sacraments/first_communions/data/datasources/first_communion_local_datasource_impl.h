#pragma once

// The first communion register over the open AppDatabase, a thin face of the
// register kit: every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/first_communions/data/datasources/first_communion_local_datasource.h"

namespace sarvel {

struct FirstCommunionRegister;

SARVEL_LOCAL_SOURCE_CLASS(FirstCommunionLocalDatasourceImpl, FirstCommunionLocalDatasource, FirstCommunionRegister,
                          FirstCommunion, FirstCommunion, FirstCommunions,
                          static constexpr const char *auditTableName = "first_communions";
                          SARVEL_LOCAL_SOURCE_PAGE_CALL(FirstCommunion, FirstCommunions, override))

}  // namespace sarvel
