/*
 * Checks the tools with which an operator manages all parishes: overview, snapshots, restore,
 * import, transfer and account creation. The fixture provides two parishes with a user each and
 * one operator. Requests go either to a database procedure through rpc or to a single function
 * through action, where a field of the body picks the operation. Rows are set up and inspected
 * with direct SQL, which bypasses the interface under test. Many tests look at a neighbouring
 * parish as well, since an operation on one must leave the others alone.
 */
#include <gtest/gtest.h>

#include "raw_http.h"

namespace sarvel::test {
namespace {

// Signs in with the password alone. A reply without a token makes get throw, so a broken setup
// ends the test here and not in a later check.
QString tokenOf(const QString &email, const QString &password = QStringLiteral("secret-pass")) {
  return QString::fromStdString(signIn(email, password)["access_token"].get<std::string>());
}

// An operator listed in public.operators: a session that passed the second
// factor, or with secondFactor false a password-only session of an operator
// without one.
QString listedOperator(const QString &email, bool secondFactor = true) {
  auto &backend = LocalBackend::shared();
  const QString id = backend.createUser(email, QStringLiteral("secret-pass"));
  // The listing is in place before the sign-in below, so the returned token belongs to an account
  // that is already an operator.
  backend.sql(QStringLiteral("INSERT INTO public.operators (user_id) VALUES ('%1')").arg(id));
  return secondFactor ? aal2Token(email) : tokenOf(email);
}

// An account whose metadata says "superadmin": in the app metadata (only the
// service writes it) it is an operator, in the user's own metadata it is not.
QString metadataRole(const QString &email, bool appMetadata) {
  auto &backend = LocalBackend::shared();
  // The role goes into the user's own metadata when appMetadata is false, and into neither place
  // otherwise; the update below then adds it.
  const QString id = backend.createUser(email, QStringLiteral("secret-pass"),
                                        appMetadata ? Json::object() : Json{{"role", "superadmin"}});
  // The || operator merges the JSON objects, so other keys in the app metadata stay.
  if (appMetadata)
    backend.sql(QStringLiteral("UPDATE auth.users SET raw_app_meta_data = raw_app_meta_data || '{\"role\":\"superadmin\"}' "
                               "WHERE id = '%1'")
                    .arg(id));
  // Both variants get a session with a second factor, so the place of the role is the one thing
  // that differs between them.
  return aal2Token(email);
}

// Adds a parish, with further columns if needed: "diocese" turns the column list into (id, name,
// diocese). The extra values are pasted as SQL, so a text must bring its own quotes. A parish that
// already exists is left as it is, without an error.
void parishConfig(const QString &id, const QString &name, const QString &extraColumns = {}, const QString &extraValues = {}) {
  LocalBackend::shared().sql(QStringLiteral("INSERT INTO public.parish_configurations (id, name%1) VALUES ('%2', '%3'%4) "
                                            "ON CONFLICT (id) DO NOTHING")
                                 .arg(extraColumns.isEmpty() ? QString() : QStringLiteral(", ") + extraColumns, id, name,
                                      extraValues.isEmpty() ? QString() : QStringLiteral(", ") + extraValues));
}

// The arguments are placed between the quotes unchanged, so a name with an apostrophe would have
// to be passed with it doubled.
void baptism(const QString &id, const QString &parish, const QString &name) {
  LocalBackend::shared().sql(
      QStringLiteral("INSERT INTO public.baptisms (id, parish_id, baptized_first_name) VALUES ('%1', '%2', '%3')").arg(id, parish, name));
}

// Gives an array with one object for each row, keyed by the column names or aliases of the query.
Json rows(const QString &sql) { return LocalBackend::shared().sql(sql); }

// Calls a database procedure by name. Without arguments an empty object is still sent as the body.
RawReply rpc(RawHttp &http, const char *name, const Json &args = Json::object()) {
  return http.post(QStringLiteral("/rest/v1/rpc/") + QLatin1String(name), args);
}

// All actions share this address. The "action" field decides which one runs.
RawReply action(RawHttp &http, const Json &body) { return http.post(QStringLiteral("/functions/v1/admin-tenant-backup"), body); }

// Starts each test with parish pa held by the office user, pb held by the stranger, and an
// operator who belongs to neither.
class OperatorConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes first because the accounts and parishes below are created anew with the same
    // addresses and ids.
    LocalBackend::shared().resetData();
    officeToken = userWithParish(QStringLiteral("office@example.org"), QStringLiteral("pa"));
    strangerToken = userWithParish(QStringLiteral("stranger@example.org"), QStringLiteral("pb"));
    parishConfig(QStringLiteral("pa"), QStringLiteral("Parafia św. Anny"));
    parishConfig(QStringLiteral("pb"), QStringLiteral("Parafia św. Bartłomieja"));
    operatorToken = listedOperator(QStringLiteral("op@sarvel.example"));
  }
  // Tokens are kept instead of clients, so a test can open as many connections for a role as it
  // wants.
  QString officeToken, strangerToken, operatorToken;
};

