/*
 * Runs, reverses and repeats commands one at a time and keeps the two stacks in step with what
 * succeeded. execute, undo and redo share one shape: take gate_, remember generation_, await the
 * command, write the new state only on success and with generation_ unchanged, release the gate,
 * then rethrow a failure. push and clear do not take the gate, so the stacks may differ after an
 * await.
 */
#include "core/commands/command_history.h"

#include <algorithm>

#include "core/services/security/user_scope_controller.h"
#include "platform/state/tasks.h"

namespace sarvel {

const platform::state::NotifierProvider<CommandHistoryNotifier> commandHistoryProvider{"commandHistoryProvider"};

std::optional<QString> CommandHistoryState::undoLabel() const {
  if (undoStack.empty()) return std::nullopt;
  return undoStack.back()->label();
}

std::optional<QString> CommandHistoryState::redoLabel() const {
  if (redoStack.empty()) return std::nullopt;
  return redoStack.front()->label();
}

namespace {
// A command recorded while no page was shown belongs to every page.
bool commandOnPage(const CommandPtr &command, const QString &page) {
  return page.isEmpty() || command->page().isEmpty() || command->page() == page;
}
}  // namespace

// Searches from the newest end: with A on page x and then B on page y, page x gives A although B
// is newer, and an empty page gives B.
CommandPtr CommandHistoryState::nextUndoOn(const QString &page) const {
  for (auto it = undoStack.rbegin(); it != undoStack.rend(); ++it)
    if (commandOnPage(*it, page)) return *it;
  return nullptr;
}

CommandPtr CommandHistoryState::nextRedoOn(const QString &page) const {
  for (const auto &command : redoStack)
    if (commandOnPage(command, page)) return command;
  return nullptr;
}

CommandHistoryState CommandHistoryNotifier::build() {
  // Another user (or none) means another database: nothing of the previous
  // scope may be undone there.
  ref().watch(currentDatabaseScopeProvider);
  // A rebuild counts as a clear: a command still running for the previous scope then finds another
  // number and is not recorded.
  ++generation_;
  return {};
}

void CommandHistoryNotifier::record(const CommandPtr &command, const QString &page) {
  if (command->page().isEmpty()) command->setPage(page);
  auto undoStack = state().undoStack;
  undoStack.push_back(command);
  // With 51 commands the erased range ends at index 1, so just the oldest goes.
  if (undoStack.size() > kMaxCommands)
    undoStack.erase(undoStack.begin(), undoStack.end() - static_cast<std::ptrdiff_t>(kMaxCommands));
  setState({std::move(undoStack), {}});
}

void CommandHistoryNotifier::push(CommandPtr command) { record(command, currentPage_); }

void CommandHistoryNotifier::clear() {
  ++generation_;
  setState({});
}

QCoro::Task<> CommandHistoryNotifier::execute(CommandPtr command) {
  auto self = shared_from_this();
  // The page where the change was asked for, whatever is shown once it is made.
  const QString page = currentPage_;
  co_await gate_.lock();
  // Read once the gate is held: a clear while this call was still queued does not keep its command
  // out of the history, one during the command does.
  const auto generation = generation_;
  auto failureAttempt = platform::state::attempt([command] { return command->execute(); });
  const std::exception_ptr failure = (co_await failureAttempt).error();
  if (!failure && generation == generation_ && mounted()) record(command, page);
  // The state must be written by now: unlock() resumes the next waiter inside this call, and that
  // waiter may read the stacks at once. The rethrow comes later, since leaving with the gate held
  // would block later callers.
  gate_.unlock();
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<> CommandHistoryNotifier::undo(QString page) {
  auto self = shared_from_this();
  co_await gate_.lock();
  // Chosen only with the gate held, so a queued second undo sees the stacks the first one left.
  CommandPtr command = mounted() ? state().nextUndoOn(page) : nullptr;
  if (!command) {
    gate_.unlock();
    co_return;
  }
  const auto generation = generation_;
  auto failureAttempt = platform::state::attempt([command] { return command->undo(); });
  const std::exception_ptr failure = (co_await failureAttempt).error();
  if (!failure && generation == generation_ && mounted()) {
    // A push may have landed meanwhile; move exactly this command.
    auto next = state();
    auto it = std::find(next.undoStack.rbegin(), next.undoStack.rend(), command);
    // base() of a reverse iterator points one element later: for B in A, B, C, it.base() is C and
    // std::next(it).base() is B.
    if (it != next.undoStack.rend()) next.undoStack.erase(std::next(it).base());
    next.redoStack.insert(next.redoStack.begin(), command);
    // Moving a command keeps the total. It grows only if pushes had already dropped this command
    // from a full undo stack: 50 plus 1 makes 51, and the oldest goes.
    while (next.undoStack.size() + next.redoStack.size() > kMaxCommands && !next.undoStack.empty())
      next.undoStack.erase(next.undoStack.begin());
    setState(std::move(next));
  }
  gate_.unlock();
  if (failure) std::rethrow_exception(failure);
}

QCoro::Task<> CommandHistoryNotifier::redo(QString page) {
  auto self = shared_from_this();
  co_await gate_.lock();
  CommandPtr command = mounted() ? state().nextRedoOn(page) : nullptr;
  if (!command) {
    gate_.unlock();
    co_return;
  }
  const auto generation = generation_;
  auto failureAttempt = platform::state::attempt([command] { return command->execute(); });
  const std::exception_ptr failure = (co_await failureAttempt).error();
  if (!failure && generation == generation_ && mounted()) {
    auto next = state();
    auto it = std::find(next.redoStack.begin(), next.redoStack.end(), command);
    if (it != next.redoStack.end()) {
      next.redoStack.erase(it);
      next.undoStack.push_back(command);
      setState(std::move(next));
    } else {
      // A push meanwhile emptied the redo stack; the change was made, so it is recorded.
      record(command, command->page());
    }
  }
  gate_.unlock();
  if (failure) std::rethrow_exception(failure);
}

}  // namespace sarvel
