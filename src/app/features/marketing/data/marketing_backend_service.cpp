/*
 * Keeps campaigns and subscribers in the preference store, reconciles them with the mailing-list
 * server and sends campaigns as HTML mail. Loading and saving are synchronous and work on keys
 * built from the current scope, while the server methods are coroutines that first await the
 * mailer's ready() and give the local data or false back when it is not configured. The list of
 * removed addresses ties the halves together: it is stored locally, and both the subscriber merge
 * and the list reconciliation read it. A dispatch renders the document once, reconciles the
 * server's list with the recipients, and falls back to one mail per recipient if either that or
 * the list campaign fails.
 */
#include "features/marketing/data/marketing_backend_service.h"

#include <QDate>
#include <QUrl>
#include <algorithm>
#include <cmath>

#include "core/config/environment.h"
#include "features/mailing/data/listmonk_service.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "platform/system/time_source.h"

namespace sarvel {

// These texts are the stored key prefixes: changing one leaves the entries already saved under it
// unread and out of reach of clearAllCaches().
const char *const MarketingBackendService::kCampaignsKey = "sarvel_marketing_campaigns_cache_v1";
const char *const MarketingBackendService::kSubscribersKey = "sarvel_marketing_subscribers_cache_v1";
// The document carries this exact text until the list server or personalised() replaces it, so it
// has to be inserted without escaping or reformatting.
const char *const MarketingBackendService::kSubscriberPlaceholder = "{{ .Subscriber.Email }}";

namespace {

// Maps each QVariant to the JSON type that subscriberFromJson() can turn back. Int and LongLong
// both become a 64-bit number, so an int returns from the cache as qlonglong. Types without a
// branch of their own are stored as their text.
Json subscriberJson(const MarketingSubscriber &s) {
  Json j = Json::object();
  for (auto it = s.begin(); it != s.end(); ++it) {
    const QVariant &v = it.value();
    const std::string key = it.key().toStdString();
    if (v.typeId() == QMetaType::Bool) j[key] = v.toBool();
    else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) j[key] = v.toLongLong();
    else if (v.typeId() == QMetaType::Double) j[key] = v.toDouble();
    else if (v.isNull()) j[key] = nullptr;
    else j[key] = v.toString();
  }
  return j;
}

// Throws on anything but an object, which makes loadLocalCache() reject the whole cache. The
// integer test has to come before is_number(), which is true for integers too and would turn them
// into doubles. A nested object or array is kept as its JSON text and is saved as a plain string
// from then on.
MarketingSubscriber subscriberFromJson(const Json &j) {
  if (!j.is_object()) throw std::runtime_error("subscriber is not an object");
  MarketingSubscriber s;
  for (auto it = j.begin(); it != j.end(); ++it) {
    const QString key = QString::fromStdString(it.key());
    const Json &v = it.value();
    if (v.is_boolean()) s.insert(key, v.get<bool>());
    else if (v.is_string()) s.insert(key, v.get<QString>());
    else if (v.is_number_integer()) s.insert(key, static_cast<qlonglong>(v.get<long long>()));
    else if (v.is_number()) s.insert(key, v.get<double>());
    else if (v.is_null()) s.insert(key, QVariant());
    else s.insert(key, json::dump(v));
  }
  return s;
}

// Stands in for a missing name: "jan@parafia" gives "jan", and a text without "@" comes back
// whole.
QString beforeAt(const QString &email) { return email.section(QLatin1Char('@'), 0, 0); }

// Goes through double so that numbers held as text or with a fraction are accepted too: "12.7"
// gives 12. A missing or non-numeric value gives the fallback.
int intOf(const QVariant &v, int fallback) {
  bool ok = false;
  const double d = v.toDouble(&ok);
  return ok && v.isValid() ? static_cast<int>(d) : fallback;
}

// Escaped, then line breaks as <br>.
QString htmlText(const QString &text) {
  // Escaping has to come first; the other way round the inserted <br> would itself be escaped and
  // show up as text.
  QString escaped = text.toHtmlEscaped();
  escaped.replace(QLatin1Char('\n'), QStringLiteral("<br>"));
  return escaped;
}

// Rounds to the nearest whole number, halves away from zero: 1234.5 gives "1235".
QString wholeAmount(double v) { return QString::number(static_cast<qlonglong>(std::llround(v))); }

}  // namespace