// Everything an operator may change or read of other parishes, as a fingerprint.
Json stateOfConsoleData() {
  // Folds the data into one row that can be compared with a single equality. The coalesce calls
  // matter: in SQL, joining a text with null gives null, and string_agg skips nulls, so a parish
  // without a diocese would vanish from the result.
  return rows(QStringLiteral(
      "SELECT (SELECT count(*) FROM parish_daily_backups) AS backups, (SELECT count(*) FROM system_incidents WHERE resolved) AS resolved, "
      "(SELECT string_agg(user_id || ':' || parish_id || ':' || permission_level, ',' ORDER BY user_id, parish_id) "
      "   FROM user_parish_permissions) AS grants, "
      "(SELECT string_agg(id || ':' || coalesce(name, '') || ':' || coalesce(diocese, '') || ':' || is_deleted, ',' ORDER BY id) "
      "   FROM parish_configurations) AS parishes, "
      "(SELECT count(*) FROM baptisms) AS baptisms, (SELECT count(*) FROM auth.users) AS users, "
      "(SELECT string_agg(id || ':' || is_sarvel_active, ',') FROM parishes_directory) AS directory"));
}

// Sends each call as each role that must be refused and compares the data before and after. The
// status alone would not do, because a call could fail and still have changed something.
TEST_F(OperatorConsole, EveryProcedureAndActionRefusesAnyoneButAnOperator) {
  auto &backend = LocalBackend::shared();
  baptism(QStringLiteral("b1"), QStringLiteral("pa"), QStringLiteral("Jan"));
  backend.sql(QStringLiteral("UPDATE parish_configurations SET updated_at = now() - interval '40 days'"));
  // This snapshot has expired, so a purge that got through would lower the count of backups.
  backend.sql(QStringLiteral("INSERT INTO parish_daily_backups (id, parish_id, expires_at) VALUES ('old', 'pa', now() - interval '1 day')"));
  // An open incident gives resolve-incident something to change.
  backend.sql(QStringLiteral("INSERT INTO system_incidents (id, parish_id, title) VALUES ('i1', 'pa', 'Alarm')"));
  // The entry is claimed by pa, so a release that got through would flip its active flag.
  backend.sql(QStringLiteral("INSERT INTO parishes_directory (id, name, is_sarvel_active, registered_parish_id) VALUES ('d1', 'Anna', true, 'pa')"));
  // Aimed at pb below. The row new1 does not exist yet, so a successful import would raise the
  // number of baptisms.
  const Json dump{{"version", "1.0"}, {"parish_id", "pa"}, {"tables", Json::array({Json{{"name", "baptisms"}, {"rows", Json::array({Json{{"id", "new1"}, {"baptized_first_name", "Ewa"}}})}}})}};
  // A label for the failure message and the request itself, which takes the client so that it can
  // be repeated for each role.
  struct Call {
    const char *what;
    std::function<RawReply(RawHttp &)> send;
  };
  // The arguments name parishes, snapshots and incidents that exist where the setup has them, so a
  // refusal is about the caller and not about a missing target. The actions are also tried through
  // the admin_tenant_backup procedure, since that is a second way to reach them.
  const std::vector<Call> calls = {
      {"overview", [](RawHttp &h) { return rpc(h, "get_superadmin_parish_overview"); }},
      {"users directory", [](RawHttp &h) { return rpc(h, "get_superadmin_users_directory"); }},
      {"finances", [](RawHttp &h) { return rpc(h, "get_superadmin_financial_summary"); }},
      {"snapshot", [](RawHttp &h) { return rpc(h, "create_parish_daily_backup", {{"p_parish_id", "pa"}, {"p_caller", "x"}}); }},
      {"all snapshots", [](RawHttp &h) { return rpc(h, "create_all_parish_snapshots", {{"p_caller", "x"}}); }},
      {"purge", [](RawHttp &h) { return rpc(h, "purge_expired_daily_backups"); }},
      {"restore", [](RawHttp &h) { return rpc(h, "restore_parish_from_snapshot", {{"p_parish_id", "pa"}, {"p_backup_id", "old"}, {"p_admin_email", "x"}}); }},
      {"cleanup", [](RawHttp &h) { return rpc(h, "admin_cleanup_empty_parishes"); }},
      {"unlock", [](RawHttp &h) { return rpc(h, "unlock_parish_claim", {{"p_directory_id", "d1"}}); }},
      {"transfer", [](RawHttp &h) { return rpc(h, "transfer_parish_ownership", {{"p_parish_id", "pa"}, {"p_new_user_email", "stranger@example.org"}}); }},
      {"details", [](RawHttp &h) { return rpc(h, "admin_update_parish_details", {{"p_parish_id", "pa"}, {"p_name", "Przejęta"}}); }},
      {"account record", [](RawHttp &h) { return rpc(h, "admin_create_account", {{"p_user_id", "u"}, {"p_email", "a@b"}, {"p_role", "pastor"}, {"p_name", "A"}, {"p_metadata", Json::object()}}); }},
      {"account check", [](RawHttp &h) { return rpc(h, "admin_validate_new_account", {{"p_email", "a@b"}, {"p_role", "pastor"}, {"p_name", "A"}, {"p_metadata", Json::object()}}); }},
      {"export", [](RawHttp &h) { return rpc(h, "export_parish_data", {{"p_parish_id", "pa"}}); }},
      {"import", [dump](RawHttp &h) { return rpc(h, "import_parish_data", {{"p_parish_id", "pb"}, {"p_dump", dump}}); }},
      {"action rpc", [](RawHttp &h) { return rpc(h, "admin_tenant_backup", {{"p_body", {{"action", "get-overview"}}}}); }},
      {"get-overview", [](RawHttp &h) { return action(h, {{"action", "get-overview"}}); }},
      {"get-parish-incidents", [](RawHttp &h) { return action(h, {{"action", "get-parish-incidents"}, {"parish_id", "pa"}}); }},
      {"get-parish-audit-logs", [](RawHttp &h) { return action(h, {{"action", "get-parish-audit-logs"}, {"parish_id", "pa"}}); }},
      {"get-parish-backups", [](RawHttp &h) { return action(h, {{"action", "get-parish-backups"}, {"parish_id", "pa"}}); }},
      {"resolve-incident", [](RawHttp &h) { return action(h, {{"action", "resolve-incident"}, {"incident_id", "i1"}}); }},
      {"assign", [](RawHttp &h) { return action(h, {{"action", "assign-parishes-to-diocese"}, {"diocese", "Diecezja Płocka"}, {"parish_ids", {"pa", "pb"}}}); }},
      {"create-account", [](RawHttp &h) { return action(h, {{"action", "create-account"}, {"email", "new@example.org"}, {"password", "Haslo-1234"}, {"role", "pastor"}, {"name", "Ks. Nowy"}, {"metadata", {{"parish_id", "pa"}}}}); }},
  };
  // The token is worked out while the list below is built, so the accounts are created at that
  // point.
  struct Role {
    const char *who;
    QString token;
  };
  // In the fifth entry the comma operator first creates the account, with its factor, and drops
  // that token; the value kept is the one from the password sign-in. The last entry has an empty
  // token and stands for a caller who is not signed in.
  const Role refused[] = {{"the parish's own office user", officeToken},
                          {"another parish's user", strangerToken},
                          {"a user naming the role in their own metadata", metadataRole(QStringLiteral("self@example.org"), false)},
                          {"a listed operator without a second factor", listedOperator(QStringLiteral("weak@sarvel.example"), false)},
                          {"a password-only session of an operator with a factor",
                           (metadataRole(QStringLiteral("half@sarvel.example"), true), tokenOf(QStringLiteral("half@sarvel.example")))},
                          {"anon", QString()}};
  // Taken after the list of roles, because building it adds accounts and the fingerprint counts
  // users.
  const Json before = stateOfConsoleData();
  for (const Role &role : refused) {
    RawHttp http(role.token);
    for (const Call &call : calls) {
      const RawReply reply = call.send(http);
      // Both codes are accepted, because a caller without a token and one without the right may be
      // turned away differently.
      EXPECT_TRUE(reply.status == 401 || reply.status == 403) << call.what << " as " << role.who << ": " << reply.status << " "
                                                               << reply.body.toStdString();
    }
  }
  EXPECT_EQ(stateOfConsoleData(), before);

  // Both kinds of operator are let through.
  RawHttp listed(operatorToken);
  // Created after the comparison above, as this too adds an account.
  RawHttp byAppMetadata(metadataRole(QStringLiteral("app-op@sarvel.example"), true));
  // Without this part the test would also pass if the console refused everyone. One procedure and
  // one action are enough to show that both ways open.
  for (RawHttp *http : {&listed, &byAppMetadata}) {
    EXPECT_EQ(rpc(*http, "get_superadmin_parish_overview").status, 200);
    EXPECT_EQ(action(*http, {{"action", "get-parish-backups"}, {"parish_id", "pa"}}).status, 200);
  }
}

