/*
 * Fills an import environment with the dialogs and toasts of the page that started the run. The
 * page is held through a guarded pointer, so the functions see null once it is destroyed.
 * openProgress and closeProgress share one ProgressState: opening shows the dialog and subscribes
 * to the run's progress, each change rewrites the dialog, and closing ends both.
 * withListedRowErrors then replaces or wraps the summary functions, so it has to be applied after
 * withImportHandlerUi, which would otherwise overwrite them.
 */
#include "features/csv_import/import_handler_ui_env.h"

#include <QLocale>
#include <QPointer>
#include <QWidget>

#include "core/widgets/dialogs/modal_route.h"
#include "features/csv_import/import_feedback.h"
#include "features/csv_import/import_summary_dialog.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "features/csv_import/unified_import_dialog.h"

namespace sarvel {
namespace {

// The one progress dialog of a run and its subscription to the run's progress.
struct ProgressState {
  // Guarded pointers, since the route and dialog can be destroyed without closeProgress being
  // called.
  QPointer<ModalRoute> route;
  QPointer<UnifiedImportDialog> dialog;
  // Not owned. It must stay valid until closeProgress or the next openProgress has removed the
  // listener.
  platform::state::ValueNotifier<ImportProgress> *progress = nullptr;
  int listener = 0;
};

UnifiedImportDialog::Params paramsOf(const ImportProgress &p, const QString &registerName) {
  return {ImportProgressView::progressOf(p.saved, p.total), p.saved, p.total, registerName, p.message};
}

}  // namespace

ImportHandlerEnv withImportHandlerUi(ImportHandlerEnv env, QWidget *page, platform::state::ProviderContainer &container,
                                     QString registerName, ImportErrorDialog::DownloadTemplate downloadTemplate) {
  QPointer<QWidget> ctx(page);
  auto *ref = &container;
  // A page that exists but is hidden counts as not mounted.
  env.mounted = [ctx] { return ctx && ctx->isVisible(); };
  // The language is settled when the env is built, not at each dialog.
  env.language = ImportDialogI18n::langOf(QLocale());

  auto state = std::make_shared<ProgressState>();
  env.openProgress = [ctx, state, registerName](platform::state::ValueNotifier<ImportProgress> &progress) {
    // A second opening without a close between them first ends the old dialog and subscription.
    // The listener has to go before progress is overwritten, because its number belongs to the old
    // notifier.
    if (state->route) state->route->pop();
    if (state->progress) state->progress->removeListener(state->listener);
    state->progress = &progress;
    state->route = openToolkitDialog(
        ctx,
        [&](ModalRoute *) {
          auto *dialog = new UnifiedImportDialog(paramsOf(progress.value(), registerName));
          state->dialog = dialog;
          return dialog;
        },
        false, QStringLiteral("importProgress"));
    // The run skips closeProgress once the page is gone; the dialog must not outlive the page.
    if (ctx && state->route) {
      QPointer<ModalRoute> route = state->route;
      // The route is the receiver, so the connection disappears with it and a dialog already
      // closed is not popped again.
      QObject::connect(ctx, &QObject::destroyed, route, [route] {
        if (route) route->pop();
      });
    }
    // The run owns the progress and outlives the subscription: closeProgress ends it.
    std::weak_ptr<ProgressState> weak = state;
    state->listener = progress.addListener([weak, registerName] {
      const auto s = weak.lock();
      // A change that arrives after the dialog is gone, or after closeProgress has cleared
      // progress, is ignored.
      if (s && s->dialog && s->progress) s->dialog->setParams(paramsOf(s->progress->value(), registerName));
    });
  };
  // May be called twice: the first call clears progress and route, so the second finds nothing to
  // remove or close.
  env.closeProgress = [state] {
    if (state->progress) state->progress->removeListener(state->listener);
    state->progress = nullptr;
    if (state->route) state->route->pop();
    state->route = nullptr;
  };
  env.showSummary = [ctx](QString label, ImportStats stats) -> QCoro::Task<ImportSummaryAction> {
    return ImportSummaryDialog::show(ctx, label, stats);
  };
  env.showShortSummary = [ctx, ref](QString label, ImportStats stats) { showImportSummary(ctx, *ref, label, stats); };
  // With the page gone, ctx is null and showImportErrorDialog completes at once, so the run is not
  // left waiting.
  env.showImportError = [ctx, ref, downloadTemplate](QString label, std::exception_ptr error) -> QCoro::Task<> {
    auto showing = showImportErrorDialog(ctx, *ref, label, error, downloadTemplate);
    co_await showing;
  };
  // The two toasts go straight to SarvelToast, without the silent check that showImportSummary
  // makes for the short summary.
  env.toastError = [ctx](QString message) { SarvelToast::error(ctx, message); };
  env.toastSuccess = [ctx](QString message, qint64 durationMs) { SarvelToast::success(ctx, message, durationMs); };
  return env;
}

// rowErrors must not be null. It is shared with the page's reading and looked at only when a
// summary is shown, so rows added after this call still count.
ImportHandlerEnv withListedRowErrors(ImportHandlerEnv env, QWidget *page, std::shared_ptr<const QStringList> rowErrors) {
  QPointer<QWidget> context(page);
  env.showSummary = [context, rowErrors](QString what, ImportStats stats) -> QCoro::Task<ImportSummaryAction> {
    // The stats are a copy, so the run's own counts stay as they were. With 2 errors from the run
    // and 3 refused rows the dialog shows 5.
    stats.errors += int(rowErrors->size());
    auto showing = ImportSummaryDialog::show(context, what, stats, *rowErrors);
    co_return co_await showing;
  };
  if (env.showShortSummary) {
    // The earlier function is copied out first, because the new one stored in the same field calls
    // it.
    const auto shortSummary = env.showShortSummary;
    env.showShortSummary = [shortSummary, rowErrors](QString what, ImportStats stats) {
      stats.errors += int(rowErrors->size());
      shortSummary(what, stats);
    };
  }
  return env;
}

}  // namespace sarvel
