#pragma once

// Many changes in one turn of the event loop, one rebuild after it.

#include <QObject>
#include <QTimer>
#include <functional>

namespace sarvel {

// The change handler of a watching widget: `rebuild` runs once on the next
// turn however often the handler is called before it; never after `owner` goes.
inline std::function<void()> coalescedRebuild(QObject *owner, bool *pending, std::function<void()> rebuild) {
  return [owner, pending, rebuild = std::move(rebuild)] {
    if (*pending) return;
    *pending = true;
    QTimer::singleShot(0, owner, [pending, rebuild] {
      *pending = false;
      rebuild();
    });
  };
}

}  // namespace sarvel