// Gives three parishes different histories and reads the figures back: pb has records and a
// snapshot, pa has a snapshot and an incident, and pc has nothing but its configuration.
TEST_F(OperatorConsole, TheOverviewCountsRecordsBackupsAndIncidentsPerParish) {
  auto &backend = LocalBackend::shared();
  parishConfig(QStringLiteral("pc"), QStringLiteral("Parafia Cicha"), QStringLiteral("diocese"), QStringLiteral("'Diecezja Płocka'"));
  baptism(QStringLiteral("b1"), QStringLiteral("pb"), QStringLiteral("Jan"));
  baptism(QStringLiteral("b2"), QStringLiteral("pb"), QStringLiteral("Ewa"));
  // A deleted record. The counts of 2 further down show that it is left out, although the table
  // holds three rows for pb.
  backend.sql(QStringLiteral("INSERT INTO baptisms (id, parish_id, is_deleted) VALUES ('b3', 'pb', true)"));
  backend.sql(QStringLiteral("INSERT INTO parish_daily_backups (parish_id) VALUES ('pb')"));
  backend.sql(QStringLiteral("INSERT INTO parish_daily_backups (parish_id) VALUES ('pa')"));
  backend.sql(QStringLiteral("INSERT INTO system_incidents (parish_id, title) VALUES ('pa', 'Alarm')"));
  RawHttp http(operatorToken);
  const RawReply reply = rpc(http, "get_superadmin_parish_overview");
  ASSERT_EQ(reply.status, 200);
  // Keyed by id, so the test does not depend on the order of the answer.
  std::map<std::string, Json> byId;
  for (const Json &p : reply.json()) byId[p["parish_id"].get<std::string>()] = p;
  // Checked before the lookups, because the index operator of a map adds an empty entry for a
  // missing id. The references taken below stay valid, since a map does not move its elements.
  ASSERT_EQ(byId.size(), 3u);
  const Json &quiet = byId["pc"];
  EXPECT_EQ(quiet["registration_status"], "onboarding");
  EXPECT_EQ(quiet["onboarding_progress"], 30);
  EXPECT_EQ(quiet["canon_535_score"], 50);
  EXPECT_EQ(quiet["health_status"], "warning");  // no snapshot yet
  const Json &busy = byId["pb"];
  EXPECT_EQ(busy["baptisms_count"], 2);
  // No other register has rows for pb, so the total equals the number of baptisms.
  EXPECT_EQ(busy["total_records"], 2);
  EXPECT_EQ(busy["registration_status"], "active");
  EXPECT_EQ(busy["canon_535_score"], 25);
  EXPECT_EQ(busy["backup_count_7d"], 1);
  // One snapshot and no open incident make pb healthy. The two warnings in this test have other
  // circumstances: pc has no snapshot, and pa has one but also an open incident.
  EXPECT_EQ(busy["health_status"], "healthy");
  EXPECT_EQ(busy["user_email"], "stranger@example.org");
  EXPECT_EQ(byId["pa"]["open_incidents_count"], 1);
  EXPECT_EQ(byId["pa"]["health_status"], "warning");

  // The directory: the operator first, each office account with its parish.
  const Json users = rpc(http, "get_superadmin_users_directory").json();
  // The operator and the two parish users. The third parish was added without an account, so it
  // contributes none.
  ASSERT_EQ(users.size(), 3u);
  EXPECT_EQ(users[0]["role"], "Superadmin");
  for (const Json &u : users)
    for (const auto &[key, value] : u.items()) {
      // The second-factor field is the one exception; all other fields must be text or null,
      // whatever their type in the database.
      if (key != "is_2fa") {
        EXPECT_TRUE(value.is_string() || value.is_null()) << key;
      }
    }
  EXPECT_EQ(users[1]["role"], "Proboszcz");
  // The office accounts follow the operator, with pa's user ahead of pb's.
  EXPECT_EQ(users[1]["parish_id"], "pa");
}

