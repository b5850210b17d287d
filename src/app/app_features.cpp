// The composition of the application: every feature, in the order its
// contributions apply (the sign-out reset runs and invalidates in this order).

#include "app.h"
#include "app_routes.h"
#include "core/startup/core_state.h"
#include "core/composition/feature_registry.h"
#include "core/printouts/printouts_contribution.h"
#include "features/analytics/analytics_feature.h"
#include "features/audit_logs/audit_logs_feature.h"
#include "features/auth/auth_feature.h"
#include "features/csv_import/csv_import_feature.h"
#include "features/dashboard/dashboard_feature.h"
#include "features/dashboard_home/dashboard_home_feature.h"
#include "features/data_sync/data_sync_feature.h"
#include "features/families/families_feature.h"
#include "features/fundraising/fundraising_feature.h"
#include "features/help/help_feature.h"
#include "features/intentions/intentions_feature.h"
#include "features/marketing/marketing_feature.h"
#include "features/masses/masses_feature.h"
#include "features/monitoring/monitoring_feature.h"
#include "features/ocr/ocr_feature.h"
#include "features/offerings/offerings_feature.h"
#include "features/parish_setup/parish_setup_feature.h"
#include "features/parishioner/parishioner_feature.h"
#include "features/agent/agent_feature.h"
#include "features/agent_actions/agent_actions_feature.h"
#include "features/printouts/printouts_feature.h"
#include "features/sacraments/baptisms/baptisms_feature.h"
#include "features/sacraments/confirmations/confirmations_feature.h"
#include "features/sacraments/first_communions/first_communions_feature.h"
#include "features/sacraments/funerals/funerals_feature.h"
#include "features/sacraments/marriages/marriages_feature.h"
#include "features/security/security_feature.h"
#include "features/settings/settings_feature.h"
#include "features/splash/splash_feature.h"
#include "features/spotlight/spotlight_feature.h"
#include "features/superadmin/superadmin_feature.h"
#include "features/testing/testing_feature.h"
#include "features/updates/updates_feature.h"

namespace sarvel {
namespace {

// Starts from an empty registry and fills it in one pass. The page classes named in the route
// table are looked up in the registry by name when a route is built, so a class that none of these
// calls registers still opens, but as a PlaceholderPage. At load the function itself is handed to
// setAppComposition, not a finished registry.
FeatureRegistry composeFeatures() {
  FeatureRegistry registry;
  // Moving a line in this list moves that feature's place in the sign-out reset. Nothing finds
  // features by itself: a new one needs its include above and its call here, put after the
  // features whose reset has to come before its own.
  registerMonitoringFeature(registry);
  registerUpdatesFeature(registry);
  registerParishSetupFeature(registry);
  registerCsvImportFeature(registry);
  registerCoreState(registry);
  // Not the same call as registerPrintoutsFeature further down. These are two functions that each
  // register once, at different places in the order, so neither replaces the other.
  registerPrintouts(registry);
  registerSettingsFeature(registry);
  registerDashboardFeature(registry);
  registerDashboardHomeFeature(registry);
  registerSplashFeature(registry);
  registerAuthFeature(registry);
  registerSecurityFeature(registry);
  registerIntentionsFeature(registry);
  registerMassesFeature(registry);
  registerOfferingsFeature(registry);
  registerFundraisingFeature(registry);
  registerMarketingFeature(registry);
  registerBaptismsFeature(registry);
  registerConfirmationsFeature(registry);
  registerFirstCommunionsFeature(registry);
  registerMarriagesFeature(registry);
  registerFuneralsFeature(registry);
  registerFamiliesFeature(registry);
  registerOcrFeature(registry);
  registerAnalyticsFeature(registry);
  registerPrintoutsFeature(registry);
  registerDataSyncFeature(registry);
  registerAuditLogsFeature(registry);
  registerSpotlightFeature(registry);
  registerParishionerFeature(registry);
  registerSuperadminFeature(registry);
  registerHelpFeature(registry);
  registerAgentFeature(registry);
  registerAgentActionsFeature(registry);
  registerTestingFeature(registry);
  // The shell (home), the synchronisation (data_sync) and masses hand in nothing yet: their
  // pages and providers are reached through the route table and the shared
  // providers directly.
  registry.hooks().router = makeAppRouter;
  // Both hooks are assigned after the last feature has registered, so they replace a value that a
  // feature may have put there. Only the functions are stored: the router is made when its hook is
  // called, and SarvelApp when this one is.
  registry.hooks().runApp = runSarvelApp;
  // Returned by value, so whoever calls this function owns the registry, and a second call would
  // compose a separate one.
  return registry;
}

// At load, so that appFeatures() is composed whoever calls it first.
const bool appCompositionInstalled = (setAppComposition(composeFeatures), true);

}  // namespace

}  // namespace sarvel
