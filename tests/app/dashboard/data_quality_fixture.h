/*
 * Supplies data-quality tests with rows to scan and with ways to look into the result.
 * Constructing the database struct seeds the base rows; tests then add their own, and a scan runs
 * the service over that same database, so it sees the rows as they stand at that moment. The free
 * functions at the end search the report a scan returns.
 */
#pragma once

// A local database with the parishes "p1" and "p2" and small writers of the
// rows the data-quality review reads; "now" is fixed at 15 June 2026, noon.

#include "app/baptism_data/local_database_fixture.h"
#include "features/data_quality/domain/services/data_quality_service.h"
#include "platform/sql/codec.h"
#include "support/db_rows.h"

namespace sarvel::test {

// Noon as the default hour keeps the day clear of midnight, and the codec's own conversion gives
// the form the database stores.
inline qint64 localSeconds(int y, int m, int d, int h = 12) {
  return platform::sql::toStoredSeconds(QDateTime(QDate(y, m, d), QTime(h, 0), Qt::LocalTime));
}

struct DataQualityDatabase : LocalDatabase {
  VirtualTime time;
  DataQualityDatabase() {
    // The clock is set in UTC from a local noon, so the local day is 15 June in any time zone.
    time.source().setNow(QDateTime(QDate(2026, 6, 15), QTime(12, 0), Qt::LocalTime).toUTC());
    for (const char *parish : {"p1", "p2"}) insertRow(*db, "parishes", {{"id", QString::fromLatin1(parish)}});
    insertRow(*db, "intention_types",
              {{"id", QStringLiteral("t1")}, {"name", QStringLiteral("Za zmarłych")}, {"parish_id", QStringLiteral("p1")}});
  }
  void add(const QString &table, RowValues values, const QString &parish = QStringLiteral("p1")) const {
    bool hasParish = false;
    for (const auto &v : values) hasParish = hasParish || v.first == QLatin1String("parish_id");
    // The default parish is added only when the caller named none. Family members get none at all;
    // they are tied to a family by family_id.
    if (!hasParish && table != QLatin1String("family_members")) values.emplace_back(QStringLiteral("parish_id"), parish);
    insertRow(*db, table, std::move(values));
  }
  // A baptism that raises nothing by itself.
  void baptism(const QString &id, const QString &number, const QString &first, const QString &last,
               qint64 baptismDate = localSeconds(2024, 5, 5), RowValues more = {}) const {
    // The birth lies 30 days before the baptism, 5 April for the default 5 May 2024, so the order
    // of the dates is right.
    RowValues v{{"id", id},
                {"baptism_number", number},
                {"baptized_first_name", first},
                {"baptized_last_name", last},
                {"baptism_date", baptismDate},
                {"birth_date", baptismDate - 30 * 86400},
                {"birth_certificate_number", QStringLiteral("USC-1")},
                {"birth_place", QStringLiteral("Kraków")},
                {"priest_last_name", QStringLiteral("Nowak")}};
    for (auto &m : more) {
      // The default is removed first, so the caller's value wins and the column is named only once
      // in the insert.
      std::erase_if(v, [&](const auto &x) { return x.first == m.first; });
      v.push_back(std::move(m));
    }
    add(QStringLiteral("baptisms"), std::move(v));
  }
  DataQualityReport scan(const QString &parish = QStringLiteral("p1"), bool assistant = false,
                         std::shared_ptr<DataQualityAssistant> model = nullptr) const {
    return await(DataQualityService(db, std::move(model)).scanParishData(parish, assistant));
  }
};

inline QStringList idsOf(const DataQualityReport &report) {
  QStringList out;
  for (const auto &i : report.issues) out << i.id;
  return out;
}

// Gives a pointer into the report, valid only while the report lives and its list is unchanged, or
// null when no finding has the id.
inline const DataQualityIssue *findIssue(const DataQualityReport &report, const QString &id) {
  for (const auto &i : report.issues)
    if (i.id == id) return &i;
  return nullptr;
}

}  // namespace sarvel::test
