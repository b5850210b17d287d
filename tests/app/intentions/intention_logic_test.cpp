// The intention book's own rules as tables: the sentence parser (the
// examples of its rules), collisions and free times, series dates across
// a change of summer time, the CSV file, the filter and the merge of masses.

#include <gtest/gtest.h>

#include <ctime>

#include "core/error/exceptions.h"
#include "features/intentions/data/services/intention_collision_detector.h"
#include "features/intentions/data/services/intention_csv.h"
#include "features/intentions/domain/services/ai_intention_parser_service.h"
#include "features/intentions/domain/services/intention_series.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "core/utils/csv_codec.h"

using namespace sarvel;

namespace {

// The book is kept in Polish local time; the cases include both changes of summer time.
const bool kIntentionLogicZone = [] {
  // This runs while the file's constants are initialised, before any test body, so the dates built
  // in the tests below already use this zone. tzset makes the C library take over the new TZ
  // value. Without a fixed zone, the two series that cross a clock change would depend on the
  // machine they run on.
  qputenv("TZ", "Europe/Warsaw");
  tzset();
  return true;
}();

// Builds a local date and time, midnight when the hour is left out. Qt::LocalTime ties the value
// to the zone set above.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min), Qt::LocalTime); }

// One sentence with everything expected from it. The reference stands in for "now", so relative
// words such as "jutro" give the same date on every run.
struct ParserCase {
  const char *text;
  QDateTime reference;
  const char *description;
  std::optional<QDate> date;  // none: the reference itself
  const char *time;           // "" for none
  const char *orderedBy;      // "" for none
  // None also means that the result must not be marked paid, since the test derives that flag from
  // this field.
  std::optional<double> amount;
  bool deceased;
};

// Parses each sentence against its own reference moment and compares every part of the result.
// Words the parser understands as a date, time, person or amount leave the description, and what
// remains starts with a capital letter.
TEST(AIIntentionParserService, ThePartsOfASentence) {
  const QDateTime wednesday = at(2026, 3, 4, 9, 30);
  // The same sentence is tried from both days. "W niedzielę" said on Wednesday 4 March means 8
  // March, but said on Sunday 8 March it means 15 March, a week later and not the same day.
  const QDateTime sunday = at(2026, 3, 8, 9, 30);
  // Several rows fix limits and precedence. Amounts of 0 and 60000 are dropped, and "o 22" is no
  // time and stays in the description. "10.05" counts both as 10:05 and as 10 May, while in "W
  // piątek 12.06" the weekday decides the date and 12:06 is still the time. "Jutro" wins over a
  // weekday. 31.04 rolls over to 1 May. "Od Al" is not taken as a person, and a sentence made up
  // of nothing but a date and time keeps its whole text as description.
  const ParserCase cases[] = {
      {"W niedzielę o 11:30 za śp. Jana Vuzuvazuego od rodziny, ofiara 100 zł", wednesday, "Za śp. Jana Vuzuvazuego",
       QDate(2026, 3, 8), "11:30", "rodziny", 100.0, true},
      {"W niedzielę o 11:30 za śp. Jana Vuzuvazuego od rodziny, ofiara 100 zł", sunday, "Za śp. Jana Vuzuvazuego",
       QDate(2026, 3, 15), "11:30", "rodziny", 100.0, true},
      {"Za zdrowie Anny, ofiara 60000 zł", wednesday, "Za zdrowie Anny", std::nullopt, "", "", std::nullopt, false},
      {"Za zdrowie Anny, kwota 0", wednesday, "Za zdrowie Anny", std::nullopt, "", "", std::nullopt, false},
      {"Za parafian o 7", wednesday, "Za parafian", std::nullopt, "07:00", "", std::nullopt, false},
      {"Za parafian o 22", wednesday, "Za parafian o 22", std::nullopt, "", "", std::nullopt, false},
      {"Za parafian o 7.30", wednesday, "Za parafian", std::nullopt, "07:30", "", std::nullopt, false},
      {"Za parafian o 10.05", wednesday, "Za parafian", QDate(2026, 5, 10), "10:05", "", std::nullopt, false},
      {"W piątek 12.06 za Jana", wednesday, "Za Jana", QDate(2026, 3, 6), "12:06", "", std::nullopt, false},
      {"Jutro w piątek za Jana", wednesday, "Za Jana", QDate(2026, 3, 5), "", "", std::nullopt, false},
      {"W sobotę za 2 tygodnie za Marię", wednesday, "Za Marię", QDate(2026, 3, 14), "", "", std::nullopt, false},
      {"Za Jana od Al", wednesday, "Za Jana od Al", std::nullopt, "", "", std::nullopt, false},
      {"jutro o 18:00", wednesday, "jutro o 18:00", QDate(2026, 3, 5), "18:00", "", std::nullopt, false},
      {"15 sierpnia za parafian zamawia Anna Nowak", wednesday, "Za parafian", QDate(2026, 8, 15), "", "Anna Nowak",
       std::nullopt, false},
      {"31.04 dziękczynna", wednesday, "Dziękczynna", QDate(2026, 5, 1), "", "", std::nullopt, false},
      {"Pojutrze za zmarłych z rodziny, stypendium: 50,5", wednesday, "Za zmarłych z rodziny", QDate(2026, 3, 6), "", "",
       50.5, true},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.text);
    const auto r = AIIntentionParserService::parse(QString::fromUtf8(c.text), c.reference);
    EXPECT_EQ(r.description, QString::fromUtf8(c.description));
    // Fatal on purpose, because the lines below dereference the date.
    ASSERT_TRUE(r.date.has_value());
    if (c.date) {
      // A date found in the sentence comes back as local midnight. The hour is reported only in
      // the separate time field, so "o 11:30" does not move it.
      EXPECT_EQ(*r.date, QDateTime(*c.date, QTime(0, 0), Qt::LocalTime));
    } else {
      EXPECT_EQ(*r.date, c.reference) << "the reference itself, not its midnight";
    }
    EXPECT_EQ(r.time.value_or(QString()), QString::fromUtf8(c.time));
    EXPECT_EQ(r.orderedBy.value_or(QString()), QString::fromUtf8(c.orderedBy));
    EXPECT_EQ(r.amount, c.amount);
    // Paid follows from the amount alone: a rejected amount, such as 60000, leaves the intention
    // unpaid.
    EXPECT_EQ(r.isPaid, c.amount.has_value());
    EXPECT_EQ(r.isDeceased, c.deceased);
  }
  // Blank input gives a default result without even the reference date, unlike a sentence that
  // merely names no day.
  const auto empty = AIIntentionParserService::parse(QStringLiteral("   "), wednesday);
  EXPECT_EQ(empty, ParsedIntentionResult{});
  EXPECT_FALSE(empty.date.has_value());
}

