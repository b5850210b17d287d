/*
 * Converts campaign records to and from JSON, makes edited copies of them, and supplies enum
 * names, theme colours and small text helpers. fromJson reads through helpers that share one rule:
 * a missing key or a null means absent, while a value of the wrong JSON kind throws
 * std::runtime_error. toJson writes names and dates in the form those helpers read back. The name
 * tables and the theme table are indexed by the enum's number, so their order must follow the enum
 * declarations.
 */
#include "features/marketing/domain/entities/marketing_campaign.h"

#include <stdexcept>

#include "platform/json/json.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Position is meaning: recurringSupport is the third enum value, number 2, and finds its name at
// index 2. A value added or moved in the enum needs the same change here and in the loop bounds
// below. The names are also what toJson writes, so after a renaming, JSON with the old name reads
// as newsletter.
const char *const kCampaignTypeNames[] = {"newsletter", "fundraising", "recurringSupport", "pastoralEvent",
                                          "gratitudeReport"};
const char *const kCampaignStatusNames[] = {"draft", "queued", "active", "completed"};

Json campaignOptionalText(const std::optional<QString> &v) { return v ? Json(*v) : Json(nullptr); }

// Absent and null both give an empty text, so a caller that must tell "none" from "empty" uses
// optionalTextAt instead.
QString textAt(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return QString();
  if (!it->is_string()) throw std::runtime_error(std::string("not a text: ") + key);
  return it->get<QString>();
}

// An empty text in the JSON stays a value here; only a missing key or null gives none.
std::optional<QString> optionalTextAt(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) throw std::runtime_error(std::string("not a text: ") + key);
  return it->get<QString>();
}

// Whole and fractional JSON numbers are both accepted; a number written as text throws.
std::optional<double> numberAt(const Json &json, const char *key) {
  const auto it = json.find(key);
  if (it == json.end() || it->is_null()) return std::nullopt;
  if (!it->is_number()) throw std::runtime_error(std::string("not a number: ") + key);
  return it->get<double>();
}

// A fraction is cut off.
std::optional<int> countAt(const Json &json, const char *key) {
  const auto n = numberAt(json, key);
  if (!n) return std::nullopt;
  // 12.9 gives 12.
  return static_cast<int>(*n);
}

// Two kinds of bad input part ways: a value that is not a text throws, while a text that does not
// parse as an ISO date counts as absent.
std::optional<QDateTime> dateAt(const Json &json, const char *key) {
  const auto text = optionalTextAt(json, key);
  if (!text) return std::nullopt;
  const QDateTime parsed = QDateTime::fromString(*text, Qt::ISODateWithMs);
  if (!parsed.isValid()) return std::nullopt;
  return parsed;
}

// An invalid date is written as null, which dateAt reads back as absent.
Json dateJson(const QDateTime &t) { return t.isValid() ? Json(t.toString(Qt::ISODateWithMs)) : Json(nullptr); }

}  // namespace

QString marketingCampaignStatusName(MarketingCampaignStatus status) {
  return QString::fromLatin1(kCampaignStatusNames[static_cast<int>(status)]);
}

QString marketingCampaignTypeName(MarketingCampaignType type) {
  return QString::fromLatin1(kCampaignTypeNames[static_cast<int>(type)]);
}

// Compares the case exactly, so "Fundraising" is not found and gives newsletter.
MarketingCampaignType marketingCampaignTypeFromName(const QString &name) {
  for (int i = 0; i < 5; ++i)
    if (name == QLatin1String(kCampaignTypeNames[i])) return static_cast<MarketingCampaignType>(i);
  return MarketingCampaignType::newsletter;
}

MarketingCampaignStatus marketingCampaignStatusFromName(const QString &name) {
  for (int i = 0; i < 4; ++i)
    if (name == QLatin1String(kCampaignStatusNames[i])) return static_cast<MarketingCampaignStatus>(i);
  return MarketingCampaignStatus::draft;
}

// Json is an ordered type, so the keys come out in the order they are assigned here.
Json MarketingCampaign::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["title"] = title;
  j["subject"] = subject;
  j["content"] = content;
  j["type"] = marketingCampaignTypeName(type);
  j["status"] = marketingCampaignStatusName(status);
  j["targetGoalName"] = campaignOptionalText(targetGoalName);
  j["goalAmount"] = goalAmount ? Json(*goalAmount) : Json(nullptr);
  j["currentAmount"] = currentAmount ? Json(*currentAmount) : Json(nullptr);
  j["donorsCount"] = donorsCount ? Json(*donorsCount) : Json(nullptr);
  j["recipientsCount"] = recipientsCount;
  j["openRatePercent"] = openRatePercent;
  j["clickRatePercent"] = clickRatePercent;
  j["createdAt"] = dateJson(createdAt);
  j["sentAt"] = sentAt ? dateJson(*sentAt) : Json(nullptr);
  j["bannerImageUrl"] = campaignOptionalText(bannerImageUrl);
  return j;
}

