#pragma once

// Server functions: POST /functions/v1/<name> with a JSON body, made with the
// signed-in user's authorisation. A status outside 200 to 299 fails the call.

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

#include "platform/backend/http_client.h"
#include "platform/json/json.h"

namespace sarvel::platform::backend {

struct FunctionResponse {
  int status = 0;
  Json data;  // parsed JSON, or the text as a JSON string, or null when empty
};

class FunctionsClient {
 public:
  FunctionsClient(HttpClient *http, QString url, std::function<void(HttpRequest &)> decorate, int timeoutMs);
  QCoro::Task<FunctionResponse> invoke(const QString &name, const Json &body = Json::object(), int timeoutMs = -1);

 private:
  HttpClient *http_;
  QString baseUrl_;
  std::function<void(HttpRequest &)> decorate_;
  int timeoutMs_;
};

}  // namespace sarvel::platform::backend
