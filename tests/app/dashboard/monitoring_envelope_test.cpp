// The error-monitoring client against a stand-in server: envelopes with the
// scope's tags and redacted breadcrumbs, a pause after 429, and the address
// kept out of every log line.

#include <gtest/gtest.h>

#include "core/config/settings.h"
#include "features/monitoring/data/monitoring_service.h"
#include "support/sentry_stand_in.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

class MonitoringEnvelopes : public ::testing::Test {
 protected:
  SentryStandIn server;
  VirtualTime time;
  MonitoringService &monitoring = MonitoringService::instance();

  void start(const QString &dsn) {
    monitoring.resetForTests();
    const QByteArray settings = QStringLiteral("SENTRY_DSN=%1\n").arg(dsn).toUtf8();
    LoadedSettings::instance().load(".env", [settings](const QString &) { return std::optional<QByteArray>(settings); });
    await(monitoring.init());
  }
  void TearDown() override {
    monitoring.resetForTests();
    LoadedSettings::instance().clear();
  }
  bool arrived(int n) { return processEventsUntil([&] { return server.received.size() >= n; }, 5000); }
};

TEST_F(MonitoringEnvelopes, ACaptureArrivesAsAnEnvelopeWithTagsContextsAndRedactedBreadcrumbs) {
  start(server.dsn());
  ASSERT_TRUE(monitoring.isReportingEnabled());
  monitoring.breadcrumb("assistant.query", "asked with refresh_token=tok999",
                        {{"PASSWORD", "p"}, {"apiKey", "k"}, {"session_id", "s1"}});
  monitoring.captureException("boom", "Pull Exception for baptisms", {}, {{"table", "baptisms"}});
  ASSERT_TRUE(arrived(1));
  const auto &e = server.received[0];
  EXPECT_TRUE(e.problem.isEmpty()) << e.problem.toStdString();
  EXPECT_EQ(e.path, "/api/7/envelope/");
  EXPECT_EQ(e.contentType, "application/x-sentry-envelope");
  EXPECT_TRUE(e.auth.contains("sentry_key=pub")) << e.auth.toStdString();
  EXPECT_EQ(e.header["event_id"], e.event["event_id"]);
  EXPECT_EQ(e.event["level"], "error");
  EXPECT_EQ(e.event["exception"]["values"][0]["value"], "boom");
  EXPECT_EQ(e.event["extra"]["hint"], "Pull Exception for baptisms");
  EXPECT_EQ(e.event["contexts"]["extras"]["table"], "baptisms");
  EXPECT_EQ(e.event["contexts"]["system_status"]["event"], "app_startup");
  EXPECT_EQ(e.event["tags"]["runtime"], "desktop-client");
  EXPECT_EQ(e.event["tags"]["app"], "sarvel");
  EXPECT_TRUE(QString::fromStdString(e.event["release"].get<std::string>()).startsWith("sarvel-app@"));
  const Json &crumbs = e.event["breadcrumbs"]["values"];
  ASSERT_EQ(crumbs.size(), 2u);
  EXPECT_EQ(crumbs[0]["category"], "system.health");
  EXPECT_EQ(crumbs[1]["data"]["PASSWORD"], "[REDACTED]");
  EXPECT_EQ(crumbs[1]["data"]["apiKey"], "[REDACTED]");
  EXPECT_EQ(crumbs[1]["data"]["session_id"], "s1");
  EXPECT_FALSE(json::dump(crumbs[1]["message"]).contains("tok999"));

  // Levels, and network noise that is never sent.
  monitoring.captureException("SocketException: connection refused", "Pull Exception for baptisms");
  monitoring.captureException("slow", "AutoUpdateService.download", {}, Json::object(), "warning");
  ASSERT_TRUE(arrived(2));
  processEventsUntil([] { return false; }, 100);
  ASSERT_EQ(server.received.size(), 2);
  EXPECT_EQ(server.received[1].event["level"], "warning");
  EXPECT_FALSE(server.received[1].event.contains("contexts") &&
               server.received[1].event["contexts"].contains("extras"));
}

TEST_F(MonitoringEnvelopes, AReportCarriesNoParishionersDataAndNoRecordsFields) {
  start(server.dsn());
  monitoring.breadcrumb("sync", "pushed the family of jan.nowak@example.org", {{"phone", "601 234 567"}});
  monitoring.captureException(
      "UNIQUE constraint failed: Key (last_name, pesel)=(Kowalski, 85010112345) for \"Helena Wójcik\", tel. +48 601 234 567, "
      "anna@parafia.pl, PESEL 85010112345",
      "Push Exception for families", {},
      {{"table", "families"}, {"record", Json{{"family_name", "Kowalscy"}, {"address_street", "ul. Lipowa 5"}}},
       {"fields", Json::array({"Kowalscy"})}, {"note", "zadzwoń 12 345 67 89"}});
  ASSERT_TRUE(arrived(1));
  const std::string sent = server.received[0].event.dump();
  for (const char *personal : {"Kowalski", "Kowalscy", "85010112345", "Helena", "601 234", "anna@parafia.pl",
                               "jan.nowak@", "Lipowa", "345 67 89"})
    EXPECT_EQ(sent.find(personal), std::string::npos) << personal << " in " << sent;
  // What the report is about still reads.
  EXPECT_EQ(server.received[0].event["contexts"]["extras"]["table"], "families");
  EXPECT_NE(sent.find("UNIQUE constraint failed: Key (last_name, pesel)="), std::string::npos) << sent;
  EXPECT_NE(sent.find("[telefon]"), std::string::npos) << sent;
}

TEST_F(MonitoringEnvelopes, A429HoldsTheClientBackForRetryAfter) {
  start(server.dsn());
  server.nextStatus = QHttpServerResponder::StatusCode::TooManyRequests;
  server.nextRetryAfter = "30";
  monitoring.captureException("first", "SyncAuditorService.runAuditAndReconcile");
  ASSERT_TRUE(arrived(1));
  ASSERT_TRUE(processEventsUntil([&] { return monitoring.heldBackUntilMs() > 0; }, 5000));
  time.advance(29 * 1000);
  monitoring.captureException("second", "SyncAuditorService.runAuditAndReconcile");
  processEventsUntil([] { return false; }, 150);
  EXPECT_EQ(server.received.size(), 1);
  EXPECT_EQ(monitoring.heldBackEvents(), 1);
  time.advance(1000);
  monitoring.captureException("third", "SyncAuditorService.runAuditAndReconcile");
  ASSERT_TRUE(arrived(2));
  EXPECT_EQ(server.received[1].event["exception"]["values"][0]["value"], "third");
}

TEST_F(MonitoringEnvelopes, TheAddressIsNeverLoggedAndOffMeansALocalLineOnly) {
  LogCapture log;
  start(QStringLiteral("https://verysecretkey@errors.example.org/"));
  EXPECT_FALSE(monitoring.isReportingEnabled());
  EXPECT_TRUE(log.contains("GlitchTip/Sentry init failed (non-fatal)"));
  monitoring.breadcrumb("navigation.route", "x", {});
  monitoring.captureException("broken", "GlobalRealtimeService.start");
  for (const QString &line : log.lines()) EXPECT_FALSE(line.contains("verysecretkey")) << line.toStdString();
  EXPECT_EQ(std::count_if(log.lines().begin(), log.lines().end(),
                          [](const QString &l) { return l.contains("Monitoring capture"); }),
            1);
  EXPECT_TRUE(log.contains("broken"));
  EXPECT_TRUE(monitoring.breadcrumbs().isEmpty());
}

}  // namespace
