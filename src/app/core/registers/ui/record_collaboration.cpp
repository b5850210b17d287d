#include "core/registers/ui/record_collaboration.h"

#include "core/error/exceptions.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

// Shared by the session and the steps still waiting, so a step that answers
// after the form closed finds what it must give back.
struct RecordCollaborationState {
  std::shared_ptr<RecordCollaboration> service;
  QString table;
  QString id;
  bool withUserId = true;
  bool started = false;
  bool ended = false;
  bool joinPending = false;  // subscribe or presence still waiting
  bool lockPending = false;  // "acquireLock" sent, no answer yet
  std::shared_ptr<RecordPresenceChannel> channel;
  platform::state::Subscription presenceListening;
  platform::state::Subscription eventsListening;
  int editors = 0;
  platform::system::Timer refresh;
};

namespace {

void collabLog(const QString &what, const std::exception_ptr &error) {
  platform::system::printLine(QStringLiteral("[Collab] ") + what + QStringLiteral(": ") + describeError(error));
}

// Withdraws the presence, then leaves; neither is waited for by the form.
QCoro::Task<> leaveChannel(std::shared_ptr<RecordPresenceChannel> channel) {
  if (!channel) co_return;
  try {
    auto untracking = channel->untrackPresence();
    co_await untracking;
  } catch (...) {
  }
  try {
    auto leaving = channel->unsubscribe();
    co_await leaving;
  } catch (...) {
    collabLog(QStringLiteral("leave failed"), std::current_exception());
  }
}

void releaseChannel(RecordCollaborationState &s) {
  s.presenceListening.close();
  s.eventsListening.close();
  if (auto channel = std::exchange(s.channel, nullptr)) platform::state::detach(leaveChannel(channel));
}

void releaseLock(RecordCollaborationState &s) {
  platform::state::detach(s.service->releaseRecordLock(s.table, s.id));
}

// Presence "sync" carries the whole state: one key per client on the channel.
int editorsIn(const Json &event) {
  const Json &payload = event.contains("payload") ? event["payload"] : Json();
  return payload.is_object() ? int(payload.size()) : 0;
}

}  // namespace

QCoro::Task<bool> sendEditPatch(std::shared_ptr<RecordCollaboration> service, QString table, QString id, Json patch) {
  if (!service || id.isEmpty()) co_return false;
  std::exception_ptr refusal;
  try {
    auto patching = service->applyPatch(table, id, std::move(patch));
    co_await patching;
  } catch (...) {
    refusal = std::current_exception();
  }
  if (!refusal) co_return true;
  const QString tag = table.isEmpty() ? table : table.left(1).toUpper() + table.mid(1);
  platform::system::printLine(QStringLiteral("[") + tag + QStringLiteral("] applyPatch of ") + id +
                              QStringLiteral(" refused: ") + describeError(refusal));
  co_return false;
}

RecordCollaborationSession::RecordCollaborationSession(std::shared_ptr<RecordCollaboration> service, QString table,
                                                       QString id, bool withUserId)
    : state_(std::make_shared<RecordCollaborationState>()) {
  state_->service = std::move(service);
  state_->table = std::move(table);
  state_->id = std::move(id);
  state_->withUserId = withUserId;
}

RecordCollaborationSession::~RecordCollaborationSession() { end(); }

bool RecordCollaborationSession::ended() const { return state_->ended; }

int RecordCollaborationSession::editorCount() const { return state_->editors; }

QCoro::Task<> RecordCollaborationSession::start() {
  auto s = state_;
  if (!s->service || s->id.isEmpty() || s->ended || s->started) co_return;
  s->started = true;
  const QString table = s->table, id = s->id;

  Json presence = Json::object();
  if (s->withUserId) {
    const QString user = s->service->currentUserId();
    presence["user_id"] = user.isEmpty() ? Json(nullptr) : Json(user.toStdString());
  }
  presence["record_id"] = id.toStdString();
  presence["editing"] = true;

  std::shared_ptr<RecordPresenceChannel> channel;
  try {
    channel = s->service->joinRecord(table, id);
  } catch (...) {
    collabLog(QStringLiteral("join failed"), std::current_exception());
  }
  if (channel) {
    s->channel = channel;
    std::weak_ptr<RecordCollaborationState> weak = s;
    s->presenceListening = channel->presence().listen([weak](const Json &event) {
      auto state = weak.lock();
      if (state && !state->ended && event.value("type", std::string()) == "presence_sync")
        state->editors = editorsIn(event);
    });
    s->eventsListening = channel->events().listen([](const Json &) {});
    s->joinPending = true;
    try {
      auto subscribing = channel->subscribe();
      co_await subscribing;
      if (!s->ended) {
        auto tracking = channel->trackPresence(presence);
        co_await tracking;
      }
    } catch (...) {
      collabLog(QStringLiteral("presence failed"), std::current_exception());
    }
    s->joinPending = false;
    // Closed while joining: the leave waited for the join to answer.
    if (s->ended) {
      releaseChannel(*s);
      co_return;
    }
  }

  s->lockPending = true;
  auto locking = s->service->acquireRecordLock(table, id);
  co_await locking;  // the answer changes nothing: editing never waits for a lock
  s->lockPending = false;
  if (s->ended) {
    // The release sent at closing may have reached the back end before this
    // request; the lock it granted is given back now.
    releaseLock(*s);
    co_return;
  }
  std::weak_ptr<RecordCollaborationState> weak = s;
  s->refresh.stop();
  s->refresh.startPeriodic(kRefreshMs, [weak] {
    auto state = weak.lock();
    if (state && !state->ended) platform::state::detach(state->service->refreshRecordLock(state->table, state->id));
  });
}

void RecordCollaborationSession::end() {
  auto &s = *state_;
  if (s.ended) return;
  s.ended = true;
  s.refresh.stop();
  if (!s.service || s.id.isEmpty()) return;
  s.presenceListening.close();
  s.eventsListening.close();
  // A join or lock still waiting gives back what it obtains when it answers.
  if (!s.joinPending) releaseChannel(s);
  if (!s.lockPending) releaseLock(s);
}

}  // namespace sarvel
