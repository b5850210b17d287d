/*
 * Pins down how act numbers such as "12/2024" are read, put in order and proposed for the next
 * record. The parsing cases come first, because sorting rests on the year and number they yield.
 * Proposals follow a stricter reading of the text and the current local year, so those cases run
 * under a set clock and time zone. Most tests walk a table of inputs with the expected result
 * beside each.
 */
#include <gtest/gtest.h>

#include <QList>
#include <algorithm>

#include "core/utils/act_number_sort_utils.h"
#include "core/utils/sacrament_number_utils.h"
#include "features/sacraments/domain/entities/sacrament_type.h"
#include "local_time_zone.h"
#include "support/test_support.h"

using sarvel::ActNumberSortUtils;
using sarvel::SacramentNumberUtils;

namespace {

// Noon stays clear of midnight, so neither the day nor the year slips, and clock changes do not
// touch it.
QDateTime localDate(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0), Qt::LocalTime); }

// The date is only the fallback for the year; the number comes from the text alone. In both
// results 0 means that nothing was found.
struct ParseCase {
  std::optional<QString> act;
  std::optional<QDateTime> date;
  int year;
  qint64 number;
};

}  // namespace

TEST(ActNumberParsing, YearAndNumberOfEveryShape) {
  // No text below holds 2019, so that year in a result proves that the date was used.
  const QDateTime in2019 = localDate(2019, 3, 4);
  // A year must stand apart from ASCII letters, digits and the underscore: "12/2024r" has none,
  // while "ł2024ł3" gives 2024. Years are passed over when the number is sought, so "2024/12"
  // gives 12, but if nothing else is left the first one serves as the number, as in "1999/2024". A
  // number beyond the 64-bit range gives 0.
  const std::vector<ParseCase> cases = {
      {QString("12/2024"), {}, 2024, 12},
      {QString(" 12/2024"), {}, 2024, 12},
      {QString("+12/2024"), {}, 2024, 12},
      {QString("12 /2024"), {}, 2024, 12},
      {QString("12 / 2024"), {}, 2024, 12},
      {QString("2024/12"), {}, 2024, 12},
      {QString("A-12/2024"), {}, 2024, 12},
      {QString("12//2024"), {}, 2024, 12},
      {QString("2024"), {}, 2024, 2024},
      {QString("/2024"), {}, 2024, 2024},
      {QString("1999/2024"), {}, 1999, 1999},
      {QString("12/2024r"), {}, 0, 12},
      {QString("12/2024r"), in2019, 2019, 12},
      {QString(""), {}, 0, 0},
      {std::nullopt, in2019, 2019, 0},
      {QString("   "), in2019, 2019, 0},
      {QString("12/24"), {}, 0, 12},
      {QString("12/24"), in2019, 2019, 12},
      {QString("007/2024"), {}, 2024, 7},
      // The first year word decides, 1800 itself gives way to the date.
      {QString("5/1800 2024"), {}, 0, 5},
      {QString("1800/2024"), in2019, 2019, 1800},
      {QString("5/2099"), {}, 2099, 5},
      {QString("5/2100"), {}, 0, 5},
      {QString("5/17999"), {}, 0, 5},
      {QString("x2024 3"), {}, 0, 2024},
      {QString("_2024 3"), {}, 0, 2024},
      {QString("ł2024ł3"), {}, 2024, 3},
      {QString("2023 2024 4"), {}, 2023, 4},
      {QString("-5/2024"), {}, 2024, 5},
      {QString("9223372036854775807/2024"), {}, 2024, 9223372036854775807LL},
      {QString("9223372036854775808/2024"), {}, 2024, 0},
      {QString("000000000000000000000000009/2024"), {}, 2024, 9},
  };
  for (const auto &c : cases) {
    // Quotes keep the empty text apart from an absent one in a failure message.
    const QString label = c.act ? QString("\"%1\"").arg(*c.act) : QString("none");
    EXPECT_EQ(ActNumberSortUtils::extractYear(c.act, c.date), c.year) << label.toStdString();
    EXPECT_EQ(ActNumberSortUtils::extractNumber(c.act), c.number) << label.toStdString();
  }
  // A date of 1800 or before is no year.
  EXPECT_EQ(ActNumberSortUtils::extractYear(std::nullopt, localDate(1800, 6, 1)), 0);
}

