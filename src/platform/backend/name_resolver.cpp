/*
 * Races a system host lookup against a one-shot timer. Both report through one relay signal, and
 * whichever emits first decides whether the waiting coroutine gets addresses or throws.
 */
#include "platform/backend/name_resolver.h"

#include <memory>
#include <qcoro/qcorosignal.h>

#include "platform/backend/backend_error.h"
#include "platform/system/time_source.h"

namespace sarvel::platform::backend {

QCoro::Task<QList<QHostAddress>> SystemNameResolver::resolve(QString host, int timeoutMs) {
  auto relay = std::make_unique<NameLookupRelay>();
  NameLookupRelay *r = relay.get();
  const int lookupId = QHostInfo::lookupHost(host, r, [r](const QHostInfo &info) { emit r->finished(false, info); });
  system::Timer timer;
  timer.startSingleShot(timeoutMs, [r] { emit r->finished(true, QHostInfo()); });
  const auto [timedOut, info] = co_await qCoro(r, &NameLookupRelay::finished);
  if (timedOut) {
    // Nobody awaits the answer any more, so Qt is told to drop the lookup before the error leaves
    // this coroutine.
    QHostInfo::abortHostLookup(lookupId);
    throw TimeoutError(QStringLiteral("name resolution timed out: ") + host);
  }
  if (info.error() != QHostInfo::NoError) throw NetworkError(QStringLiteral("name resolution failed: ") + info.errorString());
  co_return info.addresses();
}

}  // namespace sarvel::platform::backend
