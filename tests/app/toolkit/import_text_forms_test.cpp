// Texts the import writes and reads for every record, by hand instead of
// through format strings and splits: the same results as those.

#include <gtest/gtest.h>

#include <QTimeZone>

#include "core/utils/csv_parser_utils.h"
#include "core/utils/iso8601_text.h"

using namespace sarvel;

TEST(ImportTextForms, IsoTextIsWhatTheFormatStringWrites) {
  const QDateTime cases[] = {
      QDateTime(QDate(2024, 5, 12), QTime(18, 30, 5, 7), Qt::UTC),
      QDateTime(QDate(2024, 5, 12), QTime(0, 0), Qt::LocalTime),
      QDateTime(QDate(1999, 12, 31), QTime(23, 59, 59, 999), Qt::LocalTime),
      QDateTime(QDate(2024, 1, 2), QTime(3, 4, 5, 60), QTimeZone(5400)),
      QDateTime(QDate(1, 1, 1), QTime(1, 2, 3), Qt::UTC),
      QDateTime(QDate(999, 7, 8), QTime(9, 10, 11, 120), Qt::UTC),
      QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59, 999), Qt::UTC),
      QDateTime(QDate(10000, 1, 1), QTime(0, 0), Qt::UTC),
      QDateTime(QDate(-44, 3, 15), QTime(12, 0), Qt::UTC),
      QDateTime(),
  };
  for (const QDateTime &value : cases) {
    const QString expected =
        !value.isValid() ? QString()
                         : value.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
                               (value.timeSpec() == Qt::UTC ? QStringLiteral("Z") : QString());
    EXPECT_EQ(toIso8601Text(value), expected) << expected.toStdString();
    QString appended = QStringLiteral("x");
    appendIso8601Text(appended, value);
    EXPECT_EQ(appended, QStringLiteral("x") + expected);
  }
}

// Day-first dates are read without a split; every other text as before.
TEST(ImportTextForms, DatesReadTheSameWithAndWithoutAFileScope) {
  const auto midnight = [](int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(0, 0), Qt::LocalTime); };
  struct Case {
    const char *text;
    QDateTime expected;  // invalid: not a date
  };
  const Case cases[] = {
      {"15.05.2023", midnight(2023, 5, 15)},
      {"1.2.2023", midnight(2023, 2, 1)},
      {"01/02/2023", midnight(2023, 2, 1)},
      {"31-12-1999", midnight(1999, 12, 31)},
      {"  7.3.2020  ", midnight(2020, 3, 7)},
      {"15.05.2023 10:30", midnight(2023, 5, 15)},
      // A day that does not exist is not a date, never a day of another month.
      {"31.02.2023", QDateTime()},
      {"32.13.2023", QDateTime()},
      {"0.0.2023", QDateTime()},
      {"15.0005.2023", QDateTime()},
      {"123.05.2023", QDateTime()},
      {"+1.05.2023", QDateTime()},
      {"2023.05.15", midnight(2023, 5, 15)},
      {"2023-05-15", midnight(2023, 5, 15)},
      {"2023-02-30", QDateTime()},
      {"2023", midnight(2023, 1, 1)},
      {"15.05.23", QDateTime()},
      {"15.05.20234", QDateTime()},
      {"15.05/2023", QDateTime()},
      {"15..2023", QDateTime()},
      {"15.05.2023.", midnight(2023, 5, 15)},
      {"a5.05.2023", QDateTime()},
      {"", QDateTime()},
  };
  for (int scoped = 0; scoped < 2; ++scoped) {
    std::optional<CsvParserUtils::FileScope> scope;
    if (scoped) scope.emplace();
    for (const auto &c : cases) {
      const auto got = CsvParserUtils::parseDate(QString::fromUtf8(c.text));
      ASSERT_EQ(got.has_value(), c.expected.isValid()) << c.text << (scoped ? " in a file" : "");
      if (!got) continue;
      EXPECT_EQ(*got, c.expected) << c.text;
      EXPECT_EQ(got->timeSpec(), Qt::LocalTime) << c.text;
    }
    // Digits of other scripts never count as the plain ones.
    EXPECT_FALSE(CsvParserUtils::parseDate(QString::fromUtf8("\xD9\xA1\xD9\xA5.05.2023")));
  }
}
