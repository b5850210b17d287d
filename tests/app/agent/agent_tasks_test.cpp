// The task parser and the task list.

#include <gtest/gtest.h>

#include "core/services/platform/platform_providers.h"
#include "features/agent/application/agent_task_provider.h"
#include "features/agent/domain/agent_task_parser.h"
#include "platform/storage/preferences.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using P = AgentTaskParser;

// Runs whole sentences through parseTasks(), so cutting, title clean-up and the detectors for
// category, priority and page are tested together. Each sentence must yield exactly one task.
TEST(AgentTaskParser, SegmentsTitlesAndDetectors) {
  struct Case {
    const char *text;
    const char *title;
    AgentTaskCategory category;
    AgentTaskPriority priority;
    const char *route;  // "" for none
  };
  // In the first row the opening "Zanotuj:" is dropped and the rest gets a capital letter; in the
  // fifth the dash goes in the same way. The other titles come through unchanged.
  const Case cases[] = {
      {"Zanotuj: zadzwonić do organisty", "Zadzwonić do organisty", AgentTaskCategory::liturgia, AgentTaskPriority::p2Wazne, ""},
      {"Jutro przygotować chrzest dla Kowalskiego", "Jutro przygotować chrzest dla Kowalskiego", AgentTaskCategory::daruzavare,
       AgentTaskPriority::p2Wazne, "/baptisms"},
      {"Pilnie dzisiaj remont dachu", "Pilnie dzisiaj remont dachu", AgentTaskCategory::gospodarcze, AgentTaskPriority::p1Pilne, ""},
      {"Zapłacić fakturę", "Zapłacić fakturę", AgentTaskCategory::daruzavare, AgentTaskPriority::p3Standard, ""},
      {"- notatka", "Notatka", AgentTaskCategory::ogolne, AgentTaskPriority::p4Notatka, ""},
      {"Spotkanie z młodzieżą przed komunią", "Spotkanie z młodzieżą przed komunią", AgentTaskCategory::duszpasterstwo,
       AgentTaskPriority::p3Standard, "/first-communions"},
  };
  for (const Case &c : cases) {
    const auto tasks = P::parseTasks(QString::fromUtf8(c.text));
    // Stops the test on a wrong count, since the lines below index the first task.
    ASSERT_EQ(tasks.size(), 1u) << c.text;
    EXPECT_EQ(tasks[0].title, QString::fromUtf8(c.title)) << c.text;
    EXPECT_EQ(tasks[0].category, c.category) << c.text;
    EXPECT_EQ(tasks[0].priority, c.priority) << c.text;
    // A task without a page is turned into an empty text, so that one comparison serves rows with
    // and without a route.
    EXPECT_EQ(tasks[0].actionTarget.value_or(QString()), QString::fromUtf8(c.route)) << c.text;
  }
  const auto organist = P::parseTasks(QStringLiteral("Zanotuj: zadzwonić do organisty"));
  // The description keeps the words as typed when the title had to be changed. Where the title
  // already equals the text, as with "Jutro przygotować…" below, there is none.
  EXPECT_EQ(organist[0].description, QStringLiteral("zadzwonić do organisty"));
  EXPECT_FALSE(organist[0].dueDate);
  EXPECT_FALSE(P::parseTasks(QStringLiteral("Jutro przygotować chrzest dla Kowalskiego"))[0].description);
}

