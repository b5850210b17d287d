#pragma once

#include <optional>

// Keeps the parish configuration in step with other devices: a private
// realtime channel of the current parish ("parish_<id>_config_changes", joined
// by its members only) on the back end's parish_configurations table; each
// change pulls that one table and then reloads the setup state, the logo and
// the signature.

#include <QString>
#include <functional>
#include <memory>
#include <qcoro/qcorotask.h>

#include "platform/json/json.h"
#include "platform/state/provider_container.h"

namespace sarvel {

class RealtimeGateway;
class RealtimeChannelHandle;
class SyncEnginePort;

class ParishRealtimeService : public std::enable_shared_from_this<ParishRealtimeService> {
 public:
  static QString channelName(const QString &parishId) {
    return QStringLiteral("parish_") + parishId + QStringLiteral("_config_changes");
  }
  static inline const QString kTable = QStringLiteral("parish_configurations");

  struct Hooks {
    // Runs a call after the current one (the realtime flag reports).
    std::function<void(std::function<void()>)> defer;
    // Started one after another, none awaited by the next.
    std::function<void()> reloadSetup;
    std::function<void()> reloadLogo;
    std::function<void()> reloadSignature;
    // This device's id once known: a change this device wrote comes back as
    // its own echo and is not pulled again (the pull and reload would write
    // the configuration back and echo without end).
    std::function<std::optional<QString>()> ownDeviceId;
    // The parish whose channel opens; none: no channel.
    std::function<std::optional<QString>()> parishId;
  };

  ParishRealtimeService(std::shared_ptr<RealtimeGateway> gateway, std::shared_ptr<SyncEnginePort> engine, Hooks hooks);
  ~ParishRealtimeService();

  void start();
  void stop();
  bool hasChannel() const { return static_cast<bool>(channel_); }

 private:
  void onChange(const Json &payload);
  bool isOwnEcho(const Json &payload) const;
  static QCoro::Task<> refresh(std::weak_ptr<ParishRealtimeService> self, std::shared_ptr<SyncEnginePort> engine);
  void reportActive(bool active);

  std::shared_ptr<RealtimeGateway> gateway_;
  std::shared_ptr<SyncEnginePort> engine_;
  Hooks hooks_;
  std::shared_ptr<RealtimeChannelHandle> channel_;
};

// Starts the service when created and stops it when disposed; the realtime
// start-up reads it and the watchdog invalidates it to restart the channel.
extern const platform::state::Provider<bool> parishRealtimeInitializerProvider;

}  // namespace sarvel
