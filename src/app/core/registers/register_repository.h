#pragma once

// What the registers' repositories share: the live feed that keeps the local
// table filled from the back end (one fetch per watch, one realtime
// subscription per process, following one parish into one database scope),
// the road of a write (local first, then the back end, then the mark), and
// results made from failed tasks.

#include <QHash>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/data/live_subscription_slot.h"
#include "core/error/failures.h"
#include "core/error/result.h"
#include "core/registers/register_store.h"
#include "core/utils/test_environment.h"
#include "platform/state/stream.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

// False while the register keeps the back end untouched under tests.
inline bool backendInUse(const RegisterDescription &description) {
  return description.policy.backendSource && !(description.policy.backendOffUnderTests && isTestEnvironment());
}

// ---- the live feed -------------------------------------------------------

// The feed's steps that are the same for every kind (register_repository.cpp).
namespace live_feed {
// The first fetch's line under tag: "Initial REST fetch ok: <n> <noun>", or its error.
QCoro::Task<> reportedFetch(QString tag, QString noun, QCoro::Task<int> fetching);
// The storing of a delivery begun at `started` (monotonic ms) and its line
// under tag; `keptAlive` (the hooks) lives until it is done.
QCoro::Task<> reportedDelivery(QString tag, int count, qint64 started, QCoro::Task<> storing,
                               std::shared_ptr<const void> keptAlive);
}  // namespace live_feed

// How a register reads its back end and stores what arrives. An empty tag
// writes no diagnostic lines; otherwise lines like
// "[Baptisms] Initial REST fetch ok: 3 baptisms".
template <typename Local, typename Remote, typename Entity>
struct LiveFeedHooks {
  QString tag;
  QString noun;
  std::function<QCoro::Task<std::vector<Entity>>(Remote &, QString)> fetch;
  std::function<platform::state::Stream<std::vector<Entity>>(Remote &, QString)> watch;
  // Stores copies received from the back end (synchronised, no audit, no outbox).
  std::function<QCoro::Task<>(Local &, std::vector<Entity>)> store;
  // Where set, stores in place of store: a register whose copies need the
  // parish they were fetched for, into the store as it is held.
  std::function<QCoro::Task<>(std::shared_ptr<Local>, std::vector<Entity>, QString)> storeForParish;
};

template <typename Local, typename Remote, typename Entity>
class RegisterLiveFeed {
 public:
  using Entities = std::vector<Entity>;
  using Hooks = LiveFeedHooks<Local, Remote, Entity>;
  using Slot = LiveSubscriptionSlot<Local, Entity>;

  // The parish the process-wide subscription follows; empty when none is open.
  static QString followedParishId() { return Slot::processWide().parishId(); }
  static void close() { Slot::processWide().close(); }

  // The parish's back-end rows once, without waiting, and the realtime
  // subscription when it does not yet follow this parish into this store.
  static void refresh(Hooks hooks, std::shared_ptr<Local> local, std::shared_ptr<Remote> remote, QString parishId) {
    auto fetching = firstFetch(hooks, local, remote, parishId);
    platform::state::detach(std::move(fetching));
    follow(std::move(hooks), local, std::move(remote), std::move(parishId));
  }

  // Opens the subscription unless it already follows parishId into local.
  static void follow(Hooks hooks, const std::shared_ptr<Local> &local, std::shared_ptr<Remote> remote,
                     QString parishId) {
    const auto line = [hooks](const QString &text) {
      if (!hooks.tag.isEmpty()) platform::system::printLine(hooks.tag + QLatin1Char(' ') + text);
    };
    try {
      Slot::processWide().follow(
          parishId, local,
          [hooks, remote, parishId, line] {
            line(QStringLiteral("Starting remote real-time stream for parish ") + parishId + QStringLiteral("..."));
            return hooks.watch(*remote, parishId);
          },
          [hooks, parishId, last = std::make_shared<LastDelivered>()](const std::shared_ptr<Local> &target,
                                                                      const Entities &records) {
            Entities changed = last->changedIn(records);
            if (changed.empty()) return;
            platform::state::detach(storeDelivery(hooks, target, std::move(changed), parishId));
          },
          [line](std::exception_ptr error) { line(QStringLiteral("Remote stream error: ") + registerErrorText(error)); });
    } catch (...) {
      // The list still shows the local table; the next watch tries again.
      line(QStringLiteral("Remote stream error: ") + registerErrorText(std::current_exception()));
    }
  }

