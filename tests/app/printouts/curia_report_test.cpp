// The yearly report to the curia: the statistics counted from a real local
// database (year bounds, ages, the rules of the first name and of the
// marriages, families without the deleted ones), the pastoral synthesis's
// texts, and the two-page report read back from its PDF.

#include <gtest/gtest.h>

#include <QBuffer>
#include <QPdfDocument>
#include <QRegularExpression>

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/services/diocesan_annual_report_pdf_generator.h"
#include "features/reports/domain/services/curia_annual_report_service.h"
#include "features/reports/domain/services/diocesan_statistics_calculator.h"
#include "core/registers/pastoral_rules.h"
#include "look_output.h"
#include "support/real_database.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {

// Inserts a row, every other NOT NULL column without a default given an empty value.
void insertRow(st::RealDatabase &d, const QString &table, std::vector<std::pair<QString, platform::sql::SqlValue>> given) {
  // SQLite's table_info gives one row per column: name at index 1, declared type at 2, the NOT
  // NULL flag at 3 and the default at 4. Reading the schema at run time lets a test name just the
  // columns it cares about, and a new required column in a table doesn't break the inserts.
  const auto info = st::await(d.db->customSelect(QStringLiteral("PRAGMA table_info(") + table + QLatin1Char(')')));
  for (int i = 0; i < info.rowCount(); ++i) {
    const auto r = info.row(i);
    const QString name = r.at(1).text();
    const QString type = r.at(2).isText() ? r.at(2).text().toUpper() : QString();
    const bool notNull = r.at(3).isInteger() && r.at(3).integer() == 1;
    const bool hasDefault = !r.at(4).isNull();
    const bool present = std::any_of(given.begin(), given.end(), [&](const auto &p) { return p.first == name; });
    // Nullable columns are left out, so they take their default or NULL. Columns with a default
    // keep the schema's own value, which is how rows here count as not deleted unless a test says
    // otherwise. A value given by the caller is never overwritten.
    if (!notNull || hasDefault || present) continue;
    // The match is on part of the type's name, so INTEGER and BIGINT both get 0. Other types, an
    // undeclared one included, get empty text.
    if (type.contains(QLatin1String("INT")) || type.contains(QLatin1String("REAL")))
      given.emplace_back(name, platform::sql::SqlValue(qint64(0)));
    else given.emplace_back(name, platform::sql::SqlValue(QString()));
  }
  // The three lists grow in step, so the nth question mark is bound to the nth value. Table and
  // column names can't be bound as parameters and are joined into the statement's text, while the
  // values are bound.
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

// Moments are in local time, so the year bounds tested below are local midnights. The default hour
// of noon keeps an ordinary date well away from a day's edge; tests of the bounds give the hour
// themselves.
QDateTime localMoment(int y, int m, int d, int h = 12, int min = 0, int s = 0) {
  return QDateTime(QDate(y, m, d), QTime(h, min, s), Qt::LocalTime);
}

// The counter is shared by the tests of this file and is not reset between them. Ids and act
// numbers draw on the same sequence, so one baptism uses two values, for example r1 as its id and
// r2 as its number, and no two rows get the same one.
int rowNumber = 0;
QString nextId() { return QStringLiteral("r") + QString::number(++rowNumber); }

// Without a birth date the column is still handed over, with an empty SqlValue, so that insertRow
// sees it as given and puts no filler there. A filler of 0 would be a real moment and would give
// the act an age.
void baptism(st::RealDatabase &d, const QString &name, const QDateTime &baptised, std::optional<QDateTime> born,
             const QString &parish = QStringLiteral("p1"), bool deleted = false) {
  insertRow(d, QStringLiteral("baptisms"),
            {{"id", nextId()}, {"parish_id", parish}, {"baptized_first_name", name}, {"baptism_date", baptised},
             {"birth_date", born ? platform::sql::SqlValue(*born) : platform::sql::SqlValue()},
             {"is_deleted", deleted}, {"baptism_number", nextId()}});
}

// The age at death comes from the distance between born and died, while the burial date decides
// the year. The notes are not given, so these funerals record no sacraments.
void funeral(st::RealDatabase &d, const QDateTime &buried, const QDateTime &born, const QDateTime &died) {
  insertRow(d, QStringLiteral("funerals"),
            {{"id", nextId()}, {"parish_id", "p1"}, {"funeral_date", buried}, {"birth_date", born}, {"death_date", died},
             {"funeral_act_number", nextId()}});
}

// The parish is fixed to p1, so rows stored under p2 must never show in the result. The diocese
// and the deanery are passed in as plain text and not looked up in the database by this helper.
DiocesanAnnualStats statsOf(st::RealDatabase &d, int year) {
  DiocesanStatisticsCalculator calculator(d.db);
  return st::await(calculator.calculateStatsForYear(QStringLiteral("p1"), year, QStringLiteral("Diecezja"),
                                                    QStringLiteral("Dekanat")));
}

// Passing nullopt for the city gives a configuration without one, so a test can lay out the report
// with no place name to print.
ParishConfiguration reportConfiguration(std::optional<QString> city = QStringLiteral("Kraków")) {
  ParishConfiguration::Fields f;
  f.id = QStringLiteral("p1");
  f.name = QStringLiteral("Parafia św. Anny");
  f.addressCity = city;
  return ParishConfiguration(f);
}

// The buffer is declared before the document so that it is destroyed after it, as the document
// reads from the device it was given. It must be open before the load. A PDF that fails to load
// has no pages and gives an empty list, which is why tests assert the page count before indexing.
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
  // All dates of birth below are measured back from this one day, and it lies mid-year so that
  // these rows don't touch the year bounds.
  const QDateTime day = localMoment(2024, 6, 1);
  baptism(d, QStringLiteral("KUBA"), day, localMoment(2024, 1, 1));                  // boy, under one
  baptism(d, QStringLiteral("Zosia"), day, localMoment(2023, 12, 1));                // girl, under one
  baptism(d, QStringLiteral("   "), day, std::nullopt);                              // boy, no birth date
  // Ages follow from days divided by 365.25: 2556 gives 6.998 and falls in the one-to-seven group,
  // 2558 gives 7.003 and falls in the group above it. With a divisor of 365 the first would
  // already be 7.003 and would change groups.
  baptism(d, QStringLiteral("Anna"), day, day.addDays(-2556));                       // 6.998 years
  baptism(d, QStringLiteral("Piotr"), day, day.addDays(-2558));                      // 7.003 years
  baptism(d, QStringLiteral("Ewa"), day, std::nullopt, QStringLiteral("p2"));        // another parish
  baptism(d, QStringLiteral("Ola"), day, std::nullopt, QStringLiteral("p1"), true);  // deleted
  // Midnight of 1 January 2025 is the first moment outside 2024, so this row fails the test if the
  // upper bound is taken as inclusive.
  baptism(d, QStringLiteral("Iga"), localMoment(2025, 1, 1, 0), std::nullopt);       // next year
  // This burial is at the first second of the year and the next at the last, and both must count.
  // Their ages lie on either side of 65: 23741 / 365.25 is 64.999, an adult, and 23742 / 365.25 is
  // 65.002, a senior. By the calendar, 23741 days already reach the 65th birthday, so the expected
  // split holds for the division by 365.25 and not for a comparison of dates.
  funeral(d, localMoment(2024, 1, 1, 0, 0, 0), localMoment(1950, 1, 1), localMoment(1950, 1, 1).addDays(23741));
  funeral(d, localMoment(2024, 12, 31, 23, 59, 59), localMoment(1950, 1, 1), localMoment(1950, 1, 1).addDays(23742));
  // The death is in 2024 but the burial in 2025, so this funeral belongs to the next year's
  // report. Counting by the date of death would make it a third one here.
  funeral(d, localMoment(2025, 1, 1, 0, 0, 0), localMoment(2010, 1, 1), localMoment(2024, 1, 1));
  // No religion is given for either spouse, and such a marriage counts as one of two Catholics.
  insertRow(d, QStringLiteral("marriages"), {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day}});
  insertRow(d, QStringLiteral("marriages"), {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day},
                                             {"husband_witness_name", "Adam"}, {"wife_religion", "prawosławna"}});
  // Only f1 counts as a family. Of the five members, three are counted: m4 is deceased, and m5,
  // whose own row is not marked deleted, drops out because its family f2 is.
  insertRow(d, QStringLiteral("families"), {{"id", "f1"}, {"parish_id", "p1"}});
  insertRow(d, QStringLiteral("families"), {{"id", "f2"}, {"parish_id", "p1"}, {"is_deleted", true}});
  for (const char *member : {"m1", "m2", "m3"})
    insertRow(d, QStringLiteral("family_members"), {{"id", member}, {"parish_id", "p1"}, {"family_id", "f1"}});
  insertRow(d, QStringLiteral("family_members"), {{"id", "m4"}, {"parish_id", "p1"}, {"family_id", "f1"}, {"is_deceased", true}});
  insertRow(d, QStringLiteral("family_members"), {{"id", "m5"}, {"parish_id", "p1"}, {"family_id", "f2"}});

  const DiocesanAnnualStats s = statsOf(d, 2024);
  // The five are the p1 rows of 2024 that aren't deleted. The four groups below add up to them, 2
  // + 1 + 1 + 1, so an act without a birth date is counted in the total and in its own group but
  // in no age group.
  EXPECT_EQ(s.baptismsTotal, 5);
  EXPECT_EQ(s.baptismsUnderOne, 2);
  EXPECT_EQ(s.baptismsOneToSeven, 1);
  EXPECT_EQ(s.baptismsAdults, 1);
  EXPECT_EQ(s.baptismsWithoutBirthDate, 1);
  EXPECT_EQ(s.firstCommunionsTotal, 0) << "an empty register counts none, whatever the baptisms";
  EXPECT_EQ(s.funeralsTotal, 2);
  EXPECT_EQ(s.funeralsAdults, 1);
  EXPECT_EQ(s.funeralsSeniors, 1);
  EXPECT_EQ(s.funeralsWithSacraments, 0) << "no funeral's notes record the sacraments";
  EXPECT_EQ(s.marriagesTotal, 2);
  EXPECT_EQ(s.marriagesBothCatholic, 1);
  EXPECT_EQ(s.marriagesWithNonCatholic, 1);
  EXPECT_FALSE(s.marriagesWithDispensation) << "no field records a dispensation";
  EXPECT_FALSE(s.marriagesCanonical);
  EXPECT_FALSE(s.marriagesConcordat) << "a husband's witness is no mark of a concordat";
  EXPECT_EQ(s.familiesCount, 1);
  EXPECT_EQ(s.faithfulCount, 3);
  // The flag is checked apart from the number because a count of 0 alone can't tell a parish
  // without masses from one whose masses were not counted; the report prints a dash for the
  // latter.
  EXPECT_FALSE(s.massesCounted) << "no schedule and no stored mass: nothing to count";
  EXPECT_EQ(s.massesCount, 0);
  EXPECT_EQ(s.deanery, QStringLiteral("Dekanat"));
}

