#pragma once

// The one live subscription a register keeps for the whole process: it
// follows one parish into one local store and is replaced when another
// parish or another store is watched. The store is held weakly: rows that
// arrive after its user scope closed are dropped instead of written into it,
// and the next watch opens a new subscription.

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/state/stream.h"

namespace sarvel {

template <typename Store, typename Item>
class LiveSubscriptionSlot {
 public:
  using Rows = std::vector<Item>;
  using RowsFn = std::function<void(const std::shared_ptr<Store> &, const Rows &)>;
  using ErrorFn = std::function<void(std::exception_ptr)>;

  // The register's slot. Never destroyed: cancelling at exit could reach a
  // back-end client that is already gone.
  static LiveSubscriptionSlot &processWide() {
    static auto *slot = new LiveSubscriptionSlot;
    return *slot;
  }

  // Keeps the held subscription when it follows parishId into store.
  // Otherwise cancels it and listens to the stream subscribe() gives, handing
  // every delivered list to onRows while the store lives; true then. An
  // exception of subscribe() leaves the slot empty (the next watch tries
  // again) and goes on to the caller.
  template <typename Subscribe>
  bool follow(const QString &parishId, const std::shared_ptr<Store> &store, Subscribe subscribe, RowsFn onRows,
              ErrorFn onError) {
    if (subscription_.active() && parishId_ == parishId && store && store_.lock() == store) return false;
    close();
    parishId_ = parishId;
    store_ = store;
    std::weak_ptr<Store> target = store;
    try {
      platform::state::Stream<Rows> rows = subscribe();
      subscription_ = rows.listen(
          [target, onRows = std::move(onRows)](const Rows &delivered) {
            if (auto live = target.lock()) onRows(live, delivered);
          },
          std::move(onError));
    } catch (...) {
      close();
      throw;
    }
    return true;
  }

  // The parish followed; empty when no subscription is held.
  QString parishId() const { return subscription_.active() ? parishId_ : QString(); }

  // Drops the subscription (sign-out, tests); the next watch opens one again.
  void close() {
    subscription_.cancel();
    parishId_.clear();
    store_.reset();
  }

 private:
  LiveSubscriptionSlot() = default;

  platform::state::Subscription subscription_;
  QString parishId_;
  std::weak_ptr<Store> store_;
};

}  // namespace sarvel
