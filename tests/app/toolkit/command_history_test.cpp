/*
 * Drives the command history through a provider container and compares its undo and redo stacks
 * with a log that the commands write. The stacks show what the history recorded, the log shows
 * which callbacks really ran and in what order. Each fixture test gets its own container and log,
 * while the user scope controller is shared by the whole process and has to be put back. Tests
 * about overlapping operations run on virtual time, so waits end only when the test advances the
 * clock.
 */
#include <gtest/gtest.h>

#include "core/commands/command_history.h"
#include "core/services/security/user_scope_controller.h"
#include "support/test_support.h"
#include "toolkit_test_util.h"

using namespace sarvel;
using platform::state::ProviderContainer;
using platform::system::delay;

namespace {

// A command over a shared log: execute appends "+name", undo appends "-name".
struct Log {
  QStringList entries;
};

// The log is held by shared pointer in both callbacks, so it lives as long as the command does.
// With no wait given, the callbacks never suspend.
CommandPtr makeCommand(std::shared_ptr<Log> log, const QString &name, qint64 waitMs = 0, bool failUndo = false,
                       bool failExecute = false) {
  return std::make_shared<AddCommand<int>>(
      name,
      [log, name, waitMs, failExecute]() -> QCoro::Task<> {
        // The wait comes before the throw and before the log entry, so a step that is still
        // running or has failed has left nothing in the log. Captures belong to the closure and
        // not to the coroutine, so the closure must outlive the wait.
        if (waitMs > 0) co_await delay(waitMs);
        if (failExecute) throw std::runtime_error("execute failed");
        log->entries << "+" + name;
      },
      [log, name, waitMs, failUndo]() -> QCoro::Task<> {
        if (waitMs > 0) co_await delay(waitMs);
        if (failUndo) throw std::runtime_error("undo failed");
        log->entries << "-" + name;
      });
}

// Keeps the order of the stack it is given; the two stacks are ordered differently, as the tests
// below show.
QStringList labels(const std::vector<CommandPtr> &stack) {
  QStringList out;
  for (const auto &c : stack) out << c->label();
  return out;
}

class CommandHistoryTest : public ::testing::Test {
 protected:
  ProviderContainer container;
  CommandHistoryNotifier &history() { return container.notifier(commandHistoryProvider); }
  // Returns a copy, so a state saved before an operation can be compared with the one after it.
  CommandHistoryState state() { return container.read(commandHistoryProvider); }
  std::shared_ptr<Log> log = std::make_shared<Log>();
};

}  // namespace

// With a limit of 50, the 51st command pushes out the oldest, "1", which leaves "2" at the front
// and "51" as the next to undo.
TEST_F(CommandHistoryTest, KeepsTheLastFiftyOfFiftyOne) {
  for (int i = 1; i <= 51; ++i) test::await(history().execute(makeCommand(log, QString::number(i))));
  const auto s = state();
  ASSERT_EQ(s.undoStack.size(), 50u);
  EXPECT_EQ(s.undoStack.front()->label(), "2");
  EXPECT_EQ(s.undoLabel(), "51");
  // Ten more undos than there are commands: the surplus ones must find an empty stack and do
  // nothing.
  for (int i = 0; i < 60; ++i) test::await(history().undo());
  EXPECT_FALSE(state().canUndo());
  EXPECT_EQ(state().redoStack.size(), 50u);
  EXPECT_FALSE(log->entries.contains("-1")) << "the first command can no longer be undone";
}

// The undo stack runs from oldest to newest, the redo stack from most recently undone to earliest
// undone. Undoing "c" and then "b" therefore gives {"b", "c"}, and redo takes "b" from the front.
TEST_F(CommandHistoryTest, UndoRedoOrderingAndNewCommandEmptiesRedo) {
  test::await(history().execute(makeCommand(log, "a")));
  test::await(history().execute(makeCommand(log, "b")));
  test::await(history().execute(makeCommand(log, "c")));
  test::await(history().undo());
  test::await(history().undo());
  EXPECT_EQ(labels(state().undoStack), QStringList{"a"});
  EXPECT_EQ(labels(state().redoStack), (QStringList{"b", "c"})) << "most recently undone first";
  EXPECT_EQ(state().redoLabel(), "b");

  test::await(history().redo());
  EXPECT_EQ(labels(state().undoStack), (QStringList{"a", "b"}));
  EXPECT_EQ(labels(state().redoStack), QStringList{"c"}) << "redo stack as it was before the last undo";

  // At this point "c" is still waiting for redo, so the push has something to discard. The log
  // gains no "+import", since push records a command whose work was already done elsewhere.
  history().push(makeCommand(log, "import"));
  EXPECT_EQ(labels(state().undoStack), (QStringList{"a", "b", "import"}));
  EXPECT_FALSE(state().canRedo());
  EXPECT_EQ(log->entries, (QStringList{"+a", "+b", "+c", "-c", "-b", "+b"})) << "push does not run the command";
}

TEST_F(CommandHistoryTest, EmptyHistoryUndoAndRedoChangeNothing) {
  test::await(history().undo());
  test::await(history().redo());
  EXPECT_EQ(state(), CommandHistoryState{});
  EXPECT_EQ(state().undoLabel(), std::nullopt);
  EXPECT_EQ(state().redoLabel(), std::nullopt);
}

