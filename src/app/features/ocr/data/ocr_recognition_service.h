#pragma once

// The forms' and lists' recogniser over the OCR client: the scan read from
// its file (at most 25 MiB), the endpoint resolved once per service, and an
// error status of the OCR server turned into the text the caller shows.

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/scan/record_scan_service.h"

namespace sarvel {

class OcrRemoteDataSource;
struct ParishOcrContext;

class OcrRecognitionService : public RecordRecognitionService {
 public:
  using ClientLoader = std::function<QCoro::Task<std::shared_ptr<OcrRemoteDataSource>>()>;
  explicit OcrRecognitionService(ClientLoader loader);

  QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                ScanRecognitionContext context) override;

  static ParishOcrContext ocrContextFor(const ScanRecognitionContext &context);

 private:
  ClientLoader loader_;
};

}  // namespace sarvel
