#pragma once

// How the smart import finds, inserts and updates marriage rows. The outbox
// hand-off of what it wrote is the batch's own step afterwards (none for
// copies of back-end rows), so nothing here queues inside the transaction.

#include <memory>

#include "core/data/mixins/smart_import.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel::platform::sql {
class Session;
}
namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class LocalDataSourceMixins;

class MarriageImportConfig : public SmartImportConfig<Marriage, platform::sql::Session> {
 public:
  // The mixins make sure the parish row exists before a marriage of it is inserted.
  MarriageImportConfig(std::shared_ptr<data::local::AppDatabase> database,
                       std::shared_ptr<const LocalDataSourceMixins> mixins);

  ImportRecord toImportRecord(const Marriage &marriage) const override;
  QCoro::Task<std::optional<ImportRecord>> findById(platform::sql::Session &tx, QString id) override;
  // Deleted rows count too; a live row of that number is preferred.
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(platform::sql::Session &tx, QString parishId,
                                                           QString actNumber) override;
  QCoro::Task<> insertRecord(platform::sql::Session &tx, Marriage marriage) override;
  QCoro::Task<> updateExisting(platform::sql::Session &tx, Marriage marriage, ImportRecord existing) override;
  Json toOutboxPayload(const Marriage &marriage) const override;
  Marriage withId(const Marriage &marriage, const QString &id) const override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  std::shared_ptr<const LocalDataSourceMixins> mixins_;
};

}  // namespace sarvel
