// The assistant's two server functions against the local back end: sessions
// belong to the user who started them, and the service falls back to the
// built-in engine when the server refuses.

#include <gtest/gtest.h>

#include "../../platform/backend/client_fixture.h"
#include "features/agent/data/agent_service.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/functions_client.h"
#include "features/agent/domain/agent_proposals.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "support/interface_language.h"
#include <QLocale>

using namespace sarvel;
using sarvel::test::await;

namespace {

// Puts questions to the two server functions, either raw through the client, where the refusal
// code can be read, or through AgentService, which covers a refusal with an answer of the built-in
// engine. AgentBackendTest builds the history and context such a call takes; AgentAnswersTest adds
// rows for two parishes, signs anna in and asks through ask(), which keeps one session for the
// length of a test. Expected days and hours are worked out from today's date, since "tomorrow" and
// "next Sunday" move with the day of the run. What the server kept is then read back by SQL. A
// client arrives as a unique pointer and is made shared here because AgentService takes it that
// way.
std::shared_ptr<platform::backend::SupabaseClient> shared(std::unique_ptr<platform::backend::SupabaseClient> client) {
  return std::shared_ptr<platform::backend::SupabaseClient>(std::move(client));
}

class AgentBackendTest : public sarvel::test::BackendClientTest {
 protected:
  // A conversation of one user message, the question itself. The id is the same in each call, so
  // two histories built here are not told apart by it.
  static std::vector<AgentMessage> historyOf(const QString &text) {
    AgentMessage message;
    message.id = QStringLiteral("m1");
    message.role = AgentMessageRole::user;
    message.content = text;
    message.createdAt = QDateTime::currentDateTimeUtc();
    return {message};
  }
  static Json context() { return Json{{"languageCode", "pl"}}; }
};

// A parish with known rows: three baptisms this year (and one deleted, one
// of last year), Sunday Masses at 08:00, 10:00 and 12:00, weekday Masses at
// 18:00, and next Sunday's 08:00 and 12:00 already taken. Another parish has
// rows of its own that never count here.
class AgentAnswersTest : public AgentBackendTest {
 protected:
  // The base SetUp comes first, since backend(), makeParish() and member() are used right after
  // it. The rows are chosen so that a wrong filter changes a number: p-agent has 3 baptisms this
  // year and 4 in total, 5 if the deleted one slipped in and 7 if those of p-other did.
  void SetUp() override {
    AgentBackendTest::SetUp();
    makeParish(QStringLiteral("p-agent"));
    makeParish(QStringLiteral("p-other"));
    const int year = QDate::currentDate().year();
    // Dated at noon UTC on the 10th, so the day, month and year are the same in Warsaw time and in
    // UTC. Some of this year's months may still lie ahead when the test runs, yet they count:
    // "this year" is expected to mean the whole calendar year.
    const auto baptism = [&](const char *parish, int y, int month, bool deleted) {
      backend().sql(QStringLiteral("INSERT INTO public.baptisms (parish_id, baptism_date, is_deleted) "
                                   "VALUES ('%1', '%2-%3-10 12:00+00', %4)")
                        .arg(QLatin1String(parish)).arg(y).arg(month).arg(deleted ? "true" : "false"));
    };
    baptism("p-agent", year, 1, false);
    baptism("p-agent", year, 3, false);
    baptism("p-agent", year, 6, false);
    baptism("p-agent", year, 7, true);
    baptism("p-agent", year - 1, 5, false);
    baptism("p-other", year, 2, false);
    baptism("p-other", year, 4, false);
    // Weekdays are stored from 0 for Monday to 6 for Sunday, unlike Qt, where Monday is 1 and
    // Sunday 7. So '[6]' is the Sunday order and '[0,1,2,3,4,5]' runs from Monday to Saturday. The
    // 11:00 of p-other is on each day of the week, which makes a mix-up of parishes show whatever
    // day is asked about.
    backend().sql(QStringLiteral(
        "INSERT INTO public.mass_schedules (parish_id, \"time\", days_of_week, valid_from, is_enabled) VALUES "
        "('p-agent', '08:00', '[6]', '2020-01-01', true), ('p-agent', '10:00', '[6]', '2020-01-01', true), "
        "('p-agent', '12:00', '[6]', '2020-01-01', true), ('p-agent', '18:00', '[0,1,2,3,4,5]', '2020-01-01', true), "
        "('p-other', '11:00', '[0,1,2,3,4,5,6]', '2020-01-01', true)"));
    // Qt counts Sunday as 7, so on a Wednesday (3) this adds 4 days. On a Sunday it adds none and
    // gives today, which the next line moves a week on; the result is 1 to 7 days ahead and never
    // today.
    sunday = QDate::currentDate().addDays(7 - QDate::currentDate().dayOfWeek());
    if (sunday == QDate::currentDate()) sunday = sunday.addDays(7);
    // Stored as midnight in Warsaw, which in UTC is 22:00 or 23:00 of the day before. A server
    // that took the day from the UTC value would place the intention a day early, and next
    // Sunday's free times would come out wrong.
    const auto intention = [&](const char *parish, const QDate &day, const char *time) {
      backend().sql(QStringLiteral("INSERT INTO public.intentions (parish_id, intention_date, \"time\", description, "
                                   "ordered_by) VALUES ('%1', '%2 00:00 Europe/Warsaw', '%3', 'Za śp. Jana', 'Rodzina')")
                        .arg(QLatin1String(parish), day.toString(Qt::ISODate), QLatin1String(time)));
    };
    intention("p-agent", sunday, "08:00");
    intention("p-agent", sunday, "12:00");
    // A past intention separates the two counts asked for below: 2 planned from today, but 3
    // recorded.
    intention("p-agent", QDate::currentDate().addDays(-3), "18:00");
    intention("p-other", sunday, "11:00");
    // The member is kept for its userId. Its client is moved out in the next line, so anna->client
    // is empty from then on and calls go through the shared client.
    anna = std::make_unique<Member>(member(QStringLiteral("anna.answers"), QStringLiteral("p-agent")));
    client = shared(std::move(anna->client));
  }

