/*
 * Reduces the system's network interfaces to a list of connection kinds and reports changes by
 * polling. A periodic timer compares a fresh list with the last one and emits only on a
 * difference; direct queries read the system anew and leave that memory alone.
 */
#include "platform/backend/connectivity_monitor.h"

#include <QNetworkInterface>

namespace sarvel::platform::backend {

QString connectivityKindName(ConnectivityKind kind) {
  switch (kind) {
    case ConnectivityKind::wifi: return QStringLiteral("wifi");
    case ConnectivityKind::ethernet: return QStringLiteral("ethernet");
    case ConnectivityKind::mobile: return QStringLiteral("mobile");
    case ConnectivityKind::vpn: return QStringLiteral("vpn");
    case ConnectivityKind::other: return QStringLiteral("other");
    case ConnectivityKind::none: return QStringLiteral("none");
  }
  // Reached only by a value outside the enumeration.
  return QStringLiteral("other");
}

// The state at construction is the baseline, so it is not announced; listeners ask for it with
// checkConnectivity().
SystemConnectivityMonitor::SystemConnectivityMonitor(QObject *parent)
    : ConnectivityMonitor(parent), last_(currentKinds()) {
  pollTimer_.startPeriodic(kPollMs, [this] { poll(); });
}

QCoro::Task<ConnectivityList> SystemConnectivityMonitor::checkConnectivity() { co_return currentKinds(); }

// Counts interfaces that are up and running, without loopback. Two Ethernet cards and one Wi-Fi
// adapter give two entries, as each kind is listed once.
ConnectivityList SystemConnectivityMonitor::currentKinds() {
  ConnectivityList kinds;
  const auto add = [&kinds](ConnectivityKind k) {
    if (!kinds.contains(k)) kinds.append(k);
  };
  for (const QNetworkInterface &iface : QNetworkInterface::allInterfaces()) {
    const auto flags = iface.flags();
    if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning) ||
        flags.testFlag(QNetworkInterface::IsLoopBack))
      continue;
    switch (iface.type()) {
      case QNetworkInterface::Wifi: add(ConnectivityKind::wifi); break;
      case QNetworkInterface::Ethernet: add(ConnectivityKind::ethernet); break;
      case QNetworkInterface::Phonet:
      case QNetworkInterface::Ieee802154:
      case QNetworkInterface::SixLoWPAN: add(ConnectivityKind::mobile); break;
      case QNetworkInterface::Ppp:
      case QNetworkInterface::Virtual: add(ConnectivityKind::vpn); break;
      default: add(ConnectivityKind::other); break;
    }
  }
  if (kinds.isEmpty()) kinds.append(ConnectivityKind::none);
  return kinds;
}

void SystemConnectivityMonitor::poll() {
  const ConnectivityList now = currentKinds();
  if (now == last_) return;
  // Stored before emitting, so listeners run with the new baseline in place.
  last_ = now;
  emit connectivityChanged(now);
}

}  // namespace sarvel::platform::backend
