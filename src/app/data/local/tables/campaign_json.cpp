/*
 * Converts milestones and donor wall entries to JSON objects and back, and whole lists of them to
 * the text of one column. The field readers at the top treat a missing member and a null one alike
 * and throw when a member has the wrong type. Reading a single object passes that exception on to
 * the caller, while reading a list catches it and gives an empty list. Times are written in UTC
 * and read back as local time, which keeps the instant.
 */
#include "data/local/tables/campaign_json.h"

#include <stdexcept>

#include "platform/sql/codec.h"
#include "platform/system/time_source.h"

namespace sarvel::data::local {

namespace {

// The message is just the name of the offending member.
[[noreturn]] void bad(const char *what) { throw std::invalid_argument(what); }

// The pointer leads into the given object and is valid only while that object lives unchanged.
const Json *member(const Json &o, const char *key) {
  auto it = o.find(key);
  if (it == o.end() || it->is_null()) return nullptr;
  return &*it;
}

// A missing member reads as the empty text; optText is for fields where the two must stay apart.
QString text(const Json &o, const char *key) {
  const Json *v = member(o, key);
  if (!v) return {};
  if (!v->is_string()) bad(key);
  return QString::fromStdString(v->get<std::string>());
}

std::optional<QString> optText(const Json &o, const char *key) {
  if (!member(o, key)) return std::nullopt;
  return text(o, key);
}

// Whole numbers are taken too, so an amount written as 50 reads as 50.0.
double number(const Json &o, const char *key) {
  const Json *v = member(o, key);
  if (!v) return 0;
  if (!v->is_number()) bad(key);
  return v->get<double>();
}

bool flag(const Json &o, const char *key) {
  const Json *v = member(o, key);
  if (!v) return false;
  if (!v->is_boolean()) bad(key);
  return v->get<bool>();
}

// A text that does not parse throws rather than passing for a missing time.
std::optional<QDateTime> time(const Json &o, const char *key) {
  const auto t = optText(o, key);
  if (!t) return std::nullopt;
  QDateTime dt = platform::sql::parseIso(*t);
  if (!dt.isValid()) bad(key);
  return dt.toLocalTime();
}

Json optJson(const std::optional<QString> &v) { return v ? Json(v->toStdString()) : Json(nullptr); }

template <typename T>
std::optional<QString> listToText(const QList<T> &list) {
  // An empty list is stored as NULL, which listFromText turns back into an empty list.
  if (list.isEmpty()) return std::nullopt;
  Json array = Json::array();
  for (const auto &item : list) array.push_back(item.toJson());
  return json::dump(array);
}

// All or nothing: if the third of three items is damaged, the two already read are dropped as
// well.
template <typename T>
QList<T> listFromText(const std::optional<QString> &text) {
  if (!text || text->isEmpty()) return {};
  const auto parsed = json::tryParse(*text);
  if (!parsed || !parsed->is_array()) return {};
  QList<T> out;
  try {
    for (const auto &item : *parsed) {
      if (!item.is_object()) return {};
      out.append(T::fromJson(item));
    }
  } catch (const std::exception &) {
    return {};  // damaged text: no list at all, nothing reported
  }
  return out;
}

}  // namespace

QString utcTimeText(const QDateTime &value) { return platform::sql::isoText(value.toUTC()); }

Json FundraisingMilestone::toJson() const {
  Json j = Json::object();
  // An empty id is left out instead of being written as an empty text; fromJson gives the empty id
  // back.
  if (!id.isEmpty()) j["id"] = id.toStdString();
  j["campaign_id"] = campaignId.toStdString();
  j["title"] = title.toStdString();
  j["description"] = optJson(description);
  j["target_amount"] = targetAmount;
  j["reward_challenge"] = optJson(rewardChallenge);
  j["is_unlocked"] = isUnlocked;
  j["unlocked_at"] = unlockedAt ? Json(utcTimeText(*unlockedAt).toStdString()) : Json(nullptr);
  j["sort_order"] = sortOrder;
  return j;
}

FundraisingMilestone FundraisingMilestone::fromJson(const Json &o) {
  FundraisingMilestone m;
  m.id = text(o, "id");
  m.campaignId = text(o, "campaign_id");
  m.title = text(o, "title");
  m.description = optText(o, "description");
  m.targetAmount = number(o, "target_amount");
  m.rewardChallenge = optText(o, "reward_challenge");
  m.isUnlocked = flag(o, "is_unlocked");
  m.unlockedAt = time(o, "unlocked_at");
  // Only a JSON integer is accepted, so 2 is read and 2.5 throws. A missing member keeps the
  // default 0.
  if (const Json *v = member(o, "sort_order")) {
    if (!v->is_number_integer()) bad("sort_order");
    m.sortOrder = v->get<qint64>();
  }
  return m;
}

Json DonorWallEntry::toJson() const {
  Json j = Json::object();
  if (!id.isEmpty()) j["id"] = id.toStdString();
  j["campaign_id"] = campaignId.toStdString();
  j["display_name"] = optJson(displayName);
  j["message_or_intention"] = optJson(messageOrIntention);
  j["amount"] = amount;
  j["is_anonymous"] = isAnonymous;
  j["created_at"] = utcTimeText(createdAt).toStdString();
  return j;
}

DonorWallEntry DonorWallEntry::fromJson(const Json &o) {
  DonorWallEntry e;
  e.id = text(o, "id");
  e.campaignId = text(o, "campaign_id");
  e.displayName = optText(o, "display_name");
  e.messageOrIntention = optText(o, "message_or_intention");
  e.amount = number(o, "amount");
  e.isAnonymous = flag(o, "is_anonymous");
  const auto created = time(o, "created_at");
  // Without a stored time, each reading of the same text gives a new value, and entries from two
  // readings can compare unequal. Writing the entry back fixes the time.
  e.createdAt = created ? *created : platform::system::nowUtc().toLocalTime();
  return e;
}

std::optional<QString> milestonesToText(const QList<FundraisingMilestone> &list) { return listToText(list); }
std::optional<QString> donorEntriesToText(const QList<DonorWallEntry> &list) { return listToText(list); }
QList<FundraisingMilestone> milestonesFromText(const std::optional<QString> &text) {
  return listFromText<FundraisingMilestone>(text);
}
QList<DonorWallEntry> donorEntriesFromText(const std::optional<QString> &text) {
  return listFromText<DonorWallEntry>(text);
}

}  // namespace sarvel::data::local
