#pragma once

// How the smart import matches and writes funeral entries: by id, else by
// parish and act number; new entries are inserted whole, existing ones get
// only the columns that differ. The outbox entries of an import are written
// by the import's batch step after its transaction.
//
// Rows that came from the back end use the same matching with two
// differences: a local entry with an unsent change (not synchronised) keeps
// it, and an unchanged entry is not written at all.

#include <memory>

#include "core/data/mixins/parish_mirror.h"
#include "core/data/mixins/smart_import.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"

namespace sarvel::platform::sql {
class Session;
}
namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class FuneralImportConfig : public SmartImportConfig<Funeral, platform::sql::Session> {
 public:
  enum class Source { import, backend };

  explicit FuneralImportConfig(std::shared_ptr<data::local::AppDatabase> database, Source source = Source::import);

  ImportRecord toImportRecord(const Funeral &entry) const override;
  QCoro::Task<std::optional<ImportRecord>> findById(platform::sql::Session &tx, QString id) override;
  QCoro::Task<std::optional<ImportRecord>> findByActNumber(platform::sql::Session &tx, QString parishId,
                                                           QString actNumber) override;
  QCoro::Task<> insertRecord(platform::sql::Session &tx, Funeral entry) override;
  QCoro::Task<> updateExisting(platform::sql::Session &tx, Funeral entry, ImportRecord existing) override;
  // The 19 keys of an imported entry's outbox payload.
  Json toOutboxPayload(const Funeral &entry) const override;
  Funeral withId(const Funeral &entry, const QString &id) const override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
  ParishMirror<platform::sql::Session> mirror_;
  Source source_;
};

}  // namespace sarvel