// The preferences may be null, in which case the cache and the removed list behave as empty and
// nothing is written. The mailer is dereferenced without a check by the server methods, so it must
// be set.
MarketingBackendService::MarketingBackendService(std::shared_ptr<ListmonkService> mailer,
                                                 std::shared_ptr<platform::storage::Preferences> preferences,
                                                 QString scope)
    : mailer_(std::move(mailer)), preferences_(std::move(preferences)), scope_(std::move(scope)) {}

// The scope is read at each call, so after setScope() the next load or save already works on the
// other parish's entry.
QString MarketingBackendService::campaignsKey() const {
  return QString::fromLatin1(kCampaignsKey) + QLatin1Char(':') + scope_;
}
QString MarketingBackendService::subscribersKey() const {
  return QString::fromLatin1(kSubscribersKey) + QLatin1Char(':') + scope_;
}

// Begins with the subscribers key on purpose or not, but with an effect: the prefix match in
// clearAllCaches() takes this entry as well.
QString MarketingBackendService::removedKey() const {
  return QString::fromLatin1(kSubscribersKey) + QStringLiteral("_removed:") + scope_;
}

// Gives lower-case addresses, which the callers rely on when they compare. A missing or unreadable
// entry counts as an empty list, and elements that are not strings are skipped.
QStringList MarketingBackendService::removedAddresses() const {
  if (!preferences_) return {};
  try {
    const auto text = preferences_->getString(removedKey());
    if (!text) return {};
    const Json list = json::parse(text->toUtf8());
    QStringList out;
    if (list.is_array())
      for (const Json &e : list)
        if (e.is_string()) out << e.get<QString>().toLower();
    return out;
  } catch (...) {
    return {};
  }
}

// Reads the stored list, appends the trimmed lower-case address and writes the whole list back. A
// blank address or one already listed causes no write.
void MarketingBackendService::rememberRemoved(const QString &email) const {
  if (!preferences_ || email.trimmed().isEmpty()) return;
  QStringList list = removedAddresses();
  const QString key = email.trimmed().toLower();
  if (list.contains(key)) return;
  list << key;
  Json out = Json::array();
  for (const QString &e : list) out.push_back(e);
  preferences_->setString(removedKey(), json::dump(out));
}

// The counterpart of rememberRemoved(), with the same normalisation so that the stored form is
// found. removeAll() returns the number of matches, so zero means there is nothing to write.
void MarketingBackendService::forgetRemoved(const QString &email) const {
  if (!preferences_) return;
  QStringList list = removedAddresses();
  if (!list.removeAll(email.trimmed().toLower())) return;
  Json out = Json::array();
  for (const QString &e : list) out.push_back(e);
  preferences_->setString(removedKey(), json::dump(out));
}

namespace {

// Whether the server subscriber is on the list and not unsubscribed from it; "confirmed" when asked.
bool onList(const Json &subscriber, int listId, bool confirmedOnly) {
  // The first entry with the given list id decides. A status such as "unconfirmed" counts as
  // membership when confirmedOnly is false, but not as consent when it is true. A subscriber
  // without that list is not on it.
  const Json lists = subscriber.value("lists", Json::array());
  if (!lists.is_array()) return false;
  for (const Json &l : lists) {
    if (!l.is_object() || l.value("id", qint64(-1)) != listId) continue;
    const std::string status = l.value("subscription_status", std::string());
    return confirmedOnly ? status == "confirmed" : status != "unsubscribed";
  }
  return false;
}

}  // namespace

