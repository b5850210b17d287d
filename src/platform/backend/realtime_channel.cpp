/*
 * Keeps one channel's membership on a shared realtime connection: it joins, leaves, rejoins after
 * failures and hands incoming messages to the registered callbacks. Requests go out through the
 * client's push, which yields a ref, and handleMessage matches answers to requests by that ref.
 * The join's answer drives state_, while other answers are re-emitted as replyReceived for the
 * coroutine in pushAndWait. Callbacks may delete the channel, so code that goes on after them
 * first looks at a QPointer to itself. wanted_ records whether the user wants membership and
 * governs the rejoining.
 */
#include "platform/backend/realtime_channel.h"

#include <QCoreApplication>
#include <coroutine>

#include "platform/backend/backend_error.h"
#include "platform/system/log.h"

namespace sarvel::platform::backend {

namespace {

// One awaited outcome of a channel, taken from the first signal that settles
// it. A signal awaited through a queued connection hands each emission to the
// event loop: two emissions before it runs (a join's late reply and the
// leave's, read from one packet) resumed the waiter twice, the second time
// through an awaiter already gone. Here the first emission settles the wait,
// later ones are ignored, and the waiter is resumed once, from the event loop.
template <typename T>
struct RealtimeChannelWait {
  // Set by the first outcome, before anything else happens, so that an emission arriving later
  // finds it and returns.
  bool settled = false;
  std::optional<T> value;  // none when the channel went away
  // Stays empty until the coroutine suspends, and is emptied again just before it is resumed.
  std::coroutine_handle<> waiter;
  QMetaObject::Connection signal;
  QMetaObject::Connection destroyed;

  // The value is stored before the resume is queued, so the waiter finds it on waking. If the
  // outcome comes before the coroutine has suspended, there is no handle to resume, and
  // await_ready lets it run straight on.
  static void settle(const std::shared_ptr<RealtimeChannelWait> &wait, std::optional<T> outcome) {
    if (wait->settled) return;
    wait->settled = true;
    wait->value = std::move(outcome);
    QObject::disconnect(wait->signal);
    QObject::disconnect(wait->destroyed);
    if (!wait->waiter) return;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [wait] {
          // The lambda holds the wait strongly, so it outlives the queue. Taking the handle out
          // before resuming leaves nothing to resume a second time.
          if (auto h = std::exchange(wait->waiter, {})) h.resume();
        },
        Qt::QueuedConnection);
  }

  // The channel's removal settles the wait too, so its waiter is not left hanging.
  void watchRemoval(RealtimeChannel *channel, const std::shared_ptr<RealtimeChannelWait> &self) {
    std::weak_ptr<RealtimeChannelWait> weak = self;
    destroyed = QObject::connect(channel, &QObject::destroyed, [weak] {
      if (auto w = weak.lock()) settle(w, std::nullopt);
    });
  }
};

// Thin awaiter over the shared wait. The result is read from wait->value afterwards, because an
// empty one has its own meaning: the channel was destroyed.
template <typename T>
struct RealtimeChannelWaiting {
  std::shared_ptr<RealtimeChannelWait<T>> wait;
  bool await_ready() const noexcept { return wait->settled; }
  void await_suspend(std::coroutine_handle<> h) noexcept { wait->waiter = h; }
  void await_resume() const noexcept {}
};

// Tells apart the three ways a push can end while the channel exists: an answer, whose status may
// still be a refusal, a lost connection, or the time limit.
struct RealtimeChannelReply {
  enum class Kind { Answer, Lost, TimedOut } kind = Kind::Answer;
  QString status;
  Json response;
};

struct RealtimeChannelStatus {
  RealtimeSubscribeStatus status = RealtimeSubscribeStatus::Closed;
  QString error;
};

}  // namespace

// The client is the QObject parent as well, so destroying the client destroys its channels.
RealtimeChannel::RealtimeChannel(RealtimeClient *client, QString name, RealtimeChannelOptions options)
    : QObject(client), client_(client), name_(std::move(name)), options_(std::move(options)) {}

// Register these before subscribing: sendJoin lists them in the join payload, and one added later
// is unknown to the server until the next join. The -1 means that the server has not numbered the
// binding yet.
RealtimeChannel &RealtimeChannel::onPostgresChanges(const QString &event, const QString &schema,
                                                    const QString &table, Callback callback,
                                                    const QString &filter) {
  changes_.append({event, schema, table, filter, std::move(callback), -1});
  return *this;
}

