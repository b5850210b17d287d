/*
 * Reads and writes campaigns in the local table fundraising_campaigns. Writes turn an entity into
 * a list of values through campaignValues and bind it to a statement built from rowColumns; reads
 * select the same columns and rebuild the entity through toEntity. Every public call copies the
 * shared database pointer before it suspends, so the database outlives the wait even if the
 * datasource goes away. Each one also catches what its query or conversion throws and raises a
 * CacheException in its place, so callers meet one error type.
 */
#include "features/fundraising/data/datasources/fundraising_local_datasource.h"

#include <QStringList>

#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "platform/sql/codec.h"
#include "platform/sql/database.h"

namespace sarvel {

namespace sql = platform::sql;

namespace {

// The columns of the row form, in the order of campaignValues.
const QStringList &rowColumns() {
  // Names and bound values meet only by position, so a column added here needs its value at the
  // same place in campaignValues: goal_amount is fifth in both. The list also feeds both write
  // statements and the SELECT.
  static const QStringList columns = {
      "id", "parish_id", "title", "description", "goal_amount", "current_amount", "currency", "status",
      "end_date", "image_url", "payment_link", "public_slug", "visual_style", "enable_blik", "donors_count",
      "announcement_script", "stripe_account_id", "parish_website_url", "milestones_json", "donor_entries_json",
      "created_at", "updated_at", "is_deleted", "is_synced"};
  return columns;
}

// An absent text is bound as a value-less SqlValue and not as an empty text, so that
// optionalTextOf can tell the two apart on the way back.
sql::SqlValue optionalValue(const std::optional<QString> &v) { return v ? sql::SqlValue(*v) : sql::SqlValue(); }

// The last two values are is_deleted and is_synced. Writing a campaign therefore clears a deletion
// mark on its stored row, and isSynced comes from the caller because the entity has no such field.
std::vector<sql::SqlValue> campaignValues(const FundraisingCampaign &c, bool isSynced) {
  return {sql::SqlValue(c.id), sql::SqlValue(c.parishId), sql::SqlValue(c.title), optionalValue(c.description),
          sql::SqlValue(c.goalAmount), sql::SqlValue(c.currentAmount), sql::SqlValue(c.currency),
          sql::SqlValue(campaignStatusName(c.status)), c.endDate ? sql::SqlValue(*c.endDate) : sql::SqlValue(),
          optionalValue(c.imageUrl), optionalValue(c.paymentLink), optionalValue(c.publicSlug),
          sql::SqlValue(c.visualStyle), sql::SqlValue(c.enableBlik), sql::SqlValue(c.donorsCount),
          optionalValue(c.announcementScript), optionalValue(c.stripeAccountId), optionalValue(c.parishWebsiteUrl),
          optionalValue(data::local::milestonesToText(c.milestones)),
          optionalValue(data::local::donorEntriesToText(c.donorWallEntries)), sql::SqlValue(c.createdAt),
          sql::SqlValue(c.updatedAt), sql::SqlValue(false), sql::SqlValue(isSynced)};
}

// One mark per column, so the count follows rowColumns; three columns would give "?, ?, ?".
QString placeholders() {
  QStringList marks;
  for (qsizetype i = 0; i < rowColumns().size(); ++i) marks << QStringLiteral("?");
  return marks.join(QStringLiteral(", "));
}

// Built once, on first use. When the id already exists the row stays in place and only the listed
// columns change, so columns outside rowColumns keep their values.
const QString &upsertStatement() {
  static const QString statement = [] {
    QStringList updates;
    for (const auto &column : rowColumns())
      if (column != QLatin1String("id")) updates << column + QStringLiteral(" = excluded.") + column;
    return QStringLiteral("INSERT INTO fundraising_campaigns (") + rowColumns().join(QStringLiteral(", ")) +
           QStringLiteral(") VALUES (") + placeholders() + QStringLiteral(") ON CONFLICT(id) DO UPDATE SET ") +
           updates.join(QStringLiteral(", "));
  }();
  return statement;
}

// A whole-row replacement: the columns the row form leaves out take their defaults again.
const QString &replaceStatement() {
  // On a clash of id SQLite removes the old row and inserts a new one, where upsertStatement
  // changes the row in place.
  static const QString statement = QStringLiteral("INSERT OR REPLACE INTO fundraising_campaigns (") +
                                   rowColumns().join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                   placeholders() + QStringLiteral(")");
  return statement;
}

const QString &selectColumns() {
  static const QString columns = rowColumns().join(QStringLiteral(", "));
  return columns;
}

// A null pointer, a NULL and a value of another type all read as an empty text.
QString campaignText(const sql::SqlValue *v) { return v && v->isText() ? v->text() : QString(); }

// Only a missing column or a NULL gives nullopt; a value that is not text gives a present but
// empty text.
std::optional<QString> optionalTextOf(const sql::SqlValue *v) {
  if (!v || v->isNull()) return std::nullopt;
  return campaignText(v);
}

// A whole amount held as an integer is accepted too: 500 reads as 500.0. Text is parsed and gives
// 0 when it is not a number.
double campaignReal(const sql::SqlValue *v) {
  if (!v || v->isNull()) return 0;
  if (v->isReal()) return v->real();
  if (v->isInteger()) return double(v->integer());
  return v->isText() ? v->text().toDouble() : 0;
}

// The fallback also covers text, which is not parsed here. A real loses its fraction: 2.9 gives 2.
qint64 integerOf(const sql::SqlValue *v, qint64 fallback) {
  if (!v || v->isNull()) return fallback;
  if (v->isInteger()) return v->integer();
  if (v->isReal()) return qint64(v->real());
  return fallback;
}

// An integer is taken as stored seconds and anything else as ISO text, so both forms of a column
// can be read. A missing value gives an invalid QDateTime.
QDateTime timeOf(const sql::SqlValue *v) {
  if (!v || v->isNull()) return {};
  if (v->isInteger()) return sql::fromStoredSeconds(v->integer()).toLocalTime();
  return sql::parseIso(campaignText(v)).toLocalTime();
}

// Any text other than the three names reads as active.
CampaignStatus localStatus(const QString &text) {
  // The match is exact, in the lower case that campaignStatusName writes. The reader of remote
  // rows, parseRemoteCampaignStatus, differs: it ignores case and falls back to draft.
  if (text == QLatin1String("draft")) return CampaignStatus::draft;
  if (text == QLatin1String("completed")) return CampaignStatus::completed;
  if (text == QLatin1String("cancelled")) return CampaignStatus::cancelled;
  return CampaignStatus::active;
}

// Columns are looked up by name, so their order does not matter here, and the helpers accept the
// null pointer of a missing one. The deletion and synchronisation marks are selected but have no
// field in the entity.
FundraisingCampaign toEntity(const sql::ResultRow &row) {
  const auto v = [&](const char *name) { return row.value(QLatin1String(name)); };
  FundraisingCampaign c;
  c.id = campaignText(v("id"));
  c.parishId = campaignText(v("parish_id"));
  c.title = campaignText(v("title"));
  c.description = optionalTextOf(v("description"));
  c.goalAmount = campaignReal(v("goal_amount"));
  c.currentAmount = campaignReal(v("current_amount"));
  c.currency = campaignText(v("currency"));
  c.status = localStatus(campaignText(v("status")));
  // The test keeps endDate unset for NULL; assigning timeOf directly would leave a set optional
  // that holds an invalid time.
  if (const auto *end = v("end_date"); end && !end->isNull()) c.endDate = timeOf(end);
  c.imageUrl = optionalTextOf(v("image_url"));
  c.paymentLink = optionalTextOf(v("payment_link"));
  c.publicSlug = optionalTextOf(v("public_slug"));
  c.visualStyle = campaignText(v("visual_style"));
  // A missing flag counts as enabled, like the entity's own default; any integer but 0 is true.
  c.enableBlik = integerOf(v("enable_blik"), 1) != 0;
  c.donorsCount = integerOf(v("donors_count"), 0);
  c.announcementScript = optionalTextOf(v("announcement_script"));
  c.stripeAccountId = optionalTextOf(v("stripe_account_id"));
  c.parishWebsiteUrl = optionalTextOf(v("parish_website_url"));
  c.milestones = data::local::milestonesFromText(optionalTextOf(v("milestones_json")));
  c.donorWallEntries = data::local::donorEntriesFromText(optionalTextOf(v("donor_entries_json")));
  c.createdAt = timeOf(v("created_at"));
  c.updatedAt = timeOf(v("updated_at"));
  return c;
}

}  // namespace

FundraisingLocalDatasourceImpl::FundraisingLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database)
    : database_(std::move(database)) {}

