#pragma once

// How the shared widgets read the application's provider container: a
// reference that refreshes its widget on change while the widget lives.

#include <functional>
#include <memory>

class QObject;

namespace sarvel {

namespace platform::state {
class WidgetRef;
}

// None when no container is installed (the widget then shows its empty state).
std::unique_ptr<platform::state::WidgetRef> globalWidgetRef(QObject *owner, std::function<void()> refresh);

}  // namespace sarvel