TEST(AgentTaskParser, HowTextIsCut) {
  EXPECT_TRUE(P::parseTasks(QStringLiteral("   ")).empty());
  // An opening phrase with nothing after it leaves no task.
  EXPECT_TRUE(P::parseTasks(QStringLiteral("Proszę:")).empty());
  // Three lines give three tasks: once the text has several lines these alone are the cuts, and
  // the semicolon in the second stays inside its task. In the single line below the semicolon does
  // cut.
  EXPECT_EQ(P::parseTasks(QStringLiteral("Kupić wino oraz świece\nZadzwonić; pilnie\nSprawdzić akt")).size(), 3u);
  const auto two = P::parseTasks(QStringLiteral("Kupić wino; zamówić świece"));
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[1].category, AgentTaskCategory::gospodarcze);
  // A comma never separates tasks here, though it may shorten a title, as shown further down.
  EXPECT_EQ(P::parseTasks(QStringLiteral("kupić wino, zamówić świece")).size(), 1u);
  // The full stop after the digit is a sentence break: "1" is skipped but keeps its place in the ids.
  const auto numbered = P::parseTasks(QStringLiteral("1. Sprawdzić akt"));
  ASSERT_EQ(numbered.size(), 1u);
  // Ids count pieces from zero: the skipped "1" was piece 0, so the remaining task ends in "_1".
  EXPECT_TRUE(numbered[0].id.endsWith(QStringLiteral("_1")));
  // With several lines the number and its full stop stay with their line, so there are two tasks
  // and not a stray "1".
  const auto lines = P::parseTasks(QStringLiteral("1. Sprawdzić akt\n2) Zamówić świece"));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].title, QStringLiteral("Zamówić świece"));
  EXPECT_EQ(lines[1].description, QStringLiteral("2) Zamówić świece"));
  const QString longTitle = QStringLiteral("Przygotować dokumenty do kurii diecezjalnej, w tym sprawozdanie roczne i wykaz "
                                           "wszystkich sakramentów");
  // A title this long is cut at its first comma, because what stands before it is long enough to
  // serve as a title.
  EXPECT_EQ(P::cleanupTitle(longTitle), QStringLiteral("Przygotować dokumenty do kurii diecezjalnej"));
  const QString shortHead = QStringLiteral("Zadzwonić, bo trzeba koniecznie ustalić termin spotkania z radą parafialną i z "
                                           "przedstawicielami wspólnot");
  // Here the part before the comma is the single word "Zadzwonić", too short to say what the task
  // is, so the full text is kept.
  EXPECT_EQ(P::cleanupTitle(shortHead), shortHead);
}

TEST(AgentTaskParser, DueDates) {
  // The clock is passed in, so the results do not depend on the day of the run. 18 December 2026
  // is a Friday.
  const QDateTime friday(QDate(2026, 12, 18), QTime(9, 15), Qt::LocalTime);
  // "Today" means 18:00 and "tomorrow" 12:00, whatever the hour of the clock given.
  EXPECT_EQ(*P::detectDueDate(QStringLiteral("dzisiaj"), friday), QDateTime(friday.date(), QTime(18, 0), Qt::LocalTime));
  EXPECT_EQ(*P::detectDueDate(QStringLiteral("jutro"), friday), QDateTime(QDate(2026, 12, 19), QTime(12, 0), Qt::LocalTime));
  // A weekday that is also today's means the next one, seven days on, and never today. From
  // Saturday the 19th the same words reach the 25th as well, six days on.
  EXPECT_EQ(P::detectDueDate(QStringLiteral("W piątek spotkanie"), friday)->date(), QDate(2026, 12, 25));
  EXPECT_EQ(P::detectDueDate(QStringLiteral("W piątek spotkanie"), friday.addDays(1))->date(), QDate(2026, 12, 25));
  EXPECT_FALSE(P::detectDueDate(QStringLiteral("kiedyś"), friday));
}

TEST(AgentTaskRecords, JsonReadingRules) {
  // Neither code is a known one. They fall back to the general category and the standard priority,
  // and the missing creation time is filled in.
  Json j = json::parse(QByteArray(R"({"id":"a","title":"T","category":"inne","priority":"pilne"})"));
  const AgentTask t = AgentTask::fromJson(j);
  EXPECT_EQ(t.category, AgentTaskCategory::ogolne);
  EXPECT_EQ(t.priority, AgentTaskPriority::p3Standard);
  EXPECT_TRUE(t.createdAt.isValid());
  // A value of the wrong kind is treated more strictly than an unknown code: a number as due date
  // throws.
  j["dueDate"] = 5;
  EXPECT_THROW(AgentTask::fromJson(j), std::exception);
  // Uses t, which was read before the number was put into j.
  const AgentTask back = AgentTask::fromJson(t.toJson());
  EXPECT_EQ(back.id, t.id);
  // Compared in milliseconds, so the test asks for the same instant and not for the same form of
  // date.
  EXPECT_EQ(back.createdAt.toMSecsSinceEpoch(), t.createdAt.toMSecsSinceEpoch());
}

// The title repeats the id, and created is in milliseconds since the epoch, so small numbers such
// as 1 and 5 are enough to set which task is newer.
AgentTask task(const char *id, AgentTaskPriority p, std::optional<QDateTime> due, qint64 created, bool done = false,
               AgentTaskCategory c = AgentTaskCategory::liturgia) {
  AgentTask t;
  t.id = QString::fromLatin1(id);
  t.title = t.id;
  t.priority = p;
  t.dueDate = due;
  t.createdAt = QDateTime::fromMSecsSinceEpoch(created);
  t.isCompleted = done;
  t.category = c;
  return t;
}

