// The diagnostics page's live log against a fake back end: the connection
// test, what each stream brings, the cap of 50 and closing the streams.

#include <gtest/gtest.h>

#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"
#include "platform/state/stream.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

struct FakeSource : RealtimeTestSource {
  bool refuse = false;
  QHash<QString, std::shared_ptr<platform::state::StreamController<std::vector<Json>>>> streams;
  QCoro::Task<> readOneConfiguration() override {
    if (refuse) throw std::runtime_error("HTTP 401");
    co_return;
  }
  platform::state::Stream<std::vector<Json>> rows(const QString &table) override {
    auto &c = streams[table];
    if (!c) c = std::make_shared<platform::state::StreamController<std::vector<Json>>>();
    return c->stream();
  }
  void push(const QString &table, std::vector<Json> rows) { streams[table]->add(std::move(rows)); }
};

TEST(RealtimeSyncTest, LogsTheConnectionAndEachEmissionNewestFirstKeepingFifty) {
  auto source = std::make_shared<FakeSource>();
  auto widget = std::make_unique<RealtimeSyncTestWidget>(source);
  ASSERT_TRUE(processEventsUntil([&] { return widget->connected(); }));
  ASSERT_EQ(widget->events().size(), 1);
  EXPECT_EQ(widget->events()[0]["message"], "Połączono z bazą danych");
  EXPECT_TRUE(widget->deviceName().startsWith("device_"));
  source->push("parish_configurations", {Json{{"id", "p1"}}});
  source->push("module_settings", {Json{{"id", "m1"}}});
  ASSERT_EQ(widget->events().size(), 3);
  EXPECT_EQ(widget->events()[0]["type"], "modules");
  EXPECT_EQ(widget->events()[1]["type"], "sync");
  EXPECT_EQ(widget->events()[1]["data"][0]["id"], "p1");
  for (int i = 0; i < 60; ++i) widget->addEvent(QStringLiteral("e%1").arg(i), "sync", "info");
  EXPECT_EQ(widget->events().size(), RealtimeSyncTestWidget::kKeptEvents);
  EXPECT_EQ(widget->events()[0]["message"], "e59");

  // Closing the page stops both streams.
  widget.reset();
  source->push("parish_configurations", {Json{{"id", "p2"}}});
  source->push("module_settings", {});
}

TEST(RealtimeSyncTest, ARefusedReadIsOneConnectionErrorAndOpensNoStream) {
  auto source = std::make_shared<FakeSource>();
  source->refuse = true;
  RealtimeSyncTestWidget widget(source);
  ASSERT_TRUE(processEventsUntil([&] { return !widget.events().isEmpty(); }));
  EXPECT_FALSE(widget.connected());
  EXPECT_EQ(widget.events()[0]["type"], "connection");
  EXPECT_TRUE(QString::fromStdString(widget.events()[0]["message"].get<std::string>()).startsWith("Błąd połączenia: "));
  EXPECT_TRUE(source->streams.isEmpty());
  CrossPlatformTestTabs tabs(source, {});
  EXPECT_EQ(tabs.count(), 5);
  EXPECT_EQ(tabs.tabText(0), "Synchronizacja");
  EXPECT_EQ(tabs.tabText(4), "Diagnostyka");
}

}  // namespace
