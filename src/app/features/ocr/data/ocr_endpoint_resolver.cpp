/*
 * Picks the base URL for recognition and gives up quietly at each doubt, ending at the default
 * URL. A saved address settles the matter without network traffic; otherwise the local server must
 * pass two requests in a row, first "/health", then "/info". Failures while probing are swallowed,
 * so the caller sees only which URL was chosen.
 */
#include "features/ocr/data/ocr_endpoint_resolver.h"

#include <QHostAddress>
#include <QUrl>
#include <QVariant>

#include "platform/backend/http_client.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "platform/system/log.h"

namespace sarvel {

const char *const OcrEndpointResolver::kServiceName = "sarvel-ocr";
const char *const OcrEndpointResolver::kDefaultLocalUrl = "http://127.0.0.1:8080";

QString OcrEndpointResolver::localUrlFromEnvironment() {
  // Trailing slashes go because paths such as "/health" are appended as plain text; with one left,
  // the request would ask for "//health".
  QString url = qEnvironmentVariable("SARVEL_LOCAL_OCR_URL").trimmed();
  while (url.endsWith(QLatin1Char('/'))) url.chop(1);
  if (!url.isEmpty() && isAcceptableServiceUrl(url)) return url;
  // Only a value that is set but refused is reported; an unset variable falls back silently.
  if (!url.isEmpty())
    platform::system::printLine(QStringLiteral("OcrEndpointResolver: SARVEL_LOCAL_OCR_URL bez HTTPS poza tym komputerem pominięty"));
  return QString::fromLatin1(kDefaultLocalUrl);
}

OcrEndpointResolver::OcrEndpointResolver(std::shared_ptr<platform::storage::Preferences> preferences, QString defaultUrl,
                                         QString localUrl, int probeTimeoutMs)
    : preferences_(std::move(preferences)),
      defaultUrl_(std::move(defaultUrl)),
      localUrl_(std::move(localUrl)),
      probeTimeoutMs_(probeTimeoutMs) {}

// Strict parsing refuses a malformed address instead of repairing it. HTTPS is accepted for any
// host, plain HTTP only for this computer, and other schemes not at all.
bool OcrEndpointResolver::isAcceptableServiceUrl(const QString &text) {
  const QUrl url(text, QUrl::StrictMode);
  if (!url.isValid() || url.host().isEmpty()) return false;
  const QString scheme = url.scheme().toLower();
  if (scheme == QLatin1String("https")) return true;
  if (scheme != QLatin1String("http")) return false;
  if (url.host().compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
  // Parses a literal IP address and looks up no names, so "http" with a host called "ocr-box"
  // yields a null address and is refused, whatever it would resolve to. That is why "localhost" is
  // compared by name above.
  const QHostAddress address(url.host());
  return !address.isNull() && address.isLoopback();
}

// Unset, blank and unreadable preferences all count as "nothing saved", which lets the probe go
// ahead. The address is returned unchecked; resolveWithProbe does the checking.
std::optional<QString> OcrEndpointResolver::getSavedRuntimeUrl() const {
  if (!preferences_) return std::nullopt;
  try {
    const auto v = preferences_->value(QStringLiteral("ocr_service_url"));
    if (!v) return std::nullopt;
    const QString text = v->toString().trimmed();
    if (text.isEmpty()) return std::nullopt;
    return text;
  } catch (...) {
    return std::nullopt;
  }
}

QCoro::Task<QString> OcrEndpointResolver::resolveWithProbe() const {
  // A saved address that is refused leads to the default URL, not to the local probe. The members
  // are still read after the waits below, so the resolver must outlive the task.
  if (const auto saved = getSavedRuntimeUrl()) {
    if (isAcceptableServiceUrl(*saved)) co_return QString(*saved);
    // A scan must not travel in the clear to another machine: vision mode instead.
    platform::system::printLine(QStringLiteral("OcrEndpointResolver: ocr_service_url bez HTTPS pominięty"));
    co_return QString(defaultUrl_);
  }
  auto probe = std::make_shared<platform::backend::HttpClient>();
  const QString local = localUrl_;
  const int timeout = probeTimeoutMs_;
  try {
    platform::backend::HttpRequest health;
    health.url = QUrl(local + QStringLiteral("/health"));
    // Each of the two requests carries the full timeout, so at the default 650 ms the probe may
    // take about 1300 ms in all.
    health.timeoutMs = timeout;
    auto checking = probe->send(std::move(health));
    const platform::backend::HttpResponse healthAnswer = co_await checking;
    if (healthAnswer.status == 200) {
      // Any program may listen on the port: trust only the service that names itself.
      platform::backend::HttpRequest info;
      info.url = QUrl(local + QStringLiteral("/info"));
      info.setHeader("Accept", "application/json");
      info.timeoutMs = timeout;
      auto describing = probe->send(std::move(info));
      const platform::backend::HttpResponse infoAnswer = co_await describing;
      const auto body = json::tryParse(infoAnswer.body);
      if (infoAnswer.status == 200 && body && body->is_object() &&
          json::stringOr(*body, "service") == QLatin1String(kServiceName))
        co_return QString(local);
    }
  } catch (...) {
  }
  // Reached after a bad status, an unexpected name, an unparsable body or an exception.
  co_return QString(defaultUrl_);
}

}  // namespace sarvel
