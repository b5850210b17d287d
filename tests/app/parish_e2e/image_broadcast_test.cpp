// A logo or signature chosen on one desk reaches the other desks of the
// parish on its broadcast channel: they empty their image caches, fetch the
// announced stored object ahead, and reload; an announced path the asset
// rules refuse is never read.

#include <QFile>
#include <QImage>

#include "app/parish_e2e/parish_e2e_fixture.h"
#include "app/sync_live/sync_live_fakes.h"
#include "data/local/app_database.h"
#include "features/data_sync/application/cross_device_sync_broadcast_service.h"
#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/realtime_providers.h"
#include "core/parish/providers/logo_notifier.h"
#include "core/parish/providers/signature_notifier.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Two broadcast services in one process stand for two desks, each over its own signed-in client.
// The sender is put into the container, so the notifiers announce through it; the receiver stays
// outside the container and records into a Desk.
struct ImageBroadcastTest : ParishE2eFixture {
  // The receiving desk: the application's own cache handling, with its
  // reloads and pulls recorded.
  struct Desk {
    std::shared_ptr<RecordingEngine> engine = std::make_shared<RecordingEngine>();
    std::shared_ptr<CrossDeviceSyncBroadcastService> broadcast;
    // One entry per hook call, in order of arrival, so a test can check that the caches are
    // emptied before the reloads.
    QStringList heard;
    // Paths handed to the preload hook. The test never clears this list, so its size adds up: one
    // after the logo, two after the signature, still two after the removal.
    QStringList preloaded;
  };
  std::shared_ptr<CrossDeviceSyncBroadcastService> sender(std::shared_ptr<platform::backend::SupabaseClient> client) {
    BroadcastHooks hooks;
    hooks.deviceId = []() -> QCoro::Task<QString> { co_return QStringLiteral("desk-A"); };
    return std::make_shared<CrossDeviceSyncBroadcastService>(makeSupabaseRealtimeGateway(std::move(client)),
                                                             std::make_shared<RecordingEngine>(), hooks);
  }
  // The hooks keep the address of the Desk, so it must stay in place for as long as its broadcast
  // service can call them.
  void receiver(Desk &desk, std::shared_ptr<platform::backend::SupabaseClient> client) {
    BroadcastHooks hooks;
    hooks.deviceId = []() -> QCoro::Task<QString> { co_return QStringLiteral("desk-B"); };
    // Has to run before the recorders are assigned: it fills in the application's hooks, and those
    // not replaced below stay in use.
    setParishAssetBroadcastHooks(hooks);
    Desk *d = &desk;
    // A copy of the application's hook, taken before the field is overwritten; the recorder notes
    // the path and then calls the copy, so the real fetch still runs.
    auto preload = hooks.preloadAsset;
    hooks.preloadAsset = [d, preload](const QString &path) {
      d->preloaded << path;
      preload(path);
    };
    hooks.clearLogoFileCache = [d] { d->heard << "logo"; };
    hooks.clearSignatureFileCache = [d] { d->heard << "signature"; };
    hooks.reloadParishSetup = [d]() -> QCoro::Task<> {
      d->heard << "reload setup";
      co_return;
    };
    hooks.reloadLogo = [d]() -> QCoro::Task<> {
      d->heard << "reload logo";
      co_return;
    };
    hooks.reloadSignature = [d]() -> QCoro::Task<> {
      d->heard << "reload signature";
      co_return;
    };
    desk.broadcast = std::make_shared<CrossDeviceSyncBroadcastService>(makeSupabaseRealtimeGateway(std::move(client)),
                                                                       desk.engine, hooks);
  }
};

}  // namespace

