/*
 * A service under test opens its channels through FakeGateway, which keeps a shared pointer to
 * each one, so a test can find a channel with last() and play the server's part through the
 * deliver methods. What the service then asks of the engine lands in RecordingEngine, mostly as
 * short strings in order of arrival. Nothing here starts a timer or waits: the coroutines finish
 * in their first run, so their effects are visible as soon as the call returns. Failures are
 * switched on through public flags such as failTrack, failChannels and throwOnConfigurationPush.
 */
#pragma once

// In-memory stand-ins for the realtime gateway and the synchronisation
// engine: channels whose statuses and messages a test delivers by hand, and
// an engine that records every call.

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <memory>

#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/connectivity_monitor.h"
#include "platform/json/json.h"

namespace sarvel::test {

// joined follows the last status or call, while removed is set by leave() and never cleared.
class FakeChannel : public RealtimeChannelHandle {
 public:
  FakeChannel(QString name, platform::backend::RealtimeChannelOptions options)
      : name_(std::move(name)), options(std::move(options)) {}

  QString name() const override { return name_; }
  void onTableChanges(const QString &table, Callback callback) override {
    // tables and changes grow together, so the callback at one index belongs to the table at the
    // same index.
    tables.append(table);
    changes.append(std::move(callback));
  }
  void onBroadcast(const QString &event, Callback callback) override { broadcasts.append({event, std::move(callback)}); }
  void onPresence(const QString &event, Callback callback) override { presence.append({event, std::move(callback)}); }
  void subscribe(StatusCallback callback) override {
    // As the client's handle: a channel let go cannot be joined again.
    if (removed) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    // joined stays as it is until the test calls deliverStatus().
    ++subscribeCalls;
    if (callback) statusCallbacks.append(std::move(callback));
  }
  // Joins at once, without a delivered status and without telling the callbacks stored by
  // subscribe(). A throw in this coroutine reaches the caller when the task is awaited, whereas
  // subscribe() throws directly.
  QCoro::Task<> subscribeAndWait() override {
    if (removed) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    ++subscribeCalls;
    joined = true;
    co_return;
  }
  bool isJoined() const override { return joined; }
  QCoro::Task<> leave() override {
    ++leaveCalls;
    joined = false;
    // Makes leaving final, unlike unsubscribe(), after which subscribe() is accepted again.
    removed = true;
    co_return;
  }
  QCoro::Task<> unsubscribe() override {
    ++unsubscribeCalls;
    joined = false;
    co_return;
  }
  QCoro::Task<> sendBroadcast(const QString &event, const Json &payload) override {
    sent.append({event, payload});
    co_return;
  }
  QCoro::Task<> track(const Json &state) override {
    // Recorded before the failure check, so a refused state still appears in tracked.
    tracked.append(state);
    if (failTrack) throw platform::backend::RealtimeError(QStringLiteral("track refused"));
    co_return;
  }
  QCoro::Task<> untrack() override {
    ++untrackCalls;
    co_return;
  }

  // Test side.
  void deliverStatus(platform::backend::RealtimeSubscribeStatus status, const QString &error = {}) {
    joined = status == platform::backend::RealtimeSubscribeStatus::Subscribed;
    // Iterates over a copy, because a callback may call subscribe() again and append to
    // statusCallbacks in the middle of the loop.
    const auto callbacks = statusCallbacks;
    for (const auto &cb : callbacks) cb(status, error);
  }
  void deliverChange(const QString &eventType) {
    // The payload holds nothing but the event type and goes to the callbacks of every table on
    // this channel; deliverChangePayload() is for tests that need more in it.
    for (const auto &cb : changes) cb(Json{{"eventType", eventType.toStdString()}});
  }
  void deliverChangePayload(const Json &payload) {
    for (const auto &cb : changes) cb(payload);
  }
  void deliverBroadcast(const Json &payload) {
    // The event name is not compared, so handlers registered for different events all get the
    // payload; deliverPresence() does filter by name.
    for (const auto &[event, cb] : broadcasts) cb(payload);
  }
  void deliverPresence(const QString &event, const Json &payload) {
    for (const auto &[e, cb] : presence)
      if (e == event) cb(payload);
  }

