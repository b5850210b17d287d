#pragma once

// The funeral register's local store over the table funerals, a face over
// the register kit: every single write checks the act number among the
// parish's live entries, writes the row, its audit entry and its outbox
// entry; bulk storing is the kit's import; reads serve the list (latest
// funeral first), one entry (deleted ones too), older pages and the act
// numbers of the next-number suggestion.

#include "core/registers/register_facades.h"
#include "core/registers/register_fwd.h"
#include "core/registers/register_store.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel {

struct FuneralRegister;

class FuneralLocalDatasource {
 public:
  virtual ~FuneralLocalDatasource() = default;
#include "core/registers/facades/funerals/local_source_calls.h"
  // At most 500 live entries with a funeral strictly before the time, latest first.
  virtual QCoro::Task<std::vector<Funeral>> fetchFuneralsBefore(QString parishId, QDateTime before) = 0;
};

// Without a queue the bulk imports run directly on the database.
class FuneralLocalDatasourceImpl : public FuneralLocalDatasource {
 public:
  explicit FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                                      std::shared_ptr<data::local::DatabaseRequestQueue> queue = {});
  // Records get their ids from the caller: an id generator is not used.
  FuneralLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database,
                             std::shared_ptr<data::local::DatabaseRequestQueue> queue, UuidGenerator)
      : FuneralLocalDatasourceImpl(std::move(database), std::move(queue)) {}
  ~FuneralLocalDatasourceImpl() override;
#include "core/registers/facades/funerals/local_source_overrides.h"
  static inline const QString kTable = QStringLiteral("funerals");
  const QString &auditTableName() const { return kTable; }
  QCoro::Task<std::vector<Funeral>> fetchFuneralsBefore(QString parishId, QDateTime before) override;
  // The payload of a single write: 24 keys, "updated_at" the time of building.
  static Json outboxPayload(const Funeral &funeral);
  // The funeral's date and the deceased's whole name, as the audit log keeps them.
  static QString auditValues(const Funeral &funeral);

 private:
  std::unique_ptr<registers::LocalSource<FuneralRegister>> source_;
};

}  // namespace sarvel
