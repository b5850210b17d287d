/*
 * Gives the confirmation tests a filled-in entry and a fixture that runs the local store against
 * SQL tables instead of a mock. `SetUp` builds the store over the open database, and a test may
 * put another store over the same one. The query helpers read the tables directly, past the store,
 * so a test can check what was really written, including the audit log and the outbox. They all go
 * through `rows`, which waits for the query and turns its cells into text.
 */
#pragma once

// A real local database in a temporary folder, the local store over it, and
// a sample entry.

#include <gtest/gtest.h>

#include <QTimeZone>
#include <memory>

#include "data/local/app_database.h"
#include "data/local/database_folders.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource_impl.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "platform/sql/database.h"
#include "support/real_database.h"
#include "support/test_support.h"

namespace sarvel::test {

// Two samples differ only in the arguments given, so a test that needs separate entries should
// change both the id and the number: a bulk add treats an equal number as the same entry. The
// dates are fixed and in UTC, which keeps them independent of the clock and time zone of the
// machine.
inline Confirmation sampleConfirmation(const QString &id, const QString &number = QStringLiteral("12/2024"),
                                       const QString &parishId = QStringLiteral("p1")) {
  Confirmation e;
  e.id = id;
  e.parishId = parishId;
  e.firstName = QStringLiteral("Zofia");
  e.lastName = QStringLiteral("Wójcik");
  e.confirmationName = QStringLiteral("Jadwiga");
  e.dateOfConfirmation = QDateTime(QDate(2024, 5, 12), QTime(10, 30), Qt::UTC);
  e.birthDate = QDateTime(QDate(2009, 3, 1), QTime(0, 0), Qt::UTC);
  e.birthPlace = QStringLiteral("Kraków");
  e.placeOfConfirmation = QStringLiteral("Kościół św. Anny");
  e.certificateNumber = number;
  e.bookNumber = QStringLiteral("III");
  e.pageNumber = QStringLiteral("14");
  e.entryNumberInBook = QStringLiteral("7");
  e.givenBy = QStringLiteral("bp Jan Nowak");
  e.witness = QStringLiteral("Anna Kowalska");
  e.witnessOriginParish = QStringLiteral("Parafia św. Floriana");
  e.notes = QStringLiteral("bez uwag");
  e.createdAt = QDateTime(QDate(2024, 5, 1), QTime(8, 0), Qt::UTC);
  e.updatedAt = e.createdAt;
  return e;
}

class LocalStoreTest : public ::testing::Test {
 protected:
  void SetUp() override { store_ = std::make_shared<ConfirmationLocalDatasourceImpl>(database_); }
  void TearDown() override { store_.reset(); }

  // Rows of a plain query, each column as text (NULL as "<null>").
  std::vector<QStringList> rows(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) {
    const auto result = await(database_->customSelect(sql, std::move(args)));
    std::vector<QStringList> out;
    for (int i = 0; i < result.rowCount(); ++i) {
      QStringList line;
      const auto row = result.row(i);
      for (int c = 0; c < result.columns().size(); ++c) {
        const auto &v = row.at(c);
        // Integers become decimal text, so a flag column compares as "1" or "0". NULL gets its own
        // marker and stays distinct from an empty string.
        line << (v.isNull() ? QStringLiteral("<null>") : v.isInteger() ? QString::number(v.integer()) : v.text());
      }
      out.push_back(line);
    }
    return out;
  }
  // Meant for queries that return a row, as `count(*)` does even on an empty table; with no row,
  // `at(0)` throws.
  qint64 count(const QString &sql, std::vector<platform::sql::SqlValue> args = {}) {
    return rows(sql, std::move(args)).at(0).at(0).toLongLong();
  }
  // Ordered by rowid so that entries normally come back in the order they were written.
  std::vector<QStringList> audits() {
    return rows(QStringLiteral("SELECT action, parish_id, record_id, old_values, new_values FROM audit_logs "
                               "WHERE affected_table = 'confirmations' ORDER BY rowid"));
  }
  std::vector<QStringList> outbox() {
    return rows(QStringLiteral("SELECT record_id, status, payload_json FROM sync_outbox "
                               "WHERE table_name = 'confirmations' ORDER BY rowid"));
  }

  // The order of these members matters: `database_` is a reference into `real_`, so `real_` must
  // be constructed first. The store comes last and is released before the database it uses.
  RealDatabase real_;
  std::shared_ptr<data::local::AppDatabase> &database_ = real_.db;
  std::shared_ptr<ConfirmationLocalDatasourceImpl> store_;
};

}  // namespace sarvel::test