// A parish whose true figures are known: marriages by religion as the form
// stores them, first communions from their register, funerals whose notes
// record the last sacraments, and masses from the schedule and the stored masses.
TEST(DiocesanStatistics, CountsTheFiguresOfAParishWhoseTrueCountsAreKnown) {
  st::RealDatabase d;
  insertRow(d, QStringLiteral("parishes"), {{"id", "p1"}, {"name", "Parafia"}});
  insertRow(d, QStringLiteral("parishes"), {{"id", "p2"}, {"name", "Inna"}});
  const QDateTime day = localMoment(2023, 6, 3);
  // The religions are passed as SqlValue so that a case can hand over an empty value as well as
  // text, which the second marriage below does.
  const auto marriage = [&d, &day](platform::sql::SqlValue husband, platform::sql::SqlValue wife, const char *notes) {
    insertRow(d, QStringLiteral("marriages"),
              {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day}, {"husband_religion", husband},
               {"wife_religion", wife}, {"notes", notes}});
  };
  // Six marriages, of which the first three and the last are expected to be of two Catholics. The
  // last has a note on a dispensation, which must not move it to the other group: only the
  // religions decide.
  marriage(QStringLiteral("Rzymskokatolickie"), QStringLiteral("Rzymskokatolickie"), "");  // as the form stores them
  marriage(platform::sql::SqlValue(), QStringLiteral(" "), "");                              // blanks: the form's default
  marriage(QStringLiteral("rz.-kat."), QStringLiteral("Grekokatolickie"), "");               // typed, and the Eastern rite
  marriage(QStringLiteral("Rzymskokatolickie"), QStringLiteral("Prawosławne"), "");          // a mixed marriage
  marriage(QStringLiteral("Rzymskokatolickie"), QStringLiteral("starokatolickie"), "");      // not in communion with Rome
  marriage(QStringLiteral("Rzymskokatolickie"), QStringLiteral("Rzymskokatolickie"), "Dyspensa od formy");
  // Three communions in p1 and, below, one in p2 on the same day. The expected 3 shows that the
  // register is read for the right parish and that the twenty baptisms add nothing.
  for (int i = 0; i < 3; ++i)
    insertRow(d, QStringLiteral("first_communions"),
              {{"id", nextId()}, {"parish_id", "p1"}, {"first_name", "Ola"}, {"communion_date", localMoment(2023, 5, 14)}});
  insertRow(d, QStringLiteral("first_communions"),
            {{"id", nextId()}, {"parish_id", "p2"}, {"first_name", "Ala"}, {"communion_date", localMoment(2023, 5, 14)}});
  // Twenty baptisms of children, which once stood in for the first communions.
  for (int i = 0; i < 20; ++i) baptism(d, QStringLiteral("Jan"), day, day.addDays(-3000));
  // This funeral is written out in full because the helper takes no notes. The one after it has
  // none, so of two funerals just one counts as having the sacraments.
  insertRow(d, QStringLiteral("funerals"),
            {{"id", nextId()}, {"parish_id", "p1"}, {"funeral_date", day}, {"birth_date", localMoment(1940, 1, 1)},
             {"death_date", day}, {"notes", "Opatrzony Sakramentami Świętymi"}, {"funeral_act_number", nextId()}});
  funeral(d, day, localMoment(1940, 1, 1), day);
  // March every day at 7:00 (31), a stored mass at 19:00 on a March day (+1) and one at 7:00 (already there),
  // a disabled, a deleted and another parish's schedule (none).
  const auto schedule = [&d](const char *parish, const char *time, const char *days, QDateTime from,
                             std::optional<QDateTime> to, bool enabled, bool deleted) {
    insertRow(d, QStringLiteral("mass_schedules"),
              {{"id", nextId()}, {"parish_id", parish}, {"time", time}, {"days_of_week", days}, {"valid_from", from},
               {"valid_to", to ? platform::sql::SqlValue(*to) : platform::sql::SqlValue()}, {"is_enabled", enabled},
               {"is_deleted", deleted}});
  };
  // The validity runs from midnight on 1 March to 23:00 on 31 March, and both end days must count
  // for the schedule to give 31 masses.
  schedule("p1", "07:00", "[1,2,3,4,5,6,7]", localMoment(2023, 3, 1, 0), localMoment(2023, 3, 31, 23), true, false);
  // The next three rows start on 1 January with no end and would each add 365 masses if the
  // enabled flag, the deleted flag or the parish were ignored.
  schedule("p1", "09:00", "[1,2,3,4,5,6,7]", localMoment(2023, 1, 1, 0), std::nullopt, false, false);
  schedule("p1", "11:00", "[1,2,3,4,5,6,7]", localMoment(2023, 1, 1, 0), std::nullopt, true, true);
  schedule("p2", "08:00", "[1,2,3,4,5,6,7]", localMoment(2023, 1, 1, 0), std::nullopt, true, false);
  // The stored masses fall on 12 March, inside the schedule. A mass is the same as a scheduled one
  // when day and time agree, so 19:00 is new and 07:00 is already counted.
  for (const char *time : {"19:00", "07:00"})
    insertRow(d, QStringLiteral("masses"),
              {{"id", nextId()}, {"parish_id", "p1"}, {"mass_date", localMoment(2023, 3, 12, 0)}, {"mass_time", time}});

  const DiocesanAnnualStats s = statsOf(d, 2023);
  EXPECT_EQ(s.marriagesTotal, 6);
  EXPECT_EQ(s.marriagesBothCatholic, 4) << "a note on a dispensation from the form is no other religion";
  EXPECT_EQ(s.marriagesWithNonCatholic, 2);
  EXPECT_EQ(s.firstCommunionsTotal, 3);
  EXPECT_EQ(s.funeralsTotal, 2);
  EXPECT_EQ(s.funeralsWithSacraments, 1);
  EXPECT_TRUE(s.massesCounted);
  // 31 from the schedule and 1 stored at another hour. Adding both stored masses without comparing
  // them would give 33.
  EXPECT_EQ(s.massesCount, 32);
}

