/*
 * Starts the whole application shell and checks that its undo and redo key bindings enclose the
 * routed pages and drive the shared command history.
 */
#include <gtest/gtest.h>

#include "app/shell/shell_fixture.h"
#include "core/widgets/buttons/global_undo_redo_shortcuts.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;

TEST(SarvelAppUndo, TheRootObjectBindsTheHistoryAroundEveryPage) {
  test::ShellHarness h;
  SarvelApp &app = h.start(QSize(1200, 800));
  auto *shortcuts = app.findChild<GlobalUndoRedoShortcuts *>();
  ASSERT_TRUE(shortcuts);
  EXPECT_TRUE(shortcuts->isAncestorOf(h.router().view())) << "the pages sit inside the bindings";
  QStringList log;
  test::await(h.container().notifier(commandHistoryProvider).execute(test::loggedCommand("Dodano ofiarę", &log)));
  test::activate(app);
  app.setFocus();
  // Undo and redo finish asynchronously, so events are pumped until the history's state changes.
  // The log then proves that the command itself ran again, not just that the flag flipped.
  TestInput::keyClick(&app, Qt::Key_Z, Qt::ControlModifier);
  ASSERT_TRUE(test::processEventsUntil([&] { return !h.container().read(commandHistoryProvider).canUndo(); }));
  TestInput::keyClick(&app, Qt::Key_Y, Qt::MetaModifier);
  ASSERT_TRUE(test::processEventsUntil([&] { return h.container().read(commandHistoryProvider).canUndo(); }));
  EXPECT_EQ(log, (QStringList{"do Dodano ofiarę", "undo Dodano ofiarę", "do Dodano ofiarę"}));
}
