#pragma once

// The part of a register's back-end source that does not depend on the
// record's type: reads, the live stream, deletion marks and the upsert of
// rows as JSON, compiled once for every register. RegisterRemote<Traits>
// (register_remote.h) puts a record's back-end mapping on top.

#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "data/remote/postgrest_api.h"
#include "platform/backend/table_stream.h"
#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel::platform::backend {
class SupabaseClient;
}

namespace sarvel {
class DeviceIdService;
}

namespace sarvel::registers {

// Every register's back-end rows are matched on their id; act-number
// uniqueness is the back end's partial index per parish.
inline const QString kRemoteConflictTarget = QStringLiteral("id");

class RegisterRemoteSource {
 public:
  // Without a device-id service deviceId() gives "" (a REST layer that stamps rows itself).
  RegisterRemoteSource(QString table, std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                       std::shared_ptr<DeviceIdService> deviceIds);

  const QString &table() const { return services_->table; }

  // The parish's live rows, as the REST layer pages them.
  QCoro::Task<std::vector<Json>> fetchRows(QString parishId) const;
  // The parish's rows at once (whole), then each change alone; a missing
  // client is the stream's error.
  platform::state::Stream<platform::backend::TableRowsChange> watchRowChanges(QString parishId) const;
  QCoro::Task<QString> deviceId() const;
  // The rows upserted on the row id; the report names the rows not taken whole.
  QCoro::Task<UpsertReport> upsert(std::vector<Json> rows) const;
  // Soft deletion through the REST layer, each row under the revision its
  // deletion was made at (revisions[i] for ids[i]).
  QCoro::Task<> deleteByIds(QStringList ids, QList<qint64> revisions) const;
  // Soft deletion straight through the client, stamped with this device,
  // with the revisions as above.
  QCoro::Task<> markDeleted(QStringList ids, QList<qint64> revisions) const;

 private:
  struct Services {
    QString table;
    std::shared_ptr<PostgrestApi> api;
    QPointer<platform::backend::SupabaseClient> client;
    std::shared_ptr<DeviceIdService> deviceIds;
  };
  // Coroutines hold this, never the source itself.
  std::shared_ptr<const Services> services_;
};

// The rows of ids that the report names as not taken whole.
QStringList rowsNotTaken(const UpsertReport &report, const QStringList &ids);

// The upsert of RegisterRemote<Traits> as far as it does not depend on the
// record's type (register_remote_source.cpp).
namespace remote_rows {
// count records upserted with one device id, row(i, deviceId) the row of
// the i-th and id(i) its id; the ids not taken whole.
QCoro::Task<QStringList> upserted(RegisterRemoteSource source, std::size_t count,
                                  std::function<Json(std::size_t i, const QString &deviceId)> row,
                                  std::function<QString(std::size_t i)> id);
}  // namespace remote_rows

// The text of an error of the back end or of a data source: the message it
// carries, its description otherwise.
QString remoteErrorText(const std::exception_ptr &error);
// True for an answer of the back end (not a time-out or a lost connection).
bool isBackendAnswer(const std::exception_ptr &error);
// Throws ServerException(prefix + the error's text).
[[noreturn]] void throwServerError(const QString &prefix, const std::exception_ptr &error);

}  // namespace sarvel::registers
