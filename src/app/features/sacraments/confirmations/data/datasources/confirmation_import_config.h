#pragma once

// How the smart import matches, writes and queues confirmations.

#include <memory>

#include "core/data/mixins/smart_import.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel::platform::sql {
class Session;
}
namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class ConfirmationImportConfig : public SmartImportConfig<Confirmation, platform::sql::Session> {
 public:
  using Session = platform::sql::Session;

  explicit ConfirmationImportConfig(std::shared_ptr<data::local::AppDatabase> database);

  // An entry without act number is keyed by its id.
  ImportRecord toImportRecord(const Confirmation &entry) const override;
  QCoro::Task<std::optional<ImportRecord>> findById(Session &tx, QString id) override;
  // None for a blank number; deleted entries are found too.
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(Session &tx, QString parishId, QString number) override;
  // Insert, or overwrite the row of the same id.
  QCoro::Task<> insertRecord(Session &tx, Confirmation entry) override;
  // Writes only the register's own fields that differ, and updated_at.
  QCoro::Task<> updateExisting(Session &tx, Confirmation entry, ImportRecord existing) override;
  Json toOutboxPayload(const Confirmation &entry) const override;
  Confirmation withId(const Confirmation &entry, const QString &id) const override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
