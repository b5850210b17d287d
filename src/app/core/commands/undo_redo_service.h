#pragma once

// Shows the undo toast and undoes the last command of the history.

#include <QString>
#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

class UndoRedoService {
 public:
  explicit UndoRedoService(platform::state::ProviderContainer &container) : container_(&container) {}
  // The undo toast: action "Cofnij", 4 seconds; choosing it undoes (not awaited).
  void showUndoSnackBar(QWidget *context, const QString &message);
  QCoro::Task<> undo();

 private:
  platform::state::ProviderContainer *container_;
};

extern const platform::state::Provider<std::shared_ptr<UndoRedoService>> undoRedoServiceProvider;

// Runs an undo or a redo of the history; a failure is logged and shown on
// screen over context (while it lives), never lost silently.
QCoro::Task<> runShowingFailure(QWidget *context, QCoro::Task<> step);

}  // namespace sarvel