  static QCoro::Task<> firstFetch(Hooks hooks, std::weak_ptr<Local> store, std::shared_ptr<Remote> remote,
                                  QString parishId) {
    QString tag = hooks.tag;
    QString noun = hooks.noun;
    return live_feed::reportedFetch(std::move(tag), std::move(noun),
                                    fetchAndStore(std::move(hooks), std::move(store), std::move(remote),
                                                  std::move(parishId)));
  }

 private:
  // What the subscription delivered last, by id. A delivery holds the whole
  // list as the stream knows it, some of it seconds old: only the records
  // whose copy changed since are stored again, so a copy that a pull or a
  // local change has overtaken meanwhile is not written back over it.
  struct LastDelivered {
    QHash<QString, Entity> byId;

    static QString idOf(const Entity &e) {
      if constexpr (requires { e.id(); })
        return e.id();
      else
        return e.id;
    }

    Entities changedIn(const Entities &records) {
      Entities changed;
      QHash<QString, Entity> next;
      next.reserve(qsizetype(records.size()));
      for (const auto &r : records) {
        const QString id = idOf(r);
        const auto it = byId.constFind(id);
        if (it == byId.constEnd() || !(it.value() == r)) changed.push_back(r);
        next.insert(id, r);
      }
      byId = std::move(next);
      return changed;
    }
  };

  static QCoro::Task<> stored(const Hooks &hooks, std::shared_ptr<Local> local, Entities records,
                              const QString &parishId) {
    if (hooks.storeForParish) return hooks.storeForParish(std::move(local), std::move(records), parishId);
    return hooks.store(*local, std::move(records));
  }

  static QCoro::Task<> storeDelivery(Hooks hooks, std::shared_ptr<Local> local, Entities records, QString parishId) {
    const qint64 started = platform::system::timeSource().monotonicMs();
    const int count = int(records.size());
    // The hooks stay alive while the storing runs.
    auto held = std::make_shared<const Hooks>(std::move(hooks));
    auto storing = stored(*held, std::move(local), std::move(records), parishId);
    return live_feed::reportedDelivery(held->tag, count, started, std::move(storing), held);
  }

  // The parish's back-end rows, stored while the store lives; their count.
  static QCoro::Task<int> fetchAndStore(Hooks hooks, std::weak_ptr<Local> store, std::shared_ptr<Remote> remote,
                                        QString parishId) {
    auto fetching = hooks.fetch(*remote, parishId);
    Entities records = co_await fetching;
    const int count = int(records.size());
    if (auto local = store.lock()) {
      auto storing = stored(hooks, std::move(local), std::move(records), parishId);
      co_await storing;
    }
    co_return count;
  }
};

// ---- writes --------------------------------------------------------------

// The local write decides the result; the back-end step after it (when
// given) fails only into a log line.
struct WriteThenSend {
  std::function<QCoro::Task<>()> write;
  std::function<Failure(const std::exception_ptr &)> failure;
  std::function<QCoro::Task<>()> send;
  std::function<void(const std::exception_ptr &)> sendFailed;
  // The send runs on its own: the result is given as soon as the write is done.
  bool sendInBackground = false;
};
QCoro::Task<Result<Unit>> writeThenSend(WriteThenSend steps);

template <typename T>
using ResultValue = std::conditional_t<std::is_void_v<T>, Unit, T>;

// The value of a task (Unit for none), or the failure made from its error.
template <typename T>
QCoro::Task<Result<ResultValue<T>>> resultOrFailure(QCoro::Task<T> task,
                                                    std::function<Failure(const std::exception_ptr &)> failure) {
  auto running = platform::state::attempt(std::move(task));
  auto outcome = co_await running;
  if (!outcome.ok()) co_return failure(outcome.error());
  if constexpr (std::is_void_v<T>)
    co_return Unit{};
  else
    co_return std::move(outcome).value();
}

// The same for a call that makes the task: a data source that throws before
// its first wait gives the failure too.
template <typename F>
  requires std::invocable<F &>
QCoro::Task<Result<ResultValue<platform::state::TaskValueOf<F>>>> resultOrFailure(
    F call, std::function<Failure(const std::exception_ptr &)> failure) {
  auto running = platform::state::attempt(std::move(call));
  auto outcome = co_await running;
  if (!outcome.ok()) co_return failure(outcome.error());
  if constexpr (std::is_void_v<platform::state::TaskValueOf<F>>)
    co_return Unit{};
  else
    co_return std::move(outcome).value();
}

}  // namespace sarvel::registers
