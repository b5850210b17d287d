#pragma once

// The baptism register's adapter of the smart import: finds, inserts and
// updates rows of the local table inside the import's transaction. The
// outbox entries of an import are queued by the batch after its commit (a
// statement from outside a transaction would wait for it to end), with the
// payload this adapter builds.

#include <memory>

#include "core/data/mixins/smart_import.h"
#include "core/utils/uuid_generator.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"

namespace sarvel::platform::sql {
class Session;
}
namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class LocalDataSourceMixins;

class BaptismImportConfig : public SmartImportConfig<Baptism, platform::sql::Session> {
 public:
  BaptismImportConfig(std::shared_ptr<data::local::AppDatabase> database, UuidGenerator uuid);

  ImportRecord toImportRecord(const Baptism &record) const override;
  QCoro::Task<std::optional<ImportRecord>> findById(platform::sql::Session &tx, QString id) override;
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(platform::sql::Session &tx, QString parishId,
                                                           QString actNumber) override;
  QCoro::Task<> insertRecord(platform::sql::Session &tx, Baptism record) override;
  QCoro::Task<> updateExisting(platform::sql::Session &tx, Baptism record, ImportRecord existing) override;
  Json toOutboxPayload(const Baptism &record) const override;
  Baptism withId(const Baptism &record, const QString &id) const override;

  // The lookup statement of findByActNumber, for checking its query plan.
  static const QString &findByActNumberSql();

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  UuidGenerator uuid_;
  std::shared_ptr<LocalDataSourceMixins> mixins_;
};

}  // namespace sarvel