// Compares the server's subscribers with the wanted addresses, sorts them into erase, drop and
// add, and then applies the changes. Example: wanted a and b, removed a and d; the server has a
// off the list, c on it, and d. Then a is added, b subscribed, c unsubscribed and d deleted. Any
// failed step makes the result false, though the remaining steps still run.
QCoro::Task<bool> MarketingBackendService::reconcileList(QStringList consenting) {
  // The copy in the coroutine keeps the mail service alive across the suspensions.
  std::shared_ptr<ListmonkService> mailer = mailer_;
  const bool configured = co_await mailer->ready();
  if (!configured) co_return false;
  auto reading = mailer->listSubscribers();
  const std::optional<std::vector<Json>> server = co_await reading;
  // No value means the reading failed. An empty vector is a valid answer and goes on, so that
  // every wanted address gets subscribed.
  if (!server) co_return false;
  QSet<QString> wanted;
  for (const QString &e : consenting) wanted.insert(e.trimmed().toLower());
  const QStringList removedList = removedAddresses();
  const QSet<QString> removed(removedList.begin(), removedList.end());
  const int list = mailer->listId();
  std::vector<qint64> drop, add;
  std::vector<qint64> erase;
  QSet<QString> present;
  for (const Json &s : *server) {
    const QString email = json::stringOr(s, "email").trimmed().toLower();
    const qint64 id = s.value("id", qint64(-1));
    if (email.isEmpty() || id < 0) continue;
    // Consent outweighs an earlier removal: an address in both sets is kept and treated like any
    // other wanted one.
    if (removed.contains(email) && !wanted.contains(email)) {
      erase.push_back(id);
      continue;
    }
    // Recorded whether or not the address is on the list, so that the last loop subscribes only
    // addresses the server does not know at all.
    present.insert(email);
    const bool member = onList(s, list, false);
    if (!wanted.contains(email) && member) drop.push_back(id);
    if (wanted.contains(email) && !member) add.push_back(id);
    // A blocklisted address receives nothing from the list whatever the office holds.
  }
  bool ok = true;
  for (const qint64 id : erase) {
    auto deleting = mailer->deleteSubscriber(id);
    // The awaited call stands left of && so that an earlier failure does not short-circuit past
    // it.
    ok = co_await deleting && ok;
  }
  auto dropping = mailer->changeListMembership(drop, QStringLiteral("unsubscribe"));
  ok = co_await dropping && ok;
  auto adding = mailer->changeListMembership(add, QStringLiteral("add"));
  ok = co_await adding && ok;
  for (const QString &email : wanted) {
    if (present.contains(email) || email.isEmpty()) continue;
    auto subscribing = mailer->subscribeUser(email);
    const Json done = co_await subscribing;
    ok = done.value("success", false) && ok;
  }
  co_return ok;
}

// Looks the address up by its normalised form and acts on the first match with a usable id. With
// erase the subscriber is deleted from the server altogether; without it, only the membership of
// the list ends.
QCoro::Task<bool> MarketingBackendService::withdrawOnServer(QString email, bool erase) {
  std::shared_ptr<ListmonkService> mailer = mailer_;
  const bool configured = co_await mailer->ready();
  if (!configured) co_return false;
  auto reading = mailer->listSubscribers();
  const std::optional<std::vector<Json>> server = co_await reading;
  if (!server) co_return false;
  const QString key = email.trimmed().toLower();
  for (const Json &s : *server) {
    if (json::stringOr(s, "email").trimmed().toLower() != key) continue;
    const qint64 id = s.value("id", qint64(-1));
    if (id < 0) continue;
    if (erase) {
      auto deleting = mailer->deleteSubscriber(id);
      co_return co_await deleting;
    }
    auto dropping = mailer->changeListMembership({id}, QStringLiteral("unsubscribe"));
    co_return co_await dropping;
  }
  // An address the server does not hold needs no withdrawal, so this counts as done.
  co_return true;
}

// Returns nothing when neither entry exists. If just one exists, the other field stays unset,
// which differs from an empty vector that was saved as such. One unreadable record in either entry
// discards both.
std::optional<MarketingCache> MarketingBackendService::loadLocalCache() const {
  if (!preferences_) return std::nullopt;
  try {
    const auto campaignsText = preferences_->getString(campaignsKey());
    const auto subscribersText = preferences_->getString(subscribersKey());
    if (!campaignsText && !subscribersText) return std::nullopt;
    MarketingCache cache;
    if (campaignsText) {
      const Json list = json::parse(campaignsText->toUtf8());
      if (!list.is_array()) return std::nullopt;
      std::vector<MarketingCampaign> campaigns;
      for (const Json &item : list) campaigns.push_back(MarketingCampaign::fromJson(item));
      cache.campaigns = std::move(campaigns);
    }
    if (subscribersText) {
      const Json list = json::parse(subscribersText->toUtf8());
      if (!list.is_array()) return std::nullopt;
      std::vector<MarketingSubscriber> subscribers;
      for (const Json &item : list) subscribers.push_back(subscriberFromJson(item));
      cache.subscribers = std::move(subscribers);
    }
    return cache;
  } catch (...) {
    return std::nullopt;
  }
}

