#pragma once

// The settled value of an asynchronous provider, awaited: its data once it
// has loaded, or its error thrown. The provider is kept built while the
// caller waits; one that already holds data answers right after this step.

#include <qcoro/qcorotask.h>

#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/state/tasks.h"

namespace sarvel::platform::state {

namespace detail {
template <typename T, typename P>
Stream<T> settledValuesOf(ProviderContainer &container, const P &provider) {
  ProviderContainer *c = &container;
  const P *p = &provider;
  return Stream<T>([c, p](typename Stream<T>::DataFn onData, typename Stream<T>::ErrorFn onError) -> Subscription {
    return c->listen(
        *p,
        // Answered from the deferred queue, so that the waiter never runs
        // inside the container's own notification.
        [c, onData, onError](const std::optional<AsyncValue<T>> &, const AsyncValue<T> &now) {
          if (now.isLoading()) return;
          if (now.hasError()) {
            c->defer([onError, error = now.errorPtr()] { onError(error); });
          } else if (now.hasValue()) {
            c->defer([onData, value = *now.valueOrNull()] { onData(value); });
          }
        },
        true);
  });
}
}  // namespace detail

template <typename T>
Stream<T> settledValues(ProviderContainer &container, const FutureProvider<T> &provider) {
  return detail::settledValuesOf<T>(container, provider);
}

template <typename T>
Stream<T> settledValues(ProviderContainer &container, const StreamProvider<T> &provider) {
  return detail::settledValuesOf<T>(container, provider);
}

template <typename T>
QCoro::Task<T> futureValue(ProviderContainer &container, const FutureProvider<T> &provider) {
  auto settled = firstValue(settledValues(container, provider));
  co_return co_await settled;
}

// The stream's current value, or its first one when it has none yet.
template <typename T>
QCoro::Task<T> futureValue(ProviderContainer &container, const StreamProvider<T> &provider) {
  auto settled = firstValue(settledValues(container, provider));
  co_return co_await settled;
}

}  // namespace sarvel::platform::state
