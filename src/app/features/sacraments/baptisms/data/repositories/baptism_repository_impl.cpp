/*
 * Joins the local and remote baptism sources through the register kit, which is set up once in
 * baptismCalls and used by the methods here. Reads are answered from the local table, while a
 * refresh from the back end runs beside them. Errors are turned into Failure values by the
 * handlers chosen in that setup.
 */
#include "features/sacraments/baptisms/data/repositories/baptism_repository_impl.h"

#include "core/error/exceptions.h"
#include "core/registers/register_repository_kit.h"
#include "features/sacraments/baptisms/data/datasources/baptism_local_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::system::printLine;
using registers::registerErrorText;

namespace {

#include "core/registers/facades/baptisms/repository_kit_calls.h"

using Baptisms = std::vector<Baptism>;
using BaptismKit = registers::RegisterRepositoryKit<BaptismLocalDatasource, BaptismRemoteDatasource, Baptism>;

// Built on the first call and then shared by every repository in the process, so nothing belonging
// to one instance may be captured in it.
const BaptismKit::Calls &baptismCalls() {
  static const BaptismKit::Calls calls = [] {
    BaptismKit::Calls c;
    fillBaptismKitCalls(c);
    c.importsUnsynced = false;
    // Local writes keep the error's own message (a refused act number's).
    c.failWith(registers::failingAs<UnknownFailure>(),
               [] { return Failure(ServerFailure(QStringLiteral("Baptism not found"))); });
    // Assigned after fillBaptismKitCalls and failWith, so these three choices stand whatever those
    // calls have set.
    c.failures.get = registers::failingAs<ServerFailure>();
    c.failures.import = registers::serverFailureOr(registers::failingAs<UnknownFailure>());
    c.failures.actNumbers = registers::failingAs<LocalFailure>(QStringLiteral("Failed to get baptism act numbers: "));
    const auto logged = [](const char *what) {
      return registers::loggedAs(QStringLiteral("[BaptismRepository] ") + QLatin1String(what), registerErrorText);
    };
    // Adding and updating get an empty handler; the other three log the error's text behind the
    // repository's prefix.
    c.sendFailed = {.add = {},
                    .update = {},
                    .remove = logged("Remote delete failed (non-blocking): "),
                    .removeMany = logged("Remote bulk delete failed (non-blocking): "),
                    .addMany = logged("Remote sync failed during bulk add: ")};
    return c;
  }();
  return calls;
}

}  // namespace

#include "core/registers/facades/baptisms/repository_forwards.h"

QString BaptismRepositoryImpl::liveParishId() { return BaptismKit::Feed::followedParishId(); }

void BaptismRepositoryImpl::closeLiveSubscription() { BaptismKit::Feed::close(); }

// The kit is a temporary made for this call from the shared call table and the two sources.
platform::state::Stream<Result<Baptisms>> BaptismRepositoryImpl::watchBaptisms(QString parishId) {
  return BaptismKit(baptismCalls(), local_, remote_)
      .watchLogged(std::move(parishId), {QStringLiteral("DEBUG: "), QStringLiteral("BaptismRepositoryImpl.watchBaptisms"),
                                         QStringLiteral("baptisms"), registerErrorText, true});
}

QCoro::Task<Result<Baptisms>> BaptismRepositoryImpl::getBaptisms(QString parishId) {
  // A copy of the pointer keeps the local source alive while the coroutine is suspended, even if
  // the repository is destroyed meanwhile. Nothing after the co_await uses a member.
  auto local = local_;
  printLine(QStringLiteral("DEBUG: BaptismRepositoryImpl.getBaptisms called for parishId: ") + parishId);
  // The local table is refreshed from the back end without waiting.
  BaptismKit(baptismCalls(), local_, remote_).refresh(parishId);
  // Takes only the first value of the watch, so rows that the refresh brings later are not in this
  // result. An error while reading becomes the failure chosen for get.
  auto reading = registers::resultOrFailure(platform::state::firstValue(local->watchBaptisms(parishId)),
                                            baptismCalls().failures.get);
  auto records = co_await reading;
  if (records.isSuccess())
    printLine(QStringLiteral("DEBUG: Fetched %1 baptisms from local for parishId: ").arg(records.value().size()) +
              parishId);
  co_return records;
}

}  // namespace sarvel
