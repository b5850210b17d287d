/*
 * Takes one scan file through recognition and packs the result, or the error text, into a
 * ScanRecognitionOutcome. recognise checks the size, reads the file, translates the context and
 * then takes one of two ways: the shared runner for a single record, when one was given, or else
 * the client from the loader. On the client's way exceptions become error text; a file that cannot
 * be opened, or a throw from the runner, reaches the caller as an exception.
 */
#include "features/ocr/data/ocr_recognition_service.h"

#include <QFile>
#include <QFileInfo>
#include <exception>

#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/models/ocr_models.h"
#include "features/ocr/data/parsers/handwritten_parish_record_segmenter.h"
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// In a scan context an empty string means "not known"; the OCR context says the same with nullopt.
std::optional<QString> recognitionText(const QString &v) {
  return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
}

}  // namespace

OcrRecognitionService::OcrRecognitionService(ClientLoader loader, SingleRunner single, ContextResolver batchContext)
    : loader_(std::move(loader)), single_(std::move(single)), batchContext_(std::move(batchContext)) {}

ParishOcrContext OcrRecognitionService::ocrContextFor(const ScanRecognitionContext &c) {
  ParishOcrContext context;
  context.languageCode = c.languageCode.isEmpty() ? QStringLiteral("pl") : c.languageCode;
  context.parishId = recognitionText(c.parishId);
  context.parishName = recognitionText(c.parishName);
  context.parishCode = recognitionText(c.parishCode);
  context.diocese = recognitionText(c.diocese);
  // The city goes into one of two fields, never both: city for a single record, addressCity for a
  // batch page. scanContextOf has to look in both to find it again.
  if (!c.parishCity.isEmpty()) {
    if (c.singleRecord)
      context.city = c.parishCity;
    else
      context.addressCity = c.parishCity;
  }
  context.knownPriests = c.knownPriests;
  context.knownStreets = c.knownStreets;
  context.singleRecordMode = c.singleRecord;
  // The batch limit of 8 is repeated in the segmenter call in recognise; change both together.
  context.maxRecords = c.singleRecord ? 1 : 8;
  return context;
}

// The way back from ocrContextFor. maxRecords is not carried over, as ocrContextFor derives it
// again from singleRecord, and the file name stays unset.
ScanRecognitionContext OcrRecognitionService::scanContextOf(const ParishOcrContext &c) {
  ScanRecognitionContext out;
  out.languageCode = c.languageCode;
  out.parishId = c.parishId.value_or(QString());
  out.parishName = c.parishName.value_or(QString());
  out.parishCity = c.addressCity.value_or(c.city.value_or(QString()));
  out.parishCode = c.parishCode.value_or(QString());
  out.diocese = c.diocese.value_or(QString());
  out.knownPriests = c.knownPriests;
  out.knownStreets = c.knownStreets;
  out.singleRecord = c.singleRecordMode;
  return out;
}

QCoro::Task<ScanRecognitionContext> OcrRecognitionService::batchContext(QString parishId) {
  if (!batchContext_) return RecordRecognitionService::batchContext(parishId);
  return batchContext_(parishId);
}

QCoro::Task<ScanRecognitionOutcome> OcrRecognitionService::recognise(QString filePath, QString registerCode,
                                                                     ScanRecognitionContext scanContext) {
  ScanRecognitionOutcome outcome;
  QFile file(filePath);
  // Checked before reading, so an oversized scan is never loaded into memory. Exactly 25 MiB,
  // 26214400 bytes, still passes. A missing file has size 0 here and fails at the open below.
  if (QFileInfo(filePath).size() > OcrRemoteDataSourceImpl::kMaxUploadBytes) {
    outcome.errorText = QString::fromUtf8(OcrUploadTooLarge().what());
    co_return outcome;
  }
  // Thrown outside the try block below, so the caller must be ready for an exception as well as
  // for errorText.
  if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("the file cannot be read");
  OcrRequest request;
  request.bytes = file.readAll();
  // A name given in the context wins over the one on disk, and its suffix then also decides the
  // MIME type.
  request.fileName = scanContext.fileName.isEmpty() ? QFileInfo(filePath).fileName() : scanContext.fileName;
  request.mimeType = ocrMimeTypeFor(request.fileName);
  const ParishOcrContext context = ocrContextFor(scanContext);
  // The runner's final state may hold a response, an error or neither, so records and text are
  // copied only when a response is there. Extra records are cut: three become the first one.
  if (context.singleRecordMode && single_) {
    auto running = single_(request, registerCode, context);
    const ParishRecordProcessState state = co_await running;
    if (state.response) outcome.records = state.response->extraction.records;
    if (outcome.records.size() > 1) outcome.records.resize(1);
    if (state.response) outcome.rawText = state.response->rawOcr.text;
    outcome.errorText = state.error;
    co_return outcome;
  }
  // Covers the loader, the request and the segmenter alike, and the loader is called anew for each
  // scan that comes this way.
  try {
    auto loading = loader_();
    const std::shared_ptr<OcrRemoteDataSource> client = co_await loading;
    auto reading = client->processParishRecord(request, context, registerCode);
    const ProcessParishRecordResponseDto response = co_await reading;
    outcome.records = response.extraction.records;
    outcome.rawText = response.rawOcr.text;
    // Single mode gets here when no runner was given. An answer with text but no records is not
    // split in this mode: the caller gets the raw text and an empty list.
    if (context.singleRecordMode && outcome.records.size() > 1) outcome.records.resize(1);
    // A page read as text alone is split into its acts here, at most 8 of them.
    if (!context.singleRecordMode && outcome.records.empty() && !response.rawOcr.text.trimmed().isEmpty())
      outcome.records = HandwrittenParishRecordSegmenter::segmentAndParse(response.rawOcr.text, 8, registerCode);
  } catch (const std::exception &e) {
    // An outcome with an error from here carries no records, even if some had been copied before
    // the throw.
    outcome.records.clear();
    outcome.errorText = QCoreApplication::translate("OcrRecognitionService", "Błąd przetwarzania: %1").arg(QString::fromUtf8(e.what()));
  }
  co_return outcome;
}

}  // namespace sarvel
