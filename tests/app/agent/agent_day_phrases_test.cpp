// The day and the hour a message names, as the office writes them, and the
// message without them; and the built-in rules' intention that keeps only
// its own words and goes on the named day's free Mass.

#include <gtest/gtest.h>

#include "features/agent/data/local_assistant_engine.h"
#include "features/agent/domain/agent_day_phrases.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

namespace phrases = agent_day_phrases;

// Checks the reader of days and hours first alone and then through the built-in engine that relies
// on it. The first test hands in "today" itself, so its results are the same whenever it runs. The
// second takes the real date, because processQuery has no parameter for it, and therefore works
// out its expected days from the clock. It runs the engine with a made-up schedule, where the hour
// must be a free Mass, and then without one, where the asked hour is kept.
TEST(AgentDayPhrases, DaysHoursAndTheTextLeft) {
  // These days lie around New Year, so counting to the next weekday also has to cross into another
  // month and year: from Tuesday 29 December 2026, "w piątek" gives 1 January 2027.
  const QDate tuesday(2026, 12, 29), wednesday(2026, 12, 30), friday(2027, 1, 1), saturday(2027, 1, 2);
  struct Case {
    const char *text;
    QDate today;
    QDate day;  // invalid: none
    const char *time;  // empty: none
    const char *left;
  };
  // Some rows show what stays behind. In "dziś o 22" the day is taken but 22 is not accepted as an
  // hour, so "o 22" remains in the text. "31.02.2027" gives no day because there is no such date,
  // yet it is still cut out. Hours come back padded: "o 7" becomes 07:00 and "7.30" becomes 07:30.
  const Case cases[] = {
      {"Za śp. Helenę Wójcik w piątek 8 stycznia 2027 o 18:00", tuesday, QDate(2027, 1, 8), "18:00", "Za śp. Helenę Wójcik"},
      {"Za śp. Helenę Wójcik 8.01.2027 o godz. 18.00, zamawia Anna", tuesday, QDate(2027, 1, 8), "18:00",
       "Za śp. Helenę Wójcik, zamawia Anna"},
      {"za śp. Jana jutro o 7", tuesday, QDate(2026, 12, 30), "07:00", "za śp. Jana"},
      {"pojutrze o 7.30 za rodzinę", tuesday, QDate(2026, 12, 31), "07:30", "za rodzinę"},
      {"dziś o 22 za Annę", tuesday, tuesday, "", "o 22 za Annę"},
      // A weekday is the next such day; today's weekday is a week later.
      {"w piątek za śp. Jana", tuesday, friday, "", "za śp. Jana"},
      {"w piątek za śp. Jana", friday, QDate(2027, 1, 8), "", "za śp. Jana"},
      {"W piątek spotkanie", saturday, QDate(2027, 1, 8), "", "spotkanie"},
      {"W niedzielę o 11:30 za śp. Jana Vuzuvazuego od rodziny, ofiara 100 zł", wednesday, QDate(2027, 1, 3), "11:30",
       "za śp. Jana Vuzuvazuego od rodziny, ofiara 100 zł"},
      {"we wtorek za parafian", friday, QDate(2027, 1, 5), "", "za parafian"},
      {"w najbliższą środę za chorych", tuesday, wednesday, "", "za chorych"},
      {"for the late Helena Wójcik on 3 January 2027 at 10:00", tuesday, QDate(2027, 1, 3), "10:00",
       "for the late Helena Wójcik"},
      {"for the late Helena Wójcik on Friday at 18:00", tuesday, friday, "18:00", "for the late Helena Wójcik"},
      {"for the late Helena Wójcik, January 3, 2027", tuesday, QDate(2027, 1, 3), "", "for the late Helena Wójcik,"},
      {"na 2027-01-06 o 10:00 za dzieci", tuesday, QDate(2027, 1, 6), "10:00", "za dzieci"},
      // Without a year the next such day.
      {"8 stycznia za Jana", QDate(2027, 2, 1), QDate(2028, 1, 8), "", "za Jana"},
      // A numbered list holds no day.
      {"1. Za śp. Jana, 2. O zdrowie", tuesday, QDate(), "", "1. Za śp. Jana, 2. O zdrowie"},
      {"31.02.2027 za Jana", tuesday, QDate(), "", "za Jana"},
  };
  for (const Case &c : cases) {
    const QString text = QString::fromUtf8(c.text);
    const std::optional<QDate> day = phrases::namedDay(text, c.today);
    // An invalid QDate stands for "no day" on both sides, so rows without a day need no separate
    // branch.
    EXPECT_EQ(day.value_or(QDate()), c.day) << c.text;
    // A missing hour turns into a null QString and the table has an empty one; QString compares
    // the two as equal.
    EXPECT_EQ(phrases::namedTime(text).value_or(QString()), QString::fromLatin1(c.time)) << c.text;
    // This call gets no "today": the words are removed by their form alone, whatever date they
    // lead to.
    EXPECT_EQ(phrases::withoutDayAndTime(text), QString::fromUtf8(c.left)) << c.text;
  }
}

// The pointer leads into r.actions, so the response must be kept in a variable for as long as the
// pointer is used. Null means the answer proposes nothing to save.
const AgentAction *proposalOf(const AgentResponse &r) {
  for (const auto &a : r.actions)
    if (a.type == QLatin1String("create_intentions")) return &a;
  return nullptr;
}

