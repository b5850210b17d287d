#pragma once

// What a widget holds to read providers: watched providers call back on
// change (so the widget refreshes) and keep auto-dispose providers alive
// until the widget goes.

#include <functional>
#include <unordered_map>

#include "platform/state/provider_container.h"

namespace sarvel::platform::state {

class WidgetRef {
 public:
  WidgetRef(ProviderContainer &container, std::function<void()> onChange)
      : container_(&container), onChange_(std::move(onChange)) {}

  template <typename P>
  typename P::Value watch(const P &provider) {
    subscribe(provider);
    return container_->read(provider);
  }
  template <typename P>
  typename P::Value read(const P &provider) {
    return container_->read(provider);
  }
  template <typename P>
  auto &notifier(const P &provider) {
    return container_->notifier(provider);
  }
  // A callback on change that does not refresh the widget.
  template <typename P>
  void listen(const P &provider,
              std::function<void(const std::optional<typename P::Value> &, const typename P::Value &)> onChange) {
    extra_.push_back(container_->listen(provider, std::move(onChange)));
  }
  void unwatchAll() {
    subscriptions_.clear();
    extra_.clear();
  }
  ProviderContainer &container() const { return *container_; }

 private:
  // The refresh on change needs no value: one listener shape for every provider.
  void subscribe(const ProviderBase &provider) {
    if (subscriptions_.count(&provider)) return;
    subscriptions_.emplace(&provider, container_->listenElement(
                                          provider,
                                          [this](ElementBase &) {
                                            if (onChange_) onChange_();
                                          },
                                          false));
  }

  ProviderContainer *container_;
  std::function<void()> onChange_;
  std::unordered_map<const ProviderBase *, ProviderSubscription> subscriptions_;
  std::vector<ProviderSubscription> extra_;
};

}  // namespace sarvel::platform::state
