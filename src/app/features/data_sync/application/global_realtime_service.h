#pragma once

// One realtime channel per register table: change notifications are gathered
// for 600 ms and end in a pull of exactly the tables named; failed channels
// are reopened with growing delays; tables the back end does not publish are
// left alone until the next start.

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

#include "features/data_sync/application/realtime_gateway.h"
#include "platform/system/time_source.h"

namespace sarvel {

class SyncEnginePort;

class GlobalRealtimeService {
 public:
  static constexpr qint64 kGatherMs = 600;
  static const QStringList &realtimeTables();

  // defer: runs a call right after the current step.
  GlobalRealtimeService(std::shared_ptr<RealtimeGateway> gateway, std::shared_ptr<SyncEnginePort> engine,
                        std::function<void(std::function<void()>)> defer);
  ~GlobalRealtimeService();
  GlobalRealtimeService(const GlobalRealtimeService &) = delete;
  GlobalRealtimeService &operator=(const GlobalRealtimeService &) = delete;

  void start();
  void stop();
  void refreshOnResume();

  // What the service holds now (diagnostics and tests).
  QStringList channelTables() const { return channels_.keys(); }
  const QSet<QString> &unsupportedTables() const { return unsupportedTables_; }
  int reconnectAttempts() const { return reconnectAttempts_; }
  bool reconnectPending() const { return reconnectTimer_.isActive(); }

 private:
  void cleanUp();
  void connectRealtime();
  void onStatus(const QString &table, platform::backend::RealtimeSubscribeStatus status, const QString &error);
  void handlePayload(const QString &table, const Json &payload);
  void flushPending();
  void scheduleReconnect();
  void leaveChannel(std::shared_ptr<RealtimeChannelHandle> channel);
  void reportSubscribed(const QString &table, bool subscribed);

  std::shared_ptr<RealtimeGateway> gateway_;
  std::shared_ptr<SyncEnginePort> engine_;
  std::function<void(std::function<void()>)> defer_;
  QHash<QString, std::shared_ptr<RealtimeChannelHandle>> channels_;
  QSet<QString> unsupportedTables_;
  QSet<QString> pendingTables_;
  platform::system::Timer gatherTimer_;
  platform::system::Timer reconnectTimer_;
  int reconnectAttempts_ = 0;
  std::shared_ptr<bool> life_ = std::make_shared<bool>(true);
};

}  // namespace sarvel
