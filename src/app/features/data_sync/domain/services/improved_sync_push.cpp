// The push: the debounced outbox run (pending entries sent table by table
// in chunks, three attempts, row isolation, the marks of what was delivered)
// and the push phase of a full run.

#include "features/data_sync/domain/services/improved_sync_service.h"
#include "features/data_sync/domain/services/improved_sync_engine.h"
#include "core/sync/outbox_delivery.h"
#include "core/sync/outgoing_row.h"

#include "core/registers/register_audit.h"
#include "core/sync/local_record_marks.h"
#include "core/sync/act_number_clash.h"

#include <QNetworkInformation>
#include <QRandomGenerator>
#include <QUuid>
#include <QTimeZone>
#include <algorithm>
#include <coroutine>

#include "core/composition/feature_registry.h"
#include "core/error/exceptions.h"
#include "features/backup/data/quick_backup_service.h"
#include "features/monitoring/data/monitoring_service.h"
#include "core/sync/change_time.h"
#include "core/sync/outbox_backfill.h"
#include "core/sync/outbox_writer.h"
#include "core/sync/sync_schema_mapper.h"
#include "core/utils/test_environment.h"
#include "data/local/app_database_provider.h"
#include "data/local/tables/kind_roles.h"
#include "data/remote/postgrest_api.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"
#include "core/sync/sync_tables.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/codec.h"
#include "platform/sql/connection.h"
#include "platform/sql/sql_error.h"
#include "platform/sql/table_info.h"
#include "platform/system/log.h"
#include <QCoreApplication>
namespace sarvel {

namespace sql = platform::sql;
using namespace sync_engine;

// ---- the debounce and the outbox run ---------------------------------------------------

void ImprovedSyncService::debounceProcessOutbox() {
  // The timer holds a weak pointer, so a pending shot does not keep the service alive. If the
  // service is gone when the shot fires, nothing runs.
  std::weak_ptr<ImprovedSyncService> weak = weak_from_this();
  debounceTimer_.startSingleShot(kDebounceMs, [weak] {
    auto self = weak.lock();
    if (!self) return;
    platform::state::detach([self]() -> QCoro::Task<> {
      try {
        auto running = self->processOutbox();
        co_await running;
      } catch (...) {
        // The next change or run tries again.
      }
    });
  });
}

// Gives the number of records delivered while the caller waited, which is not always its own work.
// If a run under way delivers 40 and the further one 3, the result is 43, and another caller that
// joined the same run counts those 40 as well.
QCoro::Task<qint64> ImprovedSyncService::processOutbox(bool forceBackfill) {
  if (ended()) co_return 0;
  auto self = shared_from_this();
  std::function<QCoro::Task<qint64>()> start = [self, forceBackfill] { return self->runOutbox(forceBackfill); };
  // A run already under way read its entries before this call: what was saved
  // since goes up in one more, so the caller never waits on a run that missed it.
  const bool underWay = outboxRun_.inFlight();
  // inFlight() has to be read before this call: run() itself puts a run in flight, and read
  // afterwards the flag would be true even for a first caller, costing a needless second run.
  auto joined = outboxRun_.run(start);
  qint64 sent = co_await joined;
  // The service may have ended during the wait, so ended() is asked again before anything new
  // starts.
  if (underWay && !ended()) {
    auto again = outboxRun_.run(start);
    sent += co_await again;
  }
  co_return sent;
}

// Builds, for each table, two views of the pending entries: collapsed has one entry per record,
// the last one read, and is what gets sent; byRecord has every entry of the record and is what
// gets marked. With equal priorities, entries A at 10:00, B at 10:01 and A at 10:05 give collapsed
// = [A of 10:05, B] and byRecord[A] with two entries.
QCoro::Task<ImprovedSyncService::OutboxPlan> ImprovedSyncService::readOutboxPlan() {
  auto database = live()->read(appDatabaseProvider);
  // Reading, grouping and collapsing thousands of entries runs on the
  // database worker, so the interface keeps drawing meanwhile.
  auto reading = database->run<OutboxPlan>([](sql::Connection &c) {
    // Entries in 'error' are read again along with the queued ones, which is how a failed entry is
    // retried by a later run. Once retries reaches kMaxRetries the entry stays in the table but is
    // no longer picked up.
    const auto rows = c.select(
        QStringLiteral("SELECT id, table_name, record_id, payload_json, retries, status FROM sync_outbox "
                       "WHERE status IN ('queued', 'error') AND retries < ? ORDER BY priority DESC, created_at ASC"),
        {sql::SqlValue(qint64(kMaxRetries))});
    OutboxPlan plan;
    QHash<QString, std::size_t> tableAt;
    QHash<QString, QHash<QString, std::size_t>> positions;
    for (int i = 0; i < rows.rowCount(); ++i) {
      const auto r = rows.row(i);
      Entry e;
      e.id = engineTextOfCell(r.at(0));
      // A cell of an unexpected type becomes an empty text or zero instead of failing the whole
      // read.
      e.table = r.at(1).isText() ? r.at(1).text() : QString();
      e.recordId = r.at(2).isText() ? r.at(2).text() : engineTextOfCell(r.at(2));
      e.payloadJson = r.at(3).isText() ? r.at(3).text() : QString();
      e.retries = r.at(4).isInteger() ? r.at(4).integer() : 0;
      e.status = r.at(5).isText() ? r.at(5).text() : QString();
      (e.status == QLatin1String("error") ? plan.errors : plan.queued) += 1;
      // Positions are kept as indexes, not pointers or references, because push_back may move the
      // vector's elements.
      auto at = tableAt.find(e.table);
      if (at == tableAt.end()) {
        at = tableAt.insert(e.table, plan.tables.size());
        plan.tables.push_back(OutboxTable{e.table, {}, {}});
      }
      OutboxTable &t = plan.tables[*at];
      auto &position = positions[e.table];
      const auto seen = position.find(e.recordId);
      if (seen == position.end()) {
        position.insert(e.recordId, t.collapsed.size());
        t.collapsed.push_back(e);
      } else {
        // The newer entry takes the place of the earlier one, so the record keeps its position
        // from when it was first seen.
        t.collapsed[*seen] = e;
      }
      // Moved last: the lookups and the copy into collapsed above still need the entry. Its
      // recordId is bound to the key before the move happens in push_back.
      t.byRecord[e.recordId].push_back(std::move(e));
    }
    const auto &order = sync::pushTableOrder();
    // A table missing from the push order ranks 999 and goes last; ranks 3, missing and 0 end up
    // as 0, 3, missing. The sort is stable, so several missing ones keep the order they were first
    // read in. The indexes in tableAt no longer hold after this.
    std::stable_sort(plan.tables.begin(), plan.tables.end(), [&order](const OutboxTable &a, const OutboxTable &b) {
      const qsizetype ia = order.indexOf(a.table), ib = order.indexOf(b.table);
      return (ia < 0 ? 999 : ia) < (ib < 0 ? 999 : ib);
    });
    return plan;
  });
  OutboxPlan plan = co_await reading;
  co_return plan;
}

// Counts again what is left after a run, with the same filter as readOutboxPlan, so entries that
// have used up their retries are not shown as pending. A status with no rows yields no group and
// stays at zero.
QCoro::Task<> ImprovedSyncService::snapshotPending() {
  auto database = live()->read(appDatabaseProvider);
  auto counting = database->customSelect(
      QStringLiteral("SELECT status, COUNT(*) FROM sync_outbox WHERE status IN ('queued', 'error') AND retries < ? "
                     "GROUP BY status"),
      {sql::SqlValue(qint64(kMaxRetries))});
  const auto rows = co_await counting;
  qint64 queued = 0, errors = 0;
  for (int i = 0; i < rows.rowCount(); ++i) {
    const auto r = rows.row(i);
    const qint64 n = r.at(1).isInteger() ? r.at(1).integer() : 0;
    (r.at(0).isText() && r.at(0).text() == QLatin1String("error") ? errors : queued) += n;
  }
  live()->notifier(syncStatusProvider).recordOutboxSnapshot(queued, errors);
}

// One complete run, in an order that matters: the membership answer decides whether to back-fill,
// the back-fill must be finished before the plan is read or its entries would miss this run, and
// the plan is a snapshot, so what is queued after it waits for another run.
QCoro::Task<qint64> ImprovedSyncService::runOutbox(bool forceBackfill) {
  auto self = shared_from_this();
  auto breaker = live()->read(syncCircuitBreakerProvider);
  // With the breaker open the run ends before it touches an entry, so no retries are spent. Under
  // test the breaker is not consulted.
  if (!isTestEnvironment() && breaker->isOpen()) {
    logSync(QStringLiteral("{\"sync\":\"circuit_breaker_open\",\"message\":\"Wstrzymano procesowanie outbox (Circuit "
                           "Breaker OPEN)\"}"));
    co_return 0;
  }
  auto database = live()->read(appDatabaseProvider);
  // The parish's rows go up only once the back end counts the user a member:
  // sent before, they would be refused and spend their retries on a wait.
  QString memberParish;
  // A failed lookup leaves the parish empty. parishMembership then answers "unknown", and nothing
  // is held back on that account.
  try {
    auto resolvingMember = getCurrentParishId();
    memberParish = (co_await resolvingMember).value_or(QString());
  } catch (...) {
  }
  auto asking = parishMembership(memberParish);
  // Three states: true, false and no value for unknown. The comparison with false below holds for
  // a definite "no" alone, so an unanswered question does not stop the push.
  std::optional<bool> member = co_await asking;
  // The key joins user and parish, so an answer for one account or parish is not carried over to
  // another.
  const QString membershipKey = signedInUserId() + QLatin1Char('@') + memberParish;
  if (member == false) awaitedMemberships_.insert(membershipKey);
  // Rows held back meanwhile, and those whose own sending was refused then,
  // are queued at once instead of at the next regular back-fill.
  const bool joined = member == true && awaitedMemberships_.remove(membershipKey);
  const QDateTime now = platform::system::nowUtc();
  // The back-fill runs when forced, when the membership has just been gained, the first time, and
  // then once more than kBackfillIntervalMs has passed since the last one.
  if (forceBackfill || joined || !lastBackfillAt_ || lastBackfillAt_->msecsTo(now) > kBackfillIntervalMs) {
    // Noted before the attempt, so a back-fill that fails also waits out the interval, unless the
    // next run is forced or follows a new membership. Its failure is logged, and the entries
    // already queued are still sent.
    lastBackfillAt_ = now;
    try {
      auto resolving = getCurrentParishId();
      const auto parish = co_await resolving;
      EnginePayloadPreparation prepare = [](const Json &row) { return sync::preparePayloadForSupabase(row); };
      auto filling = backfillOutboxForEngine(database, parish.value_or(QString()), prepare);
      co_await filling;
    } catch (...) {
      const QString text = engineErrorText(std::current_exception());
      logSync(QStringLiteral("{\"sync\":\"backfill_error\",\"message\":%1}").arg(engineQuoted(text)));
    }
  }
  // Housekeeping: readOutboxPlan does not read 'sent' entries, so a failed clean-up changes
  // nothing in this run.
  try {
    auto clearing = database->customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE status = 'sent'"));
    co_await clearing;
  } catch (...) {
  }
  auto reading = readOutboxPlan();
  const OutboxPlan plan = co_await reading;
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  if (plan.tables.empty()) {
    status().recordOutboxSnapshot(0, 0);
    co_return 0;
  }
  status().recordOutboxSnapshot(plan.queued, plan.errors);
  auto resolving = getCurrentParishId();
  const QString parishId = (co_await resolving).value_or(QString());

  qint64 sent = 0;
  bool configurationSent = false, askedAgain = false, heldBack = false, joinedNow = false;
  for (const auto &pending : plan.tables) {
    const QString &table = pending.table;
    // The parish row does not go up through this loop; ensureRemoteParishExists creates it on the
    // back end when it is missing there. Its outbox entries are passed over without being marked.
    if (table == QLatin1String("parishes")) continue;
    // A parish's configuration goes first either way: for a new parish it is
    // what makes the user its owner.
    if (member == false && table != QLatin1String("parish_configurations") &&
        sync::pushTableOrder().contains(table)) {
      // The question is put a second time at most once per run, and only after the configuration's
      // turn, since that is what can change the answer. If the second answer is unknown, member
      // loses its "no" and this table and the later ones are sent.
      if (configurationSent && !askedAgain) {
        askedAgain = true;
        auto askingAgain = parishMembership(memberParish);
        member = co_await askingAgain;
        joinedNow = member == true;
      }
      // Leaves this table and the following ones to the new run started after the loop.
      if (joinedNow) break;
      if (member == false) {
        heldBack = true;
        // Skipped entries are not marked, so they keep their status and retries for a later run.
        continue;
      }
    }
    if (table == QLatin1String("parish_configurations")) configurationSent = true;
    const auto &collapsed = pending.collapsed;
    // Two chunks of a table are out at once: the next one is prepared and
    // sent while the back end stores the last one and its entries are marked.
    // Their records differ, and the next table waits for both.
    std::optional<QCoro::Task<qint64>> inFlight;
    // Keeps the first failure so that the other chunk can still be awaited before it is thrown on.
    std::exception_ptr chunkFailure;
    // Were kChunkSize 100, 250 records would go as 0-99, 100-199 and 200-249. A stored failure
    // stops further chunks from starting.
    for (std::size_t start = 0; start < collapsed.size() && !chunkFailure; start += kChunkSize) {
      const std::size_t end = std::min(collapsed.size(), start + std::size_t(kChunkSize));
      std::vector<Entry> chunk(collapsed.begin() + qsizetype(start), collapsed.begin() + qsizetype(end));
      std::vector<Entry> marked;
      // Takes in the superseded entries of the chunk's records too. Left unmarked, an older entry
      // would be read as pending by the next run and sent over the newer state.
      for (const auto &e : chunk) {
        const auto own = pending.byRecord.constFind(e.recordId);
        if (own != pending.byRecord.cend()) marked.insert(marked.end(), own->begin(), own->end());
      }
      // A QCoro task starts running when it is called, so this chunk is already being sent while
      // the previous one is awaited below.
      auto sending = sendChunk(table, std::move(chunk), std::move(marked), parishId);
      if (inFlight) {
        try {
          sent += co_await *inFlight;
        } catch (...) {
          chunkFailure = std::current_exception();
        }
      }
      // Stored even when the previous chunk has just failed: this one is already out, and the wait
      // after the loop collects it.
      inFlight.emplace(std::move(sending));
    }
    if (inFlight) {
      try {
        sent += co_await *inFlight;
      } catch (...) {
        if (!chunkFailure) chunkFailure = std::current_exception();
      }
    }
    // Ends the run, and later tables are not sent. A failed upsert does not lead here, because
    // sendChunk turns it into marks and a count; this is for exceptions that escape it.
    if (chunkFailure) std::rethrow_exception(chunkFailure);
  }
  if (heldBack)
    logSync(QStringLiteral("{\"sync\":\"membership_pending\",\"parish_id\":%1}").arg(engineQuoted(memberParish)));
  // runOutbox is called directly and not through processOutbox, where this run is still the one in
  // flight and would end up waiting for itself. The new run finds the membership confirmed and its
  // key still in awaitedMemberships_, so it back-fills although it is passed false, and it does
  // not come back to this branch.
  if (joinedNow) {
    // Made a member by its own configuration: the rest goes up now, with
    // whatever was refused before.
    auto rest = runOutbox(false);
    co_return sent + co_await rest;
  }
  try {
    auto snapshot = snapshotPending();
    co_await snapshot;
  } catch (...) {
  }
  co_return sent;
}

// Asks the back end whether the signed-in user has a permission row for the parish. No value means
// the question could not be put or answered: no parish, no user, no client, an ended service or a
// failed request.
QCoro::Task<std::optional<bool>> ImprovedSyncService::parishMembership(QString parishId) {
  const QString userId = signedInUserId();
  if (parishId.isEmpty() || userId.isEmpty() || ended()) co_return std::nullopt;
  const QString key = userId + QLatin1Char('@') + parishId;
  if (confirmedMemberships_.contains(key)) co_return true;
  auto self = shared_from_this();
  std::optional<bool> answer;
  try {
    auto client = live()->read(sync::supabaseProvider);
    if (!client) co_return std::nullopt;
    auto query = client->from(QStringLiteral("user_parish_permissions"));
    // One row is enough, as the answer depends on whether a row exists and not on its content.
    query.select(QStringLiteral("parish_id"))
        .eq(QStringLiteral("user_id"), userId.toStdString())
        .eq(QStringLiteral("parish_id"), parishId.toStdString())
        .limit(1)
        .timeout(SupabasePostgrestApi::safeTimeoutMs());
    auto reading = query.execute();
    const auto response = co_await reading;
    // An empty array is a "no" and an array with a row a "yes"; a reply of another shape leaves
    // the answer unknown.
    if (response.data.is_array()) answer = !response.data.empty();
  } catch (...) {
    // Unknown: the push goes as it would without the question.
  }
  // A "yes" is remembered and spares later requests. A "no" is not, since it may change at any
  // time, and so it is asked again.
  if (answer == true && !ended()) confirmedMemberships_.insert(key);
  co_return answer;
}

// Takes its arguments by value because the coroutine and the job on the database worker can
// outlive the caller's variables.
QCoro::Task<qint64> ImprovedSyncService::markDelivered(QString table, std::vector<Entry> marked,
                                                       sync::Delivery delivery, QString parishId) {
  auto database = live()->read(appDatabaseProvider);
  auto job = database->run<qint64>([table, marked = std::move(marked), delivery = std::move(delivery),
                                    parishId](sql::Connection &c) {
    return sync::markDeliveredOn(c, table, marked, delivery, parishId);
  });
  const qint64 n = co_await job;
  co_return n;
}

// Adds one to the retries of the given entries, all or none: an entry read with 2 is written with
// 3. The count comes from the entry as it was read.
QCoro::Task<> ImprovedSyncService::markFailed(std::vector<Entry> marked) {
  auto database = live()->read(appDatabaseProvider);
  auto job = database->runVoid([marked](sql::Connection &c) {
    c.execute(QStringLiteral("BEGIN;"));
    try {
      // The payload is part of the condition: an entry rewritten with newer content while the old
      // one was being sent does not match, so it keeps its status and retries and goes up with the
      // new content.
      for (const auto &e : marked)
        c.execute(QStringLiteral("UPDATE sync_outbox SET status = 'error', retries = ? WHERE id = ? AND payload_json = ?"),
                  {sql::SqlValue(e.retries + 1), sql::SqlValue(e.id), sql::SqlValue(e.payloadJson)});
      c.execute(QStringLiteral("COMMIT;"));
    } catch (...) {
      // Some errors make the database roll back by itself. A ROLLBACK without a transaction would
      // then fail and hide the original error.
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
      throw;
    }
  });
  co_await job;
}

// Sends one chunk in a single request, up to three times. If that fails, a chunk of one record is
// marked as failed, and a larger one goes to isolateRows so that one bad row does not hold up the
// rest. Returns the number of records delivered.
QCoro::Task<qint64> ImprovedSyncService::sendChunk(QString table, std::vector<Entry> chunk, std::vector<Entry> marked,
                                                   QString parishId) {
  auto self = shared_from_this();
  QStringList sentIds;
  std::vector<Json> payloads = sync::outgoingRowsOf(chunk, table, parishId, sentIds);
  // Nothing to send counts as neither success nor failure, and the entries stay unmarked.
  if (payloads.empty()) co_return 0;
  auto api = live()->read(postgrestApiProvider);
  auto breaker = live()->read(syncCircuitBreakerProvider);
  std::exception_ptr lastError;
  // Marking is part of the attempt: if the rows were stored but the marks failed, the same rows
  // are upserted again. That is why payloads is passed as a copy and kept.
  for (int attemptNo = 1; attemptNo <= 3; ++attemptNo) {
    try {
      auto upserting = api->upsert(table, payloads);
      const UpsertReport report = co_await upserting;
      sync::Delivery delivery = sync::deliveryOf(report, sentIds, chunk);
      // Copied before delivery is moved into markDelivered; the counts below still need both sets.
      const QSet<QString> delivered = delivery.delivered, refused = delivery.refused;
      auto marking = markDelivered(table, marked, std::move(delivery), parishId);
      co_await marking;
      const qint64 deliveredSent = qint64(delivered.size());
      const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
      // Everything not refused is recorded as sent here, while deliveredSent has the confirmed
      // records alone. With 50 records, 2 refused and 45 delivered, this records 48 and the
      // table's count is 45.
      status().recordOutboxSent(qint64(chunk.size()) - qint64(refused.size()));
      if (!refused.isEmpty()) status().recordOutboxFailed(refused.size());
      status().recordPushTable(table, deliveredSent);
      // The back end answered, so the breaker counts a success even when it refused single rows.
      breaker->onSuccess();
      callTablePushed(table, deliveredSent);
      co_return deliveredSent;
    } catch (...) {
      // Only stored here, because C++ does not allow co_await inside a catch handler; the waiting
      // and marking follow outside it.
      lastError = std::current_exception();
    }
    if (attemptNo < 3) {
      // The first wait is 500 ms plus 0-124 at random, the second 2000 ms plus 0-499. The random
      // part keeps several devices from trying again at the same moment. After the third attempt
      // there is no wait.
      const qint64 d = 500 * (attemptNo == 1 ? 1 : 4);
      const qint64 j = QRandomGenerator::global()->bounded(qint64(std::max<qint64>(d / 4, 1)));
      co_await engineRetryWait(d + j);
    }
  }
  // One record may still have several entries, and all of them are marked. If the marking fails
  // too, they keep their retries and the next run sends them again.
  if (chunk.size() == 1) {
    try {
      auto failing = markFailed(marked);
      co_await failing;
    } catch (...) {
    }
    live()->notifier(syncStatusProvider).recordOutboxFailed(1);
    breaker->onFailure();
    reportError(engineErrorText(lastError), QStringLiteral("Outbox Sync Failed for ") + table + QStringLiteral(" (single item)"),
                Json{{"table", table.toStdString()},
                     {"items_count", chunk.size()},
                     {"retries", chunk.empty() ? qint64(0) : chunk.front().retries},
                     {"auth_uid", engineAuthUid(signedInUserId())}});
    co_return 0;
  }
  logSync(QStringLiteral("{\"sync\":\"outbox_batch_failed_isolating_poison_pill\",\"table\":\"%1\",\"count\":%2}")
              .arg(table)
              .arg(chunk.size()));
  // A chunk of several records has not reported a failure to the breaker by now; isolateRows does
  // that for each row that fails.
  auto isolating = isolateRows(table, std::move(chunk), std::move(marked), parishId);
  const qint64 n = co_await isolating;
  co_return n;
}

// Sends the records of a failed chunk one by one, a single attempt each. If B out of A, B and C is
// refused, A and C are delivered, B's entries gain one retry and the result is 2.
QCoro::Task<qint64> ImprovedSyncService::isolateRows(QString table, std::vector<Entry> chunk,
                                                     std::vector<Entry> marked, QString parishId) {
  auto self = shared_from_this();
  auto api = live()->read(postgrestApiProvider);
  auto breaker = live()->read(syncCircuitBreakerProvider);
  qint64 sent = 0;
  for (const auto &e : chunk) {
    std::vector<Entry> own;
    for (const auto &m : marked)
      if (m.recordId == e.recordId) own.push_back(m);
    auto payload = engineParseObject(e.payloadJson);
    // A payload that is not a readable object cannot be sent, so it is marked as failed without a
    // request and without involving the breaker. The loop goes on with the next record.
    if (!payload) {
      try {
        auto failing = markFailed(own);
        co_await failing;
      } catch (...) {
      }
      live()->notifier(syncStatusProvider).recordOutboxFailed(1);
      continue;
    }
    payload->erase("request_id");
    std::exception_ptr failure;
    try {
      std::vector<Json> one;
      one.push_back(sync::outgoingRow(*payload, table, parishId));
      auto upserting = api->upsert(table, std::move(one));
      const UpsertReport report = co_await upserting;
      // A report that is not complete is made an error, so the row takes the failure path below
      // instead of being marked as delivered.
      if (!report.complete()) throw ServerException(QStringLiteral("row not stored whole by the back end"));
      sync::Delivery delivery;
      delivery.delivered.insert(e.recordId);
      delivery.changedAt = report.changedAt;
      // A failure here also lands in the catch: the record counts as failed although the back end
      // has stored it, and a later run upserts it again.
      auto marking = markDelivered(table, own, std::move(delivery), parishId);
      co_await marking;
      live()->notifier(syncStatusProvider).recordOutboxSent(1);
      live()->notifier(syncStatusProvider).recordPushTable(table, 1);
      ++sent;
      breaker->onSuccess();
      callTablePushed(table, 1);
    } catch (...) {
      failure = std::current_exception();
    }
    // The failure is dealt with outside the handler, since marking needs co_await.
    if (!failure) continue;
    try {
      auto failing = markFailed(own);
      co_await failing;
    } catch (...) {
    }
    live()->notifier(syncStatusProvider).recordOutboxFailed(1);
    breaker->onFailure();
    const QString text = engineErrorText(failure);
    logSync(QStringLiteral("{\"sync\":\"poison_pill_isolated\",\"table\":\"%1\",\"record_id\":%2,\"error\":%3}")
                .arg(table, engineQuoted(e.recordId), engineQuoted(text)));
    reportError(text,
                QStringLiteral("Outbox Poison Pill Isolated for ") + table + QStringLiteral(" (recordId: ") + e.recordId +
                    QStringLiteral(")"),
                Json{{"table", table.toStdString()},
                     {"record_id", e.recordId.toStdString()},
                     {"retries", e.retries + 1},
                     {"auth_uid", engineAuthUid(signedInUserId())}});
  }
  co_return sent;
}


// The push phase of a full run: the parish row first, then the outbox, then the deletions that
// have no pending entry. The tables filter limits the deletions alone; the outbox is processed for
// every table. The count adds the deletions sent to the records delivered.
QCoro::Task<PushResult> ImprovedSyncService::pushAllLocalChanges(bool forceBackfill, std::optional<QSet<QString>> tables) {
  auto self = shared_from_this();
  auto ensuring = ensureRemoteParishExists();
  co_await ensuring;
  auto outbox = processOutbox(forceBackfill);
  qint64 count = co_await outbox;
  auto database = live()->read(appDatabaseProvider);
  auto api = live()->read(postgrestApiProvider);
  const auto status = [this]() -> SyncStatusNotifier & { return live()->notifier(syncStatusProvider); };
  for (const auto &table : sync::pushTableOrder()) {
    if (tables && !tables->contains(table)) continue;
    const qint64 started = engineMonoMs();
    const auto *info = sync::syncedTableInfo(table);
    const QString quoted = sql::quoteIdentifier(info ? info->sqlName() : table);
    // Each table has its own try, so one that cannot be read is recorded as an error and the next
    // ones still get their turn.
    try {
      // A deletion with an entry still in the outbox goes up through it, and
      // its row stays until it is delivered: a copy pulled meanwhile meets the
      // deleted row and its higher revision, not an empty place.
      auto reading = database->customSelect(
          QStringLiteral("SELECT id, is_synced, revision FROM ") + quoted +
              QStringLiteral(" AS t WHERE is_deleted = 1 AND NOT EXISTS (SELECT 1 FROM sync_outbox o WHERE "
                             "o.table_name = ? AND o.record_id = t.id AND o.status IN ('queued', 'error') AND "
                             "o.retries < ?)"),
          {sql::SqlValue(info ? info->sqlName() : table), sql::SqlValue(qint64(kMaxRetries))});
      const auto rows = co_await reading;
      // Only deletions the back end has not taken yet are sent: a synchronised
      // one was delivered (by the outbox, or it came from the back end), and
      // sending it again would move its updated_at on every device. A row
      // kept soft-deleted because others refer to it is marked synchronised
      // once sent, so it is not sent at every run.
      QStringList ids, delivered;
      // Runs parallel to ids: both lists must grow together, or a deletion would be sent with
      // another row's revision.
      QList<qint64> revisions;
      for (int i = 0; i < rows.rowCount(); ++i) {
        const QString id = engineTextOfCell(rows.row(i).at(0));
        const auto &synced = rows.row(i).at(1);
        // Rows (A, synced, revision 4) and (B, not synced, revision 7) give delivered = [A], ids =
        // [B] and revisions = [7]. A flag that is not an integer counts as not synchronised, so
        // the deletion is sent.
        if (synced.isInteger() && synced.integer() != 0) {
          delivered << id;
          continue;
        }
        ids << id;
        // The revision the deletion was made at goes with its mark.
        const auto &revision = rows.row(i).at(2);
        revisions << (revision.isInteger() ? revision.integer() : 0);
      }
      // These need local tidying only: no request is made and nothing is added to the count.
      if (!delivered.isEmpty()) {
        try {
          auto removing = removeSentDeletions(table, delivered);
          co_await removing;
        } catch (...) {
          logSync(QStringLiteral("{\"sync\":\"push_delete_error\",\"table\":\"%1\",\"message\":%2}")
                      .arg(table, engineQuoted(engineErrorText(std::current_exception()))));
        }
      }
      if (!ids.isEmpty()) {
        try {
          // The back end comes first. If it fails, the local rows are left as they are, still
          // deleted and not synchronised, and the next run sends them again; removed first, the
          // deletion would be lost.
          auto deleting = api->deleteByIds(table, ids, revisions);
          co_await deleting;
          auto removing = removeSentDeletions(table, ids);
          co_await removing;
          // Counts the deletions sent, including rows that removeSentDeletions keeps locally.
          count += ids.size();
          logSync(QStringLiteral("{\"sync\":\"push_delete\",\"table\":\"%1\",\"count\":%2}").arg(table).arg(ids.size()));
        } catch (...) {
          logSync(QStringLiteral("{\"sync\":\"push_delete_error\",\"table\":\"%1\",\"message\":%2}")
                      .arg(table, engineQuoted(engineErrorText(std::current_exception()))));
        }
      }
      status().recordTableDuration(table, engineMonoMs() - started);
      status().clearErrorTable(table);
      logSync(QStringLiteral("{\"sync\":\"push_table_done\",\"table\":\"%1\",\"duration_ms\":%2}")
                  .arg(table)
                  .arg(engineMonoMs() - started));
    } catch (...) {
      // The deletion steps above catch and log their own failures, so what arrives here is mainly
      // a failed read of the table.
      const QString text = engineErrorText(std::current_exception());
      logSync(QStringLiteral("{\"sync\":\"push_table_error\",\"table\":\"%1\",\"message\":%2,\"stack\":\"\"}")
                  .arg(table, engineQuoted(text)));
      status().recordErrorTable(table);
    }
  }
  co_return PushResult{count};
}

// To be called only for deletions the back end already has. Returns the rows really removed: with
// A held by the command history, B still referenced, C free and D revived, only C goes and the
// result is 1. A and B are marked synchronised, D is untouched.
QCoro::Task<qint64> ImprovedSyncService::removeSentDeletions(QString table, QStringList ids) {
  auto database = live()->read(appDatabaseProvider);
  const auto *info = sync::syncedTableInfo(table);
  if (!info) co_return 0;
  const QString quoted = sql::quoteIdentifier(info->sqlName());
  auto removing = database->run<qint64>([quoted, ids, table](sql::Connection &c) {
    qint64 removed = 0;
    c.execute(QStringLiteral("BEGIN;"));
    try {
      for (const auto &id : ids) {
        // A deletion the command history can still undo stays, marked deleted and delivered.
        if (sync::isDeletionHeld(table, id)) {
          // The check on is_deleted keeps a row restored meanwhile from being marked as
          // synchronised, which would hide its change. A held row is found again by a later full
          // run among the synchronised deletions and tried once more.
          c.execute(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_synced = 1 WHERE id = ? AND is_deleted = 1"),
                    {sql::SqlValue(id)});
          continue;
        }
        // A row revived meanwhile is no longer deleted and stays as it is.
        try {
          // The savepoint confines a refused deletion to its own row; without it the error could
          // cost the whole transaction, with the rows already removed.
          c.execute(QStringLiteral("SAVEPOINT push_delete"));
          // Nor a row with a change queued meanwhile (its undo, deleted again).
          const qint64 n = c.execute(
              QStringLiteral("DELETE FROM ") + quoted +
                  QStringLiteral(" WHERE id = ? AND is_deleted = 1 AND NOT EXISTS (SELECT 1 FROM sync_outbox WHERE "
                                 "table_name = ? AND record_id = ? AND status IN ('queued', 'error') AND retries < ?)"),
              {sql::SqlValue(id), sql::SqlValue(table), sql::SqlValue(id), sql::SqlValue(qint64(kMaxRetries))});
          c.execute(QStringLiteral("RELEASE push_delete"));
          // Noted only if a row really went; n is 0 when the conditions spared it.
          if (n > 0) sync::noteRowRemoved(table, id);
          removed += n;
        } catch (const sql::SqlError &) {
          // Still referenced: it stays soft-deleted, its deletion delivered.
          c.execute(QStringLiteral("ROLLBACK TO push_delete"));
          // ROLLBACK TO undoes the work but leaves the savepoint open, so it has to be released as
          // well before the next row opens one of the same name.
          c.execute(QStringLiteral("RELEASE push_delete"));
          c.execute(QStringLiteral("UPDATE ") + quoted + QStringLiteral(" SET is_synced = 1 WHERE id = ? AND is_deleted = 1"),
                    {sql::SqlValue(id)});
        }
      }
      c.execute(QStringLiteral("COMMIT;"));
    } catch (...) {
      if (c.inTransaction()) c.execute(QStringLiteral("ROLLBACK;"));
      throw;
    }
    return removed;
  });
  const qint64 removed = co_await removing;
  co_return removed;
}

// Creates the parish on the back end if it is not there yet. Failures end here, so the push that
// called it goes on either way.
QCoro::Task<> ImprovedSyncService::ensureRemoteParishExists() {
  auto self = shared_from_this();
  try {
    auto resolving = getCurrentParishId();
    const auto parish = co_await resolving;
    if (!parish) co_return;
    auto client = live()->read(sync::supabaseProvider);
    if (!client) co_return;
    auto query = client->from(QStringLiteral("parishes"));
    query.select(QStringLiteral("id")).eq(QStringLiteral("id"), parish->toStdString()).limit(1);
    auto asking = query.execute();
    const auto response = co_await asking;
    // An existing row is left alone; upserting it every time would overwrite its name and times.
    if (response.data.is_array() && !response.data.empty()) co_return;
    auto database = live()->read(appDatabaseProvider);
    // The name comes from the most recently changed configuration, then from the local parishes
    // table, and is empty if neither has one.
    auto naming = database->customSelect(QStringLiteral(
        "SELECT name FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
    auto names = co_await naming;
    if (names.empty()) {
      auto fallback = database->customSelect(QStringLiteral("SELECT name FROM parishes LIMIT 1"));
      names = co_await fallback;
    }
    const QString name = names.empty() || !names.row(0).at(0).isText() ? QString() : names.row(0).at(0).text();
    const QString now = sync::isoUtcText(platform::system::nowUtc());
    std::vector<Json> rows;
    rows.push_back(Json{{"id", parish->toStdString()}, {"name", name.toStdString()}, {"created_at", now.toStdString()},
                        {"updated_at", now.toStdString()}});
    auto api = live()->read(postgrestApiProvider);
    auto sending = api->upsert(QStringLiteral("parishes"), std::move(rows));
    co_await sending;
    logSync(QStringLiteral("{\"sync\":\"ensure_parish_created\",\"id\":%1}").arg(engineQuoted(*parish)));
  } catch (...) {
    // Asked again by the next push.
  }
}

}  // namespace sarvel