void MarketingBackendService::saveLocalCache(const std::vector<MarketingCampaign> &campaigns,
                                             const std::vector<MarketingSubscriber> &subscribers) const {
  if (!preferences_) return;
  try {
    // Both arrays are built before the first write, so a record that cannot be converted leaves
    // both stored entries as they were.
    Json c = Json::array();
    for (const auto &campaign : campaigns) c.push_back(campaign.toJson());
    Json s = Json::array();
    for (const auto &subscriber : subscribers) s.push_back(subscriberJson(subscriber));
    preferences_->setString(campaignsKey(), json::dump(c));
    preferences_->setString(subscribersKey(), json::dump(s));
  } catch (...) {
    // A failed write keeps the previous value.
  }
}

// Matching by prefix covers every scope suffix, the bare keys without a scope and the lists of
// removed addresses.
void MarketingBackendService::clearAllCaches(platform::storage::Preferences &preferences) {
  try {
    for (const QString &key : preferences.keys()) {
      if (key.startsWith(QLatin1String(kCampaignsKey)) || key.startsWith(QLatin1String(kSubscribersKey)))
        preferences.remove(key);
    }
  } catch (...) {
  }
}

// Local records win: the server only contributes addresses that are neither known locally nor
// removed, and never updates an existing record. With no usable answer, or after an exception, the
// caller gets its own list back unchanged.
QCoro::Task<std::vector<MarketingSubscriber>> MarketingBackendService::syncSubscribers(
    std::vector<MarketingSubscriber> local) {
  std::shared_ptr<ListmonkService> mailer = mailer_;
  const bool configured = co_await mailer->ready();
  if (!configured) co_return local;
  auto reading = mailer->listSubscribers();
  const std::optional<std::vector<Json>> remote = co_await reading;
  if (!remote || remote->empty()) co_return local;
  const QStringList removed = removedAddresses();
  const int list = mailer->listId();
  try {
    std::vector<MarketingSubscriber> merged;
    // Maps the lower-case address to its position in merged. For local addresses A@x, b@x, a@x the
    // third record replaces the first at position 0, leaving two records in the original order.
    QHash<QString, size_t> index;
    for (const auto &record : local) {
      // Thrown to reach the catch below, which abandons the merge and returns the local list as it
      // was.
      if (!record.contains(QStringLiteral("email"))) throw std::runtime_error("a local record without an address");
      const QString key = record.value(QStringLiteral("email")).toString().toLower();
      if (index.contains(key)) {
        merged[index.value(key)] = record;
      } else {
        index.insert(key, merged.size());
        merged.push_back(record);
      }
    }
    for (const Json &server : *remote) {
      const QString email = json::stringOr(server, "email").toLower();
      if (email.isEmpty() || index.contains(email) || removed.contains(email)) continue;
      const Json attribs = server.value("attribs", Json::object());
      const QString name = json::stringOr(server, "name");
      const QString created = json::stringOr(server, "created_at");
      // Consent is what the server confirmed for the list, never assumed.
      const bool confirmed = json::stringOr(server, "status") == QLatin1String("enabled") && onList(server, list, true);
      // The texts filled in here are shown or stored values in Polish. Without confirmed consent
      // the record is entered as "Oczekujący" with rodoConsent false.
      MarketingSubscriber record;
      record.insert(QStringLiteral("email"), email);
      record.insert(QStringLiteral("name"), name.isEmpty() ? beforeAt(email) : name);
      const QString group = attribs.is_object() ? json::stringOr(attribs, "group") : QString();
      record.insert(QStringLiteral("group"), group.isEmpty() ? QStringLiteral("Parafianie") : group);
      record.insert(QStringLiteral("source"), attribs.is_object() && json::stringOr(attribs, "app") == QLatin1String("sarvel")
                                                  ? QStringLiteral("Strona internetowa parafii")
                                                  : QStringLiteral("Import Sarvel Mailer"));
      // Keeps the date part of an ISO timestamp: "2024-05-01T10:00:00Z" gives "2024-05-01".
      record.insert(QStringLiteral("date"), created.isEmpty() ? QStringLiteral("Dzisiaj") : created.section(QLatin1Char('T'), 0, 0));
      record.insert(QStringLiteral("status"), confirmed ? QStringLiteral("Aktywny") : QStringLiteral("Oczekujący"));
      record.insert(QStringLiteral("rodoConsent"), confirmed);
      // Indexing the new record also makes a second server entry with the same address be skipped.
      index.insert(email, merged.size());
      merged.push_back(std::move(record));
    }
    co_return merged;
  } catch (...) {
    co_return local;
  }
}

