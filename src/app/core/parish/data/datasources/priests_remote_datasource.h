#pragma once

// The priests of a parish in the back-end table priests, through the REST
// access layer. A back end without the main-priest column gets "isMain".

#include <QString>
#include <memory>
#include <qcoro/qcorotask.h>
#include <vector>

#include "core/parish/domain/entities/priest.h"
#include "platform/json/json.h"

namespace sarvel {

class PostgrestApi;

class PriestsRemoteDataSource {
 public:
  virtual ~PriestsRemoteDataSource() = default;
  virtual QCoro::Task<std::vector<Priest>> listPriests(QString parishId) = 0;
  virtual QCoro::Task<> addPriest(Priest priest) = 0;
  virtual QCoro::Task<> updatePriest(Priest priest) = 0;
  // The mark names the revision the deletion was made at.
  virtual QCoro::Task<> deletePriest(QString id, qint64 revision) = 0;
};

class PriestsRemoteDataSourceImpl : public PriestsRemoteDataSource {
 public:
  explicit PriestsRemoteDataSourceImpl(std::shared_ptr<PostgrestApi> api);

  // Fails whole when one row is not well formed.
  QCoro::Task<std::vector<Priest>> listPriests(QString parishId) override;
  QCoro::Task<> addPriest(Priest priest) override;
  QCoro::Task<> updatePriest(Priest priest) override;
  QCoro::Task<> deletePriest(QString id, qint64 revision) override;

  // Throws ServerException for a row that is not well formed.
  static Priest fromRemoteRow(const Json &row);
  static Json remoteRow(const Priest &priest);

 private:
  std::shared_ptr<PostgrestApi> api_;
};

}  // namespace sarvel
