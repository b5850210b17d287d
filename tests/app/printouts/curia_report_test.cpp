// The yearly report to the curia: the statistics counted from a real local
// database (year bounds, ages, the rules of the first name and of the
// marriages, families without the deleted ones), the pastoral synthesis's
// texts, and the two-page report read back from its PDF.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>

#include "features/parish_setup/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/services/diocesan_annual_report_pdf_generator.h"
#include "features/reports/domain/services/curia_annual_report_service.h"
#include "features/reports/domain/services/diocesan_statistics_calculator.h"
#include "look_output.h"
#include "support/real_database.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Inserts a row, every other NOT NULL column without a default given an empty value.
void insertRow(st::RealDatabase &d, const QString &table, std::vector<std::pair<QString, platform::sql::SqlValue>> given) {
  const auto info = st::await(d.db->customSelect(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')')));
  for (int i = 0; i < info.rowCount(); ++i) {
    const auto r = info.row(i);
    const QString name = r.at(1).text();
    const QString type = r.at(2).isText() ? r.at(2).text().toUpper() : QString();
    const bool notNull = r.at(3).isInteger() && r.at(3).integer() == 1;
    const bool hasDefault = !r.at(4).isNull();
    const bool present = std::any_of(given.begin(), given.end(), [&](const auto &p) { return p.first == name; });
    if (!notNull || hasDefault || present) continue;
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")))
      given.emplace_back(name, platform::sql::SqlValue(qint64(0)));
    else given.emplace_back(name, platform::sql::SqlValue(QString()));
  }
  QStringList names, marks;
  std::vector<platform::sql::SqlValue> values;
  for (auto &[name, value] : given) {
    names << name;
    marks << QStringLiteral("?");
    values.push_back(value);
  }
  st::await(d.db->customStatement(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + names.join(',') +
                                      QStringLiteral(") VALUES (") + marks.join(',') + QLatin1Char(')'),
                                  values));
}

QDateTime localMoment(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

int rowNumber = 0;
QString nextId() { return QStringLiteral("r") + QString::number(++rowNumber); }

void baptism(st::RealDatabase &d, const QString &name, const QDateTime &baptised, std::optional<QDateTime> born,
             const QString &parish = QStringLiteral("p1"), bool deleted = false) {
  insertRow(d, QStringLiteral("baptisms"),
            {{"id", nextId()}, {"parish_id", parish}, {"baptized_first_name", name}, {"baptism_date", baptised},
             {"birth_date", born ? platform::sql::SqlValue(*born) : platform::sql::SqlValue()},
             {"is_deleted", deleted}, {"baptism_number", nextId()}});
}

void funeral(st::RealDatabase &d, const QDateTime &buried, const QDateTime &born, const QDateTime &died) {
  insertRow(d, QStringLiteral("funerals"),
            {{"id", nextId()}, {"parish_id", "p1"}, {"funeral_date", buried}, {"birth_date", born}, {"death_date", died},
             {"funeral_act_number", nextId()}});
}

DiocesanAnnualStats statsOf(st::RealDatabase &d, int year) {
  DiocesanStatisticsCalculator calculator(d.db);
  return st::await(calculator.calculateStatsForYear(QStringLiteral("p1"), year, QStringLiteral("Diecezja"),
                                                    QStringLiteral("Dekanat")));
}

ParishConfiguration reportConfiguration(std::optional<QString> city = QStringLiteral("Kraków")) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.addressCity = city;
  return ParishConfiguration(f);
}

QStringList pdfPages(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument document;
  document.load(&buffer);
  QStringList pages;
  for (int i = 0; i < document.pageCount(); ++i) pages << document.getAllText(i).text();
  return pages;
}

}  // namespace

