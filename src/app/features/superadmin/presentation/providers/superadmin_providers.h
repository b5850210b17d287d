#pragma once

#include <QList>
#include <QString>
#include <memory>
#include <optional>

#include "features/superadmin/domain/entities/superadmin_entities.h"
#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class SuperadminService;

// The console's gateway, built once from the back-end client; its overview
// cache lives as long as the client provider.
extern const platform::state::Provider<std::shared_ptr<SuperadminService>> superadminServiceProvider;

// The back end's answer whether the signed-in account is an operator.
extern const platform::state::FutureProvider<bool> serverOperatorProvider;
// True when the signed-in account is an operator of the service in a session
// that passed the second factor (the back end's answer, the server-written
// role, or a confirmed address of SUPERADMIN_EMAILS, which only opens the
// screens); false when nobody is signed in. Follows the signed-in user.
extern const platform::state::Provider<bool> isSuperadminUserProvider;

extern const platform::state::FutureProvider<QList<SuperadminParishOverview>> superadminParishesOverviewProvider;
extern const platform::state::FutureProvider<QList<SuperadminDioceseOverview>> superadminDiocesesOverviewProvider;
extern const platform::state::FutureProvider<QList<UserAccountEntry>> superadminUsersDirectoryProvider;
extern const platform::state::FutureProvider<SuperadminFinancialSummary> superadminFinancialsProvider;
extern const platform::state::FutureProvider<SystemTelemetry> systemTelemetryProvider;
// The cache status of the overview; computed again on every state of the overview.
extern const platform::state::Provider<Json> superadminStatsVerificationProvider;

using IncidentsKey = std::optional<QString>;  // none: all parishes
extern const platform::state::Family<platform::state::FutureProvider<QList<SystemIncidentEntry>>, IncidentsKey>
    parishIncidentsProvider;
extern const platform::state::Family<platform::state::FutureProvider<QList<Json>>, QString> parishAuditLogsProvider;
extern const platform::state::Family<platform::state::FutureProvider<QList<ParishBackupSnapshot>>, QString>
    parishBackupsProvider;

}  // namespace sarvel
