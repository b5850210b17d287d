#pragma once

// Record locks, presence channels and patches around the edit dialogs of the
// registers. A lock never prevents editing: any failure counts as granted.

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "core/registers/ui/record_collaboration.h"
#include "features/data_sync/application/realtime_gateway.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"
#include "platform/system/time_source.h"

namespace sarvel {

// Calls a server function with a JSON body and gives its parsed answer; an
// answer status outside 200 to 299 throws.
using ServerFunctionCall = std::function<QCoro::Task<Json>(QString name, Json body)>;
ServerFunctionCall serverFunctionsOf(std::shared_ptr<platform::backend::SupabaseClient> client);

// What became of a mail that the back end's worker sends, asked for `checks`
// times, `waitMs` apart, once it was queued: queued is not sent, so only the
// worker's answer makes it sent or failed (with why); an unknown state is
// still queued.
struct MailDelivery {
  enum class State { queued, sent, failed };
  State state = State::queued;
  QString error;
};
QCoro::Task<MailDelivery> awaitMailDelivery(ServerFunctionCall call, QString mailId, int checks, int waitMs);

class LockService {
 public:
  explicit LockService(ServerFunctionCall call) : call_(std::move(call)) {}
  QCoro::Task<bool> acquireRecordLock(QString table, QString recordId);
  QCoro::Task<> refreshRecordLock(QString table, QString recordId);
  QCoro::Task<> releaseRecordLock(QString table, QString recordId);

 private:
  QCoro::Task<> callQuietly(QString function, QString table, QString recordId);
  ServerFunctionCall call_;
};

class ApplyPatchService {
 public:
  explicit ApplyPatchService(ServerFunctionCall call) : call_(std::move(call)) {}
  // The answer object; any other answer fails with "Invalid response from applyPatch".
  QCoro::Task<Json> applyPatch(QString table, QString recordId, Json patch);

 private:
  ServerFunctionCall call_;
};

class Backoff {
 public:
  static constexpr qint64 kBaseDelayMs = 1000;
  static constexpr qint64 kMaxDelayMs = 30000;
  qint64 next();
  void reset() { attempt_ = 0; }
  int attempt() const { return attempt_; }

 private:
  int attempt_ = 0;
};

// One record's presence channel for as long as one edit dialog is open.
class CollabChannel : public RecordPresenceChannel {
 public:
  static constexpr qint64 kHeartbeatMs = 20 * 1000;
  explicit CollabChannel(std::shared_ptr<RealtimeChannelHandle> channel);
  ~CollabChannel() override;

  QCoro::Task<> subscribe() override;
  QCoro::Task<> trackPresence(Json state) override;
  QCoro::Task<> untrackPresence() override;
  QCoro::Task<> unsubscribe() override;

  // {"type": "presence_sync" | "presence_join" | "presence_leave", "payload": ...}
  platform::state::Stream<Json> presence() const override { return presence_->stream(); }
  platform::state::Stream<Json> events() const override { return events_->stream(); }
  const Backoff &backoff() const { return *backoff_; }
  bool heartbeatRunning() const { return heartbeatTimer_.isActive(); }

 private:
  void heartbeat();
  QCoro::Task<> resubscribeWithBackoff();

  std::shared_ptr<RealtimeChannelHandle> channel_;
  std::shared_ptr<platform::state::StreamController<Json>> presence_;
  std::shared_ptr<platform::state::StreamController<Json>> events_;
  std::shared_ptr<Backoff> backoff_ = std::make_shared<Backoff>();
  platform::system::Timer heartbeatTimer_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

class CollabChannelsService {
 public:
  explicit CollabChannelsService(std::shared_ptr<RealtimeGateway> gateway) : gateway_(std::move(gateway)) {}
  static QString channelName(const QString &table, const QString &recordId);
  // Presence events are bound; the channel is not subscribed yet.
  std::shared_ptr<CollabChannel> joinRecord(const QString &table, const QString &recordId);

 private:
  std::shared_ptr<RealtimeGateway> gateway_;
};

extern const platform::state::Provider<ServerFunctionCall> serverFunctionCallProvider;
extern const platform::state::Provider<std::shared_ptr<LockService>> lockServiceProvider;
extern const platform::state::Provider<std::shared_ptr<CollabChannelsService>> collabChannelsProvider;
extern const platform::state::Provider<std::shared_ptr<ApplyPatchService>> applyPatchServiceProvider;

}  // namespace sarvel