// Matched on this side when a message arrives and not part of the join payload, so it can be added
// at any time.
RealtimeChannel &RealtimeChannel::onBroadcast(const QString &event, Callback callback) {
  broadcasts_.append({event, std::move(callback)});
  return *this;
}

RealtimeChannel &RealtimeChannel::onPresence(const QString &event, Callback callback) {
  presenceBindings_.append({event, std::move(callback)});
  return *this;
}

// Callbacks add up and stay registered across rejoins. On a channel that is joined or joining, the
// new callback is stored but not called at once; it hears the next status change.
void RealtimeChannel::subscribe(StatusCallback callback) {
  if (callback) statusCallbacks_.append(std::move(callback));
  wanted_ = true;
  if (state_ == State::Joined || state_ == State::Joining) return;
  if (!client_) return;
  // Set before connecting, because rejoinAfterConnect sends the join only for a channel it finds
  // in this state.
  state_ = State::Joining;
  client_->connect();
  if (client_->isConnected()) sendJoin();
  // Without a connection the join goes out once it opens; the time limit runs from now.
  joinTimer_.startSingleShot(client_->timeoutMs(), [this] {
    if (state_ != State::Joining) return;
    state_ = State::Errored;
    report(RealtimeSubscribeStatus::TimedOut, QStringLiteral("join timed out"));
    scheduleRejoin();
  });
}

// Ends with the first status reported after the call. Subscribed returns normally and anything
// else throws, but a failure does not withdraw the wish to be joined: wanted_ stays set, and
// rejoins that were scheduled still run. If a join is already under way, subscribe() starts no
// second one and this waits for the outcome of the first.
QCoro::Task<> RealtimeChannel::subscribeAsync() {
  QPointer<RealtimeChannel> self(this);
  if (state_ == State::Joined) co_return;
  using Wait = RealtimeChannelWait<RealtimeChannelStatus>;
  auto wait = std::make_shared<Wait>();
  // The slot holds a weak pointer, so a connection that outlasts the coroutine does not keep the
  // wait alive.
  std::weak_ptr<Wait> weak = wait;
  wait->signal = QObject::connect(this, &RealtimeChannel::statusChanged,
                                  [weak](RealtimeSubscribeStatus status, const QString &error) {
                                    if (auto w = weak.lock()) Wait::settle(w, RealtimeChannelStatus{status, error});
                                  });
  wait->watchRemoval(this, wait);
  // Comes after the connections above, so that a status reported during this call is caught.
  subscribe();
  RealtimeChannelWaiting<RealtimeChannelStatus> waiting{wait};
  co_await waiting;
  // Checked before anything else, since the channel may have been deleted while the coroutine was
  // suspended.
  if (!self || !wait->value) throw RealtimeError(QStringLiteral("channel removed"));
  const RealtimeChannelStatus outcome = *wait->value;
  if (outcome.status == RealtimeSubscribeStatus::Subscribed) co_return;
  throw RealtimeError(realtimeStatusName(outcome.status) +
                      (outcome.error.isEmpty() ? QString() : QStringLiteral(": ") + outcome.error));
}

QCoro::Task<> RealtimeChannel::unsubscribe() {
  QPointer<RealtimeChannel> self(this);
  // Cleared first, so that neither a scheduled rejoin nor a restored connection brings the channel
  // back during the wait below.
  wanted_ = false;
  joinTimer_.stop();
  rejoinTimer_.stop();
  // A join still on its way is left as well, so the server keeps no member.
  const bool joined = state_ == State::Joined || state_ == State::Joining;
  // Leaving makes handleMessage ignore a phx_error and keep quiet about a phx_close, so Closed is
  // reported once, at the end of this method. A late answer to the join no longer counts as
  // joining either.
  state_ = State::Leaving;
  if (joined && client_ && client_->isConnected()) {
    try {
      co_await pushAndWait(QStringLiteral("phx_leave"), Json::object());
    } catch (const BackendError &) {
      // A leave that gets no answer still leaves.
    }
  }
  // The wait may have outlived the channel, so members are reached through the guard from here on.
  if (!self) co_return;
  self->state_ = State::Closed;
  self->presence_ = Json::object();
  self->report(RealtimeSubscribeStatus::Closed);
}