MarketingCampaign MarketingCampaign::fromJson(const Json &json) {
  if (!json.is_object()) throw std::runtime_error("campaign is not an object");
  MarketingCampaign c;
  c.id = textAt(json, "id");
  c.title = textAt(json, "title");
  c.subject = textAt(json, "subject");
  c.content = textAt(json, "content");
  // A missing or null type arrives as an empty name, matches nothing and becomes newsletter; the
  // status becomes draft in the same way.
  c.type = marketingCampaignTypeFromName(textAt(json, "type"));
  c.status = marketingCampaignStatusFromName(textAt(json, "status"));
  c.targetGoalName = optionalTextAt(json, "targetGoalName");
  c.goalAmount = numberAt(json, "goalAmount");
  c.currentAmount = numberAt(json, "currentAmount");
  c.donorsCount = countAt(json, "donorsCount");
  c.recipientsCount = countAt(json, "recipientsCount").value_or(0);
  c.openRatePercent = countAt(json, "openRatePercent").value_or(0);
  c.clickRatePercent = countAt(json, "clickRatePercent").value_or(0);
  // A missing or unreadable creation date becomes the current local time. Reading the same JSON
  // twice can therefore give records that differ in createdAt and compare as unequal.
  c.createdAt = dateAt(json, "createdAt").value_or(platform::system::nowUtc().toLocalTime());
  c.sentAt = dateAt(json, "sentAt");
  c.bannerImageUrl = optionalTextAt(json, "bannerImageUrl");
  return c;
}

// Starts from a full copy and overwrites what is set. None means "keep", so a copy cannot clear a
// goal: with 15000 in the record and no goalAmount in the changes, 15000 stays. An empty text is a
// set value and does replace the old one.
MarketingCampaign MarketingCampaign::copyWith(const Changes &ch) const {
  MarketingCampaign c = *this;
  if (ch.id) c.id = *ch.id;
  if (ch.title) c.title = *ch.title;
  if (ch.subject) c.subject = *ch.subject;
  if (ch.content) c.content = *ch.content;
  if (ch.type) c.type = *ch.type;
  if (ch.status) c.status = *ch.status;
  if (ch.targetGoalName) c.targetGoalName = ch.targetGoalName;
  if (ch.goalAmount) c.goalAmount = ch.goalAmount;
  if (ch.recipientsCount) c.recipientsCount = *ch.recipientsCount;
  if (ch.openRatePercent) c.openRatePercent = *ch.openRatePercent;
  if (ch.clickRatePercent) c.clickRatePercent = *ch.clickRatePercent;
  if (ch.createdAt) c.createdAt = *ch.createdAt;
  if (ch.sentAt) c.sentAt = ch.sentAt;
  return c;
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. Rows follow the LiturgicalTheme order: lent is number 2 and gets the third row,
// "Fiolet". The three colours of a row are primary, secondary and accent.
const LiturgicalThemeLook &liturgicalThemeLook(LiturgicalTheme theme) {
  static const LiturgicalThemeLook looks[] = {
      {QStringLiteral("Klasyczny granat parafialny"), QStringLiteral("Granat"), QColor(0x10, 0x2C, 0x57),
       QColor(0x1A, 0x36, 0x5D), QColor(0xD4, 0xAF, 0x37)},
      {QStringLiteral("Maryjny (uroczystości Matki Bożej)"), QStringLiteral("Błękit"), QColor(0x2B, 0x6C, 0xB0),
       QColor(0x63, 0xB3, 0xED), QColor(0xFF, 0xFF, 0xFF)},
      {QStringLiteral("Wielki Post i Adwent"), QStringLiteral("Fiolet"), QColor(0x55, 0x3C, 0x9A),
       QColor(0x80, 0x5A, 0xD5), QColor(0xE9, 0xD8, 0xFD)},
      {QStringLiteral("Okres zwykły"), QStringLiteral("Zieleń"), QColor(0x27, 0x67, 0x49), QColor(0x38, 0xA1, 0x69),
       QColor(0xF6, 0xE0, 0x5E)},
      {QStringLiteral("Zesłanie Ducha Świętego i męczennicy"), QStringLiteral("Czerwień"), QColor(0x9B, 0x2C, 0x2C),
       QColor(0xE5, 0x3E, 0x3E), QColor(0xFE, 0xD7, 0xAA)},
  };
  return looks[static_cast<int>(theme)];
}

// An invalid date has zero for each part and gives "0.0.0".
QString marketingShortDate(const QDate &date) {
  return QStringLiteral("%1.%2.%3").arg(date.day()).arg(date.month()).arg(date.year());
}

// The number comes from the clock alone, without a counter or random part, so it tells apart calls
// made in different milliseconds.
QString marketingId(const QString &prefix) {
  return prefix + QString::number(platform::system::nowUtc().toMSecsSinceEpoch());
}

}  // namespace sarvel
