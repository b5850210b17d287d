// The parish broadcast channel: debounced announcements, gathered pulls,
// the own-device filter, notification texts built here and the table check.

#include <gtest/gtest.h>

#include <QDir>
#include <QWidget>

#include "core/widgets/feedback/sarvel_toast.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/realtime_providers.h"
#include "support/render_file.h"
#include "support/test_support.h"
#include "sync_live_fakes.h"

using namespace sarvel;
using sarvel::test::FakeChannel;
using sarvel::test::FakeGateway;
using sarvel::test::LogCapture;
using sarvel::test::RecordingEngine;
using sarvel::test::VirtualTime;

namespace {

// Exercises the service that tells a parish's other devices about changed tables, with a fake
// gateway and channel, a recording engine and virtual time. Outgoing changes enter through the
// engine's push hook or broadcastChange() and leave on the channel after a debounce. Incoming
// announcements are delivered to the channel and end in a gathered table pull, a notification or,
// for a new logo, a series of cache and reload steps. The fixture records the latter two through
// hooks, and startForParish() must come first because it opens the channel. The last test checks
// how the application shows a notification.
struct BroadcastNotification {
  QString title, body, payload;
};

class BroadcastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    gateway = std::make_shared<FakeGateway>();
    engine = std::make_shared<RecordingEngine>();
    BroadcastHooks hooks;
    // The own id is a coroutine result here. It appears as the source in outgoing announcements
    // and is what incoming ones are compared with.
    hooks.deviceId = []() -> QCoro::Task<QString> { co_return QStringLiteral("device-A"); };
    hooks.showNotification = [this](const QString &t, const QString &b, const QString &p) {
      notifications.append({t, b, p});
    };
    // This and the following hooks write into one list, so the order among them can be checked,
    // not just that they ran.
    hooks.clearAssetCaches = [this] { steps << "assets"; };
    hooks.clearLogoFileCache = [this] { steps << "logo-cache"; };
    hooks.preloadAsset = [this](const QString &path) { steps << "preload:" + path; };
    hooks.reloadParishSetup = [this]() -> QCoro::Task<> {
      steps << "setup";
      co_return;
    };
    hooks.reloadLogo = [this]() -> QCoro::Task<> {
      steps << "logo";
      co_return;
    };
    service = std::make_unique<CrossDeviceSyncBroadcastService>(gateway, engine, hooks);
  }
  // Gives the latest channel opened under the name for parish p1; tests with another parish ask
  // the gateway themselves.
  std::shared_ptr<FakeChannel> channel() { return gateway->last("parish_p1_sync_broadcast"); }
  // Moves in steps of 10 ms and processes events after each, so a timer armed by resumed work
  // starts at nearly the right time. Amounts that aren't a multiple of 10 are rounded up.
  void advance(qint64 ms) {
    for (qint64 i = 0; i < ms; i += 10) {
      time.advance(10);
      QCoreApplication::processEvents();
    }
  }
  // Processing events afterwards lets the handling run as far as it gets without time passing; the
  // pull still waits for its timer.
  void receive(Json announcement) {
    channel()->deliverBroadcast(announcement);
    QCoreApplication::processEvents();
  }
  // A complete announcement as another device would send it. Its title and message are texts the
  // service never builds itself, so they would stand out if they reached a notification.
  static Json from(const QString &device, const QString &table, Json extra = {}) {
    Json a = {{"type", "broadcast"}, {"event", "data_updated"}, {"table", table.toStdString()},
              {"records_count", 1}, {"source_device_id", device.toStdString()}, {"source_device_name", "LINUX Kancelaria"},
              {"title", "Tytuł z zewnątrz"}, {"message", "Treść z zewnątrz"}};
    // An omitted argument is a null value, which update() doesn't accept. Given fields replace
    // those of the same name above.
    if (!extra.is_null()) a.update(extra);
    return a;
  }

  VirtualTime time;
  std::shared_ptr<FakeGateway> gateway;
  std::shared_ptr<RecordingEngine> engine;
  std::unique_ptr<CrossDeviceSyncBroadcastService> service;
  QList<BroadcastNotification> notifications;
  QStringList steps;
};

}  // namespace

