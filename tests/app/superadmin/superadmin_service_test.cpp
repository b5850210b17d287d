// The console's gateway against the local back end: who counts as an
// operator, the guard that sends nothing for anyone else, the overview cache
// and a few writes whose arguments the client shapes.

#include <gtest/gtest.h>

#include <QTcpServer>

#include "features/superadmin/domain/services/superadmin_service.h"
#include "platform/backend/client_fixture.h"
#include "platform/backend/supabase_client.h"
#include "support/local_backend_fixture.h"
#include "support/test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// Drives the operator console's service against a shared local back end, with SQL run straight
// into its database both to prepare data and to read results back. Most tests get a signed-in
// client from the fixture, wrap it in a service whose options replace the address list and the
// clock, and then compare the service's answers with rows or status objects. The guard test
// instead points a signed-out client at a bare listener, so that an attempt to reach the server
// shows up as a connection. Account role, table entry, sign-in and second factor have to be set up
// in that order.
const QString kPassword = QStringLiteral("Haslo-123");

// Builds a client without signing it in. Token refresh is off, so the session stays the one the
// test obtained, and the timeouts turn a hanging request into a failure after seconds.
std::shared_ptr<platform::backend::SupabaseClient> clientAt(const QString &url, const QString &anonKey) {
  platform::backend::SupabaseClientOptions options;
  options.requestTimeoutMs = 5000;
  options.autoRefreshToken = false;
  options.realtimeTimeoutMs = 3000;
  return std::make_shared<platform::backend::SupabaseClient>(url, anonKey, options);
}

class SuperadminServiceTest : public ::testing::Test {
 protected:
  // The back end outlives each test, so faults and rows are removed before the next one. Two tests
  // insert a parish with the id 'pa' and create the same operator address, which leftovers would
  // collide with.
  void SetUp() override {
    backend().clearFaults();
    backend().resetData();
  }
  static LocalBackend &backend() { return LocalBackend::shared(); }

  // A signed-in client; appRole goes into the server-written app metadata,
  // listed puts the account into the server's operators table, and the
  // session passes a second factor unless secondFactor is false.
  std::shared_ptr<platform::backend::SupabaseClient> signedIn(const QString &email, const Json &userMetadata = {},
                                                              const QString &appRole = {}, bool secondFactor = true,
                                                              bool listed = false) {
    // User metadata goes in with the account itself, while the role and the table row below need
    // the id returned here.
    const QString id = backend().createUser(email, kPassword, userMetadata);
    // The jsonb concatenation replaces only the 'role' key and keeps the other app metadata. It
    // runs before the sign-in so that the session is issued for an account that already has the
    // role.
    if (!appRole.isEmpty())
      backend().sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || "
                                   "jsonb_build_object('role', '%1') WHERE id = '%2'")
                        .arg(appRole, id));
    if (listed) backend().sql(QStringLiteral("INSERT INTO public.operators (user_id) VALUES ('%1')").arg(id));
    auto client = clientAt(backend().url(), backend().anonKey());
    await(client->auth().signInWithPassword(email, kPassword));
    // The second factor is added to an existing session, so it can only follow the sign-in.
    // Skipping it leaves a session that rests on the password alone.
    if (secondFactor) passSecondFactor(*client);
    return client;
  }

  // An unset address list leaves the app metadata role as the one reason this account is an
  // operator. The clock is captured by pointer: a test can move the time after the service is
  // built, and its clock has to outlive the service.
  std::shared_ptr<SuperadminService> operatorService(QDateTime *clock = nullptr) {
    auto client = signedIn(QStringLiteral("op@sarvel.example"), {}, QStringLiteral("superadmin"));
    SuperadminService::Options options;
    options.operatorEmails = [] { return std::optional<QString>(); };
    if (clock) options.now = [clock] { return *clock; };
    return std::make_shared<SuperadminService>(client, options);
  }
};