// A year of a parish whose true figures are known and whose acts leave out
// what the registers cannot say: six of seven baptisms without a birth date,
// five Catholic couples with witnesses and no concordat mark, notes that name
// a dispensation only in passing. The report counts what was entered and
// prints a dash with its reason for the rest.
TEST(DiocesanAnnualReport, CountsOnlyWhatTheActsRecordAndDashesTheRest) {
  st::RealDatabase d;
  insertRow(d, QStringLiteral("parishes"), {{"id", "p1"}, {"name", "Parafia"}});
  const QDateTime day = localMoment(2025, 9, 6);
  // The one dated act is of a child 40 days old, so the infants' share depends wholly on what it
  // is measured against: 1 of 1 dated act, or 1 of 7 acts.
  baptism(d, QStringLiteral("Jan"), day, day.addDays(-40));
  for (const char *name : {"Ola", "Piotr", "Kuba", "Ewa", "Adam", "Iga"}) baptism(d, QString::fromUtf8(name), day, std::nullopt);
  // The notes use the words for a dispensation and for the banns, mostly to deny them or in
  // passing. Finding the word in the text is therefore not enough to count a dispensation, and the
  // field has to stay without a figure.
  const char *notes[] = {"Dyspensa od zapowiedzi: nie", "Zapowiedzi wygłoszone; dyspensy nie udzielano", "",
                         "Świadkowie obecni", "Bez dyspensy od formy kanonicznej"};
  // Both witnesses are filled in on all five marriages, which must still not be read as the mark
  // of a concordat marriage.
  for (const char *note : notes)
    insertRow(d, QStringLiteral("marriages"),
              {{"id", nextId()}, {"parish_id", "p1"}, {"date_of_marriage", day},
               {"husband_religion", "Rzymskokatolickie"}, {"wife_religion", "Rzymskokatolickie"},
               {"husband_witness_name", "Tomasz Lewandowski"}, {"wife_witness_name", "Ewa Szymańska"}, {"notes", note}});

  const DiocesanAnnualStats s = statsOf(d, 2025);
  EXPECT_EQ(s.baptismsTotal, 7);
  EXPECT_EQ(s.baptismsUnderOne, 1);
  EXPECT_EQ(s.baptismsWithoutBirthDate, 6);
  EXPECT_EQ(s.marriagesTotal, 5);
  EXPECT_EQ(s.marriagesBothCatholic, 5);
  EXPECT_EQ(s.marriagesWithNonCatholic, 0);
  EXPECT_FALSE(s.marriagesConcordat);
  EXPECT_FALSE(s.marriagesWithDispensation);

  const CuriaReportSummary summary = CuriaAnnualReportService().generateSummary(s);
  // The share is optional, and the assertion stops the test here before the next line reads
  // through an empty value.
  ASSERT_TRUE(summary.infantBaptismPercent);
  // The base is the total less the undated acts, 7 - 6 = 1, so one infant gives 100%. Dividing by
  // all seven would report about 14.3%.
  EXPECT_DOUBLE_EQ(*summary.infantBaptismPercent, 100.0) << "one infant of the one dated act";
  // An unknown figure is a dash in the table, while the undated baptisms are a known figure and
  // have a row of their own.
  EXPECT_TRUE(summary.tableText.contains(QStringLiteral("| - Konkordatowe | — |")));
  EXPECT_TRUE(summary.tableText.contains(QStringLiteral("| - Bez daty urodzenia | 6 |")));

  const QByteArray report = DiocesanAnnualReportPdfGenerator::layOut(reportConfiguration(), s, DocumentContext()).bytes;
  st::saveLook(QStringLiteral("annual_report.pdf"), report);
  const QStringList pages = pdfPages(report);
  ASSERT_EQ(pages.size(), 2);
  // Text read back from a PDF can have spaces and line breaks where the layout put them. Removing
  // all white space from the page, and writing the expected phrases without any, makes the match
  // independent of how lines wrap.
  const auto squeezed = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s+"))); };
  const QString first = squeezed(pages[0]);
  // A counted zero and an unknown figure must look different: marriages with a non-Catholic print
  // 0, while concordat, canonical and dispensed ones print a dash.
  for (const char *figure : {"Do1r.ż.:1,", "bezdatyurodzenia(wiekuniepoliczono):6", "Obojekatolicy:5,",
                             "zestronąniekatolicką:0", "Konkordatowe:—", "Kanoniczne:—", "Zdyspensą:—",
                             "biskupa—Niepoliczono:księgamałżeństwniezapisujedyspens"})
    EXPECT_TRUE(first.contains(QString::fromUtf8(figure))) << figure << "\n" << pages[0].toStdString();
  // The six undated baptisms must not be added to the infants under one year.
  EXPECT_FALSE(first.contains(QStringLiteral("Do1r.ż.:7")));
  const QString second = squeezed(pages[1]);
  EXPECT_TRUE(second.contains(QStringLiteral("spośród1zwpisanądatąurodzenia;bezdatyurodzenia:6")));
  EXPECT_TRUE(second.contains(QStringLiteral("Liczbyślubówkonkordatowychniepodano")));

  // No act with a birth date: the share cannot be given.
  DiocesanAnnualStats undated;
  // With 3 baptisms and 3 undated the base of the share is 0. The synthesis then prints a dash and
  // says that the ages are not given, instead of dividing or printing 0%.
  undated.year = 2025;
  undated.baptismsTotal = 3;
  undated.baptismsWithoutBirthDate = 3;
  const QStringList dashed = pdfPages(DiocesanAnnualReportPdfGenerator::layOut(reportConfiguration(), undated, DocumentContext()).bytes);
  EXPECT_TRUE(squeezed(dashed[1]).contains(QStringLiteral("niemowląt(<1rok):—")));
  EXPECT_TRUE(squeezed(dashed[1]).contains(QStringLiteral("wiekuochrzczonychniepodano")));
}

