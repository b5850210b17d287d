/*
 * Keeps baptism rows in memory behind the repository interface, so the screens can read and write
 * without a database. Add and update calls stamp a row with touch, store it with put, and then
 * emitChange streams the whole live list of the watched parish. Deletion only marks a row, which
 * hides it from the reads until restore or a new put clears the mark. Tests steer refusals through
 * the two fail flags and check the calls through log and reads.
 */
#pragma once

// Fixtures of the register screen tests: baptism records, an in-memory
// baptism repository that streams every change to its watchers; the
// recogniser is in fake_recognition.h, the recording collaboration service and
// the drivers of widgets by object name in screen_drivers.h, which the
// communion screens' and the end-to-end tests include without this.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include "support/widget_input.h"
#include <QTimer>
#include <QUuid>
#include <map>

#include "support/interface_language.h"
#include "l10n/generated/app_localizations.h"
#include "features/sacraments/baptisms/domain/repositories/baptism_repository.h"
#include "platform/state/stream.h"
#include "fake_recognition.h"
#include "screen_drivers.h"
#include "support/test_support.h"

#include "../baptism_data/local_database_fixture.h"  // also gives the texts their test printer

namespace sarvel::test {

// Only the id, parish and act number vary, so two records made here clash or match on nothing else
// that a case has not set itself.
inline BaptismFields screenBaptismFields(const QString &id, const QString &parish, const QString &act) {
  BaptismFields f;
  f.id = id;
  f.parishId = parish;
  f.baptismNumber = act;
  f.baptizedFirstName = QStringLiteral("Jan");
  f.baptizedLastName = QStringLiteral("Kowalski");
  f.baptismDate = QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::LocalTime);
  f.birthDate = QDateTime(QDate(2024, 3, 1), QTime(0, 0), Qt::LocalTime);
  f.birthPlace = QStringLiteral("Parafia św. Anny, Kraków");
  f.birthCertificateNumber = QStringLiteral("USC/12/2024");
  f.priest = baptisms::Priest(QStringLiteral("ks."), QStringLiteral("Piotr"), QStringLiteral("Nowak"));
  f.father = Parent("Adam", "Kowalski", std::nullopt, 34, "Rzymskokatolickie", "ul. Długa 1, Kraków");
  f.mother = Parent("Ewa", "Kowalska", QStringLiteral("Zając"), 31, "Rzymskokatolickie", "ul. Długa 1, Kraków");
  f.parentsConnection = ParentsConnectionType::catholicMarriage;
  f.godfather = Godparent("Tomasz", "Wiśniewski", 40, "Rzymskokatolickie", "ul. Krótka 2, Kraków");
  f.godmother = Godparent("Anna", "Zielińska", std::nullopt, "Rzymskokatolickie", "ul. Krótka 3, Kraków");
  f.notes = QStringLiteral("Notatka");
  f.priestEntries = QStringLiteral("Adnotacja: bierzmowany 2040");
  f.createdAt = QDateTime(QDate(2024, 5, 12), QTime(13, 0), Qt::LocalTime);
  // Both stamps lie in 2024, before the earliest one touch gives, so a row written through the
  // repository is newer than a fresh record.
  f.updatedAt = f.createdAt;
  return f;
}

// Soft deletion as the local store does it; restore brings rows back.
class FakeBaptismRepository : public BaptismRepository {
 public:
  struct Row {
    BaptismFields fields;
    bool deleted = false;
  };
  std::map<QString, Row> rows;
  // Ids in order of first insertion, since the map sorts by id. live walks this list, so a row set
  // in rows without put is found by id but not listed.
  std::vector<QString> order;
  platform::state::StreamController<Result<std::vector<Baptism>>> events;
  // The first delivery of a watch is dropped with the repository, which a case may end before it.
  QObject firstDelivery;
  // Written before the refusal checks, so a refused call is logged too. The batch adds and restore
  // leave no entry.
  QStringList log;
  // Refuses addBaptism and addMultipleBaptisms; updates and the import with stats do not look at
  // it.
  bool failAdds = false;
  bool failDeletes = false;
  int clock = 0;
  // Counts getBaptisms calls only; deliveries through the watch do not raise it.
  int reads = 0;

