#include "data/local/parish_config_table_tick.h"

#include "data/local/app_database_provider.h"
#include "platform/sql/database.h"
#include "platform/system/time_source.h"

namespace sarvel {

using platform::state::Ref;
using platform::state::Stream;
using platform::state::Subscription;

const platform::state::StreamProvider<qint64> parishConfigTableTickProvider(
    "parishConfigTableTickProvider", [](const Ref &ref) -> Stream<qint64> {
      auto database = ref.watch(appDatabaseProvider);
      return Stream<qint64>([database](auto onData, auto onError) -> Subscription {
        auto first = std::make_shared<bool>(true);
        auto watching = std::make_shared<platform::sql::WatchSubscription>(database->watch<int>(
            {QStringLiteral("parish_configurations")}, [](platform::sql::Connection &) { return 0; },
            [onData, first](const int &) {
              // The watch also runs once at the start, which is no change.
              if (std::exchange(*first, false)) return;
              onData(platform::system::nowUtc().toMSecsSinceEpoch());
            },
            [onError](std::exception_ptr e) { onError(e); }));
        return Subscription([watching] { watching->cancel(); });
      });
    });


}  // namespace sarvel
