#pragma once

#include <memory>

#include "core/data/mixins/local_data_source_mixins.h"
#include "features/sacraments/confirmations/data/datasources/confirmation_local_datasource.h"

namespace sarvel::data::local {
class AppDatabase;
class DatabaseRequestQueue;
}  // namespace sarvel::data::local

namespace sarvel {

class OutboxWriter;

class ConfirmationLocalDatasourceImpl : public ConfirmationLocalDatasource {
 public:
  static constexpr const char *auditTableName = "confirmations";

  // Without a queue the bulk imports run directly on the database.
  explicit ConfirmationLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                           std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});

  platform::state::Stream<std::vector<Confirmation>> watchConfirmations(QString parishId) override;
  QCoro::Task<std::vector<Confirmation>> fetchConfirmationsBefore(QString parishId, QDateTime before,
                                                                 int limit) override;
  QCoro::Task<std::optional<Confirmation>> getConfirmationById(QString id) override;
  QCoro::Task<QStringList> getAllActNumbers(QString parishId) override;
  QCoro::Task<> addConfirmation(Confirmation entry) override;
  QCoro::Task<> updateConfirmation(Confirmation entry) override;
  QCoro::Task<> deleteConfirmation(QString id) override;
  QCoro::Task<> addMultipleConfirmations(std::vector<Confirmation> entries) override;
  QCoro::Task<ImportStats> addMultipleConfirmationsWithStats(std::vector<Confirmation> entries,
                                                             bool overwriteDuplicates) override;
  QCoro::Task<> deleteMultipleConfirmations(QStringList ids) override;
  QCoro::Task<> storeRemoteConfirmations(std::vector<Confirmation> entries) override;

 private:
  QCoro::Task<> checkDuplicateActNumber(const Confirmation &entry) const;
  // The add and the update: act-number check, row, audit entry, outbox entry.
  QCoro::Task<> write(Confirmation entry, bool isUpdate);
  // The parish of the first entry of a batch, in the parishes table.
  QCoro::Task<> mirrorParishOf(const std::vector<Confirmation> &entries) const;

  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<data::local::DatabaseRequestQueue> queue_;
  std::shared_ptr<OutboxWriter> outbox_;
  LocalDataSourceMixins mixins_;
};

}  // namespace sarvel
