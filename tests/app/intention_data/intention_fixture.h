/*
 * Gives repository tests a seeded local database and a back end whose answers they choose. SetUp
 * inserts the parish, then its configuration, then the intention type, so rows built by
 * intention() find the references they name. ScriptedRemote notes identifiers before it waits or
 * throws, so a test can see that a write was attempted even when it failed. A test sets mode
 * before the call it is meant for, and pushes remote rows through the shared controller.
 */
#pragma once

// A real AppDatabase in a temporary documents folder with one parish, its
// configuration and an intention type, plus a scripted remote data source.

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

#include "support/pushed_rows.h"
#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/intentions/data/datasources/intention_remote_datasource.h"
#include "features/intentions/domain/entities/intention.h"
#include "platform/sql/database.h"
#include "support/db_rows.h"
#include "support/real_database.h"
#include "support/test_support.h"

namespace sarvel::test {

// What the repository's background jobs and mirror ask of the back end.
class ScriptedRemote : public IntentionRemoteDatasource {
 public:
  // Slow: succeeds half a second (virtual) after the call.
  enum class Mode { Succeed, Fail, Hang, Slow };
  Mode mode = Mode::Succeed;
  QStringList upserted;
  QStringList deleted;
  QStringList watchedParishes;
  // One controller serves all watches whatever parish they ask for, so a test can push rows of a
  // foreign parish and see whether the listener filters them.
  platform::state::StreamController<std::vector<Intention>> rows;

  QCoro::Task<> upsertIntention(Intention intention) override {
    upserted << intention.id;
    auto answering = answer();
    co_await answering;
  }
  QCoro::Task<> deleteIntention(QString id, qint64) override {
    deleted << id;
    auto answering = answer();
    co_await answering;
  }
  platform::state::Stream<std::vector<Intention>> watchIntentions(QString parishId) override {
    watchedParishes << parishId;
    return rows.stream();
  }
  // The repository's road: each row noted as an upsert or a deletion, then answered as the mode says.
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override {
    // The batch gets a single answer after all its rows are noted: three rows under Slow take 500
    // ms, not 1500, and Fail refuses them together.
    for (const auto &r : rows) (pushedDeletion(r) ? deleted : upserted) << pushedId(r);
    auto answering = answer();
    co_await answering;
    co_return UpsertReport{};
  }

 private:
  QCoro::Task<> answer() {
    // Copied before any wait, because a test may change mode while this call is under way. A call
    // begun as Slow still succeeds after 500 ms although mode has become Fail.
    const Mode m = mode;
    // An hour stands for no answer, yet the call does finish once a test advances that far, which
    // lets it check a late answer.
    if (m == Mode::Hang) co_await platform::system::delay(3600 * 1000);
    if (m == Mode::Slow) co_await platform::system::delay(500);
    if (m == Mode::Fail) throw ServerExceptionLike();
  }
  struct ServerExceptionLike : std::exception {
    const char *what() const noexcept override { return "back end unreachable"; }
  };
};

struct IntentionDatabase : ::testing::Test {
  RealDatabase real;
  // Refers into real, so real has to stay declared first.
  std::shared_ptr<data::local::AppDatabase> &db = real.db;

  void SetUp() override {
    addParish("p1");
    addConfiguration("p1", 100);
    insertRow(*db, "intention_types", {{"id", "t1"}, {"parish_id", "p1"}, {"name", "Za zmarłych"}});
  }

  void sql(const QString &statement, std::vector<platform::sql::SqlValue> args = {}) {
    await(db->customStatement(statement, std::move(args)));
  }
  void addParish(const QString &id) { insertRow(*db, "parishes", {{"id", id}}); }
  void addConfiguration(const QString &id, qint64 updatedAt, bool deleted = false) {
    insertRow(*db, "parish_configurations", {{"id", id}, {"updated_at", updatedAt}, {"is_deleted", deleted}});
  }
  // One column of a query, NULL as "null".
  QStringList column(const QString &query, std::vector<platform::sql::SqlValue> args = {}) {
    const auto rows = await(db->customSelect(query, std::move(args)));
    QStringList out;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto &v = rows.row(i).at(0);
      // Only text comes back as it is; a number goes through debugText, so a flag reads "0" or
      // "1".
      out << (v.isNull() ? QStringLiteral("null") : v.isText() ? v.text() : v.debugText());
    }
    return out;
  }

  static Intention intention(const QString &id, const QDateTime &date, const QString &time = QStringLiteral("18:00"),
                             const QString &parish = QStringLiteral("p1")) {
    Intention i;
    i.id = id;
    i.parishId = parish;
    i.intentionTypeId = QStringLiteral("t1");
    i.intentionDate = date;
    // An empty argument leaves the time absent. A test that needs a present but empty text has to
    // set it itself.
    if (!time.isEmpty()) i.time = time;
    i.description = QStringLiteral("Za śp. Jana ") + id;
    i.orderedBy = QStringLiteral("Rodzina");
    i.amount = 100;
    i.createdAt = QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::LocalTime);
    i.updatedAt = i.createdAt;
    return i;
  }
  static QDateTime day(int y, int m, int d, int h = 0, int min = 0) {
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime);
  }
};

}  // namespace sarvel::test
