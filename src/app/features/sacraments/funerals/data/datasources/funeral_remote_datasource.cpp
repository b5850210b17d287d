#include "features/sacraments/funerals/data/datasources/funeral_remote_datasource.h"

#include <QElapsedTimer>

#include "core/error/exceptions.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/iso8601_text.h"
#include "data/remote/postgrest_api.h"
#include "platform/backend/table_stream.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

const QString kTable = QStringLiteral("funerals");

void logWrite(const char *kind, const QString &id, const QString &parishId) {
  Json line = Json::object();
  line[kind] = "funerals";
  line["id"] = id;
  line["parishId"] = parishId;
  platform::system::printLine(json::dump(line));
}

// A row the back end did not store whole must not count as sent: the local
// entry stays unsynchronised and the outbox delivers it later.
void requireDelivered(const UpsertReport &report) {
  const QStringList missing = report.undeliveredRowIds();
  if (!missing.isEmpty()) {
    throw ServerException(QStringLiteral("Funerals not stored whole by the back end: ") + missing.join(QStringLiteral(", ")));
  }
}

bool markedDeleted(const Json &row) {
  const auto it = row.find("is_deleted");
  return it != row.end() && it->is_boolean() && it->get<bool>();
}

// The REST layer stores the act number, the priest and the burial place under
// the back end's own names; they are read back under the register's.
Funeral readRow(const Json &row) { return Funeral::fromJson(SyncSchemaMapper::mapRemoteToLocal(kTable, row)); }

}  // namespace

FuneralRemoteDatasourceImpl::FuneralRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                                                         std::shared_ptr<platform::backend::SupabaseClient> client)
    : api_(std::move(api)), client_(std::move(client)) {}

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
  auto api = api_;
  std::exception_ptr failure;
  std::vector<Funeral> result;
  try {
    SelectOptions options;
    options.parishId = parishId;
    auto reading = api->select(kTable, options);
    const std::vector<Json> rows = co_await reading;
    platform::system::printLine(QStringLiteral("[Funerals][fetch] fetched=%1 raw rows").arg(rows.size()));
    int skippedDeleted = 0;
    int skippedInvalid = 0;
    for (const auto &row : rows) {
      if (!row.is_object()) {
        ++skippedInvalid;
        continue;
      }
      if (markedDeleted(row)) {
        ++skippedDeleted;
        continue;
      }
      try {
        result.push_back(readRow(row));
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
  platform::backend::TableStreamOptions options;
  options.table = kTable;
  options.primaryKey = QStringLiteral("id");
  options.eqColumn = QStringLiteral("parish_id");
  options.eqValue = parishId;
  const auto rows = platform::backend::streamTable(client_.get(), options);
  auto client = client_;  // kept alive while the stream is
  using Entries = std::vector<Funeral>;
  return platform::state::Stream<Entries>(
      [rows, client](platform::state::Stream<Entries>::DataFn onData, platform::state::Stream<Entries>::ErrorFn onError) {
        return rows.listen(
            [onData, onError](const std::vector<Json> &list) {
              Entries entries;
              try {
                for (const auto &row : list) {
                  if (markedDeleted(row)) continue;
                  entries.push_back(readRow(row));
                }
              } catch (...) {
                onError(std::current_exception());
                return;
              }
              onData(entries);
            },
            onError);
      });
}

QCoro::Task<> FuneralRemoteDatasourceImpl::upsertFuneral(Funeral funeral) {
  auto api = api_;
  std::vector<Json> rows{upsertRow(funeral)};
  auto sending = api->upsert(kTable, std::move(rows));
  requireDelivered(co_await sending);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteFuneral(QString id, QString parishId) {
  auto api = api_;
  Json row = Json::object();
  row["id"] = id;
  row["parish_id"] = parishId;
  row["is_deleted"] = true;
  row["updated_at"] = toIso8601Text(platform::system::nowUtc().toUTC());
  std::vector<Json> rows{row};
  auto sending = api->upsert(kTable, std::move(rows));
  co_await sending;
  logWrite("remote_delete", id, parishId);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::addMultipleFunerals(std::vector<Funeral> funerals) {
  if (funerals.empty()) co_return;
  auto api = api_;
  std::vector<Json> rows;
  rows.reserve(funerals.size());
  for (const auto &f : funerals) rows.push_back(upsertRow(f));
  auto sending = api->upsert(kTable, std::move(rows));
  requireDelivered(co_await sending);
  for (const auto &f : funerals) logWrite("remote_batch_upsert", f.id, f.parishId);
}

QCoro::Task<> FuneralRemoteDatasourceImpl::deleteMultipleFunerals(QStringList ids) {
  if (ids.isEmpty()) co_return;
  auto api = api_;
  auto sending = api->deleteByIds(kTable, ids);
  co_await sending;
}

}  // namespace sarvel