// With broadcastAck the coroutine lasts until the server answers, and throws on a refusal or
// time-out. Without it the coroutine ends once the message is pushed, and delivery is not
// confirmed.
QCoro::Task<> RealtimeChannel::sendBroadcast(const QString &event, const Json &payload) {
  if (state_ != State::Joined) throw RealtimeError(QStringLiteral("channel is not joined: ") + name_);
  Json body = {{"type", "broadcast"}, {"event", event.toStdString()}, {"payload", payload}};
  if (options_.broadcastAck) {
    co_await pushAndWait(QStringLiteral("broadcast"), std::move(body));
  } else {
    client_->push(topic(), QStringLiteral("broadcast"), body, joinRef_);
  }
}

// Returns once the server has accepted the entry. The entry itself appears in presence_ when the
// server's presence message arrives, not through this call.
QCoro::Task<> RealtimeChannel::track(const Json &payload) {
  if (state_ != State::Joined) throw RealtimeError(QStringLiteral("channel is not joined: ") + name_);
  Json body = {{"type", "presence"}, {"event", "track"}, {"payload", payload}};
  co_await pushAndWait(QStringLiteral("presence"), std::move(body));
}

QCoro::Task<> RealtimeChannel::untrack() {
  if (state_ != State::Joined) throw RealtimeError(QStringLiteral("channel is not joined: ") + name_);
  Json body = {{"type", "presence"}, {"event", "untrack"}};
  co_await pushAndWait(QStringLiteral("presence"), std::move(body));
}

// Pushes a message and waits for the reply with the same ref. Throws TimeoutError when none comes
// in time, and RealtimeError when the connection is lost, the channel is removed or the status is
// not "ok". The ref "-" is the mark connectionLost uses to end the waits of all pushes at once.
QCoro::Task<Json> RealtimeChannel::pushAndWait(const QString &event, Json payload) {
  QPointer<RealtimeChannel> self(this);
  if (!client_ || !client_->isConnected()) throw RealtimeError(QStringLiteral("realtime is not connected"));
  using Reply = RealtimeChannelReply;
  using Wait = RealtimeChannelWait<Reply>;
  auto wait = std::make_shared<Wait>();
  std::weak_ptr<Wait> weak = wait;
  // The push comes before the connection to replyReceived because the slot needs the ref to
  // compare with.
  const QString ref = client_->push(topic(), event, payload, joinRef_);
  // Replies of other pushes pass by; the connection's loss ends every wait.
  wait->signal = QObject::connect(this, &RealtimeChannel::replyReceived,
                                  [weak, ref](const QString &gotRef, const QString &status, const Json &response) {
                                    auto w = weak.lock();
                                    if (!w) return;
                                    if (gotRef == ref)
                                      Wait::settle(w, Reply{Reply::Kind::Answer, status, response});
                                    else if (gotRef == QLatin1String("-"))
                                      Wait::settle(w, Reply{Reply::Kind::Lost, status, Json()});
                                  });
  wait->watchRemoval(this, wait);
  system::Timer timer;
  timer.startSingleShot(client_->timeoutMs(), [weak] {
    if (auto w = weak.lock()) Wait::settle(w, Reply{Reply::Kind::TimedOut, QString(), Json()});
  });
  RealtimeChannelWaiting<Reply> waiting{wait};
  co_await waiting;
  if (!self || !wait->value) throw RealtimeError(QStringLiteral("channel removed"));
  const Reply reply = *wait->value;
  if (reply.kind == Reply::Kind::TimedOut) throw TimeoutError(QStringLiteral("realtime push timed out: ") + event);
  // A lost connection carries the status "error", so it is sorted out before the status check
  // below, which would report it as a refusal.
  if (reply.kind == Reply::Kind::Lost) throw RealtimeError(QStringLiteral("realtime connection lost: ") + event);
  if (reply.status != QLatin1String("ok"))
    throw RealtimeError(QStringLiteral("%1 refused: %2").arg(event, json::dump(reply.response)));
  co_return Json(reply.response);
}

// Builds the payload anew for each attempt, so a rejoin carries the current access token and any
// table bindings added in the meantime.
void RealtimeChannel::sendJoin() {
  if (!client_) return;
  // The order follows changes_, and handleMessage relies on that when it assigns the server's
  // numbers by position.
  Json changes = Json::array();
  for (const auto &b : changes_) {
    Json c = {{"event", b.event.toStdString()}, {"schema", b.schema.toStdString()}, {"table", b.table.toStdString()}};
    if (!b.filter.isEmpty()) c["filter"] = b.filter.toStdString();
    changes.push_back(std::move(c));
  }
  Json config = {
      {"broadcast", {{"ack", options_.broadcastAck}, {"self", options_.broadcastSelf}}},
      // Named, since the service sends presence only to channels that ask for
      // it; asked always, because presenceState() is kept with or without listeners.
      {"presence", {{"key", options_.presenceKey.toStdString()}, {"enabled", true}}},
      {"postgres_changes", std::move(changes)},
      {"private", options_.isPrivate},
  };
  Json payload = {{"config", std::move(config)}, {"access_token", client_->accessToken().toStdString()}};
  // The join's own ref is the join_ref of everything sent on this join.
  joinRef_.clear();
  // handleMessage takes a reply for the join's answer when it carries this ref, so the answer to
  // an earlier attempt is not mistaken for this one's.
  joinRef_ = client_->push(topic(), QStringLiteral("phx_join"), payload);
}

