#pragma once

// The local cache of a parish's campaigns: the table fundraising_campaigns,
// one row per campaign with its milestones and donor wall as JSON texts.

#include <QString>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <vector>

#include "features/fundraising/domain/entities/fundraising_campaign.h"

namespace sarvel::data::local {
class AppDatabase;
}

namespace sarvel {

class FundraisingLocalDatasource {
 public:
  virtual ~FundraisingLocalDatasource() = default;
  // Undeleted rows of the parish, newest first.
  virtual QCoro::Task<std::vector<FundraisingCampaign>> getCampaigns(QString parishId) = 0;
  virtual QCoro::Task<std::optional<FundraisingCampaign>> getCampaignById(QString id) = 0;
  // Inserts, or updates the row's own columns (revision and deletion time kept).
  virtual QCoro::Task<> upsertCampaign(FundraisingCampaign campaign, bool isSynced) = 0;
  // Each campaign replaces any row of its id, marked synchronised, in one batch.
  virtual QCoro::Task<> upsertBatch(std::vector<FundraisingCampaign> campaigns) = 0;
  // The provisional row of a campaign that the back end took under `finalId`
  // gives way to it (with any send of it still queued), in one batch.
  virtual QCoro::Task<> replaceProvisional(QString provisionalId, FundraisingCampaign accepted) = 0;
};

class FundraisingLocalDatasourceImpl : public FundraisingLocalDatasource {
 public:
  explicit FundraisingLocalDatasourceImpl(std::shared_ptr<data::local::AppDatabase> database);

  QCoro::Task<std::vector<FundraisingCampaign>> getCampaigns(QString parishId) override;
  QCoro::Task<std::optional<FundraisingCampaign>> getCampaignById(QString id) override;
  QCoro::Task<> upsertCampaign(FundraisingCampaign campaign, bool isSynced) override;
  QCoro::Task<> upsertBatch(std::vector<FundraisingCampaign> campaigns) override;
  QCoro::Task<> replaceProvisional(QString provisionalId, FundraisingCampaign accepted) override;

 private:
  std::shared_ptr<data::local::AppDatabase> database_;
};

}  // namespace sarvel
