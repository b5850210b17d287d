/*
 * Turns the OCR server's JSON answers into the values the feature works with, and derives a scan's
 * MIME type from its name. ProcessParishRecordResponseDto::fromJson is the root of a recognition
 * answer: it hands "raw_ocr" and "extraction" to their own readers, and a throw from either passes
 * straight through it, so a caller gets a whole answer or none. Several fields are checked for
 * their type and then dropped, so a malformed answer fails here and not later in the forms.
 */
#include "features/ocr/data/models/ocr_models.h"

#include <QFileInfo>

namespace sarvel {

// Of the eight fields checked, only the text is kept.
OcrResultModel OcrResultModel::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("raw_ocr is not an object");
  requireJsonType(o, "text", &Json::is_string, "a text");
  requireJsonType(o, "confidence", &Json::is_number, "a number");
  requireJsonType(o, "page_count", &Json::is_number_integer, "an integer");
  requireJsonType(o, "elapsed_ms", &Json::is_number_integer, "an integer");
  requireJsonType(o, "cache_hit", &Json::is_boolean, "a boolean");
  requireJsonType(o, "fingerprint", &Json::is_string, "a text");
  requireJsonType(o, "filename", &Json::is_string, "a text");
  requireJsonType(o, "kind", &Json::is_string, "a text");
  OcrResultModel m;
  m.text = json::stringOr(o, "text");
  return m;
}

ParishPageExtractionDto ParishPageExtractionDto::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("extraction is not an object");
  ParishPageExtractionDto d;
  // Without "records" the list stays empty and reading goes on; OcrRecognitionService may then
  // split the raw text of a batch page instead.
  if (const Json *records = firstPresentKey(o, {"records"})) {
    if (!records->is_array()) throw OcrTypeError("records is not a list");
    for (const Json &r : *records) d.records.push_back(parishRecordFromJson(r));
  }
  // Checked for type only; it is not compared with the number of records read above.
  requireJsonType(o, "total_records_found", &Json::is_number_integer, "an integer");
  if (const Json *metrics = firstPresentKey(o, {"metrics"})) {
    if (!metrics->is_object()) throw OcrTypeError("metrics is not an object");
    requireJsonType(*metrics, "prompt_tokens", &Json::is_number_integer, "an integer");
    requireJsonType(*metrics, "completion_tokens", &Json::is_number_integer, "an integer");
    requireJsonType(*metrics, "total_tokens", &Json::is_number_integer, "an integer");
    requireJsonType(*metrics, "estimated_cost_usd", &Json::is_number, "a number");
    requireJsonType(*metrics, "model_used", &Json::is_string, "a text");
    requireJsonType(*metrics, "cached", &Json::is_boolean, "a boolean");
  }
  return d;
}

ProcessParishRecordResponseDto ProcessParishRecordResponseDto::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("answer is not an object");
  // "raw_ocr" is required while "extraction" may be absent. A null "raw_ocr" passes this lookup
  // but is refused by OcrResultModel::fromJson, as it is not an object.
  const auto raw = o.find("raw_ocr");
  if (raw == o.end()) throw OcrTypeError("raw_ocr is missing");
  ProcessParishRecordResponseDto d;
  d.rawOcr = OcrResultModel::fromJson(*raw);
  if (const Json *extraction = firstPresentKey(o, {"extraction"})) d.extraction = ParishPageExtractionDto::fromJson(*extraction);
  return d;
}

OcrServiceInfo OcrServiceInfo::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("service description is not an object");
  // Starts from the defaults in the struct, so a key the server leaves out keeps its value there,
  // for example 1024 for baseSize.
  OcrServiceInfo info;
  auto text = [&](const char *key, QString &out) {
    requireJsonType(o, key, &Json::is_string, "a text");
    if (const Json *v = firstPresentKey(o, {key})) out = v->get<QString>();
  };
  auto integer = [&](const char *key, auto &out) {
    requireJsonType(o, key, &Json::is_number_integer, "an integer");
    // The target's own type picks the conversion: maxUploadBytes is read as qint64, the other
    // sizes as int.
    if (const Json *v = firstPresentKey(o, {key})) out = v->get<std::decay_t<decltype(out)>>();
  };
  text("backend", info.backend);
  text("model_name", info.modelName);
  integer("base_size", info.baseSize);
  integer("image_size", info.imageSize);
  requireJsonType(o, "crop_mode", &Json::is_boolean, "a boolean");
  if (const Json *v = firstPresentKey(o, {"crop_mode"})) info.cropMode = v->get<bool>();
  integer("max_length", info.maxLength);
  integer("ngram_window", info.ngramWindow);
  integer("max_upload_bytes", info.maxUploadBytes);
  integer("max_concurrent_jobs", info.maxConcurrentJobs);
  return info;
}

// Goes by the last suffix alone, in any letter case, and does not look at the bytes: "book.1.PDF"
// gives application/pdf. A name without a suffix ends in the image/jpeg fallback.
QString ocrMimeTypeFor(const QString &fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return QStringLiteral("application/pdf");
  if (suffix == QLatin1String("png")) return QStringLiteral("image/png");
  if (suffix == QLatin1String("webp")) return QStringLiteral("image/webp");
  return QStringLiteral("image/jpeg");
}

}  // namespace sarvel