QCoro::Task<std::vector<FundraisingCampaign>> FundraisingLocalDatasourceImpl::getCampaigns(QString parishId) {
  auto database = database_;
  std::exception_ptr failure;
  try {
    auto reading = database->customSelect(QStringLiteral("SELECT ") + selectColumns() +
                                              QStringLiteral(" FROM fundraising_campaigns WHERE parish_id = ? AND "
                                                             "is_deleted = 0 ORDER BY created_at DESC"),
                                          {sql::SqlValue(parishId)});
    const auto rows = co_await reading;
    std::vector<FundraisingCampaign> out;
    out.reserve(std::size_t(rows.rowCount()));
    for (int i = 0; i < rows.rowCount(); ++i) out.push_back(toEntity(rows.row(i)));
    co_return out;
  } catch (...) {
    failure = std::current_exception();
  }
  throw CacheException(describeError(failure));
}

QCoro::Task<std::optional<FundraisingCampaign>> FundraisingLocalDatasourceImpl::getCampaignById(QString id) {
  auto database = database_;
  std::exception_ptr failure;
  try {
    auto reading = database->customSelect(
        QStringLiteral("SELECT ") + selectColumns() +
            QStringLiteral(" FROM fundraising_campaigns WHERE id = ? AND is_deleted = 0 LIMIT 1"),
        {sql::SqlValue(id)});
    const auto rows = co_await reading;
    // The query filters out rows marked deleted, so such a row gives nullopt just as an unknown id
    // does.
    if (rows.empty()) co_return std::nullopt;
    co_return toEntity(rows.row(0));
  } catch (...) {
    failure = std::current_exception();
  }
  throw CacheException(describeError(failure));
}

