#pragma once

// Faults that tests ask for: answer with a status, delay, drop the
// connection, or fail the n-th request under a path prefix. Safe to use from
// several threads.

#include <QList>
#include <QString>
#include <mutex>
#include <optional>

#include "http_types.h"

namespace sarvel::local_backend {

struct FaultDecision {
  int delayMs = 0;
  std::optional<HttpReply> reply;  // answer this instead
  bool drop = false;
};

class FaultInjector {
 public:
  void failNext(const QString &prefix, int status, const Json &body, int count);
  void delayNext(const QString &prefix, int ms, int count);
  void dropNext(const QString &prefix, int count);
  void failNth(const QString &prefix, int n, int status);
  void clear();

  // Consumes the rules that match this path.
  FaultDecision decide(const QString &path);

 private:
  enum class Kind { Fail, Delay, Drop, FailNth };
  struct Rule {
    Kind kind = Kind::Fail;
    QString prefix;
    int status = 500;
    Json body;
    int remaining = 1;
    int ms = 0;
    int nth = 0;
    int seen = 0;
  };
  std::mutex mutex_;
  QList<Rule> rules_;
};

}  // namespace sarvel::local_backend
