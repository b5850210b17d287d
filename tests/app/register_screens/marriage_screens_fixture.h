/*
 * Holds marriage records in memory for the register tests and builds complete sample records to
 * fill it. Rows sit in a map by id beside a list of ids that keeps the order of insertion. A write
 * that is not refused changes the rows and then calls emitChange, which sends a fresh copy of the
 * live rows of the last watched parish to the listeners. put and direct edits of rows send
 * nothing, so a case that uses them calls emitChange itself. A delete only sets a flag, which is
 * why restore can bring a record back with its values.
 */
#pragma once

// An in-memory marriage repository that streams every change to its
// watchers, soft-deletes as the local store does and restores.

#include <QTimer>
#include <map>

#include "features/sacraments/marriages/domain/repositories/marriage_repository.h"
#include "platform/state/stream.h"

namespace sarvel::test {

// Records differ only in id, parish and act number, so a case changes just the fields it is about.
// Rows left as they are share one wedding day, spouses and witnesses.
inline Marriage screenMarriage(const QString &id, const QString &parish, const QString &act) {
  Marriage m;
  m.id = id;
  m.parishId = parish;
  m.certificateNumber = act;
  m.husbandFirstName = QStringLiteral("Jan");
  m.husbandLastName = QStringLiteral("Kowalski");
  m.husbandReligion = QStringLiteral("Rzymskokatolickie");
  m.wifeFirstName = QStringLiteral("Anna");
  m.wifeLastName = QStringLiteral("Nowak");
  m.wifeReligion = QStringLiteral("Rzymskokatolickie");
  m.marriageDate = QDateTime(QDate(2024, 6, 15), QTime(0, 0), Qt::LocalTime);
  m.marriagePlace = QStringLiteral("Kościół św. Anny");
  m.priestPerforming = QStringLiteral("ks. Piotr Nowak");
  m.husbandWitnessName = QStringLiteral("Tomasz Zieliński");
  m.wifeWitnessName = QStringLiteral("Ewa Wójcik");
  m.notes = QStringLiteral("Ślub w sobotę");
  m.bannsPublishedDates = QList<QDateTime>{QDateTime(QDate(2024, 5, 26), QTime(0, 0), Qt::LocalTime),
                                           QDateTime(QDate(2024, 6, 2), QTime(0, 0), Qt::LocalTime)};
  m.createdAt = QDateTime(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);
  m.updatedAt = m.createdAt;
  return m;
}

class FakeMarriageRepository : public MarriageRepository {
 public:
  struct Row {
    Marriage record;
    bool deleted = false;
  };
  std::map<QString, Row> rows;
  // The map sorts by id, which puts "m10" before "m2"; this list keeps the order in which the
  // records came.
  std::vector<QString> order;
  platform::state::StreamController<Result<std::vector<Marriage>>> events;
  // The first delivery of a watch is dropped with the repository, which a case may end before it.
  QObject firstDelivery;
  QStringList log;
  bool failAdds = false;
  int clock = 0;
  QString watchedParish = QStringLiteral("p1");

  void put(const Marriage &m) {
    // A known id keeps its place in the order. Its row is replaced as a whole, which also makes a
    // deleted record live again.
    if (!rows.count(m.id)) order.push_back(m.id);
    rows[m.id] = Row{m, false};
  }
  std::vector<Marriage> live(const QString &parish) const {
    std::vector<Marriage> out;
    for (const auto &id : order) {
      if (!rows.count(id)) continue;
      const auto &r = rows.at(id);
      if (!r.deleted && r.record.parishId == parish) out.push_back(r.record);
    }
    return out;
  }
  void emitChange() { events.add(Result<std::vector<Marriage>>(live(watchedParish))); }
  bool isLive(const QString &id) const { return rows.count(id) && !rows.at(id).deleted; }
  void touch(Marriage &m) {
    m.isSynced = false;
    // Counts seconds from a fixed start, so the first change is stamped one second after it, the
    // next two, and a later change is always newer without a real clock.
    m.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++clock);
  }