// Takes a snapshot of pa, changes the parish afterwards and restores it. The three records show
// the three outcomes: one put back, one retired, and one of another parish left alone.
TEST_F(OperatorConsole, ARestoreTakesARescueSnapshotAndPutsTheParishBack) {
  baptism(QStringLiteral("b1"), QStringLiteral("pa"), QStringLiteral("Jan"));
  baptism(QStringLiteral("x1"), QStringLiteral("pb"), QStringLiteral("Obcy"));
  RawHttp http(operatorToken);
  const RawReply snap = rpc(http, "create_parish_daily_backup", {{"p_parish_id", "pa"}, {"p_caller", "someone-else"}});
  ASSERT_EQ(snap.status, 200) << snap.body.toStdString();
  const Json snapshot = snap.json();
  EXPECT_EQ(snapshot["record_counts"]["baptisms"], 1);
  // The request named someone-else in p_caller, but the creator recorded is the signed-in
  // operator.
  EXPECT_EQ(snapshot["created_by"], "manual:op@sarvel.example");  // the caller, whatever the console names
  EXPECT_GT(snapshot["size_bytes"].get<int>(), 0);
  // Changed behind the interface after the snapshot, so the restore has an old value to bring
  // back.
  LocalBackend::shared().sql(QStringLiteral("UPDATE baptisms SET baptized_first_name = 'Zmieniony' WHERE id = 'b1'"));
  // Added after the snapshot, so the snapshot does not know it.
  baptism(QStringLiteral("b2"), QStringLiteral("pa"), QStringLiteral("Nowy"));

  // Only a snapshot of the parish itself restores it.
  EXPECT_EQ(rpc(http, "restore_parish_from_snapshot", {{"p_parish_id", "pb"}, {"p_backup_id", snapshot["id"]}, {"p_admin_email", "x"}}).status, 400);
  const RawReply restored =
      rpc(http, "restore_parish_from_snapshot", {{"p_parish_id", "pa"}, {"p_backup_id", snapshot["id"]}, {"p_admin_email", "x"}});
  ASSERT_EQ(restored.status, 200) << restored.body.toStdString();
  // b1 has its old name again. b2 was not in the snapshot and is marked as deleted instead of
  // being removed, so it can still be recovered. x1 belongs to pb and is unchanged.
  EXPECT_EQ(rows(QStringLiteral("SELECT id, baptized_first_name AS first_name, is_deleted FROM baptisms ORDER BY id")),
            Json::parse(R"([{"id":"b1","first_name":"Jan","is_deleted":false},{"id":"b2","first_name":"Nowy","is_deleted":true},
                           {"id":"x1","first_name":"Obcy","is_deleted":false}])"));
  // The rescue snapshot is found by the start of its creator field. It is looked for in all
  // parishes, not just in pa.
  const Json rescue = rows(QStringLiteral("SELECT created_by, record_counts, expires_at > now() + interval '13 days' AS long FROM parish_daily_backups "
                                          "WHERE created_by LIKE 'pre_restore%'"));
  // Exactly one: the refused attempt on pb has made none.
  ASSERT_EQ(rescue.size(), 1u);
  // Two records, b1 and b2, so it was taken before the restore changed anything and can undo it.
  EXPECT_EQ(rescue[0]["record_counts"]["baptisms"], 2);
  // It is kept for more than 13 days from now.
  EXPECT_EQ(rescue[0]["long"], true);
  // The restore also leaves an entry among the incidents of the parish.
  EXPECT_EQ(rows(QStringLiteral("SELECT incident_type FROM system_incidents WHERE parish_id = 'pa'"))[0]["incident_type"], "restore");
  // The rescue snapshot's data is never readable through the interface.
  EXPECT_NE(RawHttp(operatorToken).get(QStringLiteral("/rest/v1/parish_snapshot_data")).status, 200);
}