// Updates only the open and click rates; the campaigns, their number and their order stay the
// same. An empty answer or an exception returns the local list.
QCoro::Task<std::vector<MarketingCampaign>> MarketingBackendService::syncCampaignAnalytics(
    std::vector<MarketingCampaign> local) {
  std::shared_ptr<ListmonkService> mailer = mailer_;
  const bool configured = co_await mailer->ready();
  if (!configured) co_return local;
  auto reading = mailer->getCampaigns();
  const std::vector<QVariantMap> remote = co_await reading;
  if (remote.empty()) co_return local;
  try {
    std::vector<MarketingCampaign> out;
    for (const auto &campaign : local) {
      // An equal title or an equal subject is enough, and the first such server campaign is taken,
      // so campaigns sharing a subject can receive the same figures.
      const auto match = std::find_if(remote.begin(), remote.end(), [&](const QVariantMap &s) {
        return s.value(QStringLiteral("name")).toString() == campaign.title ||
               s.value(QStringLiteral("subject")).toString() == campaign.subject;
      });
      if (match == remote.end()) {
        out.push_back(campaign);
        continue;
      }
      const QVariant sent = match->value(QStringLiteral("sent"));
      // A reported count is used even when it is 0, which then skips the calculation below. Only a
      // missing one falls back to the local recipient count, raised to at least 1.
      const int base = sent.isValid() && !sent.isNull() ? intOf(sent, 0) : std::max(campaign.recipientsCount, 1);
      const int views = intOf(match->value(QStringLiteral("views")), 0);
      const int clicks = intOf(match->value(QStringLiteral("clicks")), 0);
      int open = campaign.openRatePercent;
      int click = campaign.clickRatePercent;
      if (base >= 1) {
        // Example: 45 views for 200 sent is 22.5, cut to 22. Repeated views can exceed the number
        // sent, so 250 of 200 is held at 100.
        open = static_cast<int>(std::clamp(views * 100.0 / base, 0.0, 100.0));
        click = static_cast<int>(std::clamp(clicks * 100.0 / base, 0.0, 100.0));
        // A result below one percent keeps the previous rate: 1 click for 200 sent is 0.5, cut to
        // 0, so the old click rate remains.
        if (open < 1) open = campaign.openRatePercent;
        if (click < 1) click = campaign.clickRatePercent;
      }
      MarketingCampaign::Changes ch;
      ch.openRatePercent = open;
      ch.clickRatePercent = click;
      out.push_back(campaign.copyWith(ch));
    }
    co_return out;
  } catch (...) {
    co_return local;
  }
}

