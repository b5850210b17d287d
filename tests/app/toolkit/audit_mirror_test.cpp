/*
 * Runs the audit log and the parish mirror of LocalDataSourceMixins against a real application
 * database and reads the rows back with SQL. Who appears in an audit row depends on the global
 * client set by setSupabaseClient(), so that test swaps the client between writes and clears it at
 * the end. The mirror test calls ensureParishExists() with and without a stored configuration,
 * then again after a change, and compares both rows and log lines.
 */
#include <gtest/gtest.h>

#include "baptism_import_fixture.h"
#include "core/providers/supabase_provider.h"
#include "platform/backend/supabase_client.h"
#include "data/local/tables/parish_configurations_table.h"
#include "platform/backend/session.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// A back-end client holding the session of an earlier run, or none for an
// empty user id (nothing is sent).
std::shared_ptr<platform::backend::SupabaseClient> clientWithSession(const QString &userId, const QString &email) {
  auto storage = std::make_shared<platform::backend::InMemorySessionStorage>();
  platform::backend::Session session;
  session.accessToken = "a.b.c";
  session.refreshToken = "r";
  session.user = platform::backend::AuthUser::fromJson(Json{{"id", userId.toStdString()}, {"email", email.toStdString()}});
  // Written under the same key that options.storageKey names, and before initialize(), so that the
  // client finds the session there. With an empty id the storage stays empty.
  if (!userId.isEmpty()) await(storage->write("sarvel.auth.session", json::dump(session.toJson())));
  platform::backend::SupabaseClientOptions options;
  options.sessionStorage = storage;
  options.storageKey = "sarvel.auth.session";
  auto client = std::make_shared<platform::backend::SupabaseClient>("http://127.0.0.1:9", "anon", options);
  await(client->initialize());
  return client;
}

struct ClientSlot {
  // Clears the global client however the test ends, so it does not carry over into the next one.
  ~ClientSlot() { setSupabaseClient(nullptr); }
};

}  // namespace

TEST(AuditLogWriterDb, WritesWhoChangedWhatIntoAuditLogs) {
  // Holds the clock still, so created_at can be compared with an exact second.
  VirtualTime time;
  RealDatabase real;
  ClientSlot slot;
  LocalDataSourceMixins mixins(real.db, "baptisms");
  // Old values are left out of every call made through this helper, hence the null in the sixth
  // column below.
  auto audit = [&](const QString &action, const QString &record, std::optional<QString> newValues = std::nullopt) {
    await(mixins.logAudit(*real.db, action, "p", record, std::nullopt, newValues));
  };
  audit("delete", "r1");  // before start-up made the client
  setSupabaseClient(clientWithSession(QString(), QString()));
  audit("update", "r2");  // a client without a session
  setSupabaseClient(clientWithSession("u-1", "ks@parafia.pl"));
  audit("create", "r3", QString("{\"actNumber\":\"1\"}"));

  // In SQL, joining text with NULL gives NULL, so columns that may be empty go through coalesce().
  // The rows show three cases: no client gives local-user, a client without a session gives
  // unknown, and a session gives its user id and e-mail.
  EXPECT_EQ(real.column("SELECT user_id || '|' || coalesce(user_email, 'null') || '|' || action || '|' || "
                        "affected_table || '|' || record_id || '|' || coalesce(old_values, 'null') || '|' || "
                        "coalesce(new_values, 'null') FROM audit_logs ORDER BY rowid"),
            (QStringList{"local-user|null|delete|baptisms|r1|null|null", "unknown|null|update|baptisms|r2|null|null",
                         "u-1|ks@parafia.pl|create|baptisms|r3|null|{\"actNumber\":\"1\"}"}));
  EXPECT_EQ(real.column("SELECT created_at FROM audit_logs LIMIT 1"),
            QStringList{QString::number(time.source().now().toSecsSinceEpoch())});
  // fromString() gives a null QUuid for text that is not a UUID.
  EXPECT_FALSE(QUuid::fromString(real.column("SELECT id FROM audit_logs LIMIT 1").value(0)).isNull());

  // A failing insert (the database is gone) leaves no row and no error.
  await(real.db->close());
  EXPECT_TRUE(awaitError(mixins.logAudit(*real.db, "create", "p", "r4")).isEmpty());
  // Puts an open database back in place of the closed one before real is destroyed.
  real.db = local::openAppDatabase("guest");
}

TEST(ParishMirrorDb, CopiesTheConfigurationOrWritesAPlaceholderOnce) {
  LogCapture logs;
  RealDatabase real;
  LocalDataSourceMixins mixins(real.db, "baptisms");
  auto config = local::ParishConfigurationsCompanion();
  config.id = QString("p1");
  config.name = QString::fromUtf8("Parafia św. Anny");
  // An empty city, not a missing one; the mirror turns both into "-".
  config.addressCity = std::optional<QString>(QString(""));
  config.addressPostalCode = std::optional<QString>(QString("00-001"));
  config.phoneNumber = std::optional<QString>(QString("123"));
  await(real.db->insert(real.db->parishConfigurations(), config));
  // A modules column that does not map does not stop the mirror.
  await(real.db->customStatement("UPDATE parish_configurations SET modules_enabled_json = 'x' WHERE id = 'p1'"));

  await(mixins.ensureParishExists(*real.db, "p1"));
  await(mixins.ensureParishExists(*real.db, "unknown"));
  // The e-mail was never set and stays null, while city and postal code fall back to "-". The
  // second parish has no configuration, so even its name is a placeholder.
  EXPECT_EQ(real.column("SELECT id || '|' || name || '|' || city || '|' || postal_code || '|' || "
                        "coalesce(phone_number, 'null') || '|' || coalesce(email, 'null') || '|' || is_synced "
                        "FROM parishes ORDER BY rowid"),
            (QStringList{QString::fromUtf8("p1|Parafia św. Anny|-|00-001|123|null|0"), "unknown|Parafia|-|-|null|null|0"}));
  EXPECT_TRUE(logs.contains("{\"local_mirror\":\"parishes\",\"id\":\"p1\"}"));
  EXPECT_TRUE(logs.contains("{\"local_mirror_fallback\":\"parishes\",\"id\":\"unknown\"}"));

  logs.clear();
  // Makes the source differ from the mirrored row, so an overwrite by the second call would be
  // noticed.
  await(real.db->customStatement("UPDATE parish_configurations SET name = 'Zmieniona'"));
  await(mixins.ensureParishExists(*real.db, "p1"));
  EXPECT_EQ(real.column("SELECT name FROM parishes WHERE id = 'p1'"), QStringList{QString::fromUtf8("Parafia św. Anny")})
      << "a second call changes nothing";
  // Neither the copy nor the fallback is logged again.
  EXPECT_TRUE(logs.lines().isEmpty());
}
