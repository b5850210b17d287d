#pragma once

// One HTTP exchange with a time limit, on the UI thread's event loop.
// Transport failures raise NetworkError or TimeoutError; any HTTP status,
// error statuses included, comes back as a response for the caller to read.

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <qcoro/qcorotask.h>

class QNetworkAccessManager;

namespace sarvel::platform::backend {

struct HttpRequest {
  QByteArray method = "GET";
  QUrl url;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;
  int timeoutMs = 15000;

  void setHeader(const QByteArray &name, const QByteArray &value);
  QByteArray header(const QByteArray &name) const;
};

struct HttpResponse {
  int status = 0;
  QList<QPair<QByteArray, QByteArray>> headers;
  QByteArray body;

  QByteArray header(const QByteArray &name) const;
  bool ok() const { return status >= 200 && status < 300; }
};

class HttpClient {
 public:
  HttpClient();
  ~HttpClient();
  HttpClient(const HttpClient &) = delete;
  HttpClient &operator=(const HttpClient &) = delete;

  QCoro::Task<HttpResponse> send(HttpRequest request);

 private:
  QPointer<QNetworkAccessManager> manager_;
};

}  // namespace sarvel::platform::backend
