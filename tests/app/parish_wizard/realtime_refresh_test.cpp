// The configuration channel: a change on another device pulls the one
// table and reloads the setup state, the logo and the signature.

#include "app/parish_wizard/parish_wizard_fixture.h"
#include "app/sync_live/sync_live_fakes.h"
#include "features/data_sync/application/realtime_gateway.h"
#include "features/data_sync/application/sync_engine_port.h"
#include "features/parish_setup/application/parish_realtime_service.h"
#include "core/parish/providers/parish_setup_provider.h"
#include "core/parish/providers/selected_parish_provider.h"
#include "core/parish/providers/logo_notifier.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// A pull that brings the other device's version of the configuration.
class PullingEngine : public RecordingEngine {
 public:
  std::function<void()> onPull;
  QCoro::Task<> synchronizeTables(QStringList tables) override {
    calls << QStringLiteral("tables:") + tables.join(QLatin1Char(','));
    if (onPull) onPull();
    co_return;
  }
};

}  // namespace

TEST(ParishRealtimeService, EveryChangePullsTheTableThenReloadsTheThreeStates) {
  auto gateway = std::make_shared<FakeGateway>();
  auto engine = std::make_shared<RecordingEngine>();
  QStringList reloads;
  ParishRealtimeService::Hooks hooks;
  hooks.reloadSetup = [&reloads] { reloads << "setup"; };
  hooks.reloadLogo = [&reloads] { reloads << "logo"; };
  hooks.reloadSignature = [&reloads] { reloads << "signature"; };
  // Without a parish there is no channel to join.
  auto idle = std::make_shared<ParishRealtimeService>(gateway, engine, hooks);
  idle->start();
  EXPECT_FALSE(idle->hasChannel());
  // The parish's own private channel: the anon key cannot join or write to it.
  hooks.parishId = [] { return std::optional<QString>(QStringLiteral("p1")); };
  auto service = std::make_shared<ParishRealtimeService>(gateway, engine, hooks);
  service->start();
  auto channel = gateway->last("parish_p1_config_changes");
  ASSERT_TRUE(channel);
  EXPECT_TRUE(channel->options.isPrivate);
  EXPECT_EQ(channel->tables, QStringList{"parish_configurations"});
  EXPECT_TRUE(engine->active) << "reported before the subscription answers";

  channel->deliverChange("UPDATE");
  channel->deliverChange("DELETE");
  processEventsUntil([&] { return reloads.size() == 6; }, 2000);
  EXPECT_EQ(engine->events, (QStringList{"update:parish_configurations", "delete:parish_configurations"}));
  EXPECT_EQ(engine->callsStartingWith("tables:"),
            (QStringList{"tables:parish_configurations", "tables:parish_configurations"}));
  EXPECT_EQ(reloads, (QStringList{"setup", "logo", "signature", "setup", "logo", "signature"}));

  service->stop();
  service->stop();
  EXPECT_FALSE(service->hasChannel());
  EXPECT_FALSE(engine->active);
  // The status callback the service gave at its subscribe answers late.
  channel->deliverStatus(platform::backend::RealtimeSubscribeStatus::Subscribed);
  EXPECT_FALSE(engine->active) << "a late answer of a stopped channel reports nothing";
}

