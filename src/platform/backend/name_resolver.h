#pragma once

// Name resolution with a time limit. A failed or late lookup throws.

#include <QHostAddress>
#include <QHostInfo>
#include <QObject>
#include <QList>
#include <QString>
#include <qcoro/qcorotask.h>

namespace sarvel::platform::backend {

class NameResolver {
 public:
  virtual ~NameResolver() = default;
  virtual QCoro::Task<QList<QHostAddress>> resolve(QString host, int timeoutMs) = 0;
};

// Carries a lookup's answer or its time-out to the waiting coroutine.
class NameLookupRelay : public QObject {
  Q_OBJECT
 signals:
  void finished(bool timedOut, const QHostInfo &info);
};

class SystemNameResolver : public NameResolver {
 public:
  QCoro::Task<QList<QHostAddress>> resolve(QString host, int timeoutMs) override;
};

}  // namespace sarvel::platform::backend
