#include "features/fundraising/data/models/fundraising_campaign_model.h"

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"

namespace sarvel {

namespace {

const Json *member(const Json &row, const char *key) {
  const auto it = row.find(key);
  if (it == row.end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void mistyped(const char *key, const char *what) {
  throw FormatException(QStringLiteral("\"%1\" is not %2").arg(QLatin1String(key), QLatin1String(what)));
}

QString requiredText(const Json &row, const char *key) {
  const Json *v = member(row, key);
  if (!v || !v->is_string()) mistyped(key, "a text");
  return QString::fromStdString(v->get<std::string>());
}

std::optional<QString> optionalText(const Json &row, const char *key) {
  const Json *v = member(row, key);
  if (!v) return std::nullopt;
  if (!v->is_string()) mistyped(key, "a text");
  return QString::fromStdString(v->get<std::string>());
}

double number(const Json &row, const char *key, std::optional<double> fallback) {
  const Json *v = member(row, key);
  if (!v) {
    if (!fallback) mistyped(key, "a number");
    return *fallback;
  }
  if (!v->is_number()) mistyped(key, "a number");
  return v->get<double>();
}

bool flag(const Json &row, const char *key, bool fallback) {
  const Json *v = member(row, key);
  if (!v) return fallback;
  if (!v->is_boolean()) mistyped(key, "a boolean");
  return v->get<bool>();
}

QDateTime localTime(const QString &text, const char *key) {
  const auto parsed = parseIso8601Text(text);
  if (!parsed) mistyped(key, "an ISO 8601 date-time");
  return parsed->toLocalTime();
}

template <typename T>
QList<T> embedded(const Json &row, const char *key) {
  QList<T> out;
  const Json *v = member(row, key);
  if (!v) return out;
  if (!v->is_array()) mistyped(key, "a list");
  try {
    for (const auto &item : *v) {
      if (!item.is_object()) mistyped(key, "a list of objects");
      out.append(T::fromJson(item));
    }
  } catch (const std::invalid_argument &e) {
    throw FormatException(QStringLiteral("\"%1\" holds an unreadable entry (%2)").arg(QLatin1String(key), QString::fromUtf8(e.what())));
  }
  return out;
}

QString utcText(const QDateTime &value) { return value.isValid() ? toIso8601Text(value.toUTC()) : QString(); }

}  // namespace

CampaignStatus parseRemoteCampaignStatus(const std::optional<QString> &text) {
  if (!text) return CampaignStatus::draft;
  const QString name = text->toLower();
  if (name == QLatin1String("active")) return CampaignStatus::active;
  if (name == QLatin1String("completed")) return CampaignStatus::completed;
  if (name == QLatin1String("cancelled")) return CampaignStatus::cancelled;
  return CampaignStatus::draft;
}

FundraisingCampaignModel FundraisingCampaignModel::fromJson(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a campaign row is not an object"));
  FundraisingCampaignModel c;
  c.id = requiredText(row, "id");
  c.parishId = requiredText(row, "parish_id");
  c.title = requiredText(row, "title");
  c.description = optionalText(row, "description");
  c.goalAmount = number(row, "goal_amount", std::nullopt);
  c.currentAmount = number(row, "current_amount", 0.0);
  c.currency = optionalText(row, "currency").value_or(QStringLiteral("PLN"));
  c.status = parseRemoteCampaignStatus(optionalText(row, "status"));
  if (const auto end = optionalText(row, "end_date")) c.endDate = localTime(*end, "end_date");
  c.imageUrl = optionalText(row, "image_url");
  c.paymentLink = optionalText(row, "payment_link");
  c.publicSlug = optionalText(row, "public_slug");
  c.visualStyle = optionalText(row, "visual_style").value_or(QStringLiteral("liquid_progress"));
  c.enableBlik = flag(row, "enable_blik", true);
  c.donorsCount = qint64(number(row, "donors_count", 0.0));
  c.announcementScript = optionalText(row, "announcement_script");
  c.stripeAccountId = optionalText(row, "stripe_account_id");
  c.parishWebsiteUrl = optionalText(row, "parish_website_url");
  c.milestones = embedded<FundraisingMilestone>(row, "campaign_milestones");
  c.donorWallEntries = embedded<DonorWallEntry>(row, "donor_wall_entries");
  c.createdAt = localTime(requiredText(row, "created_at"), "created_at");
  c.updatedAt = localTime(requiredText(row, "updated_at"), "updated_at");
  return c;
}

FundraisingCampaignModel FundraisingCampaignModel::fromEntity(const FundraisingCampaign &campaign) {
  FundraisingCampaignModel model;
  static_cast<FundraisingCampaign &>(model) = campaign;
  return model;
}

Json FundraisingCampaignModel::toJson() const {
  // The entity's keys in its order; the back end takes the end date alone and UTC times.
  Json j = FundraisingCampaign::toJson();
  j["end_date"] = endDate ? Json(toIso8601Text(*endDate).left(10).toStdString()) : Json(nullptr);
  j["created_at"] = utcText(createdAt).toStdString();
  j["updated_at"] = utcText(updatedAt).toStdString();
  return j;
}

}  // namespace sarvel