// This device's own write comes back on the channel; pulling and reloading it
// would write the configuration again and echo without end.
TEST(ParishRealtimeService, ThisDevicesOwnEchoIsNotPulledAgain) {
  auto gateway = std::make_shared<FakeGateway>();
  auto engine = std::make_shared<RecordingEngine>();
  QStringList reloads;
  ParishRealtimeService::Hooks hooks;
  hooks.reloadSetup = [&reloads] { reloads << "setup"; };
  std::optional<QString> own;
  hooks.ownDeviceId = [&own] { return own; };
  hooks.parishId = [] { return std::optional<QString>(QStringLiteral("p1")); };
  auto service = std::make_shared<ParishRealtimeService>(gateway, engine, hooks);
  service->start();
  auto channel = gateway->last("parish_p1_config_changes");
  ASSERT_TRUE(channel);
  const auto change = [](const char *device) {
    return Json{{"eventType", "UPDATE"}, {"new", Json{{"id", "cfg"}, {"updated_by", device}}}};
  };
  channel->deliverChangePayload(change("device-a"));  // the id is not known yet: pulled
  ASSERT_TRUE(processEventsUntil([&] { return reloads.size() == 1; }, 2000));
  own = QStringLiteral("device-a");
  channel->deliverChangePayload(change("device-a"));  // its own echo
  channel->deliverChangePayload(change("device-b"));  // another device
  ASSERT_TRUE(processEventsUntil([&] { return reloads.size() == 2; }, 2000));
  processEventsUntil([&] { return reloads.size() > 2; }, 200);
  EXPECT_EQ(reloads.size(), 2);
  EXPECT_EQ(engine->callsStartingWith("tables:").size(), 2);
  EXPECT_EQ(engine->events.size(), 3) << "every change still counts as a realtime event";
  service->stop();
}

struct ParishRealtimeRefreshTest : ParishWizardFixture {};

TEST_F(ParishRealtimeRefreshTest, AChangedConfigurationFromAnotherDeviceReachesTheSetupState) {
  auto gateway = std::make_shared<FakeGateway>();
  auto engine = std::make_shared<PullingEngine>();
  start(kWizardUser, {realtimeGatewayProvider.overrideWithValue(std::static_pointer_cast<RealtimeGateway>(gateway)),
                      syncEnginePortProvider.overrideWithValue(std::static_pointer_cast<SyncEnginePort>(engine))});
  seedConfiguration("p-rt", "Parafia św. Anny", kWizardUser.id, 1000);
  ASSERT_TRUE(processEventsUntil([&] {
    const auto v = container->read(parishSetupNotifierProvider).valueOrNull();
    return v && v->parishConfiguration && v->parishConfiguration->id() == "p-rt";
  }, 3000));
  container->read(parishRealtimeInitializerProvider);
  auto channel = gateway->last("parish_p-rt_config_changes");
  ASSERT_TRUE(channel);

  engine->onPull = [this] {
    await(db()->customStatement("UPDATE parish_configurations SET name = ?, logo_path = ?, updated_at = ? WHERE id = ?",
                                {QString::fromUtf8("Parafia św. Anny i Joachima"), QStringLiteral("logos/p-rt/nowe.png"),
                                 qint64(2000), QStringLiteral("p-rt")}));
  };
  channel->deliverChange("UPDATE");
  EXPECT_TRUE(processEventsUntil([&] {
    const auto v = container->read(parishSetupNotifierProvider).valueOrNull();
    return v && v->parishConfiguration && v->parishConfiguration->name() == QString::fromUtf8("Parafia św. Anny i Joachima");
  }, 3000));
  EXPECT_TRUE(processEventsUntil([&] {
    return container->read(logoNotifierProvider).logoPath == QString("logos/p-rt/nowe.png");
  }, 3000));

  // The watchdog's restart opens a new channel; disposing closes it.
  container->invalidate(parishRealtimeInitializerProvider);
  container->read(parishRealtimeInitializerProvider);
  EXPECT_EQ(gateway->countOpened("parish_p-rt_config_changes"), 2);

  // Another parish chosen: its own channel opens in place of the first one's.
  seedConfiguration("p-two", "Parafia św. Józefa", kWizardUser.id, 3000);
  container->notifier(selectedParishIdProvider).set(QStringLiteral("p-two"));
  EXPECT_TRUE(processEventsUntil([&] { return gateway->last("parish_p-two_config_changes") != nullptr; }, 3000));
  EXPECT_EQ(gateway->countOpened("parish_p-rt_config_changes"), 2);
}
