// Local dates stored by an import in the parish's zone, where offsets are
// read once per batch: the instants must be those of the zone's history,
// on both sides of its changes, and the same as one conversion a value.

#include <gtest/gtest.h>

#include "app/sacraments_common/local_time_zone.h"
#include "features/sacraments/baptisms/data/datasources/baptism_csv_datasource.h"
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"
#include "platform/sql/codec.h"
#include "support/real_database.h"
#include "toolkit_test_util.h"

using namespace sarvel;
namespace sql = sarvel::platform::sql;

namespace {

// Warsaw's offsets from its published history: summer time from the last
// Sunday of March (01:00 UTC); until 1995 it ended on the last Sunday of
// September, since 1996 on the last Sunday of October.
struct LocalMidnight {
  const char *date;  // dd.MM.yyyy as a parish's file writes it
  int offsetHours;
};
constexpr LocalMidnight kWarsaw[] = {
    {"15.01.2024", 1}, {"30.03.2024", 1}, {"31.03.2024", 1}, {"01.04.2024", 2}, {"15.07.2024", 2},
    {"26.10.2024", 2}, {"27.10.2024", 2}, {"28.10.2024", 1}, {"31.12.2023", 1}, {"15.06.1985", 2},
    {"15.10.1985", 1}, {"29.02.2000", 1},
};

qint64 utcSecondsOf(const LocalMidnight &m) {
  const QDate day = QDate::fromString(QString::fromLatin1(m.date), QStringLiteral("dd.MM.yyyy"));
  return QDateTime(day, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - qint64(m.offsetHours) * 3600;
}

TEST(StoredLocalTimes, AnImportInWarsawStoresEachDateAtTheZonesMidnight) {
  test::LocalTimeZone warsaw("Europe/Warsaw");
  test::RealDatabase real;
  QString csv = QStringLiteral("Nr aktu;imie;nazwisko;data;uuid;parish_id;miejsce urodzenia;nr metryki;uwagi\r\n");
  int n = 0;
  for (const auto &m : kWarsaw) {
    ++n;
    csv += QStringLiteral("%1/2024;Jan;Kowalski;%2;%3;parish-1;Kraków;USC/%1;\r\n")
               .arg(n)
               .arg(QString::fromLatin1(m.date), QUuid::createUuidV5(QUuid(), QString::number(n)).toString(QUuid::WithoutBraces));
  }
  auto records = test::await(BaptismCsvDataSource::importBaptismsFromCsv(QStringLiteral("parish-1"), csv));
  ASSERT_EQ(records.size(), std::size(kWarsaw));
  auto store = std::make_shared<BaptismLocalStore>(real.db);
  const auto outcome = test::await(store->import(records, registers::ImportMode::CountSkipDuplicates));
  ASSERT_EQ(outcome.stats.inserted, int(std::size(kWarsaw)));
  const QStringList stored = real.column(QStringLiteral("SELECT baptism_date FROM baptisms ORDER BY CAST(baptism_number AS INTEGER)"));
  ASSERT_EQ(stored.size(), qsizetype(std::size(kWarsaw)));
  for (std::size_t i = 0; i < std::size(kWarsaw); ++i)
    EXPECT_EQ(stored[qsizetype(i)].toLongLong(), utcSecondsOf(kWarsaw[i])) << kWarsaw[i].date;
}

// Every quarter hour of the days around both changes of 2024 (the missing
// hour and the twice-lived one included), made from fields and from
// instants, and a spread of other years: stored alike with and without the
// batch's offsets.
TEST(StoredLocalTimes, TheBatchsOffsetsGiveWhatTheSystemGivesAroundEveryChange) {
  test::LocalTimeZone warsaw("Europe/Warsaw");
  std::vector<QDateTime> values;
  for (const QDate first : {QDate(2024, 3, 27), QDate(2024, 10, 23), QDate(1985, 9, 26), QDate(2023, 12, 29)}) {
    for (int q = 0; q < 7 * 96; ++q) {
      const QDateTime fields(first.addDays(q / 96), QTime(0, 0).addSecs((q % 96) * 900), Qt::LocalTime);
      values.push_back(fields);
      values.push_back(QDateTime::fromMSecsSinceEpoch(
          QDateTime(first, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch() + qint64(q) * 900000 + 999, Qt::LocalTime));
    }
  }
  for (int year = 1900; year <= 2100; year += 7) values.emplace_back(QDate(year, 6, 30), QTime(23, 59, 59, 500), Qt::LocalTime);
  values.push_back(QDateTime::fromMSecsSinceEpoch(-1500, Qt::LocalTime));
  values.push_back(QDateTime(QDate(2024, 5, 5), QTime(10, 0), Qt::UTC));

  std::vector<qint64> alone;
  for (const auto &v : values) alone.push_back(sql::toStoredSeconds(v));
  const sql::LocalOffsetCache offsets;
  for (std::size_t i = 0; i < values.size(); ++i)
    EXPECT_EQ(sql::toStoredSeconds(values[i]), alone[i]) << values[i].toString(Qt::ISODateWithMs).toStdString();
  // A quarter past two on the day of the October change, lived twice, is two instants.
  const qint64 first = QDateTime(QDate(2024, 10, 27), QTime(0, 15), Qt::UTC).toSecsSinceEpoch();
  EXPECT_EQ(sql::toStoredSeconds(QDateTime::fromSecsSinceEpoch(first, Qt::LocalTime)), first);
  EXPECT_EQ(sql::toStoredSeconds(QDateTime::fromSecsSinceEpoch(first + 3600, Qt::LocalTime)), first + 3600);
}

}  // namespace