TEST_F(BroadcastTest, OpensThePrivateParishChannelAndInstallsThePushHook) {
  service->startForParish("p1");
  ASSERT_TRUE(channel());
  EXPECT_TRUE(channel()->options.isPrivate);
  EXPECT_EQ(channel()->broadcasts.size(), 1);
  EXPECT_TRUE(static_cast<bool>(engine->onTablePushed));
  service->startForParish("p1");  // same parish, channel open: nothing
  EXPECT_EQ(gateway->countOpened("parish_p1_sync_broadcast"), 1);

  // Changing the parish leaves the old channel once and opens the new one, so announcements of the
  // former parish no longer arrive.
  service->startForParish("p2");
  EXPECT_EQ(gateway->last("parish_p1_sync_broadcast")->leaveCalls, 1);
  EXPECT_EQ(gateway->countOpened("parish_p2_sync_broadcast"), 1);
  service->stop();
  // Once stopped, the service must not stay reachable through the engine's hook.
  EXPECT_FALSE(static_cast<bool>(engine->onTablePushed));
}

TEST_F(BroadcastTest, PushesOfOneTableWithinTheWindowGiveOneAnnouncementWithTheLastCount) {
  service->startForParish("p1");
  engine->onTablePushed("baptisms", 5);
  advance(100);
  engine->onTablePushed("baptisms", 7);
  advance(100);
  engine->onTablePushed("baptisms", 2);
  // The pushes come at 0, 100 and 200 ms and each restarts the wait of 500 ms. At 690 ms nothing
  // has been sent; at 710 ms one announcement is out. Without the restart it would have gone at
  // 500 ms.
  advance(490);
  EXPECT_TRUE(channel()->sent.isEmpty());
  advance(20);
  ASSERT_EQ(channel()->sent.size(), 1);
  const Json &sent = channel()->sent[0].second;
  EXPECT_EQ(channel()->sent[0].first, "data_updated");
  // The last count replaces the earlier ones and isn't added to them: 2, not 5 + 7 + 2 = 14.
  EXPECT_EQ(sent["records_count"], 2);
  EXPECT_EQ(sent["table"], "baptisms");
  EXPECT_EQ(sent["source_device_id"], "device-A");
  EXPECT_EQ(sent["title"], "Księga Chrztów");
  EXPECT_EQ(sent["message"], "Zaktualizowano 2 rekordów w: Księga Chrztów");
  EXPECT_TRUE(QString::fromStdString(sent["timestamp"].get<std::string>()).endsWith('Z'));
  EXPECT_TRUE(QString::fromStdString(sent["source_device_name"].get<std::string>()).endsWith(" Kancelaria"));
  EXPECT_FALSE(sent.contains("extra"));
}

TEST_F(BroadcastTest, LogoAndPlainAnnouncementsUseDifferentKeys) {
  service->startForParish("p1");
  service->broadcastChange("parish_configurations", 1, QStringLiteral("Zaktualizowano logo parafii"),
                           QStringLiteral("Logo Parafii"), Json{{"action", "update_logo"}, {"logo_path", "logos/p1.png"}});
  // Same table, but the logo announcement waits under its own key. With a shared key this call
  // would replace it and the logo path would be lost.
  service->broadcastChange("parish_configurations");
  advance(60);
  ASSERT_EQ(channel()->sent.size(), 1);  // the logo one after 50 ms
  EXPECT_EQ(channel()->sent[0].second["extra"]["action"], "update_logo");
  EXPECT_EQ(channel()->sent[0].second["title"], "Logo Parafii");
  advance(500);
  ASSERT_EQ(channel()->sent.size(), 2);
  // Called without a count, the message speaks of a new change and names no number.
  EXPECT_EQ(channel()->sent[1].second["message"], "Nowa zmiana w: Ustawienia Parafii");
}

