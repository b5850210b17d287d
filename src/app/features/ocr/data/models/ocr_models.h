#pragma once

// The values of a recognition: the scan and the parish context going in,
// the raw reading and the records coming out, and the OCR service's own
// description. Reading JSON fails with a type error on a value of the wrong
// type rather than skipping it.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/registers/parish_record_dto.h"
#include "core/registers/parish_record_json.h"
#include "platform/json/json.h"

namespace sarvel {

struct OcrResultModel {
  QString text;
  static OcrResultModel fromJson(const Json &object);
};

struct ParishPageExtractionDto {
  std::vector<ParishRecordDto> records;
  static ParishPageExtractionDto fromJson(const Json &object);
};

struct ProcessParishRecordResponseDto {
  OcrResultModel rawOcr;
  ParishPageExtractionDto extraction;
  static ProcessParishRecordResponseDto fromJson(const Json &object);
  ProcessParishRecordResponseDto copyWith(std::vector<ParishRecordDto> records) const {
    ProcessParishRecordResponseDto out = *this;
    out.extraction.records = std::move(records);
    return out;
  }
};

struct OcrRequest {
  QByteArray bytes;
  QString fileName;
  QString mimeType;
  bool operator==(const OcrRequest &o) const {
    return bytes.size() == o.bytes.size() && fileName == o.fileName && mimeType == o.mimeType;
  }
};

struct ParishOcrContext {
  QString languageCode = QStringLiteral("pl");
  std::optional<QString> parishId;
  std::optional<QString> parishCode;
  std::optional<QString> parishName;
  std::optional<QString> city;
  std::optional<QString> addressCity;
  std::optional<QString> diocese;
  QStringList knownPriests;
  QStringList knownStreets;
  bool singleRecordMode = false;
  int maxRecords = 8;

  ParishOcrContext copyWith(QString language) const {
    ParishOcrContext out = *this;
    out.languageCode = std::move(language);
    return out;
  }
};

struct OcrServiceInfo {
  QString backend = QStringLiteral("unknown");
  QString modelName;
  int baseSize = 1024;
  int imageSize = 640;
  bool cropMode = true;
  int maxLength = 32768;
  int ngramWindow = 128;
  qint64 maxUploadBytes = 20971520;
  int maxConcurrentJobs = 1;
  bool operator==(const OcrServiceInfo &) const = default;
  static OcrServiceInfo fromJson(const Json &object);
};

// The MIME type a scan is sent with, from the file name's ending.
QString ocrMimeTypeFor(const QString &fileName);

}  // namespace sarvel