// The parish's free Masses as the schedule gives them: 18:00 on weekdays,
// 08:00, 10:00 and 12:00 on Sundays, for the next three weeks.
std::vector<FreeMassSlot> scheduleSlots(const QDate &today) {
  std::vector<FreeMassSlot> out;
  // Starts at 1, so today itself has no free Mass. 21 days hold every weekday three times, which
  // always covers the nearest Friday and Sunday.
  for (int d = 1; d <= 21; ++d) {
    const QDate day = today.addDays(d);
    if (day.dayOfWeek() == Qt::Sunday)
      for (const char *t : {"08:00", "10:00", "12:00"}) out.push_back({day, QString::fromLatin1(t)});
    else
      out.push_back({day, QStringLiteral("18:00")});
  }
  return out;
}

TEST(AgentDayPhrases, TheBuiltInRulesProposeTheIntentionAloneOnTheNamedDay) {
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // Gives the next such weekday, 1 to 7 days ahead and never today. On a Tuesday: (5 - 2 + 6) % 7
  // + 1 = 3 days. On a Friday: (0 + 6) % 7 + 1 = 7 days, the same "a week later" rule the reader
  // follows. Adding 6 also keeps the left side of % from going negative.
  const QDate friday = today.addDays((Qt::Friday - today.dayOfWeek() + 6) % 7 + 1);
  const QDate sunday = today.addDays((Qt::Sunday - today.dayOfWeek() + 6) % 7 + 1);
  // Polish writes the month of a date in the genitive, so the names are listed here, with January
  // at index 0.
  static const char *genitive[] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                                   "sierpnia", "września", "października", "listopada", "grudnia"};
  const QString spelled =
      QStringLiteral("%1 %2 %3").arg(friday.day()).arg(QString::fromUtf8(genitive[friday.month() - 1])).arg(friday.year());
  struct Case {
    QString message;
    QDate day;
    QString time;
    QString text;
  };
  const QString helena = QStringLiteral("Za śp. Helenę Wójcik");
  // The same Friday is written with the month's name, with digits and as a bare weekday. Two
  // messages name no hour and still expect 18:00, which must come from the schedule's only weekday
  // Mass. The Sunday one has to pick 10:00 out of three.
  const std::vector<Case> cases = {
      {QStringLiteral("Dodaj intencję za śp. Helenę Wójcik w piątek %1 o 18:00, zamawia Stanisław Wójcik").arg(spelled), friday,
       QStringLiteral("18:00"), helena},
      {QStringLiteral("Dodaj intencję za śp. Helenę Wójcik %1 o 18:00, zamawia Stanisław Wójcik")
           .arg(friday.toString(QStringLiteral("d.MM.yyyy"))),
       friday, QStringLiteral("18:00"), helena},
      {QStringLiteral("Dodaj intencję za śp. Helenę Wójcik w piątek, zamawia Stanisław Wójcik"), friday, QStringLiteral("18:00"),
       helena},
      {QStringLiteral("Dodaj intencję za śp. Helenę Wójcik w niedzielę o 10:00, ofiara 50 zł, zamawia Stanisław Wójcik"), sunday,
       QStringLiteral("10:00"), helena},
      {QStringLiteral("Add an intention for the late Helena Wójcik on Friday, ordered by Stanisław Wójcik"), friday,
       QStringLiteral("18:00"), QStringLiteral("For the late Helena Wójcik")},
  };
  for (const Case &c : cases) {
    const AgentResponse r = LocalAssistantEngine().processQuery(c.message, scheduleSlots(today), true);
    const AgentAction *save = proposalOf(r);
    // Stops the test here, since the next line reads through the pointer. The printed answer shows
    // why the engine refused.
    ASSERT_NE(save, nullptr) << c.message.toStdString() << "\n" << r.content.toStdString();
    const Json list = (*save->params)["intentions"];
    ASSERT_EQ(list.size(), 1u) << list.dump();
    // The description must lose the command, the day, the hour, the offering and the person
    // ordering, and begin with a capital: "za śp." in the message becomes "Za śp.".
    EXPECT_EQ(list[0]["description"].get<QString>(), c.text) << c.message.toStdString();
    EXPECT_EQ(list[0]["date"].get<QString>(), c.day.toString(Qt::ISODate)) << c.message.toStdString();
    EXPECT_EQ(list[0]["time"].get<QString>(), c.time) << c.message.toStdString();
    EXPECT_EQ(list[0]["ordered_by"].get<QString>(), QStringLiteral("Stanisław Wójcik")) << c.message.toStdString();
  }
  // "jutro o 7": the schedule has no 07:00 Mass, so nothing is proposed; a
  // parish without a schedule yet is proposed what it asked for.
  const QString seven = QStringLiteral("Dodaj intencję za śp. Helenę Wójcik jutro o 7");
  // No day in the made-up schedule has a 07:00 Mass, so the refusal does not depend on which
  // weekday tomorrow is. The answer must still name the hour it could not place.
  const AgentResponse refused = LocalAssistantEngine().processQuery(seven, scheduleSlots(today), true);
  EXPECT_EQ(proposalOf(refused), nullptr) << refused.content.toStdString();
  EXPECT_TRUE(refused.content.contains(QStringLiteral("07:00"))) << refused.content.toStdString();
  // Called with the message alone, the engine has no slots to compare with, so 07:00 tomorrow is
  // taken as asked.
  const AgentResponse unscheduled = LocalAssistantEngine().processQuery(seven);
  ASSERT_NE(proposalOf(unscheduled), nullptr) << unscheduled.content.toStdString();
  const Json entry = (*proposalOf(unscheduled)->params)["intentions"][0];
  EXPECT_EQ(entry["date"].get<QString>(), today.addDays(1).toString(Qt::ISODate));
  EXPECT_EQ(entry["time"].get<QString>(), QStringLiteral("07:00"));
  EXPECT_EQ(entry["description"].get<QString>(), helena);
}

}  // namespace
}  // namespace sarvel
