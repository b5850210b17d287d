#pragma once

// The intentions' local store over the table intentions, a face over the
// register kit: the parish's reads, the month watch, single writes with
// their outbox entries, the deletion, the marks of a send, the copies of the
// live back-end mirror and the file import with its own duplicate rule.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/domain/import_record.h"
#include "core/registers/register_store.h"
#include "features/intentions/domain/entities/intention.h"
#include "platform/state/stream.h"

namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel {

struct IntentionRegister;
namespace registers {
template <typename Traits>
class RegisterLocalStore;
}

class IntentionLocalDatasource {
 public:
  explicit IntentionLocalDatasource(std::shared_ptr<data::local::AppDatabase> database);
  ~IntentionLocalDatasource();

  const std::shared_ptr<data::local::AppDatabase> &database() const;

  // The id of the newest live parish configuration, else of the first parish
  // row; none when there is neither.
  QCoro::Task<std::optional<QString>> loadCurrentParishId() const;

  // Live intentions of the parish; between from and to (both inclusive) when given.
  QCoro::Task<std::vector<Intention>> parishIntentions(QString parishId) const;
  QCoro::Task<std::vector<Intention>> parishIntentionsBetween(QString parishId, QDateTime from, QDateTime to) const;
  // A live intention of any parish.
  QCoro::Task<std::optional<Intention>> find(QString id) const;
  // The same as the repository kit calls it.
  QCoro::Task<std::optional<Intention>> findLive(QString id) { return find(std::move(id)); }
  // Live intentions from the time on, by date then time text, at most limit;
  // with a parish, those of the parish and those without one.
  QCoro::Task<std::vector<Intention>> upcoming(QString parishId, QDateTime from, int limit) const;
  // Live intentions between from and to (inclusive), again after every change
  // of the table; with a parish, those of the parish and those without one.
  platform::state::Stream<std::vector<Intention>> watchBetween(QString parishId, QDateTime from, QDateTime to) const;

  // The row (not synchronised) and its outbox entry. An add of a stored id
  // overwrites it; an update of an id without a row writes nothing but queues.
  QCoro::Task<> add(Intention intention);
  QCoro::Task<> update(Intention intention);
  // Marks the row deleted and not synchronised (nothing else changes) and queues the deletion.
  QCoro::Task<> softDelete(QString id);

  // The records' pending changes as a push sends them, and the marks of what the back end took.
  QCoro::Task<std::vector<sync::OutboxEntry>> outgoingEntries(QStringList ids) const;
  QCoro::Task<qint64> markDelivered(std::vector<sync::OutboxEntry> entries, sync::Delivery delivery) const;

  // The back end's live rows, synchronised, in one transaction; an unsent
  // local change stays. A failing row fails the whole list.
  // Rows of another parish than the one given are dropped.
  QCoro::Task<> storeReceived(std::vector<Intention> intentions, QString parishId) const;

  // The intention as it is stored: without a chosen kind it gets its parish's
  // default kind (the reference is required).
  QCoro::Task<Intention> withKind(Intention intention) const;

  // A file's intentions into the parish, in one transaction: a timed one
  // whose day, time and text a live intention of the parish has is a
  // duplicate, skipped or (on request) overwriting that one's text, orderer,
  // amount, payment and notes. Each written record is queued as stored,
  // after the commit. A rolled-back transaction counts every record an error.
  QCoro::Task<ImportStats> importWithStats(std::vector<Intention> intentions, QString parishId,
                                           bool overwriteDuplicates) const;

  static Json outboxPayload(const Intention &intention);

 private:
  // The intention with its kind, added or updated.
  QCoro::Task<> write(Intention intention, bool update) const;

  std::shared_ptr<registers::RegisterLocalStore<IntentionRegister>> store_;
};

}  // namespace sarvel