  // Replaces a known id in its old place in the order and clears its deletion mark. It emits
  // nothing, so rows can be seeded before a screen watches.
  void put(const BaptismFields &f) {
    if (!rows.count(f.id)) order.push_back(f.id);
    rows[f.id] = Row{f, false};
  }
  std::vector<Baptism> live(const QString &parish) const {
    std::vector<Baptism> out;
    for (const auto &id : order) {
      // An id stays in order when a case erases its row from the map, and at() would throw for it.
      if (!rows.count(id)) continue;
      const auto &r = rows.at(id);
      if (!r.deleted && r.fields.parishId == parish) out.emplace_back(r.fields);
    }
    return out;
  }
  // There is one stream for all watchers, so the latest watchBaptisms call decides whose rows
  // every later emission holds.
  QString watchedParish = QStringLiteral("p1");
  void emitChange() { events.add(Result<std::vector<Baptism>>(live(watchedParish))); }
  bool isLive(const QString &id) const { return rows.count(id) && !rows.at(id).deleted; }
  // Each call moves the time on by one second, so stamps never tie: the first write gets 00:00:01,
  // the third 00:00:03.
  void touch(BaptismFields &f) {
    f.isSynced = false;
    f.updatedAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC).addSecs(++clock);
  }

  platform::state::Stream<Result<std::vector<Baptism>>> watchBaptisms(QString parishId) override {
    watchedParish = parishId;
    auto stream = events.stream();
    // The stored rows right after subscribing, as the database watch does.
    QTimer::singleShot(0, &firstDelivery, [this] { emitChange(); });
    return stream;
  }
  QCoro::Task<Result<std::vector<Baptism>>> getBaptisms(QString parishId) override {
    ++reads;
    co_return live(parishId);
  }
  QCoro::Task<Result<Baptism>> getBaptism(QString id) override {
    if (!rows.count(id) || rows[id].deleted) co_return Result<Baptism>(LocalFailure(QStringLiteral("Brak chrztu")));
    co_return Baptism(rows[id].fields);
  }
  QCoro::Task<Result<Unit>> addBaptism(Baptism b) override {
    log << "add " + b.baptismNumber();
    if (failAdds) co_return Result<Unit>(UnknownFailure(QStringLiteral("Zapis odrzucony")));
    // Numbers are compared trimmed, so " 7/2024 " clashes with "7/2024". Blank numbers, deleted
    // rows and other parishes do not clash.
    for (const auto &[id, r] : rows)
      if (!r.deleted && r.fields.parishId == b.parishId() && !b.baptismNumber().trimmed().isEmpty() &&
          r.fields.baptismNumber.trimmed() == b.baptismNumber().trimmed())
        co_return Result<Unit>(UnknownFailure(QStringLiteral("Numer aktu chrztu już istnieje")));
    BaptismFields f = b.fields();
    touch(f);
    put(f);
    emitChange();
    co_return Unit{};
  }
  // Stores whatever it is given: an unknown id becomes a new row, and a deleted one is live again.
  QCoro::Task<Result<Unit>> updateBaptism(Baptism b) override {
    log << "update " + b.id();
    BaptismFields f = b.fields();
    touch(f);
    put(f);
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> deleteBaptism(QString id) override {
    log << "delete " + id;
    if (failDeletes) co_return Result<Unit>(UnknownFailure(QStringLiteral("Usuwanie odrzucone")));
    // An unknown id changes nothing, yet the call still succeeds and emits.
    if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<Unit>> addMultipleBaptisms(std::vector<Baptism> list) override {
    if (failAdds) co_return Result<Unit>(UnknownFailure(QStringLiteral("Zapis odrzucony")));
    for (const auto &b : list) {
      BaptismFields f = b.fields();
      touch(f);
      put(f);
    }
    // One emission for the whole batch, after the last row is in.
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<ImportStats>> addMultipleBaptismsWithStats(std::vector<Baptism> list, bool overwrite) override {
    ImportStats stats;
    for (const auto &b : list) {
      // The id is tried first, then the act number within the parish, deleted rows included. Rows
      // stored earlier in the same list count as well: two new records numbered "1/2024" without
      // overwrite give one inserted and one duplicate.
      const Row *match = nullptr;
      if (rows.count(b.id())) match = &rows[b.id()];
      for (const auto &[id, r] : rows)
        if (!match && !b.baptismNumber().isEmpty() && r.fields.baptismNumber == b.baptismNumber() &&
            r.fields.parishId == b.parishId())
          match = &r;
      if (!match) {
        BaptismFields f = b.fields();
        touch(f);
        put(f);
        ++stats.inserted;
      } else if (overwrite) {
        BaptismFields f = b.fields();
        // The stored id is kept, so put replaces the matched row; with the imported id the parish
        // would hold both.
        f.id = match->fields.id;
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
  QCoro::Task<Result<Unit>> deleteMultipleBaptisms(QString, QStringList ids) override {
    log << "deleteMany " + ids.join(",");
    if (failDeletes) co_return Result<Unit>(UnknownFailure(QStringLiteral("Usuwanie odrzucone")));
    for (const auto &id : ids)
      if (rows.count(id)) rows[id].deleted = true;
    emitChange();
    co_return Unit{};
  }
  QCoro::Task<Result<QStringList>> getAllActNumbers(QString parishId) override {
    QStringList out;
    for (const auto &b : live(parishId)) out << b.baptismNumber();
    co_return out;
  }
  // What the store's restore does.
  QCoro::Task<int> restore(QStringList ids) {
    // Counts only rows that were really deleted: of one deleted, one live and one unknown id, the
    // result is 1.
    int n = 0;
    for (const auto &id : ids)
      if (rows.count(id) && rows[id].deleted) {
        rows[id].deleted = false;
        touch(rows[id].fields);
        ++n;
      }
    emitChange();
    co_return n;
  }
};

// The interface speaks the language while the scope lasts; Polish after it.
using LanguageScope = InterfaceLanguage;

}  // namespace sarvel::test
