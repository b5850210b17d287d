#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"

#include "core/registers/register_remote_calls.h"
#include "core/sync/sync_schema_mapper.h"

namespace sarvel {

using FuneralRemoteCalls = registers::RemoteCalls<FuneralRemoteRegister>;

// The REST layer stores the act number, the priest and the burial place under
// the back end's own names; they are read back under the register's.
std::optional<Funeral> FuneralRemoteRegister::readRemote(const Json &row, const QString &) {
  const auto deleted = row.find("is_deleted");
  if (deleted != row.end() && deleted->is_boolean() && deleted->get<bool>()) return std::nullopt;
  return Funeral::fromJson(SyncSchemaMapper::mapRemoteToLocal(table(), row));
}

Json FuneralRemoteRegister::remoteRow(const Funeral &funeral, const QString &) {
  return FuneralRemoteDatasourceImpl::upsertRow(funeral);
}

// The client is kept alive while this source is; the kit holds it weakly.
FuneralRemoteDatasourceImpl::FuneralRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                         std::shared_ptr<platform::backend::SupabaseClient> client)
    : client_(std::move(client)), remote_(std::move(api), client_.get(), nullptr) {}

QCoro::Task<UpsertReport> FuneralRemoteDatasourceImpl::upsertRows(std::vector<Json> rows) {
  return remote_.source().upsert(std::move(rows));
}

Json FuneralRemoteDatasourceImpl::upsertRow(const Funeral &funeral) {
  Json row = funeral.toJson();
  const auto &burial = row["burial_place"];
  row["place_of_burial"] = burial.is_null() ? Json("") : burial;
  if (funeral.parishId.isEmpty()) row["parish_id"] = nullptr;
  return row;
}

QCoro::Task<std::vector<Funeral>> FuneralRemoteDatasourceImpl::fetchFunerals(QString parishId) {
  return FuneralRemoteCalls::fetchCounted(remote_, std::move(parishId), QStringLiteral("[Funerals]"),
                                          QStringLiteral("Błąd pobierania pogrzebów do zsynchronizowania: "));
}

platform::state::Stream<std::vector<Funeral>> FuneralRemoteDatasourceImpl::watchFunerals(QString parishId) {
  auto rows = remote_.watch(parishId);
  using Out = platform::state::Stream<std::vector<Funeral>>;
  return Out([rows, client = client_](Out::DataFn onData, Out::ErrorFn onError) {
    return rows.listen(std::move(onData), std::move(onError));
  });
}

// A row the back end did not store whole must not count as sent: the local
// entry stays unsynchronised and the outbox delivers it later.
QCoro::Task<> FuneralRemoteDatasourceImpl::upsertFuneral(Funeral funeral) {
  return FuneralRemoteCalls::upsertAll(remote_, {std::move(funeral)},
                                       QStringLiteral("Funerals not stored whole by the back end: "));
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteFuneral(QString id, QString parishId, qint64 revision) {
  return FuneralRemoteCalls::markDeletedInParish(remote_, std::move(id), std::move(parishId), revision);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  return FuneralRemoteCalls::upsertAll(remote_, std::move(funerals),
                                       QStringLiteral("Funerals not stored whole by the back end: "),
                                       [](const Funeral &f) {
                                         return FuneralRemoteCalls::placeLine("remote_batch_upsert", f.id, f.parishId);
                                       });
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteMultipleFunerals(QStringList ids, QList<qint64> revisions) {
  if (ids.isEmpty()) co_return;
  auto remote = remote_;
  auto deleting = remote.deleteByIds(std::move(ids), std::move(revisions));
  co_await deleting;
}

}  // namespace sarvel

SARVEL_REMOTE_INSTANCE(sarvel::FuneralRemoteRegister);
