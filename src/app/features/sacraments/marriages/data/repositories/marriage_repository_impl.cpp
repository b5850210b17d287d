#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"

namespace sarvel {

using platform::state::Stream;
using registers::FailureOf;
using registers::remoteErrorText;

namespace {

using Marriages = std::vector<Marriage>;
using MarriageKit = registers::RegisterRepositoryKit<MarriageLocalDatasource, MarriageRemoteDatasource, Marriage>;

FailureOf marriageDatabaseFailure(QString prefix) {
  return registers::failingWith<DatabaseFailure>(std::move(prefix), remoteErrorText);
}

// One stored marriage goes up as its add or its update; more as one batch.
QCoro::Task<QStringList> marriageSend(std::shared_ptr<MarriageRemoteDatasource> remote, Marriages stored,
                                      registers::SendKind kind) {
  if (stored.size() == 1 && kind == registers::SendKind::Update)
    return registers::allTaken(remote->updateMarriage(stored.front()));
  if (stored.size() == 1) return registers::allTaken(remote->addMarriage(stored.front()));
  return registers::allTaken(remote->addMultipleMarriages(std::move(stored)));
}

const MarriageKit::Calls &marriageCalls() {
  static const MarriageKit::Calls calls = [] {
    MarriageKit::Calls c;
    // The live feed has no diagnostic lines of its own.
    SARVEL_REPOSITORY_KIND_CALLS(c, MarriageKit, MarriageRegister, MarriageLocalDatasource, MarriageRemoteDatasource,
                                 Marriage, Marriages, QString(), QString())
    c.send = &marriageSend;
    c.removeRemoteInParish = &MarriageRemoteDatasource::deleteMarriage;
    c.removeManyRemote = &MarriageRemoteDatasource::deleteMultipleMarriages;
    // A failed send leaves the outbox entry of the local write, which sends it later.
    const FailureOf imported = registers::importFailing(QStringLiteral("Błąd podczas importu małżeństw: "), remoteErrorText);
    c.failures = {.get = marriageDatabaseFailure(QStringLiteral("Failed to get marriage: ")),
                  .add = registers::localWriteFailing(QStringLiteral("Failed to add marriage: "), remoteErrorText),
                  .update = registers::localWriteFailing(QStringLiteral("Failed to update marriage: "), remoteErrorText),
                  .remove = marriageDatabaseFailure(QStringLiteral("Failed to delete marriage: ")),
                  .removeMany = marriageDatabaseFailure(QStringLiteral("Failed to bulk delete marriages: ")),
                  .addMany = imported,
                  .import = imported,
                  .actNumbers = marriageDatabaseFailure(QStringLiteral("Failed to get act numbers: ")),
                  .watchPrefix = {},
                  .notFound = [] { return Failure(DatabaseFailure(QStringLiteral("Marriage not found"))); }};
    return c;
  }();
  return calls;
}

}  // namespace

SARVEL_REPOSITORY_CONSTRUCTOR(MarriageRepositoryImpl, MarriageLocalDatasource, MarriageRemoteDatasource)

// The road of one marriage: the local write (not synchronised), then the
// back end, then the synchronised flag of what it took.
SARVEL_REPOSITORY_WRITES(MarriageRepositoryImpl, Marriage, Marriage, Marriages,
                         MarriageKit(marriageCalls(), local_, remote_))

QString MarriageRepositoryImpl::followedParishId() { return MarriageKit::Feed::followedParishId(); }

void MarriageRepositoryImpl::cancelLiveSubscription() { MarriageKit::Feed::close(); }

Stream<Result<Marriages>> MarriageRepositoryImpl::watchMarriages(QString parishId) {
  using Out = Stream<Result<Marriages>>;
  // Every watch reads the parish's back-end rows again, in the background; a
  // subscription feeding another database (a new user scope) is renewed too.
  MarriageKit(marriageCalls(), local_, remote_).refresh(parishId);
  auto rows = local_->watchMarriages(parishId);
  return Out([rows](Out::DataFn onData, Out::ErrorFn onError) {
    return rows.listen([onData](const Marriages &marriages) { onData(Result<Marriages>(marriages)); }, onError);
  });
}

QCoro::Task<Result<Marriages>> MarriageRepositoryImpl::getMarriages(QString parishId) {
  return registers::resultOrFailure(local_->getMarriages(parishId),
                                    marriageDatabaseFailure(QStringLiteral("Failed to get marriages: ")));
}

SARVEL_REPOSITORY_GET(MarriageRepositoryImpl, Marriage, Marriage, MarriageKit(marriageCalls(), local_, remote_))

SARVEL_REPOSITORY_DELETE(MarriageRepositoryImpl, Marriage, MarriageKit(marriageCalls(), local_, remote_))

}  // namespace sarvel