// The target is the parish named in the request, never the one named in a row. The test covers
// rows owned by someone else, rows that may be written, a repeated import, and dumps that are
// malformed.
TEST_F(OperatorConsole, AnImportWritesOnlyIntoTheTargetParishAndRefusesForeignRows) {
  baptism(QStringLiteral("a1"), QStringLiteral("pa"), QStringLiteral("Anna"));
  baptism(QStringLiteral("b1"), QStringLiteral("pb"), QStringLiteral("Bartek"));
  RawHttp http(operatorToken);
  const Json exported = rpc(http, "export_parish_data", {{"p_parish_id", "pa"}}).json();
  EXPECT_EQ(exported["version"], "1.0");
  EXPECT_EQ(exported["record_counts"]["baptisms"], 1);
  const Json scoped = rpc(http, "export_parish_data", {{"p_parish_id", "pa"}, {"p_scopes", {"offerings"}}}).json();
  // A table outside the requested scopes is missing from the counts altogether, while offerings is
  // listed even though it has no rows.
  EXPECT_FALSE(scoped["record_counts"].contains("baptisms"));
  EXPECT_TRUE(scoped["record_counts"].contains("offerings"));

  // Ordered by id, so the later comparison depends on the contents alone.
  const Json before = rows(QStringLiteral("SELECT id, parish_id, baptized_first_name AS first_name FROM baptisms ORDER BY id"));
  // pa's dump into pb: its row belongs to pa and is refused; nothing stays.
  const RawReply foreign = rpc(http, "import_parish_data", {{"p_parish_id", "pb"}, {"p_dump", exported}});
  // The row a1 already belongs to pa. Writing it into pb would take a record away from its owner.
  EXPECT_EQ(foreign.status, 403) << foreign.body.toStdString();
  EXPECT_EQ(rows(QStringLiteral("SELECT id, parish_id, baptized_first_name AS first_name FROM baptisms ORDER BY id")), before);
  // Not even the snapshot that precedes an import is left behind, so a refused import leaves no
  // trace here.
  EXPECT_EQ(rows(QStringLiteral("SELECT count(*) AS n FROM parish_daily_backups"))[0]["n"], 0);

  // Rows that are new, or already pb's, are written into pb, whatever parish they name.
  Json dump = exported;
  // Replaces the tables and keeps the rest of the export, including its version. n1 does not exist
  // yet and b1 is already pb's; both name pa, which must be ignored.
  dump["tables"] = Json::array({Json{{"name", "baptisms"},
                                     {"rows", Json::array({Json{{"id", "n1"}, {"parish_id", "pa"}, {"baptized_first_name", "Nowa"}},
                                                           Json{{"id", "b1"}, {"parish_id", "pa"}, {"baptized_first_name", "Bartłomiej"}}})}}});
  // The second round finds both rows in place. It must succeed with the same count, so an import
  // can be repeated without creating duplicates.
  for (int round = 0; round < 2; ++round) {
    const RawReply imported = rpc(http, "import_parish_data", {{"p_parish_id", "pb"}, {"p_dump", dump}});
    ASSERT_EQ(imported.status, 200) << imported.body.toStdString();
    EXPECT_EQ(imported.json()["records_imported"], 2);
  }
  // b1 has the new name, n1 has landed in pb, and a1 of the other parish is as before.
  EXPECT_EQ(rows(QStringLiteral("SELECT id, parish_id, baptized_first_name AS first_name FROM baptisms ORDER BY id")),
            Json::parse(R"([{"id":"a1","parish_id":"pa","first_name":"Anna"},{"id":"b1","parish_id":"pb","first_name":"Bartłomiej"},
                           {"id":"n1","parish_id":"pb","first_name":"Nowa"}])"));
  // One snapshot for each of the two rounds.
  EXPECT_EQ(rows(QStringLiteral("SELECT count(*) AS n FROM parish_daily_backups WHERE parish_id = 'pb' AND created_by LIKE 'pre_import%'"))[0]["n"], 2);

  // A member pointing at another parish's family, and dumps of the wrong shape.
  LocalBackend::shared().sql(QStringLiteral("INSERT INTO families (id, parish_id) VALUES ('fa', 'pa')"));
  // The expected status tells the two kinds apart: 403 for data of another parish, 400 for a dump
  // that cannot be used at all.
  struct Bad {
    const char *what;
    Json dump;
    int status;
  };
  // The first dump names no parish. Its member m1 points to the family fa, which is pa's, so
  // ownership has to be checked through that reference. The operators table is a real one, but it
  // is not part of a parish's data, so a dump may not address it.
  const Bad bad[] = {
      {"foreign family", Json{{"version", "1.0"}, {"tables", Json::array({Json{{"name", "family_members"}, {"rows", Json::array({Json{{"id", "m1"}, {"family_id", "fa"}}})}}})}}, 403},
      {"unknown table", Json{{"version", "1.0"}, {"tables", Json::array({Json{{"name", "operators"}, {"rows", Json::array()}}})}}, 400},
      {"no version", Json{{"tables", Json::array()}}, 400},
      {"row without id", Json{{"version", "1.0"}, {"tables", Json::array({Json{{"name", "baptisms"}, {"rows", Json::array({Json{{"baptized_first_name", "X"}}})}}})}}, 400},
  };
  for (const Bad &b : bad) EXPECT_EQ(rpc(http, "import_parish_data", {{"p_parish_id", "pb"}, {"p_dump", b.dump}}).status, b.status) << b.what;
  // The foreign member was not stored before the refusal.
  EXPECT_EQ(rows(QStringLiteral("SELECT count(*) AS n FROM family_members"))[0]["n"], 0);
}

