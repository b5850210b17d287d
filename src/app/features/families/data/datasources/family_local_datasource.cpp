/*
 * Keeps households and their members in the local database, handing most of its work to two
 * register stores that share one database and one request queue. Reads are watched queries, single
 * lookups or searches, and search answers go into a small in-memory cache that later searches can
 * reuse or narrow. Methods that write rows clear that cache and raise a write counter, by which a
 * search still waiting on the database learns that its answer may be out of date. Deletions mark
 * rows and extend from a household to its members. The import runs its own statements in one
 * transaction and queues its outbox payloads after the commit.
 */
#include "features/families/data/datasources/family_local_datasource.h"

#include <QSet>
#include <QUuid>

#include "core/registers/register_local_calls.h"
#include "core/sync/outbox_writer.h"
#include "data/local/app_database.h"
#include "data/local/tables/families_table.h"
#include "data/local/tables/family_members_table.h"
#include "features/families/data/datasources/family_register.h"
#include "platform/sql/connection.h"
#include "platform/sql/database.h"
#include "platform/sql/search_fold.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace sql = platform::sql;
using registers::failingAs;
using registers::LocalErrors;

namespace {

// What one household of an import became.
enum class FamilyImportStep { Inserted, Updated, Duplicate, Error };

// Text of spaces alone counts as not given. Only the test trims: the import binds the text as it
// was given.
bool familyTextGiven(const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); }

}  // namespace

// The database is kept next to the stores because the bulk deletion's parish lookup and the
// import's transaction go to it directly.
FamilyLocalDatasourceImpl::FamilyLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                                     std::shared_ptr<data::local::DatabaseRequestQueue> queue)
    : database_(database),
      families_(std::make_shared<FamilyLocalStore>(database, queue)),
      members_(std::make_shared<FamilyMemberLocalStore>(database, queue)) {}

// Looks for the exact key only. A query that could be narrowed from a cached one still counts as
// not cached until it has been searched itself.
bool FamilyLocalDatasourceImpl::isCached(const QString &parishId, const QString &query) const {
  const QString key = cacheKey(parishId, query);
  for (const auto &c : cache_)
    if (c.key == key) return true;
  return false;
}

platform::state::Stream<std::vector<Family>> FamilyLocalDatasourceImpl::watchFamilies(QString parishId) {
  const auto &t = database_->families();
  sql::SelectQuery query;
  query.where = t.parishId().eq(parishId) && t.isDeleted().eq(false);
  // Both terms are SQL fragments joined into one ORDER BY, so the house number decides only
  // between households of one street.
  query.orderBy = t.addressStreet().asc() + QStringLiteral(", ") + t.addressHouseNumber().asc();
  // Households past this limit are left out of the watched list: of 5001 live ones, the last in
  // address order is missing.
  query.limit = kFamiliesLimit;
  return families_->watchQuery(std::move(query));
}

