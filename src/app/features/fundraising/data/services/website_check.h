#pragma once

// Whether the parish web site answers: one HEAD request over HTTPS, within
// a time limit for the whole exchange, following a few redirects. Plain
// HTTP is taken only from a loopback host in a test run.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel {
namespace platform::backend {
class HttpClient;
}

struct WebsiteCheckOptions {
  int timeoutMs = 4000;
  int maxRedirects = 3;
};

// The address of the parish's web-site field trimmed, else "https://" and the
// product's web host; "https://" is put before one that does not begin with "http".
QString websiteCheckAddress(const std::optional<QString> &parishWebsite, const QString &productWebHost);

// True for an answer below 400; false for 400 and more, an address that is
// not HTTPS, too many redirects, no connection or no answer in time.
QCoro::Task<bool> checkWebsiteOnline(platform::backend::HttpClient &http, QString address,
                                     WebsiteCheckOptions options = {});

}  // namespace sarvel
