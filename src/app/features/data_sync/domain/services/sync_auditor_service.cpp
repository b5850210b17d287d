#include "features/data_sync/domain/services/sync_auditor_service.h"

#include "core/composition/feature_registry.h"
#include "features/monitoring/data/monitoring_service.h"
#include "data/local/app_database_provider.h"
#include "features/data_sync/domain/services/improved_sync_service.h"
#include "core/sync/sync_tables.h"
#include "features/data_sync/presentation/providers/sync_providers.h"
#include "platform/backend/supabase_client.h"
#include "platform/sql/table_info.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

void auditorLine(const QString &text) { platform::system::printLine(QStringLiteral("[SyncAuditor] ") + text); }

QString auditorParishColumn(const QString &table) {
  return table == QLatin1String("parish_configurations") || table == QLatin1String("parishes") ? QStringLiteral("id")
                                                                                              : QStringLiteral("parish_id");
}

QString auditorErrorText(const std::exception_ptr &e) { return platform::state::describeEscapedError(e); }

}  // namespace

const QStringList &SyncAuditorService::auditedTables() {
  // Plain texts walked once: one loop instead of a constructed text per entry.
  static const QStringList names = [] {
    static const char *const kTexts[] = {
        "parish_configurations", "priests", "offering_categories", "masses", "mass_schedules", "intention_types",
        "intentions", "families", "family_members", "family_card_versions", "family_card_people",
        "family_card_couples", "family_card_children", "family_card_other_residents", "family_roles",
        "family_audit_logs", "baptisms", "confirmations", "marriages", "funerals", "first_communions", "offerings",
        "fundraising_campaigns", "newsletter_campaigns"};
    QStringList out;
    out.reserve(qsizetype(std::size(kTexts)));
    for (const char *text : kTexts) out.append(QString::fromUtf8(text));
    return out;
  }();
  return names;
}

QCoro::Task<std::optional<QString>> SyncAuditorService::getCurrentParishId() {
  try {
    const auto &selectedOf = appFeatures().hooks().selectedParishId;
    auto selected = selectedOf ? selectedOf(*container_) : std::nullopt;
    if (selected && !selected->isEmpty()) co_return selected;
  } catch (...) {
  }
  auto database = container_->read(appDatabaseProvider);
  auto reading = database->customSelect(QStringLiteral(
      "SELECT id FROM parish_configurations WHERE is_deleted = 0 ORDER BY updated_at DESC LIMIT 1"));
  const auto rows = co_await reading;
  if (!rows.empty() && rows.row(0).at(0).isText()) co_return rows.row(0).at(0).text();
  co_return std::nullopt;
}

QCoro::Task<qint64> SyncAuditorService::getLocalCount(QString table, QString parishId) {
  try {
    const auto *info = sync::syncedTableInfo(table);
    if (!info) co_return 0;
    auto database = container_->read(appDatabaseProvider);
    auto counting = database->customSelect(QStringLiteral("SELECT COUNT(*) AS cnt FROM ") +
                                               platform::sql::quoteIdentifier(info->sqlName()) + QStringLiteral(" WHERE ") +
                                               auditorParishColumn(info->sqlName()) +
                                               QStringLiteral(" = ? AND is_deleted = 0"),
                                           {platform::sql::SqlValue(parishId)});
    const auto rows = co_await counting;
    if (rows.empty() || !rows.row(0).at(0).isInteger()) co_return 0;
    co_return rows.row(0).at(0).integer();
  } catch (...) {
    co_return 0;
  }
}

QCoro::Task<std::optional<qint64>> SyncAuditorService::getRemoteCount(QString table, QString parishId) {
  try {
    auto client = container_->read(sync::supabaseProvider);
    auto query = client->from(table);
    query.select(QStringLiteral("id"), platform::backend::CountOption::Exact, true)
        .eq(auditorParishColumn(table), parishId.toStdString())
        .eq(QStringLiteral("is_deleted"), false);
    auto asking = query.execute();
    const auto response = co_await asking;
    if (!response.count) throw std::runtime_error("no count in the answer");
    co_return *response.count;
  } catch (...) {
    auditorLine(QStringLiteral("Nie można pobrać liczby rekordów dla ") + table + QStringLiteral(": ") +
                auditorErrorText(std::current_exception()));
    co_return std::nullopt;
  }
}

QCoro::Task<std::optional<SyncAuditReport>> SyncAuditorService::runAuditAndReconcile(bool force) {
  if (running_ && !force) co_return std::nullopt;
  running_ = true;
  std::optional<SyncAuditReport> report;
  try {
    auto auditing = audit();
    report = co_await auditing;
  } catch (...) {
    const QString text = auditorErrorText(std::current_exception());
    auditorLine(QStringLiteral("Błąd główny audytu: ") + text);
    try {
      MonitoringService::instance().captureException(text, QStringLiteral("SyncAuditorService.runAuditAndReconcile"));
    } catch (...) {
      running_ = false;
      throw;
    }
    report.reset();
  }
  running_ = false;
  co_return report;
}

QCoro::Task<std::optional<SyncAuditReport>> SyncAuditorService::audit() {
  auto client = container_->read(sync::supabaseProvider);
  if (!client || !client->auth().currentSession()) {
    auditorLine(QStringLiteral("Brak aktywnej sesji Supabase – pomijam audyt"));
    co_return std::nullopt;
  }
  auto resolving = getCurrentParishId();
  const auto parish = co_await resolving;
  if (!parish || parish->isEmpty()) {
    auditorLine(QStringLiteral("Brak aktywnej parafii – pomijam audyt"));
    co_return std::nullopt;
  }
  QStringList catchUp;
  bool backfill = false;
  int differences = 0;
  for (const auto &table : auditedTables()) {
    try {
      auto local = getLocalCount(table, *parish);
      const qint64 localCount = co_await local;
      auto remote = getRemoteCount(table, *parish);
      const auto remoteCount = co_await remote;
      if (!remoteCount) continue;
      if (localCount < *remoteCount) {
        catchUp << table;
        ++differences;
      } else if (localCount > *remoteCount) {
        backfill = true;
        ++differences;
      }
    } catch (...) {
      auditorLine(QStringLiteral("Błąd audytu tabeli ") + table + QStringLiteral(": ") +
                  auditorErrorText(std::current_exception()));
    }
  }
  auto engine = container_->read(improvedSyncServiceProvider);
  if (backfill) {
    auditorLine(QStringLiteral("🛠️ Wyzwalanie wymuszonego outbox push/backfill"));
    platform::state::detach([engine]() -> QCoro::Task<> {
      auto pushing = engine->processOutbox(true);
      co_await pushing;
    });
  }
  if (!catchUp.isEmpty()) {
    auditorLine(QStringLiteral("🛠️ Wyzwalanie catch-up pull dla: [") + catchUp.join(QStringLiteral(", ")) +
                QLatin1Char(']'));
    platform::state::detach([engine, catchUp]() -> QCoro::Task<> {
      auto syncing = engine->synchronizeTables(catchUp);
      co_await syncing;
    });
  }
  auditorLine(QStringLiteral("Zakończono audyt. Zgodność: ") +
              (differences == 0 ? QStringLiteral("100%") : QString::number(differences) + QStringLiteral(" rozbieżności")));
  co_return SyncAuditReport{differences == 0};
}

const platform::state::Provider<std::shared_ptr<SyncAuditorService>> syncAuditorServiceProvider(
    "syncAuditorServiceProvider",
    [](const platform::state::Ref &ref) { return std::make_shared<SyncAuditorService>(&ref.container()); });

}  // namespace sarvel
