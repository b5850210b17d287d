/*
 * Converts baptisms to back-end rows and back, and runs the register's remote reads and writes.
 * BaptismRemoteRegister holds the conversion, with both directions going through one shared
 * BackendRows object. The datasource's methods hand remote_ and their arguments to the common
 * remote calls, adding the Polish text for a failure; only the watch takes another way, through
 * serverErrorStream.
 */
#include "features/sacraments/baptisms/data/datasources/baptism_remote_datasource_impl.h"

#include "core/registers/register_backend_rows.h"
#include "core/registers/register_remote_calls.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

namespace sarvel {

namespace {

using BaptismRemoteCalls = registers::RemoteCalls<BaptismRemoteRegister>;

// A function-local static, built at the first use and then shared, so reading and writing rows
// follow the same field list and description.
const registers::BackendRows<BaptismColumns> &baptismBackendRows() {
  static const registers::BackendRows<BaptismColumns> rows(BaptismColumnsKind::fields(), BaptismRegister::description(),
                                                           QStringLiteral("a baptism row"));
  return rows;
}

}  // namespace

#include "core/registers/facades/baptisms/remote_source_forwards.h"

// Not synchronised, not deleted, the mother's address flag false.
std::optional<Baptism> BaptismRemoteRegister::readRemote(const Json &row, const QString &) {
  auto columns = baptismBackendRows().read(row);
  // A row that cannot be read gives an empty result here instead of an exception, which leaves the
  // decision to the caller.
  if (!columns) return std::nullopt;
  return Baptism(baptismFieldsFromColumns(*columns));
}

// The identity and both times first, the minister's title after the names.
Json BaptismRemoteRegister::remoteRow(const Baptism &b, const QString &) {
  return baptismBackendRows().bulkRow(
      baptismColumns(b), {"id", "parish_id", "baptism_number", "baptized_first_name", "baptized_last_name", "is_deleted",
                          "created_at", "updated_at", "baptism_date", "birth_date", "birth_place",
                          "birth_certificate_number", "priest_first_name", "priest_last_name", "priest_title"});
}

QCoro::Task<std::vector<Baptism>> BaptismRemoteDatasourceImpl::fetchBaptisms(QString parishId) {
  // Not a coroutine itself: it returns the callee's task, and its own parameter is gone before
  // that task need finish. The id is therefore moved into the call, as are the arguments of the
  // writing methods below.
  return BaptismRemoteCalls::fetch(remote_, std::move(parishId), QStringLiteral("Błąd pobierania chrztów z serwera: "));
}

platform::state::Stream<std::vector<Baptism>> BaptismRemoteDatasourceImpl::watchBaptisms(QString parishId) {
  // Errors come through the stream and not from a task, so the stream itself is wrapped; no text
  // of this register is added.
  return registers::serverErrorStream(remote_.watch(parishId));
}

QCoro::Task<> BaptismRemoteDatasourceImpl::deleteBaptism(QString id, qint64 revision) {
  // The row is marked as deleted and not removed, and the revision travels with the id for that
  // mark.
  return BaptismRemoteCalls::markDeletedOne(remote_, std::move(id), revision, QStringLiteral("Błąd usuwania chrztu z serwera: "));
}

QCoro::Task<> BaptismRemoteDatasourceImpl::deleteMultipleBaptisms(QStringList ids, QList<qint64> revisions) {
  return BaptismRemoteCalls::markDeletedMany(remote_, std::move(ids), std::move(revisions),
                                             QStringLiteral("Błąd masowego usuwania chrztów z serwera: "));
}

// Rows that did not arrive whole must not be marked synchronised.
QCoro::Task<> BaptismRemoteDatasourceImpl::addMultipleBaptisms(std::vector<Baptism> baptisms) {
  return BaptismRemoteCalls::upsertAllOrThrow(remote_, std::move(baptisms),
                                              QStringLiteral("Błąd synchronizacji chrztów z serwerem: "),
                                              QStringLiteral("rows not stored on the server: "));
}

}  // namespace sarvel

// Placed at global scope, so the register is named in full.
SARVEL_REMOTE_INSTANCE(sarvel::BaptismRemoteRegister);
