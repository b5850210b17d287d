#pragma once

// The baptism register's import adapter over AppDatabase, as the register's
// local data source will hold it; shared by the tests and the benchmark.

#include <QUuid>

#include "core/data/mixins/local_data_source_mixins.h"
#include "data/local/app_database.h"
#include "data/local/tables/baptisms_table.h"
#include "platform/sql/database.h"

namespace sarvel::test {

namespace local = data::local;
namespace sql = platform::sql;

// Test ids are short names standing for fixed UUIDs.
inline QString uuidFor(const QString &name) {
  return QUuid::createUuidV5(QUuid(), name).toString(QUuid::WithoutBraces);
}

inline local::BaptismsCompanion baptism(const QString &id, const QString &parish, const QString &act,
                                        const QString &firstName = QStringLiteral("Jan"), bool deleted = false) {
  auto c = local::BaptismsCompanion::insert(
      parish, act, firstName, QStringLiteral("Kowalski"), QDateTime(QDate(2024, 5, 12), QTime(10, 0), Qt::UTC),
      QStringLiteral("AB123"), QStringLiteral("Kraków"), QStringLiteral("Piotr"), QStringLiteral("Nowak"),
      QStringLiteral("Adam"), QStringLiteral("Kowalski"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Długa 1"),
      QStringLiteral("Ewa"), QStringLiteral("Kowalska"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Długa 1"),
      QStringLiteral("catholicMarriage"), QStringLiteral("Tomasz"), QStringLiteral("Wiśniewski"),
      QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Krótka 2"), QStringLiteral("Anna"),
      QStringLiteral("Zielińska"), QStringLiteral("rzymskokatolickie"), QStringLiteral("ul. Krótka 3"));
  c.id = id;
  c.isDeleted = deleted;
  return c;
}

class BaptismImportConfig : public SmartImportConfig<local::BaptismsCompanion, sql::Session> {
 public:
  explicit BaptismImportConfig(const LocalDataSourceMixins &mixins) : mixins_(mixins) {}

  ImportRecord toImportRecord(const local::BaptismsCompanion &r) const override {
    return {r.id.value(), r.parishId.value(), r.baptismNumber.value(), r.isDeleted.present() && r.isDeleted.value()};
  }
  QCoro::Task<std::optional<ImportRecord>> findById(sql::Session &tx, QString id) override {
    auto reading = tx.customSelect(
        QStringLiteral("SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE id = ?"), {id});
    co_return first(co_await reading);
  }
  // Live records first, through the unique index of live act numbers, then
  // deleted ones through the index of the parish's deleted rows: the plain
  // condition would scan the whole parish for every record of a file.
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(sql::Session &tx, QString parishId,
                                                           QString actNumber) override {
    auto reading = tx.customSelect(
        QStringLiteral("SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE parish_id = ? AND "
                       "baptism_number = ? AND baptism_number != '' AND is_deleted = 0 UNION ALL "
                       "SELECT id, parish_id, baptism_number, is_deleted FROM baptisms WHERE parish_id = ? AND "
                       "is_deleted = 1 AND baptism_number = ? LIMIT 1"),
        {parishId, actNumber, parishId, actNumber});
    co_return first(co_await reading);
  }
  QCoro::Task<> insertRecord(sql::Session &tx, local::BaptismsCompanion record) override {
    auto ensuring = mixins_.ensureParishExists(tx, record.parishId.value());
    co_await ensuring;
    auto writing = tx.insert(mixins_.database()->baptisms(), record);
    co_await writing;
  }
  QCoro::Task<> updateExisting(sql::Session &tx, local::BaptismsCompanion record, ImportRecord existing) override {
    // The stored row keeps its id, parish and deletion mark.
    record.id = sql::Field<QString>::absent();
    record.parishId = sql::Field<QString>::absent();
    record.isDeleted = sql::Field<bool>::absent();
    const auto &table = mixins_.database()->baptisms();
    auto writing = tx.update(table, record, table.id().eq(existing.id));
    co_await writing;
  }
  Json toOutboxPayload(const local::BaptismsCompanion &r) const override {
    Json j = Json::object();
    j["id"] = r.id.value();
    j["parish_id"] = r.parishId.value();
    j["baptism_number"] = r.baptismNumber.value();
    return j;
  }
  local::BaptismsCompanion withId(const local::BaptismsCompanion &r, const QString &id) const override {
    auto copy = r;
    copy.id = id;
    return copy;
  }

 private:
  static std::optional<ImportRecord> first(const sql::QueryResult &rows) {
    if (rows.empty()) return std::nullopt;
    const auto row = rows.row(0);
    return ImportRecord{row.at(0).text(), row.at(1).text(), row.at(2).text(), row.at(3).integer() != 0};
  }
  const LocalDataSourceMixins &mixins_;
};

}  // namespace sarvel::test
