#pragma once

// Which kinds of network interface are up: once on request and on every
// change. "none" stands alone when nothing is connected. A change is only
// announced when the list differs from the last one announced.

#include <QList>
#include <QObject>
#include <QString>
#include <qcoro/qcorotask.h>

#include "platform/system/time_source.h"

namespace sarvel::platform::backend {

enum class ConnectivityKind { wifi, ethernet, mobile, vpn, other, none };
using ConnectivityList = QList<ConnectivityKind>;
QString connectivityKindName(ConnectivityKind kind);

class ConnectivityMonitor : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;
  virtual QCoro::Task<ConnectivityList> checkConnectivity() = 0;

 signals:
  void connectivityChanged(const sarvel::platform::backend::ConnectivityList &kinds);
};

// Reads the interfaces of the system and looks again every few seconds.
class SystemConnectivityMonitor : public ConnectivityMonitor {
  Q_OBJECT
 public:
  static constexpr qint64 kPollMs = 3000;
  explicit SystemConnectivityMonitor(QObject *parent = nullptr);
  QCoro::Task<ConnectivityList> checkConnectivity() override;
  static ConnectivityList currentKinds();

 private:
  void poll();
  ConnectivityList last_;
  system::Timer pollTimer_;
};

}  // namespace sarvel::platform::backend
