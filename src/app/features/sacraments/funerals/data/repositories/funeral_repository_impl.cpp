/*
 * Joins the local and remote funeral sources through the shared register kit and turns their
 * errors into failure results. One table of calls, built on first use, tells the kit how to reach
 * both sources and what to do when a send fails. Watching goes through the kit with that table,
 * while reading a single entry goes straight to the local source.
 */
#include "features/sacraments/funerals/data/repositories/funeral_repository_impl.h"

#include "core/error/result_of.h"
#include "core/registers/register_repository_kit.h"
#include "features/sacraments/funerals/data/datasources/funeral_local_datasource.h"
#include "features/sacraments/funerals/data/datasources/funeral_register.h"
#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"

namespace sarvel {

namespace {

#include "core/registers/facades/funerals/repository_kit_calls.h"

using FuneralEntries = std::vector<Funeral>;
using FuneralLocal = FuneralLocalDatasource;
using FuneralRemote = FuneralRemoteDatasource;
using FuneralKit = registers::RegisterRepositoryKit<FuneralLocal, FuneralRemote, Funeral>;

// A failed send leaves the entry saved locally for the outbox.
const FuneralKit::Calls &funeralCalls() {
  // The lambda runs once, on the first call, and every later call gets the same table by
  // reference.
  static const FuneralKit::Calls calls = [] {
    FuneralKit::Calls c;
    // This comes first so that the failure texts and send handlers assigned below have the last
    // word.
    fillFuneralKitCalls(c);
    c.failWith(registers::failureByKind,
               [] { return Failure(LocalFailure(QStringLiteral("Funeral not found locally."))); });
    c.failures.actNumbers = registers::failingWith<DatabaseFailure>(QStringLiteral("Failed to get funeral act numbers: "));
    const QString tag = FuneralRegister::description().logTag;
    // Designated initialisers must follow the order in which the members are declared. The bulk
    // deletion has a log text of its own instead of the register's tag.
    c.sendFailed = {.add = registers::savedLocally(tag, QStringLiteral("Entry")),
                    .update = registers::savedLocally(tag, QStringLiteral("Update")),
                    .remove = registers::savedLocally(tag, QStringLiteral("Deletion")),
                    .removeMany = registers::loggedAs(
                        QStringLiteral("[FuneralRepository] Remote bulk delete failed (non-blocking): ")),
                    .addMany = registers::savedLocally(tag, QStringLiteral("Bulk add"))};
    return c;
  }();
  return calls;
}

}  // namespace

#include "core/registers/facades/funerals/repository_forwards.h"

void FuneralRepositoryImpl::closeRealtimeSubscription() { FuneralKit::Feed::close(); }

platform::state::Stream<Result<FuneralEntries>> FuneralRepositoryImpl::watchFunerals(QString parishId) {
  return FuneralKit(funeralCalls(), local_, remote_)
      .watchLogged(std::move(parishId), {QStringLiteral("[FuneralRepositoryImpl] "),
                                         QStringLiteral("FuneralRepositoryImpl.watchFunerals"), QStringLiteral("funerals")});
}

// A missing entry is no failure here.
QCoro::Task<Result<std::optional<Funeral>>> FuneralRepositoryImpl::getFuneral(QString id) {
  // The lambda holds its own pointer to the local source, not this, so the read does not need the
  // repository to stay alive.
  return resultOf<DatabaseFailure>([local = local_, id] { return local->getFuneralById(id); },
                                   QStringLiteral("Failed to get funeral: "));
}

}  // namespace sarvel
