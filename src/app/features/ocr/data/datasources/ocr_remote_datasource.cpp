#include "features/ocr/data/datasources/ocr_remote_datasource.h"

#include <QUrlQuery>
#include <QUuid>

#include "features/language_model/data/language_model_client.h"
#include "features/ocr/data/datasources/direct_vision_ocr_engine.h"
#include "l10n/generated/app_localizations.h"
#include "features/ocr/data/parsers/dual_pass_ocr_verifier.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/http_client.h"
#include "platform/system/log.h"
#include <QCoreApplication>

namespace sarvel {

const char *const OcrRemoteDataSourceImpl::kDefaultCloudUrl = "https://ocr.sarvel.app";
const char *const OcrRemoteDataSourceImpl::kDefaultCloudHost = "ocr.sarvel.app";

namespace {

Json visionServiceInfo() {
  Json info = Json::object();
  info["backend"] = "Wbudowany silnik wizyjny Sarvel";
  info["model_name"] = "Google Gemini Vision / OpenRouter";
  info["base_size"] = 1024;
  info["image_size"] = 1024;
  info["crop_mode"] = false;
  info["max_length"] = 32768;
  info["ngram_window"] = 128;
  info["max_upload_bytes"] = OcrRemoteDataSourceImpl::kMaxUploadBytes;
  info["max_concurrent_jobs"] = 3;
  return info;
}

QString ocrJsonText(const Json &v) {
  if (v.is_string()) return v.get<QString>();
  return json::dump(v);
}

}  // namespace

OcrHttpException::OcrHttpException(int status, QString detailText, std::optional<QString> codeText)
    : std::runtime_error(QStringLiteral("OcrHttpException(%1): %2").arg(status).arg(detailText).toStdString()),
      statusCode(status),
      detail(std::move(detailText)),
      code(std::move(codeText)) {}

OcrUploadTooLarge::OcrUploadTooLarge() : std::runtime_error("Plik jest zbyt duży (limit 25 MB)") {}

OcrNotConfigured::OcrNotConfigured(bool serverConfigured)
    : std::runtime_error(
          ((serverConfigured
                ? QCoreApplication::translate("OcrRemoteDatasource", "Serwer OCR nie odpowiada, a nie ustawiono klucza modelu wizyjnego. %1")
                : QCoreApplication::translate("OcrRemoteDatasource", "Nie ustawiono serwera OCR ani klucza modelu wizyjnego. %1"))
               .arg(QCoreApplication::translate("OcrRemoteDatasource", "Podaj adres serwera OCR w Ustawieniach (OCR) albo ustaw klucz GEMINI_API_KEY lub OPENROUTER_API_KEY "
               "w zmiennych środowiskowych lub w pęku kluczy systemu.")))
              .toStdString()) {}

OcrRemoteDataSourceImpl::OcrRemoteDataSourceImpl(QString baseUrl, std::shared_ptr<platform::backend::HttpClient> http,
                                                 std::shared_ptr<LanguageModelClient> models)
    : baseUrl_(std::move(baseUrl)), http_(http ? std::move(http) : std::make_shared<platform::backend::HttpClient>()) {
  if (!models) models = std::make_shared<LanguageModelClient>(http_);
  vision_ = std::make_shared<DirectVisionOcrEngine>(std::move(models));
}

OcrRemoteDataSourceImpl::~OcrRemoteDataSourceImpl() = default;

bool OcrRemoteDataSourceImpl::isVisionMode() const {
  const QString trimmed = baseUrl_.trimmed();
  return trimmed.isEmpty() || trimmed.contains(QLatin1String(kDefaultCloudHost));
}

QUrl OcrRemoteDataSourceImpl::uri(const QString &path, const QList<QPair<QString, QString>> &query) const {
  QUrl url(baseUrl_ + path);
  if (!query.isEmpty()) {
    QUrlQuery q;
    for (const auto &[k, v] : query) q.addQueryItem(k, QString::fromLatin1(QUrl::toPercentEncoding(v)));
    url.setQuery(q);
  }
  return url;
}

QByteArray OcrRemoteDataSourceImpl::multipartBody(const QByteArray &boundary, const QByteArray &bytes,
                                                  const QString &fileName) {
  QString plain;
  bool ascii = true;
  for (const QChar ch : fileName) {
    if (ch == u'"' || ch == u'\r' || ch == u'\n' || ch == u'\\' || ch.unicode() < 0x20) continue;
    if (ch.unicode() > 0x7e) {
      ascii = false;
      plain += u'_';
      continue;
    }
    plain += ch;
  }
  if (plain.isEmpty()) plain = QStringLiteral("scan");
  QByteArray disposition = "form-data; name=\"file\"; filename=\"" + plain.toLatin1() + "\"";
  if (!ascii) {
    QString clean = fileName;
    clean.remove(u'"').remove(u'\r').remove(u'\n');
    disposition += "; filename*=UTF-8''" + QUrl::toPercentEncoding(clean);
  }
  QByteArray body;
  body += "--" + boundary + "\r\n";
  body += "Content-Disposition: " + disposition + "\r\n";
  body += "Content-Type: application/octet-stream\r\n\r\n";
  body += bytes;
  body += "\r\n--" + boundary + "--\r\n";
  return body;
}

QCoro::Task<ProcessParishRecordResponseDto> OcrRemoteDataSourceImpl::processParishRecord(OcrRequest request,
                                                                                          ParishOcrContext context,
                                                                                          QString registerCode) {
  if (request.bytes.size() > kMaxUploadBytes) throw OcrUploadTooLarge();
  std::shared_ptr<DirectVisionOcrEngine> vision = vision_;
  if (isVisionMode()) {
    // Asked again at every scan: a key set since the last one is found.
    auto looking = ModelServiceKeys::lookup();
    if (!(co_await looking).any()) throw OcrNotConfigured(false);
    auto reading = vision->processParishRecord(request, context, registerCode);
    co_return co_await reading;
  }
  std::shared_ptr<platform::backend::HttpClient> http = http_;
  QString failure;
  try {
    const QByteArray boundary = "sarvel-" + QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
    platform::backend::HttpRequest upload;
    upload.method = "POST";
    upload.url = uri(QStringLiteral("/ocr/process-parish-record"), {{QStringLiteral("sacrament_type"), registerCode}});
    upload.setHeader("Accept", "application/json");
    upload.setHeader("Content-Type", "multipart/form-data; boundary=" + boundary);
    upload.body = multipartBody(boundary, request.bytes, request.fileName);
    upload.timeoutMs = kRecognitionTimeoutMs;
    auto sending = http->send(std::move(upload));
    const platform::backend::HttpResponse response = co_await sending;
    if (response.status < 200 || response.status > 299) {
      const auto body = json::tryParse(response.body);
      QString detail = QStringLiteral("HTTP %1").arg(response.status);
      std::optional<QString> code;
      if (body && body->is_object()) {
        if (const auto d = body->find("detail"); d != body->end() && !d->is_null()) detail = ocrJsonText(*d);
        if (const auto c = body->find("code"); c != body->end() && !c->is_null()) code = ocrJsonText(*c);
      }
      throw OcrHttpException(response.status, detail, code);
    }
    if (response.body.size() > kMaxAnswerBytes) throw std::runtime_error("answer larger than 16 MiB");
    const auto body = json::tryParse(response.body);
    if (!body || !body->is_object()) throw std::runtime_error("answer is not a JSON object");
    co_return DualPassOcrVerifier::verifyAndRefine(ProcessParishRecordResponseDto::fromJson(*body), context);
  } catch (const OcrHttpException &) {
    throw;
  } catch (const std::exception &e) {
    failure = QString::fromUtf8(e.what());
  }
  platform::system::printLine(QStringLiteral("OcrRemoteDataSourceImpl: Błąd serwera FastAPI (") + failure +
                              QStringLiteral("). Fallback do bezpośredniego silnika wizyjnego."));
  auto looking = ModelServiceKeys::lookup();
  if (!(co_await looking).any()) throw OcrNotConfigured(true);
  auto reading = vision->processParishRecord(request, context, registerCode);
  co_return co_await reading;
}

QCoro::Task<Json> OcrRemoteDataSourceImpl::getServiceInfo() {
  if (isVisionMode()) co_return visionServiceInfo();
  std::shared_ptr<platform::backend::HttpClient> http = http_;
  platform::backend::HttpRequest request;
  request.url = uri(QStringLiteral("/info"));
  request.setHeader("Accept", "application/json");
  request.timeoutMs = 4000;
  auto sending = http->send(std::move(request));
  const platform::backend::HttpResponse response = co_await sending;
  if (response.status != 200)
    throw OcrHttpException(response.status, QStringLiteral("HTTP %1").arg(response.status), std::nullopt);
  co_return json::parse(response.body);
}

QCoro::Task<bool> OcrRemoteDataSourceImpl::ping() {
  if (isVisionMode()) {
    auto looking = ModelServiceKeys::lookup();
    const ModelServiceKeys keys = co_await looking;
    co_return keys.any();
  }
  std::shared_ptr<platform::backend::HttpClient> http = http_;
  try {
    platform::backend::HttpRequest request;
    request.url = uri(QStringLiteral("/health"));
    request.timeoutMs = 3000;
    auto sending = http->send(std::move(request));
    const platform::backend::HttpResponse response = co_await sending;
    co_return response.status == 200;
  } catch (...) {
    co_return false;
  }
}

}  // namespace sarvel