TEST(AgentTaskRecords, ViewSortAndCounts) {
  const QDateTime now(QDate(2026, 12, 17), QTime(10, 0), Qt::LocalTime);
  AgentTaskState s;
  // The tasks are listed out of order on purpose of the check: no two neighbours in the result may
  // owe their place to the input alone.
  s.tasks = {task("later", AgentTaskPriority::p2Wazne, now.addDays(7), 1), task("none-old", AgentTaskPriority::p2Wazne, {}, 1),
             task("none-new", AgentTaskPriority::p2Wazne, {}, 5), task("soon", AgentTaskPriority::p2Wazne, now.addDays(1), 1),
             task("urgent", AgentTaskPriority::p1Pilne, {}, 1),
             task("done", AgentTaskPriority::p1Pilne, {}, 1, true),
             task("done-other", AgentTaskPriority::p1Pilne, {}, 1, true, AgentTaskCategory::ogolne)};
  QStringList order;
  for (const auto &t : s.filteredTasks()) order << t.id;
  // Open tasks only. Priority comes first, so "urgent" leads without a date; then the earlier due
  // date, with undated tasks last; among those the newer goes first, 5 before 1.
  EXPECT_EQ(order, (QStringList{"urgent", "soon", "later", "none-new", "none-old"}));
  EXPECT_EQ(s.pendingCount(), 5);
  // There are three tasks of the top priority, but the two finished ones do not count.
  EXPECT_EQ(s.p1Count(), 1);
  s.showCompletedOnly = true;
  s.categoryFilter = AgentTaskCategory::liturgia;
  // Both filters apply together: of the two finished tasks, "done-other" falls out by its
  // category.
  ASSERT_EQ(s.filteredTasks().size(), 1u);
  EXPECT_EQ(s.filteredTasks()[0].id, QStringLiteral("done"));
  // Still 5 while the view shows finished tasks only, so the count is taken from the full list and
  // not from what is displayed.
  EXPECT_EQ(s.pendingCount(), 5);
}

struct AgentTaskListTest : ::testing::Test {
  // Kept outside the container and declared before it: the container's initialiser needs it, and a
  // second container can read what the first one stored.
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<platform::state::ProviderContainer> container = std::make_unique<platform::state::ProviderContainer>(
      std::vector<platform::state::Override>{
          preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs))});
  // Looked up at each call, because a test may replace the container and a notifier kept from the
  // old one would no longer be valid.
  AgentTaskNotifier &notifier() { return container->notifier(agentTaskProvider); }
};

TEST_F(AgentTaskListTest, ChangesAreKeptAndComeBack) {
  notifier().addTasks({task("a", AgentTaskPriority::p3Standard, {}, 1), task("b", AgentTaskPriority::p3Standard, {}, 1)});
  notifier().addTasks({task("c", AgentTaskPriority::p3Standard, {}, 1), task("d", AgentTaskPriority::p3Standard, {}, 1),
                       task("c", AgentTaskPriority::p3Standard, {}, 1)});
  QStringList ids;
  for (const auto &t : container->read(agentTaskProvider).tasks) ids << t.id;
  // A new batch goes in front of the earlier tasks and keeps its own order, and the repeated id
  // "c" is stored twice.
  EXPECT_EQ(ids, (QStringList{"c", "d", "c", "a", "b"}));
  notifier().toggleCompleted(QStringLiteral("c"));
  // Changes go by id and reach each task that has it, so both entries "c" are now completed;
  // deleting "c" then takes both away, and 5 tasks become 3.
  EXPECT_EQ(container->read(agentTaskProvider).completedCount(), 2);
  notifier().deleteTask(QStringLiteral("c"));
  EXPECT_EQ(container->read(agentTaskProvider).tasks.size(), 3u);
  // A new container (the next start) reads the stored list.
  container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
      preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs))});
  EXPECT_EQ(container->read(agentTaskProvider).tasks.size(), 3u);
  // The stored list is there at the first read, with no loading state left to wait for.
  EXPECT_FALSE(container->read(agentTaskProvider).isLoading);
}

TEST_F(AgentTaskListTest, AnUnreadableStoreGivesAnEmptyList) {
  const QString key = QString::fromLatin1(AgentTaskNotifier::kStorageKey) + QStringLiteral(".guest");
  // Written before the provider is first read, as the list is loaded at that point. The text is
  // valid JSON, but its task has no id and cannot be read.
  prefs->setString(key, QStringLiteral("[{\"title\":\"no id\"}]"));
  EXPECT_TRUE(container->read(agentTaskProvider).tasks.empty());
  // Failing to read must not overwrite: the stored text stays exactly as it was, and the empty
  // list exists only in memory.
  EXPECT_EQ(prefs->getString(key), QStringLiteral("[{\"title\":\"no id\"}]"));
}

}  // namespace
}  // namespace sarvel
