/*
 * Keeps one realtime channel open per register table and turns its notifications into pulls by the
 * sync engine. Connecting opens whatever tables are missing, the status handler keeps or drops
 * each channel, and payloads collect in a pending set that a timer flushes as one pull. A failed
 * channel leaves the map, which is what lets the next reconnect open it again. Callbacks hold a
 * weak life token and do nothing once the service is gone, while detached coroutines own the
 * engine or channel they use.
 */
#include "features/data_sync/application/global_realtime_service.h"

#include "features/monitoring/data/monitoring_service.h"
#include "core/sync/outbox_table.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

using platform::backend::RealtimeSubscribeStatus;
using platform::system::printLine;

const QStringList &GlobalRealtimeService::realtimeTables() {
  // Plain texts walked once: one loop instead of a constructed text per entry.
  static const QStringList tables = [] {
    static const char *const kTexts[] = {
        "baptisms", "confirmations", "marriages", "funerals", "first_communions", "intentions", "masses",
        "mass_schedules", "families", "family_members", "priests", "offerings", "offering_categories",
        "parish_configurations"};
    QStringList out;
    out.reserve(qsizetype(std::size(kTexts)));
    for (const char *text : kTexts) out.append(QString::fromUtf8(text));
    return out;
  }();
  return tables;
}

GlobalRealtimeService::GlobalRealtimeService(std::shared_ptr<RealtimeGateway> gateway,
                                             std::shared_ptr<SyncEnginePort> engine,
                                             std::function<void(std::function<void()>)> defer)
    : gateway_(std::move(gateway)), engine_(std::move(engine)), defer_(std::move(defer)) {}

GlobalRealtimeService::~GlobalRealtimeService() {
  *life_ = false;
  gatherTimer_.stop();
  reconnectTimer_.stop();
  // Unlike stop(), this tells the engine nothing; each detached leave holds its own reference to
  // the channel and can finish after the service is gone.
  for (auto &channel : channels_) leaveChannel(channel);
}

// Channels already open are kept, because connecting skips tables found in the map. Only this
// entry point forgets the unsupported tables; a resume keeps skipping them.
void GlobalRealtimeService::start() {
  unsupportedTables_.clear();
  reconnectAttempts_ = 0;
  connectRealtime();
}

void GlobalRealtimeService::refreshOnResume() {
  printLine(QStringLiteral("[GlobalRealtime] 🔄 Odświeżanie kanałów Realtime po wznowieniu aplikacji (lifecycle resume)..."));
  cleanUp();
  reconnectAttempts_ = 0;
  connectRealtime();
}

void GlobalRealtimeService::cleanUp() {
  gatherTimer_.stop();
  reconnectTimer_.stop();
  pendingTables_.clear();
  // The map is emptied before any channel is left, so code reached from the loop already sees no
  // open channels; the copy keeps the handles alive meanwhile.
  const auto open = channels_;
  channels_.clear();
  for (auto it = open.begin(); it != open.end(); ++it) {
    reportSubscribed(it.key(), false);
    leaveChannel(it.value());
  }
}

// The engine is captured by shared pointer, so the deferred report does not depend on this service
// still existing. An exception from the engine is swallowed.
void GlobalRealtimeService::reportSubscribed(const QString &table, bool subscribed) {
  auto engine = engine_;
  const QString channel = QStringLiteral("realtime_") + table;
  // In a separate step, never inside the status handler itself.
  defer_([engine, channel, subscribed] {
    try {
      engine->reportChannelSubscribed(channel, subscribed);
    } catch (...) {
    }
  });
}

void GlobalRealtimeService::stop() {
  reconnectTimer_.stop();
  cleanUp();  // reports every channel of this service as no longer subscribed
}

void GlobalRealtimeService::leaveChannel(std::shared_ptr<RealtimeChannelHandle> channel) {
  if (!channel) return;
  // Parameters, not captures: the coroutine outlives the lambda object.
  auto leave = [](std::shared_ptr<RealtimeChannelHandle> ch) -> QCoro::Task<> {
    try {
      auto leaving = ch->leave();
      co_await leaving;
    } catch (...) {
    }
  };
  platform::state::detach(leave(std::move(channel)));
}

void GlobalRealtimeService::connectRealtime() {
  // No retry is scheduled here: without a session the service stays idle until start() or
  // refreshOnResume() is called again.
  if (!gateway_ || !gateway_->hasSession()) {
    printLine(QStringLiteral("[GlobalRealtime] Brak sesji Supabase – wstrzymano nasłuch"));
    return;
  }
  try {
    for (const OutboxTable &syncable : OutboxTable::values()) {
      const QString table = syncable.dbName();
      // A table must be in both lists, the outbox tables and the realtime ones, to get a channel.
      if (!realtimeTables().contains(table)) continue;
      if (unsupportedTables_.contains(table) || channels_.contains(table)) continue;
      auto channel = gateway_->channel(QStringLiteral("realtime_") + table, {});
      // Stored before subscribing, so that a status reported straight away finds the channel in
      // the map.
      channels_.insert(table, channel);
      std::weak_ptr<bool> life = life_;
      channel->onTableChanges(table, [this, life, table](const Json &payload) {
        if (life.expired()) return;
        handlePayload(table, payload);
      });
      channel->subscribe([this, life, table](RealtimeSubscribeStatus status, const QString &error) {
        if (life.expired()) return;
        onStatus(table, status, error);
      });
    }
  } catch (const std::exception &e) {
    const QString error = QString::fromUtf8(e.what());
    printLine(QStringLiteral("[GlobalRealtime] ❌ Connection error: ") + error);
    MonitoringService::instance().captureException(error, QStringLiteral("GlobalRealtimeService.start"));
    scheduleReconnect();
  }
}