  platform::state::Stream<Result<std::vector<Marriage>>> watchMarriages(QString parishId) override {
    watchedParish = parishId;
    auto stream = events.stream();
    // The delivery waits for the event loop, so the caller can listen to the returned stream
    // first. It sends the rows of the parish watched when the timer fires.
    QTimer::singleShot(0, &firstDelivery, [this] { emitChange(); });
    return stream;
  }
  QCoro::Task<Result<std::vector<Marriage>>> getMarriages(QString parishId) override { co_return live(parishId); }
  QCoro::Task<Result<Marriage>> getMarriage(QString id) override {
    if (!rows.count(id)) co_return Result<Marriage>(DatabaseFailure(QStringLiteral("Marriage not found")));
    co_return Marriage(rows[id].record);
  }
  QCoro::Task<Result<Unit>> addMarriage(Marriage m) override {
    log << "add " + m.certificateNumber;
    // The call is logged before it is refused, so a failed add leaves a log entry but no row and
    // no delivery.
    if (failAdds) co_return Result<Unit>(DatabaseFailure(QStringLiteral("Zapis odrzucony")));
    touch(m);
    put(m);
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> updateMarriage(Marriage m) override {
    log << "update " + m.id;
    touch(m);
    put(m);
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> deleteMarriage(QString id) override {
    log << "delete " + id;
    if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> addMultipleMarriages(std::vector<Marriage> list) override {
    for (auto m : list) {
      touch(m);
      put(m);
    }
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<ImportStats>> addMultipleMarriagesWithStats(std::vector<Marriage> list, bool overwrite) override {
    ImportStats stats;
    for (const auto &m : list) {
      // The id is looked up first. Failing that, the first row with the same non-empty act number
      // in the same parish is the match, deleted rows included.
      const Row *match = rows.count(m.id) ? &rows[m.id] : nullptr;
      for (const auto &[id, r] : rows)
        if (!match && !m.certificateNumber.isEmpty() && r.record.certificateNumber == m.certificateNumber &&
            r.record.parishId == m.parishId)
          match = &r;
      if (!match) {
        Marriage f = m;
        touch(f);
        put(f);
        ++stats.inserted;
      } else if (overwrite) {
        Marriage f = m;
        // Keeping the matched row's id makes put replace that row; the imported id would add a
        // second record with the same act number.
        f.id = match->record.id;
        touch(f);
        put(f);
        ++stats.updated;
      } else {
        ++stats.duplicates;
      }
    }
    emitChange();
    co_return stats;
  }
  QCoro::Task<Result<Unit>> deleteMultipleMarriages(QString, QStringList ids) override {
    log << "deleteMany " + ids.join(",");
    for (const auto &id : ids)
      if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) override {
    QStringList out;
    for (const auto &m : live(parishId)) out << m.certificateNumber;
    co_return out;
  }
  QCoro::Task<int> restore(QStringList ids) {
    int n = 0;
    for (const auto &id : ids)
      if (rows.count(id) && rows[id].deleted) {
        rows[id].deleted = false;
        touch(rows[id].record);
        ++n;
      }
    emitChange();
    co_return n;
  }
  // Marriages older than the given date, newest first (the local query of "load more").
  QCoro::Task<std::vector<Marriage>> before(QString parish, QDateTime at, int limit) {
    std::vector<Marriage> out;
    for (const auto &m : live(parish))
      if (m.marriageDate < at) out.push_back(m);
    // Sorting comes before the cut, so the limit keeps the newest of the older records.
    std::sort(out.begin(), out.end(), [](const Marriage &a, const Marriage &b) { return a.marriageDate > b.marriageDate; });
    if (int(out.size()) > limit) out.resize(std::size_t(limit));
    co_return out;
  }
};

}  // namespace sarvel::test