TEST(DiocesanStatistics, TheFormsReligionsAreCatholicAndOtherChurchesAreNot) {
  // Blank text counts as Catholic, and case, hyphens and abbreviations don't matter.
  for (const char *catholic : {"Rzymskokatolickie", "Grekokatolickie", "", "  ", "katolik", "rz.-kat.", "Roman Catholic",
                               "katolickie", "RZYMSKO-KATOLICKIE"})
    EXPECT_TRUE(registers::isCatholicReligion(QString::fromUtf8(catholic))) << catholic;
  // Several of these contain a Catholic name inside them, such as "katolik" in "niekatolik" and
  // "katolickie" in "starokatolickie", so a plain search for part of the word would wrongly accept
  // them.
  for (const char *other : {"Prawosławne", "Ewangelickie", "starokatolickie", "Polskokatolickie", "niekatolik",
                            "Mariawickie", "bez wyznania", "Świadek Jehowy"})
    EXPECT_FALSE(registers::isCatholicReligion(QString::fromUtf8(other))) << other;
}

TEST(CuriaSummary, FiguresPhrasesAndTable) {
  struct Case {
    qint64 baptisms, infants, funerals;
    const char *phrase;
    const char *balanceRow;
    const char *infantShare;
  };
  // The balance is baptisms less funerals: 10 - 12 = -2, 0 - 0 = +0 and 3 - 0 = +3, with a space
  // after the plus in the narrative but not in the table. The shares are 7 / 10 = 70.0 and 1 / 3 =
  // 33.3. With no baptisms at all the share is 0.0, unlike the case of baptisms that all lack a
  // birth date, which gives a dash.
  const Case cases[] = {{10, 7, 12, "ujemny przyrost naturalny (-2 osoby)", "| Bilans chrztów do pogrzebów | -2 |", "7 niemowląt - 70.0"},
                        {0, 0, 0, "zrównoważony bilans demograficzny", "| Bilans chrztów do pogrzebów | +0 |", "0 niemowląt - 0.0"},
                        {3, 1, 0, "dodatni przyrost naturalny (+ 3 osoby)", "| Bilans chrztów do pogrzebów | +3 |", "1 niemowlę - 33.3"}};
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
    // The percent sign is joined on here, right after the one decimal place, so it also proves
    // that no further digits follow.
    EXPECT_TRUE(r.narrativeText.contains(QString::fromUtf8(c.infantShare) + "%")) << r.narrativeText.toStdString();
    // The parish name is given in mixed case and expected in capitals, "św." with its Polish
    // letter becoming "ŚW.".
    EXPECT_TRUE(r.narrativeText.startsWith(QStringLiteral("SPRAWOZDANIE DUSZPASTERSKIE ZA ROK 2024 — PARAFIA PARAFIA ŚW. ANNY\n")));
    // The diocese is left unset, and its label must still be printed with nothing after it so that
    // the sections keep their places.
    EXPECT_TRUE(r.narrativeText.contains(QStringLiteral("Diecezja: \n\n1. RUCH")));
    EXPECT_TRUE(r.narrativeText.contains(QStringLiteral(".\n\n2. FORMACJA I ŻYCIE WSPÓLNOTY:\n")));
    EXPECT_TRUE(r.narrativeText.endsWith(QLatin1Char('\n')));
    // The second line is the Markdown separator that makes the text a two-column table. value(1)
    // gives an empty string if the line is absent, so a short text fails the comparison without an
    // index out of range.
    EXPECT_EQ(r.tableText.split('\n').value(1), QStringLiteral("| :--- | :--- |"));
  }
  DiocesanAnnualStats s;
  s.funeralsTotal = 12;
  s.funeralsWithSacraments = 9;
  // 9 of 12 funerals is 75%.
  EXPECT_DOUBLE_EQ(CuriaAnnualReportService().generateSummary(s).sacramentsBeforeDeathPercent, 75.0);
}

