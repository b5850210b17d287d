#include "features/ocr/ocr_feature.h"

#include "core/composition/feature_registry.h"
#include "features/ocr/data/record_scan_service.h"
#include "features/ocr/data/uploaded_scans_history_service.h"
#include "core/composition/shell_hooks.h"
#include "features/ocr/presentation/dialogs/uploaded_scans_archive_dialog.h"
#include "platform/state/tasks.h"
#include "features/ocr/presentation/pages/ocr_test_page.h"
#include "features/ocr/presentation/providers/ocr_providers.h"
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"

namespace sarvel {

void registerOcrFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution ocr;
  ocr.feature = QStringLiteral("ocrTest");
  ocr.pages.emplace_back(QStringLiteral("OcrTestPage"),
                         [](platform::state::ProviderContainer &c, const platform::router::RouteState &) -> QWidget * {
                           return new OcrTestPage(c);
                         });
  // The archive's decrypted scans and parish keys stay in memory only while their user is signed in.
  ocr.userBoundProviders.push_back(&uploadedScansHistoryServiceProvider);
  // So is the last recognition, with the names and the text it read.
  ocr.userBoundProviders.push_back(&parishRecordProcessNotifierProvider);
  registry.add(std::move(ocr));
  registry.hooks().recordRecognition = &makeOcrRecognitionService;
  registry.hooks().scanRecords = &pickAndProcessBatchOcr;
  shellHooks().showUploadedScansArchive = [](QWidget *context) {
    if (auto *container = platform::state::ProviderContainer::global())
      platform::state::detach(UploadedScansArchiveDialog::show(context, *container));
  };
}

}  // namespace sarvel
