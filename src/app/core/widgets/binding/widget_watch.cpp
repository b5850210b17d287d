/*
 * Ties a widget's refresh to the global provider container.
 */
#include "core/widgets/binding/widget_watch.h"

#include <QPointer>

#include "platform/state/widget_ref.h"

namespace sarvel {

std::unique_ptr<platform::state::WidgetRef> globalWidgetRef(QObject *owner, std::function<void()> refresh) {
  auto *container = platform::state::ProviderContainer::global();
  if (!container) return nullptr;
  // The pointer clears itself when the owner is destroyed, so a later change refreshes nothing.
  QPointer<QObject> alive(owner);
  return std::make_unique<platform::state::WidgetRef>(*container, [alive, refresh = std::move(refresh)] {
    if (alive) refresh();
  });
}

}  // namespace sarvel
