#pragma once

// The forms' and lists' recogniser over the OCR client: the scan read from
// its file (at most 25 MiB), the endpoint resolved once per service, and an
// error status of the OCR server turned into the text the caller shows. A
// single record goes through the shared recognition state when one is given;
// a page of a batch whose answer holds text but no records is split by the
// segmenter.

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/ocr/data/record_scan_service.h"

namespace sarvel {

class OcrRemoteDataSource;
struct OcrRequest;
struct ParishOcrContext;
struct ParishRecordProcessState;

class OcrRecognitionService : public RecordRecognitionService {
 public:
  using ClientLoader = std::function<QCoro::Task<std::shared_ptr<OcrRemoteDataSource>>()>;
  // One recognition through the shared state, giving its final state.
  using SingleRunner =
      std::function<QCoro::Task<ParishRecordProcessState>(OcrRequest, QString registerCode, ParishOcrContext)>;
  using ContextResolver = std::function<QCoro::Task<ScanRecognitionContext>(QString parishId)>;
  explicit OcrRecognitionService(ClientLoader loader, SingleRunner single = {}, ContextResolver batchContext = {});

  QCoro::Task<ScanRecognitionOutcome> recognise(QString filePath, QString registerCode,
                                                ScanRecognitionContext context) override;
  QCoro::Task<ScanRecognitionContext> batchContext(QString parishId) override;

  static ParishOcrContext ocrContextFor(const ScanRecognitionContext &context);
  static ScanRecognitionContext scanContextOf(const ParishOcrContext &context);

 private:
  ClientLoader loader_;
  SingleRunner single_;
  ContextResolver batchContext_;
};

}  // namespace sarvel
