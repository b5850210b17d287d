#pragma once

// The one door through which a scan is recognised: the parish office's OCR
// server ("/ocr/process-parish-record"), or, in vision mode and whenever the
// server fails otherwise than with an error status, the vision engine.

#include <QString>
#include <QUrl>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

#include "features/ocr/data/models/ocr_models.h"

namespace sarvel::platform::backend {
class HttpClient;
}

namespace sarvel {

class DirectVisionOcrEngine;
class LanguageModelClient;

class OcrHttpException : public std::runtime_error {
 public:
  OcrHttpException(int statusCode, QString detail, std::optional<QString> code);
  int statusCode;
  QString detail;
  std::optional<QString> code;
};

// A scan above the upload limit is refused before anything is sent.
class OcrUploadTooLarge : public std::runtime_error {
 public:
  OcrUploadTooLarge();
};

// Nothing can read the scan: no OCR server answers and no model key is set.
// Its text says what is missing and how to set it up, in the interface language.
class OcrNotConfigured : public std::runtime_error {
 public:
  explicit OcrNotConfigured(bool serverConfigured);
};

class OcrRemoteDataSource {
 public:
  virtual ~OcrRemoteDataSource() = default;
  virtual QCoro::Task<ProcessParishRecordResponseDto> processParishRecord(OcrRequest request, ParishOcrContext context,
                                                                          QString registerCode) = 0;
  virtual QCoro::Task<Json> getServiceInfo() = 0;
  virtual QCoro::Task<bool> ping() = 0;
};

class OcrRemoteDataSourceImpl : public OcrRemoteDataSource {
 public:
  static constexpr qint64 kMaxUploadBytes = 25 * 1024 * 1024;
  static constexpr qint64 kMaxAnswerBytes = 16 * 1024 * 1024;
  static constexpr int kRecognitionTimeoutMs = 1200 * 1000;
  // The service's own cloud endpoint; its host marks vision mode.
  static const char *const kDefaultCloudUrl;
  static const char *const kDefaultCloudHost;

  OcrRemoteDataSourceImpl(QString baseUrl, std::shared_ptr<platform::backend::HttpClient> http = {},
                          std::shared_ptr<LanguageModelClient> models = {});
  ~OcrRemoteDataSourceImpl() override;

  QString baseUrl() const { return baseUrl_; }
  bool isVisionMode() const;

  QCoro::Task<ProcessParishRecordResponseDto> processParishRecord(OcrRequest request, ParishOcrContext context,
                                                                  QString registerCode) override;
  QCoro::Task<Json> getServiceInfo() override;
  QCoro::Task<bool> ping() override;

  // The multipart body of one upload (field "file", the file name made safe
  // for the header: no quotes, CR or LF; other letters through filename*).
  static QByteArray multipartBody(const QByteArray &boundary, const QByteArray &bytes, const QString &fileName);
  QUrl uri(const QString &path, const QList<QPair<QString, QString>> &query = {}) const;

 private:
  QString baseUrl_;
  std::shared_ptr<platform::backend::HttpClient> http_;
  std::shared_ptr<DirectVisionOcrEngine> vision_;
};

}  // namespace sarvel