  QString name_;
  platform::backend::RealtimeChannelOptions options;
  QStringList tables;
  QList<Callback> changes;
  QList<QPair<QString, Callback>> broadcasts;
  QList<QPair<QString, Callback>> presence;
  QList<StatusCallback> statusCallbacks;
  QList<QPair<QString, Json>> sent;
  QList<Json> tracked;
  int subscribeCalls = 0;
  int leaveCalls = 0;
  int untrackCalls = 0;
  int unsubscribeCalls = 0;
  bool joined = false;
  bool removed = false;
  bool failTrack = false;
};

class FakeGateway : public RealtimeGateway {
 public:
  bool hasSession() const override { return signedIn; }
  std::shared_ptr<RealtimeChannelHandle> channel(const QString &name,
                                                 const platform::backend::RealtimeChannelOptions &options) override {
    // Throws before anything is stored, so a failed attempt does not show in opened or
    // countOpened().
    if (failChannels) throw platform::backend::RealtimeError(QStringLiteral("realtime client is not ready"));
    auto channel = std::make_shared<FakeChannel>(name, options);
    opened.append(channel);
    return channel;
  }
  platform::state::Subscription onSignedIn(std::function<void()> callback) override {
    signInCallbacks.append(callback);
    // The index stays valid because cancelling blanks the entry and does not remove it: with
    // callbacks 0, 1 and 2, cancelling 1 leaves 2 in place. The gateway must still exist when the
    // cancelling function runs.
    const int index = signInCallbacks.size() - 1;
    return platform::state::Subscription([this, index] { signInCallbacks[index] = nullptr; });
  }
  void signIn() {
    // Set first, so a callback that asks hasSession() already gets true.
    signedIn = true;
    for (const auto &cb : signInCallbacks)
      if (cb) cb();
  }
  // The newest channel of a name.
  std::shared_ptr<FakeChannel> last(const QString &name) const {
    // Searches from the back, since the same name may be opened several times; an unknown name
    // gives a null pointer.
    for (auto it = opened.rbegin(); it != opened.rend(); ++it)
      if ((*it)->name() == name) return *it;
    return nullptr;
  }
  int countOpened(const QString &name) const {
    int n = 0;
    // Channels already left are counted too, because opened is never pruned.
    for (const auto &c : opened) n += c->name() == name ? 1 : 0;
    return n;
  }

  bool signedIn = true;
  bool failChannels = false;
  QList<std::shared_ptr<FakeChannel>> opened;
  QList<std::function<void()>> signInCallbacks;
};

class RecordingEngine : public SyncEnginePort {
 public:
  QCoro::Task<> synchronizeTables(QStringList tables) override {
    // Names are joined in the order given, so baptisms and priests together become
    // "tables:baptisms,priests".
    calls << QStringLiteral("tables:") + tables.join(QLatin1Char(','));
    co_return;
  }
  QCoro::Task<SyncRunCounts> synchronizeAll(bool forceBackfill) override {
    calls << (forceBackfill ? QStringLiteral("all+backfill") : QStringLiteral("all"));
    co_return nextRun;
  }
  QCoro::Task<> processOutbox(bool forceBackfill) override {
    calls << (forceBackfill ? QStringLiteral("outbox+backfill") : QStringLiteral("outbox"));
    co_return;
  }
  void setOnTablePushed(TablePushedHook hook) override { onTablePushed = std::move(hook); }
  bool realtimeActive() const override { return active; }
  void setRealtimeActive(bool value) override {
    // Sets the flag without touching subscribed_, so the next reportChannelSubscribed() works it
    // out afresh from the set.
    active = value;
    calls << (value ? QStringLiteral("active:on") : QStringLiteral("active:off"));
  }
  void reportChannelSubscribed(const QString &channel, bool subscribed) override {
    if (subscribed) subscribed_.insert(channel);
    else subscribed_.remove(channel);
    // True while at least one channel is left: after two are subscribed and one is lost it stays
    // true, and losing the second turns it off. This path adds nothing to calls.
    active = !subscribed_.isEmpty();
  }
  QSet<QString> subscribed_;
  void recordRealtimeEvent(const QString &kind, const QString &table) override {
    events << kind + QLatin1Char(':') + table;
  }
  void recordOutboxSnapshot(int count) override { snapshots << count; }
  platform::state::Stream<int> outboxQueuedCount() override { return outbox.stream(); }
  void resetCircuitBreaker() override { calls << QStringLiteral("breaker:reset"); }
  void recordBackgroundSuccess(int pulled, int pushed) override {
    calls << QStringLiteral("metrics:success:%1/%2").arg(pulled).arg(pushed);
  }
  void recordBackgroundError() override { calls << QStringLiteral("metrics:error"); }
  void startAuditAndReconcile() override { calls << QStringLiteral("audit"); }
  QCoro::Task<> pushUnsyncedConfiguration() override {
    calls << QStringLiteral("config:push");
    // Thrown after the call is recorded, so a test can see that the push was tried; the error
    // surfaces where the task is awaited.
    if (throwOnConfigurationPush) throw std::runtime_error("push failed");
    co_return;
  }

  // Calls that begin with prefix.
  QStringList callsStartingWith(const QString &prefix) const {
    // A plain prefix match that keeps the order of the calls: "all" also finds "all+backfill".
    QStringList out;
    for (const auto &c : calls)
      if (c.startsWith(prefix)) out << c;
    return out;
  }

  QStringList calls;
  QStringList events;
  QList<int> snapshots;
  bool active = false;
  bool throwOnConfigurationPush = false;
  SyncRunCounts nextRun;
  // Public, so that a test can fire the hook as if a table had just been pushed.
  TablePushedHook onTablePushed;
  platform::state::StreamController<int> outbox;
};

class FakeConnectivityMonitor : public platform::backend::ConnectivityMonitor {
 public:
  QCoro::Task<platform::backend::ConnectivityList> checkConnectivity() override {
    ++checks;
    co_return platform::backend::ConnectivityList(kinds);
  }
  void change(platform::backend::ConnectivityList next) {
    // kinds is stored before the signal, so a slot that calls checkConnectivity() in response
    // reads the new state.
    kinds = next;
    emit connectivityChanged(next);
  }
  platform::backend::ConnectivityList kinds{platform::backend::ConnectivityKind::wifi};
  int checks = 0;
};

}  // namespace sarvel::test