TEST_F(ImageBroadcastTest, ChosenAndRemovedImagesReachTheOtherDeskOfTheParish) {
  makeParish("p1");
  auto anna = member("anna", "p1");
  auto deskA = signIn(anna.email);
  auto deskB = signIn(anna.email);
  const User user{anna.userId, anna.email, ""};

  auto outgoing = sender(deskA);
  Desk b;
  receiver(b, deskB);
  // The override makes the container's notifiers send through this very service, whose channel the
  // test opens by hand.
  startDevice(user, deskA,
              {crossDeviceSyncBroadcastServiceProvider.overrideWithValue(outgoing)});
  insertRow(*db(), "parish_configurations",
            {{"id", "p1"}, {"name", "Parafia św. Anny"}, {"user_id", anna.userId}, {"created_at", qint64(1000)},
             {"updated_at", qint64(1000)}});
  container->read(crossDeviceSyncBroadcastServiceProvider);  // the shell's realtime activator opens it
  LogCapture log;
  outgoing->startForParish("p1");
  b.broadcast->startForParish("p1");
  // Both services write the same log line, so two matches mean both have joined. A broadcast is
  // not kept for late subscribers, so sending before the receiver has joined would lose the
  // announcement.
  ASSERT_TRUE(processEventsUntil(
      [&] { return log.lines().filter("Połączono z kanałem parafii: parish_p1_sync_broadcast").size() == 2; }, 10000));

  const QString logoFile = imageFile("herb.png", 96, 96, Qt::darkRed);
  const QString signatureFile = imageFile("podpis.png", 180, 60, Qt::black);
  setParishImagePicker([&](ParishImageKind kind) -> std::optional<QString> {
    return kind == ParishImageKind::logo ? logoFile : signatureFile;
  });

  // A new logo: the other desk empties its caches, fetches the stored object and reloads.
  await(container->notifier(logoNotifierProvider).pickAndSaveLogo());
  const auto logo = container->read(logoNotifierProvider).logoPath;
  ASSERT_TRUE(logo && logo->startsWith("logos/p1/")) << logo.value_or("none").toStdString();
  // "reload logo" is the last of the three expected entries; once it is there, the whole list can
  // be compared exactly.
  ASSERT_TRUE(processEventsUntil([&] { return b.heard.contains("reload logo"); }, 10000));
  EXPECT_EQ(b.preloaded, QStringList{*logo});
  EXPECT_EQ(b.heard, (QStringList{"logo", "reload setup", "reload logo"}));
  // The preload hook returns nothing to await, so the arrival of the bytes is polled separately.
  ASSERT_TRUE(processEventsUntil([&] { return ParishAssetService::getCachedBytes(*logo).has_value(); }, 10000));
  EXPECT_EQ(*ParishAssetService::getCachedBytes(*logo), bytesOf(logoFile));
  // The announcement names the table, so the configuration is pulled as well.
  ASSERT_TRUE(processEventsUntil([&] { return b.engine->calls.contains("tables:parish_configurations"); }, 5000));

  // The signature, then removing the logo: the removal fetches nothing.
  b.heard.clear();
  await(container->notifier(signatureNotifierProvider).pickAndSaveSignature());
  const auto signature = container->read(signatureNotifierProvider).signaturePath;
  ASSERT_TRUE(signature && signature->startsWith("signatures/p1/"));
  ASSERT_TRUE(processEventsUntil([&] { return b.heard.contains("reload signature"); }, 10000));
  EXPECT_EQ(b.preloaded.last(), *signature);
  b.heard.clear();
  await(container->notifier(logoNotifierProvider).removeLogo());
  ASSERT_TRUE(processEventsUntil([&] { return b.heard.contains("reload logo"); }, 10000));
  EXPECT_EQ(b.preloaded.size(), 2);
  EXPECT_EQ(b.heard.first(), "logo");
  EXPECT_TRUE(log.lines().filter("Wysłano rozgłoszenie: Ustawienia Parafii").size() >= 3);

  // A desk of the parish announcing paths outside the asset rules gets nothing read.
  const QString secret = files.path() + "/tajne.png";
  // A real, readable image, so that reading it would leave bytes in the cache; with a missing file
  // the check below would pass without proving anything.
  QFile::copy(logoFile, secret);
  const QStringList refused{secret, QStringLiteral("http://example.org/herb.png"), QStringLiteral("../../etc/passwd")};
  for (const QString &path : refused) {
    const qsizetype before = b.preloaded.size();
    // Sends the path directly, past the notifiers, which would only announce an image they had
    // stored themselves.
    outgoing->broadcastChange("parish_configurations", 1, std::nullopt, std::nullopt,
                              Json{{"action", "update_logo"}, {"logo_path", path.toStdString()}});
    // Growth of the list proves that the announcement arrived and the application's hook was given
    // the path; only then does an empty cache say something about the refusal.
    ASSERT_TRUE(processEventsUntil([&] { return b.preloaded.size() > before; }, 10000)) << path.toStdString();
    EXPECT_EQ(b.preloaded.last(), path);
  }
  // The absence of a read cannot be polled for, so a read that had started gets time to finish
  // before the cache is checked.
  settle(300);
  for (const QString &path : refused)
    EXPECT_FALSE(ParishAssetService::getCachedBytes(path).has_value()) << path.toStdString();

  outgoing->stop();
  b.broadcast->stop();
}
