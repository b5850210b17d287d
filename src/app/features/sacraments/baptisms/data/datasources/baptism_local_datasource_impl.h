#pragma once

// BaptismLocalDatasource over the open AppDatabase, with the audit log, the
// parish mirror and the outbox kept in step with every local change.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"

namespace sarvel {

struct BaptismRegister;

SARVEL_LOCAL_SOURCE_CLASS(
    BaptismLocalDatasourceImpl, BaptismLocalDatasource, BaptismRegister, Baptism, Baptism, Baptisms,
    static constexpr const char *auditTableName = "baptisms";
    SARVEL_LOCAL_SOURCE_PAGE_CALL(Baptism, Baptisms, override)
    // The refusal of an act number another live record of the parish uses.
    static QString duplicateActNumberMessage(const QString &trimmedNumber);)

}  // namespace sarvel