// Each case passes the day's intentions, its mass times and the wanted time to evaluate. The
// expected result lists, in order, whether the time is taken, whether it lies outside the
// schedule, the texts of the intentions in the way and the free times.
TEST(IntentionCollisionDetector, CollisionsOutsideTheScheduleAndFreeTimes) {
  using Day = std::vector<std::pair<QString, QString>>;
  const QStringList schedule = {QStringLiteral("08:00"), QStringLiteral("18:00")};
  struct Case {
    const char *name;
    // Pairs of a stored time and the text of the intention held at that time.
    Day day;
    QStringList scheduled;
    QString time;
    IntentionCollisionResult expected;
  };
  // Times are compared as trimmed text, so " 18:00" collides with "18:00" but "18.00" does not,
  // and both scheduled times then stay free. Sorting is textual as well, which puts "18:00" before
  // "9:00". An empty schedule never raises the outside flag, and a blank time returns the default
  // result even though 18:00 is taken.
  const Case cases[] = {
      {"blank time: nothing", {{"18:00", "A"}}, schedule, QStringLiteral("  "), {}},
      {"taken time quotes the intention and offers the free one",
       {{"18:00", "Za Jana"}},
       schedule,
       QStringLiteral("18:00"),
       {true, false, {QStringLiteral("Za Jana")}, {QStringLiteral("08:00")}}},
      {"a stored time with blanks collides", {{" 18:00", "Za Annę"}}, schedule, QStringLiteral("18:00"),
       {true, false, {QStringLiteral("Za Annę")}, {QStringLiteral("08:00")}}},
      {"a dot is another time", {{"18.00", "Za Annę"}}, schedule, QStringLiteral("18:00"),
       {false, false, {}, {QStringLiteral("08:00"), QStringLiteral("18:00")}}},
      {"outside the schedule and taken: both flags", {{"12:00", "X"}}, schedule, QStringLiteral("12:00"),
       {true, true, {QStringLiteral("X")}, {QStringLiteral("08:00"), QStringLiteral("18:00")}}},
      {"a day without mass times is never outside", {}, {}, QStringLiteral("07:00"), {}},
      {"free times are sorted as text", {}, {QStringLiteral("9:00"), QStringLiteral("18:00")}, QStringLiteral("9:00"),
       {false, false, {}, {QStringLiteral("18:00"), QStringLiteral("9:00")}}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IntentionCollisionDetector::evaluate(c.day, c.scheduled, c.time), c.expected);
  }
  // Two checks are equal when they fall on the same calendar day with the same time text; the hour
  // inside the date, 8 against 20 here, plays no part.
  EXPECT_EQ((CollisionCheckParams{at(2026, 3, 1, 8), "18:00"}), (CollisionCheckParams{at(2026, 3, 1, 20), "18:00"}));
  // Equal keys must hash alike, or a hash lookup with the other hour would miss the stored entry.
  EXPECT_EQ(qHash(CollisionCheckParams{at(2026, 3, 1, 8), "18:00"}), qHash(CollisionCheckParams{at(2026, 3, 1, 20), "18:00"}));
}