// Tries one campaign on the list server first and otherwise mails each recipient separately. The
// parameters are taken by value because the coroutine still needs them after it suspends.
QCoro::Task<MarketingDispatchResult> MarketingBackendService::dispatchCampaign(MarketingCampaign campaign,
                                                                               QString parishCity,
                                                                               QString parishAccountNumber,
                                                                               QString parishName,
                                                                               QStringList recipients) {
  // Rendered once with the unsubscribe placeholder still inside: the list server fills it in for a
  // campaign, personalised() for the separate mails.
  const QString html = generateEmailHtml(campaign, parishCity, parishAccountNumber, parishName);
  std::shared_ptr<ListmonkService> mailer = mailer_;
  MarketingDispatchResult result;
  const bool configured = co_await mailer->ready();
  // A list campaign reaches the whole list: only once the list holds exactly the consenting addresses.
  bool listMatches = false;
  if (configured) {
    auto reconciling = reconcileList(recipients);
    listMatches = co_await reconciling;
  }
  if (configured && listMatches) {
    auto creating = mailer->createAndSendCampaign(html, campaign.title, campaign.subject);
    const Json created = co_await creating;
    if (created.value("success", false)) {
      result.provider = QStringLiteral("listmonk");
      const Json id = created.value("campaignId", Json(nullptr));
      // The id may arrive as text or as a number; a numeric 42 becomes "42".
      result.campaignId = id.is_string() ? id.get<QString>() : json::dump(id);
      result.recipientsSent = static_cast<int>(recipients.size());
      co_return result;
    }
  }
  // Reached when the mailer is not configured, the list could not be matched or the campaign was
  // not accepted. A failed mail does not stop the loop, it is just not counted.
  int reached = 0;
  for (const QString &email : recipients) {
    auto sending = mailer->sendHybridTransactionalEmail(personalised(html, email), campaign.subject, email);
    const Json sent = co_await sending;
    if (sent.value("success", false)) ++reached;
  }
  // With nobody reached, which includes an empty recipient list, the provider becomes the
  // simulation and delivered() returns false.
  result.provider = reached >= 1 ? QStringLiteral("resend_hybrid") : QStringLiteral("local_simulation");
  result.recipientsSent = reached;
  co_return result;
}

// Percent-encoding is needed because the address lands in a query string, where the "+" of "a+b@x"
// would otherwise be read as a space.
QString MarketingBackendService::personalised(const QString &html, const QString &email) {
  QString out = html;
  out.replace(QLatin1String(kSubscriberPlaceholder), QString::fromUtf8(QUrl::toPercentEncoding(email)));
  return out;
}

// Drops one trailing slash so that paths such as "/wypisz" can be appended without doubling it.
QString MarketingBackendService::siteUrl() {
  QString url = Environment::appUrl();
  if (url.endsWith(QLatin1Char('/'))) url.chop(1);
  return url;
}

QString MarketingBackendService::siteDomain() {
  const QUrl url(siteUrl());
  // An address without a scheme parses with no host; the whole text is then shown instead.
  return url.host().isEmpty() ? siteUrl() : url.host();
}

