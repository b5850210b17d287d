/*
 * Registration hands the registry a page factory, then fills the shell's record-history hook,
 * which lets callers open the history dialog through shellHooks() without including its header.
 */
#include "features/audit_logs/audit_logs_feature.h"

#include "core/composition/feature_registry.h"
#include "core/composition/shell_hooks.h"
#include "features/audit_logs/presentation/dialogs/record_history_dialog.h"
#include "platform/state/tasks.h"
#include "features/audit_logs/presentation/pages/audit_logs_page.h"
#include "features/audit_logs/presentation/providers/audit_log_providers.h"

namespace sarvel {

using platform::router::RouteState;
using platform::state::ProviderContainer;

void installAuditShellHooks() {
  // The container is looked up on each call, not captured, so installation doesn't need one to
  // exist yet.
  shellHooks().showRecordHistory = [](QWidget *context, const QString &table, const QString &recordId,
                                      const QString &title) {
    // With no global container the request silently does nothing. The table name goes last here
    // but first in the hook; all three are strings, so a swap would still compile.
    if (auto *container = ProviderContainer::global())
      platform::state::detach(RecordHistoryDialog::show(context, *container, recordId, title, table));
  };
}

void registerAuditLogsFeature(FeatureRegistry &registry) {
  FeatureRegistry::Contribution audit;
  audit.feature = QStringLiteral("audit_logs");
  audit.pages = {
      {QStringLiteral("AuditLogsPage"),
       [](ProviderContainer &c, const RouteState &) -> QWidget * { return new AuditLogsPage(c); }},
  };
  registry.add(std::move(audit));
  installAuditShellHooks();
}

}  // namespace sarvel
