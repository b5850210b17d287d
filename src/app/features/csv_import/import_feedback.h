#pragma once

// The feedback of the import and export runs through the toolkit's toasts
// and dialogs, and the shell hooks that route the frame's own feedback here.
// Each is silent in the test environment.

#include <QString>
#include <exception>
#include <qcoro/qcorotask.h>

#include "core/domain/import_record.h"
#include "features/csv_import/import_error_dialog.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

// The information toast "Zaimportowano …" for 5 seconds.
void showImportSummary(QWidget *context, platform::state::ProviderContainer &ref, const QString &label,
                       const ImportStats &stats);
// The import error dialog; completes when it closes. Nothing for a
// cancelled choice of file or a context no longer on screen.
QCoro::Task<> showImportErrorDialog(QWidget *context, platform::state::ProviderContainer &ref, QString label,
                                    std::exception_ptr error, ImportErrorDialog::DownloadTemplate downloadTemplate = {});
// The error toast "Błąd eksportu …"; nothing when the user cancelled.
void showExportError(QWidget *context, platform::state::ProviderContainer &ref, const QString &label,
                     const std::exception_ptr &error);

// Connects the frame's feedback hooks to the toasts, the error translator
// and the import error dialog.
void installToolkitFeedback();

}  // namespace sarvel
