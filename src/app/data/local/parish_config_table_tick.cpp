#include "data/local/parish_config_table_tick.h"

#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "data/local/table_ticks.h"

namespace sarvel {

// No value at the start: the synchronisation reacts to changes only.
const platform::state::StreamProvider<qint64> parishConfigTableTickProvider(
    "parishConfigTableTickProvider", [](const platform::state::Ref &ref) {
      return tableTickStream(ref.watch(appDatabaseProvider), QStringLiteral("parish_configurations"), false);
    });

}  // namespace sarvel
