#pragma once

// The application's one command history: undo stack (oldest first) and redo
// stack (most recently undone first), at most 50 commands together.
// The history is emptied whenever the database scope changes.
//
// Operations run one at a time: a second undo issued while the first still
// awaits its command waits for it, so two quick undos undo two commands.
// A failing command leaves the state exactly as it was.
//
// Each command is tagged with the page shown when it was recorded. The undo
// and redo arrows of a page show and move that page's own latest command; the
// keyboard keeps undoing the whole history's latest.

#include <memory>
#include <optional>
#include <vector>

#include "core/commands/async_mutex.h"
#include "core/commands/undoable_command.h"
#include "platform/state/provider_container.h"

namespace sarvel {

using CommandPtr = std::shared_ptr<UndoableCommand>;

struct CommandHistoryState {
  std::vector<CommandPtr> undoStack;
  std::vector<CommandPtr> redoStack;

  bool canUndo() const { return !undoStack.empty(); }
  bool canRedo() const { return !redoStack.empty(); }
  std::optional<QString> undoLabel() const;
  std::optional<QString> redoLabel() const;

  // The same for the commands of one page (an empty page: the whole history).
  CommandPtr nextUndoOn(const QString &page) const;
  CommandPtr nextRedoOn(const QString &page) const;
  bool canUndoOn(const QString &page) const { return nextUndoOn(page) != nullptr; }
  bool canRedoOn(const QString &page) const { return nextRedoOn(page) != nullptr; }

  friend bool operator==(const CommandHistoryState &a, const CommandHistoryState &b) {
    return a.undoStack == b.undoStack && a.redoStack == b.redoStack;
  }
};

class CommandHistoryNotifier : public platform::state::Notifier<CommandHistoryState>,
                               public std::enable_shared_from_this<CommandHistoryNotifier> {
 public:
  static constexpr std::size_t kMaxCommands = 50;

  CommandHistoryState build() override;

  // Runs the command, then records it.
  QCoro::Task<> execute(CommandPtr command);
  // Records a command whose change has already been made (an import).
  void push(CommandPtr command);
  // The latest command, or the latest of the page when one is named.
  QCoro::Task<> undo(QString page = QString());
  QCoro::Task<> redo(QString page = QString());
  // The page now shown; the commands recorded from now on belong to it.
  void setCurrentPage(const QString &page) { currentPage_ = page; }
  const QString &currentPage() const { return currentPage_; }
  // Forgets everything (a new database scope: nobody undoes another user's records).
  void clear();

 private:
  void record(const CommandPtr &command, const QString &page);

  AsyncMutex gate_;
  // Bumped by clear(): an operation in flight across a clear writes nothing.
  quint64 generation_ = 0;
  QString currentPage_;
};

extern const platform::state::NotifierProvider<CommandHistoryNotifier> commandHistoryProvider;

}  // namespace sarvel