// Goes through the operations that change a parish's standing. For each it checks the rows
// afterwards and, where there is one, the case that must be refused without effect.
TEST_F(OperatorConsole, TransferAssignmentDetailsAndClaimChangeWhatTheySay) {
  auto &backend = LocalBackend::shared();
  RawHttp http(operatorToken);
  // Transfer: the new account becomes the owner, the old one loses the parish.
  EXPECT_EQ(rpc(http, "transfer_parish_ownership", {{"p_parish_id", "pa"}, {"p_new_user_email", "nobody@example.org"}}).status, 400);
  const RawReply moved = rpc(http, "transfer_parish_ownership", {{"p_parish_id", "pa"}, {"p_new_user_email", "  Stranger@Example.org "}});
  ASSERT_EQ(moved.status, 200) << moved.body.toStdString();
  EXPECT_EQ(moved.json()["previous_owner_email"], "office@example.org");
  // The list has a single entry, so the new owner is added and the old grant is gone. The id is
  // cast to text to match user_id.
  EXPECT_EQ(backend.sql(QStringLiteral("SELECT u.email FROM user_parish_permissions p JOIN auth.users u ON u.id::text = p.user_id "
                                       "WHERE p.parish_id = 'pa'")),
            Json::parse(R"([{"email":"stranger@example.org"}])"));
  // The office user's existing token sees nothing any more, so the loss takes effect without a new
  // sign-in.
  EXPECT_EQ(RawHttp(officeToken).get(QStringLiteral("/rest/v1/parish_configurations?id=eq.pa")).json().size(), 0u);

  // Assignment replaces the diocese's set: an unticked parish leaves it.
  parishConfig(QStringLiteral("pc"), QStringLiteral("Parafia C"), QStringLiteral("diocese"), QStringLiteral("' Diecezja Płocka '"));
  // The set is now pa alone. pc was stored with spaces around the same diocese, and it is still
  // recognised as a member and removed, which gives the count of 1.
  const RawReply assigned = action(http, {{"action", "assign-parishes-to-diocese"}, {"diocese", "Diecezja Płocka"}, {"parish_ids", {"pa"}}});
  ASSERT_EQ(assigned.status, 200) << assigned.body.toStdString();
  EXPECT_EQ(assigned.json()["removed_count"], 1);
  // pb never had a diocese and keeps its null, while the one of pc is cleared to null.
  EXPECT_EQ(rows(QStringLiteral("SELECT id, diocese FROM parish_configurations ORDER BY id")),
            Json::parse(R"([{"id":"pa","diocese":"Diecezja Płocka"},{"id":"pb","diocese":null},{"id":"pc","diocese":null}])"));
  // One unknown id refuses the whole list, and the next line shows that pa has kept its
  // assignment.
  EXPECT_EQ(action(http, {{"action", "assign-parishes-to-diocese"}, {"diocese", "Diecezja Płocka"}, {"parish_ids", {"pa", "missing"}}}).status, 400);
  EXPECT_EQ(rows(QStringLiteral("SELECT diocese FROM parish_configurations WHERE id = 'pa'"))[0]["diocese"], "Diecezja Płocka");

  // Details: a left-out value stays, an empty one clears.
  backend.sql(QStringLiteral("UPDATE parish_configurations SET phone_number = '123', deanery = 'Dekanat I' WHERE id = 'pa'"));
  // Three cases in one call: the name is trimmed and stored, the empty phone number becomes null,
  // and the deanery is not mentioned and stays.
  ASSERT_EQ(rpc(http, "admin_update_parish_details", {{"p_parish_id", "pa"}, {"p_name", " Nowa nazwa "}, {"p_phone", ""}}).status, 200);
  EXPECT_EQ(rows(QStringLiteral("SELECT name, phone_number, deanery FROM parish_configurations WHERE id = 'pa'")),
            Json::parse(R"([{"name":"Nowa nazwa","phone_number":null,"deanery":"Dekanat I"}])"));
  // A name cannot be cleared in this way: after trimming nothing is left of it, and the call is
  // refused.
  EXPECT_EQ(rpc(http, "admin_update_parish_details", {{"p_parish_id", "pa"}, {"p_name", "  "}}).status, 400);

  // Claim release, by the directory entry or by its registered parish.
  backend.sql(QStringLiteral("INSERT INTO parishes_directory (id, name, is_sarvel_active, registered_parish_id) VALUES ('d1', 'A', true, 'pa')"));
  // The entry's own id is d1. The request passes pa, the parish registered in it, and that finds
  // the entry too.
  const RawReply unlocked = rpc(http, "unlock_parish_claim", {{"p_directory_id", "pa"}});
  ASSERT_EQ(unlocked.status, 200);
  // Both fields are reset together; an inactive entry that still named its parish would contradict
  // itself.
  EXPECT_EQ(rows(QStringLiteral("SELECT is_sarvel_active, registered_parish_id FROM parishes_directory")),
            Json::parse(R"([{"is_sarvel_active":false,"registered_parish_id":null}])"));
  EXPECT_EQ(rpc(http, "unlock_parish_claim", {{"p_directory_id", "nowhere"}}).status, 400);
}

