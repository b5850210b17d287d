/*
 * Sends one HTTP request through Qt's network manager and turns the outcome into a response or a
 * typed exception. An answer with an HTTP status is returned even when that status is an error,
 * and callers judge it. Time-outs, transport failures and truncated bodies throw.
 */
#include "platform/backend/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <qcoro/qcorosignal.h>

#include "platform/backend/backend_error.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::backend {

// Replaces an existing header whatever its case, which lets a caller swap the Authorization value
// without sending two.
void HttpRequest::setHeader(const QByteArray &name, const QByteArray &value) {
  for (auto &h : headers) {
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) {
      h.second = value;
      return;
    }
  }
  headers.append({name, value});
}

QByteArray HttpRequest::header(const QByteArray &name) const {
  for (const auto &h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

QByteArray HttpResponse::header(const QByteArray &name) const {
  for (const auto &h : headers)
    if (h.first.compare(name, Qt::CaseInsensitive) == 0) return h.second;
  return {};
}

HttpClient::HttpClient() : manager_(new QNetworkAccessManager) {
  // Our own timer bounds each request; the manager's would run in real time.
  manager_->setTransferTimeout(0);
}

HttpClient::~HttpClient() { delete manager_.data(); }

QCoro::Task<HttpResponse> HttpClient::send(HttpRequest request) {
  if (!manager_) throw NetworkError(QStringLiteral("HTTP client is closed"));
  QNetworkRequest nr(request.url);
  nr.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
  // Redirects are not followed; a 3xx answer goes back to the caller as it is.
  nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  for (const auto &h : request.headers) nr.setRawHeader(h.first, h.second);

  QNetworkReply *raw = nullptr;
  if (request.method == "GET" && request.body.isEmpty())
    raw = manager_->get(nr);
  else if (request.method == "HEAD")
    raw = manager_->head(nr);
  else
    raw = manager_->sendCustomRequest(nr, request.method, request.body);
  QPointer<QNetworkReply> reply(raw);

  bool timedOut = false;
  system::Timer timer;
  // Zero or a negative value means no time limit.
  if (request.timeoutMs > 0) {
    timer.startSingleShot(request.timeoutMs, [reply, &timedOut] {
      // Set before abort(), which itself emits finished(); otherwise the time-out would look like
      // a transport failure.
      timedOut = true;
      if (reply) reply->abort();
    });
  }
  // A reply that has already finished will not signal again, so waiting for it would never end.
  if (!reply->isFinished()) co_await qCoro(reply.data(), &QNetworkReply::finished);
  timer.stop();
  // The manager owns its replies, so the reply can be gone after the wait.
  if (!reply) throw NetworkError(QStringLiteral("request cancelled"));
  // Deferred deletion leaves the reply readable for the rest of this function.
  reply->deleteLater();

  // Query and user info are left out, as this text ends up in error messages.
  const QString target = request.url.toString(QUrl::RemoveQuery | QUrl::RemoveUserInfo);
  if (timedOut)
    throw TimeoutError(QStringLiteral("Request timed out after %1 ms: %2 %3")
                           .arg(request.timeoutMs)
                           .arg(QString::fromLatin1(request.method), target));

  const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  // Errors below 100 are the transport's: no answer, or an answer cut short.
  const int transportError = int(reply->error());
  // A 404 has a status and a Qt error above 100, so it passes; a connection closed midway has
  // error 2 and throws even if a status had arrived.
  if (!statusAttr.isValid() || (transportError > 0 && transportError < 100)) {
    throw NetworkError(QStringLiteral("Connection failed: %1 %2: %3")
                           .arg(QString::fromLatin1(request.method), target, reply->errorString()));
  }
  HttpResponse response;
  response.status = statusAttr.toInt();
  for (const auto &pair : reply->rawHeaderPairs()) response.headers.append(pair);
  response.body = reply->readAll();
  bool lengthGiven = false;
  const qint64 promised = response.header("Content-Length").toLongLong(&lengthGiven);
  // With 100 bytes promised and 40 received, this throws. HEAD is exempt because its length
  // describes a body that is not sent.
  if (lengthGiven && request.method != "HEAD" && response.body.size() < promised)
    throw NetworkError(QStringLiteral("Answer cut short: %1 %2").arg(QString::fromLatin1(request.method), target));
  co_return response;
}

}  // namespace sarvel::platform::backend
