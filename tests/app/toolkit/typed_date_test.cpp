#include <gtest/gtest.h>

#include "core/utils/typed_date.h"

using namespace sarvel;

namespace {

using S = TypedDate::Status;

}  // namespace

// What an office types into a date field, on 28 December 2026.
TEST(TypedDate, ReadsWhatAnOfficeTypesAndRefusesTheRest) {
  const QDate today(2026, 12, 28);
  struct Case {
    const char *text;
    bool notFuture;
    S status;
    QDate day;
  };
  const Case cases[] = {
      // The forms: d.M.yyyy, dd.MM.yyyy, slashes, dashes, ISO, spaces after the dots, a final dot.
      {"15.3.1980", false, S::ok, {1980, 3, 15}},
      {"15.03.1980", false, S::ok, {1980, 3, 15}},
      {"15/03/1980", false, S::ok, {1980, 3, 15}},
      {"15-03-1980", false, S::ok, {1980, 3, 15}},
      {"1980-03-15", false, S::ok, {1980, 3, 15}},
      {"1980.3.15", false, S::ok, {1980, 3, 15}},
      {" 15. 03. 1980 ", false, S::ok, {1980, 3, 15}},
      {"15.03.1980.", false, S::ok, {1980, 3, 15}},
      {"29.02.2024", false, S::ok, {2024, 2, 29}},
      // Two-digit years: this century up to today (a birth, a death) or 20 years ahead, else the last one.
      {"15.3.80", true, S::ok, {1980, 3, 15}},
      {"15.3.80", false, S::ok, {1980, 3, 15}},
      {"1.1.26", true, S::ok, {2026, 1, 1}},
      {"1.1.27", true, S::ok, {1927, 1, 1}},
      {"1.1.27", false, S::ok, {2027, 1, 1}},
      {"1.1.46", false, S::ok, {2046, 1, 1}},
      {"1.1.47", false, S::ok, {1947, 1, 1}},
      {"05/06/00", true, S::ok, {2000, 6, 5}},
      // Days that do not exist are refused, never carried over.
      {"31.02.2026", false, S::impossible, {}},
      {"31.02.1980", true, S::impossible, {}},
      {"29.02.2023", false, S::impossible, {}},
      {"31.04.2024", false, S::impossible, {}},
      {"15.13.2026", false, S::impossible, {}},
      {"0.1.2026", false, S::impossible, {}},
      {"2026-02-30", false, S::impossible, {}},
      {"31.2.26", true, S::impossible, {}},
      // Without its day: never the first of the month or of the year.
      {"1980", true, S::partial, {}},
      {"03.1980", true, S::partial, {}},
      // Future dates where the field is a birth or a death.
      {"15.06.2090", true, S::future, {}},
      {"29.12.2026", true, S::future, {}},
      {"28.12.2026", true, S::ok, {2026, 12, 28}},
      {"15.06.2090", false, S::ok, {2090, 6, 15}},
      // Not a date.
      {"abc", false, S::unreadable, {}},
      {"15.03", false, S::unreadable, {}},
      {"15.03/1980", false, S::unreadable, {}},
      {"15.03.198", false, S::unreadable, {}},
      {"1.2.3.4", false, S::unreadable, {}},
      {"15 marca 1980", false, S::unreadable, {}},
      {"", false, S::empty, {}},
      {"   ", true, S::empty, {}},
  };
  for (const auto &c : cases) {
    const TypedDate read = readTypedDate(QString::fromUtf8(c.text), {.twoDigitYears = true, .notFuture = c.notFuture}, today);
    EXPECT_EQ(read.status, c.status) << c.text;
    if (c.status == S::ok) {
      ASSERT_TRUE(read.day) << c.text;
      EXPECT_EQ(*read.day, c.day) << c.text;
      EXPECT_TRUE(read.message().isEmpty()) << c.text;
    } else {
      EXPECT_FALSE(read.day) << c.text;
      EXPECT_EQ(read.message().isEmpty(), c.status == S::empty) << c.text;
    }
  }
  // A file's reader takes four-digit years only.
  EXPECT_EQ(readTypedDate(u"1.2.23", {.twoDigitYears = false}, today).status, S::unreadable);
}
