#pragma once

// The one door of the intentions to the back-end table "intentions": a
// direct upsert, a soft delete and the live rows of one parish. Everything
// else reaches the back end through the outbox.

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_remote.h"
#include "features/intentions/domain/entities/intention.h"
#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
class PostgrestApi;
class DeviceIdService;

class IntentionRemoteDatasource {
 public:
  virtual ~IntentionRemoteDatasource() = default;
  // Both throw ServerException.
  virtual QCoro::Task<> upsertIntention(Intention intention) = 0;
  // The mark names the revision the deletion was made at.
  virtual QCoro::Task<> deleteIntention(QString id, qint64 revision) = 0;
  // The parish's undeleted rows, whole, after every change.
  virtual platform::state::Stream<std::vector<Intention>> watchIntentions(QString parishId) = 0;
  // Rows as the outbox push sends them; the report names what did not arrive whole.
  virtual QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) = 0;
};

// The intentions' back-end mapping for the register kit.
struct IntentionRemoteRegister {
  using Entity = Intention;
  static QString table() { return QStringLiteral("intentions"); }
  // None for a row marked deleted; throws FormatException for a row that does not read.
  static std::optional<Intention> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const Intention &intention, const QString &deviceId);
  static QString id(const Intention &intention) { return intention.id; }
};
SARVEL_REMOTE_EXTERN(IntentionRemoteRegister);

class IntentionRemoteDatasourceImpl : public IntentionRemoteDatasource {
 public:
  IntentionRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> postgrestApi,
                                std::shared_ptr<platform::backend::SupabaseClient> client,
                                std::shared_ptr<DeviceIdService> deviceIdService);

  QCoro::Task<> upsertIntention(Intention intention) override;
  QCoro::Task<> deleteIntention(QString id, qint64 revision) override;
  platform::state::Stream<std::vector<Intention>> watchIntentions(QString parishId) override;
  QCoro::Task<UpsertReport> upsertRows(std::vector<Json> rows) override;

  // The back-end row, the recorded flag included.
  static Json toJson(const Intention &intention, const QString &deviceId);
  // Throws FormatException when a required member is missing or of another type.
  static Intention fromJson(const Json &row);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;  // kept alive while the source is
  registers::RegisterRemote<IntentionRemoteRegister> remote_;
};

}  // namespace sarvel
