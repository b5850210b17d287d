#pragma once

// The typed face of a register's back-end source: the record's back-end
// mapping (a traits type) on top of RegisterRemoteSource. A traits type gives
//   Entity, table (the back-end table),
//   readRemote(row, parishId): the record of a back-end row, none for a row
//     marked deleted; throws on a row that does not read,
//   remoteRow(entity, deviceId): the row of the upsert,
//   id(entity).

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/registers/register_remote_source.h"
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

  static Entities entitiesOf(const std::vector<Json> &rows, const QString &parishId) {
    Entities out;
    out.reserve(rows.size());
    for (const auto &row : rows)
      if (auto e = Traits::readRemote(row, parishId)) out.push_back(std::move(*e));
    return out;
  }

  QCoro::Task<Entities> fetch(QString parishId) const {
    auto reading = source_.fetchRows(parishId);
    const auto rows = co_await reading;
    co_return entitiesOf(rows, parishId);
  }

  // A list that does not read is the stream's error. Every delivery holds
  // the whole list; a row whose back-end copy is unchanged since the last
  // delivery keeps the record read from it then, so a change maps only the
  // rows it touches.
  platform::state::Stream<Entities> watch(QString parishId) const {
    auto rows = source_.watchRows(parishId);
    using Out = platform::state::Stream<Entities>;
    return Out([rows, parishId](typename Out::DataFn onData, typename Out::ErrorFn onError) {
      auto read = std::make_shared<ReadRows>();
      return rows.listen(
          [onData, onError, parishId, read](const std::vector<Json> &delivered) {
            std::optional<Entities> records;
            try {
              records.emplace(read->entitiesOf(delivered, parishId));
            } catch (...) {
              if (onError) onError(std::current_exception());
              return;
            }
            onData(*records);
          },
          onError);
    });
  }

  // The records upserted with one device id; the ids not taken whole.
  QCoro::Task<QStringList> upsert(Entities records) const {
    if (records.empty()) co_return QStringList();
    auto source = source_;
    auto reading = source.deviceId();
    const QString deviceId = co_await reading;
    std::vector<Json> rows;
    rows.reserve(records.size());
    QStringList ids;
    for (const auto &r : records) {
      rows.push_back(Traits::remoteRow(r, deviceId));
      ids << Traits::id(r);
    }
    auto sending = source.upsert(std::move(rows));
    const UpsertReport report = co_await sending;
    co_return rowsNotTaken(report, ids);
  }

  QCoro::Task<> deleteByIds(QStringList ids) const { return source_.deleteByIds(std::move(ids)); }
  QCoro::Task<> markDeleted(QStringList ids) const { return source_.markDeleted(std::move(ids)); }

 private:
  // The rows of the last delivery and the records read from them, by id.
  struct ReadRows {
    struct Read {
      Json row;
      std::optional<Entity> record;
    };
    std::unordered_map<std::string, Read> byId;

    Entities entitiesOf(const std::vector<Json> &rows, const QString &parishId) {
      std::unordered_map<std::string, Read> next;
      next.reserve(rows.size());
      Entities out;
      out.reserve(rows.size());
      for (const auto &row : rows) {
        const auto key = row.is_object() ? row.find("id") : row.end();
        if (key == row.end() || !key->is_string()) {
          if (auto e = Traits::readRemote(row, parishId)) out.push_back(std::move(*e));
          continue;
        }
        const std::string id = key->template get<std::string>();
        auto it = byId.find(id);
        if (it == byId.end() || it->second.row != row) {
          Read fresh{row, Traits::readRemote(row, parishId)};
          if (fresh.record) out.push_back(*fresh.record);
          next.emplace(id, std::move(fresh));
        } else {
          if (it->second.record) out.push_back(*it->second.record);
          next.emplace(id, std::move(it->second));
        }
      }
      byId = std::move(next);
      return out;
    }
  };

  RegisterRemoteSource source_;
};

}  // namespace sarvel::registers
