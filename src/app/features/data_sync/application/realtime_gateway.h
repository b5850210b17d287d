#pragma once

// The realtime operations the synchronisation services use: channels with
// table-change, broadcast and presence bindings, the subscription status, and
// whether someone is signed in. The default runs over the back-end client;
// tests can put an in-memory gateway in its place.

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/backend/realtime_client.h"
#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

namespace platform::backend {
class SupabaseClient;
}

class RealtimeChannelHandle {
 public:
  using Callback = std::function<void(const Json &payload)>;
  using StatusCallback = std::function<void(platform::backend::RealtimeSubscribeStatus status, const QString &error)>;
  virtual ~RealtimeChannelHandle() = default;

  virtual QString name() const = 0;
  // Every change kind ("*") of one table of schema "public", no row filter.
  virtual void onTableChanges(const QString &table, Callback callback) = 0;
  virtual void onBroadcast(const QString &event, Callback callback) = 0;
  // "sync", "join" or "leave".
  virtual void onPresence(const QString &event, Callback callback) = 0;
  virtual void subscribe(StatusCallback callback = {}) = 0;
  // Subscribes and waits for the join; throws when it is refused or times out.
  virtual QCoro::Task<> subscribeAndWait() = 0;
  virtual bool isJoined() const = 0;
  // Leaves the channel and lets it go.
  virtual QCoro::Task<> leave() = 0;
  // Leaves the channel but keeps it, so that subscribe joins it again.
  virtual QCoro::Task<> unsubscribe() = 0;
  virtual QCoro::Task<> sendBroadcast(const QString &event, const Json &payload) = 0;
  virtual QCoro::Task<> track(const Json &state) = 0;
  virtual QCoro::Task<> untrack() = 0;
};

class RealtimeGateway {
 public:
  virtual ~RealtimeGateway() = default;
  virtual bool hasSession() const = 0;
  virtual std::shared_ptr<RealtimeChannelHandle> channel(const QString &name,
                                                         const platform::backend::RealtimeChannelOptions &options) = 0;
  // Called on every sign-in event of the back-end client.
  virtual platform::state::Subscription onSignedIn(std::function<void()> callback) = 0;
};

std::shared_ptr<RealtimeGateway> makeSupabaseRealtimeGateway(std::shared_ptr<platform::backend::SupabaseClient> client);

// Over the synchronisation layer's back-end client.
extern const platform::state::Provider<std::shared_ptr<RealtimeGateway>> realtimeGatewayProvider;

}  // namespace sarvel