TEST(DiocesanStatistics, CountsOneYearOfOneParish) {
  st::RealDatabase d;
  insertRow(d, QStringLiteral("parishes"), {{"id", "p1"}, {"name", "Parafia"}});
  insertRow(d, QStringLiteral("parishes"), {{"id", "p2"}, {"name", "Inna"}});
  const QDateTime day = localMoment(2024, 6, 1);
  baptism(d, QStringLiteral("KUBA"), day, localMoment(2024, 1, 1));                  // boy, under one
  baptism(d, QStringLiteral("Zosia"), day, localMoment(2023, 12, 1));                // girl, under one
  baptism(d, QStringLiteral("   "), day, std::nullopt);                              // boy, no birth date
  baptism(d, QStringLiteral("Anna"), day, day.addDays(-2556));                       // 6.998 years
  baptism(d, QStringLiteral("Piotr"), day, day.addDays(-2558));                      // 7.003 years
  baptism(d, QStringLiteral("Ewa"), day, std::nullopt, QStringLiteral("p2"));        // another parish
  baptism(d, QStringLiteral("Ola"), day, std::nullopt, QStringLiteral("p1"), true);  // deleted
  baptism(d, QStringLiteral("Iga"), localMoment(2025, 1, 1, 0), std::nullopt);       // next year
  funeral(d, localMoment(2024, 1, 1, 0, 0, 0), localMoment(1950, 1, 1), localMoment(1950, 1, 1).addDays(23741));
  funeral(d, localMoment(2024, 12, 31, 23, 59, 59), localMoment(1950, 1, 1), localMoment(1950, 1, 1).addDays(23742));
  funeral(d, localMoment(2025, 1, 1, 0, 0, 0), localMoment(2010, 1, 1), localMoment(2024, 1, 1));
  insertRow(d, QStringLiteral("marriages"), {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day}});
  insertRow(d, QStringLiteral("marriages"), {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day},
                                             {"husband_witness_name", "Adam"}, {"wife_religion", "prawosławna"}});
  insertRow(d, QStringLiteral("families"), {{"id", "f1"}, {"parish_id", "p1"}});
  insertRow(d, QStringLiteral("families"), {{"id", "f2"}, {"parish_id", "p1"}, {"is_deleted", true}});
  for (const char *member : {"m1", "m2", "m3"})
    insertRow(d, QStringLiteral("family_members"), {{"id", member}, {"parish_id", "p1"}, {"family_id", "f1"}});
  insertRow(d, QStringLiteral("family_members"), {{"id", "m4"}, {"parish_id", "p1"}, {"family_id", "f1"}, {"is_deceased", true}});
  insertRow(d, QStringLiteral("family_members"), {{"id", "m5"}, {"parish_id", "p1"}, {"family_id", "f2"}});

  const DiocesanAnnualStats s = statsOf(d, 2024);
  EXPECT_EQ(s.baptismsTotal, 5);
  EXPECT_EQ(s.baptismsBoys, 3);
  EXPECT_EQ(s.baptismsGirls, 2);
  EXPECT_EQ(s.baptismsUnderOne, 3);
  EXPECT_EQ(s.baptismsOneToSeven, 1);
  EXPECT_EQ(s.baptismsAdults, 1);
  EXPECT_EQ(s.firstCommunionsTotal, 1);
  EXPECT_EQ(s.funeralsTotal, 2);
  EXPECT_EQ(s.funeralsAdults, 1);
  EXPECT_EQ(s.funeralsSeniors, 1);
  EXPECT_EQ(s.funeralsWithSacraments, 2);
  EXPECT_EQ(s.marriagesTotal, 2);
  EXPECT_EQ(s.marriagesBothCatholic, 1);
  EXPECT_EQ(s.marriagesWithDispensation, 1);
  EXPECT_EQ(s.marriagesCanonical, 1);
  EXPECT_EQ(s.marriagesConcordat, 1);
  EXPECT_EQ(s.familiesCount, 1);
  EXPECT_EQ(s.faithfulCount, 3);
  EXPECT_EQ(s.massesCount, 365);
  EXPECT_TRUE(s.massesEstimated);
  EXPECT_EQ(s.deanery, QStringLiteral("Dekanat"));
}

TEST(DiocesanStatistics, FirstCommunionsEstimatedFromBaptisms) {
  st::RealDatabase d;
  insertRow(d, QStringLiteral("parishes"), {{"id", "p1"}, {"name", "Parafia"}});
  for (int i = 0; i < 15; ++i) baptism(d, QStringLiteral("Jan"), localMoment(2023, 3, 3), std::nullopt);
  EXPECT_EQ(statsOf(d, 2023).firstCommunionsTotal, 14);  // 13.5 rounded away from zero
  insertRow(d, QStringLiteral("intention_types"), {{"id", "t1"}, {"parish_id", "p1"}});
  insertRow(d, QStringLiteral("intentions"), {{"id", "i1"}, {"intention_type_id", "t1"}, {"parish_id", "p1"}, {"intention_date", localMoment(2023, 5, 5)}});
  EXPECT_EQ(statsOf(d, 2023).massesCount, 1);
  EXPECT_FALSE(statsOf(d, 2023).massesEstimated);
}

