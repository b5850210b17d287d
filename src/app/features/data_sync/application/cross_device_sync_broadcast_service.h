#pragma once

// The devices of one parish tell each other, on one broadcast channel of the
// parish, which tables they have just pushed; a device that hears it pulls
// exactly those tables and shows a short notification. The channel is
// private: only the parish's members may join it.

#include <QDateTime>
#include <QHash>
#include <QSet>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>

#include "features/data_sync/application/realtime_gateway.h"
#include "platform/system/time_source.h"

namespace sarvel {

class SyncEnginePort;

// What the service reaches of other subsystems; each may be left empty.
struct BroadcastHooks {
  std::function<QCoro::Task<QString>()> deviceId;
  std::function<void(const QString &title, const QString &body, const QString &payload)> showNotification;
  std::function<void(const QString &parishId)> subscribePushTopic;
  std::function<void()> clearAssetCaches;  // signed addresses and every asset cache
  std::function<void()> clearLogoFileCache;
  std::function<void()> clearSignatureFileCache;
  std::function<void(const QString &storagePath)> preloadAsset;
  std::function<QCoro::Task<>()> reloadParishSetup;
  std::function<QCoro::Task<>()> reloadLogo;
  std::function<QCoro::Task<>()> reloadSignature;
};

class CrossDeviceSyncBroadcastService {
 public:
  static constexpr qint64 kOutgoingMs = 500;
  static constexpr qint64 kOutgoingWithExtraMs = 50;
  static constexpr qint64 kIncomingBaseMs = 400;
  static constexpr int kIncomingJitterMs = 350;  // 0 to 349 added
  static constexpr qint64 kNotificationGapSeconds = 10;
  static const QString kEvent;

  CrossDeviceSyncBroadcastService(std::shared_ptr<RealtimeGateway> gateway, std::shared_ptr<SyncEnginePort> engine,
                                  BroadcastHooks hooks);
  ~CrossDeviceSyncBroadcastService();
  CrossDeviceSyncBroadcastService(const CrossDeviceSyncBroadcastService &) = delete;
  CrossDeviceSyncBroadcastService &operator=(const CrossDeviceSyncBroadcastService &) = delete;

  void startForParish(const QString &parishId);
  void broadcastChange(const QString &table, int count = 1, const std::optional<QString> &customMessage = {},
                       const std::optional<QString> &customTitle = {}, const std::optional<Json> &extraPayload = {});
  void stop();

  static QString channelName(const QString &parishId);
  static std::optional<QString> tableLabel(const QString &table);
  static QString deviceName();

  const std::optional<QString> &channelParishId() const { return channelParishId_; }
  bool hasChannel() const { return static_cast<bool>(channel_); }

 private:
  void send(const QString &table, int count, const std::optional<QString> &customMessage,
            const std::optional<QString> &customTitle, const std::optional<Json> &extraPayload);
  void onAnnouncement(const Json &announcement);
  QCoro::Task<> handleAnnouncement(Json announcement);
  void actOnExtra(const Json &extra);
  void pullPending();

  std::shared_ptr<RealtimeGateway> gateway_;
  std::shared_ptr<SyncEnginePort> engine_;
  BroadcastHooks hooks_;
  std::optional<QString> channelParishId_;
  std::shared_ptr<RealtimeChannelHandle> channel_;
  QHash<QString, std::shared_ptr<platform::system::Timer>> outgoingTimers_;
  QSet<QString> pendingTables_;
  platform::system::Timer incomingTimer_;
  std::optional<QDateTime> lastNotificationAt_;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
