// The realtime test panel of the diagnostics page against the local back
// end: an operator writes and clears the test rows; a plain member of the
// parish is refused by the back end's row rules, whatever the screen allows.

#include <gtest/gtest.h>

#include <QPushButton>

#include "features/dashboard_data/presentation/pages/realtime_sync_test_widget.h"
#include "platform/backend/client_fixture.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Runs the realtime test panel against the local back end under different rights, and checks both
// the panel's event log and the stored rows. Each test signs a user in, hands the client to a
// panel, waits until it is connected and then awaits the panel's actions. The results are counted
// through the back end's own SQL access, which also sees rows the signed-in user may not read.
class DiagnosticsBackendTest : public BackendClientTest {
 protected:
  void SetUp() override {
    BackendClientTest::SetUp();
    makeParish("p1");
    makeParish("p2");
    // Only p1 gets a configuration here. The configuration update reads a single row, so a second
    // one for p2 would make the operator's successful update fail; the last test adds it for just
    // that purpose.
    backend().sql("INSERT INTO public.parish_configurations (id, parish_id, name) VALUES ('p1', 'p1', 'Parafia p1')");
  }
  // Builds on an ordinary member: the row in operators is keyed by the member's user id, so the
  // member must exist first, and the second factor is then passed on that same client.
  Member operatorOf(const QString &name, const QString &parish) {
    Member m = member(name, parish);
    backend().sql("INSERT INTO public.operators (user_id) VALUES ('" + m.userId + "')");
    passSecondFactor(*m.client);
    return m;
  }
  // Matches by prefix because the error events carry a variable text after the colon.
  static bool hasEvent(const RealtimeSyncTestWidget &panel, const QString &prefix) {
    for (const Json &e : panel.events())
      if (QString::fromStdString(e["message"].get<std::string>()).startsWith(prefix)) return true;
    return false;
  }
  // The query must name its single result column n, as in "SELECT count(*) AS n".
  static qint64 count(const QString &sql) { return backend().sql(sql).at(0)["n"].get<qint64>(); }
};

TEST_F(DiagnosticsBackendTest, AnOperatorWritesTheTestRowsAndTheCleanUpRemovesOnlyThisDevicesRows) {
  auto op = operatorOf("operator", "p1");
  std::shared_ptr<platform::backend::SupabaseClient> client = std::move(op.client);
  RealtimeSyncTestWidget panel(backendRealtimeTestSource(client));
  ASSERT_TRUE(processEventsUntil([&] { return panel.connected(); }, 10000));
  EXPECT_TRUE(panel.findChild<QPushButton *>("realtimeTestModules")->isEnabled());
  const QString device = panel.deviceName();
  // A row of another device stays through this panel's clean-up.
  backend().sql("INSERT INTO public.module_settings (test_device) VALUES ('device_other')");

  await(panel.testModuleSync());
  await(panel.testDocumentSync());
  await(panel.testConfigurationUpdate());
  EXPECT_TRUE(hasEvent(panel, "Wysłano aktualizację modułów"));
  EXPECT_TRUE(hasEvent(panel, "Wysłano ustawienia dokumentów"));
  EXPECT_TRUE(hasEvent(panel, "Wysłano aktualizację konfiguracji"));
  // The ->> operator yields text, hence the comparison with the string 'false'.
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.module_settings WHERE test_device = '" + device +
                  "' AND modules_enabled->>'finance' = 'false'"),
            1);
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.document_settings WHERE test_device = '" + device +
                  "' AND ls_position = 'centered'"),
            1);
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.parish_configurations WHERE test_device = '" + device + "'"), 1);

  await(panel.clearTestData());
  // The clean-up leaves its own message as the sole event, so the checks for the sent events have
  // to come before it. The size is asserted because the next line indexes the first event.
  ASSERT_EQ(panel.events().size(), 1);
  EXPECT_EQ(panel.events()[0]["message"], "Wyczyszczono dane testowe");
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.module_settings WHERE test_device = '" + device + "'"), 0);
  // No other device wrote document settings, so the whole table must be empty, while
  // module_settings still holds the row of device_other.
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.document_settings"), 0);
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.module_settings WHERE test_device = 'device_other'"), 1);
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.parish_configurations WHERE test_device IS NOT NULL"), 0);
}

TEST_F(DiagnosticsBackendTest, APlainMemberIsRefusedTheTestTablesAndSeesNoOtherParishsRows) {
  auto anna = member("anna", "p1");
  std::shared_ptr<platform::backend::SupabaseClient> client = std::move(anna.client);
  RealtimeSyncTestWidget panel(backendRealtimeTestSource(client));
  ASSERT_TRUE(processEventsUntil([&] { return panel.connected(); }, 10000));

  await(panel.testModuleSync());
  await(panel.testDocumentSync());
  EXPECT_TRUE(hasEvent(panel, "Błąd synchronizacji modułów: "));
  EXPECT_TRUE(hasEvent(panel, "Błąd synchronizacji dokumentów: "));
  // Counted past the row rules, so zero means that nothing was stored, not that the member cannot
  // see it.
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.module_settings"), 0);
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.document_settings"), 0);

  // Rows of the member's own parish are readable, another parish's are not.
  backend().sql("INSERT INTO public.module_settings (parish_id, test_device) VALUES ('p1', 'd1'), ('p2', 'd2')");
  auto reading = client->from("module_settings").select("parish_id").execute();
  const auto rows = await(std::move(reading)).data;
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0]["parish_id"], "p1");
  // Nor may the member delete them.
  auto deleting = client->from("module_settings").remove().eq("test_device", "d1").execute();
  await(std::move(deleting));
  // Rows hidden from a DELETE by row rules are skipped without an error, so the count is the
  // proof: 2 means d1 survived, although the member can read it.
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.module_settings"), 2);
}

TEST_F(DiagnosticsBackendTest, AUserWhoSeesNoConfigurationGetsTheErrorEventAndChangesNothing) {
  auto op = operatorOf("operator", "");
  std::shared_ptr<platform::backend::SupabaseClient> client = std::move(op.client);
  // The operator sees every configuration: two of them make the single read fail.
  backend().sql("INSERT INTO public.parish_configurations (id, parish_id, name) VALUES ('p2', 'p2', 'Parafia p2')");
  RealtimeSyncTestWidget panel(backendRealtimeTestSource(client));
  ASSERT_TRUE(processEventsUntil([&] { return panel.connected(); }, 10000));
  await(panel.testConfigurationUpdate());
  EXPECT_TRUE(hasEvent(panel, "Błąd aktualizacji: "));
  // Covers both configurations, p1 from the set-up and p2 from this test: neither may carry a
  // device mark.
  EXPECT_EQ(count("SELECT count(*) AS n FROM public.parish_configurations WHERE test_device IS NOT NULL"), 0);
}

}  // namespace
