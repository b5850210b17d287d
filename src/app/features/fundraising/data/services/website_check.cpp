/*
 * Builds the address to test for a parish web site and asks it for an answer with HEAD requests.
 * The check follows redirects itself, one request per hop, so that every target passes
 * allowedTarget before it is contacted.
 */
#include "features/fundraising/data/services/website_check.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QUrl>

#include "platform/backend/http_client.h"
#include "platform/system/test_run.h"

namespace sarvel {

namespace {

bool isLoopback(const QUrl &url) {
  const QString host = url.host();
  if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  const QHostAddress address(host);
  return !address.isNull() && address.isLoopback();
}

bool allowedTarget(const QUrl &url) {
  if (!url.isValid() || url.host().isEmpty()) return false;
  if (url.scheme() == QLatin1String("https")) return true;
  return url.scheme() == QLatin1String("http") && platform::system::isTestRun() && isLoopback(url);
}

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

}  // namespace

QString websiteCheckAddress(const std::optional<QString> &parishWebsite, const QString &productWebHost) {
  QString address = parishWebsite ? parishWebsite->trimmed() : QString();
  if (address.isEmpty()) address = QStringLiteral("https://") + productWebHost;
  // An address typed without a scheme gets one here, since allowedTarget would refuse it
  // otherwise.
  if (!address.startsWith(QLatin1String("http"))) address = QStringLiteral("https://") + address;
  return address;
}

// The client is held by reference, so it must outlive the task.
QCoro::Task<bool> checkWebsiteOnline(platform::backend::HttpClient &http, QString address, WebsiteCheckOptions options) {
  QUrl url(address, QUrl::StrictMode);
  QElapsedTimer clock;
  clock.start();
  for (int redirects = 0;; ++redirects) {
    if (!allowedTarget(url)) co_return false;
    // The limit is shared by all hops: with 4000 ms, a first hop of 1500 ms leaves 2500 for the
    // next.
    const qint64 left = options.timeoutMs - clock.elapsed();
    if (left <= 0) co_return false;
    platform::backend::HttpRequest request;
    request.method = "HEAD";
    request.url = url;
    request.timeoutMs = int(left);
    platform::backend::HttpResponse response;
    try {
      response = co_await http.send(std::move(request));
    } catch (...) {
      co_return false;
    }
    if (!isRedirect(response.status)) co_return response.status < 400;
    // With a limit of 3, up to four requests are sent, and a redirect from the fourth gives false.
    if (redirects >= options.maxRedirects) co_return false;
    const QUrl next(QString::fromUtf8(response.header("Location")));
    if (next.isEmpty()) co_return false;
    // A relative Location is resolved against the current address; the loop then checks the result
    // like the first one.
    url = url.resolved(next);
  }
}

}  // namespace sarvel
