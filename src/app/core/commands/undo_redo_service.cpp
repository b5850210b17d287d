/*
 * Offers the last undo from a toast and turns a failed undo or redo into a log line and an error
 * toast. The toast's action can run long after the call that showed it, so it carries what it
 * needs and checks that the container still exists.
 */
#include "core/commands/undo_redo_service.h"

#include <QPointer>
#include <QWidget>

#include "core/commands/command_history.h"
#include "core/error/exceptions.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

const platform::state::Provider<std::shared_ptr<UndoRedoService>> undoRedoServiceProvider(
    "undoRedoServiceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<UndoRedoService>(ref.container()); });

QCoro::Task<> runShowingFailure(QWidget *context, QCoro::Task<> step) {
  // Becomes null if the widget is destroyed during the await; the failure is then only logged.
  QPointer<QWidget> shown(context);
  QString message;
  try {
    co_await step;
    co_return;
  } catch (const AppError &e) {
    message = e.message();
  } catch (const std::exception &e) {
    message = QString::fromUtf8(e.what());
  } catch (...) {
    message = QStringLiteral("Nieznany błąd");
  }
  platform::system::printLine(QStringLiteral("[Undo] ") + message);
  if (shown) SarvelToast::error(shown, message);
}

namespace {
// The toast's action does not wait; a failing undo is shown, not lost silently.
QCoro::Task<> undoDetached(QPointer<QWidget> context, std::shared_ptr<CommandHistoryNotifier> history) {
  // Both arguments are coroutine parameters held by value, so the history stays alive until the
  // undo ends.
  co_await runShowingFailure(context, history->undo());
}
}  // namespace

QCoro::Task<> UndoRedoService::undo() { co_await container_->notifier(commandHistoryProvider).undo(); }

void UndoRedoService::showUndoSnackBar(QWidget *context, const QString &message) {
  // The raw container pointer cannot tell whether its target is gone; this token can, and is
  // tested before the pointer is used.
  std::weak_ptr<bool> alive = container_->lifetime();
  auto *container = container_;
  QPointer<QWidget> shown(context);
  SarvelToast::undo(context, message, [alive, container, shown] {
    if (alive.expired()) return;
    platform::state::detach(undoDetached(shown, container->notifier(commandHistoryProvider).shared_from_this()));
  });
}

}  // namespace sarvel
