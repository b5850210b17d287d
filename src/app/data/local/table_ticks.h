#pragma once

// One time stamp (milliseconds since the epoch, strictly rising) per committed transaction that
// wrote a local table, whoever wrote it: a form, an import, a pull, an undo.
// Derived views watch these and recompute; nothing is read from the table.

#include <QString>
#include <QtGlobal>

#include "platform/state/provider_container.h"
#include "platform/state/stream.h"

namespace sarvel {

namespace data::local {
class AppDatabase;
}

// The stream behind every tick: one value now when atStart, then one per
// commit that touched table. A rollback emits nothing.
platform::state::Stream<qint64> tableTickStream(std::shared_ptr<data::local::AppDatabase> database, QString table,
                                                bool atStart);

extern const platform::state::StreamProvider<qint64> baptismsTableTickProvider;
extern const platform::state::StreamProvider<qint64> marriagesTableTickProvider;
extern const platform::state::StreamProvider<qint64> funeralsTableTickProvider;
extern const platform::state::StreamProvider<qint64> confirmationsTableTickProvider;
extern const platform::state::StreamProvider<qint64> firstCommunionsTableTickProvider;
extern const platform::state::StreamProvider<qint64> intentionsTableTickProvider;
extern const platform::state::StreamProvider<qint64> massesTableTickProvider;
extern const platform::state::StreamProvider<qint64> offeringsTableTickProvider;
extern const platform::state::StreamProvider<qint64> familiesTableTickProvider;
extern const platform::state::StreamProvider<qint64> familyMembersTableTickProvider;
extern const platform::state::StreamProvider<qint64> parishConfigurationsTableTickProvider;

}  // namespace sarvel