  // Makes a new service for each question but carries the session over, so the questions of one
  // test form one conversation on the server. The language travels in the context, not in the
  // service.
  AgentResponse ask(const QString &language, const QString &text) {
    AgentService service(client, nullptr);
    // Started at the first question and not before. Tests that count sessions or messages from
    // zero rely on this and leave ask() alone.
    if (session.isEmpty()) session = await(service.startSession()).id;
    return await(service.sendMessage(text, Json{{"languageCode", language.toStdString()}}, historyOf(text), session));
  }

  // Writes a date as a person would type it in the given language, such as "5 maja 2025" or "5 May
  // 2025". Polish needs the month in the genitive, hence the table, indexed from 0 while QDate
  // counts months from 1. English names are asked of an English locale, so the machine's own
  // language does not matter.
  static QString spelled(const QString &language, const QDate &d) {
    static const char *genitive[] = {"stycznia", "lutego", "marca", "kwietnia", "maja", "czerwca", "lipca",
                                     "sierpnia", "września", "października", "listopada", "grudnia"};
    if (language == QLatin1String("pl"))
      return QStringLiteral("%1 %2 %3").arg(d.day()).arg(QString::fromUtf8(genitive[d.month() - 1])).arg(d.year());
    return QLocale(QLocale::English).toString(d, QStringLiteral("d MMMM yyyy"));
  }

  // The fixture's free times of a day: the Sunday order on Sundays and on the
  // holy days that keep it, 18:00 on the other days, less next Sunday's taken ones.
  QStringList freeTimes(const QDate &d) const {
    QStringList times = feast_days::scheduleWeekday(d) == Qt::Sunday
                            ? QStringList{QStringLiteral("08:00"), QStringLiteral("10:00"), QStringLiteral("12:00")}
                            : QStringList{QStringLiteral("18:00")};
    // Replaces the whole list: of 08:00, 10:00 and 12:00 the fixture has taken the first and the
    // last, which leaves 10:00.
    if (d == sunday) times = QStringList{QStringLiteral("10:00")};
    return times;
  }

  // Finds the first action that offers to save intentions, or null when the reply proposes none.
  // The pointer leads into the reply's own list, so the reply must be held in a variable for as
  // long as the action is used; a temporary would leave it dangling.
  static const AgentAction *proposal(const AgentResponse &r) {
    for (const auto &a : r.actions)
      if (a.type == QLatin1String("create_intentions")) return &a;
    return nullptr;
  }