// Works on a copy of the list, because a callback may call subscribe() and append to it. Callers
// that touch the channel afterwards need a guard of their own.
void RealtimeChannel::report(RealtimeSubscribeStatus status, const QString &error) {
  const auto callbacks = statusCallbacks_;
  QPointer<RealtimeChannel> self(this);
  emit statusChanged(status, error);
  for (const auto &cb : callbacks) {
    if (!self) return;
    cb(status, error);
  }
}

void RealtimeChannel::scheduleRejoin() {
  static const int delays[] = {1000, 2000, 5000, 10000};
  if (!wanted_) return;
  // The wait grows with each failure and then stays at the last step: try 0 waits 1000 ms, try 1
  // 2000 ms, try 2 5000 ms, and try 3 and later 10000 ms.
  const int delay = delays[std::min(rejoinTries_, 3)];
  ++rejoinTries_;
  rejoinTimer_.startSingleShot(delay, [this] {
    // Looked at again when the timer fires: by then the user may have left, or rejoinAfterConnect
    // may have started a join.
    if (!wanted_ || state_ == State::Joined || state_ == State::Joining) return;
    subscribe();
  });
}

// A channel in Joining already has its time limit running from subscribe(), so just the join
// message is sent. An Errored one starts over without waiting for its rejoin delay.
void RealtimeChannel::rejoinAfterConnect() {
  if (!wanted_) return;
  if (state_ == State::Joining) {
    sendJoin();
    return;
  }
  if (state_ == State::Errored) subscribe();
}

// Schedules no rejoin, as there is nothing to send it on; rejoinAfterConnect picks up the Errored
// state. A join that was still pending fails silently here, while a joined channel reports the
// loss.
void RealtimeChannel::connectionLost() {
  if (state_ == State::Joined || state_ == State::Joining) {
    const bool wasJoined = state_ == State::Joined;
    state_ = State::Errored;
    joinTimer_.stop();
    if (wasJoined) report(RealtimeSubscribeStatus::ChannelError, QStringLiteral("connection lost"));
  }
  // Pushes waiting for a reply will not get one.
  emit replyReceived(QStringLiteral("-"), QStringLiteral("error"), Json());
}

// Keeps the membership authorised under a new token without a rejoin. Channels that are not joined
// are passed over, since sendJoin reads the token from the client itself.
void RealtimeChannel::pushAccessToken(const QString &token) {
  if (state_ != State::Joined || !client_) return;
  client_->push(topic(), QStringLiteral("access_token"), Json{{"access_token", token.toStdString()}}, joinRef_);
}

