/*
 * Wraps a child widget and answers the undo and redo keys across the application. A key press goes
 * first to the focused text field, if it can be edited, and otherwise to the command history in
 * the provider container. The two never both act on one press.
 */
#include "core/widgets/buttons/global_undo_redo_shortcuts.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

#include "core/commands/command_history.h"
#include "core/commands/undo_redo_service.h"
#include "core/widgets/feedback/error_handlers.h"

namespace sarvel {
namespace {

// The focused text field's own undo or redo; false when the focus is elsewhere.
bool textFieldHandles(bool undo) {
  // This may be null, in which case the casts give null too and the history takes over.
  QWidget *focus = QApplication::focusWidget();
  if (auto *line = qobject_cast<QLineEdit *>(focus); line && !line->isReadOnly()) {
    undo ? line->undo() : line->redo();
    // The press counts as handled even if the field has nothing left to undo, so typing never
    // spills over into undoing a command.
    return true;
  }
  if (auto *text = qobject_cast<QTextEdit *>(focus); text && !text->isReadOnly()) {
    undo ? text->undo() : text->redo();
    return true;
  }
  if (auto *plain = qobject_cast<QPlainTextEdit *>(focus); plain && !plain->isReadOnly()) {
    undo ? plain->undo() : plain->redo();
    return true;
  }
  return false;
}

}  // namespace

GlobalUndoRedoShortcuts::GlobalUndoRedoShortcuts(platform::state::ProviderContainer &container, QWidget *child,
                                                 QWidget *parent)
    : QWidget(parent), container_(container), child_(child) {
  setObjectName(QStringLiteral("globalUndoRedoShortcuts"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  // The layout makes this widget the child's parent; a null child leaves only the shortcuts.
  if (child) layout->addWidget(child);

  // Ctrl and Meta both: on macOS Qt maps Cmd to Ctrl, so the two cover Cmd and Control there.
  const QKeySequence undoKeys[] = {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::META | Qt::Key_Z)};
  const QKeySequence redoKeys[] = {
      QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y),
      QKeySequence(Qt::META | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::META | Qt::Key_Y)};
  for (const QKeySequence &keys : undoKeys) {
    auto *s = new QShortcut(keys, this);
    // The keys work in whichever window of the application is active. A second live instance would
    // claim the same keys, and Qt then reports them as ambiguous instead of emitting activated.
    s->setContext(Qt::ApplicationShortcut);
    s->setAutoRepeat(true);
    connect(s, &QShortcut::activated, this, [this] { invoke(UndoIntent{}); });
  }
  for (const QKeySequence &keys : redoKeys) {
    auto *s = new QShortcut(keys, this);
    s->setContext(Qt::ApplicationShortcut);
    s->setAutoRepeat(true);
    connect(s, &QShortcut::activated, this, [this] { invoke(RedoIntent{}); });
  }
}

void GlobalUndoRedoShortcuts::invoke(UndoIntent) {
  // A read-only field does not stop the press here, so the history is undone even while such a
  // field has the focus.
  if (textFieldHandles(true)) return;
  ErrorHandlers::runDetached(runShowingFailure(window(), container_.notifier(commandHistoryProvider).undo()));
}

void GlobalUndoRedoShortcuts::invoke(RedoIntent) {
  if (textFieldHandles(false)) return;
  ErrorHandlers::runDetached(runShowingFailure(window(), container_.notifier(commandHistoryProvider).redo()));
}

}  // namespace sarvel