TEST(ActNumberSorting, CompareRecordsByYearNumberDateAndText) {
  // The order is newest first: the greater year, then the greater number, then the later date,
  // then the greater text. The date step is passed over when either date is missing.
  struct Case {
    const char *a;
    const char *b;
    std::optional<QDateTime> dateA, dateB;
    int sign;  // -1: A first, 1: B first, 0: tie
  };
  // Both dates fall in 2024, the year of the texts they go with, so they can decide only at the
  // date step and not through the year.
  const QDateTime early = localDate(2024, 2, 1), late = localDate(2024, 9, 1);
  const std::vector<Case> cases = {
      {"12/2024", "5/2024", {}, {}, -1},
      {"5/2024", "12/2024", {}, {}, 1},
      {"3/2025", "12/2024", {}, {}, -1},
      {"", "1/2024", late, {}, 1},          // no number sorts after the numbered ones of its year
      {"2024", "99/2024", {}, {}, -1},      // only a year: the year is the number too
      {"", "1/1900", {}, {}, 1},            // no year at all sorts after every year
      {"12/2024", "12/2024", early, late, 1},
      {"12/2024", "12/2024", late, early, -1},
      {"12/2024 a", "12/2024 b", late, {}, 1},  // a date missing: the greater text first
      {"12/2024 b", "12/2024 a", late, late, -1},
      {"12/2024", "12/2024", late, late, 0},
      {"12/2024", "12/2024", {}, {}, 0},
  };
  for (const auto &c : cases) {
    const int r = ActNumberSortUtils::compareRecords(QString(c.a), QString(c.b), c.dateA, c.dateB);
    // Only the sign of the result is a promise, so it is reduced to -1, 0 or 1 before comparing.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
  // An absent text compares as the empty text.
  EXPECT_EQ(ActNumberSortUtils::compareRecords(std::nullopt, QString(""), {}, {}), 0);
}

namespace {
// Marks missing values by a null text and an invalid date, while the pairs further down use
// optionals, so both kinds of accessor are tried.
struct Entry {
  QString act;  // null: none
  QDateTime date;  // invalid: none
};
}  // namespace

TEST(ActNumberSorting, SortListReturnsASortedCopy) {
  const QList<Entry> entries = {
      {QString("5/2024"), {}},
      {QString(), localDate(2024, 5, 1)},
      {QString("3/2025"), {}},
      {QString(), {}},
      {QString("12/2024"), {}},
      {QString("2024"), {}},
  };
  const auto sorted = ActNumberSortUtils::sortList(entries, [](const Entry &e) { return e.act; },
                                                   [](const Entry &e) { return e.date; });
  QStringList order;
  for (const auto &e : sorted) order << (e.act.isNull() ? (e.date.isValid() ? "dated" : "bare") : e.act);
  // "2024" leads its year because it counts as number 2024. The dated entry takes 2024 from its
  // date but has number 0, so it follows 5, and the bare one has no year at all.
  EXPECT_EQ(order, QStringList({"3/2025", "2024", "12/2024", "5/2024", "dated", "bare"}));
  EXPECT_EQ(entries.front().act, QString("5/2024"));  // the given list is left as it was

  // Optional accessors work the same way.
  std::vector<std::pair<std::optional<QString>, std::optional<QDateTime>>> pairs = {{std::nullopt, std::nullopt},
                                                                                      {QString("1/2020"), {}}};
  auto byOptional = ActNumberSortUtils::sortList(pairs, [](const auto &p) { return p.first; },
                                                 [](const auto &p) { return p.second; });
  EXPECT_EQ(byOptional.front().first, std::optional<QString>("1/2020"));
}

TEST(ActNumberSorting, InconsistentOrderOfMissingDatesStillSortsEveryEntry) {
  // A later than C by date, C after B by text, B after A by text: a cycle.
  QList<Entry> entries;
  // Every third entry has no date, and letters, months and days repeat at different steps, which
  // mixes the date and text rules over the whole list.
  for (int i = 0; i < 300; ++i) {
    const QString act = QString("12/2024 %1").arg(QChar(u'a' + i % 26));
    entries.push_back({act, i % 3 == 0 ? QDateTime() : localDate(2024, 1 + i % 12, 1 + i % 28)});
  }
  const auto sorted = ActNumberSortUtils::sortList(entries, [](const Entry &e) { return e.act; },
                                                   [](const Entry &e) { return e.date; });
  ASSERT_EQ(sorted.size(), entries.size());
  QStringList a, b;
  for (const auto &e : entries) a << e.act + e.date.toString(Qt::ISODate);
  for (const auto &e : sorted) b << e.act + e.date.toString(Qt::ISODate);
  // No particular order can be expected from a cycle. Sorting both lists of texts shows just that
  // no entry was lost or doubled.
  a.sort();
  b.sort();
  EXPECT_EQ(a, b);
}

TEST(NextActNumber, LargestNumberOfTheYear) {
  struct Case {
    QStringList acts;
    qint64 max;
  };
  // Here the whole text must have the form number/year, with little tolerance: a space before the
  // number or the slash passes, one after the slash or at the end does not. "A-12/2024" therefore
  // counts for nothing, though the sorting reads 12 from it. A number too large is skipped and the
  // others still count, and 0 means none was found.
  const std::vector<Case> cases = {
      {{}, 0},
      {{"40/2024", "3/2025"}, 40},
      {{" 12/2024", "+7/2024"}, 12},
      {{"12 /2024", "3/2024"}, 12},
      {{"12 / 2024", "2024/12", "A-12/2024", "12//2024", "12/2024 ", "2024", "/2024", "+/2024"}, 0},
      {{"-5/2024"}, 0},
      {{"-5/2024", "2/2024"}, 2},
      {{"1999/2024"}, 1999},
      {{"99999999999999999999/2024", "4/2024"}, 4},
      {{"12/12024"}, 0},
      {{QString(), QString("")}, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(SacramentNumberUtils::findMaxNumberForYear(c.acts, 2024), c.max) << c.acts.join("|").toStdString();
}

TEST(NextActNumber, ProposalUsesTheCurrentLocalYear) {
  sarvel::test::VirtualTime time;
  // The zone is fixed because the proposal takes the local year, which would otherwise depend on
  // the machine.
  sarvel::test::LocalTimeZone warsaw("Europe/Warsaw");

  time.source().setNow(QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC));
  EXPECT_EQ(SacramentNumberUtils::suggestNextNumber({}), QString("1/2025"));
  EXPECT_EQ(SacramentNumberUtils::suggestNextNumber({"40/2024", "3/2025"}), QString("4/2025"));
  // Compared as numbers, 10 beats 9; as texts "9/2025" would win and 10 would be proposed again.
  EXPECT_EQ(SacramentNumberUtils::suggestNextNumber({"10/2025", "9/2025", "x/2025"}), QString("11/2025"));
  // The largest 64-bit value still gets a successor instead of wrapping round to a negative
  // number.
  EXPECT_EQ(SacramentNumberUtils::suggestNextNumber({"9223372036854775807/2025"}), QString("9223372036854775808/2025"));

  // 23:30 UTC on 31 December is already 1 January in Warsaw: the count restarts.
  time.source().setNow(QDateTime(QDate(2025, 12, 31), QTime(23, 30), Qt::UTC));
  EXPECT_EQ(SacramentNumberUtils::suggestNextNumber({"57/2025"}), QString("1/2026"));
}

TEST(SacramentKinds, PositionsAndTextForm) {
  using sarvel::SacramentType;
  // These values move if a kind is inserted before them, and the list below also fixes the order
  // in which all kinds are walked.
  EXPECT_EQ(int(SacramentType::firstCommunion), 1);
  EXPECT_EQ(int(SacramentType::funeral), 4);
  QStringList texts;
  for (auto t : sarvel::allSacramentTypes) texts << sarvel::toString(t);
  EXPECT_EQ(texts, QStringList({"SacramentType.baptism", "SacramentType.firstCommunion", "SacramentType.confirmation",
                                "SacramentType.marriage", "SacramentType.funeral"}));
}