// Tries three sources in turn: the cached answer of the same parish and trimmed text, a wider
// cached answer narrowed in memory, and last the database. The list is returned as a shared
// pointer, so it outlives its cache entry.
QCoro::Task<FamilyList> FamilyLocalDatasourceImpl::searchFamilies(QString parishId, QString query) {
  // Keeps the datasource alive while the coroutine is suspended. The object must already be owned
  // by a shared_ptr, otherwise shared_from_this() throws std::bad_weak_ptr; the same holds for the
  // other coroutines here.
  auto self = shared_from_this();
  const QString trimmed = query.trimmed();
  const QString key = cacheKey(parishId, trimmed);
  for (const auto &c : cache_)
    if (c.key == key) co_return c.answer.records;
  const QStringList words = sql::searchWords(trimmed);
  // The smallest whole answer of the parish that holds every household the new words find.
  const CachedSearch *base = nullptr;
  // An answer that is not whole may lack households the new words would find, so it cannot serve
  // as a base. Among the usable ones the shortest list wins: with "Now" cached at 40 households
  // and "Nowak" at 12, a search for "Nowak K" filters the 12.
  for (const auto &c : cache_)
    if (c.parishId == parishId && c.answer.whole && registers::registerSearchNarrows(c.answer.words, words) &&
        (!base || c.answer.records->size() < base->answer.records->size()))
      base = &c;
  registers::RegisterSearchAnswer<Family> answer;
  if (base) {
    // The base pointer refers into the cache list, so it has to be used before anything suspends
    // or changes that list; the entry may be evicted further down.
    answer = base->answer.narrowed(words);
    ++narrowed_;
  } else {
    FamilyLocalStore::SearchOver over;
    over.columns = {QStringLiteral("family_name"), QStringLiteral("address_street"), QStringLiteral("address_city"),
                    QStringLiteral("notes")};
    // A household is also found through its members' names and contact details. This is why
    // writing a member has to clear the cache of household searches too.
    over.childTable = QStringLiteral("family_members");
    over.parentColumn = QStringLiteral("family_id");
    over.childColumns = {QStringLiteral("first_name"), QStringLiteral("last_name"),
                         QStringLiteral("confirmation_name"), QStringLiteral("contact_info")};
    // The id last: households of one name and address keep one order in the
    // database's answer and in one narrowed from it.
    over.orderBy = QStringLiteral("family_name ASC, address_street ASC, address_house_number ASC, id ASC");
    over.limit = kFamiliesLimit;
    // If the counter stands at 7 here and a household is added during the wait, it reads 8
    // afterwards. The caller still gets the answer, but storing it would put rows from before the
    // write back into the freshly cleared cache.
    const quint64 writesBefore = writes_;
    auto searching = families_->searchAnswer(parishId, trimmed, over);
    answer = co_await searching;
    if (writes_ != writesBefore) co_return answer.records;
  }
  // Evicts the entry stored longest ago; a cache hit does not move an entry back in the line.
  // Making room before the append keeps the list at 50 entries or fewer.
  if (cache_.size() >= kSearchCacheSize) cache_.removeFirst();
  // A later completion of the same key replaces the earlier one.
  cache_.removeIf([&key](const CachedSearch &c) { return c.key == key; });
  cache_.append(CachedSearch{key, parishId, answer});
  co_return answer.records;
}

QCoro::Task<std::optional<Family>> FamilyLocalDatasourceImpl::getFamilyById(QString id) {
  return families_->find(std::move(id));
}

platform::state::Stream<std::optional<Family>> FamilyLocalDatasourceImpl::watchFamilyById(QString id) {
  const auto &t = database_->families();
  sql::SelectQuery query;
  // Deleted rows are not filtered out here, unlike in the household list, so a watcher of one
  // household receives it with its deletion mark set.
  query.where = t.id().eq(id);
  query.limit = 1;
  auto rows = families_->watchQuery(std::move(query));
  using One = platform::state::Stream<std::optional<Family>>;
  // Wraps the row stream so that each list of at most one row arrives as an optional. Errors pass
  // through unchanged, and the capture by value keeps the inner stream available to later
  // listeners.
  return One([rows](One::DataFn onData, One::ErrorFn onError) {
    return rows.listen(
        [onData](const std::vector<Family> &list) {
          // No row with this id is reported as an empty optional, not as an error.
          onData(list.empty() ? std::optional<Family>() : std::optional<Family>(list.front()));
        },
        onError);
  });
}

QCoro::Task<> FamilyLocalDatasourceImpl::addFamily(Family family) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto writing = failingAs(families_->write({std::move(family)}), QStringLiteral("Błąd dodawania rodziny"),
                           LocalErrors::Friendly);
  co_await writing;
}

// Makes the same store call as adding does; only the error text differs.
QCoro::Task<> FamilyLocalDatasourceImpl::updateFamily(Family family) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto writing = failingAs(families_->write({std::move(family)}), QStringLiteral("Błąd aktualizacji rodziny"),
                           LocalErrors::Friendly);
  co_await writing;
}

QCoro::Task<> FamilyLocalDatasourceImpl::saveFamilyWithMembers(Family family, std::vector<FamilyMember> members) {
  auto self = shared_from_this();
  invalidateSearchCache();
  // Whatever household id the members came with is replaced. This has to run before the household
  // is moved into the write below, while its id can still be read.
  for (auto &m : members) m.familyId = family.id;
  std::shared_ptr<const FamilyMemberLocalStore> children = members_;
  auto writing = failingAs(families_->writeWith<FamilyMemberRegister>({std::move(family)}, children, std::move(members)),
                           QStringLiteral("Błąd dodawania rodziny"), LocalErrors::Friendly);
  co_await writing;
}