// Checks length, both ends and uniqueness of each series. A Gregorian series has 30 dates and a
// supplicatory one 7, whatever the frequency.
TEST(IntentionSeries, DatesStepByCalendarDays) {
  struct Case {
    const char *name;
    QDateTime start;
    FormSeriesType type;
    FormFrequency frequency;
    // Both ends are inclusive. On weekdays from Sunday 1 March the series begins on Monday 2
    // March, and five weeks of six days reach 30 on Saturday 4 April.
    QDate first, last;
    int count;
  };
  // The last two rows would expose stepping by 24 hours. On 25 October 2026 the day has 25 hours,
  // so 00:30 plus 24 hours is 23:30 on the same date, which would appear twice. In spring, 02:30
  // on 29 March does not exist, yet that day must still be in the series.
  const Case cases[] = {
      {"Gregorian on weekdays from a Sunday", at(2026, 3, 1, 18), FormSeriesType::gregorian, FormFrequency::weekdays,
       QDate(2026, 3, 2), QDate(2026, 4, 4), 30},
      {"supplicatory weekly", at(2026, 3, 1, 18), FormSeriesType::supplicatory, FormFrequency::weekly, QDate(2026, 3, 1),
       QDate(2026, 4, 12), 7},
      {"supplicatory daily from a Friday", at(2026, 3, 6), FormSeriesType::supplicatory, FormFrequency::daily,
       QDate(2026, 3, 6), QDate(2026, 3, 12), 7},
      {"supplicatory on weekdays from a Saturday", at(2026, 3, 7), FormSeriesType::supplicatory,
       FormFrequency::weekdays, QDate(2026, 3, 7), QDate(2026, 3, 14), 7},
      {"Gregorian weekly", at(2026, 3, 1), FormSeriesType::gregorian, FormFrequency::weekly, QDate(2026, 3, 1),
       QDate(2026, 3, 1).addDays(29 * 7), 30},
      {"Gregorian daily across the end of summer time", at(2026, 10, 10, 0, 30), FormSeriesType::gregorian,
       FormFrequency::daily, QDate(2026, 10, 10), QDate(2026, 11, 8), 30},
      {"Gregorian daily across the start of summer time", at(2026, 3, 15, 2, 30), FormSeriesType::gregorian,
       FormFrequency::daily, QDate(2026, 3, 15), QDate(2026, 4, 13), 30},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    const auto dates = calculateSeriesDates(c.start, c.type, c.frequency);
    // Fatal, since front and back below need a list that is not empty.
    ASSERT_EQ(dates.size(), c.count);
    EXPECT_EQ(dates.front().date(), c.first);
    EXPECT_EQ(dates.back().date(), c.last);
    // A set drops repeated dates, so its size equals the count only when no day occurs twice.
    QSet<QDate> days;
    for (const auto &d : dates) {
      days.insert(d.date());
      // Weekdays here means every day but Sunday; Saturdays belong to the series.
      if (c.frequency == FormFrequency::weekdays) {
        EXPECT_NE(d.date().dayOfWeek(), Qt::Sunday);
      }
    }
    EXPECT_EQ(days.size(), c.count) << "every date is another day";
  }
}

