#pragma once

// Reading register entries from scanned or photographed pages. The
// recognition itself sits behind RecordRecognitionService (an OCR server or
// another engine); the two entry points here are what the register pages
// and forms call: one file into one form, or several scans into the list.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/scan/parish_record_dto.h"
#include "platform/state/provider_container.h"

class QWidget;

namespace sarvel {

struct ScanRecognitionContext {
  QString languageCode = QStringLiteral("pl");
  QString parishId;
  QString parishName;
  QString parishCity;
  // One record for a form, not a page of them.
  bool singleRecord = false;
};

struct ScanRecognitionOutcome {
  std::vector<ParishRecordDto> records;
  // The recogniser's own refusal, e.g. an unreadable page.
  std::optional<QString> errorText;
};

class RecordRecognitionService {
 public:
  virtual ~RecordRecognitionService() = default;
  // Recognises one file for the register code ("chrzest", "slub", ...); throws when the file cannot be processed.
  virtual QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                        ScanRecognitionContext context) = 0;
};

// No recogniser is configured in this build: every recognition ends with an error text.
class UnconfiguredRecognitionService : public RecordRecognitionService {
 public:
  QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                ScanRecognitionContext context) override;
};

extern const platform::state::Provider<std::shared_ptr<RecordRecognitionService>> recordRecognitionServiceProvider;

// One file (pdf, jpg, jpeg, png, webp) as one record of the register: the
// callback gets the first recognised record; failures are shown here.
QCoro::Task<> pickAndProcessSingleRecordOcr(QWidget *context, platform::state::ProviderContainer &container,
                                            std::function<void(const ParishRecordDto &)> onRecord,
                                            QString registerCode);

// Several scans, recognised with a progress display and reviewed; saving in
// the review waits for the callback with the records the user kept.
QCoro::Task<> pickAndProcessBatchOcr(QWidget *context, platform::state::ProviderContainer &container,
                                     std::function<QCoro::Task<>(std::vector<ParishRecordDto>)> onRecords,
                                     QString parishId, QString registerCode);

}  // namespace sarvel
