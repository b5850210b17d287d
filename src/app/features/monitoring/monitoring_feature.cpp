#include "features/monitoring/monitoring_feature.h"

#include "core/composition/feature_registry.h"
#include "core/error/error_reporting.h"
#include "features/monitoring/data/monitoring_service.h"
#include "features/monitoring/data/openpanel_analytics_service.h"

namespace sarvel {
namespace {

// Each records only when its service is configured.
bool installMonitoringReporting() {
  ErrorReporting &r = errorReporting();
  r.captureException = [](const QString &error, const QString &reason, const QString &stackTrace) {
    MonitoringService::instance().captureException(error, reason, stackTrace);
  };
  r.breadcrumb = [](const QString &category, const QString &message, const Json &data) {
    MonitoringService::instance().breadcrumb(category, message, data);
  };
  r.trackEvent = [](const QString &name, const Json &properties) {
    auto sending = OpenPanelAnalyticsService::instance().trackEvent(name, properties);  // not awaited
  };
  return true;
}

// The one static registration besides the composition's: errors are reported
// from the first one on, even one raised while the features are composed.
[[maybe_unused]] const bool monitoringReportingInstalled = installMonitoringReporting();

QCoro::Task<> startMonitoring() {
  co_await MonitoringService::instance().init();
  MonitoringService::instance().startHeartbeatTimer();
}

}  // namespace

void registerMonitoringFeature(FeatureRegistry &registry) {
  registry.hooks().startMonitoring = &startMonitoring;
}

}  // namespace sarvel
