/*
 * Adapts the back-end client's realtime channels to the gateway interfaces, so callers work with a
 * shared handle instead of a raw channel. The gateway opens a channel through the client and wraps
 * it in a handle, which shares ownership of the client but watches the channel through a QPointer
 * that turns null once the channel is destroyed. Once a handle has been left, its binding calls do
 * nothing, while subscribing, sending and tracking throw.
 */
#include "features/data_sync/application/realtime_gateway.h"

#include <QPointer>

#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"

namespace sarvel {

namespace {

using platform::backend::RealtimeChannel;
using platform::backend::SupabaseClient;

class SupabaseRealtimeChannelHandle : public RealtimeChannelHandle {
 public:
  // The name is read from the channel here, so the channel must not be null. The copy stays
  // readable after the channel is gone and goes into the error texts.
  SupabaseRealtimeChannelHandle(std::shared_ptr<SupabaseClient> client, RealtimeChannel *channel)
      : client_(std::move(client)), channel_(channel), name_(channel->name()) {}
  // A destructor cannot await, so the removal runs detached. After leave() channel_ is already
  // null and the channel is not removed a second time.
  ~SupabaseRealtimeChannelHandle() override {
    // A handle dropped without leaving still frees the channel.
    if (channel_ && client_) platform::state::detach(client_->realtime().removeChannel(channel_));
  }

  QString name() const override { return name_; }
  void onTableChanges(const QString &table, Callback callback) override {
    // On a removed channel the callback is dropped without an error.
    if (channel_) channel_->onPostgresChanges(QStringLiteral("*"), QStringLiteral("public"), table, std::move(callback));
  }
  void onBroadcast(const QString &event, Callback callback) override {
    if (channel_) channel_->onBroadcast(event, std::move(callback));
  }
  void onPresence(const QString &event, Callback callback) override {
    if (channel_) channel_->onPresence(event, std::move(callback));
  }
  void subscribe(StatusCallback callback) override {
    // Ignoring the call would leave the caller waiting for a status that never comes.
    if (!channel_) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    channel_->subscribe(std::move(callback));
  }
  QCoro::Task<> subscribeAndWait() override {
    // Inside a coroutine the exception is stored in the task and reaches the caller at co_await,
    // not at the call.
    if (!channel_) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    auto joining = channel_->subscribeAsync();
    co_await joining;
  }
  bool isJoined() const override { return channel_ && channel_->state() == RealtimeChannel::State::Joined; }
  QCoro::Task<> leave() override {
    QPointer<RealtimeChannel> channel = channel_;
    // Cleared before the first suspension, so a second leave() or the destructor finds nothing to
    // remove while this removal is still running. The local client copy keeps the client alive
    // even if the handle goes meanwhile.
    channel_.clear();
    auto client = client_;
    if (!channel || !client) co_return;
    auto removing = client->realtime().removeChannel(channel);
    co_await removing;
  }
  QCoro::Task<> unsubscribe() override {
    // Unlike leave(), this keeps channel_ set, so the handle can subscribe again. On a removed
    // channel it returns quietly.
    QPointer<RealtimeChannel> channel = channel_;
    if (!channel) co_return;
    auto leaving = channel->unsubscribe();
    co_await leaving;
  }
  QCoro::Task<> sendBroadcast(const QString &event, const Json &payload) override {
    if (!channel_) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    auto sending = channel_->sendBroadcast(event, payload);
    co_await sending;
  }
  QCoro::Task<> track(const Json &state) override {
    if (!channel_) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    auto tracking = channel_->track(state);
    co_await tracking;
  }
  QCoro::Task<> untrack() override {
    if (!channel_) throw platform::backend::RealtimeError(QStringLiteral("channel removed: ") + name_);
    auto untracking = channel_->untrack();
    co_await untracking;
  }

 private:
  std::shared_ptr<SupabaseClient> client_;
  QPointer<RealtimeChannel> channel_;
  QString name_;
};

class SupabaseRealtimeGateway : public RealtimeGateway {
 public:
  explicit SupabaseRealtimeGateway(std::shared_ptr<SupabaseClient> client) : client_(std::move(client)) {}

  bool hasSession() const override { return client_ && client_->auth().currentSession().has_value(); }
  std::shared_ptr<RealtimeChannelHandle> channel(const QString &name,
                                                 const platform::backend::RealtimeChannelOptions &options) override {
    if (!client_) throw platform::backend::RealtimeError(QStringLiteral("realtime client is not ready"));
    // The handle shares the client, so it may outlive the gateway that made it.
    return std::make_shared<SupabaseRealtimeChannelHandle>(client_, client_->channel(name, options));
  }
  platform::state::Subscription onSignedIn(std::function<void()> callback) override {
    if (!client_) return {};
    // The client is the context object, so Qt drops the connection when the client is destroyed.
    // The lambda holds no pointer to the gateway, and auth events other than SignedIn are ignored.
    auto connection = QObject::connect(&client_->auth(), &platform::backend::AuthClient::authStateChanged,
                                       client_.get(), [callback](const platform::backend::AuthState &state) {
                                         if (state.event == platform::backend::AuthChangeEvent::SignedIn) callback();
                                       });
    return platform::state::Subscription([connection] { QObject::disconnect(connection); });
  }

 private:
  std::shared_ptr<SupabaseClient> client_;
};

}  // namespace

std::shared_ptr<RealtimeGateway> makeSupabaseRealtimeGateway(std::shared_ptr<SupabaseClient> client) {
  return std::make_shared<SupabaseRealtimeGateway>(std::move(client));
}

const platform::state::Provider<std::shared_ptr<RealtimeGateway>> realtimeGatewayProvider(
    "realtimeGatewayProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<RealtimeGateway> {
      return makeSupabaseRealtimeGateway(ref.watch(sync::supabaseProvider));
    });

}  // namespace sarvel