TEST_F(BroadcastTest, NobodySignedInRemembersTheParishAndDropsAnnouncements) {
  gateway->signedIn = false;
  service->startForParish("p1");
  // The parish is remembered although no channel was opened.
  EXPECT_EQ(service->channelParishId(), std::optional<QString>("p1"));
  EXPECT_TRUE(gateway->opened.isEmpty());
  service->broadcastChange("baptisms");
  advance(600);
  gateway->signedIn = true;
  // The same parish as before, yet this isn't the skipped repeat, because no channel is open. The
  // change announced while signed out isn't sent afterwards.
  service->startForParish("p1");  // the next rebuild after sign-in
  ASSERT_TRUE(channel());
  EXPECT_TRUE(channel()->sent.isEmpty());
}

TEST_F(BroadcastTest, OwnAnnouncementIsIgnoredEntirely) {
  service->startForParish("p1");
  // Capturing begins after the channel is started, so the empty log further down speaks only of
  // the received announcement.
  LogCapture log;
  receive(from("device-A", "baptisms"));
  advance(800);
  EXPECT_TRUE(engine->calls.isEmpty());
  EXPECT_TRUE(notifications.isEmpty());
  EXPECT_TRUE(log.lines().isEmpty());
}

TEST_F(BroadcastTest, AnnouncementsAreGatheredIntoOnePullWithinFourHundredToSevenFortyNine) {
  service->startForParish("p1");
  receive(from("device-B", "baptisms"));
  advance(300);
  receive(from("device-C", "marriages"));
  // The second announcement at 300 ms restarts the wait, which lasts 400 to 749 ms. The pull is
  // thus due between 700 and 1049 ms: none at 690 ms, done at 1050 ms. Both tables go into that
  // single pull.
  advance(390);
  EXPECT_TRUE(engine->calls.isEmpty());
  advance(360);
  EXPECT_EQ(engine->calls, QStringList{"tables:baptisms,marriages"});
}

TEST_F(BroadcastTest, TwoAnnouncementsThreeSecondsApartGiveTwoPullsAndOneNotification) {
  service->startForParish("p1");
  receive(from("device-B", "baptisms"));
  advance(3000);
  receive(from("device-B", "baptisms"));
  advance(800);
  EXPECT_EQ(engine->calls, (QStringList{"tables:baptisms", "tables:baptisms"}));
  // The pause between notifications holds back only the message to the user; the data is pulled
  // both times.
  ASSERT_EQ(notifications.size(), 1);
  // The texts are built here, never taken from the announcement.
  EXPECT_EQ(notifications[0].title, "Księga Chrztów");
  EXPECT_EQ(notifications[0].body, "Zaktualizowano wpis (stacja: LINUX Kancelaria)");
  EXPECT_EQ(notifications[0].payload, "baptisms");
  // Now 10.8 s after the first notification, so the pause is over and the next announcement is
  // shown again.
  advance(7000);
  receive(from("device-B", "families"));
  EXPECT_EQ(notifications.size(), 2);
}

TEST_F(BroadcastTest, CountsAreTruncatedAndDefaultsFillMissingFields) {
  service->startForParish("p1");
  LogCapture log;
  // There is no source id, so the announcement counts as foreign, and the missing station name
  // gets a default. The count 1.9 becomes 1, which selects the wording for a single entry.
  receive(Json{{"table", "baptisms"}, {"records_count", 1.9}});
  EXPECT_TRUE(log.contains("[CrossDeviceBroadcast] 📥 Otrzymano sygnał aktualizacji: Księga Chrztów (1 rekordów) z: Inna stacja"));
  ASSERT_EQ(notifications.size(), 1);
  EXPECT_EQ(notifications[0].body, "Zaktualizowano wpis (stacja: Inna stacja)");
  // Ten seconds are enough for a second notification.
  advance(10000);
  receive(Json{{"table", "offering_categories"}, {"records_count", 4}});
  ASSERT_EQ(notifications.size(), 2);
  // A table without a display name of its own is shown under its technical name.
  EXPECT_EQ(notifications[1].title, "offering_categories");
  EXPECT_EQ(notifications[1].body, "Zsynchronizowano 4 nowych wpisów (stacja: Inna stacja)");
}