// Builds the paragraphs and the optional donation box first, then places them into the page as
// finished HTML. That is why those two go in unescaped at the end, while the plain texts are
// escaped there.
QString MarketingBackendService::generateEmailHtml(const MarketingCampaign &campaign, const QString &parishCity,
                                                   const QString &parishAccountNumber, const QString &parishName) {
  const double raised = campaign.currentAmount.value_or(0);
  const double goal = campaign.goalAmount.value_or(10000);
  // Guards the division when the goal is zero or negative; the box still prints the goal as given.
  // Example: 2500 raised with no goal set is measured against 10000 and gives 25, while 2500 with
  // a goal of 0 is clamped to 100.
  const double divisor = goal > 0 ? goal : 1;
  const int percent = static_cast<int>(std::clamp(raised / divisor * 100.0, 0.0, 100.0));
  const bool withDonation = campaign.type == MarketingCampaignType::fundraising ||
                            campaign.type == MarketingCampaignType::recurringSupport;
  // Converted to local time before the date is taken, as the local day can already differ from the
  // UTC day around midnight.
  const QString issueDate = marketingShortDate(platform::system::nowUtc().toLocalTime().date());
  const QString site = siteUrl();

  QString paragraphs;
  // A blank line separates paragraphs, a single break stays inside one: "A\nB\n\nC" gives two
  // paragraphs, the first with a <br>.
  for (const QString &piece : campaign.content.split(QStringLiteral("\n\n"))) {
    paragraphs += QStringLiteral("<p style=\"font-size:14px;line-height:1.6;color:#2D3748;margin:0 0 14px 0;\">") +
                  htmlText(piece) + QStringLiteral("</p>");
  }

  QString donation;
  if (withDonation) {
    const QString goalName = campaign.targetGoalName.value_or(QStringLiteral("Cel wsparcia parafialnego"));
    // Goes into the link's query, so it is percent-encoded instead of HTML-escaped, and it has its
    // own short fallback.
    const QString cel = QString::fromUtf8(QUrl::toPercentEncoding(campaign.targetGoalName.value_or(QStringLiteral("wsparcie"))));
    donation = QStringLiteral(
                   "<div style=\"background:#FAF5FF;border:1px solid #E9D8FD;border-radius:12px;padding:16px;margin-top:10px;\">"
                   "<div style=\"font-size:15px;font-weight:800;color:#553C9A;margin-bottom:10px;\">🤝 %1</div>"
                   "<table width=\"100%\" style=\"font-size:13px;color:#2D3748;\"><tr>"
                   "<td align=\"left\">Zebrano: %2 zł</td><td align=\"right\">Cel: %3 zł (%4%)</td></tr></table>"
                   "<div style=\"height:10px;background:#E2E8F0;border-radius:5px;margin:8px 0 14px 0;\">"
                   "<div style=\"height:10px;width:%4%;background:#6B46C1;border-radius:5px;\"></div></div>"
                   "<div style=\"text-align:center;margin-bottom:10px;\"><a href=\"%5/ofiary?cel=%6\" "
                   "style=\"display:inline-block;background:#6B46C1;color:#FFFFFF;padding:10px 18px;border-radius:8px;"
                   "text-decoration:none;font-weight:700;\">Wpłać ofiarę online (BLIK / Przelew)</a></div>"
                   "<div style=\"font-family:monospace;font-size:12px;color:#4A5568;\">Konto parafii: %7</div></div>")
                   .arg(htmlText(goalName), wholeAmount(raised), wholeAmount(goal), QString::number(percent),
                        site.toHtmlEscaped(), cel, htmlText(parishAccountNumber));
  }

  // All values go into one arg() call, which substitutes in a single pass. With chained calls, a
  // "%2" typed in the campaign's content would be taken for a placeholder and replaced.
  return QStringLiteral(
             "<!DOCTYPE html><html lang=\"pl\"><head><meta charset=\"UTF-8\">"
             "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1.0\"><title>%1</title></head>"
             "<body style=\"margin:0;padding:20px;background:#F7FAFC;font-family:-apple-system,BlinkMacSystemFont,'Segoe UI',"
             "Roboto,Helvetica,Arial,sans-serif;\">"
             "<div style=\"max-width:600px;margin:0 auto;background:#FFFFFF;border-radius:16px;border:1px solid #E2E8F0;"
             "box-shadow:0 4px 12px rgba(0,0,0,0.05);overflow:hidden;\">"
             "<div style=\"background:linear-gradient(135deg,#102C57,#1A365D);color:#FFFFFF;text-align:center;padding:24px;\">"
             "<div style=\"font-size:16px;font-weight:800;letter-spacing:1.5px;text-transform:uppercase;\">%2</div>"
             "<div style=\"font-size:11px;opacity:0.85;margin-top:4px;\">%3 • Oficjalny Biuletyn Parafialny</div></div>"
             "<div style=\"padding:24px;\">"
             "<h1 style=\"font-size:18px;font-weight:800;color:#1A202C;margin:0 0 8px 0;\">%1</h1>"
             "<div style=\"border-top:1px solid #E2E8F0;padding-top:8px;margin-bottom:16px;font-size:11px;color:#718096;\">"
             "Wydanie z dnia: %4 r.</div>%5%6</div>"
             "<div style=\"background:#F7FAFC;color:#718096;text-align:center;font-size:11px;padding:16px;\">"
             "<div style=\"font-style:italic;\">Wiadomość wygenerowana przez Sarvel (<a href=\"%7\" style=\"color:#718096;\">%8</a>) "
             "na zlecenie Parafii pw. %2</div>"
             "<div style=\"margin-top:6px;\">Otrzymujesz tę wiadomość, ponieważ wyraziłeś zgodę na biuletyn parafialny.</div>"
             "<div style=\"margin-top:6px;\"><a href=\"%7/wypisz?email=%9\" style=\"color:#3182CE;\">"
             "Wypisz się z newslettera (Rezygnacja)</a></div></div></div></body></html>")
      .arg(htmlText(campaign.subject), htmlText(parishName), htmlText(parishCity), issueDate, paragraphs, donation,
           site.toHtmlEscaped(), siteDomain().toHtmlEscaped(), QString::fromLatin1(kSubscriberPlaceholder));
}

}  // namespace sarvel
