#include "core/commands/undo_redo_service.h"

#include "core/commands/command_history.h"
#include "core/widgets/sarvel_toast.h"
#include "platform/system/log.h"

namespace sarvel {

const platform::state::Provider<std::shared_ptr<UndoRedoService>> undoRedoServiceProvider(
    "undoRedoServiceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<UndoRedoService>(ref.container()); });

namespace {
// The toast's action does not wait; a failing undo is reported, not lost silently.
QCoro::Task<> undoDetached(std::shared_ptr<CommandHistoryNotifier> history) {
  try {
    co_await history->undo();
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[Undo] ") + QString::fromUtf8(e.what()));
  }
}
}  // namespace

QCoro::Task<> UndoRedoService::undo() { co_await container_->notifier(commandHistoryProvider).undo(); }

void UndoRedoService::showUndoSnackBar(QWidget *context, const QString &message) {
  std::weak_ptr<bool> alive = container_->lifetime();
  auto *container = container_;
  SarvelToast::undo(context, message, [alive, container] {
    if (alive.expired()) return;
    undoDetached(container->notifier(commandHistoryProvider).shared_from_this());
  });
}

}  // namespace sarvel