// Sets no row limit of its own, unlike the watch of one household's members, so a deletion also
// reaches members beyond that watch's 200.
QCoro::Task<std::vector<FamilyMember>> FamilyLocalDatasourceImpl::liveMembersOf(QStringList familyIds) {
  auto self = shared_from_this();
  std::vector<FamilyMember> out;
  // Without ids there is nothing to look up, and no query with an empty IN list is built.
  if (familyIds.isEmpty()) co_return out;
  const auto &t = database_->familyMembers();
  sql::SelectQuery query;
  std::vector<sql::SqlValue> ids(familyIds.begin(), familyIds.end());
  query.where = t.familyId().isIn(ids) && t.isDeleted().eq(false);
  // The one-time read is made from a watch by taking the first list it delivers.
  auto reading = platform::state::firstValue(members_->watchQuery(std::move(query)));
  out = co_await reading;
  co_return out;
}

QCoro::Task<> FamilyLocalDatasourceImpl::deleteFamily(QString id) {
  auto self = shared_from_this();
  auto finding = getFamilyById(id);
  const auto found = co_await finding;
  // An unknown id ends quietly, with nothing written and the cache left as it was.
  if (!found) co_return;
  // One moment is used for the household and its members, so their rows carry the same time of
  // change.
  const QDateTime now = platform::system::nowUtc().toUTC();
  // The people of a deleted household go with it, marked as it is, so that
  // no device keeps them live without their household.
  auto collecting = liveMembersOf({id});
  std::vector<FamilyMember> members = co_await collecting;
  for (auto &m : members) m = m.copyWith({.updatedAt = now, .isSynced = false, .isDeleted = true});
  // Cleared after the two reads rather than at the start: a search finishing during either wait
  // may have cached a list that still shows this household.
  invalidateSearchCache();
  std::shared_ptr<const FamilyMemberLocalStore> children = members_;
  // Household and members go into one write, so a failure cannot leave the people marked and the
  // household live, or the reverse.
  auto writing = failingAs(families_->writeWith<FamilyMemberRegister>(
                               {found->copyWith({.updatedAt = now, .isSynced = false, .isDeleted = true})}, children,
                               std::move(members)),
                           QStringLiteral("Błąd aktualizacji rodziny"), LocalErrors::Friendly);
  co_await writing;
}

QCoro::Task<> FamilyLocalDatasourceImpl::deleteMultipleFamilies(QStringList ids) {
  auto self = shared_from_this();
  if (ids.isEmpty()) co_return;
  invalidateSearchCache();
  // The kit marks the rows of one parish at a time.
  QStringList placeholders;
  std::vector<sql::SqlValue> args;
  for (const auto &id : ids) {
    // One placeholder per id: three ids give IN (?,?,?), with the ids bound as arguments and not
    // pasted into the SQL.
    placeholders << QStringLiteral("?");
    args.emplace_back(id);
  }
  auto reading = failingAs(
      database_->customSelect(
          QStringLiteral("SELECT DISTINCT parish_id FROM families WHERE id IN (%1)").arg(placeholders.join(',')), args),
      QStringLiteral("Błąd masowego usuwania rodzin"), LocalErrors::Friendly);
  const auto parishes = co_await reading;
  QStringList marked;
  // Ids that match no stored household yield no parish, so the loop may not run at all; the marked
  // list then stays empty and the method ends without a write.
  for (int i = 0; i < parishes.rowCount(); ++i) {
    // The full id list is passed for each parish. With two ids in one parish and one in another
    // this makes two calls, and the ids they return are gathered to find the members.
    auto deleting = registers::bulkDeleteOrThrow<FamilyRegister>(families_, parishes.row(i).at(0).text(), ids,
                                                                 LocalErrors::Friendly);
    marked << co_await deleting;
  }
  // The members of the households marked go with them, as with a single deletion.
  auto collecting = liveMembersOf(marked);
  std::vector<FamilyMember> members = co_await collecting;
  if (members.empty()) co_return;
  const QDateTime now = platform::system::nowUtc().toUTC();
  for (auto &m : members) m = m.copyWith({.updatedAt = now, .isSynced = false, .isDeleted = true});
  // Needed a second time, since searches may have filled the cache again while the households were
  // being marked.
  invalidateSearchCache();
  auto writing = failingAs(members_->write(std::move(members)), QStringLiteral("Błąd masowego usuwania rodzin"),
                           LocalErrors::Friendly);
  co_await writing;
}

