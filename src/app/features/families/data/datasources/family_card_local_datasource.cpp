/*
 * Each write here ends by reading the stored row again through versionById, so callers get what
 * the table holds rather than what they passed in. recordPastoralVisit decides between the two
 * ways of storing a visit: it updates the live version of the given year, or has
 * createVersionCopyPrevious make a new one from the row getLatestVersion finds. The copy reads the
 * family and the source version first and then does its inserts as one block of work inside a
 * transaction. Each method takes its own shared pointer to the database, which keeps it open
 * across suspensions even if the datasource is destroyed meanwhile.
 */
#include "features/families/data/datasources/family_card_local_datasource.h"

#include <QHash>
#include <QUuid>
#include <stdexcept>

#include "core/error/exceptions.h"
#include "data/local/app_database.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using data::local::FamilyCardVersion;

namespace {

QString familyCardUuid() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The new id of a copied row, or the old one when it was not copied.
QString familyCardRemapped(const QHash<QString, QString> &ids, const QString &old) { return ids.value(old, old); }

}  // namespace

// The year ranks first and the change time only settles ties, so a 2025 card untouched for months
// still comes before a 2024 card edited today. A family without live versions gives an empty
// optional, not an error.
QCoro::Task<std::optional<FamilyCardVersion>> FamilyCardLocalDatasourceImpl::getLatestVersion(QString familyId) {
  auto database = database_;
  const auto &t = database->familyCardVersions();
  sql::SelectQuery query;
  query.where = t.isDeleted().eq(false) && t.familyId().eq(familyId);
  query.orderBy = t.year().desc() + QStringLiteral(", ") + t.updatedAt().desc();
  query.limit = 1;
  // Raw rows, mapped here: no query coroutines of this table's own.
  auto reading = database->selectRaw(t, query);
  const sql::QueryResult raw = co_await reading;
  auto rows = data::local::FamilyCardVersionsTable::mapAll(raw, t.info());
  if (rows.empty()) co_return std::nullopt;
  co_return std::move(rows.front());
}

// Reads by id alone, without a filter on is_deleted. A missing row throws, because the callers ask
// for an id they have just written.
QCoro::Task<FamilyCardVersion> FamilyCardLocalDatasourceImpl::versionById(QString id) {
  auto database = database_;
  const auto &t = database->familyCardVersions();
  sql::SelectQuery query;
  query.where = t.id().eq(id);
  query.limit = 1;
  auto reading = database->selectRaw(t, query);
  const sql::QueryResult raw = co_await reading;
  auto found = data::local::FamilyCardVersionsTable::mapAll(raw, t.info());
  if (found.empty()) throw CacheException(QStringLiteral("Bad state: No element"));
  co_return std::move(found.front());
}

