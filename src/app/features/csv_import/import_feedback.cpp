/*
 * Turns the results and failures of import and export runs into toasts and dialogs. The three show
 * functions are called directly with a context and return early when silent holds; the failures
 * among them are reduced to text first, to tell a cancellation from a real error.
 * installToolkitFeedback fills the shared ShellHooks so that callers who know only the hooks reach
 * the same toasts, error translator and error dialog.
 */
#include "features/csv_import/import_feedback.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "core/error/database_error_handler.h"
#include "core/error/exceptions.h"
#include "core/providers/test_mode_provider.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/composition/feedback.h"
#include "core/composition/shell_hooks.h"
#include "core/utils/test_environment.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

bool onScreen(const QWidget *w) { return w && w->isVisible(); }

// The shell's test-mode flag together with the test environment switch.
bool silent(platform::state::ProviderContainer &ref) { return isTestEnvironment() || ref.read(testModeProvider); }

// The switch has no default, so a compiler can warn when a new ToastKind is not handled; a value
// outside the enum ends as info.
SarvelToastType typeOf(ToastKind kind) {
  switch (kind) {
    case ToastKind::success: return SarvelToastType::success;
    case ToastKind::info: return SarvelToastType::info;
    case ToastKind::warning: return SarvelToastType::warning;
    case ToastKind::error: return SarvelToastType::error;
  }
  return SarvelToastType::info;
}

// The frame's hooks carry no context: the active window stands in for it.
QWidget *activeContext() {
  // There is no active window while another application has the focus. The last visible top-level
  // window is then taken, and the result is null when none is visible.
  if (QWidget *w = QApplication::activeWindow()) return w;
  QWidget *last = nullptr;
  for (QWidget *w : QApplication::topLevelWidgets())
    if (w->isVisible()) last = w;
  return last;
}

}  // namespace

void showImportSummary(QWidget *context, platform::state::ProviderContainer &ref, const QString &label,
                       const ImportStats &s) {
  if (silent(ref)) return;
  // Skipped records are not among the counts handed to the message.
  const FeedbackMessage m = importSummaryMessage(label, ImportCounts{s.inserted, s.updated, s.errors, s.duplicates});
  SarvelToast::info(context, m.text, m.durationMs);
}

QCoro::Task<> showImportErrorDialog(QWidget *context, platform::state::ProviderContainer &ref, QString label,
                                    std::exception_ptr error, ImportErrorDialog::DownloadTemplate downloadTemplate) {
  // All checks run before the first suspension, so context and ref are not used after the wait,
  // when either may be gone. A null context counts as off screen.
  if (silent(ref) || importErrorIsCancellation(describeError(error)) || !onScreen(context)) co_return;
  auto showing = ImportErrorDialog::show(context, label, error, std::move(downloadTemplate));
  co_await showing;
}

void showExportError(QWidget *context, platform::state::ProviderContainer &ref, const QString &label,
                     const std::exception_ptr &error) {
  if (silent(ref)) return;
  const QString text = describeError(error);
  // An empty result marks a cancelled export. Otherwise only its presence matters, because the
  // text shown is built from the parsed error below.
  const auto silent = exportErrorMessage(label, text);
  if (!silent) return;
  const QString message = DatabaseErrorHandler::parse(error, label).message;
  SarvelToast::error(context, QCoreApplication::translate("ImportFeedback", "Błąd eksportu %1: %2").arg(label, message));
}

void installToolkitFeedback() {
  // The hooks are shared by the whole process, so installing again replaces the earlier functions
  // instead of adding to them.
  ShellHooks &h = shellHooks();
  h.showToast = [](ToastKind kind, const QString &message, int durationMs) {
    SarvelToast::show(activeContext(), message, typeOf(kind), std::nullopt, {}, durationMs);
  };
  h.hideCurrentSnackBar = [] { SarvelToast::hideCurrentBar(); };
  h.friendlyErrorMessage = [](const QString &errorText, const QString &label) {
    return DatabaseErrorHandler::parse(errorText, label).message;
  };
  h.showImportErrorDialog = [](QWidget *context, const QString &label, const QString &errorText,
                               std::function<void()> retry) {
    // The dialog takes one optional action, a coroutine, so a plain retry callback is wrapped in
    // one that finishes at once. Without a retry the function stays empty.
    ImportErrorDialog::DownloadTemplate download;
    if (retry)
      download = [retry]() -> QCoro::Task<> {
        retry();
        co_return;
      };
    // The hook returns nothing to wait on, so the dialog's task runs detached.
    ErrorHandlers::runDetached(ImportErrorDialog::show(context, label, DatabaseErrorHandler::parse(
                                                                          errorText, label,
                                                                          QCoreApplication::translate("ImportFeedback", "Asystent importu: %1").arg(label)),
                                                       download));
  };
}

}  // namespace sarvel
