/*
 * Supplies fixed records, clients and outbox readers that the tests here combine with a real local
 * database. A test builds a configuration or a priest, passes it to a data source or repository,
 * then reads the queued change back through outboxOf and compares its field names with keysOf.
 * offlineClient restores a signed-in user from a session written beforehand, and restOver puts the
 * REST layer over such a client. The caller keeps the client alive for as long as that layer is in
 * use, because it is handed over as a raw pointer.
 */
#pragma once

// Records, a real local database and back-end clients for the parish data
// tests.

#include <gtest/gtest.h>

#include "support/real_database.h"
#include "app/toolkit/toolkit_test_util.h"
#include "data/local/tables/parish_configurations_table.h"
#include "data/local/tables/priests_table.h"
#include "data/local/tables/sync_outbox_table.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/parish/domain/entities/parish_configuration.h"
#include "core/parish/domain/entities/priest.h"
#include "platform/backend/session.h"
#include "platform/backend/supabase_client.h"

namespace sarvel::test {

// A fixed instant in UTC, so that expected texts such as 2025-03-01T08:00:00.000Z hold in whatever
// time zone the tests run.
inline const QDateTime kCreated = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);

inline ParishConfiguration configuration(const QString &id, const QString &name = QStringLiteral("Parafia św. Anny"),
                                         std::optional<QString> userId = std::nullopt,
                                         const QDateTime &updatedAt = kCreated) {
  return ParishConfiguration({.id = id, .userId = userId, .name = name, .createdAt = kCreated,
                              .updatedAt = updatedAt, .isSynced = false, .isDeleted = false});
}

// The linked account and the synchronisation flag are left at their defaults: null and false.
inline Priest priest(const QString &id, const QString &parishId, const QString &lastName = QStringLiteral("Nowak"),
                     bool isMain = false) {
  return Priest({.id = id, .parishId = parishId, .firstName = QStringLiteral("Jan"), .lastName = lastName,
                 .title = QStringLiteral("ks."), .createdAt = kCreated, .updatedAt = kCreated, .isMain = isMain});
}

// A client holding a session of that user without reaching any server
// (nothing listens on port 9); no session for an empty id.
inline std::shared_ptr<platform::backend::SupabaseClient> offlineClient(const QString &userId = {}) {
  auto storage = std::make_shared<platform::backend::InMemorySessionStorage>();
  if (!userId.isEmpty()) {
    platform::backend::Session session;
    session.accessToken = "a.b.c";
    session.refreshToken = "r";
    // An expiry an hour ahead keeps the restored session current; a refresh could not succeed
    // without a server.
    session.expiresAt = QDateTime::currentSecsSinceEpoch() + 3600;
    session.user = platform::backend::AuthUser::fromJson(Json{{"id", userId.toStdString()}});
    // The session has to be stored before initialize() runs, and under the same key as storageKey
    // below, or the client would start without a user.
    await(storage->write("sarvel.auth.session", json::dump(session.toJson())));
  }
  platform::backend::SupabaseClientOptions options;
  options.sessionStorage = storage;
  options.storageKey = "sarvel.auth.session";
  options.autoRefreshToken = false;
  options.requestTimeoutMs = 2000;
  auto client = std::make_shared<platform::backend::SupabaseClient>("http://127.0.0.1:9", "anon", options);
  await(client->initialize());
  return client;
}

inline std::shared_ptr<SupabasePostgrestApi> restOver(platform::backend::SupabaseClient *client) {
  return std::make_shared<SupabasePostgrestApi>(
      client, []() -> QCoro::Task<QString> { co_return QStringLiteral("device-T"); }, 3000);
}

// The outbox rows of a table: record id, operation and payload.
struct OutboxEntry {
  QString recordId;
  // The state of the entry in the queue, such as "queued". The operation is found in the payload
  // instead, under "_op".
  QString status;
  Json payload;
};
inline std::vector<OutboxEntry> outboxOf(const RealDatabase &real, const QString &table) {
  const auto rows = await(real.db->select(real.db->syncOutbox(), {real.db->syncOutbox().tableNameColumn().eq(table)}));
  std::vector<OutboxEntry> out;
  for (const auto &r : rows) out.push_back({r.recordId, r.status, *json::tryParse(r.payloadJson)});
  return out;
}

// The keys of a JSON object in their order, leaving out the outbox's own.
inline QStringList keysOf(const Json &object) {
  QStringList keys;
  // The order matters to callers, which compare whole lists. An object with id, _op and title
  // gives id, title.
  for (auto it = object.begin(); it != object.end(); ++it)
    if (!QString::fromStdString(it.key()).startsWith(QLatin1Char('_'))) keys << QString::fromStdString(it.key());
  return keys;
}

}  // namespace sarvel::test
