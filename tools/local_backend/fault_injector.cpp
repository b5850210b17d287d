/*
 * Keeps a list of rules that tests add and that decide() applies to each request path, removing a
 * rule once it is used up. One mutex covers the list and the counters inside the rules, so
 * requests on several threads share one count.
 */
#include "fault_injector.h"

namespace sarvel::local_backend {

void FaultInjector::failNext(const QString &prefix, int status, const Json &body, int count) {
  std::lock_guard lock(mutex_);
  Rule r;
  r.kind = Kind::Fail;
  r.prefix = prefix;
  r.status = status;
  r.body = body;
  r.remaining = count;
  rules_.append(r);
}

void FaultInjector::delayNext(const QString &prefix, int ms, int count) {
  std::lock_guard lock(mutex_);
  Rule r;
  r.kind = Kind::Delay;
  r.prefix = prefix;
  r.ms = ms;
  r.remaining = count;
  rules_.append(r);
}

void FaultInjector::dropNext(const QString &prefix, int count) {
  std::lock_guard lock(mutex_);
  Rule r;
  r.kind = Kind::Drop;
  r.prefix = prefix;
  r.remaining = count;
  rules_.append(r);
}

void FaultInjector::failNth(const QString &prefix, int n, int status) {
  std::lock_guard lock(mutex_);
  Rule r;
  r.kind = Kind::FailNth;
  r.prefix = prefix;
  r.nth = n;
  r.status = status;
  rules_.append(r);
}

void FaultInjector::clear() {
  std::lock_guard lock(mutex_);
  rules_.clear();
}

// Rules apply in the order they were added. Delays add up, while the first reply or drop wins:
// delays of 100 and 200 ms plus a failure give that failure with delayMs 300.
FaultDecision FaultInjector::decide(const QString &path) {
  std::lock_guard lock(mutex_);
  FaultDecision d;
  for (int i = 0; i < rules_.size();) {
    Rule &r = rules_[i];
    if (!path.startsWith(r.prefix)) {
      ++i;
      continue;
    }
    bool spent = false;
    switch (r.kind) {
      case Kind::Delay:
        d.delayMs += r.ms;
        spent = --r.remaining <= 0;
        break;
      case Kind::Fail:
      case Kind::Drop:
        // A rule that comes too late for this request keeps its count for a later one.
        if (d.reply || d.drop) {
          ++i;
          continue;
        }
        if (r.kind == Kind::Drop) {
          d.drop = true;
        } else {
          Json body = r.body;
          if (body.is_null() || (body.is_object() && body.empty()))
            body = Json{{"code", std::to_string(r.status)}, {"message", "injected failure"}, {"details", nullptr}, {"hint", nullptr}};
          d.reply = HttpReply::json(r.status, body);
        }
        spent = --r.remaining <= 0;
        break;
      case Kind::FailNth:
        // Counts from 1 for each rule: with n of 3, two matching requests pass and the third gets
        // the status.
        if (++r.seen == r.nth && !d.reply && !d.drop) {
          d.reply = HttpReply::json(r.status, Json{{"code", std::to_string(r.status)}, {"message", "injected failure"},
                                                   {"details", nullptr}, {"hint", nullptr}});
          spent = true;
        }
        break;
    }
    // Removal moves the next rule to index i, so i stays.
    if (spent) rules_.removeAt(i);
    else ++i;
  }
  return d;
}

}  // namespace sarvel::local_backend
