#pragma once

// The door of the book of offerings to the back-end tables "offerings" and
// "offering_categories": a direct upsert and soft delete of one gift, and the
// live rows of one parish's gifts and categories.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/registers/register_remote.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/offerings/domain/entities/offering_category.h"
#include "platform/json/json.h"
#include "platform/state/stream.h"

namespace sarvel {
namespace platform::backend {
class SupabaseClient;
}
class PostgrestApi;
class DeviceIdService;

class OfferingRemoteDatasource : public std::enable_shared_from_this<OfferingRemoteDatasource> {
 public:
  virtual ~OfferingRemoteDatasource() = default;
  // Both throw ServerException.
  virtual QCoro::Task<> upsertOffering(OfferingEntity offering) = 0;
  // The mark names the revision the deletion was made at.
  virtual QCoro::Task<> deleteOffering(QString id, qint64 revision) = 0;
  // The parish's undeleted rows, whole, when the stream starts and after every change.
  virtual platform::state::Stream<std::vector<OfferingEntity>> watchOfferings(QString parishId) = 0;
  virtual platform::state::Stream<std::vector<OfferingCategoryEntity>> watchCategories(QString parishId) = 0;
  // Rows of "offerings" or "offering_categories" as the outbox push sends them;
  // the report names what did not arrive whole.
  virtual QCoro::Task<UpsertReport> upsertRows(QString table, std::vector<Json> rows) = 0;
};

struct OfferingRemoteRegister {
  using Entity = OfferingEntity;
  static QString table() { return QStringLiteral("offerings"); }
  static std::optional<OfferingEntity> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const OfferingEntity &offering, const QString &deviceId);
  static QString id(const OfferingEntity &offering) { return offering.id; }
};
SARVEL_REMOTE_EXTERN(OfferingRemoteRegister);

struct OfferingCategoryRemoteRegister {
  using Entity = OfferingCategoryEntity;
  static QString table() { return QStringLiteral("offering_categories"); }
  static std::optional<OfferingCategoryEntity> readRemote(const Json &row, const QString &parishId);
  static Json remoteRow(const OfferingCategoryEntity &category, const QString &deviceId);
  static QString id(const OfferingCategoryEntity &category) { return category.id; }
};
SARVEL_REMOTE_EXTERN(OfferingCategoryRemoteRegister);

class OfferingRemoteDatasourceImpl : public OfferingRemoteDatasource {
 public:
  OfferingRemoteDatasourceImpl(std::shared_ptr<PostgrestApi> postgrestApi,
                               std::shared_ptr<platform::backend::SupabaseClient> client,
                               std::shared_ptr<DeviceIdService> deviceIdService);

  QCoro::Task<> upsertOffering(OfferingEntity offering) override;
  QCoro::Task<> deleteOffering(QString id, qint64 revision) override;
  platform::state::Stream<std::vector<OfferingEntity>> watchOfferings(QString parishId) override;
  platform::state::Stream<std::vector<OfferingCategoryEntity>> watchCategories(QString parishId) override;
  QCoro::Task<UpsertReport> upsertRows(QString table, std::vector<Json> rows) override;

  // The 19 keys of the back-end row, in their order.
  static Json toJson(const OfferingEntity &offering, const QString &deviceId);
  // None for a row marked deleted; throws FormatException for one that does not read.
  static std::optional<OfferingEntity> fromJson(const Json &row);
  static std::optional<OfferingCategoryEntity> categoryFromJson(const Json &row);

 private:
  std::shared_ptr<platform::backend::SupabaseClient> client_;
  registers::RegisterRemote<OfferingRemoteRegister> remote_;
  registers::RegisterRemote<OfferingCategoryRemoteRegister> categories_;
};

}  // namespace sarvel
