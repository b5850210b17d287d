/*
 * Tells the other stations of a parish which table changed, and pulls what they announce. On the
 * way out, the engine reports a pushed table, broadcastChange waits a moment per key and send puts
 * the announcement on the parish channel. On the way in, handleAnnouncement drops the station's
 * own echo, checks the fields, gathers tables for one joint pullPending and limits how often a
 * notification appears. The announcement only names the table and a count; the rows come through
 * the engine. startForParish opens all this and stop undoes it, and callbacks that hold this test
 * life_ first.
 */
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"

#include <QRandomGenerator>
#include <cmath>

#include "core/sync/outbox_table.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "l10n/generated/app_localizations.h"
#include "l10n/office_texts.h"
#include "platform/backend/backend_error.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

using platform::system::printLine;

const QString CrossDeviceSyncBroadcastService::kEvent = QStringLiteral("data_updated");

namespace {

// A device name from another device is shown in a notification: keep it one short line.
QString broadcastCleanDeviceName(const QString &name) {
  // simplified trims the ends and turns each run of whitespace, line breaks included, into one
  // space: "  A\n B " becomes "A B". A name of whitespace alone ends up empty, which the caller
  // replaces by its default.
  QString cleaned = name.simplified();
  if (cleaned.size() > 64) cleaned = cleaned.left(64);
  return cleaned;
}

QString broadcastErrorText(const std::exception_ptr &error) { return platform::state::describeEscapedError(error); }

}  // namespace

// Opens nothing: no announcement goes out or comes in before startForParish.
CrossDeviceSyncBroadcastService::CrossDeviceSyncBroadcastService(std::shared_ptr<RealtimeGateway> gateway,
                                                                 std::shared_ptr<SyncEnginePort> engine,
                                                                 BroadcastHooks hooks)
    : gateway_(std::move(gateway)), engine_(std::move(engine)), hooks_(std::move(hooks)) {}

CrossDeviceSyncBroadcastService::~CrossDeviceSyncBroadcastService() {
  // stop has to run while the members still exist: it takes the callback that holds this out of
  // the engine and lets the channel leave.
  stop();
  *life_ = false;
}

// The id "42" gives "parish_42_sync_broadcast". All stations of a parish must build the same name,
// or they do not hear each other.
QString CrossDeviceSyncBroadcastService::channelName(const QString &parishId) {
  return QStringLiteral("parish_") + parishId + QStringLiteral("_sync_broadcast");
}

