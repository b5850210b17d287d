#pragma once

// Where recognition happens: an OCR server saved in the preferences
// ("ocr_service_url", HTTPS unless it is this computer), the local OCR
// server when it answers its health check and names itself "sarvel-ocr",
// else the default cloud endpoint, which means the vision engine. The local
// server is looked for where SARVEL_LOCAL_OCR_URL says (the dev launcher sets
// it), else on port 8080.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

namespace sarvel::platform::storage {
class Preferences;
}

namespace sarvel {

class OcrEndpointResolver {
 public:
  static constexpr int kProbeTimeoutMs = 650;
  static const char *const kServiceName;
  static const char *const kDefaultLocalUrl;

  OcrEndpointResolver(std::shared_ptr<platform::storage::Preferences> preferences, QString defaultUrl,
                      QString localUrl = localUrlFromEnvironment(), int probeTimeoutMs = kProbeTimeoutMs);

  std::optional<QString> getSavedRuntimeUrl() const;
  QCoro::Task<QString> resolveWithProbe() const;

  // A saved address is used only over HTTPS, or plain HTTP to this computer.
  static bool isAcceptableServiceUrl(const QString &url);
  // SARVEL_LOCAL_OCR_URL when it is an acceptable address, else kDefaultLocalUrl.
  static QString localUrlFromEnvironment();

 private:
  std::shared_ptr<platform::storage::Preferences> preferences_;
  QString defaultUrl_;
  QString localUrl_;
  int probeTimeoutMs_;
};

}  // namespace sarvel