// A paid intention whose texts are hard on a CSV file: the description holds a comma and quotes,
// which need quoting, and the notes begin with a minus, which triggers the formula guard. The
// other tests below reuse it and change single fields.
Intention csvIntention(const QString &id) {
  Intention i;
  i.id = id;
  i.parishId = QStringLiteral("p1");
  i.intentionTypeId = QStringLiteral("t1");
  i.intentionDate = at(2026, 3, 8, 0);
  i.time = QStringLiteral("18:00");
  i.description = QStringLiteral("Za śp. Jana, \"Janka\"");
  i.orderedBy = QStringLiteral("Rodzina");
  i.amount = 100;
  i.isPaid = true;
  i.notes = QStringLiteral("-uwaga");
  i.createdAt = i.updatedAt = at(2026, 3, 1, 10);
  return i;
}

// Reads the export twice: as raw cells, to fix the written form, and through the importer, to show
// that the values survive the trip.
TEST(IntentionCsv, ExportGuardsFormulaCellsAndReadsBack) {
  const QString text = IntentionCsv::buildCsvString({csvIntention("a"), csvIntention("b")});
  const auto rows = CsvCodec::parse(text, QLatin1Char(','));
  // One header and two intentions. The closing line break must not count as a fourth row.
  ASSERT_EQ(rows.size(), 3);
  EXPECT_EQ(rows[0], IntentionCsv::headers());
  EXPECT_EQ(rows[1][8], "100.0");
  EXPECT_EQ(rows[1][9], "true");
  EXPECT_EQ(rows[1][10], "false");
  EXPECT_EQ(rows[1][11], "'-uwaga") << "a text beginning with a minus is guarded";
  EXPECT_EQ(rows[1][12], "0");
  EXPECT_TRUE(text.endsWith("\r\n"));
  const auto back = IntentionCsv::importFromCsv(text);
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].id, "a");
  EXPECT_EQ(back[0].description, QStringLiteral("Za śp. Jana, \"Janka\""));
  // Compares the full date and time, so the imported day has to be local midnight again.
  EXPECT_EQ(back[0].intentionDate, csvIntention("a").intentionDate);
  EXPECT_EQ(back[0].time, std::optional<QString>("18:00"));
  EXPECT_DOUBLE_EQ(back[0].amount, 100);
  EXPECT_TRUE(back[0].isPaid);
  EXPECT_FALSE(back[0].isRecorded);

  // The template holds a header and two sample rows. In its first sample, columns 9 and 10 are
  // written as 1, where the export writes true or false.
  const auto tmpl = CsvCodec::parse(IntentionCsv::generateEmptyTemplate(), QLatin1Char(','));
  ASSERT_EQ(tmpl.size(), 3);
  EXPECT_EQ(tmpl[1].mid(9, 2), (QStringList{"1", "1"}));
  EXPECT_EQ(tmpl[2][6], QStringLiteral("O zdrowie i błogosławieństwo Boże dla rodziny Nowaków"));
}

