/*
 * Builds one shared service on top of the back-end client and exposes its answers as reactive
 * state. The data providers watch the service, await one of its calls and hand on the result
 * unchanged, so a replaced service makes them load again. Operator status takes two steps: an
 * asynchronous provider asks the back end, and a synchronous one reads the verdict from the
 * service and recomputes when that answer changes. Per-parish lists are families, with a separate
 * provider for each key.
 */
#include "features/superadmin/presentation/providers/superadmin_providers.h"

#include "core/providers/supabase_provider.h"
#include "features/auth/presentation/providers/auth_providers.h"
#include "features/superadmin/domain/services/superadmin_service.h"

namespace sarvel {

using platform::state::FutureProvider;
using platform::state::Provider;
using platform::state::Ref;

const Provider<std::shared_ptr<SuperadminService>> superadminServiceProvider(
    "superadminServiceProvider", [](const Ref &ref) {
      // Stays null if reading the client throws, so the service is still built and its watchers
      // need no error path of their own for a missing back end.
      std::shared_ptr<platform::backend::SupabaseClient> client;
      try {
        client = ref.watch(supabaseProvider);
      } catch (...) {
        client = nullptr;  // no back end: nobody is an operator and nothing is sent
      }
      SuperadminService::Options options;
      // In seconds, so one hour.
      options.cacheSeconds = 3600;
      return std::make_shared<SuperadminService>(client, options);
    });

// The back end's answer for the signed-in account, asked again with every
// change of the account and of its second factor's verification.
const FutureProvider<bool> serverOperatorProvider("serverOperatorProvider", [](Ref ref) -> QCoro::Task<bool> {
  // The three watches come before the signed-out return, so the dependencies are registered on
  // that path too and a later sign-in runs this body again.
  const auto user = signedInUser(ref.watch(authNotifierProvider));
  // The value is dropped on purpose: the watch only makes a change of verification ask the server
  // again.
  ref.watch(is2FAVerifiedInSessionProvider);
  auto service = ref.watch(superadminServiceProvider);
  if (!user) co_return false;
  auto asking = service->askServer();
  co_return co_await std::move(asking);
});

const Provider<bool> isSuperadminUserProvider("isSuperadminUserProvider", [](const Ref &ref) {
  // Evaluated anew with every change of the signed-in account and with the
  // back end's answer.
  const auto user = signedInUser(ref.watch(authNotifierProvider));
  // Watched only as a trigger. The result comes from isSuperadmin() below, which is synchronous,
  // so this provider gives an answer while the request is still running and is evaluated again
  // once it ends.
  ref.watch(serverOperatorProvider);
  if (!user) return false;
  return ref.watch(superadminServiceProvider)->isSuperadmin();
});

// The lambda captures nothing and takes Ref by value, and the local shared_ptr keeps the service
// alive while the coroutine is suspended, even if the container replaces it meanwhile. The loaders
// below rely on the same pattern.
const FutureProvider<QList<SuperadminParishOverview>> superadminParishesOverviewProvider(
    "superadminParishesOverviewProvider", [](Ref ref) -> QCoro::Task<QList<SuperadminParishOverview>> {
      auto service = ref.watch(superadminServiceProvider);
      co_return co_await service->getParishesOverview();
    });

const FutureProvider<QList<SuperadminDioceseOverview>> superadminDiocesesOverviewProvider(
    "superadminDiocesesOverviewProvider", [](Ref ref) -> QCoro::Task<QList<SuperadminDioceseOverview>> {
      auto service = ref.watch(superadminServiceProvider);
      co_return co_await service->getDiocesesOverview();
    });

const FutureProvider<QList<UserAccountEntry>> superadminUsersDirectoryProvider(
    "superadminUsersDirectoryProvider", [](Ref ref) -> QCoro::Task<QList<UserAccountEntry>> {
      auto service = ref.watch(superadminServiceProvider);
      co_return co_await service->getUsersDirectory();
    });

const FutureProvider<SuperadminFinancialSummary> superadminFinancialsProvider(
    "superadminFinancialsProvider", [](Ref ref) -> QCoro::Task<SuperadminFinancialSummary> {
      auto service = ref.watch(superadminServiceProvider);
      co_return co_await service->getFinancialSummary();
    });

const FutureProvider<SystemTelemetry> systemTelemetryProvider(
    "systemTelemetryProvider", [](Ref ref) -> QCoro::Task<SystemTelemetry> {
      auto service = ref.watch(superadminServiceProvider);
      co_return co_await service->getSystemTelemetry();
    });

const Provider<Json> superadminStatsVerificationProvider("superadminStatsVerificationProvider", [](const Ref &ref) {
  (void)ref.watch(superadminParishesOverviewProvider);
  // The service pointer stays the same when the overview reloads, so watching the service alone
  // would leave this status stale; the watch above prevents that.
  return ref.watch(superadminServiceProvider)->getStatsVerificationStatus();
});

// The key goes to the service as it is. An optional holding an empty string does not equal
// nullopt, so the two select different entries; pass nullopt for the list across parishes.
const platform::state::Family<FutureProvider<QList<SystemIncidentEntry>>, IncidentsKey> parishIncidentsProvider =
    platform::state::futureProviderFamily<QList<SystemIncidentEntry>, IncidentsKey>(
        "parishIncidentsProvider", [](Ref ref, IncidentsKey parish) -> QCoro::Task<QList<SystemIncidentEntry>> {
          auto service = ref.watch(superadminServiceProvider);
          co_return co_await service->getParishIncidents(parish);
        });

// The parish id is a by-value parameter, so the coroutine owns its copy across the suspension.
// Unlike the incidents key, this one has no form for "no parish".
const platform::state::Family<FutureProvider<QList<Json>>, QString> parishAuditLogsProvider =
    platform::state::futureProviderFamily<QList<Json>, QString>(
        "parishAuditLogsProvider", [](Ref ref, QString parish) -> QCoro::Task<QList<Json>> {
          auto service = ref.watch(superadminServiceProvider);
          co_return co_await service->getParishAuditLogs(parish);
        });

const platform::state::Family<FutureProvider<QList<ParishBackupSnapshot>>, QString> parishBackupsProvider =
    platform::state::futureProviderFamily<QList<ParishBackupSnapshot>, QString>(
        "parishBackupsProvider", [](Ref ref, QString parish) -> QCoro::Task<QList<ParishBackupSnapshot>> {
          auto service = ref.watch(superadminServiceProvider);
          co_return co_await service->getParishBackups(parish);
        });

}  // namespace sarvel
