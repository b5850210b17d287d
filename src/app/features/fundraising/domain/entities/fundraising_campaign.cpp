/*
 * Gives campaigns their JSON form, status names, provisional ids and progress figures. The
 * functions hold no state and depend only on their arguments or the campaign.
 */
#include "features/fundraising/domain/entities/fundraising_campaign.h"

#include <algorithm>

#include "core/utils/iso8601_text.h"

namespace sarvel {

namespace {

// An absent text stays in the object as an explicit null, so the key is present either way.
Json optionalText(const std::optional<QString> &value) { return value ? Json(value->toStdString()) : Json(nullptr); }

}  // namespace

// These names are also stored in the local table and sent to the back end, so a changed name must
// be changed in localStatus and parseRemoteCampaignStatus too.
QString campaignStatusName(CampaignStatus status) {
  switch (status) {
    case CampaignStatus::draft: return QStringLiteral("draft");
    case CampaignStatus::active: return QStringLiteral("active");
    case CampaignStatus::completed: return QStringLiteral("completed");
    case CampaignStatus::cancelled: return QStringLiteral("cancelled");
  }
  // Reached only by a value outside the enumeration.
  return QStringLiteral("draft");
}

QString campaignStatusText(CampaignStatus status) { return QStringLiteral("CampaignStatus.") + campaignStatusName(status); }

Json FundraisingCampaign::toJson() const {
  Json j = Json::object();
  j["id"] = id.toStdString();
  j["parish_id"] = parishId.toStdString();
  j["title"] = title.toStdString();
  j["description"] = optionalText(description);
  j["goal_amount"] = goalAmount;
  j["current_amount"] = currentAmount;
  j["currency"] = currency.toStdString();
  j["status"] = campaignStatusName(status).toStdString();
  j["end_date"] = endDate ? Json(toIso8601Text(*endDate).toStdString()) : Json(nullptr);
  j["image_url"] = optionalText(imageUrl);
  j["payment_link"] = optionalText(paymentLink);
  j["public_slug"] = optionalText(publicSlug);
  j["visual_style"] = visualStyle.toStdString();
  j["enable_blik"] = enableBlik;
  j["donors_count"] = donorsCount;
  j["announcement_script"] = optionalText(announcementScript);
  j["stripe_account_id"] = optionalText(stripeAccountId);
  j["parish_website_url"] = optionalText(parishWebsiteUrl);
  j["created_at"] = toIso8601Text(createdAt).toStdString();
  j["updated_at"] = toIso8601Text(updatedAt).toStdString();
  return j;
}

// isProvisionalCampaignId recognises this form, so the prefix and the digits must change in both
// places.
QString provisionalCampaignId(const QDateTime &now) {
  return QStringLiteral("camp-") + QString::number(now.toMSecsSinceEpoch());
}

double campaignProgress(const FundraisingCampaign &campaign) {
  // This also keeps the division below from dividing by zero.
  if (campaign.goalAmount <= 0) return 0;
  // The clamp holds at both ends: 150 of 100 gives 1, and -5 of 100 gives 0.
  return std::clamp(campaign.currentAmount / campaign.goalAmount, 0.0, 1.0);
}

QString campaignProgressPercentText(const FundraisingCampaign &campaign) {
  // For 1 of 3 the fraction 0.333 gives "33.3". QString::number writes a decimal point whatever
  // the locale.
  return QString::number(campaignProgress(campaign) * 100, 'f', 1);
}

}  // namespace sarvel
