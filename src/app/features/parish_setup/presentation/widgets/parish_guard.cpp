#include "features/parish_setup/presentation/widgets/parish_guard.h"

#include <QVBoxLayout>

#include "core/services/session/session_recovery_manager.h"
#include "features/data_sync/domain/services/sync_entry_points.h"

namespace sarvel {

ParishGuard::ParishGuard(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent)
    : QWidget(parent), ref_(container, {}) {
  setObjectName(QStringLiteral("parishGuard"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  child->setParent(this);
  layout->addWidget(child);
  // Watching keeps them alive for as long as the signed-in pages are shown.
  ref_.watch(sessionRecoveryManagerProvider);
  ref_.watch(backgroundSyncControllerProvider);
}

}  // namespace sarvel