// Builds a new version even if the year already has one; recordPastoralVisit looks for that before
// calling. The family row must exist, since the new version takes its parish id from there;
// otherwise this throws before anything is written.
QCoro::Task<FamilyCardVersion> FamilyCardLocalDatasourceImpl::createVersionCopyPrevious(QString familyId,
                                                                                      std::optional<QString> notes,
                                                                                      QDateTime visitDate, int year) {
  auto database = database_;
  auto readingFamily = database->customSelect(QStringLiteral("SELECT parish_id FROM families WHERE id = ?"), {familyId});
  const auto family = co_await readingFamily;
  if (family.empty()) throw CacheException(QStringLiteral("Bad state: No element"));
  const QString parishId = family.row(0).at(0).text();
  auto readingLatest = getLatestVersion(familyId);
  const auto latest = co_await readingLatest;
  const QString versionId = familyCardUuid();
  // One timestamp serves the version and every copied row, so the whole snapshot carries the same
  // created_at and updated_at.
  const sql::SqlValue now(platform::system::nowUtc().toUTC());
  const std::optional<QString> storedNotes = notes ? notes : (latest ? latest->notes : std::nullopt);
  const std::optional<QString> sourceId = latest ? std::optional<QString>(latest->id) : std::nullopt;
  const sql::SqlValue visit(visitDate.toUTC());

  // Captures by value, so the work owns its ids, dates and notes and refers to nothing in this
  // coroutine's frame.
  std::function<void(sql::Connection &)> work = [=](sql::Connection &c) {
    // The new version starts with is_synced = 0, as do all the rows copied below; that is what
    // marks them for the backfill.
    c.execute(QStringLiteral("INSERT INTO family_card_versions (id, parish_id, family_id, year, visit_date, notes, "
                             "created_at, updated_at, is_synced, is_deleted) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
              {versionId, parishId, familyId, qint64(year), visit,
               storedNotes ? sql::SqlValue(*storedNotes) : sql::SqlValue(), now, now});
    // A family's first card has nothing to copy and consists of the version row alone.
    if (!sourceId) return;
    // Old id to new id. The order of the steps below depends on these maps: people must be copied
    // before couples, children and other residents, and couples before children, or the references
    // could not be translated.
    QHash<QString, QString> people, couples;
    const auto persons = c.select(QStringLiteral("SELECT id, parish_id, first_name, last_name, date_of_birth, "
                                                 "contact_info, notes FROM family_card_people "
                                                 "WHERE version_id = ? AND is_deleted = 0"),
                                  {*sourceId});
    for (int i = 0; i < persons.rowCount(); ++i) {
      const auto r = persons.row(i);
      const QString id = familyCardUuid();
      people.insert(r.at(0).text(), id);
      // Column 0 is the old id and only feeds the map; the other values pass through as read, so a
      // null date or contact stays null.
      c.execute(QStringLiteral("INSERT INTO family_card_people (id, parish_id, version_id, first_name, last_name, "
                               "date_of_birth, contact_info, notes, created_at, updated_at, is_synced, is_deleted) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {id, r.at(1), versionId, r.at(2), r.at(3), r.at(4), r.at(5), r.at(6), now, now});
    }
    const auto pairs = c.select(QStringLiteral("SELECT id, parish_id, husband_person_id, wife_person_id, wedding_date "
                                               "FROM family_card_couples WHERE version_id = ? AND is_deleted = 0"),
                                {*sourceId});
    for (int i = 0; i < pairs.rowCount(); ++i) {
      const auto r = pairs.row(i);
      const QString id = familyCardUuid();
      couples.insert(r.at(0).text(), id);
      // Both spouses are pointed at their copies: if person A became B above, a couple with
      // husband A is stored with husband B. A person who was not copied, such as a deleted one, is
      // not in the map and keeps the old id.
      c.execute(QStringLiteral("INSERT INTO family_card_couples (id, parish_id, version_id, husband_person_id, "
                               "wife_person_id, wedding_date, created_at, updated_at, is_synced, is_deleted) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {id, r.at(1), versionId, familyCardRemapped(people, r.at(2).text()),
                 familyCardRemapped(people, r.at(3).text()), r.at(4), now, now});
    }
    // Children belong to a version through its live couples only.
    for (auto it = couples.constBegin(); it != couples.constEnd(); ++it) {
      // The lookup uses the old couple id, while the insert uses the new one from the same map
      // entry. Children of a deleted couple are therefore left behind.
      const auto kids = c.select(QStringLiteral("SELECT parish_id, person_id, role FROM family_card_children "
                                                "WHERE couple_id = ? AND is_deleted = 0"),
                                 {it.key()});
      for (int i = 0; i < kids.rowCount(); ++i) {
        const auto r = kids.row(i);
        // The new child id is not remembered, as no other row copied here refers to it.
        c.execute(QStringLiteral("INSERT INTO family_card_children (id, parish_id, couple_id, person_id, role, "
                                 "created_at, updated_at, is_synced, is_deleted) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                  {familyCardUuid(), r.at(0), it.value(), familyCardRemapped(people, r.at(1).text()), r.at(2), now, now});
      }
    }
    // Other residents hang on the version directly, like people, so the source version id finds
    // them without going through the couples.
    const auto others = c.select(QStringLiteral("SELECT parish_id, person_id, role FROM family_card_other_residents "
                                                "WHERE version_id = ? AND is_deleted = 0"),
                                 {*sourceId});
    for (int i = 0; i < others.rowCount(); ++i) {
      const auto r = others.row(i);
      c.execute(QStringLiteral("INSERT INTO family_card_other_residents (id, parish_id, version_id, person_id, role, "
                               "created_at, updated_at, is_synced, is_deleted) VALUES (?, ?, ?, ?, ?, ?, ?, 0, 0)"),
                {familyCardUuid(), r.at(0), versionId, familyCardRemapped(people, r.at(1).text()), r.at(2), now, now});
    }
  };
  // The transaction takes a coroutine body, and this wraps the synchronous work into one. All
  // inserts share it, so a failure halfway does not leave a version with part of its household.
  std::function<QCoro::Task<>(sql::Transaction &)> body = [work](sql::Transaction &tx) { return tx.runVoid(work); };
  auto copying = database->transaction(body);
  co_await copying;
  auto reading = versionById(versionId);
  co_return co_await reading;
}

// The first visit of a year creates the version and later ones change it: a visit on 10 January
// 2025 adds the 2025 card, and a second on 3 February only moves its date. The year is taken as
// given, not derived from visitDate.
QCoro::Task<FamilyCardVersion> FamilyCardLocalDatasourceImpl::recordPastoralVisit(QString familyId,
                                                                                std::optional<QString> notes,
                                                                                QDateTime visitDate, int year) {
  auto database = database_;
  auto finding = database->customSelect(
      QStringLiteral("SELECT id FROM family_card_versions WHERE is_deleted = 0 AND family_id = ? AND year = ? LIMIT 1"),
      {familyId, qint64(year)});
  const auto found = co_await finding;
  if (found.empty()) {
    auto creating = createVersionCopyPrevious(familyId, notes, visitDate, year);
    co_return co_await creating;
  }
  const QString id = found.row(0).at(0).text();
  const sql::SqlValue now(platform::system::nowUtc().toUTC());
  // Empty notes count as no notes here, so a visit recorded without text keeps what was written
  // earlier in the year. In createVersionCopyPrevious an empty text is stored and only absent
  // notes are inherited.
  if (notes && !notes->isEmpty()) {
    auto updating = database->customStatement(
        QStringLiteral("UPDATE family_card_versions SET visit_date = ?, notes = ?, updated_at = ?, is_synced = 0 "
                       "WHERE id = ?"),
        {sql::SqlValue(visitDate.toUTC()), *notes, now, id});
    co_await updating;
  } else {
    // Leaves the notes column out of the statement altogether. Clearing is_synced matters in both
    // branches, or the changed date would not be picked up by the backfill.
    auto updating = database->customStatement(
        QStringLiteral("UPDATE family_card_versions SET visit_date = ?, updated_at = ?, is_synced = 0 WHERE id = ?"),
        {sql::SqlValue(visitDate.toUTC()), now, id});
    co_await updating;
  }
  auto reading = versionById(id);
  co_return co_await reading;
}

platform::state::Stream<std::vector<FamilyCardVersion>> FamilyCardLocalDatasourceImpl::watchVersions(QString familyId) {
  auto database = database_;
  using Versions = platform::state::Stream<std::vector<FamilyCardVersion>>;
  // The closure holds the database and the family id itself, so the stream does not depend on this
  // datasource staying alive.
  return Versions([database, familyId](Versions::DataFn onData, Versions::ErrorFn onError) {
    const auto &t = database->familyCardVersions();
    sql::SelectQuery query;
    // Same filter and order as getLatestVersion; keep the two alike so that the head of the list
    // is the version a new year would copy.
    query.where = t.isDeleted().eq(false) && t.familyId().eq(familyId);
    query.orderBy = t.year().desc() + QStringLiteral(", ") + t.updatedAt().desc();
    // Shared ownership lets the cancel closure below keep the watch alive for as long as the
    // subscription holds that closure.
    auto watching = std::make_shared<sql::WatchSubscription>(database->watchSelect(
        t, query, [onData](const std::vector<FamilyCardVersion> &rows) { onData(rows); },
        [onError](std::exception_ptr e) {
          // The error handler may be empty, and calling it then would itself fail; without one the
          // error is dropped.
          if (onError) onError(e);
        }));
    return platform::state::Subscription([watching] { watching->cancel(); });
  });
}

}  // namespace sarvel
