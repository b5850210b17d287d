#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"

namespace sarvel {

// Every write between its diagnostic lines; a copy of the back end is no
// local change (no audit, no outbox, never over an unsent change, the local
// banns kept).
SARVEL_LOCAL_SOURCE_DEFINITIONS(MarriageLocalDatasourceImpl, MarriageRegister, Marriage, Marriage, Marriages,
                                registers::LocalSourceRules{
                                    .lines = registers::LocalStepLines{
                                        QStringLiteral("[MarriageLocalDebug] "), QStringLiteral("marriage"),
                                        QStringLiteral("Marriage"), QStringLiteral("marriages"),
                                        QStringLiteral("Marriages")}})

Json MarriageLocalDatasourceImpl::outboxPayload(const Marriage &m) { return MarriageRegister::outboxPayload(m); }

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::getMarriages(QString parishId) {
  auto reading = platform::state::attempt(platform::state::firstValue(source_->watch(std::move(parishId))));
  auto rows = co_await reading;
  if (!rows.ok())
    throw CacheException(QStringLiteral("Błąd pobierania małżeństw: ") + registers::registerErrorText(rows.error()));
  co_return std::move(rows).value();
}

SARVEL_LOCAL_SOURCE_PAGE_FORWARD(MarriageLocalDatasourceImpl, Marriage, Marriages, (*source_))

}  // namespace sarvel
