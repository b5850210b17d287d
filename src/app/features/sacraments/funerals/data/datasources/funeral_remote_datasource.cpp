#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"

#include <QElapsedTimer>

#include "core/error/exceptions.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/backend/supabase_client.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

void funeralRemoteLine(const char *kind, const QString &id, const QString &parishId) {
  Json line = Json::object();
  line[kind] = "funerals";
  line["id"] = id;
  line["parishId"] = parishId;
  platform::system::printLine(json::dump(line));
}

// A row the back end did not store whole must not count as sent: the local
// entry stays unsynchronised and the outbox delivers it later.
void funeralRemoteRequireTaken(const QStringList &notTaken) {
  if (!notTaken.isEmpty())
    throw ServerException(QStringLiteral("Funerals not stored whole by the back end: ") +
                          notTaken.join(QStringLiteral(", ")));
}

bool funeralRemoteMarkedDeleted(const Json &row) {
  const auto it = row.find("is_deleted");
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

// The REST layer stores the act number, the priest and the burial place under
// the back end's own names; they are read back under the register's.
Funeral funeralRemoteRead(const Json &row) {
  return Funeral::fromJson(SyncSchemaMapper::mapRemoteToLocal(FuneralRemoteRegister::table(), row));
}

}  // namespace

std::optional<Funeral> FuneralRemoteRegister::readRemote(const Json &row, const QString &) {
  if (funeralRemoteMarkedDeleted(row)) return std::nullopt;
  return funeralRemoteRead(row);
}

Json FuneralRemoteRegister::remoteRow(const Funeral &funeral, const QString &) {
  return FuneralRemoteDatasourceImpl::upsertRow(funeral);
}

FuneralRemoteDatasourceImpl::FuneralRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                         std::shared_ptr<platform::backend::SupabaseClient> client)
    : client_(std::move(client)), remote_(std::move(api), client_.get(), nullptr) {}

Json FuneralRemoteDatasourceImpl::upsertRow(const Funeral &funeral) {
  Json row = funeral.toJson();
  const auto &burial = row["burial_place"];
  row["place_of_burial"] = burial.is_null() ? Json("") : burial;
  if (funeral.parishId.isEmpty()) row["parish_id"] = nullptr;
  return row;
}

QCoro::Task<std::vector<Funeral>> FuneralRemoteDatasourceImpl::fetchFunerals(QString parishId) {
  QElapsedTimer watch;
  watch.start();
  platform::system::printLine(QStringLiteral("[Funerals][fetch] parishId=") + parishId + QStringLiteral(" START"));
  auto source = remote_.source();
  std::exception_ptr failure;
  std::vector<Funeral> result;
  try {
    auto reading = source.fetchRows(parishId);
    const std::vector<Json> rows = co_await reading;
    platform::system::printLine(QStringLiteral("[Funerals][fetch] fetched=%1 raw rows").arg(rows.size()));
    int skippedDeleted = 0;
    int skippedInvalid = 0;
    for (const auto &row : rows) {
      if (!row.is_object()) {
        ++skippedInvalid;
        continue;
      }
      if (funeralRemoteMarkedDeleted(row)) {
        ++skippedDeleted;
        continue;
      }
      try {
        result.push_back(funeralRemoteRead(row));
      } catch (...) {
        ++skippedInvalid;
      }
    }
    platform::system::printLine(QStringLiteral("[Funerals][fetch] result=%1 skippedDeleted=%2 skippedInvalid=%3 in %4ms")
                                    .arg(result.size())
                                    .arg(skippedDeleted)
                                    .arg(skippedInvalid)
                                    .arg(watch.elapsed()));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) {
    const QString text = describeError(failure);
    platform::system::printLine(QStringLiteral("[Funerals][fetch] ERROR: ") + text + QStringLiteral(" after ") +
                                QString::number(watch.elapsed()) + QStringLiteral("ms"));
    throw ServerException(QStringLiteral("Błąd pobierania pogrzebów do zsynchronizowania: ") + text);
  }
  co_return result;
}

platform::state::Stream<std::vector<Funeral>> FuneralRemoteDatasourceImpl::watchFunerals(QString parishId) {
  auto rows = remote_.watch(parishId);
  auto client = client_;  // kept alive while the stream is
  using Entries = std::vector<Funeral>;
  using Out = platform::state::Stream<Entries>;
  return Out([rows, client](Out::DataFn onData, Out::ErrorFn onError) {
    return rows.listen(std::move(onData), std::move(onError));
  });
}

QCoro::Task<> FuneralRemoteDatasourceImpl::upsertFuneral(Funeral funeral) {
  auto remote = remote_;
  std::vector<Funeral> one;
  one.push_back(std::move(funeral));
  auto sending = remote.upsert(std::move(one));
  funeralRemoteRequireTaken(co_await sending);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteFuneral(QString id, QString parishId) {
  auto source = remote_.source();
  Json row = Json::object();
  row["id"] = id;
  row["parish_id"] = parishId;
  row["is_deleted"] = true;
  row["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
  std::vector<Json> rows;
  rows.push_back(std::move(row));
  auto sending = source.upsert(std::move(rows));
  co_await sending;
  funeralRemoteLine("remote_delete", id, parishId);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  if (funerals.empty()) co_return;
  auto remote = remote_;
  auto sending = remote.upsert(funerals);
  funeralRemoteRequireTaken(co_await sending);
  for (const auto &f : funerals) funeralRemoteLine("remote_batch_upsert", f.id, f.parishId);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto remote = remote_;
  auto sending = remote.deleteByIds(ids);
  co_await sending;
}

}  // namespace sarvel
