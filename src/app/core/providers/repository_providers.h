#pragma once

// The composition root of the shared data layer: the back-end client, the
// keychain store, device information and the device identifier, and the
// repositories and data sources that several subsystems share. Each provider
// builds one object from the providers it watches and is kept while the
// container lives; whatever watches the database is rebuilt for a new user.

#include <memory>

#include "core/providers/supabase_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/security_providers.h"

namespace sarvel {

class ParishConfigurationLocalDataSourceImpl;
class ParishConfigurationRemoteDataSourceImpl;
class ParishConfigurationRepositoryImpl;
class PriestsLocalDataSourceImpl;
class PriestsRemoteDataSourceImpl;
class PriestRepositoryImpl;
class SacramentRepositoryImpl;
class IntentionRemoteDatasourceImpl;
class IntentionRepositoryImpl;
class MassRepositoryImpl;
class BaptismLocalDatasourceImpl;
class BaptismRemoteDatasourceImpl;
class BaptismRepositoryImpl;
class MarriageLocalDatasourceImpl;
class MarriageRemoteDatasourceImpl;
class MarriageRepositoryImpl;
class ConfirmationLocalDatasourceImpl;
class ConfirmationRemoteDatasourceImpl;
class ConfirmationRepositoryImpl;
class FirstCommunionLocalDatasourceImpl;
class FirstCommunionRemoteDatasourceImpl;
class FirstCommunionRepositoryImpl;
class FuneralLocalDatasourceImpl;
class FuneralRemoteDatasourceImpl;
class FuneralRepositoryImpl;

// The system keychain (one service name, never synchronised elsewhere).
inline const auto &keychainStorageProvider = secureStorageProvider;
// The platform's device-information facility.
inline const auto &deviceInfoPluginProvider = deviceInfoProvider;
// supabaseProvider and deviceIdServiceProvider come from the headers above.

// The definitions live with their features (features/*/..._providers.cpp).

class AuthRepository;
extern const platform::state::Provider<std::shared_ptr<AuthRepository>> authRepositoryProvider;

// The parish configuration and its priests.
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationLocalDataSourceImpl>>
    parishConfigurationLocalDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationRemoteDataSourceImpl>>
    parishConfigurationRemoteDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<ParishConfigurationRepositoryImpl>>
    parishConfigurationRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<PriestsLocalDataSourceImpl>> priestsLocalDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<PriestsRemoteDataSourceImpl>> priestsRemoteDataSourceProvider;
extern const platform::state::Provider<std::shared_ptr<PriestRepositoryImpl>> priestRepositoryProvider;

// Register statistics; forgets its parish whenever the set-up parish changes.
extern const platform::state::Provider<std::shared_ptr<SacramentRepositoryImpl>> sacramentRepositoryProvider;


// Intentions and masses. The intention repository forgets its parish like
// the statistics do; the mass repository is offered to the intentions too.
extern const platform::state::Provider<std::shared_ptr<IntentionRemoteDatasourceImpl>> intentionRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<IntentionRepositoryImpl>> intentionRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<MassRepositoryImpl>> massRepositoryProvider;

// The register books' own objects of the four registers; the register pages
// build theirs apart, so two repositories of one register can live at once.
extern const platform::state::Provider<std::shared_ptr<BaptismLocalDatasourceImpl>> baptismLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<BaptismRemoteDatasourceImpl>> baptismRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<BaptismRepositoryImpl>> baptismRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<MarriageLocalDatasourceImpl>> marriageLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<MarriageRemoteDatasourceImpl>> marriageRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<MarriageRepositoryImpl>> marriageRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<ConfirmationLocalDatasourceImpl>> confirmationLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<ConfirmationRemoteDatasourceImpl>> confirmationRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<ConfirmationRepositoryImpl>> confirmationRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<FirstCommunionLocalDatasourceImpl>> firstCommunionLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FirstCommunionRemoteDatasourceImpl>> firstCommunionRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FirstCommunionRepositoryImpl>> firstCommunionRepositoryProvider;
extern const platform::state::Provider<std::shared_ptr<FuneralLocalDatasourceImpl>> funeralLocalDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FuneralRemoteDatasourceImpl>> funeralRemoteDatasourceProvider;
extern const platform::state::Provider<std::shared_ptr<FuneralRepositoryImpl>> funeralRepositoryProvider;

}  // namespace sarvel
