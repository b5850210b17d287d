#pragma once

// The settings' informational dialogs are shown and awaited to their close;
// what they answer is not used.

#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {

// Ends when the dialog shown closes; one coroutine for every such dialog.
QCoro::Task<> settingsDialogClosed(QCoro::Task<std::optional<bool>> shown);

}  // namespace sarvel
