/*
 * Lets several users work on one record through locks, patches and presence. Locks, patches and
 * mail status checks are server functions called through a shared ServerFunctionCall, while
 * presence runs over one realtime channel per joined record. Lock failures are logged and
 * swallowed so that editing can go on, whereas patch failures reach the caller. A CollabChannel
 * must be subscribed before presence is tracked; from then on a heartbeat renews it, and a failed
 * beat leaves and rejoins the channel after a growing delay.
 */
#include "features/data_sync/application/record_collaboration.h"

#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/json/json.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

#include <chrono>
#include <qcoro/qcorotimer.h>

namespace sarvel {

using platform::system::printLine;

namespace {
QString collabErrorText(const std::exception_ptr &error) { return platform::state::describeEscapedError(error); }
}  // namespace

ServerFunctionCall serverFunctionsOf(std::shared_ptr<platform::backend::SupabaseClient> client) {
  return [client](QString name, Json body) -> QCoro::Task<Json> {
    // The error surfaces when the task is awaited, so without a client acquireRecordLock() still
    // answers true, while applyPatch() passes the error on.
    if (!client) throw platform::backend::FunctionsError(QStringLiteral("no back-end client"), 0, Json());
    auto invoking = client->functions().invoke(name, body);
    const platform::backend::FunctionResponse response = co_await invoking;
    co_return response.data;
  };
}

// Asks for the state of a queued mail until it is sent or failed, or the checks run out. With 3
// checks and a wait of 2000 ms it asks after about 2, 4 and 6 s, plus the time of the calls. An
// empty id or zero checks returns the default delivery at once. The parameters are taken by value
// because they must outlive the suspensions.
QCoro::Task<MailDelivery> awaitMailDelivery(ServerFunctionCall call, QString mailId, int checks, int waitMs) {
  MailDelivery delivery;
  for (int check = 0; !mailId.isEmpty() && check < checks; ++check) {
    if (waitMs > 0) co_await QCoro::sleepFor(std::chrono::milliseconds(waitMs));
    Json state;
    // One failed query ends the polling instead of using up the remaining checks.
    try {
      auto asking = call(QStringLiteral("outgoingEmailStatus"), Json{{"id", mailId.toStdString()}});
      state = co_await asking;
    } catch (...) {
      break;  // an unknown state is still "waiting"
    }
    // An answer that is not an object gives an empty status, which counts as undecided, so the
    // next check asks again.
    const std::string status = state.is_object() ? state.value("status", std::string()) : std::string();
    if (status == "sent") {
      delivery.state = MailDelivery::State::sent;
      break;
    }
    if (status == "failed") {
      delivery.state = MailDelivery::State::failed;
      delivery.error = json::stringOr(state, "error");
      break;
    }
  }
  co_return delivery;
}

// ---- locks ----------------------------------------------------------------

QCoro::Task<bool> LockService::acquireRecordLock(QString table, QString recordId) {
  // Copied into the coroutine frame, so the call can finish even if the service is destroyed
  // meanwhile.
  auto call = call_;
  try {
    auto calling = call(QStringLiteral("acquireLock"),
                        Json{{"table", table.toStdString()}, {"recordId", recordId.toStdString()}});
    const Json answer = co_await calling;
    // Only a JSON boolean true under "ok" grants the lock. A missing field, the number 1 or the
    // text "true" counts as a refusal.
    const bool granted = answer.is_object() && answer.contains("ok") && answer["ok"].is_boolean() &&
                         answer["ok"].get<bool>();
    co_return granted;
  } catch (...) {
    printLine(QStringLiteral("[LockService] acquireLock failed (degraded mode): ") +
              collabErrorText(std::current_exception()));
    // When the server cannot be asked, the user may edit anyway. True therefore does not prove
    // that a lock is held, while false means the server answered without granting it.
    co_return true;
  }
}

// Shared by refresh and release, whose callers have nothing to decide on a failure, so it is
// logged and the task completes normally.
QCoro::Task<> LockService::callQuietly(QString function, QString table, QString recordId) {
  auto call = call_;
  try {
    auto calling = call(function, Json{{"table", table.toStdString()}, {"recordId", recordId.toStdString()}});
    co_await calling;
  } catch (...) {
    printLine(QStringLiteral("[LockService] ") + function + QStringLiteral(" failed (degraded mode): ") +
              collabErrorText(std::current_exception()));
  }
}

QCoro::Task<> LockService::refreshRecordLock(QString table, QString recordId) {
  auto calling = callQuietly(QStringLiteral("refreshLock"), table, recordId);
  co_await calling;
}

QCoro::Task<> LockService::releaseRecordLock(QString table, QString recordId) {
  auto calling = callQuietly(QStringLiteral("releaseLock"), table, recordId);
  co_await calling;
}

// ---- patches --------------------------------------------------------------

QCoro::Task<Json> ApplyPatchService::applyPatch(QString table, QString recordId, Json patch) {
  auto call = call_;
  auto calling = call(QStringLiteral("applyPatch"),
                      Json{{"table", table.toStdString()}, {"recordId", recordId.toStdString()}, {"patch", patch}});
  Json answer = co_await calling;
  // Nothing is caught here, so a failed call and an unusable answer both reach the caller as
  // exceptions and cannot pass for a saved patch.
  if (!answer.is_object()) throw std::runtime_error("Invalid response from applyPatch");
  co_return answer;
}

// ---- presence -------------------------------------------------------------

qint64 Backoff::next() {
  // The delay doubles with each attempt: the base for attempt 0, twice the base for 1, four times
  // for 2, up to kMaxDelayMs. Capping the shift at 30 bounds it however long the failures go on,
  // while attempt_ keeps counting.
  const int shift = std::min(attempt_, 30);
  const qint64 delay = std::clamp<qint64>(kBaseDelayMs << shift, kBaseDelayMs, kMaxDelayMs);
  ++attempt_;
  return delay;
}

CollabChannel::CollabChannel(std::shared_ptr<RealtimeChannelHandle> channel)
    : channel_(std::move(channel)),
      presence_(std::make_shared<platform::state::StreamController<Json>>()),
      events_(std::make_shared<platform::state::StreamController<Json>>()) {
  // The channel's callbacks hold the controller weakly, so they do not keep it alive. Once
  // unsubscribe() has replaced presence_ and nobody else holds the old controller, late events are
  // dropped.
  std::weak_ptr<platform::state::StreamController<Json>> presence = presence_;
  const auto bind = [this, presence](const char *event, const char *type) {
    const std::string kind = type;
    channel_->onPresence(QString::fromLatin1(event), [presence, kind](const Json &payload) {
      // A "join" event with payload P is passed on as {"type": "presence_join", "payload": P}, so
      // one stream carries all three kinds.
      if (auto p = presence.lock()) p->add(Json{{"type", kind}, {"payload", payload}});
    });
  };
  bind("sync", "presence_sync");
  bind("join", "presence_join");
  bind("leave", "presence_leave");
}

CollabChannel::~CollabChannel() {
  *life_ = false;
  heartbeatTimer_.stop();
}

QCoro::Task<> CollabChannel::subscribe() {
  // Presence can only be tracked on a joined channel, so the join is awaited.
  auto channel = channel_;
  std::weak_ptr<bool> alive = life_;
  auto joining = channel->subscribeAndWait();
  co_await joining;
  // The object may have been destroyed during the join, so no member is touched before this test.
  // A refused join throws above and no heartbeat starts.
  if (alive.expired()) co_return;
  // A repeated subscribe() replaces the running timer instead of adding a second one.
  heartbeatTimer_.stop();
  std::weak_ptr<bool> life = life_;
  heartbeatTimer_.startPeriodic(kHeartbeatMs, [this, life] {
    if (!life.expired()) heartbeat();
  });
}

void CollabChannel::heartbeat() {
  auto channel = channel_;
  auto backoff = backoff_;
  std::weak_ptr<bool> life = life_;
  // Local time without an offset: 10:00 UTC in a UTC+2 zone is sent as 12:00:00.000.
  const QString at = platform::system::nowUtc().toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
  // The coroutine gets everything as arguments, which its frame keeps after heartbeat() has
  // returned. The raw self pointer is used only after the life test below.
  auto beat = [](CollabChannel *self, std::shared_ptr<RealtimeChannelHandle> channel, std::shared_ptr<Backoff> backoff,
                 std::weak_ptr<bool> life, QString at) -> QCoro::Task<> {
    bool ok = true;
    try {
      auto tracking = channel->track(Json{{"heartbeat_at", at.toStdString()}});
      co_await tracking;
    } catch (...) {
      ok = false;
    }
    if (ok) {
      // A beat that gets through makes the next failure start from the base delay again.
      backoff->reset();
      co_return;
    }
    if (life.expired()) co_return;
    auto again = self->resubscribeWithBackoff();
    co_await again;
  };
  platform::state::detach(beat(this, channel, backoff, life, at));
}

QCoro::Task<> CollabChannel::resubscribeWithBackoff() {
  // Both are shared copies, so the coroutine does not touch this object after its first
  // suspension, even if it is destroyed during the delay.
  auto channel = channel_;
  auto backoff = backoff_;
  // The same channel is joined again: leave() would let it go for good.
  try {
    auto leaving = channel->unsubscribe();
    co_await leaving;
  } catch (...) {
  }
  // The rejoin itself does not reset the backoff; a later successful heartbeat does. Failures in a
  // row therefore wait longer and longer.
  co_await platform::system::delay(backoff->next());
  try {
    // No status callback is given, so a refused join goes unnoticed here and shows up when the
    // next heartbeat fails. If the channel was left for good during the delay, the Supabase handle
    // throws and the error is logged.
    channel->subscribe();
  } catch (...) {
    printLine(QStringLiteral("[Collab] resubscribe failed: ") + collabErrorText(std::current_exception()));
  }
}

QCoro::Task<> CollabChannel::trackPresence(Json state) {
  auto channel = channel_;
  // Errors go to the caller and start no rejoin, unlike those of a heartbeat.
  auto tracking = channel->track(state);
  co_await tracking;
}

QCoro::Task<> CollabChannel::untrackPresence() {
  auto channel = channel_;
  auto untracking = channel->untrack();
  co_await untracking;
}

QCoro::Task<> CollabChannel::unsubscribe() {
  auto channel = channel_;
  std::weak_ptr<bool> life = life_;
  // Stopped before leaving, since a beat on a channel that has been left would fail and start a
  // rejoin.
  heartbeatTimer_.stop();
  auto leaving = channel->leave();
  co_await leaving;
  if (life.expired()) co_return;
  // Closing: listeners hear nothing more.
  presence_ = std::make_shared<platform::state::StreamController<Json>>();
  events_ = std::make_shared<platform::state::StreamController<Json>>();
  // A subscribe() that finished while leave() was awaited may have started the timer again.
  heartbeatTimer_.stop();
}

QString CollabChannelsService::channelName(const QString &table, const QString &recordId) {
  // Table "notes" and id "42" give "doc:notes:42". Clients must build the same name to meet on one
  // channel.
  return QStringLiteral("doc:") + table + QStringLiteral(":") + recordId;
}

// Returns a new channel that is not joined yet; the caller has to subscribe it.
std::shared_ptr<CollabChannel> CollabChannelsService::joinRecord(const QString &table, const QString &recordId) {
  platform::backend::RealtimeChannelOptions options;
  // The sender gets its own broadcasts back as well, and with acknowledgements off a send is not
  // confirmed by the server.
  options.broadcastSelf = true;
  options.broadcastAck = false;
  options.presenceKey = QString();
  // A private channel is subject to the server's access rules, so a join can be refused, which
  // CollabChannel::subscribe() reports by throwing.
  options.isPrivate = true;
  return std::make_shared<CollabChannel>(gateway_->channel(channelName(table, recordId), options));
}

namespace {

// The forms' port over the three services, each read when the form asks.
class ServicesRecordCollaboration : public RecordCollaboration {
 public:
  ServicesRecordCollaboration(std::shared_ptr<LockService> locks, std::shared_ptr<CollabChannelsService> channels,
                              std::shared_ptr<ApplyPatchService> patches,
                              std::shared_ptr<platform::backend::SupabaseClient> client)
      : locks_(std::move(locks)), channels_(std::move(channels)), patches_(std::move(patches)),
        client_(std::move(client)) {}

