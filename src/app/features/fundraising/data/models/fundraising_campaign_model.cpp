/*
 * Converts campaigns between the back end's JSON rows and the entity. Reading is strict about keys
 * the campaign cannot do without and fills in defaults for the rest, and times are moved to local
 * time. Writing starts from the entity's own JSON and replaces only the date fields whose form the
 * back end wants different.
 */
#include "features/fundraising/data/models/fundraising_campaign_model.h"

#include "core/error/exceptions.h"
#include "core/utils/iso8601_text.h"
#include "data/remote/row_fields.h"

namespace sarvel {

namespace {

// An empty fallback marks the key as required. The mistyped call must not return, since the next
// line reads the fallback. A value of the wrong type is an error even where a fallback exists.
double number(const Json &row, const char *key, std::optional<double> fallback) {
  const Json *v = row_fields::member(row, key);
  if (!v) {
    if (!fallback) row_fields::mistyped(key, "a number");
    return *fallback;
  }
  if (!v->is_number()) row_fields::mistyped(key, "a number");
  return v->get<double>();
}

QDateTime localTime(const QString &text, const char *key) {
  const auto parsed = parseIso8601Text(text);
  if (!parsed) row_fields::mistyped(key, "an ISO 8601 date-time");
  return parsed->toLocalTime();
}

// An absent key gives an empty list, but one bad entry rejects the whole list. An invalid_argument
// from an entry's fromJson is turned into a FormatException that names the key.
template <typename T>
QList<T> embedded(const Json &row, const char *key) {
  QList<T> out;
  const Json *v = row_fields::member(row, key);
  if (!v) return out;
  if (!v->is_array()) row_fields::mistyped(key, "a list");
  try {
    for (const auto &item : *v) {
      if (!item.is_object()) row_fields::mistyped(key, "a list of objects");
      out.append(T::fromJson(item));
    }
  } catch (const std::invalid_argument &e) {
    throw FormatException(QStringLiteral("\"%1\" holds an unreadable entry (%2)").arg(QLatin1String(key), QString::fromUtf8(e.what())));
  }
  return out;
}

// An invalid time gives an empty text and is not passed to the formatter.
QString utcText(const QDateTime &value) { return value.isValid() ? toIso8601Text(value.toUTC()) : QString(); }

}  // namespace

CampaignStatus parseRemoteCampaignStatus(const std::optional<QString> &text) {
  if (!text) return CampaignStatus::draft;
  // Lower-casing first makes "Active" and "ACTIVE" both read as active.
  const QString name = text->toLower();
  if (name == QLatin1String("active")) return CampaignStatus::active;
  if (name == QLatin1String("completed")) return CampaignStatus::completed;
  if (name == QLatin1String("cancelled")) return CampaignStatus::cancelled;
  return CampaignStatus::draft;
}

FundraisingCampaignModel FundraisingCampaignModel::fromJson(const Json &row) {
  if (!row.is_object()) throw FormatException(QStringLiteral("a campaign row is not an object"));
  FundraisingCampaignModel c;
  c.id = row_fields::requiredText(row, "id");
  c.parishId = row_fields::requiredText(row, "parish_id");
  c.title = row_fields::requiredText(row, "title");
  c.description = row_fields::optionalText(row, "description");
  // The goal has no default, so a row without it is refused, while a missing collected amount
  // counts as 0.
  c.goalAmount = number(row, "goal_amount", std::nullopt);
  c.currentAmount = number(row, "current_amount", 0.0);
  c.currency = row_fields::optionalText(row, "currency").value_or(QStringLiteral("PLN"));
  c.status = parseRemoteCampaignStatus(row_fields::optionalText(row, "status"));
  if (const auto end = row_fields::optionalText(row, "end_date")) c.endDate = localTime(*end, "end_date");
  c.imageUrl = row_fields::optionalText(row, "image_url");
  c.paymentLink = row_fields::optionalText(row, "payment_link");
  c.publicSlug = row_fields::optionalText(row, "public_slug");
  c.visualStyle = row_fields::optionalText(row, "visual_style").value_or(QStringLiteral("liquid_progress"));
  c.enableBlik = row_fields::flag(row, "enable_blik", true);
  // The count passes through double, so 12.0 is accepted and gives 12; a fraction would be cut
  // off.
  c.donorsCount = qint64(number(row, "donors_count", 0.0));
  c.announcementScript = row_fields::optionalText(row, "announcement_script");
  c.stripeAccountId = row_fields::optionalText(row, "stripe_account_id");
  c.parishWebsiteUrl = row_fields::optionalText(row, "parish_website_url");
  c.milestones = embedded<FundraisingMilestone>(row, "campaign_milestones");
  c.donorWallEntries = embedded<DonorWallEntry>(row, "donor_wall_entries");
  c.createdAt = localTime(row_fields::requiredText(row, "created_at"), "created_at");
  c.updatedAt = localTime(row_fields::requiredText(row, "updated_at"), "updated_at");
  return c;
}

FundraisingCampaignModel FundraisingCampaignModel::fromEntity(const FundraisingCampaign &campaign) {
  FundraisingCampaignModel model;
  // Only the base part is assigned, which is enough because the model adds no fields of its own.
  static_cast<FundraisingCampaign &>(model) = campaign;
  return model;
}

Json FundraisingCampaignModel::toJson() const {
  // The entity's keys in its order; the back end takes the end date alone and UTC times.
  Json j = FundraisingCampaign::toJson();
  // The first ten characters are the date as held: "2025-06-30T00:00:00" gives "2025-06-30".
  // Moving it to UTC first could change the day, as local midnight east of Greenwich is still the
  // day before in UTC.
  j["end_date"] = endDate ? Json(toIso8601Text(*endDate).left(10).toStdString()) : Json(nullptr);
  j["created_at"] = utcText(createdAt).toStdString();
  j["updated_at"] = utcText(updatedAt).toStdString();
  return j;
}

}  // namespace sarvel
