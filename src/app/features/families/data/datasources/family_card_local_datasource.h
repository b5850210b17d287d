#pragma once

// The yearly family cards of a household: a version per family and year with
// the visit's date and notes, and a snapshot of the household in four child
// tables. A new year's version copies the latest one, every row under a new
// id with its references remapped, in one transaction. The rows reach the
// back end through the backfill of unsynchronised rows.

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "data/local/tables/family_card_versions_table.h"
#include "platform/state/stream.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class FamilyCardLocalDatasource {
 public:
  virtual ~FamilyCardLocalDatasource() = default;
  virtual QCoro::Task<std::optional<data::local::FamilyCardVersion>> getLatestVersion(QString familyId) = 0;
  // Notes none: the latest version's; an empty text is stored as given.
  virtual QCoro::Task<data::local::FamilyCardVersion> createVersionCopyPrevious(QString familyId,
                                                                                std::optional<QString> notes,
                                                                                QDateTime visitDate, int year) = 0;
  virtual QCoro::Task<data::local::FamilyCardVersion> recordPastoralVisit(QString familyId, std::optional<QString> notes,
                                                                          QDateTime visitDate, int year) = 0;
  // Live versions, by year then change time, newest first.
  virtual platform::state::Stream<std::vector<data::local::FamilyCardVersion>> watchVersions(QString familyId) = 0;
};

class FamilyCardLocalDatasourceImpl : public FamilyCardLocalDatasource {
 public:
  explicit FamilyCardLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database)
      : database_(std::move(database)) {}

  QCoro::Task<std::optional<data::local::FamilyCardVersion>> getLatestVersion(QString familyId) override;
  QCoro::Task<data::local::FamilyCardVersion> createVersionCopyPrevious(QString familyId, std::optional<QString> notes,
                                                                        QDateTime visitDate, int year) override;
  QCoro::Task<data::local::FamilyCardVersion> recordPastoralVisit(QString familyId, std::optional<QString> notes,
                                                                  QDateTime visitDate, int year) override;
  platform::state::Stream<std::vector<data::local::FamilyCardVersion>> watchVersions(QString familyId) override;

 private:
  QCoro::Task<data::local::FamilyCardVersion> versionById(QString id);
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
