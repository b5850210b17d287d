/*
 * Sets up the register kit's local source with the funeral register's rules and passes work on to
 * it. Each object owns its source alone, while the payload and audit texts come from static
 * functions of FuneralRegister and need no object.
 */
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"

namespace sarvel {

// A read or an import fails as it is, a bulk deletion with the friendly
// message; a deletion writes the entry once more as deleted.
FuneralLocalDatasourceImpl::FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                       std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<FuneralRegister>>(
          std::move(database), std::move(queue),
          registers::LocalSourceRules{.findPrefixed = false,
                                      .bulkDelete = registers::LocalErrors::Friendly,
                                      .imports = std::nullopt,
                                      .deletionRewritesRecord = true})) {}
// Defined here because destroying the owned source needs complete types, and the header only
// declares FuneralRegister.
FuneralLocalDatasourceImpl::~FuneralLocalDatasourceImpl() = default;

#include "core/registers/facades/funerals/local_source_forwards.h"

Json FuneralLocalDatasourceImpl::outboxPayload(const Funeral &f) { return FuneralRegister::outboxPayload(f); }

QString FuneralLocalDatasourceImpl::auditValues(const Funeral &f) { return FuneralRegister::auditValues(f); }

QCoro::Task<std::vector<Funeral>> FuneralLocalDatasourceImpl::fetchFuneralsBefore(QString parishId, QDateTime before) {
  // The limit is fixed here, so a caller wanting more entries has to ask again with an earlier
  // time.
  return source_->before(std::move(parishId), std::move(before), 500);
}

}  // namespace sarvel
