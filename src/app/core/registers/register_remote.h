#pragma once

// The typed face of a register's back-end source: the record's back-end
// mapping (a traits type) on top of RegisterRemoteSource. A traits type gives
//   Entity, table (the back-end table),
//   readRemote(row, parishId): the record of a back-end row, none for a row
//     marked deleted; throws on a row that does not read,
//   remoteRow(entity, deviceId): the row of the upsert,
//   id(entity).

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/registers/register_remote_source.h"
#include "core/registers/register_store.h"
#include "platform/state/tasks.h"

namespace sarvel::registers {

template <typename Traits>
class RegisterRemote {
 public:
  using Entity = typename Traits::Entity;
  using Entities = std::vector<Entity>;

  RegisterRemote(std::shared_ptr<PostgrestApi> api, platform::backend::SupabaseClient *client,
                 std::shared_ptr<DeviceIdService> deviceIds)
      : source_(Traits::table(), std::move(api), client, std::move(deviceIds)) {}

  const RegisterRemoteSource &source() const { return source_; }

  static Entities entitiesOf(const std::vector<Json> &rows, const QString &parishId);

  QCoro::Task<Entities> fetch(QString parishId) const;

  // Every delivery holds the whole list, in the order of the rows' ids. The
  // back-end stream sends each change alone and the records read before are
  // kept, so a change maps only the rows it touches and no row is copied or
  // compared again. A row that does not read is the stream's error for that
  // delivery and stays out of the list.
  platform::state::Stream<Entities> watch(QString parishId) const;

  // The records upserted with one device id; the ids not taken whole.
  QCoro::Task<QStringList> upsert(Entities records) const;

  // Each deletion names the revision it was made at (revisions[i] for ids[i]).
  QCoro::Task<> deleteByIds(QStringList ids, QList<qint64> revisions) const {
    return source_.deleteByIds(std::move(ids), std::move(revisions));
  }
  QCoro::Task<> markDeleted(QStringList ids, QList<qint64> revisions) const {
    return source_.markDeleted(std::move(ids), std::move(revisions));
  }

 private:
  // The parish's rows as records, read from the source as it stands (the
  // coroutine holds no RegisterRemote).
  static QCoro::Task<Entities> fetchOf(RegisterRemoteSource source, QString parishId);

  // The records read from the stream's rows, by the row's key text (the
  // stream's own order); none for a row marked deleted.
  struct ReadRows {
    std::map<QString, std::optional<Entity>> byKey;

    static QString keyOf(const Json &row);
    // The first row that did not read, when one did not.
    std::exception_ptr apply(const platform::backend::TableRowsChange &change, const QString &parishId);
    Entities records() const;
  };

  RegisterRemoteSource source_;
};

// The members are defined out of the class so that they are not inline: a
// kind that declares SARVEL_REMOTE_EXTERN beside its traits has them compiled
// once, in the unit of its data layer that says SARVEL_REMOTE_INSTANCE.

template <typename Traits>
auto RegisterRemote<Traits>::entitiesOf(const std::vector<Json> &rows, const QString &parishId) -> Entities {
  Entities out;
  out.reserve(rows.size());
  for (const auto &row : rows)
    if (auto e = Traits::readRemote(row, parishId)) out.push_back(std::move(*e));
  return out;
}

template <typename Traits>
auto RegisterRemote<Traits>::fetch(QString parishId) const -> QCoro::Task<Entities> {
  return fetchOf(source_, std::move(parishId));
}

template <typename Traits>
auto RegisterRemote<Traits>::fetchOf(RegisterRemoteSource source, QString parishId) -> QCoro::Task<Entities> {
  auto reading = source.fetchRows(parishId);
  const auto rows = co_await reading;
  co_return entitiesOf(rows, parishId);
}

template <typename Traits>
auto RegisterRemote<Traits>::watch(QString parishId) const -> platform::state::Stream<Entities> {
  auto rows = source_.watchRowChanges(parishId);
  using Out = platform::state::Stream<Entities>;
  return Out([rows, parishId](typename Out::DataFn onData, typename Out::ErrorFn onError) {
    auto read = std::make_shared<ReadRows>();
    return rows.listen(
        [onData, onError, parishId, read](const platform::backend::TableRowsChange &change) {
          if (std::exception_ptr failure = read->apply(change, parishId)) {
            if (onError) onError(failure);
            return;
          }
          if (onData) onData(read->records());
        },
        onError);
  });
}

template <typename Traits>
QCoro::Task<QStringList> RegisterRemote<Traits>::upsert(Entities records) const {
  const std::size_t count = records.size();
  auto given = std::make_shared<const Entities>(std::move(records));
  return remote_rows::upserted(
      source_, count,
      [given](std::size_t i, const QString &deviceId) {
        const Entity &record = (*given)[i];
        Json row = Traits::remoteRow(record, deviceId);
        // The back end keeps a row's newest revision: every write names its own.
        if constexpr (requires { record.revision(); })
          row["revision"] = qint64(record.revision());
        else if constexpr (requires { qint64(record.revision); })
          row["revision"] = qint64(record.revision);
        return row;
      },
      [given](std::size_t i) { return QString(Traits::id((*given)[i])); });
}

template <typename Traits>
QString RegisterRemote<Traits>::ReadRows::keyOf(const Json &row) {
  const auto key = row.is_object() ? row.find("id") : row.end();
  if (key == row.end() || key->is_null()) return {};
  return key->is_string() ? QString::fromStdString(key->template get<std::string>())
                          : QString::fromStdString(key->dump());
}

template <typename Traits>
std::exception_ptr RegisterRemote<Traits>::ReadRows::apply(const platform::backend::TableRowsChange &change,
                                                           const QString &parishId) {
  if (change.whole) byKey.clear();
  for (const auto &key : change.removedKeys) byKey.erase(key);
  std::exception_ptr failure;
  for (const auto &row : change.rows) {
    const QString key = keyOf(row);
    try {
      byKey.insert_or_assign(key, Traits::readRemote(row, parishId));
    } catch (...) {
      byKey.erase(key);
      if (!failure) failure = std::current_exception();
    }
  }
  return failure;
}

template <typename Traits>
auto RegisterRemote<Traits>::ReadRows::records() const -> Entities {
  Entities out;
  out.reserve(byKey.size());
  for (const auto &[key, record] : byKey)
    if (record) out.push_back(*record);
  return out;
}

}  // namespace sarvel::registers

// A kind's back-end mapping compiled once: SARVEL_REMOTE_EXTERN(Traits) beside
// the traits, SARVEL_REMOTE_INSTANCE(Traits) in one unit of its data layer.
#define SARVEL_REMOTE_EXTERN(Traits) extern template class ::sarvel::registers::RegisterRemote<Traits>
#define SARVEL_REMOTE_INSTANCE(Traits) template class ::sarvel::registers::RegisterRemote<Traits>
