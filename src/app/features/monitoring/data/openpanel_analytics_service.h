#pragma once

// Anonymous usage events sent to an analytics server of the OpenPanel kind.
// Fire and forget: no queue, no retry, and no failure reaches the caller.
// Off unless both the address and the client secret are configured.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"

namespace sarvel {

namespace platform::backend {
class HttpClient;
}

class OpenPanelAnalyticsService {
 public:
  static constexpr int kTimeoutMs = 5000;

  // The shared client; its settings are read once, on first use. Under the
  // test runner it is never configured, so tests send nothing.
  static OpenPanelAnalyticsService &instance();

  // baseUrl without its trailing "/".
  OpenPanelAnalyticsService(QString baseUrl, QString clientSecret, QString projectId);
  ~OpenPanelAnalyticsService();

  bool isConfigured() const { return !baseUrl_.isEmpty() && !clientSecret_.isEmpty(); }
  // True when the server accepted the event (2xx); false otherwise. Never throws.
  QCoro::Task<bool> trackEvent(QString name, Json properties = Json(Json::value_t::object));
  // The body of one event; the caller's properties come last, replacing a
  // default of the same key in its place.
  Json buildEvent(const QString &name, const Json &properties) const;

  const QString &baseUrl() const { return baseUrl_; }
  const QString &projectId() const { return projectId_; }

 private:
  QString baseUrl_;
  QString clientSecret_;
  QString projectId_;
  std::shared_ptr<platform::backend::HttpClient> http_;
};

}  // namespace sarvel