TEST_F(SuperadminServiceTest, TheOperatorTestReadsTheListedAddressesAndTheServerWrittenRole) {
  struct Case {
    const char *what;
    QString email;
    Json userMetadata;
    QString appRole;
    std::optional<QString> listed;
    bool isOperator;
    // The defaults describe the common case, so rows name these two fields only when they test the
    // second factor or the operators table.
    bool secondFactor = true;
    bool inOperatorsTable = false;
  };
  // Each row uses its own address because all accounts are created in one back end without a reset
  // in between. The last three rows repeat each of the three grounds for being an operator with
  // the second factor left out, and each must then fail.
  const std::vector<Case> cases = {
      {"listed, other case and spaces", "Ksiadz@Parafia.pl", {}, {}, QStringLiteral(" x@y.pl ,  KSIADZ@parafia.PL "), true},
      {"not listed", "ktos@parafia.pl", {}, {}, QStringLiteral("x@y.pl"), false},
      {"empty setting", "ktos2@parafia.pl", {}, {}, QStringLiteral(" , "), false},
      {"role in user metadata", "sam@parafia.pl", Json{{"role", "superadmin"}}, {}, std::nullopt, false},
      {"role in app metadata", "op@parafia.pl", {}, QStringLiteral("superadmin"), std::nullopt, true},
      {"only in the server's operators table", "tabela@parafia.pl", {}, {}, std::nullopt, true, true, true},
      {"in the operators table with a password alone", "haslo@parafia.pl", {}, {}, std::nullopt, false, false, true},
      {"role in app metadata with a password alone", "op2@parafia.pl", {}, QStringLiteral("superadmin"), std::nullopt, false, false},
      {"listed with a password alone", "lista@parafia.pl", {}, {}, QStringLiteral("lista@parafia.pl"), false, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    SuperadminService::Options options;
    // The value is copied into the callback, so the service doesn't depend on the loop variable.
    options.operatorEmails = [listed = c.listed] { return listed; };
    SuperadminService service(signedIn(c.email, c.userMetadata, c.appRole, c.secondFactor, c.inOperatorsTable), options);
    // The back end's answer counts once asked; the other rules hold before it.
    const bool serverSays = await(service.askServer());
    // The server knows the table and the app metadata but not the address list. For the first row
    // the server therefore says false while isSuperadmin() is true; for the operators table row
    // both are true.
    EXPECT_EQ(serverSays, c.isOperator && (c.inOperatorsTable || !c.appRole.isEmpty()));
    // Checked after askServer(), because the row known only from the operators table depends on
    // that answer.
    EXPECT_EQ(service.isSuperadmin(), c.isOperator);
  }
}

TEST_F(SuperadminServiceTest, WithoutASessionEveryOperationThrowsTheGuardAndSendsNothing) {
  // Stands in for the server and only counts connections. Listening without a port number lets the
  // system pick a free one, which the client address below then uses.
  QTcpServer listener;
  ASSERT_TRUE(listener.listen(QHostAddress::LocalHost));
  int connections = 0;
  QObject::connect(&listener, &QTcpServer::newConnection, [&] { ++connections; });
  SuperadminService::Options options;
  // The address is listed on purpose: without a session there is no account to match it with, so
  // the list alone must not open the guard.
  options.operatorEmails = [] { return std::optional<QString>(QStringLiteral("op@sarvel.example")); };
  SuperadminService service(clientAt(QStringLiteral("http://127.0.0.1:%1").arg(listener.serverPort()), backend().anonKey()),
                            options);
  EXPECT_FALSE(service.isSuperadmin());
  // With nobody signed in the identity falls back to this fixed word, not to the listed address.
  EXPECT_EQ(service.operatorIdentity(), "superadmin");

  // The arguments are mere placeholders. The guard has to throw before they are looked at, so even
  // an empty import or an unknown parish must end in the guard's message and not in a complaint
  // about the data.
  const std::vector<std::pair<const char *, std::function<void()>>> operations = {
      {"overview", [&] { await(service.getParishesOverview()); }},
      {"dioceses", [&] { await(service.getDiocesesOverview()); }},
      {"directory", [&] { await(service.getUsersDirectory()); }},
      {"finance", [&] { await(service.getFinancialSummary()); }},
      {"telemetry", [&] { await(service.getSystemTelemetry()); }},
      {"incidents", [&] { await(service.getParishIncidents(std::nullopt)); }},
      {"audit", [&] { await(service.getParishAuditLogs("p")); }},
      {"backups", [&] { await(service.getParishBackups("p")); }},
      {"configuration", [&] { await(service.getParishConfiguration("p")); }},
      {"resolve", [&] { await(service.resolveIncident("i")); }},
      {"snapshot", [&] { await(service.createParishSnapshot("p")); }},
      {"all snapshots", [&] { await(service.createAllSnapshots()); }},
      {"purge", [&] { await(service.purgeExpiredBackups()); }},
      {"restore", [&] { await(service.restoreParishSnapshot("s", "p")); }},
      {"cleanup", [&] { await(service.cleanupEmptyParishes()); }},
      {"claim", [&] { await(service.unlockParishClaim("d")); }},
      {"transfer", [&] { await(service.transferParishOwnership("a@b.pl", "p")); }},
      {"details", [&] { await(service.updateParishDetails("p", {QStringLiteral("X")})); }},
      {"assign", [&] { await(service.assignParishesToDiocese("Diecezja Płocka", {"p"})); }},
      {"account", [&] { await(service.createManualAccount("a@b.pl", "A", "Haslo-123", "Proboszcz", Json::object())); }},
      {"export", [&] { await(service.exportParishData("p")); }},
      {"import", [&] { await(service.importParishData(Json::object(), "p")); }},
  };
  // Only SuperadminException is caught, so a network or parsing error from an operation that got
  // past the guard fails the test as well.
  for (const auto &[what, run] : operations) {
    try {
      run();
      ADD_FAILURE() << what << " did not throw";
    } catch (const SuperadminException &e) {
      EXPECT_EQ(e.message(), superadminGuardMessage()) << what;
      // message() is the bare text for the user, while what() carries the same text behind an
      // "Exception: " prefix.
      EXPECT_EQ(std::string(e.what()), "Exception: " + superadminGuardMessage().toStdString()) << what;
    }
  }
  // New connections are reported through the event loop. The condition is never true, so the loop
  // runs the full 200 ms and a late connection still gets counted before the check.
  processEventsUntil([] { return false; }, 200);
  EXPECT_EQ(connections, 0);
}

TEST_F(SuperadminServiceTest, TheOverviewIsHeldForAnHourAndTheStatusFollowsIt) {
  backend().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name) VALUES ('pa', 'Parafia św. Anny')"));
  QDateTime clock(QDate(2026, 5, 4), QTime(10, 0, 0));
  auto service = operatorService(&clock);

  // Kept whole, because clearing the cache at the end has to bring back exactly this state.
  const Json never = service->getStatsVerificationStatus();
  EXPECT_EQ(never["statusText"], "Oczekuje na synchronizację wg harmonogramu (cron)");
  EXPECT_EQ(never["isCacheValid"], false);
  EXPECT_EQ(never["isPendingCron"], true);

  auto first = await(service->getParishesOverview());
  ASSERT_EQ(first.size(), 1);
  EXPECT_EQ(first[0].name, "Parafia św. Anny");
  EXPECT_EQ(service->getStatsVerificationStatus()["isCacheValid"], true);

  // Written behind the service's back: the row count now tells a cached answer (1) from a fresh
  // one (2).
  backend().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name) VALUES ('pb', 'Parafia św. Bartłomieja')"));
  // Loaded at 10:00:00, the overview is 3599 s old here and still served from the cache. One
  // second later, at 3600 s, it counts as stale, so the hour's end is exclusive.
  clock = QDateTime(QDate(2026, 5, 4), QTime(10, 59, 59));
  EXPECT_EQ(await(service->getParishesOverview()).size(), 1);
  clock = QDateTime(QDate(2026, 5, 4), QTime(11, 0, 0));
  // Asking for the status doesn't load anything: it reports the stale data with its loading time,
  // and the next overview call fetches both parishes.
  const Json stale = service->getStatsVerificationStatus();
  EXPECT_EQ(stale["isCacheValid"], false);
  EXPECT_EQ(stale["statusText"], "Dane z 10:00 • Oczekuje na harmonogram cron lub wymuszenie");
  EXPECT_EQ(await(service->getParishesOverview()).size(), 2);

  service->clearParishesCache();
  EXPECT_EQ(service->getStatsVerificationStatus(), never);
}