TEST(DiocesanAnnualReport, TwoPagesThatLeaveOutWhatTheRegistersCannotCount) {
  DiocesanAnnualStats s;
  s.year = 2024;
  s.baptismsTotal = 4;
  s.baptismsUnderOne = 4;
  s.massesCounted = false;
  DocumentContext context;
  // The configuration has no city here, and the report must still come out complete, with its date
  // line checked further down.
  const QByteArray report = DiocesanAnnualReportPdfGenerator::layOut(reportConfiguration(std::nullopt), s, context).bytes;
  st::saveLook(QStringLiteral("annual_report_dashes.pdf"), report);
  const QStringList pages = pdfPages(report);
  ASSERT_EQ(pages.size(), 2);
  EXPECT_TRUE(pages[0].contains(QStringLiteral("KEP/2024")));
  EXPECT_TRUE(pages[0].contains(QStringLiteral("(0%)")));
  // No masses counted: a dash and the reason, never a number nor an estimate.
  const QString squeezed = QString(pages[0]).remove(QRegularExpression(QStringLiteral("\\s+")));
  EXPECT_TRUE(squeezed.contains(QStringLiteral("MszyŚw.—Niepoliczono")));
  // 365 would be the mark of a guess of one mass a day, and "szacun" is the stem of the Polish
  // words for an estimate. Neither may stand in for a count that wasn't made.
  EXPECT_FALSE(pages[0].contains(QStringLiteral("365")));
  EXPECT_FALSE(pages[0].contains(QStringLiteral("szacun")));
  EXPECT_FALSE(pages[1].contains(QStringLiteral("szacun")));
  EXPECT_TRUE(QString(pages[1]).remove(QRegularExpression(QStringLiteral("\\s+"))).contains(QStringLiteral("Liczbyodprawionychmszyświętychniepodano")));
  // The same statistics are laid out again with just the masses changed. The pages of the first
  // report are kept in their own list, and the later checks on it still refer to the report
  // without masses.
  s.massesCounted = true;
  s.massesCount = 412;
  const QStringList counted = pdfPages(DiocesanAnnualReportPdfGenerator::layOut(reportConfiguration(), s, context).bytes);
  EXPECT_TRUE(counted[0].contains(QStringLiteral("412")));
  EXPECT_TRUE(QString(counted[1]).remove(QRegularExpression(QStringLiteral("\\s+"))).contains(QStringLiteral("odprawionołącznie412mszy")));
  EXPECT_TRUE(counted[1].contains(QStringLiteral("100.0%"))) << "four infants of four dated acts";
  EXPECT_TRUE(pages[0].contains(QStringLiteral(", dn. ")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("KEP-SYN/2024")));
  // Four baptisms and no funerals give +4, and the number takes the form "osoby".
  EXPECT_TRUE(pages[1].contains(QStringLiteral("+4 osoby (przyrost dodatni)")));
  EXPECT_TRUE(pages[1].contains(QStringLiteral("0.0%")));
  // Zero carries a plus sign but is called neither growth nor loss, and it takes the form used for
  // five and more.
  EXPECT_EQ(DiocesanAnnualReportPdfGenerator::balanceLine(0), QStringLiteral("+0 osób (bilans zerowy)"));
  EXPECT_EQ(DiocesanAnnualReportPdfGenerator::balanceLine(-2), QStringLiteral("-2 osoby (ubytek)"));
}

