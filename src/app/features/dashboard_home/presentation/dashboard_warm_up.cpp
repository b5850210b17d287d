/*
 * Loads the dashboard's first figures ahead of the page, either with bounded waiting or by merely
 * starting them. The waiting path turns failures and time-outs into plain outcomes, so a slow or
 * broken figure delays the page but does not block it. The figures are requested only after the
 * set-up has produced a named parish.
 */
#include "features/dashboard_home/presentation/dashboard_warm_up.h"

#include <exception>

#include "features/dashboard_data/presentation/providers/dashboard_count_providers.h"
#include "features/dashboard_data/presentation/providers/dashboard_providers.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "platform/state/provider_future.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::state::ProviderContainer;

namespace {

// The figure waits overlap, so the two bounds add up to about 5 seconds at worst, not 3 + 4 × 2 =
// 11.
constexpr qint64 kSetupWaitMs = 3000;
constexpr qint64 kFigureWaitMs = 2000;

// A figure's settled values as bare signals, so that the wait below is
// compiled once for every figure rather than once a value type.
template <typename T, typename P>
platform::state::Stream<bool> settledSignal(ProviderContainer *container, const P *provider) {
  auto values = platform::state::settledValues(*container, *provider);
  using Signal = platform::state::Stream<bool>;
  // The lambda holds its own copy of the stream, since it runs after this function has returned.
  // The value itself is dropped: a count of 0 or an empty list signals true like any other result,
  // and errors pass through.
  return Signal([values](Signal::DataFn onData, Signal::ErrorFn onError) {
    return values.listen([onData](const T &) { onData(true); }, std::move(onError));
  });
}

// The figure's load within the bound; its failure or time-out is ignored.
QCoro::Task<> settleWithin(platform::state::Stream<bool> settled) {
  // attempt() wraps the time-out as well as the load, so neither is thrown at the co_await and one
  // failed figure cannot cut short the waits for the others.
  auto first = platform::state::firstValue(std::move(settled));
  auto bounded = platform::state::withTimeout(std::move(first), kFigureWaitMs);
  auto outcome = platform::state::attempt(std::move(bounded));
  co_await outcome;
}

}  // namespace

QCoro::Task<bool> dashboardWarmUp(ProviderContainer &c) {
  ProviderContainer *container = &c;
  // A weak token of the container's life, taken before the first suspension, because the container
  // may be gone when the coroutine resumes.
  const std::weak_ptr<bool> alive = c.lifetime();
  auto setup = platform::state::firstValue(
      platform::state::detail::settledValuesOf<ParishSetupState>(c, parishSetupNotifierProvider));
  auto boundedSetup = platform::state::withTimeout(std::move(setup), kSetupWaitMs);
  auto setupOutcome = platform::state::attempt(std::move(boundedSetup));
  auto outcome = co_await setupOutcome;
  // Must come before the container is used again below; without it the raw pointer could dangle.
  if (alive.expired()) co_return true;
  bool named = false;
  // A failed or timed-out set-up, a missing configuration and a name of blanks such as "  " all
  // leave named false, and the figures are then not requested.
  if (outcome.ok() && outcome.value()) {
    const auto &config = outcome.value()->parishConfiguration;
    named = config && !config->name().trimmed().isEmpty();
  }
  if (!named) co_return true;
  // Started side by side, awaited one after the other: the bounds overlap.
  auto intentions = settleWithin(settledSignal<std::vector<Intention>>(container, &upcomingIntentionsUiProvider));
  auto monthIntentions = settleWithin(settledSignal<int>(container, &monthlyIntentionsCountProvider));
  auto monthSacraments = settleWithin(settledSignal<int>(container, &monthlySacramentsCountProvider));
  auto recent =
      settleWithin(settledSignal<QList<SacramentInfo>>(container, &recentSacramentsProvider(SacramentType::baptism)));
  co_await intentions;
  co_await monthIntentions;
  co_await monthSacraments;
  co_await recent;
  co_return true;
}

// Reading a provider is what starts its load, so the results are dropped. An exception ends the
// remaining reads and is logged here, so the caller goes on as usual.
void prewarmDashboardFigures(ProviderContainer &container) {
  try {
    (void)container.read(upcomingIntentionsUiProvider);
    (void)container.read(baptismsYearCountProvider);
    (void)container.read(confirmationsYearCountProvider);
    (void)container.read(marriagesYearCountProvider);
    (void)container.read(funeralsYearCountProvider);
    (void)container.read(recentSacramentsProvider(SacramentType::baptism));
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: ") + QString::fromUtf8(e.what()));
  } catch (...) {
    platform::system::printLine(QStringLiteral("[SplashPage] Pre-warm failed: unknown error"));
  }
}

}  // namespace sarvel
