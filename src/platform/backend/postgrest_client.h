#pragma once

// Runs REST requests built by PostgrestQuery with the client's headers and
// time limit, and turns error answers into PostgrestError.

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/backend/backend_error.h"
#include "platform/backend/http_client.h"
#include "platform/backend/postgrest_query.h"

namespace sarvel::platform::backend {

class PostgrestClient {
 public:
  // decorate adds the key and the authorisation to each request.
  PostgrestClient(HttpClient *http, QString baseUrl, std::function<void(HttpRequest &)> decorate,
                  int defaultTimeoutMs);

  PostgrestQuery from(const QString &table) { return PostgrestQuery(this, table); }
  // A remote procedure: POST /rpc/<name> with the arguments as body.
  PostgrestQuery rpc(const QString &name, Json arguments = Json::object());

  const QString &baseUrl() const { return baseUrl_; }
  QCoro::Task<PostgrestResponse> execute(HttpRequest request);

  // Reads an error answer into the error it stands for.
  static PostgrestError errorFrom(const HttpResponse &response);
  // "0-24/3573" or "*/0" -> the total after the slash.
  static std::optional<qint64> countFrom(const QByteArray &contentRange);

 private:
  HttpClient *http_;
  QString baseUrl_;
  std::function<void(HttpRequest &)> decorate_;
  int defaultTimeoutMs_;
};

}  // namespace sarvel::platform::backend