void GlobalRealtimeService::onStatus(const QString &table, RealtimeSubscribeStatus status, const QString &error) {
  switch (status) {
    case RealtimeSubscribeStatus::Subscribed: {
      reconnectAttempts_ = 0;
      reportSubscribed(table, true);
      auto engine = engine_;
      printLine(QStringLiteral("[GlobalRealtime] ✅ Subscribed to ") + table);
      // Changes made while the channel was not subscribed were not announced on it, so each
      // successful subscription pulls its table once, without the gathering delay.
      auto catchUp = [](std::shared_ptr<SyncEnginePort> e, QStringList tables) -> QCoro::Task<> {
        auto pulling = e->synchronizeTables(tables);
        co_await pulling;
      };
      platform::state::detach(catchUp(engine, QStringList{table}));
      break;
    }
    case RealtimeSubscribeStatus::ChannelError:
    case RealtimeSubscribeStatus::TimedOut: {
      printLine(QStringLiteral("[GlobalRealtime] ⚠️ Channel ") + table + QStringLiteral(" status: ") +
                platform::backend::realtimeStatusName(status) + QStringLiteral(", error: ") + error);
      const QString lower = error.toLower();
      // These texts, matched without regard to case, mark a table the back end cannot announce. It
      // is remembered so that reconnects skip it; other errors leave the table eligible for
      // another try.
      if (lower.contains(QLatin1String("not in publication")) || lower.contains(QLatin1String("relation does not exist")) ||
          lower.contains(QLatin1String("42p01")))
        unsupportedTables_.insert(table);
      // Taking the channel out of the map is what makes the table count as missing for the next
      // connect.
      auto channel = channels_.take(table);
      reportSubscribed(table, false);
      leaveChannel(channel);
      scheduleReconnect();
      break;
    }
    case RealtimeSubscribeStatus::Closed:
      break;
  }
}

void GlobalRealtimeService::handlePayload(const QString &table, const Json &payload) {
  try {
    QString kind = json::stringOr(payload, "eventType").toLower();
    // "eventType" wins and "type" is the fallback, so {"type": "INSERT"} is recorded as "insert".
    if (kind.isEmpty()) kind = json::stringOr(payload, "type").toLower();
    engine_->recordRealtimeEvent(kind, table);
    // A set, so repeated events collapse: three for masses and one for baptisms within one window
    // give a single pull of baptisms and masses.
    pendingTables_.insert(table);
    std::weak_ptr<bool> life = life_;
    gatherTimer_.startSingleShot(kGatherMs, [this, life] {
      if (!life.expired()) flushPending();
    });
  } catch (const std::exception &e) {
    printLine(QStringLiteral("Realtime error for ") + table + QStringLiteral(": ") + QString::fromUtf8(e.what()));
  }
}

void GlobalRealtimeService::flushPending() {
  if (pendingTables_.isEmpty()) return;
  QStringList tables(pendingTables_.begin(), pendingTables_.end());
  // A set has no fixed order; sorting makes the request the same for the same tables.
  tables.sort();
  // Cleared before the pull starts, so a change arriving during it is gathered for the next one.
  pendingTables_.clear();
  auto engine = engine_;
  auto pull = [](std::shared_ptr<SyncEnginePort> e, QStringList names) -> QCoro::Task<> {
    auto pulling = e->synchronizeTables(names);
    co_await pulling;
  };
  platform::state::detach(pull(engine, tables));
}

void GlobalRealtimeService::scheduleReconnect() {
  // One timer serves all tables, so a later failure replaces the pending retry.
  reconnectTimer_.stop();
  if (channels_.size() >= realtimeTables().size()) return;
  const int exponent = std::min(reconnectAttempts_, 5);
  // Doubles from 2 s: attempts 0 to 4 give 2, 4, 8, 16 and 32 s, and from attempt 5 the 64 s is
  // cut to 60. Every failure counts, so three channels failing in a row from zero leave one retry
  // pending after 8 s. A successful subscription of any table resets the count.
  const qint64 seconds = std::min<qint64>(2LL << exponent, 60);
  ++reconnectAttempts_;
  std::weak_ptr<bool> life = life_;
  reconnectTimer_.startSingleShot(seconds * 1000, [this, life] {
    if (life.expired()) return;
    // The session may have ended during the delay; then the retry lapses and no further one is
    // set.
    if (gateway_ && gateway_->hasSession()) connectRealtime();
  });
}

}  // namespace sarvel
