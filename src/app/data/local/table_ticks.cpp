/*
 * Turns the database's commit notices into streams of rising time stamps, with one provider for
 * each table listed at the end. A provider built by tickOf takes the database from its own
 * provider and opens tableTickStream on it. Each subscription there registers its own commit
 * watcher and keeps its own last stamp, so stamps are in order only within one subscription.
 */
#include "data/local/table_ticks.h"

#include <algorithm>

#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;
using platform::state::Stream;
using platform::state::Subscription;

Stream<qint64> tableTickStream(std::shared_ptr<data::local::AppDatabase> database, QString table, bool atStart) {
  return Stream<qint64>([database, table, atStart](auto onData, auto) -> Subscription {
    // The time of the commit, kept strictly rising: two commits within one
    // millisecond must still be two values, since readers see only changes.
    auto last = std::make_shared<qint64>(0);
    // With a last stamp of 1000 and a clock still at 1000 the result is 1001; a clock set back to
    // 400 then gives 1002. The shared pointer lets the copy in the commit callback and the call
    // below count on from the same value.
    auto stamp = [last] {
      *last = std::max(platform::system::nowUtc().toMSecsSinceEpoch(), *last + 1);
      return *last;
    };
    auto committed = std::make_shared<platform::sql::WatchSubscription>(
        database->onCommit(QStringList{table}, [onData, stamp] { onData(stamp()); }));
    // The watcher is registered before the start value goes out, so a commit made after that value
    // is not missed.
    if (atStart) onData(stamp());
    // The closure holds the watcher, which would otherwise be destroyed on return from this
    // lambda.
    return Subscription([committed] { committed->cancel(); });
  });
}

namespace {

platform::state::StreamProvider<qint64> tickOf(const char *name, const char *table) {
  const QString tableName = QString::fromLatin1(table);
  return platform::state::StreamProvider<qint64>(name, [tableName](const Ref &ref) {
    return tableTickStream(ref.watch(appDatabaseProvider), tableName, true);
  });
}

}  // namespace

// The second argument reaches onCommit unchanged, so it has to be the table's name in the
// database.
const platform::state::StreamProvider<qint64> baptismsTableTickProvider =
    tickOf("baptismsTableTickProvider", "baptisms");
const platform::state::StreamProvider<qint64> marriagesTableTickProvider =
    tickOf("marriagesTableTickProvider", "marriages");
const platform::state::StreamProvider<qint64> funeralsTableTickProvider =
    tickOf("funeralsTableTickProvider", "funerals");
const platform::state::StreamProvider<qint64> confirmationsTableTickProvider =
    tickOf("confirmationsTableTickProvider", "confirmations");
const platform::state::StreamProvider<qint64> firstCommunionsTableTickProvider =
    tickOf("firstCommunionsTableTickProvider", "first_communions");
const platform::state::StreamProvider<qint64> intentionsTableTickProvider =
    tickOf("intentionsTableTickProvider", "intentions");
const platform::state::StreamProvider<qint64> massesTableTickProvider = tickOf("massesTableTickProvider", "masses");
const platform::state::StreamProvider<qint64> offeringsTableTickProvider =
    tickOf("offeringsTableTickProvider", "offerings");
const platform::state::StreamProvider<qint64> familiesTableTickProvider =
    tickOf("familiesTableTickProvider", "families");
const platform::state::StreamProvider<qint64> familyMembersTableTickProvider =
    tickOf("familyMembersTableTickProvider", "family_members");
const platform::state::StreamProvider<qint64> parishConfigurationsTableTickProvider =
    tickOf("parishConfigurationsTableTickProvider", "parish_configurations");

}  // namespace sarvel