TEST_F(BroadcastTest, TableNamesOutsideTheSynchronisedTablesAreNeverPulled) {
  service->startForParish("p1");
  receive(from("device-B", "users; DROP TABLE baptisms"));
  receive(from("device-B", "sqlite_master"));
  advance(800);
  EXPECT_TRUE(engine->calls.isEmpty());
  // Both announcements arrive at the same instant, so only the first is shown. It names the data
  // in general and has an empty payload, which keeps the received table name out of the
  // notification.
  ASSERT_EQ(notifications.size(), 1);
  EXPECT_EQ(notifications[0].title, "Dane");
  EXPECT_EQ(notifications[0].payload, "");
}

TEST_F(BroadcastTest, MalformedFieldFailsTheWholeAnnouncement) {
  service->startForParish("p1");
  LogCapture log;
  receive(Json{{"table", 5}, {"records_count", 1}});
  receive(Json{{"table", "baptisms"}, {"records_count", "many"}});
  // Table and missing count would be fine here; the text in place of an object for "extra" alone
  // is enough to reject it. No pull is scheduled, so the fields are checked before anything is
  // acted on.
  receive(Json{{"table", "baptisms"}, {"extra", "update_logo"}});
  advance(800);
  EXPECT_TRUE(engine->calls.isEmpty());
  EXPECT_TRUE(notifications.isEmpty());
  EXPECT_EQ(log.lines().filter("[CrossDeviceBroadcast] Błąd obsługi broadcastu: ").size(), 3);
}

TEST_F(BroadcastTest, LogoActionEmptiesCachesPreloadsAndReloads) {
  service->startForParish("p1");
  receive(from("device-B", "parish_configurations", Json{{"extra", {{"action", "update_logo"}, {"logo_path", "logos/n.png"}}}}));
  // The caches are emptied before the preload, otherwise the new picture could come from the old
  // cache or be thrown out again. The two reloads are checked without an order between them.
  EXPECT_EQ(steps.mid(0, 3), (QStringList{"assets", "logo-cache", "preload:logos/n.png"}));
  EXPECT_TRUE(steps.contains("setup"));
  EXPECT_TRUE(steps.contains("logo"));
  // Cleared so that the steps found below can only come from the pull.
  steps.clear();
  advance(800);  // the gathered pull of parish_configurations reloads again
  EXPECT_EQ(engine->calls, QStringList{"tables:parish_configurations"});
  EXPECT_TRUE(steps.contains("assets"));
  EXPECT_TRUE(steps.contains("setup"));
}

// The application's presenter shows the notification in its window, not only in the log.
TEST(SyncNotificationPresenterTest, ReachesTheUserInTheApplicationWindow) {
  platform::state::ProviderContainer container;
  const auto present = container.read(syncNotificationPresenterProvider);
  LogCapture log;
  // The toast is kept in static state, so one left by an earlier test would spoil the check for an
  // empty value.
  SarvelToast::dismiss();
  present(QString::fromUtf8("Chrzty"), QStringLiteral("Zaktualizowano wpis (stacja: Biuro)"), "baptisms");
  EXPECT_TRUE(log.contains("[Notification] Chrzty: Zaktualizowano wpis (stacja: Biuro)"));
  EXPECT_FALSE(SarvelToast::activeNotification().value()) << "no window on screen: the log only";

  QWidget window;
  window.resize(800, 600);
  window.show();
  // The same presenter is used again: it looks for a window at each call and not just when it is
  // created.
  present(QString::fromUtf8("Chrzty"), QStringLiteral("Zsynchronizowano 3 nowych wpisów (stacja: Biuro)"), "baptisms");
  const auto shown = SarvelToast::activeNotification().value();
  ASSERT_TRUE(shown);
  // A toast has a single text, so title and body are joined with a colon.
  EXPECT_EQ(shown->message, QString::fromUtf8("Chrzty: Zsynchronizowano 3 nowych wpisów (stacja: Biuro)"));
  EXPECT_EQ(shown->type, SarvelToastType::info);
  test::processEventsUntil([] { return false; }, 400);  // the bar slides in
  sarvel::test::saveWidgetRender(&window, QDir::temp().filePath("sarvel_sync_notification.png"));
  // Both the notification and its bar are removed while the window still exists, so nothing static
  // is left for later tests.
  SarvelToast::dismiss();
  SarvelToast::hideCurrentBar();
}