TEST_F(SuperadminServiceTest, WritesShapeTheirArgumentsAndPassFailuresOn) {
  auto &b = backend();
  b.sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name, address_city) VALUES ('pa', 'Parafia św. Anny', 'Kielce')"));
  b.sql(QStringLiteral("INSERT INTO public.parishes (id, name) VALUES ('pa', 'Parafia św. Anny') ON CONFLICT DO NOTHING"));
  // The parish starts with another holder, so the transfer below has somebody to replace.
  b.grantParish(b.createUser(QStringLiteral("stary@parafia.pl"), kPassword), QStringLiteral("pa"));
  b.createUser(QStringLiteral("nowy@parafia.pl"), kPassword);
  auto service = operatorService();

  // Only the name: the city stays as stored.
  await(service->updateParishDetails(QStringLiteral("pa"), {QStringLiteral("Parafia Anny")}));
  EXPECT_EQ(b.sql(QStringLiteral("SELECT name, address_city AS city FROM parish_configurations WHERE id = 'pa'")),
            Json::parse(R"([{"name":"Parafia Anny","city":"Kielce"}])"));

  // The address is sent trimmed and lower-cased.
  await(service->transferParishOwnership(QStringLiteral("  NOWY@Parafia.PL "), QStringLiteral("pa")));
  // The join compares user ids as text. Expecting exactly one row also proves that no other
  // account is left as owner beside the new one.
  EXPECT_EQ(b.sql(QStringLiteral("SELECT u.email FROM user_parish_permissions g JOIN auth.users u ON u.id::text = g.user_id "
                                 "WHERE g.parish_id = 'pa' AND g.permission_level = 'owner'")),
            Json::parse(R"([{"email":"nowy@parafia.pl"}])"));

  // Nothing expired: 0; a refused restore reaches the caller.
  EXPECT_EQ(await(service->purgeExpiredBackups()), 0);
  EXPECT_ANY_THROW(await(service->restoreParishSnapshot(QStringLiteral("missing"), QStringLiteral("pa"))));

  // An export taken from one parish goes into another with the target's identifier.
  b.sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name) VALUES ('pb', 'Parafia św. Bartłomieja')"));
  b.sql(QStringLiteral("INSERT INTO public.baptisms (id, parish_id, baptized_first_name) VALUES "
                       "('11111111-1111-1111-1111-111111111111', 'pa', 'Jan')"));
  // Only the registers section is exported, which holds the single baptism inserted above.
  const Json dump = await(service->exportParishData(QStringLiteral("pa"), {QStringLiteral("registers")}));
  EXPECT_EQ(dump["parish_id"], "pa");
  EXPECT_ANY_THROW(await(service->importParishData(dump, QStringLiteral("pb"))))
      << "records of another parish are refused rather than moved";
  // The refused import must leave no trace: the record exists once and still belongs to 'pa'.
  EXPECT_EQ(b.sql(QStringLiteral("SELECT parish_id FROM baptisms")), Json::parse(R"([{"parish_id":"pa"}])"));

  // The same dump twice into its own parish: the records are matched, not doubled.
  for (int i = 0; i < 2; ++i) {
    // Both rounds must answer with an import count, so repeating an import is a normal success and
    // not an error. The baptism keeps its id in the dump, and the count below stays at 1.
    const Json answer = await(service->importParishData(dump, QStringLiteral("pa")));
    EXPECT_TRUE(answer.contains("records_imported")) << answer.dump();
  }
  EXPECT_EQ(b.sql(QStringLiteral("SELECT count(*) AS n FROM baptisms")), Json::parse(R"([{"n":1}])"));
}

}  // namespace