// Follows a new account from the operator's request to the user's first password change. The mark
// that demands this change lives in the app metadata, and the test tries the ways in which a user
// might remove it.
TEST_F(OperatorConsole, AccountsAreCreatedByTheFunctionWithAFixedRoleAndAPasswordRule) {
  RawHttp http(operatorToken);
  // Only the address, the password and the role vary. The parish in the metadata is the one the
  // new account is to own.
  auto create = [&](const char *email, const char *password, const char *role) {
    return action(http, {{"action", "create-account"}, {"email", email}, {"password", password}, {"role", role},
                         {"name", "Ks. Jan Nowak"}, {"metadata", {{"parish_id", "pb"}, {"diocese", "Diecezja Płocka"}}}});
  };
  // The status tells the reasons apart: 422 for the password, 400 for the role and 409 for an
  // address that is taken.
  struct Refused {
    const char *what;
    const char *email, *password, *role;
    int status;
  };
  // The password must have eight characters that count. The third one is nine characters long, but
  // without the spaces around it only five remain.
  const Refused refused[] = {{"seven characters", "a@example.org", "Abcdef1", "pastor", 422},
                             {"eight spaces", "a@example.org", "        ", "pastor", 422},
                             {"spaces around too few characters", "a@example.org", "  Ab1cd  ", "pastor", 422},
                             {"a role outside the list", "a@example.org", "Haslo-1234", "superadmin", 400},
                             {"an address in use", "office@example.org", "Haslo-1234", "pastor", 409}};
  for (const Refused &r : refused) EXPECT_EQ(create(r.email, r.password, r.role).status, r.status) << r.what;
  // None of the refused attempts has left an account behind.
  EXPECT_EQ(rows(QStringLiteral("SELECT count(*) AS n FROM auth.users WHERE email = 'a@example.org'"))[0]["n"], 0);

  // The address has leading spaces and capitals. The query below looks for the trimmed, lower-case
  // form, so it must have been stored like that.
  const RawReply made = create("  Nowy.Proboszcz@Example.org", "Haslo-1234", "pastor");
  ASSERT_EQ(made.status, 200) << made.body.toStdString();
  EXPECT_EQ(made.json()["status"], "success");
  // A function and not a value, because the account is read again after each later step. The ->>
  // operator returns text, so a true value in the JSON arrives as the string "true".
  const auto account = [] {
    return rows(QStringLiteral("SELECT id::text AS id, raw_app_meta_data ->> 'role' AS role, "
                               "raw_app_meta_data ->> 'must_change_password' AS change, "
                               "raw_user_meta_data ->> 'must_change_password' AS own FROM auth.users "
                               "WHERE email = 'nowy.proboszcz@example.org'"));
  };
  const Json user = account();
  ASSERT_EQ(user.size(), 1u);
  EXPECT_EQ(user[0]["role"], "pastor");
  EXPECT_EQ(user[0]["change"], "true") << "the password change at first sign-in, where the account cannot edit it";
  // The mark is not copied into the user's own metadata, which the user can edit.
  EXPECT_TRUE(user[0]["own"].is_null());
  // The grant comes from the parish_id in the metadata of the request and makes the new account
  // the owner.
  EXPECT_EQ(rows(QStringLiteral("SELECT parish_id, permission_level FROM user_parish_permissions WHERE user_id = '%1'")
                     .arg(QString::fromStdString(user[0]["id"].get<std::string>()))),
            Json::parse(R"([{"parish_id":"pb","permission_level":"owner"}])"));
  // The new account signs in with the operator's password; only a change of
  // its password lifts the mark, not an edit of its metadata, nor the same
  // password again.
  const Json session = signIn(QStringLiteral("nowy.proboszcz@example.org"), QStringLiteral("Haslo-1234"));
  ASSERT_TRUE(session.contains("access_token"));
  // Here the value is a JSON boolean, not the text that the query above gives.
  EXPECT_EQ(session["user"]["app_metadata"]["must_change_password"], true);
  RawHttp own(QString::fromStdString(session["access_token"].get<std::string>()));
  // The request is accepted, as users may edit their own metadata, but it writes to the other
  // place and leaves the mark alone.
  EXPECT_EQ(own.send("PUT", QStringLiteral("/auth/v1/user"), R"({"data":{"must_change_password":false}})").status, 200);
  const RawReply same = own.send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"Haslo-1234"})");
  // Accepting the old password as the new one would lift the mark while the operator still knows
  // the password.
  EXPECT_EQ(same.status, 422);
  EXPECT_EQ(same.json()["error_code"], "same_password");
  // Still set after both attempts.
  EXPECT_EQ(account()[0]["change"], "true");
  const RawReply changed = own.send("PUT", QStringLiteral("/auth/v1/user"), R"({"password":"Wlasne-Haslo-5"})");
  ASSERT_EQ(changed.status, 200) << changed.body.toStdString();
  // The key is removed and not set to false, so a client can test for its presence.
  EXPECT_FALSE(changed.json()["app_metadata"].contains("must_change_password"));
  EXPECT_TRUE(account()[0]["change"].is_null());
  // Lifting the mark must not rewrite the rest of the app metadata; the role next to it is still
  // there.
  EXPECT_EQ(account()[0]["role"], "pastor");
  EXPECT_FALSE(signIn(QStringLiteral("nowy.proboszcz@example.org"), QStringLiteral("Wlasne-Haslo-5"))["user"]["app_metadata"]
                   .contains("must_change_password"));

  // The record step alone cannot grant an existing account a parish.
  const QString office = QString::fromStdString(rows(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'office@example.org'"))[0]["id"].get<std::string>());
  // The caller is a real operator and both the account and the parish exist, so the refusal is
  // about the step itself: it completes a new account and is no way to hand out grants.
  EXPECT_NE(rpc(http, "admin_create_account", {{"p_user_id", office.toStdString()}, {"p_email", "office@example.org"}, {"p_role", "pastor"},
                                               {"p_name", "X"}, {"p_metadata", {{"parish_id", "pb"}}}}).status, 200);
  // The auth service's admin side takes the service key only.
  EXPECT_EQ(http.post(QStringLiteral("/auth/v1/admin/users"), Json{{"email", "z@example.org"}, {"password", "Haslo-1234"}}).status, 403);
}

// Covers the upkeep across all parishes: snapshots for everyone, removal of expired ones,
// archiving of abandoned parishes, and the handling of incidents.
TEST_F(OperatorConsole, SnapshotsOfAllParishesPurgeTheExpiredAndCleanupArchivesOnlyEmptyOldParishes) {
  auto &backend = LocalBackend::shared();
  parishConfig(QStringLiteral("pc"), QStringLiteral("Pusta"));
  baptism(QStringLiteral("b1"), QStringLiteral("pb"), QStringLiteral("Jan"));
  // Already a day past its expiry, and the only one that the purge may take.
  backend.sql(QStringLiteral("INSERT INTO parish_daily_backups (id, parish_id, expires_at) VALUES ('old', 'pa', now() - interval '1 day')"));
  RawHttp http(operatorToken);
  const Json all = rpc(http, "create_all_parish_snapshots", {{"p_caller", "x"}}).json();
  // Three parishes are handled and the one expired snapshot goes. The parentheses around the
  // expected value keep the macro from splitting it at its commas.
  EXPECT_EQ(all, (Json{{"total_processed", 3}, {"purged_expired_count", 1}}));
  // The call before has already purged, and the snapshots it made have not expired, so nothing is
  // left to remove.
  EXPECT_EQ(rpc(http, "purge_expired_daily_backups").json(), 0);

  // Backdated past the server's own clock stamp.
  backend.sql(QStringLiteral("ALTER TABLE parish_configurations DISABLE TRIGGER USER"));
  // pb and pc now look untouched for 40 days, while pa keeps its recent date.
  backend.sql(QStringLiteral("UPDATE parish_configurations SET updated_at = now() - interval '40 days' WHERE id IN ('pb', 'pc')"));
  // The change applies to the table itself and outlives this test's rows, so the triggers must be
  // switched on again for whatever runs next.
  backend.sql(QStringLiteral("ALTER TABLE parish_configurations ENABLE TRIGGER USER"));
  const Json cleaned = rpc(http, "admin_cleanup_empty_parishes").json();
  EXPECT_EQ(cleaned["purged_count"], 1);  // pa was touched lately, pb has a record
  // The parish is marked as deleted and its row remains, so archiving can be undone.
  EXPECT_EQ(rows(QStringLiteral("SELECT id FROM parish_configurations WHERE is_deleted")), Json::parse(R"([{"id":"pc"}])"));

  // Incidents: listed newest first, resolved by the caller.
  backend.sql(QStringLiteral("INSERT INTO system_incidents (id, parish_id, title, created_at) VALUES ('i1', 'pa', 'Stary', now() - interval '1 hour'), ('i2', 'pa', 'Nowy', now())"));
  const Json incidents = action(http, {{"action", "get-parish-incidents"}, {"parish_id", "pa"}}).json()["incidents"];
  ASSERT_EQ(incidents.size(), 2u);
  // i2 was inserted second but is the newer one, so the order comes from the creation time.
  EXPECT_EQ(incidents[0]["id"], "i2");
  ASSERT_EQ(action(http, {{"action", "resolve-incident"}, {"incident_id", "i1"}}).status, 200);
  // The request carries only the incident's id. The name of the resolver therefore comes from the
  // operator's session.
  EXPECT_EQ(rows(QStringLiteral("SELECT resolved, resolved_by FROM system_incidents WHERE id = 'i1'")),
            Json::parse(R"([{"resolved":true,"resolved_by":"op@sarvel.example"}])"));
  // An incident that does not exist is reported as an error instead of passing as a success that
  // changed nothing.
  EXPECT_EQ(action(http, {{"action", "resolve-incident"}, {"incident_id", "none"}}).status, 400);
  // An action name that is not known is refused, even for an operator.
  EXPECT_EQ(action(http, {{"action", "drop-everything"}}).status, 400);
}

}  // namespace
}  // namespace sarvel::test