// A failure must reach the caller and still leave both stacks alone: a failed undo keeps its
// command on the undo stack, and a failed execute adds none.
TEST_F(CommandHistoryTest, FailingCommandLeavesTheStateAsItWas) {
  test::await(history().execute(makeCommand(log, "ok")));
  test::await(history().execute(makeCommand(log, "stubborn", 0, /*failUndo=*/true)));
  const auto before = state();

  EXPECT_EQ(test::awaitError(history().undo()), "undo failed");
  EXPECT_EQ(state(), before);
  EXPECT_EQ(test::awaitError(history().execute(makeCommand(log, "broken", 0, false, /*failExecute=*/true))),
            "execute failed");
  EXPECT_EQ(state(), before) << "a failed command is not recorded";
  // The gate was released: later operations still run.
  history().clear();
  test::await(history().execute(makeCommand(log, "after")));
  EXPECT_EQ(state().undoLabel(), "after");
}

// Both undos are asked for before either has finished. The second must choose its command only
// after the first has moved "slower" to the redo stack; choosing at once would undo "slower" twice
// and never touch "slow".
TEST_F(CommandHistoryTest, TwoQuickUndosUndoTwoDifferentCommands) {
  test::VirtualTime time;
  test::await(history().execute(makeCommand(log, "first", 0)));
  // Pushed rather than executed, so the 100 ms waits are spent only in the undos and the log has
  // no "+slow".
  history().push(makeCommand(log, "slow", 100));
  history().push(makeCommand(log, "slower", 100));
  auto one = history().undo();
  auto two = history().undo();
  EXPECT_FALSE(one.isReady());
  time.advance(100);
  EXPECT_TRUE(one.isReady());
  EXPECT_FALSE(two.isReady()) << "the second undo waits for the first";
  // The second undo starts its own 100 ms wait when the first ends, so it is ready at 200 and not
  // at 100.
  time.advance(100);
  EXPECT_TRUE(two.isReady());
  EXPECT_EQ(log->entries, (QStringList{"+first", "-slower", "-slow"}));
  EXPECT_EQ(labels(state().redoStack), (QStringList{"slow", "slower"}));
}

TEST_F(CommandHistoryTest, ClearDuringARunningUndoRecordsNothingOfTheOldScope) {
  test::VirtualTime time;
  history().push(makeCommand(log, "previous user", 50));
  auto undo = history().undo();
  // The undo is suspended in its wait here. When it ends at 50 ms it must not put its command on
  // the redo stack, because the history was cleared in the meantime.
  history().clear();
  time.advance(50);
  ASSERT_TRUE(undo.isReady());
  EXPECT_EQ(state(), CommandHistoryState{});
}

TEST_F(CommandHistoryTest, AChangeOfDatabaseScopeEmptiesTheHistory) {
  // The subscription is held until the end of the test, so the provider has a listener when the
  // scope changes.
  auto sub = container.listen(commandHistoryProvider, [](const auto &, const auto &) {});
  test::await(history().execute(makeCommand(log, "a")));
  test::await(history().execute(makeCommand(log, "b")));
  test::await(history().undo());
  // Both stacks must hold something first, or the comparison with an empty state would prove
  // nothing for one of them.
  ASSERT_TRUE(state().canUndo() && state().canRedo());
  UserScopeController::instance().updateUserId(QString("another-user"));
  EXPECT_EQ(state(), CommandHistoryState{});
  test::await(history().undo());
  EXPECT_EQ(log->entries, (QStringList{"+a", "+b", "-b"})) << "nothing of the previous user is undone";
  // The controller outlives this test, so the user id is taken back for the tests that run after
  // it.
  UserScopeController::instance().updateUserId(std::nullopt);
}

// Execute hands the delete callback the ids made from the items, while undo hands the restore
// callback the items themselves: {4, 9} is deleted as "id-4" and "id-9" and restored as 4 and 9.
TEST(Commands, BulkDeleteAndUpdateCallTheirCallbacks) {
  QStringList deleted;
  std::vector<int> restored;
  BulkDeleteCommand<int> bulk(
      {4, 9}, [](const int &v) { return QString("id-%1").arg(v); },
      [&](const QStringList &ids) -> QCoro::Task<> {
        deleted = ids;
        co_return;
      },
      [&](const std::vector<int> &items) -> QCoro::Task<> {
        restored = items;
        co_return;
      });
  EXPECT_EQ(bulk.label(), "Usunięto 2 rekordów");
  test::await(bulk.execute());
  EXPECT_EQ(deleted, (QStringList{"id-4", "id-9"}));
  test::await(bulk.undo());
  EXPECT_EQ(restored, (std::vector<int>{4, 9}));
  // A label given explicitly replaces the one built from the number of items.
  BulkDeleteCommand<int> named({1}, [](const int &) { return QString(); },
                               [](const QStringList &) -> QCoro::Task<> { co_return; },
                               [](const std::vector<int> &) -> QCoro::Task<> { co_return; }, QString("Usunięto chrzest"));
  EXPECT_EQ(named.label(), "Usunięto chrzest");

  QStringList applied;
  ProviderContainer container;
  auto &history = container.notifier(commandHistoryProvider);
  // The old value comes before the new one. Execute and redo apply the new value and undo applies
  // the old, so one callback serves all three.
  test::await(history.execute(std::make_shared<UpdateCommand<QString>>("Zmieniono", "stare", "nowe",
                                                                       [&](const QString &v) -> QCoro::Task<> {
                                                                         applied << v;
                                                                         co_return;
                                                                       })));
  test::await(history.undo());
  test::await(history.redo());
  EXPECT_EQ(applied, (QStringList{"nowe", "stare", "nowe"}));
}