// Decides for each household whether it is new, already stored or faulty, and records that at the
// same index in a parallel list. Counts, records and payloads are built from that list once the
// transaction is through.
QCoro::Task<ImportStats> FamilyLocalDatasourceImpl::addMultipleWithStats(std::vector<Family> families,
                                                                         bool overwriteDuplicates) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto given = std::make_shared<std::vector<Family>>(std::move(families));
  // Each entry starts as an error and changes only after its household has been dealt with.
  auto steps = std::make_shared<std::vector<FamilyImportStep>>(given->size(), FamilyImportStep::Error);
  auto lines = std::make_shared<QStringList>();
  // A plain pointer is enough: the datasource held above owns the database, and with it the table,
  // until the import ends.
  const auto *table = &database_->families();
  const sql::SqlValue now(platform::system::nowUtc().toUTC());
  std::function<void(sql::Connection &)> work = [given, steps, lines, table, now, overwriteDuplicates](sql::Connection &c) {
    // Rows are handled in order on one connection, so each lookup sees the inserts before it. If a
    // file names the same new household twice with the same address, the first is inserted and the
    // second is a duplicate, or an update when overwriting.
    for (std::size_t i = 0; i < given->size(); ++i) {
      Family &f = (*given)[i];
      try {
        QString foundId;
        if (!f.id.isEmpty()) {
          const auto byId = c.select(QStringLiteral("SELECT id FROM families WHERE id = ? AND is_deleted = 0"), {f.id});
          if (!byId.empty()) foundId = byId.row(0).at(0).text();
        }
        // Reached when the id is missing or matches no live row. Street and house number narrow
        // the match only if given: "Kowalski" alone matches any live Kowalski household of the
        // parish, while "Kowalski", "Lipowa", "5" must agree in all three.
        if (foundId.isEmpty() && familyTextGiven(f.familyName)) {
          QString where = QStringLiteral("parish_id = ? AND family_name = ? AND is_deleted = 0");
          std::vector<sql::SqlValue> args{f.parishId, *f.familyName};
          if (familyTextGiven(f.addressStreet)) {
            where += QStringLiteral(" AND address_street = ?");
            args.emplace_back(*f.addressStreet);
          }
          if (familyTextGiven(f.addressHouseNumber)) {
            where += QStringLiteral(" AND address_house_number = ?");
            args.emplace_back(*f.addressHouseNumber);
          }
          // Two rows are enough to tell a single match from an ambiguous one, without reading them
          // all.
          const auto byName = c.select(QStringLiteral("SELECT id FROM families WHERE ") + where + QStringLiteral(" LIMIT 2"), args);
          // Choosing one of several matches could overwrite the wrong household, so the row is
          // given up; the catch below counts it as an error and the loop goes on.
          if (byName.rowCount() > 1) throw std::runtime_error("more than one household matches");
          if (byName.rowCount() == 1) foundId = byName.row(0).at(0).text();
        }
        // A new household without an id of its own gets one.
        if (foundId.isEmpty() && f.id.isEmpty()) f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        auto cols = FamilyRegister::columns(f);
        cols.set(QStringLiteral("is_synced"), false);
        if (foundId.isEmpty()) {
          cols.remove(QStringLiteral("revision"));
          const auto s = table->insertStatement(table->checkedWithDefaults(cols, [&] { return f.id; }), 0);
          c.execute(s.sql, s.args);
          (*steps)[i] = FamilyImportStep::Inserted;
        } else if (!overwriteDuplicates) {
          (*steps)[i] = FamilyImportStep::Duplicate;
        } else {
          // The reference points into the shared list, so the stored id also reaches the import
          // record and the outbox payload. The columns are built again because the earlier set
          // held the old id.
          f.id = foundId;
          cols = FamilyRegister::columns(f);
          cols.set(QStringLiteral("is_synced"), false);
          cols.set(QStringLiteral("updated_at"), now);
          // Counted by the database from the stored row, not from the imported one: a stored
          // revision of 4 becomes 5 whatever the household brought along.
          cols.set(QStringLiteral("revision"), sql::SqlValue::expression(QStringLiteral("\"revision\" + 1")));
          const auto s = table->updateStatement(table->checkedForUpdate(cols, [&] { return f.id; }),
                                                sql::Where::raw(QStringLiteral("id = ?"), {foundId}));
          c.execute(s.sql, s.args);
          (*steps)[i] = FamilyImportStep::Updated;
        }
      } catch (const std::exception &e) {
        (*steps)[i] = FamilyImportStep::Error;
        // The exception ends here and is not passed on, so one bad household does not roll back
        // the others. The text is kept and printed after the transaction.
        lines->append(QStringLiteral("[Families] import item error: ") + QString::fromUtf8(e.what()));
      }
    }
  };
  std::function<QCoro::Task<>(sql::Transaction &)> body = [work](sql::Transaction &tx) { return tx.runVoid(work); };
  auto importing = database_->transaction(body);
  // If the transaction itself fails, the exception leaves the method here, before any payload is
  // queued for rows that were not committed.
  co_await importing;
  for (const auto &line : *lines) platform::system::printLine(line);

  ImportStats stats;
  std::vector<Json> payloads;
  for (std::size_t i = 0; i < given->size(); ++i) {
    // Each household's outcome, in the order given: the import's undo takes back only the inserted ones.
    ImportedRecord told;
    // An inserted household reports its own or its newly made id and an updated one the stored id.
    // A duplicate keeps the id it came with, which may be empty.
    told.id = (*given)[i].id;
    switch ((*steps)[i]) {
      case FamilyImportStep::Inserted: told.outcome = ImportedRecord::Outcome::inserted; break;
      case FamilyImportStep::Updated: told.outcome = ImportedRecord::Outcome::updated; break;
      case FamilyImportStep::Duplicate: told.outcome = ImportedRecord::Outcome::duplicate; break;
      case FamilyImportStep::Error: told.outcome = ImportedRecord::Outcome::failed; break;
    }
    stats.records.push_back(told);
    switch ((*steps)[i]) {
      case FamilyImportStep::Inserted:
        ++stats.inserted;
        payloads.push_back(FamilyRegister::outboxPayload((*given)[i]));
        break;
      case FamilyImportStep::Updated:
        ++stats.updated;
        payloads.push_back(FamilyRegister::outboxPayload((*given)[i]));
        break;
      case FamilyImportStep::Duplicate:
        ++stats.duplicates;
        break;
      case FamilyImportStep::Error:
        ++stats.errors;
        break;
    }
  }
  // The rows are already committed at this point, so a failure to queue them is logged and the
  // import still returns its counts.
  if (!payloads.empty()) {
    OutboxWriter outbox(database_);
    try {
      auto queuing = outbox.enqueueOutboxBatch(std::move(payloads), QStringLiteral("families"));
      co_await queuing;
    } catch (...) {
      platform::system::printLine(QStringLiteral("[Families] import outbox error: ") +
                                  registers::registerErrorText(std::current_exception()));
    }
  }
  co_return stats;
}

