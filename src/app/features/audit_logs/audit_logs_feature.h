#pragma once

namespace sarvel {

class FeatureRegistry;

// The audit log page, the history of one record and its rollback.
void registerAuditLogsFeature(FeatureRegistry &registry);
// The register previews' "Historia zmian" (again after resetShellHooks()).
void installAuditShellHooks();

}  // namespace sarvel
