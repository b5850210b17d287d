#pragma once

// The marriage register over the open AppDatabase, a thin face of the
// register kit. Every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"

namespace sarvel {

struct MarriageRegister;

SARVEL_LOCAL_SOURCE_CLASS(
    MarriageLocalDatasourceImpl, MarriageLocalDatasource, MarriageRegister, Marriage, Marriage, Marriages,
    static constexpr const char *kTable = "marriages";
    QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) override;
    SARVEL_LOCAL_SOURCE_PAGE_CALL(Marriage, Marriages, override)
    QString auditTableName() const override { return QString::fromLatin1(kTable); }
    // The outbox payload of an added or updated marriage (local column names).
    static Json outboxPayload(const Marriage &marriage);)

}  // namespace sarvel