  std::shared_ptr<RecordPresenceChannel> joinRecord(QString table, QString id) override {
    return channels_->joinRecord(table, id);
  }
  QCoro::Task<bool> acquireRecordLock(QString table, QString id) override {
    // The local copy keeps the lock service alive until the call ends, even if this object goes
    // first. The other forwarding methods do the same.
    auto locks = locks_;
    auto acquiring = locks->acquireRecordLock(table, id);
    co_return co_await acquiring;
  }
  QCoro::Task<> refreshRecordLock(QString table, QString id) override {
    auto locks = locks_;
    auto refreshing = locks->refreshRecordLock(table, id);
    co_await refreshing;
  }
  QCoro::Task<> releaseRecordLock(QString table, QString id) override {
    auto locks = locks_;
    auto releasing = locks->releaseRecordLock(table, id);
    co_await releasing;
  }
  QCoro::Task<Json> applyPatch(QString table, QString id, Json patch) override {
    auto patches = patches_;
    auto patching = patches->applyPatch(table, id, std::move(patch));
    co_return co_await patching;
  }
  QString currentUserId() const override {
    // An empty id means that there is no client or that nobody is signed in.
    if (!client_) return {};
    const auto user = client_->auth().currentUser();
    return user ? user->id : QString();
  }

 private:
  std::shared_ptr<LockService> locks_;
  std::shared_ptr<CollabChannelsService> channels_;
  std::shared_ptr<ApplyPatchService> patches_;
  std::shared_ptr<platform::backend::SupabaseClient> client_;
};

}  // namespace

// Locks and patches both get their server access from this one provider, so replacing it, for
// example in a test, redirects both.
const platform::state::Provider<ServerFunctionCall> serverFunctionCallProvider(
    "serverFunctionCallProvider",
    [](const platform::state::Ref &ref) { return serverFunctionsOf(ref.watch(sync::supabaseProvider)); });

const platform::state::Provider<std::shared_ptr<LockService>> lockServiceProvider(
    "lockServiceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<LockService>(ref.watch(serverFunctionCallProvider)); });

const platform::state::Provider<std::shared_ptr<CollabChannelsService>> collabChannelsProvider(
    "collabChannelsProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<CollabChannelsService>(ref.watch(realtimeGatewayProvider));
    });

const platform::state::Provider<std::shared_ptr<ApplyPatchService>> applyPatchServiceProvider(
    "applyPatchServiceProvider", [](const platform::state::Ref &ref) {
      return std::make_shared<ApplyPatchService>(ref.watch(serverFunctionCallProvider));
    });

const platform::state::Provider<std::shared_ptr<RecordCollaboration>> recordCollaborationProvider(
    "recordCollaborationProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<RecordCollaboration> {
      // The port gets the client directly as well, because the current user's id comes from its
      // auth part and not from one of the three services.
      return std::make_shared<ServicesRecordCollaboration>(ref.watch(lockServiceProvider), ref.watch(collabChannelsProvider),
                                                           ref.watch(applyPatchServiceProvider),
                                                           ref.watch(sync::supabaseProvider));
    });

}  // namespace sarvel
