/*
 * Builds the back-end client and the REST table access on top of it as two chained providers. The
 * second takes its client from the first, so both use the same one.
 */
#include "features/data_sync/presentation/providers/sync_providers.h"

#include "core/providers/supabase_provider.h"
#include "core/services/security/security_providers.h"
#include "features/data_sync/domain/services/supabase_postgrest_api.h"

namespace sarvel::sync {

const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> supabaseProvider(
    "sync.supabaseProvider", [](const platform::state::Ref &) -> std::shared_ptr<platform::backend::SupabaseClient> {
      if (auto client = currentSupabaseClient()) return client;
      return makeLocalDevelopmentClient();
    });

}  // namespace sarvel::sync

namespace sarvel {

const platform::state::Provider<std::shared_ptr<PostgrestApi>> postgrestApiProvider(
    "postgrestApiProvider", [](const platform::state::Ref &ref) -> std::shared_ptr<PostgrestApi> {
      auto client = ref.watch(sync::supabaseProvider);
      auto deviceIds = ref.watch(deviceIdServiceProvider);
      // The api holds a guarded pointer; the holder keeps the client alive with it.
      struct Holder : SupabasePostgrestApi {
        // The base is initialised before the member, so c.get() is read while c still owns the
        // client; only then is c moved into the member.
        Holder(std::shared_ptr<platform::backend::SupabaseClient> c, DeviceIdReader reader)
            : SupabasePostgrestApi(c.get(), std::move(reader)), client(std::move(c)) {}
        std::shared_ptr<platform::backend::SupabaseClient> client;
      };
      // The device id is asked for whenever the reader is called, not once when the api is built.
      return std::make_shared<Holder>(client, [deviceIds]() { return deviceIds->getDeviceId(); });
    });

}  // namespace sarvel
