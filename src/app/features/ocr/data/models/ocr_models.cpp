#include "features/ocr/data/models/ocr_models.h"

#include <QFileInfo>

namespace sarvel {

namespace {

const Json *firstPresent(const Json &object, std::initializer_list<const char *> keys) {
  for (const char *key : keys) {
    const auto it = object.find(key);
    if (it != object.end() && !it->is_null()) return &*it;
  }
  return nullptr;
}

void requireType(const Json &object, const char *key, bool (Json::*check)() const noexcept, const char *what) {
  const auto it = object.find(key);
  if (it == object.end() || it->is_null()) return;
  if (!((*it).*check)()) throw OcrTypeError(std::string(key) + " is not " + what);
}

}  // namespace

OcrResultModel OcrResultModel::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("raw_ocr is not an object");
  requireType(o, "text", &Json::is_string, "a text");
  requireType(o, "confidence", &Json::is_number, "a number");
  requireType(o, "page_count", &Json::is_number_integer, "an integer");
  requireType(o, "elapsed_ms", &Json::is_number_integer, "an integer");
  requireType(o, "cache_hit", &Json::is_boolean, "a boolean");
  requireType(o, "fingerprint", &Json::is_string, "a text");
  requireType(o, "filename", &Json::is_string, "a text");
  requireType(o, "kind", &Json::is_string, "a text");
  OcrResultModel m;
  m.text = json::stringOr(o, "text");
  return m;
}

ParishPageExtractionDto ParishPageExtractionDto::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("extraction is not an object");
  ParishPageExtractionDto d;
  if (const Json *records = firstPresent(o, {"records"})) {
    if (!records->is_array()) throw OcrTypeError("records is not a list");
    for (const Json &r : *records) d.records.push_back(parishRecordFromJson(r));
  }
  requireType(o, "total_records_found", &Json::is_number_integer, "an integer");
  if (const Json *metrics = firstPresent(o, {"metrics"})) {
    if (!metrics->is_object()) throw OcrTypeError("metrics is not an object");
    requireType(*metrics, "prompt_tokens", &Json::is_number_integer, "an integer");
    requireType(*metrics, "completion_tokens", &Json::is_number_integer, "an integer");
    requireType(*metrics, "total_tokens", &Json::is_number_integer, "an integer");
    requireType(*metrics, "estimated_cost_usd", &Json::is_number, "a number");
    requireType(*metrics, "model_used", &Json::is_string, "a text");
    requireType(*metrics, "cached", &Json::is_boolean, "a boolean");
  }
  return d;
}

ProcessParishRecordResponseDto ProcessParishRecordResponseDto::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("answer is not an object");
  const auto raw = o.find("raw_ocr");
  if (raw == o.end()) throw OcrTypeError("raw_ocr is missing");
  ProcessParishRecordResponseDto d;
  d.rawOcr = OcrResultModel::fromJson(*raw);
  if (const Json *extraction = firstPresent(o, {"extraction"})) d.extraction = ParishPageExtractionDto::fromJson(*extraction);
  return d;
}

OcrServiceInfo OcrServiceInfo::fromJson(const Json &o) {
  if (!o.is_object()) throw OcrTypeError("service description is not an object");
  OcrServiceInfo info;
  auto text = [&](const char *key, QString &out) {
    requireType(o, key, &Json::is_string, "a text");
    if (const Json *v = firstPresent(o, {key})) out = v->get<QString>();
  };
  auto integer = [&](const char *key, auto &out) {
    requireType(o, key, &Json::is_number_integer, "an integer");
    if (const Json *v = firstPresent(o, {key})) out = v->get<std::decay_t<decltype(out)>>();
  };
  text("backend", info.backend);
  text("model_name", info.modelName);
  integer("base_size", info.baseSize);
  integer("image_size", info.imageSize);
  requireType(o, "crop_mode", &Json::is_boolean, "a boolean");
  if (const Json *v = firstPresent(o, {"crop_mode"})) info.cropMode = v->get<bool>();
  integer("max_length", info.maxLength);
  integer("ngram_window", info.ngramWindow);
  integer("max_upload_bytes", info.maxUploadBytes);
  integer("max_concurrent_jobs", info.maxConcurrentJobs);
  return info;
}

QString ocrMimeTypeFor(const QString &fileName) {
  const QString suffix = QFileInfo(fileName).suffix().toLower();
  if (suffix == QLatin1String("pdf")) return QStringLiteral("application/pdf");
  if (suffix == QLatin1String("png")) return QStringLiteral("image/png");
  if (suffix == QLatin1String("webp")) return QStringLiteral("image/webp");
  return QStringLiteral("image/jpeg");
}

}  // namespace sarvel
