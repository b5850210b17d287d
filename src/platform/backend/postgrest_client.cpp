/*
 * Sends a prepared request through the HTTP client and turns the answer into JSON data with an
 * optional row total, or into a thrown error. The decorate callback sees the request last, after
 * the time limit is filled in. Large answers are parsed on a pool thread while the coroutine is
 * suspended, and it carries on from the application's event loop.
 */
#include "platform/backend/postgrest_client.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <coroutine>

#include "platform/backend/backend_error.h"

namespace sarvel::platform::backend {

namespace {

// Answers above this size are parsed on a pool thread: a page of 500 rows
// would otherwise hold up the interface for tens of milliseconds.
constexpr qsizetype kPostgrestPoolParseBytes = 32 * 1024;

// Lives in the awaiting coroutine's frame, which stays put while suspended, so the pool job can
// write through this. The handle is resumed by a queued call, after the result is stored.
struct PostgrestPoolParse {
  QByteArray body;
  std::optional<Json> parsed;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> handle) {
    QThreadPool::globalInstance()->start([this, handle] {
      parsed = json::tryParse(body);
      QMetaObject::invokeMethod(QCoreApplication::instance(), [handle] { handle.resume(); }, Qt::QueuedConnection);
    });
  }
  std::optional<Json> await_resume() { return std::move(parsed); }
};

}  // namespace

PostgrestClient::PostgrestClient(HttpClient *http, QString baseUrl, std::function<void(HttpRequest &)> decorate,
                                 int defaultTimeoutMs)
    : http_(http), baseUrl_(std::move(baseUrl)), decorate_(std::move(decorate)), defaultTimeoutMs_(defaultTimeoutMs) {}

PostgrestQuery PostgrestClient::rpc(const QString &name, Json arguments) {
  PostgrestQuery query(this, name, true);
  query.args(std::move(arguments));
  return query;
}

// The message is taken from the first non-empty of four fields, then from the status. A 502 with
// an empty body gives code "502" and message "HTTP 502".
PostgrestError PostgrestClient::errorFrom(const HttpResponse &response) {
  const auto body = json::tryParse(response.body);
  QString code, message, details, hint;
  if (body && body->is_object()) {
    code = json::stringOr(*body, "code");
    message = json::stringOr(*body, "message");
    if (message.isEmpty()) message = json::stringOr(*body, "msg");
    if (message.isEmpty()) message = json::stringOr(*body, "error_description");
    if (message.isEmpty()) message = json::stringOr(*body, "error");
    details = json::stringOr(*body, "details");
    hint = json::stringOr(*body, "hint");
  } else {
    message = QString::fromUtf8(response.body).trimmed();
  }
  if (code.isEmpty()) code = QString::number(response.status);
  if (message.isEmpty()) message = QStringLiteral("HTTP %1").arg(response.status);
  return PostgrestError(code, message, details, hint, response.status);
}

std::optional<qint64> PostgrestClient::countFrom(const QByteArray &contentRange) {
  const int slash = contentRange.indexOf('/');
  if (slash < 0) return std::nullopt;
  bool ok = false;
  const qint64 total = contentRange.mid(slash + 1).trimmed().toLongLong(&ok);
  if (!ok) return std::nullopt;
  return total;
}

QCoro::Task<PostgrestResponse> PostgrestClient::execute(HttpRequest request) {
  // A negative limit is buildRequest's mark for "none chosen".
  if (request.timeoutMs < 0) request.timeoutMs = defaultTimeoutMs_;
  if (decorate_) decorate_(request);
  HttpClient *http = http_;
  const HttpResponse response = co_await http->send(std::move(request));
  if (!response.ok()) throw errorFrom(response);
  PostgrestResponse result;
  result.status = response.status;
  // A blank body leaves data null.
  if (!response.body.trimmed().isEmpty()) {
    std::optional<Json> parsed;
    auto *app = QCoreApplication::instance();
    if (response.body.size() >= kPostgrestPoolParseBytes && app && QThread::currentThread() == app->thread()) {
      PostgrestPoolParse parsing{response.body, std::nullopt};
      parsed = co_await parsing;
    } else {
      parsed = json::tryParse(response.body);
    }
    // Text that is not JSON is kept as a JSON string.
    result.data = parsed ? std::move(*parsed) : Json(response.body.toStdString());
  }
  const QByteArray range = response.header("Content-Range");
  if (!range.isEmpty()) result.count = countFrom(range);
  co_return result;
}

}  // namespace sarvel::platform::backend
