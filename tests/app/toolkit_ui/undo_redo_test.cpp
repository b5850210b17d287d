/*
 * Checks undo and redo as the user reaches them, through the arrow buttons and the keyboard,
 * against the command history kept in a ProviderContainer. Commands write "do" and "undo" lines
 * into a log, which shows what ran and in which order, while tooltips and enabled states show what
 * the buttons took from the history. Undo and redo are coroutines, so a click or key only starts
 * them and the tests turn the event loop until an effect appears. Delays run on the virtual clock
 * and end only when a test advances it. The shortcut tests extend the bar's fixture with a window
 * in which keyboard focus decides who gets the key.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "core/widgets/buttons/global_undo_redo_shortcuts.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;
using platform::state::ProviderContainer;

namespace {

struct UndoRedoBarTest : ::testing::Test {
  ProviderContainer container;
  QStringList log;
  test::VirtualTime time;
  // Returns once the command's action has finished, so its "do" line is already in the log. The
  // delay does not slow this call; it applies when the command is undone.
  void execute(const QString &label, qint64 undoDelayMs = 0) {
    test::await(container.notifier(commandHistoryProvider).execute(test::loggedCommand(label, &log, undoDelayMs)));
  }
};

}  // namespace

TEST_F(UndoRedoBarTest, EnabledStatesTooltipsAndClicks) {
  int after = 0;
  // The counter rises when an undo or redo started from the bar is complete, which gives the tests
  // something to wait for.
  UndoRedoBar bar(container, [&] { ++after; });
  bar.show();
  auto *undo = bar.findChild<UndoRedoButton *>("undoButton");
  auto *redo = bar.findChild<UndoRedoButton *>("redoButton");
  ASSERT_TRUE(undo && redo);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());
  EXPECT_EQ(undo->toolTip(), "Brak akcji do cofnięcia");
  EXPECT_EQ(redo->toolTip(), "Brak akcji do ponowienia");

  execute(QStringLiteral("Dodano ofiarę"));
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->toolTip(), "Cofnij (Ctrl+Z)\nDodano ofiarę");
  EXPECT_FALSE(redo->isEnabled());

  TestInput::mouseClick(undo, Qt::LeftButton);
  ASSERT_TRUE(test::processEventsUntil([&] { return after == 1; }));
  EXPECT_EQ(log, (QStringList{"do Dodano ofiarę", "undo Dodano ofiarę"}));
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
  EXPECT_EQ(redo->toolTip(), "Ponów (Ctrl+Shift+Z)\nDodano ofiarę");

  TestInput::mouseClick(redo, Qt::LeftButton);
  ASSERT_TRUE(test::processEventsUntil([&] { return after == 2; }));
  EXPECT_EQ(log.last(), "do Dodano ofiarę");
  EXPECT_TRUE(undo->isEnabled());
  // A disabled button does not react.
  TestInput::mouseClick(redo, Qt::LeftButton);
  // There is no event to wait for when nothing should happen, so the loop gets a few turns in
  // which a wrong reaction would show in the counter.
  test::settle();
  EXPECT_EQ(after, 2);
}

TEST_F(UndoRedoBarTest, UnlabelledCommandGetsTheGeneralText) {
  // Executed before the bar exists, so the bar must read the history as it stands and not rely on
  // later changes. The empty label is replaced by a general sentence on the second line.
  execute(QString());
  UndoRedoBar bar(container);
  EXPECT_EQ(bar.undoButton()->toolTip(), "Cofnij (Ctrl+Z)\nCofa ostatnią wykonaną akcję");
}

TEST_F(UndoRedoBarTest, ASecondTapWhileBusyDoesNothing) {
  execute(QStringLiteral("A"));
  // Undoing B takes 1000 ms of virtual time, which keeps the button busy for as long as the test
  // does not move the clock.
  execute(QStringLiteral("B"), 1000);
  UndoRedoBar bar(container);
  bar.show();
  auto *undo = bar.undoButton();
  TestInput::mouseClick(undo, Qt::LeftButton);
  test::settle();
  EXPECT_TRUE(undo->busy());
  EXPECT_EQ(undo->cursor().shape(), Qt::ArrowCursor);
  // A second click that was queued or accepted would go on to undo A, and the log would end with
  // "undo A".
  TestInput::mouseClick(undo, Qt::LeftButton);
  test::settle();
  time.advance(1000);
  ASSERT_TRUE(test::processEventsUntil([&] { return !undo->busy(); }));
  EXPECT_EQ(log, (QStringList{"do A", "do B", "undo B"})) << "only one undo ran";
  EXPECT_TRUE(undo->isEnabled()) << "A is still there to undo";
  EXPECT_EQ(undo->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(UndoRedoBarTest, AFailingActionClearsBusyAndReachesTheCaller) {
  UndoRedoButton button(WidgetIcon::undo);
  button.setAction([]() -> QCoro::Task<> {
    co_await platform::system::delay(10);
    throw std::runtime_error("nie wyszło");
  });
  bool caught = false;
  // The coroutine reaches its captures through this lambda object, so the lambda needs a name and
  // must live until the coroutine has ended.
  auto run = [&]() -> QCoro::Task<> {
    try {
      auto pressed = button.press();
      co_await pressed;
    } catch (const std::runtime_error &) {
      caught = true;
    }
  };
  auto running = run();
  // True without any event processing, because the coroutine runs straight on to its first
  // suspension, the 10 ms delay.
  EXPECT_TRUE(button.busy());
  time.advance(10);
  ASSERT_TRUE(test::processEventsUntil([&] { return caught; }));
  EXPECT_FALSE(button.busy());
}

namespace {

// The window is a member of the derived fixture and is therefore destroyed before the container in
// the base, which its shortcut widget uses.
struct ShortcutTest : UndoRedoBarTest {
  QWidget window;
  QLineEdit *field = nullptr;
  QPushButton *elsewhere = nullptr;
  void SetUp() override {
    auto *content = new QWidget;
    auto *layout = new QVBoxLayout(content);
    field = new QLineEdit(content);
    field->setObjectName("field");
    elsewhere = new QPushButton("x", content);
    elsewhere->setObjectName("elsewhere");
    layout->addWidget(field);
    layout->addWidget(elsewhere);
    auto *outer = new QVBoxLayout(&window);
    // The shortcut widget wraps the content, so both the text field and the button lie inside it
    // and differ only in what they do with the key.
    outer->addWidget(new GlobalUndoRedoShortcuts(container, content, &window));
    // Focus takes effect only in an active window, so without this the key tests could not direct
    // keys by focus.
    test::activate(window);
  }
  void press(QWidget *target, QKeyCombination keys) {
    target->setFocus();
    TestInput::keyClick(target, keys.key(), keys.keyboardModifiers());
    test::settle();
  }
  bool canUndo() { return container.read(commandHistoryProvider).canUndo(); }
};

}  // namespace

TEST_F(ShortcutTest, CtrlZInATextFieldUndoesTheTextElsewhereTheCommand) {
  execute(QStringLiteral("Dodano ofiarę"));
  field->setFocus();
  TestInput::keyClicks(field, "abc");
  press(field, Qt::CTRL | Qt::Key_Z);
  EXPECT_EQ(field->text(), "");
  EXPECT_TRUE(canUndo()) << "the field kept the key";
  // The field's text is already empty here. Even with nothing left to undo, the field must not let
  // the key through to the history.
  press(field, Qt::META | Qt::Key_Z);
  EXPECT_TRUE(canUndo()) << "the Meta variant also stays with the field";

  // The same keys with the focus on a button reach the history. The undo is asynchronous, hence
  // the wait.
  press(elsewhere, Qt::CTRL | Qt::Key_Z);
  ASSERT_TRUE(test::processEventsUntil([&] { return !canUndo(); }));
  EXPECT_EQ(log.last(), "undo Dodano ofiarę");
}

TEST_F(ShortcutTest, EveryBindingReachesTheHistory) {
  struct Case {
    QKeyCombination keys;
    bool undo;
  } cases[] = {{Qt::CTRL | Qt::Key_Z, true},
               {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, false},
               {Qt::META | Qt::Key_Z, true},
               {Qt::CTRL | Qt::Key_Y, false},
               {Qt::META | Qt::Key_Z, true},
               {Qt::META | Qt::SHIFT | Qt::Key_Z, false},
               {Qt::META | Qt::Key_Z, true},
               {Qt::META | Qt::Key_Y, false}};
  execute(QStringLiteral("A"));
  for (const Case &c : cases) {
    press(elsewhere, c.keys);
    // With a single command in the history, canUndo() is false after an undo and true after a
    // redo, so the wait ends when it differs from the case's flag.
    ASSERT_TRUE(test::processEventsUntil([&] { return canUndo() != c.undo; }))
        << QKeySequence(c.keys).toString().toStdString();
  }
  EXPECT_EQ(log.count("undo A"), 4);
  // One "do" from the first execution and four from the redos.
  EXPECT_EQ(log.count("do A"), 5);
}

// Two pages of one window, each with its arrows: a page's arrows show and move
// the commands made on it, the keys the whole history's latest.
TEST_F(ShortcutTest, EachPagesArrowsShowItsOwnCommands) {
  auto *pages = new QStackedWidget;
  auto *baptisms = new UndoRedoBar(container);
  baptisms->setPage("baptisms");
  auto *intentions = new UndoRedoBar(container);
  intentions->setPage("intentions");
  pages->addWidget(baptisms);
  pages->addWidget(intentions);
  window.layout()->addWidget(pages);
  test::settle();
  // No page is passed along: the command belongs to the page shown at the time, so the switch to
  // the other page has to come between the two calls.
  execute("Dodano chrzest");
  pages->setCurrentWidget(intentions);
  test::settle();
  execute("Dodano intencję");

  EXPECT_EQ(baptisms->undoButton()->toolTip(), "Cofnij (Ctrl+Z)\nDodano chrzest");
  EXPECT_EQ(intentions->undoButton()->toolTip(), "Cofnij (Ctrl+Z)\nDodano intencję");

  pages->setCurrentWidget(baptisms);
  test::settle();
  TestInput::mouseClick(baptisms->undoButton(), Qt::LeftButton);
  // The log holds two "do" lines so far, so a size of 3 means that the undo has run.
  ASSERT_TRUE(test::processEventsUntil([&] { return log.size() == 3; }));
  EXPECT_EQ(log.last(), "undo Dodano chrzest") << "the page's own command, not the latest";
  EXPECT_FALSE(baptisms->undoButton()->isEnabled());
  EXPECT_EQ(baptisms->redoButton()->toolTip(), "Ponów (Ctrl+Shift+Z)\nDodano chrzest");
  EXPECT_TRUE(intentions->undoButton()->isEnabled());
  EXPECT_FALSE(intentions->redoButton()->isEnabled()) << "nothing of the intentions was undone";

  // Ctrl+Z still takes the history's latest command, wherever it was made.
  press(elsewhere, Qt::CTRL | Qt::Key_Z);
  ASSERT_TRUE(test::processEventsUntil([&] { return log.size() == 4; }));
  EXPECT_EQ(log.last(), "undo Dodano intencję");
  EXPECT_EQ(intentions->redoButton()->toolTip(), "Ponów (Ctrl+Shift+Z)\nDodano intencję");
  // The intention was undone last, yet the baptism page's arrow redoes the baptism; a page can
  // step over commands of another page in both directions.
  TestInput::mouseClick(baptisms->redoButton(), Qt::LeftButton);
  ASSERT_TRUE(test::processEventsUntil([&] { return log.size() == 5; }));
  EXPECT_EQ(log.last(), "do Dodano chrzest");
  EXPECT_TRUE(intentions->redoButton()->isEnabled()) << "the intention is still there to redo";
}
