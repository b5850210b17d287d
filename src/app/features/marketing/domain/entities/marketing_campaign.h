#pragma once

// The records of the marketing hub: the campaign (also the draft being
// edited), a message of the assistant chat, a ready-made template, the
// preview's liturgical theme and the subscriber record. Immutable values:
// every change makes a new one.

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QVariantMap>
#include <nlohmann/json_fwd.hpp>
#include <optional>

namespace sarvel {

using Json = nlohmann::ordered_json;

enum class MarketingCampaignType { newsletter, fundraising, recurringSupport, pastoralEvent, gratitudeReport };
enum class MarketingCampaignStatus { draft, queued, active, completed };

// The value's own name ("active", "completed", ...).
QString marketingCampaignStatusName(MarketingCampaignStatus status);
QString marketingCampaignTypeName(MarketingCampaignType type);
// Unknown names read as the first value.
MarketingCampaignType marketingCampaignTypeFromName(const QString &name);
MarketingCampaignStatus marketingCampaignStatusFromName(const QString &name);

struct MarketingCampaign {
  QString id;
  QString title;
  QString subject;
  QString content;
  MarketingCampaignType type = MarketingCampaignType::newsletter;
  MarketingCampaignStatus status = MarketingCampaignStatus::draft;
  std::optional<QString> targetGoalName;
  std::optional<double> goalAmount;
  std::optional<double> currentAmount;
  std::optional<int> donorsCount;
  int recipientsCount = 0;
  int openRatePercent = 0;
  int clickRatePercent = 0;
  QDateTime createdAt;
  std::optional<QDateTime> sentAt;
  std::optional<QString> bannerImageUrl;

  bool operator==(const MarketingCampaign &) const = default;

  // All sixteen keys, absent values as null.
  Json toJson() const;
  // Missing keys take their defaults; a value of the wrong kind throws.
  static MarketingCampaign fromJson(const Json &json);

  // Fields left out (none) keep their value; currentAmount, donorsCount and
  // bannerImageUrl are always kept.
  struct Changes {
    std::optional<QString> id, title, subject, content;
    std::optional<MarketingCampaignType> type;
    std::optional<MarketingCampaignStatus> status;
    std::optional<QString> targetGoalName;
    std::optional<double> goalAmount;
    std::optional<int> recipientsCount, openRatePercent, clickRatePercent;
    std::optional<QDateTime> createdAt, sentAt;
  };
  MarketingCampaign copyWith(const Changes &changes) const;
};

enum class MarketingMessageSender { user, assistant };

struct MarketingChatMessage {
  QString id;
  QString text;
  MarketingMessageSender sender = MarketingMessageSender::assistant;
  QDateTime timestamp;
  std::optional<QString> badge;
  bool operator==(const MarketingChatMessage &) const = default;
};

struct MarketingTemplate {
  QString id;
  QString title;
  QString category;
  QString description;
  QString subject;
  QString content;
  MarketingCampaignType type = MarketingCampaignType::newsletter;
  std::optional<double> goalAmount;
  QString iconName;
  QString badge;
  bool operator==(const MarketingTemplate &) const = default;
};

enum class LiturgicalTheme { classic, marian, lent, ordinary, pentecost };

struct LiturgicalThemeLook {
  QString label;
  QString colorName;
  QColor primaryColor;
  QColor secondaryColor;
  QColor accentColor;
};
const LiturgicalThemeLook &liturgicalThemeLook(LiturgicalTheme theme);
inline constexpr LiturgicalTheme kLiturgicalThemes[] = {LiturgicalTheme::classic, LiturgicalTheme::marian,
                                                        LiturgicalTheme::lent, LiturgicalTheme::ordinary,
                                                        LiturgicalTheme::pentecost};

// A subscriber: "email", "name", "group", "source", "date", "status", "rodoConsent".
using MarketingSubscriber = QVariantMap;

// Day, month and year joined by "." without leading zeros (5.3.2025).
QString marketingShortDate(const QDate &date);
// The prefix followed by the time in milliseconds since the epoch ("draft_", "camp_", "msg_").
QString marketingId(const QString &prefix);

}  // namespace sarvel