// The report is Polish: its counts take the Polish forms (1 / 2-4 / 5+, with
// 12-14 like 5 and 22-24 like 2), whatever the interface shows.
TEST(DiocesanAnnualReport, CountsTakeThePolishForms) {
  // 12 and 22 both end in 2 yet take different forms, so looking at the last digit alone would
  // fail one of them. The pair 22 and -22 shows that the form follows the size of the number and
  // the sign only chooses the wording in brackets.
  const std::pair<qint64, const char *> balances[] = {{1, "+1 osoba (przyrost dodatni)"},  {2, "+2 osoby (przyrost dodatni)"},
                                                      {5, "+5 osób (przyrost dodatni)"},   {12, "+12 osób (przyrost dodatni)"},
                                                      {22, "+22 osoby (przyrost dodatni)"}, {-22, "-22 osoby (ubytek)"}};
  for (const auto &[n, text] : balances)
    EXPECT_EQ(DiocesanAnnualReportPdfGenerator::balanceLine(n), QString::fromUtf8(text));
  DiocesanAnnualStats s;
  s.year = 2024;
  // The figures are chosen so that each noun meets a particular form: 22 takes the form of 2, 12
  // and 5 the form of many, and the ones the singular.
  s.baptismsTotal = 22;
  s.baptismsUnderOne = 12;
  s.funeralsTotal = 1;
  s.firstCommunionsTotal = 1;
  s.confirmationsTotal = 5;
  s.marriagesTotal = 2;
  // Here the concordat count is given a value, so the narrative states it in brackets after the
  // number of couples.
  s.marriagesConcordat = 1;
  // The flag has to be set along with the count, since a report whose masses are not marked as
  // counted says that their number is not given.
  s.massesCounted = true;
  s.massesCount = 1;
  const QString text = CuriaAnnualReportService().generateSummary(s).narrativeText;
  for (const char *phrase : {"Udzielono 22 chrzty (w tym 12 niemowląt", "odprowadzono 1 parafianina,", "przystąpiło 1 dziecko,",
                             "przyjęło 5 osób.", "zawarło 2 pary (w tym 1 ślub konkordatowy)", "łącznie 1 mszę świętą."})
    EXPECT_TRUE(text.contains(QString::fromUtf8(phrase))) << phrase << "\n" << text.toStdString();
}