// Sorts a message by its event name. Replies, errors and closes move the channel's state, and the
// rest go to the bindings. Each group of callbacks runs on a copy of its list, so a callback may
// add bindings, which then take part from the next message on.
void RealtimeChannel::handleMessage(const QString &event, const Json &payload, const QString &ref) {
  QPointer<RealtimeChannel> self(this);
  if (event == QLatin1String("phx_reply")) {
    const QString status = json::stringOr(payload, "status");
    const Json response = payload.value("response", Json::object());
    // Both tests matter: after a time-out or during a leave the state is no longer Joining, so a
    // late "ok" does not mark the channel as joined. It goes out as an ordinary reply that no push
    // is waiting for.
    if (ref == joinRef_ && state_ == State::Joining) {
      joinTimer_.stop();
      if (status == QLatin1String("ok")) {
        // The server numbers the table-change bindings it accepted.
        if (response.contains("postgres_changes") && response["postgres_changes"].is_array()) {
          // Numbers are matched by position: with two bindings and the answer
          // [{"id":11},{"id":12}], the second binding gets 12. Entries beyond the shorter list are
          // skipped.
          const Json &accepted = response["postgres_changes"];
          for (size_t i = 0; i < accepted.size() && i < size_t(changes_.size()); ++i)
            if (accepted[i].contains("id") && accepted[i]["id"].is_number_integer())
              changes_[int(i)].serverId = accepted[i]["id"].get<qint64>();
        }
        state_ = State::Joined;
        // A successful join resets the delay, so the next failure starts again at one second.
        rejoinTries_ = 0;
        report(RealtimeSubscribeStatus::Subscribed);
      } else {
        state_ = State::Errored;
        QString reason = json::stringOr(response, "reason");
        if (reason.isEmpty()) reason = json::dump(response);
        report(RealtimeSubscribeStatus::ChannelError, reason);
        // The status callbacks may have deleted the channel.
        if (self) scheduleRejoin();
      }
      return;
    }
    emit replyReceived(ref, status, response);
    return;
  }
  if (event == QLatin1String("phx_error")) {
    // An error on a channel that is being left, or is already closed, must not start a rejoin.
    if (state_ == State::Leaving || state_ == State::Closed) return;
    state_ = State::Errored;
    report(RealtimeSubscribeStatus::ChannelError, json::dump(payload));
    if (self) scheduleRejoin();
    return;
  }
  if (event == QLatin1String("phx_close")) {
    if (state_ == State::Closed) return;
    // unsubscribe() reports Closed itself, so it is reported here only when the server closed the
    // channel unasked. No rejoin follows: the channel stays closed until subscribe() is called.
    const bool wasLeaving = state_ == State::Leaving;
    state_ = State::Closed;
    if (!wasLeaving) report(RealtimeSubscribeStatus::Closed);
    return;
  }
  // Only an error status matters here. It is treated like phx_error, falling back to the whole
  // payload when there is no message text.
  if (event == QLatin1String("system")) {
    if (json::stringOr(payload, "status") == QLatin1String("error")) {
      QString message = json::stringOr(payload, "message");
      if (message.isEmpty()) message = json::dump(payload);
      state_ = State::Errored;
      report(RealtimeSubscribeStatus::ChannelError, message);
      if (self) scheduleRejoin();
    }
    return;
  }
  if (event == QLatin1String("postgres_changes")) {
    const Json data = payload.value("data", Json::object());
    // Servers name the row images "record"/"old_record" or "new"/"old".
    const QString type = json::stringOr(data, "type", json::stringOr(data, "eventType"));
    const Json newRow = data.contains("record") ? data["record"] : data.value("new", Json::object());
    const Json oldRow = data.contains("old_record") ? data["old_record"] : data.value("old", Json::object());
    const QString table = json::stringOr(data, "table");
    const QString schema = json::stringOr(data, "schema");
    QList<qint64> ids;
    if (payload.contains("ids") && payload["ids"].is_array())
      for (const auto &id : payload["ids"])
        if (id.is_number_integer()) ids << id.get<qint64>();
    Json delivered = {{"eventType", type.toStdString()},
                      {"schema", schema.toStdString()},
                      {"table", table.toStdString()},
                      {"commit_timestamp", data.value("commit_timestamp", Json())},
                      {"new", newRow},
                      {"old", oldRow},
                      {"errors", data.value("errors", Json())}};
    const auto bindings = changes_;
    for (const auto &b : bindings) {
      // The server's numbers decide when both sides have them: ids [12] reaches the binding
      // numbered 12 and not the one numbered 11. Otherwise table and event name are compared, with
      // "*" accepting every event.
      const bool matches = !ids.isEmpty() && b.serverId >= 0
                               ? ids.contains(b.serverId)
                               : (b.table == table && (b.event == QLatin1String("*") || b.event == type));
      if (!matches) continue;
      b.callback(delivered);
      if (!self) return;
    }
    return;
  }
  if (event == QLatin1String("broadcast")) {
    const QString name = json::stringOr(payload, "event");
    // The inner payload is flattened into the delivered object: event "ping" with payload {"n":1}
    // arrives as {"type":"broadcast","event":"ping","n":1}. An inner key named "type" or "event"
    // replaces the outer one, but the bindings are chosen by the outer name.
    Json delivered = {{"type", "broadcast"}, {"event", name.toStdString()}};
    const Json inner = payload.value("payload", Json::object());
    if (inner.is_object())
      for (auto it = inner.begin(); it != inner.end(); ++it) delivered[it.key()] = it.value();
    const auto bindings = broadcasts_;
    for (const auto &b : bindings) {
      if (b.first != name && b.first != QLatin1String("*")) continue;
      b.second(delivered);
      if (!self) return;
    }
    return;
  }
  if (event == QLatin1String("presence_state")) {
    applyPresenceState(payload);
    return;
  }
  if (event == QLatin1String("presence_diff")) {
    applyPresenceDiff(payload);
    return;
  }
}