TEST(CuriaSummary, FiguresPhrasesAndTable) {
  struct Case {
    qint64 baptisms, infants, funerals;
    const char *phrase;
    const char *balanceRow;
    const char *infantShare;
  };
  const Case cases[] = {{10, 7, 12, "ujemny przyrost naturalny (-2 osób)", "| Bilans chrztów do pogrzebów | -2 |", "70.0"},
                        {0, 0, 0, "zrównoważony bilans demograficzny", "| Bilans chrztów do pogrzebów | +0 |", "0.0"},
                        {3, 1, 0, "dodatni przyrost naturalny (+ 3 osób)", "| Bilans chrztów do pogrzebów | +3 |", "33.3"}};
  for (const Case &c : cases) {
    DiocesanAnnualStats s;
    s.year = 2024;
    s.parishName = QStringLiteral("Parafia św. Anny");
    s.baptismsTotal = c.baptisms;
    s.baptismsUnderOne = c.infants;
    s.funeralsTotal = c.funerals;
    s.funeralsWithSacraments = c.funerals == 12 ? 9 : c.funerals;
    const CuriaReportSummary r = CuriaAnnualReportService().generateSummary(s);
    EXPECT_TRUE(r.narrativeText.contains(QString::fromUtf8(c.phrase))) << r.narrativeText.toStdString();
    EXPECT_TRUE(r.tableText.contains(QString::fromUtf8(c.balanceRow)));
    EXPECT_TRUE(r.narrativeText.contains(QStringLiteral("niemowląt - ") + QString::fromUtf8(c.infantShare) + "%"));
    EXPECT_TRUE(r.narrativeText.startsWith(QStringLiteral("SPRAWOZDANIE DUSZPASTERSKIE ZA ROK 2024 — PARAFIA PARAFIA ŚW. ANNY\n")));
    EXPECT_TRUE(r.narrativeText.contains(QStringLiteral("Diecezja: \n\n1. RUCH")));
    EXPECT_TRUE(r.narrativeText.contains(QStringLiteral(".\n\n2. FORMACJA I ŻYCIE WSPÓLNOTY:\n")));
    EXPECT_TRUE(r.narrativeText.endsWith(QLatin1Char('\n')));
    EXPECT_EQ(r.tableText.split('\n').value(1), QStringLiteral("| :--- | :--- |"));
  }
  DiocesanAnnualStats s;
  s.funeralsTotal = 12;
  s.funeralsWithSacraments = 9;
  EXPECT_DOUBLE_EQ(CuriaAnnualReportService().generateSummary(s).sacramentsBeforeDeathPercent, 75.0);
}

TEST(DiocesanAnnualReport, TwoPagesWithEstimatesMarked) {
  DiocesanAnnualStats s;
  s.year = 2024;
  s.baptismsTotal = 4;
  s.baptismsUnderOne = 4;
  s.massesCount = 365;
  s.massesEstimated = true;
  DocumentContext context;
  const QByteArray report = DiocesanAnnualReportPdfGenerator::layOut(reportConfiguration(std::nullopt), s, context).bytes;
  st::saveLook(QStringLiteral("annual_report.pdf"), report);
  const QStringList pages = pdfPages(report);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("KEP/2024")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("Wiatyk / Namaszczenie chorych (0%)")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("[szacunek]")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral(", dn. ")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("KEP-SYN/2024")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("+4 osób (przyrost dodatni)")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("0.0%")));
  EXPECT_EQ(DiocesanAnnualReportPdfGenerator::balanceLine(0), QStringLiteral("+0 osób (bilans zerowy)"));
  EXPECT_EQ(DiocesanAnnualReportPdfGenerator::balanceLine(-2), QStringLiteral("-2 osób (ubytek)"));
}
