#pragma once

// The interface half of the import handler's environment, from the page
// that started the import: whether it is still on screen, the language, the
// progress and summary dialogs, the error dialog and the toasts. The data
// half (parish, safety copy, synchronisation) is filled elsewhere.

#include <QStringList>
#include <memory>

#include "features/csv_import/universal_import_handler.h"
#include "features/csv_import/import_error_dialog.h"

class QWidget;

namespace sarvel::platform::state {
class ProviderContainer;
}

namespace sarvel {

// registerName is the phrase the import run is started with ("chrztów");
// downloadTemplate, when given, is offered by the error dialog.
ImportHandlerEnv withImportHandlerUi(ImportHandlerEnv env, QWidget *page, platform::state::ProviderContainer &container,
                                     QString registerName, ImportErrorDialog::DownloadTemplate downloadTemplate = {});

// The summaries list the rows the reading refused, as rowErrors holds them when
// the summary comes (the page's reading fills it), and count them as errors.
ImportHandlerEnv withListedRowErrors(ImportHandlerEnv env, QWidget *page, std::shared_ptr<const QStringList> rowErrors);

}  // namespace sarvel
