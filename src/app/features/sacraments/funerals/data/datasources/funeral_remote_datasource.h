#pragma once

// The funeral register's direct line to the back-end table funerals: the
// parish's live rows, their realtime stream, and upserts and deletion marks
// sent right after the local writes (the outbox carries whatever this road
// does not deliver).

#include "core/registers/register_facades.h"
#include "core/registers/register_remote.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

// The fetch throws ServerException (unreadable rows are skipped, not
// thrown); the writes pass the REST layer's errors on unchanged.
class FuneralRemoteDatasource {
 public:
  virtual ~FuneralRemoteDatasource() = default;
#include "core/registers/facades/funerals/remote_source_calls.h"
  virtual QCoro::Task<> upsertFuneral(Funeral funeral) = 0;
};

// The funeral register's back-end mapping for the register kit.
struct FuneralRemoteRegister : FuneralKind {
  // None for a row marked deleted; throws on a row that does not read.
  static std::optional<Funeral> readRemote(const Json &row, const QString &parishId);
  // The REST layer stamps the device itself.
  static Json remoteRow(const Funeral &funeral, const QString &deviceId);
};
SARVEL_REMOTE_EXTERN(FuneralRemoteRegister);

class FuneralRemoteDatasourceImpl : public FuneralRemoteDatasource {
 public:
  FuneralRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> api,
                              std::shared_ptr<platform::backend::SupabaseClient> client);

#include "core/registers/facades/funerals/remote_source_overrides.h"
  QCoro::Task<> upsertFuneral(Funeral funeral) override;

  // The entry's JSON with "place_of_burial" added and an empty parish as null.
  static Json upsertRow(const Funeral &funeral);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  // Coroutines hold a copy, never the data source itself.
  registers::RegisterRemote<FuneralRemoteRegister> remote_;
};

}  // namespace sarvel
