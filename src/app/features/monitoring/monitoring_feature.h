#pragma once

namespace sarvel {

class FeatureRegistry;

// Error reporting and usage telemetry: the start of monitoring and its
// heartbeat at launch (its reporting calls are installed when the library is
// loaded, see core/error/error_reporting.h).
void registerMonitoringFeature(FeatureRegistry &registry);

}  // namespace sarvel