namespace {
// A value without a "metas" array gives an empty list, and entries that are not objects are
// dropped.
Json entriesOf(const Json &value) {
  // {"metas":[{"phx_ref":..., ...}]} -> [{..., "presence_ref":...}]
  Json out = Json::array();
  if (!value.is_object() || !value.contains("metas") || !value["metas"].is_array()) return out;
  // Taken by value, because the fields are renamed and erased while the input is const.
  for (auto meta : value["metas"]) {
    if (!meta.is_object()) continue;
    if (meta.contains("phx_ref")) {
      meta["presence_ref"] = meta["phx_ref"];
      meta.erase("phx_ref");
    }
    meta.erase("phx_ref_prev");
    out.push_back(std::move(meta));
  }
  return out;
}
}  // namespace

// Replaces the whole picture with the server's snapshot. A "join" is fired for keys that were not
// known before, so a snapshot after a rejoin does not announce the same members again. Keys that
// vanished fire no "leave"; they are simply absent from the map passed to "sync".
void RealtimeChannel::applyPresenceState(const Json &state) {
  QPointer<RealtimeChannel> self(this);
  Json previous = presence_;
  presence_ = Json::object();
  if (state.is_object())
    for (auto it = state.begin(); it != state.end(); ++it) presence_[it.key()] = entriesOf(it.value());
  const auto bindings = presenceBindings_;
  for (auto it = presence_.begin(); it != presence_.end(); ++it) {
    if (previous.contains(it.key())) continue;
    Json event = {{"event", "join"}, {"key", it.key()}, {"currentPresences", Json::array()},
                  {"newPresences", it.value()}};
    for (const auto &b : bindings)
      if (b.first == QLatin1String("join")) {
        b.second(event);
        if (!self) return;
      }
  }
  for (const auto &b : bindings)
    if (b.first == QLatin1String("sync")) {
      b.second(presence_);
      if (!self) return;
    }
}

// Applies the joins before the leaves. A member who updates an entry can appear in both: with ref
// 1 stored, a diff that adds ref 2 and removes ref 1 goes from [1] to [1,2] to [2], so the key
// never drops out in between.
void RealtimeChannel::applyPresenceDiff(const Json &diff) {
  QPointer<RealtimeChannel> self(this);
  const auto bindings = presenceBindings_;
  // Returns false once a callback has deleted the channel; the loops below then return without
  // touching a member.
  auto fire = [&](const char *name, const Json &event) {
    for (const auto &b : bindings)
      if (b.first == QLatin1String(name)) {
        b.second(event);
        if (!self) return false;
      }
    return true;
  };
  const Json joins = diff.value("joins", Json::object());
  const Json leaves = diff.value("leaves", Json::object());
  for (auto it = joins.begin(); it != joins.end(); ++it) {
    const Json added = entriesOf(it.value());
    const Json current = presence_.value(it.key(), Json::array());
    // Entries are appended, since one key can be present several times, for example from two
    // devices.
    Json merged = current;
    for (const auto &e : added) merged.push_back(e);
    presence_[it.key()] = merged;
    if (!fire("join", Json{{"event", "join"}, {"key", it.key()}, {"currentPresences", current},
                           {"newPresences", added}}))
      return;
  }
  for (auto it = leaves.begin(); it != leaves.end(); ++it) {
    const Json left = entriesOf(it.value());
    Json remaining = Json::array();
    for (const auto &e : presence_.value(it.key(), Json::array())) {
      bool gone = false;
      // An entry has gone when its presence_ref is among those leaving; other entries under the
      // same key stay.
      for (const auto &l : left)
        if (l.value("presence_ref", Json()) == e.value("presence_ref", Json())) gone = true;
      if (!gone) remaining.push_back(e);
    }
    // A key is kept only while it has entries, so the map's keys are the members present.
    if (remaining.empty())
      presence_.erase(it.key());
    else
      presence_[it.key()] = remaining;
    if (!fire("leave", Json{{"event", "leave"}, {"key", it.key()}, {"currentPresences", remaining},
                            {"leftPresences", left}}))
      return;
  }
  // Fired once per diff, after all changes, so listeners see the finished state.
  fire("sync", presence_);
}

}  // namespace sarvel::platform::backend
