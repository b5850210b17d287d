/*
 * Posts JSON to a named server function and returns its status and data, or throws FunctionsError
 * with the answer attached. The decorate callback supplies per-request headers, so this class
 * holds no session itself.
 */
#include "platform/backend/functions_client.h"

#include <QRegularExpression>

#include "platform/backend/backend_error.h"

namespace sarvel::platform::backend {

FunctionsClient::FunctionsClient(HttpClient *http, QString url, std::function<void(HttpRequest &)> decorate,
                                 int timeoutMs)
    : http_(http), baseUrl_(url + QStringLiteral("/functions/v1/")), decorate_(std::move(decorate)), timeoutMs_(timeoutMs) {}

QCoro::Task<FunctionResponse> FunctionsClient::invoke(const QString &name, const Json &body, int timeoutMs) {
  // The name becomes part of the address, so "a/b", "a?b" and an empty name are refused before
  // anything is sent, with status 0.
  static const QRegularExpression valid(QStringLiteral("^[A-Za-z0-9_-]+$"));
  if (!valid.match(name).hasMatch()) throw FunctionsError(QStringLiteral("Invalid function name: ") + name, 0, Json());
  HttpRequest r;
  r.method = "POST";
  r.url = QUrl(baseUrl_ + name);
  r.timeoutMs = timeoutMs > 0 ? timeoutMs : timeoutMs_;
  r.body = QByteArray::fromStdString(body.dump());
  r.setHeader("Content-Type", "application/json");
  // Runs last, so it sees the finished request and can override its headers.
  if (decorate_) decorate_(r);
  HttpClient *http = http_;
  const HttpResponse response = co_await http->send(std::move(r));
  FunctionResponse result;
  result.status = response.status;
  if (!response.body.trimmed().isEmpty()) {
    auto parsed = json::tryParse(response.body);
    // An answer that is not JSON is kept as a JSON string, so its text also reaches the error
    // below.
    result.data = parsed ? std::move(*parsed) : Json(response.body.toStdString());
  }
  if (!response.ok()) {
    QString message = result.data.is_object() ? json::stringOr(result.data, "error") : QString();
    if (message.isEmpty() && result.data.is_object()) message = json::stringOr(result.data, "message");
    if (message.isEmpty()) message = QStringLiteral("Function %1 answered with status %2").arg(name).arg(response.status);
    throw FunctionsError(message, response.status, result.data);
  }
  co_return result;
}

}  // namespace sarvel::platform::backend
