/*
 * Listens for changes other devices make to the parish configuration and brings them into the
 * local copy and the state on screen. The provider at the end builds the service with its hooks,
 * starts it, and stops it on disposal. An incoming change is recorded with the sync engine,
 * dropped if this device wrote it, and otherwise leads to a pull of the table followed by the
 * reload hooks. Callbacks hold the service weakly, so it must be owned by a shared_ptr before
 * start() is called.
 */
#include "features/parish_setup/application/parish_realtime_service.h"

#include "core/parish/current_parish_provider.h"
#include "core/services/security/device_id_service.h"
#include "core/services/security/security_providers.h"
#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/signature_notifier.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

ParishRealtimeService::ParishRealtimeService(std::shared_ptr<RealtimeGateway> gateway,
                                             std::shared_ptr<SyncEnginePort> engine, Hooks hooks)
    : gateway_(std::move(gateway)), engine_(std::move(engine)), hooks_(std::move(hooks)) {}

ParishRealtimeService::~ParishRealtimeService() = default;

// Tells the sync engine whether realtime is on, through the defer hook if there is one and
// directly if not. The engine is held weakly, so a report still waiting does not keep it alive,
// and exceptions end here because nobody is left to take them.
void ParishRealtimeService::reportActive(bool active) {
  std::weak_ptr<SyncEnginePort> engine = engine_;
  auto report = [engine, active] {
    try {
      if (auto e = engine.lock()) e->setRealtimeActive(active);
    } catch (...) {
    }
  };
  if (hooks_.defer)
    hooks_.defer(report);
  else
    report();
}

void ParishRealtimeService::start() {
  // An open channel makes a second start() do nothing; after stop() the pointer is empty and
  // start() may open a new one.
  if (channel_ || !gateway_) return;
  const std::optional<QString> parish = hooks_.parishId ? hooks_.parishId() : std::nullopt;
  if (!parish || parish->isEmpty()) return;
  try {
    platform::backend::RealtimeChannelOptions options;
    options.isPrivate = true;
    channel_ = gateway_->channel(channelName(*parish), options);
  } catch (const std::exception &e) {
    platform::system::printLine(QStringLiteral("[ParishRealtime] channel failed: ") + QString::fromUtf8(e.what()));
    return;
  }
  if (!channel_) return;
  // Active is reported as soon as the channel object exists, before the server has confirmed the
  // subscription. The Subscribed status below reports it again; other statuses change nothing.
  reportActive(true);
  // Both callbacks may run after the service is gone, so they hold it weakly. For an object not
  // owned by a shared_ptr this pointer would be empty and each event would be ignored.
  std::weak_ptr<ParishRealtimeService> weak = weak_from_this();
  channel_->onTableChanges(kTable, [weak](const Json &payload) {
    if (auto self = weak.lock()) self->onChange(payload);
  });
  // The raw pointer serves only as an identity to compare with channel_; it is never dereferenced,
  // so it may outlive the channel.
  const RealtimeChannelHandle *subscribed = channel_.get();
  channel_->subscribe([weak, subscribed](platform::backend::RealtimeSubscribeStatus status, const QString &) {
    auto self = weak.lock();
    // A stopped channel's late answer reports nothing.
    if (!self || self->channel_.get() != subscribed) return;
    if (status == platform::backend::RealtimeSubscribeStatus::Subscribed) self->reportActive(true);
  });
}

void ParishRealtimeService::stop() {
  // channel_ is emptied before leave() is called, so a status arriving during the leave already
  // fails the identity check in start(). Leaving is not awaited, and inactive is reported even if
  // no channel was open.
  if (auto channel = std::exchange(channel_, nullptr)) platform::state::detach(channel->leave());
  reportActive(false);
}

// Every event is recorded with the engine, own echoes too; only the pull is skipped for those.
void ParishRealtimeService::onChange(const Json &payload) {
  try {
    QString kind;
    if (payload.is_object()) {
      // The first of the two keys holding a string wins, so {"eventType":"UPDATE"} gives "update".
      // With neither, the kind stays empty and the event is still recorded and handled.
      for (const char *key : {"eventType", "type"}) {
        if (payload.contains(key) && payload[key].is_string()) {
          kind = QString::fromStdString(payload[key].get<std::string>()).toLower();
          break;
        }
      }
    }
    if (engine_) engine_->recordRealtimeEvent(kind, kTable);
    if (isOwnEcho(payload)) return;
    platform::state::detach(refresh(weak_from_this(), engine_));
  } catch (...) {
    // A change that cannot be handled waits for the next run.
  }
}

bool ParishRealtimeService::isOwnEcho(const Json &payload) const {
  if (!hooks_.ownDeviceId || !payload.is_object()) return false;
  // The changed row is taken from "new" if that key exists, else from "record". A payload without
  // a usable row or a text updated_by, as a deletion may be, counts as foreign and is pulled.
  const Json row = payload.contains("new") ? payload["new"] : payload.value("record", Json());
  if (!row.is_object() || !row.contains("updated_by") || !row["updated_by"].is_string()) return false;
  const std::optional<QString> own = hooks_.ownDeviceId();
  // An id that is unknown or empty never matches, so in doubt the change is pulled rather than
  // lost.
  return own && !own->isEmpty() && QString::fromStdString(row["updated_by"].get<std::string>()) == *own;
}

