/*
 * Lays out one optional child without margins and holds a provider subscription for as long as the
 * widget lives.
 */
#include "features/data_sync/presentation/widgets/sync_overlay.h"

#include <QVBoxLayout>

#include "features/data_sync/domain/services/sync_entry_points.h"

namespace sarvel {

SyncOverlay::SyncOverlay(platform::state::ProviderContainer &container, QWidget *child, QWidget *parent)
    : QWidget(parent), child_(child) {
  setObjectName(QStringLiteral("SyncOverlay"));
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  if (child_) layout->addWidget(child_);
  // The callback is empty on purpose: holding the subscription is what matters.
  watch_ = container.listen(initialSyncCompleteProvider, [](const auto &, const auto &) {});
}

}  // namespace sarvel
