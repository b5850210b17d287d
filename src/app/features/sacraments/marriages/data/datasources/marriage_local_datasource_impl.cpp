/*
 * Binds the local marriage data source to the register kit's LocalSource, which does the database
 * work with the mapping and rules of MarriageRegister. The constructor hands over the database,
 * the optional queue and the wording of the diagnostic lines. Most calls go straight through the
 * included forwards; getMarriages is written out here because it turns a live watch into a single
 * read.
 */
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource_impl.h"

#include "core/registers/register_local_source.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"

namespace sarvel {

// Every write between its diagnostic lines; a copy of the back end is no
// local change (no audit, no outbox, never over an unsent change, the local
// banns kept).
MarriageLocalDatasourceImpl::MarriageLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                         std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : source_(std::make_unique<registers::LocalSource<MarriageRegister>>(
          std::move(database), std::move(queue),
          registers::LocalSourceRules{
              .lines = registers::LocalStepLines{QStringLiteral("[MarriageLocalDebug] "), QStringLiteral("marriage"),
                                                 QStringLiteral("Marriage"), QStringLiteral("marriages"),
                                                 QStringLiteral("Marriages")}})) {}
// Defined here because the header only forward-declares MarriageRegister, and destroying the
// unique_ptr needs the complete type.
MarriageLocalDatasourceImpl::~MarriageLocalDatasourceImpl() = default;

#include "core/registers/facades/marriages/local_source_forwards.h"

Json MarriageLocalDatasourceImpl::outboxPayload(const Marriage &m) { return MarriageRegister::outboxPayload(m); }

QCoro::Task<std::vector<Marriage>> MarriageLocalDatasourceImpl::getMarriages(QString parishId) {
  // Takes the first list the watch delivers; attempt holds a failure as a result, so it can be
  // rethrown below as a CacheException with the Polish prefix.
  auto reading = platform::state::attempt(platform::state::firstValue(source_->watch(std::move(parishId))));
  auto rows = co_await reading;
  if (!rows.ok())
    throw CacheException(QStringLiteral("Błąd pobierania małżeństw: ") + registers::registerErrorText(rows.error()));
  co_return std::move(rows).value();
}

}  // namespace sarvel
