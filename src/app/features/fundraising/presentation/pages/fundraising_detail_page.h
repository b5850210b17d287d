#pragma once

// One collection as the office shows it: collected against the goal, the
// codes for the parish web site, the Sunday announcement and the donor wall.
// The campaign is shown as it was handed over; the page reloads nothing.

#include <QWidget>

#include "features/fundraising/domain/entities/fundraising_campaign.h"

namespace sarvel {

class ModalRoute;

// "Parafianin" for a named entry without a name, "Anonimowy Darczyńca" for an anonymous one.
QString donorWallName(const DonorWallEntry &entry);

class FundraisingDetailPage : public QWidget {
  Q_OBJECT
 public:
  explicit FundraisingDetailPage(FundraisingCampaign campaign, QWidget *parent = nullptr);

  const FundraisingCampaign &campaign() const { return campaign_; }
  ModalRoute *showEmbedDialog();

 signals:
  void backRequested();

 private:
  FundraisingCampaign campaign_;
};

}  // namespace sarvel