// Static, with the service passed weakly, because the pull may outlast the service. The engine is
// passed as a shared_ptr, and the coroutine keeps that copy until it ends.
QCoro::Task<> ParishRealtimeService::refresh(std::weak_ptr<ParishRealtimeService> weak,
                                             std::shared_ptr<SyncEnginePort> engine) {
  if (!engine) co_return;
  try {
    auto pulling = engine->synchronizeTables(QStringList{kTable});
    co_await pulling;
  } catch (...) {
    // Reloaded all the same: the local copy may still have changed.
  }
  // The service is locked only after the pull. Held from the start, it would be kept alive for the
  // whole pull; this way a service released meanwhile reloads nothing.
  auto self = weak.lock();
  if (!self) co_return;
  const Hooks hooks = self->hooks_;
  if (hooks.reloadSetup) hooks.reloadSetup();
  if (hooks.reloadLogo) hooks.reloadLogo();
  if (hooks.reloadSignature) hooks.reloadSignature();
}

const platform::state::Provider<bool> parishRealtimeInitializerProvider(
    "parishRealtimeInitializerProvider", [](const platform::state::Ref &ref) {
      auto *container = &ref.container();
      // The hooks can run long after this function returns. Each one using the container first
      // checks this weak pointer and does nothing once the container is gone.
      std::weak_ptr<bool> life = container->lifetime();
      ParishRealtimeService::Hooks hooks;
      hooks.defer = [container, life](std::function<void()> call) {
        if (!life.expired()) container->defer(std::move(call));
      };
      hooks.reloadSetup = [container, life] {
        if (!life.expired()) platform::state::detach(container->notifier(parishSetupNotifierProvider).reload());
      };
      hooks.reloadLogo = [container, life] {
        if (!life.expired()) platform::state::detach(container->notifier(logoNotifierProvider).loadLogo());
      };
      hooks.reloadSignature = [container, life] {
        if (!life.expired()) platform::state::detach(container->notifier(signatureNotifierProvider).loadSignature());
      };
      // A shared slot for the device id, which arrives asynchronously. Until it is filled the
      // ownDeviceId hook returns none, and isOwnEcho treats every change as foreign.
      auto ownId = std::make_shared<std::optional<QString>>();
      // The lambda captures nothing and takes its needs as parameters: a coroutine copies
      // parameters into its own frame, while captures would vanish with this temporary lambda at
      // the first suspension.
      platform::state::detach([](std::shared_ptr<DeviceIdService> ids,
                                 std::shared_ptr<std::optional<QString>> into) -> QCoro::Task<> {
        if (!ids) co_return;
        try {
          auto getting = ids->getDeviceId();
          *into = co_await getting;
        } catch (...) {
          // Without the id every change is pulled, as before.
        }
      }(ref.read(deviceIdServiceProvider), ownId));
      hooks.ownDeviceId = [ownId] { return *ownId; };
      // The channel of the current parish, whose configuration the frame shows;
      // another parish chosen opens its own.
      const auto parish = ref.read(currentParishProvider);
      // The id is fixed for the life of this service. Without a parish it is empty, the hook below
      // returns none and start() opens no channel.
      const QString parishId = parish ? parish->id : QString();
      hooks.parishId = [parishId]() -> std::optional<QString> {
        if (parishId.isEmpty()) return std::nullopt;
        return parishId;
      };
      ref.listen(currentParishProvider,
                 [container, life, parishId](const std::optional<std::optional<CurrentParishInfo>> &,
                                             const std::optional<CurrentParishInfo> &next) {
                   // Only a different id matters; a new name for the same parish leaves the
                   // channel alone. No parish compares as an empty id, so leaving a parish also
                   // triggers a rebuild.
                   if ((next ? next->id : QString()) == parishId || life.expired()) return;
                   // The rebuild waits until the current notification is over, since it disposes
                   // the very provider that is listening. The container may end in between, hence
                   // the second lifetime check.
                   container->defer([container, life] {
                     if (life.expired()) return;
                     container->invalidate(parishRealtimeInitializerProvider);
                     // Reading after the invalidation creates the provider anew, which starts a
                     // service for the parish now chosen.
                     container->read(parishRealtimeInitializerProvider);
                   });
                 });
      auto service = std::make_shared<ParishRealtimeService>(ref.read(realtimeGatewayProvider),
                                                             ref.read(syncEnginePortProvider), std::move(hooks));
      service->start();
      // The provider's value is only a bool, so this callback is what holds the service and keeps
      // it alive until disposal.
      ref.onDispose([service] { service->stop(); });
      return true;
    });

}  // namespace sarvel