platform::state::Stream<std::vector<FamilyMember>> FamilyLocalDatasourceImpl::watchMembers(QString familyId) {
  const auto &t = database_->familyMembers();
  sql::SelectQuery query;
  query.where = t.familyId().eq(familyId) && t.isDeleted().eq(false);
  query.orderBy = t.lastName().asc() + QStringLiteral(", ") + t.firstName().asc();
  query.limit = kMembersLimit;
  return members_->watchQuery(std::move(query));
}

platform::state::Stream<std::vector<FamilyMember>> FamilyLocalDatasourceImpl::watchAllMembers() {
  const auto &t = database_->familyMembers();
  sql::SelectQuery query;
  // Neither order nor limit is set, so callers should not rely on the sequence of the members.
  query.where = t.isDeleted().eq(false);
  return members_->watchQuery(std::move(query));
}

QCoro::Task<> FamilyLocalDatasourceImpl::addMember(FamilyMember member) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto writing = failingAs(members_->write({std::move(member)}), QStringLiteral("Błąd dodawania członka rodziny"),
                           LocalErrors::Friendly);
  co_await writing;
}

QCoro::Task<> FamilyLocalDatasourceImpl::updateMember(FamilyMember member) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto writing = failingAs(members_->write({std::move(member)}), QStringLiteral("Błąd aktualizacji członka rodziny"),
                           LocalErrors::Friendly);
  co_await writing;
}

// Marks the member as deleted through the update path, so a failed write carries the update's
// error text. Father, mother and spouse references that other members hold to this one are not
// touched.
QCoro::Task<> FamilyLocalDatasourceImpl::deleteMember(QString id) {
  auto self = shared_from_this();
  invalidateSearchCache();
  auto finding = members_->find(std::move(id));
  const auto found = co_await finding;
  if (!found) co_return;
  auto updating = updateMember(found->copyWith(
      {.updatedAt = platform::system::nowUtc().toUTC(), .isSynced = false, .isDeleted = true}));
  co_await updating;
}

}  // namespace sarvel
