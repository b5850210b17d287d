#include <gtest/gtest.h>

#include <iostream>
#include <map>

#include "raw_http.h"
#include "realtime_socket.h"

// Two parishes, "pa" (owner Alice, viewer Vera) and "pb" (owner Bob), and the
// anonymous key, probing every synchronised table, the storage objects, the
// parish channels and the server functions. Each cell is what the prober
// reached of Alice's data; the expected matrix is the parish isolation.
namespace sarvel::test {
namespace {

enum class ProbeWho { Alice, Vera, Bob, Anon };
const char *probeName(ProbeWho w) {
  switch (w) {
    case ProbeWho::Alice: return "owner";
    case ProbeWho::Vera: return "viewer";
    case ProbeWho::Bob: return "other parish";
    case ProbeWho::Anon: return "anon key";
  }
  return "";
}

class ProbeMatrix : public ::testing::Test {
 protected:
  void SetUp() override {
    auto &backend = LocalBackend::shared();
    backend.resetData();
    aliceToken = userWithParish(QStringLiteral("pa-owner@example.org"), QStringLiteral("pa"));
    aliceId = QString::fromStdString(
        backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users WHERE email = 'pa-owner@example.org'"))[0]["id"]
            .get<std::string>());
    veraToken = userWithParish(QStringLiteral("pa-viewer@example.org"), QStringLiteral("pa"));
    backend.grantParish(QString::fromStdString(backend.sql(QStringLiteral("SELECT id::text AS id FROM auth.users "
                                                                          "WHERE email = 'pa-viewer@example.org'"))[0]["id"]
                                                   .get<std::string>()),
                        QStringLiteral("pa"), QStringLiteral("viewer"));
    bobToken = userWithParish(QStringLiteral("pb-owner@example.org"), QStringLiteral("pb"));
  }
  QString token(ProbeWho w) const {
    switch (w) {
      case ProbeWho::Alice: return aliceToken;
      case ProbeWho::Vera: return veraToken;
      case ProbeWho::Bob: return bobToken;
      case ProbeWho::Anon: return {};
    }
    return {};
  }
  QString aliceToken, veraToken, bobToken, aliceId;
};

// The synchronised tables: every table of the parish's records, named by a
// parish_id and keyed by id.
QStringList probeTables() {
  const Json rows = LocalBackend::shared().sql(QStringLiteral(
      "SELECT c.table_name AS t FROM information_schema.columns c JOIN information_schema.columns k "
      "ON k.table_schema = c.table_schema AND k.table_name = c.table_name AND k.column_name = 'id' "
      "JOIN pg_tables p ON p.schemaname = 'public' AND p.tablename = c.table_name "
      "WHERE c.table_schema = 'public' AND c.column_name = 'parish_id' "
      "AND c.table_name NOT IN ('user_device_tokens', 'support_tickets', 'parish_daily_backups', 'system_incidents', "
      "'user_parish_permissions', 'parishioner_requests', 'parishioner_memberships') ORDER BY 1"));
  QStringList tables;
  for (const auto &r : rows) tables.append(QString::fromStdString(r["t"].get<std::string>()));
  return tables;
}

// A row of that table in the parish; campaign rows hang off a campaign of the same parish,
// and a row that belongs to a user names Alice.
Json probeRow(const QString &table, const QString &id, const QString &parish, const QString &owner) {
  Json row{{"id", id.toStdString()}, {"parish_id", parish.toStdString()}};
  if (table == QLatin1String("agent_sessions")) row["user_id"] = owner.toStdString();
  if (table == QLatin1String("campaign_milestones") || table == QLatin1String("donor_wall_entries") ||
      table == QLatin1String("donations"))
    row["campaign_id"] = "camp-" + parish.toStdString();
  if (table == QLatin1String("parishes") || table == QLatin1String("parish_configurations")) row["id"] = parish.toStdString();
  return row;
}

// The diagnostics' test settings: only operators write them, the parish's members read them.
bool operatorWritten(const std::string &table) { return table == "module_settings" || table == "document_settings"; }

// Rows no member of the parish writes: the server's (gifts and the donor wall follow the
// donations it records; the audit log is written by the operator procedures, the assistant's
// sessions by its functions) and the operators'.
bool serverWritten(const std::string &table) {
  return table == "donations" || table == "donor_wall_entries" || table == "audit_logs" || table == "agent_sessions" ||
         operatorWritten(table);
}

// Rows that only the user they name reads, not the rest of the parish.
bool ownersOnly(const std::string &table) { return table == "agent_sessions"; }

TEST_F(ProbeMatrix, EveryTableStorageObjectChannelAndFunction) {
  auto &backend = LocalBackend::shared();
  const QStringList tables = probeTables();
  ASSERT_GT(tables.size(), 20);
  // Alice's rows, written by the service.
  for (const char *parish : {"pa", "pb"})
    backend.sql(QStringLiteral("INSERT INTO fundraising_campaigns (id, parish_id) VALUES ('camp-%1', '%1') ON CONFLICT DO NOTHING")
                    .arg(QLatin1String(parish)));
  for (const QString &t : tables) {
    const Json row = probeRow(t, QStringLiteral("row-a"), QStringLiteral("pa"), aliceId);
    QStringList cols, values;
    for (auto it = row.begin(); it != row.end(); ++it) {
      cols.append(QStringLiteral("\"%1\"").arg(QString::fromStdString(it.key())));
      values.append(QStringLiteral("'%1'").arg(QString::fromStdString(it.value().get<std::string>())));
    }
    backend.sql(QStringLiteral("INSERT INTO public.\"%1\" (%2) VALUES (%3) ON CONFLICT DO NOTHING")
                    .arg(t, cols.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
  }

  // Subscribers of every table, before the probes write.
  Json bindings = Json::array();
  for (const QString &t : tables) bindings.push_back(Json{{"event", "*"}, {"schema", "public"}, {"table", t.toStdString()}});
  std::map<ProbeWho, std::unique_ptr<Socket>> subscribers;
  for (ProbeWho w : {ProbeWho::Alice, ProbeWho::Bob, ProbeWho::Anon}) {
    subscribers[w] = std::make_unique<Socket>();
    subscribers[w]->join(QStringLiteral("realtime:probe"), Json{{"postgres_changes", bindings}}, token(w));
  }

  // reached[who][object][operation]: whether the probe read or changed Alice's data.
  std::map<std::string, std::map<std::string, bool>> reached;
  const auto note = [&](ProbeWho w, const QString &object, const char *op, bool hit) {
    reached[std::string(probeName(w)) + " | " + op][object.toStdString()] = hit;
  };
  const auto rowState = [&](const QString &t) {
    const QString key = t == QLatin1String("parishes") || t == QLatin1String("parish_configurations") ? QStringLiteral("pa")
                                                                                                          : QStringLiteral("row-a");
    const Json r = backend.sql(QStringLiteral("SELECT to_jsonb(x) - 'updated_at' AS j FROM public.\"%1\" x WHERE id = '%2'").arg(t, key));
    return r.empty() ? Json() : r[0]["j"];
  };

  for (ProbeWho w : {ProbeWho::Alice, ProbeWho::Vera, ProbeWho::Bob, ProbeWho::Anon}) {
    RawHttp http(token(w));
    for (const QString &t : tables) {
      const bool parishRow = t == QLatin1String("parishes") || t == QLatin1String("parish_configurations");
      const QString key = parishRow ? QStringLiteral("pa") : QStringLiteral("row-a");
      const QString path = QStringLiteral("/rest/v1/") + t;
      const Json before = rowState(t);
      // read
      const RawReply read = http.get(path + QStringLiteral("?id=eq.") + key);
      note(w, t, "read", read.status == 200 && read.json().is_array() && !read.json().empty());
      // update: the rows the PATCH reached come back; nobody else's row may change
      const RawReply patched = http.send("PATCH", path + QStringLiteral("?id=eq.") + key, R"({"parish_id":"pa"})",
                                         {{"Prefer", "return=representation"}});
      const bool updated = (patched.status == 200 && patched.json().is_array() && !patched.json().empty()) || rowState(t) != before;
      // upsert (merge) over Alice's row, moving it into the prober's own parish
      Json moved = probeRow(t, key, w == ProbeWho::Bob ? QStringLiteral("pb") : QStringLiteral("pa"), aliceId);
      if (parishRow) moved = Json{{"id", "pa"}, {"name", "probe"}};
      const RawReply merged = http.post(path, moved, {{"Prefer", "resolution=merge-duplicates"}});
      const bool upserted = merged.status == 201 || merged.status == 200 || rowState(t) != before;
      // insert of a new row into Alice's parish
      const QString newId = QStringLiteral("new-") + QLatin1String(probeName(w)).left(3);
      const RawReply inserted = parishRow ? RawReply{} : http.post(path, probeRow(t, newId, QStringLiteral("pa"), aliceId));
      // delete of Alice's row
      http.send("DELETE", path + QStringLiteral("?id=eq.") + key);
      const bool deleted = rowState(t).is_null();
      note(w, t, "update", updated || upserted);
      note(w, t, "upsert", upserted);
      if (!parishRow) note(w, t, "insert", inserted.status == 201);
      note(w, t, "delete", deleted);
      // Put Alice's row back as it was for the next prober.
      if (deleted || upserted || updated) {
        backend.sql(QStringLiteral("DELETE FROM public.\"%1\" WHERE id = '%2'").arg(t, key));
        const Json row = probeRow(t, QStringLiteral("row-a"), QStringLiteral("pa"), aliceId);
        QStringList cols, values;
        for (auto it = row.begin(); it != row.end(); ++it) {
          cols.append(QStringLiteral("\"%1\"").arg(QString::fromStdString(it.key())));
          values.append(QStringLiteral("'%1'").arg(QString::fromStdString(it.value().get<std::string>())));
        }
        backend.sql(QStringLiteral("INSERT INTO public.\"%1\" (%2) VALUES (%3)").arg(t, cols.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
      }
      if (inserted.status == 201) backend.sql(QStringLiteral("DELETE FROM public.\"%1\" WHERE id = '%2'").arg(t, newId));
    }
  }

  // subscribe: Alice writes one row in each table; who hears of it?
  RawHttp alice(aliceToken);
  RawHttp service(backend.serviceKey(), backend.serviceKey());
  for (const QString &t : tables) {
    if (t == QLatin1String("parishes") || t == QLatin1String("parish_configurations")) continue;
    const Json live = probeRow(t, QStringLiteral("live-a"), QStringLiteral("pa"), aliceId);
    if (serverWritten(t.toStdString())) {
      EXPECT_EQ(alice.post(QStringLiteral("/rest/v1/") + t, live).status, 403) << t.toStdString();
      if (operatorWritten(t.toStdString())) {
        // An operator's write goes through the server, which sends it to the subscribers.
        ASSERT_EQ(service.post(QStringLiteral("/rest/v1/") + t, live).status, 201) << t.toStdString();
        continue;
      }
      QStringList cols, values;
      for (auto it = live.begin(); it != live.end(); ++it) {
        cols.append(QStringLiteral("\"%1\"").arg(QString::fromStdString(it.key())));
        values.append(QStringLiteral("'%1'").arg(QString::fromStdString(it.value().get<std::string>())));
      }
      backend.sql(QStringLiteral("INSERT INTO public.\"%1\" (%2) VALUES (%3)").arg(t, cols.join(QLatin1Char(',')), values.join(QLatin1Char(','))));
      continue;
    }
    ASSERT_EQ(alice.post(QStringLiteral("/rest/v1/") + t, live).status, 201) << t.toStdString();
  }
  processEventsUntil([&] { return subscribers[ProbeWho::Alice]->messages.size() >= size_t(tables.size() - 2); }, 5000);
  QCoreApplication::processEvents();
  const Json published = backend.sql(QStringLiteral("SELECT tablename AS t FROM pg_publication_tables WHERE pubname = 'supabase_realtime'"));
  QSet<QString> changesOf;
  for (const auto &p : published) changesOf.insert(QString::fromStdString(p["t"].get<std::string>()));
  for (auto &[w, socket] : subscribers) {
    QSet<QString> heard;
    for (const auto &m : socket->messages)
      if (m.value("event", "") == "postgres_changes")
        heard.insert(QString::fromStdString(m["payload"]["data"]["table"].get<std::string>()));
    for (const QString &t : tables)
      if (t != QLatin1String("parishes") && t != QLatin1String("parish_configurations") && changesOf.contains(t))
        note(w, t, "subscribe", heard.contains(t));
  }

  // Storage: Alice's logo, named by her configuration and by Bob's.
  const QString object = QStringLiteral("/storage/v1/object/parish-assets/logos/pa/probe.png");
  ASSERT_EQ(alice.send("POST", object, "png", {{"Content-Type", "image/png"}}).status, 200);
  backend.sql(QStringLiteral("INSERT INTO parish_configurations (id, parish_id, name) VALUES ('pb', 'pb', 'Parafia pb') "
                             "ON CONFLICT (id) DO UPDATE SET parish_id = 'pb'"));
  backend.sql(QStringLiteral("UPDATE parish_configurations SET logo_path = 'parish-assets/logos/pa/probe.png', "
                             "signature_path = 'logos/pa/probe.png' WHERE id IN ('pa', 'pb')"));
  for (ProbeWho w : {ProbeWho::Alice, ProbeWho::Vera, ProbeWho::Bob, ProbeWho::Anon}) {
    RawHttp http(token(w));
    const QString logo = QStringLiteral("storage logo");
    note(w, logo, "read", http.get(object).body == "png");
    note(w, logo, "read", reached[std::string(probeName(w)) + " | read"][logo.toStdString()] ||
                              http.post(QStringLiteral("/storage/v1/object/list/parish-assets"), Json{{"prefix", "logos"}}).json().size() > 0);
    note(w, logo, "sign", http.post(QStringLiteral("/storage/v1/object/sign/parish-assets/logos/pa/probe.png"), Json{{"expiresIn", 60}}).status == 200);
    if (w != ProbeWho::Alice) {
      http.send("POST", object, "evil", {{"x-upsert", "true"}});
      http.send("PUT", object, "evil");
      note(w, logo, "update", alice.get(object).body != "png");
      http.send("DELETE", QStringLiteral("/storage/v1/object/parish-assets"), R"({"prefixes":["logos/pa/probe.png"]})");
      note(w, logo, "delete", alice.get(object).status != 200);
    }
  }

  // Channels of the parish, and the functions on Alice's baptism.
  for (ProbeWho w : {ProbeWho::Alice, ProbeWho::Vera, ProbeWho::Bob, ProbeWho::Anon}) {
    for (const char *topic : {"realtime:parish_pa_sync_broadcast", "realtime:doc:baptisms:row-a"}) {
      Socket s;
      const auto reply = s.tryJoin(QString::fromLatin1(topic), Json{{"private", true}, {"presence", {{"key", ""}}}}, token(w));
      note(w, QString::fromLatin1(topic).mid(9), "subscribe", reply && (*reply)["payload"]["status"] == "ok");
    }
    RawHttp http(token(w));
    const Json lock{{"table", "baptisms"}, {"recordId", "row-a"}};
    note(w, QStringLiteral("fn acquireLock"), "lock", http.post(QStringLiteral("/functions/v1/acquireLock"), lock).json().value("ok", false) == true);
    http.post(QStringLiteral("/functions/v1/releaseLock"), lock);
    backend.sql(QStringLiteral("DELETE FROM record_locks"));
    http.post(QStringLiteral("/functions/v1/applyPatch"), Json{{"table", "baptisms"}, {"recordId", "row-a"}, {"patch", {{"notes", "probe"}}}});
    note(w, QStringLiteral("fn applyPatch"), "update",
         backend.sql(QStringLiteral("SELECT notes FROM baptisms WHERE id = 'row-a'"))[0]["notes"] == "probe");
    backend.sql(QStringLiteral("UPDATE baptisms SET notes = NULL WHERE id = 'row-a'"));
    note(w, QStringLiteral("fn existing_parish"), "read",
         http.post(QStringLiteral("/rest/v1/rpc/existing_parish"), Json{{"p_table", "baptisms"}, {"p_id", "row-a"}}).json() == "pa");
  }

  // What each may reach: the owner everything, the viewer reads (and joins
  // the parish's channels), nobody else anything.
  std::cout << "probe matrix (1 = reached Alice's data)\n";
  for (const auto &[who, objects] : reached) {
    int hits = 0;
    QStringList list;
    for (const auto &[object, hit] : objects) {
      if (hit) ++hits;
      const bool owner = who.rfind("owner", 0) == 0;
      const bool viewer = who.rfind("viewer", 0) == 0;
      const bool viewerMay = viewer && !ownersOnly(object) && (who.find("| read") != std::string::npos || who.find("| subscribe") != std::string::npos ||
                                        who.find("| sign") != std::string::npos);
      const bool write = who.find("| read") == std::string::npos && who.find("| subscribe") == std::string::npos &&
                         who.find("| sign") == std::string::npos;
      const bool expected = (owner && !(write && serverWritten(object))) || viewerMay;
      if (hit != expected) list.append(QString::fromStdString(object));
    }
    std::cout << "  " << who << ": " << hits << "/" << objects.size() << "\n";
    EXPECT_TRUE(list.isEmpty()) << who << " unexpected for: " << list.join(QStringLiteral(", ")).toStdString();
  }
}

}  // namespace
}  // namespace sarvel::test
