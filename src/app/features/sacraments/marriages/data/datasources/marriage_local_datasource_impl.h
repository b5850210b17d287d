#pragma once

// The marriage register over the open AppDatabase, a thin face of the
// register kit. Every local change is audited and queued in the outbox;
// copies of back-end rows are neither.

#include <memory>

#include "core/registers/register_fwd.h"
#include "core/utils/uuid_generator.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"

namespace sarvel {

struct MarriageRegister;

SARVEL_LOCAL_SOURCE_CLASS(
    MarriageLocalDatasourceImpl, MarriageLocalDatasource, MarriageRegister, Marriage, Marriage, Marriages,
    static constexpr const char *kTable = "marriages";
    // Records get their ids from the caller: the generator is not used.
    MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
    : MarriageLocalDatasourceImpl(std::move(database), std::move(queue)) {}
    QCoro::Task<std::vector<Marriage>> getMarriages(QString parishId) override;
    SARVEL_LOCAL_SOURCE_PAGE_CALL(Marriage, Marriages, override)
    QString auditTableName() const override { return QString::fromLatin1(kTable); }
    // The outbox payload of an added or updated marriage (local column names).
    static Json outboxPayload(const Marriage &marriage);)

}  // namespace sarvel