QCoro::Task<> FundraisingLocalDatasourceImpl::upsertCampaign(FundraisingCampaign campaign, bool isSynced) {
  auto database = database_;
  std::exception_ptr failure;
  try {
    auto writing = database->customStatement(upsertStatement(), campaignValues(campaign, isSynced));
    co_await writing;
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  throw CacheException(describeError(failure));
}

QCoro::Task<> FundraisingLocalDatasourceImpl::upsertBatch(std::vector<FundraisingCampaign> campaigns) {
  auto database = database_;
  std::exception_ptr failure;
  try {
    // The list is a by-value parameter and lives in the coroutine frame, so the reference captured
    // here stays valid until the awaited batch ends.
    auto writing = database->batch([&](sql::Batch &batch) {
      for (const auto &c : campaigns) batch.customStatement(replaceStatement(), campaignValues(c, true));
    });
    co_await writing;
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  throw CacheException(describeError(failure));
}

QCoro::Task<> FundraisingLocalDatasourceImpl::replaceProvisional(QString provisionalId, FundraisingCampaign accepted) {
  auto database = database_;
  std::exception_ptr failure;
  try {
    // The waiting sends go first, then the provisional row, then the accepted campaign is written
    // as synchronised. Outbox entries in a state other than queued or error are left alone.
    auto writing = database->batch([&](sql::Batch &batch) {
      // A send of the provisional row still waiting would make a second campaign.
      batch.customStatement(QStringLiteral("DELETE FROM sync_outbox WHERE table_name = 'fundraising_campaigns' AND "
                                           "record_id = ? AND status IN ('queued', 'error')"),
                            {sql::SqlValue(provisionalId)});
      batch.customStatement(QStringLiteral("DELETE FROM fundraising_campaigns WHERE id = ?"),
                            {sql::SqlValue(provisionalId)});
      // An upsert lets a row already stored under the final id be updated instead of clashing.
      batch.customStatement(upsertStatement(), campaignValues(accepted, true));
    });
    co_await writing;
    co_return;
  } catch (...) {
    failure = std::current_exception();
  }
  throw CacheException(describeError(failure));
}

}  // namespace sarvel
