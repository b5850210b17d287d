#pragma once

// A campaign as the back end's row carries it, with its milestones and donor
// entries embedded.

#include "features/fundraising/domain/entities/fundraising_campaign.h"
#include "platform/json/json.h"

namespace sarvel {

struct FundraisingCampaignModel : FundraisingCampaign {
  // Throws FormatException for a row that lacks or mistypes a required key.
  static FundraisingCampaignModel fromJson(const Json &row);
  static FundraisingCampaignModel fromEntity(const FundraisingCampaign &campaign);
  // The 20 scalar keys, without the lists; the end date as "YYYY-MM-DD".
  Json toJson() const;
};

// Absent gives draft; the name in any case, else draft.
CampaignStatus parseRemoteCampaignStatus(const std::optional<QString> &text);

}  // namespace sarvel