namespace {
// A table and its label; tables and labels are plain texts, looked up by one loop.
struct SyncTableLabel {
  // A null label is allowed in kSentLabels alone, and only for the tables that tableLabel handles
  // itself; shownTableLabel reads its label without a test.
  const char *table, *label;
};

// The Polish labels sent to the other stations; none: the office's own text.
const SyncTableLabel kSentLabels[] = {
    {"baptisms", "Księga Chrztów"},
    {"marriages", "Księga Małżeństw"},
    {"funerals", "Księga Zmarłych"},
    {"confirmations", "Księga Bierzmowanych"},
    {"first_communions", "Pierwsza Komunia"},
    {"intentions", "Intencje Mszalne"},
    {"masses", "Msze Święte"},
    {"mass_schedules", "Grafik Mszy"},
    {"offerings", nullptr},
    {"families", nullptr},
    {"family_members", "Parafianie"},
    {"priests", "Księża i Duszpasterze"},
    {"parish_configurations", "Ustawienia Parafii"},
};

// The labels a notification shows here (Polish sources of DescribedTexts).
const SyncTableLabel kShownLabels[] = {
    {"baptisms", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Chrztów")},
    {"marriages", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Małżeństw")},
    {"funerals", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Zmarłych")},
    {"confirmations", QT_TRANSLATE_NOOP("DescribedTexts", "Księga Bierzmowanych")},
    {"first_communions", QT_TRANSLATE_NOOP("DescribedTexts", "Pierwsza Komunia")},
    {"intentions", QT_TRANSLATE_NOOP("DescribedTexts", "Intencje Mszalne")},
    {"masses", QT_TRANSLATE_NOOP("DescribedTexts", "Msze Święte")},
    {"mass_schedules", QT_TRANSLATE_NOOP("DescribedTexts", "Grafik Mszy")},
    {"offerings", QT_TRANSLATE_NOOP("DescribedTexts", "Księga ofiar")},
    {"families", QT_TRANSLATE_NOOP("DescribedTexts", "Kartoteka rodzin")},
    {"family_members", QT_TRANSLATE_NOOP("DescribedTexts", "Parafianie")},
    {"priests", QT_TRANSLATE_NOOP("DescribedTexts", "Księża i Duszpasterze")},
    {"parish_configurations", QT_TRANSLATE_NOOP("DescribedTexts", "Ustawienia Parafii")},
};

// The result points into the static list passed in, so nobody owns or frees it; null means the
// table is not listed.
const SyncTableLabel *syncTableLabelOf(const SyncTableLabel *labels, std::size_t count, const QString &table) {
  for (std::size_t i = 0; i < count; ++i)
    if (table == QLatin1String(labels[i].table)) return &labels[i];
  return nullptr;
}

}  // namespace

// Empty for an unlisted table, which lets callers choose the fallback; both callers here take the
// table's own name.
std::optional<QString> CrossDeviceSyncBroadcastService::tableLabel(const QString &table) {
  const SyncTableLabel *found = syncTableLabelOf(kSentLabels, std::size(kSentLabels), table);
  if (!found) return std::nullopt;
  if (found->label) return QString::fromUtf8(found->label);
  // Two listed tables have no fixed label. Anything that is not offerings gets the families'
  // label, so a third null entry would need its own case here.
  return table == QLatin1String("offerings") ? office_texts::offeringsBook() : office_texts::familiesFile();
}

namespace {

// A synchronised table as this station's user reads it in a notification; what
// goes out to the other stations keeps the Polish label of tableLabel().
QString shownTableLabel(const QString &table) {
  const SyncTableLabel *found = syncTableLabelOf(kShownLabels, std::size(kShownLabels), table);
  // Both lists name the same tables at present, so a table missing here is missing there too and
  // ends up as its raw name.
  if (!found) return CrossDeviceSyncBroadcastService::tableLabel(table).value_or(table);
  return pickDescribed(QString::fromUtf8(found->label));
}

}  // namespace

// Built from the platform and the office's Polish name, with nothing about the single machine.
// Stations on the same platform can therefore share a name, and the echo test has to go by the
// device id.
QString CrossDeviceSyncBroadcastService::deviceName() {
#if defined(Q_OS_MACOS)
  const QString os = QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
  const QString os = QStringLiteral("Windows");
#else
  const QString os = QStringLiteral("Linux");
#endif
  return os.toUpper() + QLatin1Char(' ') + office_texts::chancery(QStringLiteral("pl"));
}

void CrossDeviceSyncBroadcastService::startForParish(const QString &parishId) {
  // The same parish with an open channel is left alone. If an earlier call found no session,
  // channel_ is still null, so calling again with the same id makes a new attempt.
  if (channelParishId_ == parishId && channel_) return;
  stop();
  // Has to follow stop(), which clears the parish id.
  channelParishId_ = parishId;
  // The id stays set without a channel in this case, and broadcastChange drops its calls until a
  // later start succeeds.
  if (!gateway_ || !gateway_->hasSession()) return;
  platform::backend::RealtimeChannelOptions options;
  // A private channel lets the server check who joins, which is why the session is tested first.
  options.isPrivate = true;
  const QString name = channelName(parishId);
  channel_ = gateway_->channel(name, options);
  std::weak_ptr<bool> life = life_;
  // Registered before subscribe, so that no announcement arrives while there is no handler.
  channel_->onBroadcast(kEvent, [this, life](const Json &payload) {
    if (!life.expired()) onAnnouncement(payload);
  });
  // This callback captures only the name and writes log lines, so it needs no life test.
  channel_->subscribe([name](platform::backend::RealtimeSubscribeStatus status, const QString &error) {
    using platform::backend::RealtimeSubscribeStatus;
    if (status == RealtimeSubscribeStatus::Subscribed) {
      printLine(QStringLiteral("[CrossDeviceBroadcast] ✅ Połączono z kanałem parafii: ") + name);
    } else if (status == RealtimeSubscribeStatus::ChannelError || status == RealtimeSubscribeStatus::TimedOut) {
      printLine(QStringLiteral("[CrossDeviceBroadcast] ⚠️ Kanał parafii ") + name + QStringLiteral(": ") +
                platform::backend::realtimeStatusName(status) + QStringLiteral(" ") + error);
    }
  });
  // The push topic is an extra: if it fails, the engine hook below is still set.
  if (hooks_.subscribePushTopic) {
    try {
      hooks_.subscribePushTopic(parishId);
    } catch (...) {
    }
  }
  try {
    // Closes the loop on the sending side: from now on a table pushed by the engine is announced
    // to the other stations. stop replaces this callback with an empty one.
    engine_->setOnTablePushed([this, life](const QString &table, int count) {
      if (!life.expired()) broadcastChange(table, count);
    });
  } catch (...) {
  }
}

// Delays the announcement so that a burst of changes need not send one each. Calls with the same
// key share a timer, and each call starts it again with its own arguments; counts are not added
// up.
void CrossDeviceSyncBroadcastService::broadcastChange(const QString &table, int count,
                                                      const std::optional<QString> &customMessage,
                                                      const std::optional<QString> &customTitle,
                                                      const std::optional<Json> &extraPayload) {
  if (!channel_ || !channelParishId_) return;
  QString key = table;
  // The action joins the key, so "parish_configurations" with "update_logo" waits under
  // "parish_configurations_update_logo" and neither replaces nor delays a plain change of that
  // table.
  if (extraPayload) key += QStringLiteral("_") + json::stringOr(*extraPayload, "action");
  auto timer = outgoingTimers_.value(key);
  if (!timer) {
    timer = std::make_shared<platform::system::Timer>();
    outgoingTimers_.insert(key, timer);
  }
  std::weak_ptr<bool> life = life_;
  timer->startSingleShot(extraPayload ? kOutgoingWithExtraMs : kOutgoingMs,
                         [this, life, key, table, count, customMessage, customTitle, extraPayload] {
                           // Tested before outgoingTimers_ is touched. Taking the timer out also
                           // frees the key, so the next change of this table starts a new wait.
                           if (life.expired()) return;
                           // The timer is kept until the send has its arguments.
                           auto keep = outgoingTimers_.take(key);
                           send(table, count, customMessage, customTitle, extraPayload);
                         });
}

// The coroutine gets copies of all it needs and no this, so it can finish after the service is
// gone. A failure ends as a log line and the announcement is not sent again.
void CrossDeviceSyncBroadcastService::send(const QString &table, int count,
                                           const std::optional<QString> &customMessage,
                                           const std::optional<QString> &customTitle,
                                           const std::optional<Json> &extraPayload) {
  auto channel = channel_;
  auto deviceIdOf = hooks_.deviceId;
  const QString label = tableLabel(table).value_or(table);
  auto run = [](std::shared_ptr<RealtimeChannelHandle> channel, std::function<QCoro::Task<QString>()> deviceIdOf,
                QString table, int count, std::optional<QString> customMessage, std::optional<QString> customTitle,
                std::optional<Json> extraPayload, QString label) -> QCoro::Task<> {
    try {
      QString deviceId;
      if (deviceIdOf) {
        auto reading = deviceIdOf();
        deviceId = co_await reading;
      }
      // For "baptisms" a count of 1 gives "Nowa zmiana w: Księga Chrztów" and 5 gives
      // "Zaktualizowano 5 rekordów w: Księga Chrztów". The count is filled in before the label is
      // appended, so the label is never searched for place markers.
      const QString message = customMessage.value_or(
          count < 2 ? QStringLiteral("Nowa zmiana w: ") + label
                    : QStringLiteral("Zaktualizowano %1 rekordów w: ").arg(count) + label);
      // handleAnnouncement reads the table, the count, the source id and name and the extra part,
      // so those keys and their types must match on both sides. It does not read title, message or
      // timestamp.
      Json announcement = {
          {"table", table.toStdString()},
          {"records_count", count},
          {"source_device_id", deviceId.toStdString()},
          {"source_device_name", deviceName().toStdString()},
          {"title", customTitle.value_or(label).toStdString()},
          {"message", message.toStdString()},
      };
      if (extraPayload) announcement["extra"] = *extraPayload;
      announcement["timestamp"] =
          platform::system::nowUtc().toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzzZ")).toStdString();
      // Thrown inside the try, so a missing channel is logged by the same catch as a failed send.
      if (!channel) throw platform::backend::RealtimeError(QStringLiteral("channel closed"));
      auto sending = channel->sendBroadcast(kEvent, announcement);
      co_await sending;
      printLine(QStringLiteral("[CrossDeviceBroadcast] 📤 Wysłano rozgłoszenie: ") + label + QStringLiteral(" (%1)").arg(count));
    } catch (...) {
      printLine(QStringLiteral("[CrossDeviceBroadcast] Błąd wysyłania rozgłoszenia: ") +
                broadcastErrorText(std::current_exception()));
    }
  };
  platform::state::detach(run(channel, deviceIdOf, table, count, customMessage, customTitle, extraPayload, label));
}

void CrossDeviceSyncBroadcastService::onAnnouncement(const Json &announcement) {
  platform::state::detach(handleAnnouncement(announcement));
}

// Takes the announcement by value: the caller's reference need not last beyond the callback, while
// this coroutine goes on after its first wait.
QCoro::Task<> CrossDeviceSyncBroadcastService::handleAnnouncement(Json announcement) {
  std::weak_ptr<bool> life = life_;
  auto deviceIdOf = hooks_.deviceId;
  try {
    QString ownId;
    if (deviceIdOf) {
      auto reading = deviceIdOf();
      ownId = co_await reading;
    }
    if (life.expired()) co_return;
    const auto sourceId = announcement.find("source_device_id");
    // The echo test needs both ids. Without an own id, or with none from the sender, the
    // announcement is handled as another station's.
    if (!ownId.isEmpty() && sourceId != announcement.end() && sourceId->is_string() &&
        QString::fromStdString(sourceId->get<std::string>()) == ownId)
      co_return;

    // A malformed field fails the whole announcement.
    std::optional<QString> table;
    // A missing or null table is allowed and means that nothing is pulled, though the extra part
    // and the notification still count.
    if (auto it = announcement.find("table"); it != announcement.end() && !it->is_null()) {
      if (!it->is_string()) throw std::runtime_error("\"table\" is not a text");
      table = QString::fromStdString(it->get<std::string>());
    }
    int count = 1;
    if (auto it = announcement.find("records_count"); it != announcement.end() && !it->is_null()) {
      if (!it->is_number()) throw std::runtime_error("\"records_count\" is not a number");
      // JSON may carry the count as a fraction; 2.9 becomes 2. A missing or null count stays at 1,
      // the singular text.
      count = static_cast<int>(std::trunc(it->get<double>()));
    }
    QString deviceLabel = QCoreApplication::translate("CrossDeviceSyncBroadcastService", "Inna stacja");
    // More lenient than the fields around it: a name of another type, or one that is empty after
    // cleaning, leaves the default label in place.
    if (auto it = announcement.find("source_device_name"); it != announcement.end() && it->is_string()) {
      const QString cleaned = broadcastCleanDeviceName(QString::fromStdString(it->get<std::string>()));
      if (!cleaned.isEmpty()) deviceLabel = cleaned;
    }
    std::optional<Json> extra;
    if (auto it = announcement.find("extra"); it != announcement.end() && !it->is_null()) {
      if (!it->is_object()) throw std::runtime_error("\"extra\" is not an object");
      extra = *it;
    }
    // Only a synchronised table is pulled or named; anything else counts as no table.
    if (table && (table->isEmpty() || !OutboxTable::fromDbName(*table))) table.reset();
    const QString label = table ? shownTableLabel(*table) : QCoreApplication::translate("CrossDeviceSyncBroadcastService", "Dane");
    printLine(QStringLiteral("[CrossDeviceBroadcast] 📥 Otrzymano sygnał aktualizacji: ") + label +
              QStringLiteral(" (%1 rekordów) z: ").arg(count) + deviceLabel);

    // Done whether or not the table was recognised, since the action inside is checked on its own.
    if (extra) actOnExtra(*extra);

    if (table) {
      // Tables gather in a set while the timer waits, so one announced twice is pulled once and
      // several go into a single engine call.
      pendingTables_.insert(*table);
      // The random part spreads the stations out, as one announcement reaches them all at about
      // the same moment.
      const qint64 wait = kIncomingBaseMs + QRandomGenerator::global()->bounded(kIncomingJitterMs);
      incomingTimer_.startSingleShot(wait, [this, life] {
        if (!life.expired()) pullPending();
      });
    }

    const QDateTime now = platform::system::nowUtc();
    // Inside the gap only the notification is left out; the pull above stays scheduled. In the
    // text below the device name is filled in last, so a marker such as %1 inside it stays plain
    // text.
    if (!lastNotificationAt_ || lastNotificationAt_->secsTo(now) >= kNotificationGapSeconds) {
      lastNotificationAt_ = now;
      // Texts are built here, never taken from the announcement.
      const QString body = count < 2
                               ? QCoreApplication::translate("CrossDeviceSyncBroadcastService", "Zaktualizowano wpis (stacja: %1)")
                                     .arg(deviceLabel)
                               : QCoreApplication::translate("CrossDeviceSyncBroadcastService", "Zsynchronizowano %1 nowych wpisów (stacja: %2)")
                                     .arg(count)
                                     .arg(deviceLabel);
      // An announcement without a recognised table passes an empty table name here, next to the
      // general label.
      if (hooks_.showNotification) hooks_.showNotification(label, body, table.value_or(QString()));
    }
  } catch (...) {
    if (life.expired()) co_return;
    printLine(QStringLiteral("[CrossDeviceBroadcast] Błąd obsługi broadcastu: ") +
              broadcastErrorText(std::current_exception()));
  }
}

// Refreshes a logo or signature changed elsewhere. Only four actions are known and any other is
// ignored. For "update_signature" the signature's file cache is cleared, the path under
// "signature_path" is preloaded, and then the setup and the signature are reloaded.
void CrossDeviceSyncBroadcastService::actOnExtra(const Json &extra) {
  const QString action = json::stringOr(extra, "action");
  const bool logo = action == QLatin1String("update_logo") || action == QLatin1String("remove_logo");
  const bool signature = action == QLatin1String("update_signature") || action == QLatin1String("remove_signature");
  if (!logo && !signature) return;
  // Skips a hook that is not set and swallows what one throws, so a failed cache step does not
  // stop the steps after it.
  const auto guarded = [](const std::function<void()> &step) {
    if (!step) return;
    try {
      step();
    } catch (...) {
    }
  };
  // The caches go first; otherwise the preload and the reloads below could be answered with the
  // old image.
  guarded(hooks_.clearAssetCaches);
  guarded(logo ? hooks_.clearLogoFileCache : hooks_.clearSignatureFileCache);
  const QString pathKey = logo ? QStringLiteral("logo_path") : QStringLiteral("signature_path");
  // A removed image has nothing to preload, so only the two update actions look for a path.
  if (action.startsWith(QLatin1String("update_"))) {
    const QString path = json::stringOr(extra, pathKey.toUtf8().constData());
    if (!path.isEmpty() && hooks_.preloadAsset) guarded([&] { hooks_.preloadAsset(path); });
  }
  // Copied out of hooks_ so that the detached reloads do not depend on the service still existing.
  auto reloadSetup = hooks_.reloadParishSetup;
  auto reloadAsset = logo ? hooks_.reloadLogo : hooks_.reloadSignature;
  auto run = [](std::function<QCoro::Task<>()> setup, std::function<QCoro::Task<>()> asset) -> QCoro::Task<> {
    // A failed setup reload skips the asset reload.
    try {
      if (setup) {
        auto reloading = setup();
        co_await reloading;
      }
      if (asset) {
        auto reloading = asset();
        co_await reloading;
      }
    } catch (...) {
    }
  };
  platform::state::detach(run(reloadSetup, reloadAsset));
}

void CrossDeviceSyncBroadcastService::pullPending() {
  if (pendingTables_.isEmpty()) return;
  QStringList tables(pendingTables_.begin(), pendingTables_.end());
  // A hash set has no fixed order; sorting gives the engine the same order for the same tables.
  tables.sort();
  // Cleared before the pull starts, so a table announced during it goes into the next batch and is
  // not lost.
  pendingTables_.clear();
  auto engine = engine_;
  auto hooks = hooks_;
  auto run = [](std::shared_ptr<SyncEnginePort> engine, BroadcastHooks hooks, QStringList tables) -> QCoro::Task<> {
    try {
      auto pulling = engine->synchronizeTables(tables);
      co_await pulling;
    } catch (...) {
      printLine(QStringLiteral("[CrossDeviceBroadcast] Błąd wsadowego dociągania zmian: ") +
                broadcastErrorText(std::current_exception()));
      // Ends the run after a failed pull: the tables are not queued again here, and reloading the
      // setup would only show the old data.
      co_return;
    }
    // The caches and the setup depend on this one table. They are refreshed after the pull, so
    // that the reloads can see the new rows.
    if (!tables.contains(QStringLiteral("parish_configurations"))) co_return;
    // One try covers the whole chain, so a step that throws skips the rest: a failed setup reload
    // leaves the logo and the signature as they were.
    try {
      if (hooks.clearAssetCaches) hooks.clearAssetCaches();
      if (hooks.clearLogoFileCache) hooks.clearLogoFileCache();
      if (hooks.clearSignatureFileCache) hooks.clearSignatureFileCache();
      if (hooks.reloadParishSetup) {
        auto reloading = hooks.reloadParishSetup();
        co_await reloading;
      }
      if (hooks.reloadLogo) {
        auto reloading = hooks.reloadLogo();
        co_await reloading;
      }
      if (hooks.reloadSignature) {
        auto reloading = hooks.reloadSignature();
        co_await reloading;
      }
    } catch (...) {
    }
  };
  platform::state::detach(run(engine, hooks, tables));
}

// Can be called at any time, also when nothing was started. Announcements still waiting to go out
// and tables still waiting to be pulled are dropped, not finished.
void CrossDeviceSyncBroadcastService::stop() {
  incomingTimer_.stop();
  pendingTables_.clear();
  for (auto &timer : outgoingTimers_) timer->stop();
  outgoingTimers_.clear();
  // channel_ is null before the leaving begins, so a new start does not take the old channel for
  // an open one. The coroutine holds its own pointer until the leave ends.
  if (auto channel = std::exchange(channel_, nullptr)) {
    auto leave = [](std::shared_ptr<RealtimeChannelHandle> ch) -> QCoro::Task<> {
      try {
        auto leaving = ch->leave();
        co_await leaving;
      } catch (...) {
      }
    };
    platform::state::detach(leave(channel));
  }
  try {
    // The engine can outlive this service, so the callback holding this is taken out here.
    if (engine_) engine_->setOnTablePushed({});
  } catch (...) {
  }
  channelParishId_.reset();
}

}  // namespace sarvel
