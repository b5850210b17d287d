#include "features/sacraments/marriages/data/repositories/marriage_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/error/failure_of.h"
#include "core/registers/register_remote_source.h"
#include "core/registers/register_repository_kit.h"
#include "features/sacraments/marriages/data/datasources/marriage_local_datasource.h"
#include "features/sacraments/marriages/data/datasources/marriage_register.h"
#include "features/sacraments/marriages/data/datasources/marriage_remote_datasource.h"

namespace sarvel {

using registers::FailureOf;
using registers::remoteErrorText;

namespace {

#include "core/registers/facades/marriages/repository_kit_calls.h"

using Marriages = std::vector<Marriage>;
using MarriageKit = registers::RegisterRepositoryKit<MarriageLocalDatasource, MarriageRemoteDatasource, Marriage>;

FailureOf marriageDatabaseFailure(QString prefix) {
  return registers::failingWith<DatabaseFailure>(std::move(prefix), remoteErrorText);
}

const MarriageKit::Calls &marriageCalls() {
  static const MarriageKit::Calls calls = [] {
    MarriageKit::Calls c;
    // The live feed has no diagnostic lines of its own.
    fillMarriageKitCalls(c);
    // Every watch reads the parish's back-end rows again, listened to or not.
    c.feedOnCall = true;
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
                  .watchPrefix = QStringLiteral("Failed to watch marriages: "),
                  .notFound = [] { return Failure(DatabaseFailure(QStringLiteral("Marriage not found"))); }};
    return c;
  }();
  return calls;
}

}  // namespace

// The road of one marriage: the local write (not synchronised), then the
// back end, then the synchronised flag of what it took.
#include "core/registers/facades/marriages/repository_forwards.h"

QString MarriageRepositoryImpl::followedParishId() { return MarriageKit::Feed::followedParishId(); }

void MarriageRepositoryImpl::cancelLiveSubscription() { MarriageKit::Feed::close(); }

QCoro::Task<Result<Marriages>> MarriageRepositoryImpl::getMarriages(QString parishId) {
  return registers::resultOrFailure(local_->getMarriages(parishId),
                                    marriageDatabaseFailure(QStringLiteral("Failed to get marriages: ")));
}

}  // namespace sarvel
