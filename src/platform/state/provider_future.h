#pragma once

// The settled value of an asynchronous provider, awaited: its data once it
// has loaded, or its error thrown. The provider is kept built while the
// caller waits; one that already holds data answers right after this step.

#include <memory>
#include <qcoro/qcorotask.h>
#include <type_traits>

#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/state/tasks.h"

namespace sarvel::platform::state {

namespace detail {

// The typed calls on an element that holds an AsyncValue<T>, for handing its
// settled states on (listenSettled in provider_container.cpp).
template <typename T>
struct SettledCalls {
  using DataFn = typename Stream<T>::DataFn;
  static SettledState state(ElementBase &element, std::exception_ptr &error) {
    const auto *now = Element<AsyncValue<T>>::peek(element);
    if (!now || now->isLoading()) return SettledState::pending;
    if (now->hasError()) {
      error = now->errorPtr();
      return SettledState::failed;
    }
    return now->hasValue() ? SettledState::data : SettledState::pending;
  }
  static std::function<void()> dataCall(ElementBase &element, const void *onData) {
    return [onData = *static_cast<const DataFn *>(onData),
            value = *Element<AsyncValue<T>>::peek(element)->valueOrNull()] { onData(value); };
  }
  static constexpr SettledStateCalls calls{&state, &dataCall};
};

template <typename T, typename P>
Stream<T> settledValuesOf(ProviderContainer &container, const P &provider) {
  static_assert(std::is_same_v<typename P::Value, AsyncValue<T>>);
  ProviderContainer *c = &container;
  const ProviderBase *p = &provider;
  return Stream<T>([c, p](typename Stream<T>::DataFn onData, typename Stream<T>::ErrorFn onError) -> Subscription {
    return listenSettled(*c, *p, SettledCalls<T>::calls, std::make_shared<const typename Stream<T>::DataFn>(std::move(onData)),
                         std::move(onError));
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

// One coroutine a value type: the first settled value is awaited directly,
// not through firstValue's task.
template <typename T>
QCoro::Task<T> futureValue(ProviderContainer &container, const FutureProvider<T> &provider) {
  detail::FirstEventAwaiter<T> first{settledValues(container, provider)};
  co_return co_await first;
}

// The stream's current value, or its first one when it has none yet.
template <typename T>
QCoro::Task<T> futureValue(ProviderContainer &container, const StreamProvider<T> &provider) {
  detail::FirstEventAwaiter<T> first{settledValues(container, provider)};
  co_return co_await first;
}

}  // namespace sarvel::platform::state