  QDate sunday;
  std::unique_ptr<Member> anna;
  std::shared_ptr<platform::backend::SupabaseClient> client;
  QString session;
};

// Asks each count in the words of a user and looks for the whole phrase with the bold number, so a
// right number under a wrong heading fails too. The expected 3, 1, 4, 2 and 3 each follow from the
// rows of SetUp with the deleted baptism and the other parish left out.
TEST_F(AgentAnswersTest, CountsAndComingIntentionsComeFromTheParishsRowsInTheInterfaceLanguage) {
  const int year = QDate::currentDate().year();
  struct Case {
    const char *language;
    QString question;
    QString expected;
  };
  const std::vector<Case> cases = {
      {"pl", QStringLiteral("Ile chrztów w tym roku?"), QStringLiteral("Liczba chrztów w tym roku (%1): **3**.").arg(year)},
      {"en", QStringLiteral("How many baptisms this year?"), QStringLiteral("Baptisms this year (%1): **3**.").arg(year)},
      {"pl", QStringLiteral("Ile chrztów było w zeszłym roku?"), QStringLiteral("(%1): **1**.").arg(year - 1)},
      {"en", QStringLiteral("How many baptisms are recorded?"), QStringLiteral("Baptisms recorded in the parish register: **4**.")},
      {"pl", QStringLiteral("Jakie są najbliższe intencje?"), QStringLiteral("Zaplanowane intencje od dziś: **2**.")},
      {"en", QStringLiteral("Show the coming intentions"), QStringLiteral("Intentions planned from today: **2**.")},
      // A question that names the book is no command to add to it.
      {"en", QStringLiteral("How many intentions are in the book?"), QStringLiteral("Intentions recorded in the parish register: **3**.")},
  };
  // The cases share one session although they switch language, so each answer must follow the
  // language sent with its own question and not that of the first.
  for (const Case &c : cases) {
    const AgentResponse reply = ask(QLatin1String(c.language), c.question);
    EXPECT_TRUE(reply.content.contains(c.expected)) << c.question.toStdString() << "\n" << reply.content.toStdString();
    EXPECT_FALSE(reply.content.contains(QStringLiteral("Serwer kancelarii"))) << reply.content.toStdString();
  }
  // Free times: next Sunday offers only 10:00.
  const AgentResponse free = ask(QStringLiteral("en"), QStringLiteral("Which Mass times are free?"));
  EXPECT_TRUE(free.content.contains(QStringLiteral("Free Mass times in the next 7 days:"))) << free.content.toStdString();
  // The answer covers today and the six days after it. Run on a Sunday, the fixture's Sunday is 7
  // days ahead and outside that span, so there is no line to look for.
  if (sunday <= QDate::currentDate().addDays(6)) {
    EXPECT_TRUE(free.content.contains(sunday.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (Sunday): 10:00")))
        << free.content.toStdString();
  }
  // 11:00 exists in the schedule of p-other alone; seeing it here would mean another parish's rows
  // were read.
  EXPECT_FALSE(free.content.contains(QStringLiteral("11:00"))) << free.content.toStdString();
}

// Walks one Sunday through its three outcomes in both languages: a free hour gives a proposal, an
// hour without a Mass and a taken hour give an explanation and no action. A proposal does not
// write to the book, which is why the second language still finds 10:00 free.
TEST_F(AgentAnswersTest, AnIntentionIsProposedOnlyOnAFreeTimeTheScheduleHas) {
  for (const QString &language : {QStringLiteral("en"), QStringLiteral("pl")}) {
    const bool en = language == QLatin1String("en");
    const auto command = [&](const QString &time) {
      // The sentence names the intention, the day, the hour and the person who orders it. The
      // assertions below check that the four are taken apart and land in their own fields.
      return en ? QStringLiteral("add an intention for the late Helena Wójcik on %1 at %2, ordered by Stanisław Wójcik")
                      .arg(spelled(language, sunday), time)
                : QStringLiteral("Dodaj intencję za śp. Helenę Wójcik na %1 o godz. %2, zamawia Stanisław Wójcik")
                      .arg(spelled(language, sunday), time);
    };
    const AgentResponse prepared = ask(language, command(QStringLiteral("10:00")));
    const AgentAction *action = proposal(prepared);
    ASSERT_NE(action, nullptr) << prepared.content.toStdString();
    EXPECT_EQ(action->label, en ? QStringLiteral("Save 1 intention in the book") : QStringLiteral("Zapisz 1 intencję w księdze"));
    // The params are optional and are dereferenced next, so the test has to stop here if they are
    // missing.
    ASSERT_TRUE(action->params.has_value());
    const Json entries = action->params->at("intentions");
    ASSERT_EQ(entries.size(), 1u) << entries.dump();
    // Reading with an empty default turns a missing key into a failed comparison that names both
    // values, where a plain lookup would throw.
    EXPECT_EQ(entries[0].value("date", std::string()), sunday.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(entries[0].value("time", std::string()), "10:00");
    // The text starts with a capital but otherwise keeps the words as typed, including the Polish
    // case ending of "Helenę"; neither the day, the hour nor the orderer may remain in it.
    EXPECT_EQ(QString::fromStdString(entries[0].value("description", std::string())),
              en ? QStringLiteral("For the late Helena Wójcik") : QStringLiteral("Za śp. Helenę Wójcik"));
    EXPECT_EQ(QString::fromStdString(entries[0].value("ordered_by", std::string())), QStringLiteral("Stanisław Wójcik"));
    // The entry is one the save reads.
    EXPECT_TRUE(readIntentionProposal(*action->params, QDateTime::currentDateTime()).ok());

    // 11:00 is another parish's time, not this one's; 08:00 is taken.
    const AgentResponse outside = ask(language, command(QStringLiteral("11:00")));
    EXPECT_EQ(proposal(outside), nullptr);
    EXPECT_TRUE(outside.content.contains(en ? QStringLiteral("There is no Mass at 11:00")
                                            : QStringLiteral("O godz. 11:00")))
        << outside.content.toStdString();
    // For an hour outside the schedule the answer lists the day's Masses, taken ones included,
    // because the question is which hours exist at all.
    EXPECT_TRUE(outside.content.contains(QStringLiteral("08:00, 10:00, 12:00"))) << outside.content.toStdString();
    const AgentResponse taken = ask(language, command(QStringLiteral("08:00")));
    EXPECT_EQ(proposal(taken), nullptr);
    EXPECT_TRUE(taken.content.contains(QStringLiteral("10:00"))) << taken.content.toStdString();
    // For a taken hour the answer offers what is free instead. 12:00 is in the schedule but also
    // taken, so naming it would send the user to a second refusal.
    EXPECT_FALSE(taken.content.contains(QStringLiteral("12:00"))) << taken.content.toStdString();
  }
  // Without a day the proposal takes the first free times the schedule has.
  const AgentResponse three =
      ask(QStringLiteral("en"), QStringLiteral("Add 3 intentions for the deceased of the Nowak family, ordered by Jan Nowak"));
  const AgentAction *action = proposal(three);
  ASSERT_NE(action, nullptr) << three.content.toStdString();
  // The days are left to the server, so the check is not for fixed dates: each proposed hour must
  // be among the free times the fixture works out for the proposed day.
  for (const Json &e : action->params->at("intentions")) {
    const QDate d = QDate::fromString(QString::fromStdString(e.value("date", std::string())), Qt::ISODate);
    const std::string time = e.value("time", std::string());
    EXPECT_TRUE(freeTimes(d).contains(QString::fromStdString(time))) << e.dump();
  }
  // An empty list would pass the loop above without a check, so the number of entries is compared
  // as well.
  EXPECT_EQ(action->params->at("intentions").size(), 3u);
  EXPECT_EQ(action->label, QStringLiteral("Save 3 intentions in the book"));
}

// The day and the hour as the office writes them: the intention's text is the
// intention alone, a weekday is the next such day, and the hour is one the
// schedule has on that day.
TEST_F(AgentAnswersTest, TheDayAndHourOfACommandAreReadAndTakenOutOfItsText) {
  // Runs each command through the server and compares all three parts of the one proposed entry:
  // text, day and hour. Two Fridays are used, because "on Friday" must give the very next one,
  // while a command that names 18:00 needs a Friday on which that Mass exists.
  const QDate today = QDate::currentDate();
  // Days to the next Friday, always 1 to 7. On a Wednesday (3) it is (5 - 3 + 6) % 7 + 1 = 2; on a
  // Friday it is 6 % 7 + 1 = 7, so today is not taken for "on Friday". Adding 6 keeps the left
  // side of the remainder from going below zero on Saturday and Sunday.
  const QDate nextFriday = today.addDays((Qt::Friday - today.dayOfWeek() + 6) % 7 + 1);
  // A Friday with its 18:00 Mass (not a holy day with the Sunday order).
  QDate plainFriday = nextFriday;
  while (feast_days::scheduleWeekday(plainFriday) != Qt::Friday) plainFriday = plainFriday.addDays(7);
  // A numeric date whose day has no leading zero, such as 5.09.2025, as it is often typed.
  const QString numeric = plainFriday.toString(QStringLiteral("d.MM.yyyy"));
  struct Case {
    const char *language;
    QString command;
    QDate day;
    QString time;
    QString text;
  };
  const QString helena = QStringLiteral("Za śp. Helenę Wójcik");
  const QString helenaEn = QStringLiteral("For the late Helena Wójcik");
  // The cases differ in where the day stands (before or after the intention), in how it is written
  // (weekday, full date, numeric date, "jutro") and in the hour, "18:00" or "18.00". Where no hour
  // is given the first free one of that day is expected. Run on a Saturday, "jutro" is the
  // fixture's Sunday and the hour is 10:00, as 08:00 is taken.
  const std::vector<Case> cases = {
      {"pl", QStringLiteral("Dodaj intencję za śp. Helenę Wójcik w piątek %1 o 18:00, zamawia Stanisław Wójcik")
                 .arg(spelled(QStringLiteral("pl"), plainFriday)),
       plainFriday, QStringLiteral("18:00"), helena},
      {"pl", QStringLiteral("Dodaj intencję za śp. Helenę Wójcik %1 o godz. 18.00, zamawia Stanisław Wójcik").arg(numeric),
       plainFriday, QStringLiteral("18:00"), helena},
      {"pl", QStringLiteral("Dodaj intencję: w piątek za śp. Helenę Wójcik, zamawia Stanisław Wójcik"), nextFriday,
       freeTimes(nextFriday).first(), helena},
      {"pl", QStringLiteral("Dodaj intencję za śp. Helenę Wójcik jutro, zamawia Stanisław Wójcik"), today.addDays(1),
       freeTimes(today.addDays(1)).first(), helena},
      {"en", QStringLiteral("add an intention for the late Helena Wójcik on Friday, ordered by Stanisław Wójcik"), nextFriday,
       freeTimes(nextFriday).first(), helenaEn},
      {"en", QStringLiteral("add an intention for the late Helena Wójcik on %1 at 18:00, ordered by Stanisław Wójcik")
                 .arg(spelled(QStringLiteral("en"), plainFriday)),
       plainFriday, QStringLiteral("18:00"), helenaEn},
  };
  for (const Case &c : cases) {
    const AgentResponse reply = ask(QLatin1String(c.language), c.command);
    const AgentAction *action = proposal(reply);
    ASSERT_NE(action, nullptr) << c.command.toStdString() << "\n" << reply.content.toStdString();
    const Json entries = action->params->at("intentions");
    ASSERT_EQ(entries.size(), 1u) << entries.dump();
    // Compared whole, not searched for: one leftover word of the date, the hour or the orderer
    // would fail here.
    EXPECT_EQ(QString::fromStdString(entries[0].value("description", std::string())), c.text) << c.command.toStdString();
    EXPECT_EQ(entries[0].value("date", std::string()), c.day.toString(Qt::ISODate).toStdString()) << c.command.toStdString();
    EXPECT_EQ(QString::fromStdString(entries[0].value("time", std::string())), c.time) << c.command.toStdString();
    // The user sees the same text in bold on a line of its own, so what is confirmed on screen is
    // what would be saved.
    EXPECT_TRUE(reply.content.contains(QStringLiteral("**") + c.text + QStringLiteral("**\n"))) << reply.content.toStdString();
  }
  // "jutro o 7": no 07:00 Mass in the schedule, so nothing is proposed.
  const AgentResponse seven = ask(QStringLiteral("pl"), QStringLiteral("Dodaj intencję za śp. Helenę Wójcik jutro o 7"));
  EXPECT_EQ(proposal(seven), nullptr) << seven.content.toStdString();
  // The bare "7" is read as an hour and written out in full in the refusal.
  EXPECT_TRUE(seven.content.contains(QStringLiteral("O godz. 07:00"))) << seven.content.toStdString();
}

// Free times come from the day's own schedule (a holy day on a weekday keeps
// the Sunday order), and a weekday asked about is that day alone.
TEST_F(AgentAnswersTest, FreeTimesFollowTheDaysScheduleAndTheNamedWeekday) {
  const QDate today = QDate::currentDate();
  // New Year's Day stands for a holy day that keeps the Sunday order on a weekday. If it falls on
  // a Sunday the next year is taken, since the order would then apply anyway and the test would
  // show nothing; two 1 Januaries in a row are never both Sundays.
  QDate newYear(today.year() + 1, 1, 1);
  if (newYear.dayOfWeek() == Qt::Sunday) newYear = newYear.addYears(1);
  const AgentResponse feast =
      ask(QStringLiteral("pl"), QStringLiteral("Jakie są wolne terminy Mszy %1?").arg(newYear.toString(QStringLiteral("dd.MM.yyyy"))));
  EXPECT_TRUE(feast.content.contains(QStringLiteral("08:00, 10:00, 12:00"))) << feast.content.toStdString();
  EXPECT_FALSE(feast.content.contains(QStringLiteral("18:00"))) << feast.content.toStdString();
  const AgentResponse week = ask(QStringLiteral("en"), QStringLiteral("Which Mass times are free?"));
  // Checks the line of each of the seven days with its exact ending. The line break after the last
  // hour rules out a further hour behind it, so a plain Wednesday must end in "(Wednesday):
  // 18:00"; the seventh line closes the answer and has no break to match.
  for (int k = 0; k < 7; ++k) {
    const QDate d = today.addDays(k);
    EXPECT_TRUE(week.content.contains(d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                                      QLocale(QLocale::English).dayName(d.dayOfWeek()) + QStringLiteral("): ") +
                                      freeTimes(d).join(QStringLiteral(", ")) + (k < 6 ? QStringLiteral("\n") : QString())))
        << d.toString(Qt::ISODate).toStdString() << "\n" << week.content.toStdString();
  }
  // Run on a Friday this is 7 days ahead, just outside the week that the general question covers.
  // The named weekday must be found all the same.
  const QDate nextFriday = today.addDays((Qt::Friday - today.dayOfWeek() + 6) % 7 + 1);
  for (const auto &[language, question] : {std::pair{"pl", "Jakie są wolne terminy w piątek?"},
                                           std::pair{"en", "Which Mass times are free on Friday?"}}) {
    const AgentResponse friday = ask(QLatin1String(language), QString::fromUtf8(question));
    EXPECT_TRUE(friday.content.contains(nextFriday.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (")))
        << friday.content.toStdString();
    // The hours must be the last thing in the answer, so no other day can follow them.
    EXPECT_TRUE(friday.content.endsWith(freeTimes(nextFriday).join(QStringLiteral(", ")))) << friday.content.toStdString();
    // None of the coming seven days may appear beside the one asked for. On a Friday this includes
    // today, since the Friday meant is next week's.
    for (int k = 0; k < 7; ++k)
      if (today.addDays(k) != nextFriday) {
        EXPECT_FALSE(friday.content.contains(today.addDays(k).toString(QStringLiteral("dd.MM.yyyy"))))
            << friday.content.toStdString();
      }
  }
}

// The coming intentions carry their text, under either name a desk stores it
// (a synchronised row holds it as "content").
TEST_F(AgentAnswersTest, ComingIntentionsAreListedWithTheirText) {
  // Fills the content column and leaves description unset, the reverse of the rows from SetUp. The
  // list comes from the stored intentions and not from the schedule: tomorrow may be a Sunday
  // without an 18:00 Mass, and the row must still be shown.
  backend().sql(QStringLiteral("INSERT INTO public.intentions (parish_id, intention_date, \"time\", content, ordered_by) "
                               "VALUES ('p-agent', '%1 00:00 Europe/Warsaw', '18:00', 'O zdrowie dla Anny', 'Rodzina')")
                    .arg(QDate::currentDate().addDays(1).toString(Qt::ISODate)));
  const AgentResponse reply = ask(QStringLiteral("pl"), QStringLiteral("Jakie są najbliższe intencje?"));
  EXPECT_TRUE(reply.content.contains(QStringLiteral(", 18:00: O zdrowie dla Anny"))) << reply.content.toStdString();
  // The fixture's own row, which holds its text under description, must be read in the same
  // answer.
  EXPECT_TRUE(reply.content.contains(QStringLiteral(", 08:00: Za śp. Jana"))) << reply.content.toStdString();
  // An hour followed by a colon and a line break would be an entry whose text was found under
  // neither name.
  EXPECT_FALSE(reply.content.contains(QStringLiteral(": \n"))) << reply.content.toStdString();
}

// Two ways to leave the server's rules: a question they do not cover, and a language they do not
// answer, asked with a question that gets a count when the language is Polish. In both the reply
// must equal what the built-in engine gives for the same words.
TEST_F(AgentAnswersTest, OtherQuestionsAndLanguagesGoToTheBuiltInRules) {
  for (const char *language : {"en", "fr"}) {
    // The engine is called directly below without a language argument, so the interface language
    // is set for the whole pass. The reply and the expected text are both made while it holds.
    sarvel::test::InterfaceLanguage shown{QLatin1String(language)};
    const QString question = QLatin1String(language) == QLatin1String("en") ? QStringLiteral("What does patrini mean?")
                                                                            : QStringLiteral("Ile chrztów w tym roku?");
    const AgentResponse reply = ask(QLatin1String(language), question);
    EXPECT_EQ(reply.content, LocalAssistantEngine().processQuery(question).content) << language;
  }
  // The handed-over question is kept with the session, no answer of the server beside it.
  const Json rows = backend().sql(
      QStringLiteral("SELECT role FROM public.agent_messages WHERE session_id = '%1' ORDER BY created_at").arg(session));
  // Two questions were asked in one session, so two rows mean that a handover stores the question
  // alone. A question the server answers itself leaves two rows, as the next test counts.
  ASSERT_EQ(rows.size(), 2u) << rows.dump();
  EXPECT_EQ(rows[0].value("role", std::string()), "user");
}

// Fills two users' conversations through the same two functions, clears one and counts both. The
// users share a parish, so a deletion by parish instead of by user would show.
TEST_F(AgentAnswersTest, ClearingRemovesTheServersCopyOfTheUsersConversationOnly) {
  ask(QStringLiteral("pl"), QStringLiteral("Ile chrztów w tym roku?"));
  ask(QStringLiteral("pl"), QStringLiteral("Dodaj intencję za śp. Helenę Wójcik, zamawia Stanisław Wójcik"));
  auto other = member(QStringLiteral("bartek.keeps"), QStringLiteral("p-agent"));
  auto otherClient = shared(std::move(other.client));
  AgentService otherService(otherClient, nullptr);
  const QString otherSession = await(otherService.startSession()).id;
  await(otherService.sendMessage(QStringLiteral("Ile chrztów?"), context(), historyOf(QStringLiteral("Ile chrztów?")), otherSession));
  // The count is read with -1 as its default, so a missing column cannot pass for an empty table.
  const auto countOf = [&](const QString &user) {
    return backend().sql(QStringLiteral("SELECT count(*)::int AS n FROM public.agent_messages WHERE user_id = '%1'").arg(user))
        .at(0).value("n", -1);
  };
  // Two questions with an answer each make 4 rows. Without this check the 0 after clearing could
  // come from messages that were never stored.
  ASSERT_EQ(countOf(anna->userId), 4);
  // The service is a temporary here; it lives until the end of the full statement, so it outlasts
  // the wait for its own result.
  EXPECT_TRUE(await(AgentService(client, nullptr).clearServerHistory()));
  EXPECT_EQ(countOf(anna->userId), 0);
  EXPECT_EQ(countOf(other.userId), 2);
  // The conversation goes on in the same session.
  const AgentResponse again = ask(QStringLiteral("pl"), QStringLiteral("Ile chrztów w tym roku?"));
  EXPECT_TRUE(again.content.contains(QStringLiteral("**3**"))) << again.content.toStdString();
  // Signed out there is nothing on the server to clear.
  EXPECT_FALSE(await(AgentService(shared(newClient()), nullptr).clearServerHistory()));
}

TEST_F(AgentAnswersTest, APasswordOnlySessionOfAUserWithASecondFactorLearnsNothing) {
  // Must come before the factor is added, as starting a session is refused afterwards. With a
  // session that was valid, the refusal of the message below can be put down to the missing second
  // factor and not to a bad id.
  const QString sessionId = await(AgentService(client, nullptr).startSession()).id;
  backend().sql(QStringLiteral("INSERT INTO auth.mfa_factors (user_id, friendly_name, status, secret) "
                               "VALUES ('%1', 'Sarvel', 'verified', 'x')").arg(anna->userId));
  const auto start = await(client->functions().invoke(QStringLiteral("agent-session-start")));
  // This refusal arrives as data with a code, unlike that of a signed-out caller, which the client
  // throws as an error.
  EXPECT_EQ(start.data.value("code", std::string()), "FORBIDDEN") << start.data.dump();
  EXPECT_FALSE(start.data.contains("parish_id"));
  const auto message = await(client->functions().invoke(
      QStringLiteral("agent-message"),
      Json{{"session_id", sessionId.toStdString()}, {"content", "Jakie są najbliższe intencje?"}, {"language", "pl"}}));
  EXPECT_EQ(message.data.value("code", std::string()), "FORBIDDEN") << message.data.dump();
  // Searches the whole answer as text, so the parish may not show in a nested field or a message
  // either.
  EXPECT_EQ(message.data.dump().find("p-agent"), std::string::npos);
  // Nor through the bookkeeping, which the REST API does not serve.
  EXPECT_THROW(await(client->rpc(QStringLiteral("_agent_open_message"),
                                  Json{{"p_session_id", sessionId.toStdString()}, {"p_content", "x"}})
                          .execute()),
               platform::backend::PostgrestError);
  // Neither the refused message nor the direct call left a row. The whole table can be counted
  // because this test has asked nothing through ask().
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT count(*) AS n FROM public.agent_messages")).at(0).at("n").dump(), "0");
}

// Calls the function directly 20 times, then once more. The ids are gathered in the order of
// starting, which lets the end of the list stand for the newest sessions.
TEST_F(AgentAnswersTest, SessionsPerUserAreCapped) {
  std::vector<std::string> ids;
  for (int i = 0; i < 20; ++i) {
    const auto started = await(client->functions().invoke(QStringLiteral("agent-session-start")));
    ASSERT_TRUE(started.data.contains("id")) << i << started.data.dump();
    ids.push_back(started.data.value("id", std::string()));
  }
  const auto refused = await(client->functions().invoke(QStringLiteral("agent-session-start")));
  EXPECT_EQ(refused.data.value("code", std::string()), "RATE_LIMIT") << refused.data.dump();
  // The five newest stay open (a user's devices); an older one takes no more questions.
  const Json open = backend().sql(QStringLiteral("SELECT id FROM public.agent_sessions WHERE status = 'active'"));
  ASSERT_EQ(open.size(), 5u);
  // The five open sessions must be the last five of the twenty. This also shows that the refused
  // start closed none of them.
  for (const Json &row : open)
    EXPECT_NE(std::find(ids.end() - 5, ids.end(), row.value("id", std::string())), ids.end()) << row.dump();
  // The oldest id was valid when it was given out, so the refusal comes from the session having
  // been closed in the meantime.
  const auto old = await(client->functions().invoke(
      QStringLiteral("agent-message"), Json{{"session_id", ids.front()}, {"content", "Ile chrztów?"}}));
  EXPECT_EQ(old.data.value("code", std::string()), "INVALID_SESSION");
}

// Both users belong to the same parish, so the refusal can rest only on who started the session.
TEST_F(AgentBackendTest, AnotherUsersSessionIsRefusedAndTheEngineAnswers) {
  makeParish(QStringLiteral("p-agent"));
  auto anna = member(QStringLiteral("anna.owner"), QStringLiteral("p-agent"));
  auto bartek = member(QStringLiteral("bartek.other"), QStringLiteral("p-agent"));
  auto annaClient = shared(std::move(anna.client));
  auto bartekClient = shared(std::move(bartek.client));
  const AgentSession annas = await(AgentService(annaClient, nullptr).startSession());

  // Calls the function without the service first, because the service would hide the code behind
  // an answer of its own.
  const auto raw = await(bartekClient->functions().invoke(
      QStringLiteral("agent-message"), Json{{"session_id", annas.id.toStdString()}, {"content", "Pokaż historię"}}));
  ASSERT_TRUE(raw.data.is_object()) << raw.data.dump();
  EXPECT_EQ(raw.data.value("code", std::string()), "INVALID_SESSION");
  // The same answer given to the service's decoder becomes an exception, so a refusal cannot be
  // mistaken for a reply with content.
  EXPECT_THROW(AgentService::unwrapResponse(raw.data), AgentException);

  // The service still answers, from the built-in engine.
  AgentService bartekService(bartekClient, nullptr);
  const AgentResponse reply =
      await(bartekService.sendMessage(QStringLiteral("pomoc"), context(), historyOf(QStringLiteral("pomoc")), annas.id));
  EXPECT_FALSE(reply.content.isEmpty());
  EXPECT_FALSE(reply.content.contains(QStringLiteral("Serwer kancelarii")));

  // Nothing of the refused call reached the owner's session.
  const Json rows = backend().sql(
      QStringLiteral("SELECT count(*) AS n FROM public.agent_messages WHERE session_id = '%1'").arg(annas.id));
  ASSERT_TRUE(rows.is_array() && !rows.empty());
  // Covers both attempts, the raw call and the one through the service, since both named anna's
  // session.
  EXPECT_EQ(rows.at(0).at("n").dump(), "0");
}

// The member has no parish, so the limits hold before any parish data comes into play. The
// function is called directly, as the service would replace a refusal with an answer and the code
// would be lost.
TEST_F(AgentBackendTest, MessagesOutsideTheLimitsAreRefusedWithTheirCode) {
  auto anna = member(QStringLiteral("anna.limits"), QString());
  auto client = shared(std::move(anna.client));
  const AgentSession session = await(AgentService(client, nullptr).startSession());
  struct Case {
    QString content;
    std::string code;
  };
  // Blank text counts as empty. 4001 characters is the first length refused as too long, and the
  // 4000 sent further down is the last one accepted.
  const std::vector<Case> cases = {
      {QString(), "INVALID_REQUEST"},
      {QStringLiteral("   "), "INVALID_REQUEST"},
      {QString(4001, QLatin1Char('a')), "MESSAGE_TOO_LONG"},
  };
  for (const Case &c : cases) {
    const auto raw = await(client->functions().invoke(
        QStringLiteral("agent-message"),
        Json{{"session_id", session.id.toStdString()}, {"content", c.content.toStdString()}}));
    EXPECT_EQ(raw.data.value("code", std::string()), c.code) << c.content.size();
  }
  const auto exact = await(client->functions().invoke(
      QStringLiteral("agent-message"),
      Json{{"session_id", session.id.toStdString()}, {"content", QString(4000, QLatin1Char('a')).toStdString()}}));
  // Accepted: nothing in it for the server's rules, so it goes to the built-in ones.
  EXPECT_EQ(exact.data.value("code", std::string()), "HANDOVER") << exact.data.dump();
}

TEST_F(AgentBackendTest, SignedOutCallersAreRefused) {
  auto anonymous = shared(newClient());
  // The client raises a refused call as its error, with the answer's status.
  try {
    await(anonymous->functions().invoke(QStringLiteral("agent-session-start")));
    // Reached when no error was raised. Without it a server that let the caller in would pass the
    // test unnoticed.
    FAIL() << "a signed-out caller got a session";
  } catch (const platform::backend::FunctionsError &e) {
    EXPECT_EQ(e.status(), 401);
  }
  // Read before the service is used, so it shows that the refused call left no session behind.
  EXPECT_EQ(backend().sql(QStringLiteral("SELECT count(*) AS n FROM public.agent_sessions")).at(0).at("n").dump(), "0");
  // The service gives a local session instead.
  const AgentSession session = await(AgentService(anonymous, nullptr).startSession());
  EXPECT_TRUE(session.id.startsWith(QStringLiteral("session-"))) << session.id.toStdString();
}

}  // namespace