TEST(IntentionCsv, ImportReadsAlternativesSeparatorsAndLooseCells) {
  // Combines a leading byte order mark, semicolons as separators, Polish column names and only
  // five of the columns. The first header must still be recognised behind the mark.
  const QString semicolon = QString(QChar(0xFEFF)) +
                            QStringLiteral("Data;Treść;Kwota;Opłacona;Wpisana\r\n"
                                           "2026-03-08;Za Jana;1 234,50 zł;TAK;nie\r\n"
                                           " ; ; ; ; \r\n"
                                           "2026-03-09;Za Annę;abc;Prawda;\r\n");
  const auto rows = IntentionCsv::importFromCsv(semicolon);
  ASSERT_EQ(rows.size(), 2u) << "a row of blanks is skipped";
  EXPECT_EQ(rows[0].description, "Za Jana");
  EXPECT_EQ(rows[0].intentionDate.date(), QDate(2026, 3, 8));
  // The grouping space and the currency are dropped and the comma becomes the decimal point, so "1
  // 234,50 zł" reads as 1234.5.
  EXPECT_DOUBLE_EQ(rows[0].amount, 1234.5);
  EXPECT_TRUE(rows[0].isPaid);
  EXPECT_FALSE(rows[0].isRecorded);
  // An unreadable amount, "abc", becomes 0 and the row is kept.
  EXPECT_DOUBLE_EQ(rows[1].amount, 0);
  EXPECT_TRUE(rows[1].isPaid);
  EXPECT_FALSE(rows[0].id.isEmpty());
  EXPECT_NE(rows[0].id, rows[1].id) << "a file without ids gets new ones";
  EXPECT_FALSE(rows[0].time.has_value());
  // Text with a header but no data rows throws instead of returning an empty list.
  EXPECT_THROW(IntentionCsv::importFromCsv(QStringLiteral("Data,Opis\r\n")), FormatException);
  EXPECT_FALSE(IntentionCsv::parseBool(std::nullopt));
  EXPECT_TRUE(IntentionCsv::parseBool(QStringLiteral(" t ")));
}

// Covers two independent parts: the filter with its search, which keep the order of the month, and
// the merge of stored with generated masses.
TEST(IntentionCalendarState, FilterSearchAndTheMergeOfMasses) {
  Intention a = csvIntention("a");
  a.notes = QStringLiteral("Przy ołtarzu");
  Intention b = csvIntention("b");
  b.isPaid = false;
  b.time = QStringLiteral("09:00");
  b.description = QStringLiteral("O zdrowie");
  const std::vector<Intention> month = {a, b};
  const auto ids = [](const std::vector<Intention> &v) {
    QStringList out;
    for (const auto &i : v) out << i.id;
    return out;
  };
  // A search of blanks counts as no search, so both intentions stay.
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral("   "))), (QStringList{"a", "b"}));
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::unpaid, month, QString())), QStringList{"b"});
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral("18:00"))), QStringList{"a"});
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral(" OŁTARZU"))), QStringList{"a"});
  // Accents and case aside, every word in any of the texts.
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral("oltarzu"))), QStringList{"a"});
  // The words may match in different fields of one intention: "zdrowie" in the description of b
  // and "09:00" in its time.
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral("zdrowie 09:00"))), QStringList{"b"});
  // Both words occur in the month, but one in b and the other in a. Every word has to be found
  // within the same intention, so nothing is left.
  EXPECT_EQ(ids(filteredIntentions(PaidFilter::all, month, QStringLiteral("zdrowie ołtarzu"))), QStringList{});

  Mass stored;
  stored.id = QStringLiteral("m1");
  stored.parishId = QStringLiteral("p1");
  stored.massDate = at(2026, 3, 8);
  stored.massTime = QStringLiteral("18:00");
  // Same parish, date and time as the stored mass but no id, so the two compete for one place in
  // the merged list.
  Mass generated = stored;
  generated.id.clear();
  Mass morning = generated;
  morning.massTime = QStringLiteral("08:00");
  Mass earlier = generated;
  earlier.massDate = at(2026, 3, 7);
  // Four masses go in and three come out, ordered by date and then by time: 18:00 on 7 March
  // precedes 08:00 on 8 March.
  const auto merged = IntentionCalendarStateNotifier::mergeMasses({stored}, {generated, morning, earlier});
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_EQ(merged[0].massDate.date(), QDate(2026, 3, 7));
  EXPECT_EQ(merged[1].massTime, "08:00");
  EXPECT_EQ(merged[2].massTime, "18:00");
  EXPECT_TRUE(merged[2].id.isEmpty()) << "the generated mass replaces the stored one";
}

}  // namespace
