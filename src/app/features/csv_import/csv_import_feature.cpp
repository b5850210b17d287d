/*
 * Puts the CSV import behind the register lists' import hook: the stored coroutine builds a
 * handler environment in layers, each taking the previous one, and then awaits the import with it.
 */
#include "features/csv_import/csv_import_feature.h"

#include "core/composition/feature_registry.h"
#include "core/registers/ui/register_import.h"
#include "features/csv_import/import_handler_data_env.h"
#include "features/csv_import/import_handler_ui_env.h"
#include "features/csv_import/import_summary_dialog.h"
#include "features/csv_import/universal_import_handler.h"

namespace sarvel {

namespace {

// Parameters by value: the run outlives the page that started it.
QCoro::Task<> csvImportRegisterRun(RegisterImportRun run) {
  ImportHandlerEnv env;
  env.mounted = run.mounted;
  if (run.withOfficeData) env = withImportHandlerData(env, *run.container);
  env = withImportHandlerUi(env, run.page, *run.container, run.label, run.downloadTemplate);
  // Comes last because it wraps what the earlier steps have built; without run.rowErrors the
  // environment stays as the UI step left it.
  if (run.rowErrors) env = withListedRowErrors(env, run.page, run.rowErrors);
  auto importing = UniversalImportHandler::importData<RegisterRecord>(env, run.label, run.load, run.assignParish,
                                                                      run.storeBatch, run.afterImport);
  co_await importing;
}

}  // namespace

void registerCsvImportFeature(FeatureRegistry &registry) {
  registry.hooks().importRegisterRecords = csvImportRegisterRun;
}

}  // namespace sarvel
