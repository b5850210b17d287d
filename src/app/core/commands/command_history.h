#pragma once

// The application's one command history: undo stack (oldest first) and redo
// stack (most recently undone first), at most 50 commands together.
// The history is emptied whenever the database scope changes.
//
// Operations run one at a time: a second undo issued while the first still
// awaits its command waits for it, so two quick undos undo two commands.
// A failing command leaves the state exactly as it was.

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
  QCoro::Task<> undo();
  QCoro::Task<> redo();
  // Forgets everything (a new database scope: nobody undoes another user's records).
  void clear();

 private:
  void record(const CommandPtr &command);

  AsyncMutex gate_;
  // Bumped by clear(): an operation in flight across a clear writes nothing.
  quint64 generation_ = 0;
};

extern const platform::state::NotifierProvider<CommandHistoryNotifier> commandHistoryProvider;

}  // namespace sarvel
