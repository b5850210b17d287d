#include "features/ocr/data/ocr_recognition_service.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/models/ocr_models.h"

namespace sarvel {

OcrRecognitionService::OcrRecognitionService(ClientLoader loader) : loader_(std::move(loader)) {}

ParishOcrContext OcrRecognitionService::ocrContextFor(const ScanRecognitionContext &c) {
  ParishOcrContext context;
  context.languageCode = c.languageCode.isEmpty() ? QStringLiteral("pl") : c.languageCode;
  if (!c.parishId.isEmpty()) context.parishId = c.parishId;
  if (!c.parishName.isEmpty()) context.parishName = c.parishName;
  if (!c.parishCity.isEmpty()) {
    if (c.singleRecord)
      context.city = c.parishCity;
    else
      context.addressCity = c.parishCity;
  }
  context.singleRecordMode = c.singleRecord;
  context.maxRecords = c.singleRecord ? 1 : 8;
  return context;
}

QCoro::Task<ScanRecognitionOutcome> OcrRecognitionService::recognise(QString filePath, QString registerCode,
                                                                     ScanRecognitionContext scanContext) {
  ScanRecognitionOutcome outcome;
  QFile file(filePath);
  if (QFileInfo(filePath).size() > OcrRemoteDataSourceImpl::kMaxUploadBytes) {
    outcome.errorText = QString::fromUtf8(OcrUploadTooLarge().what());
    co_return outcome;
  }
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the file cannot be read");
  OcrRequest request;
  request.bytes = file.readAll();
  request.fileName = QFileInfo(filePath).fileName();
  request.mimeType = ocrMimeTypeFor(request.fileName);
  const ParishOcrContext context = ocrContextFor(scanContext);
  try {
    auto loading = loader_();
    const std::shared_ptr<OcrRemoteDataSource> client = co_await loading;
    auto reading = client->processParishRecord(request, context, registerCode);
    const ProcessParishRecordResponseDto response = co_await reading;
    outcome.records = response.extraction.records;
    if (context.singleRecordMode && outcome.records.size() > 1) outcome.records.resize(1);
  } catch (const std::exception &e) {
    outcome.records.clear();
    outcome.errorText = QStringLiteral("Błąd przetwarzania: ") + QString::fromUtf8(e.what());
  }
  co_return outcome;
}

}  // namespace sarvel
