#include "support/mailing_stand_in.h"

#include <QRegularExpression>
#include <algorithm>

namespace sarvel::test {

namespace {

// Wraps a result in the "data" envelope that the list server's successful answers share: true
// becomes {"data":true}.
QByteArray dataAnswer(const Json &data) { return json::dumpUtf8(Json{{"data", data}}); }

}  // namespace

// The callback captures this, so the object must stay at its address while the server lives.
// server_ is the last member declared and is therefore destroyed first, before the strings and the
// problem list that handle() uses.
ListmonkStandIn::ListmonkStandIn(QString user, QString password) : user_(std::move(user)), password_(std::move(password)) {
  server_ = std::make_unique<ScriptedHttpServer>([this](const ScriptedRequest &r) { return handle(r); });
}

QUrl ListmonkStandIn::apiUrl() const {
  QUrl u = server_->url();
  u.setPath(QStringLiteral("/api"));
  return u;
}

// The path is given without "/api" and must match whole: "/subscribers" finds requests to
// "/api/subscribers" but not to "/api/subscribers/501".
QList<ScriptedRequest> ListmonkStandIn::requestsTo(const QByteArray &method, const QString &path) const {
  QList<ScriptedRequest> out;
  for (const auto &r : server_->requests())
    if (r.method == method && r.path == QStringLiteral("/api") + path) out << r;
  return out;
}

// The order of the checks decides the answer: a wrong login gets 401 even while down is set, down
// wins over refuse, and both come before the body is parsed. What is noted in problems_ between
// them does not stop the request.
ScriptedResponse ListmonkStandIn::handle(const ScriptedRequest &r) {
  const QByteArray expected = "Basic " + (user_ + QLatin1Char(':') + password_).toUtf8().toBase64();
  if (r.header("Authorization") != expected) {
    problems_ << QStringLiteral("wrong Authorization on ") + r.path;
    return ScriptedResponse::json(401, R"({"message":"invalid credentials"})");
  }
  if (r.header("Accept") != "application/json") problems_ << QStringLiteral("no Accept: application/json on ") + r.path;
  if (!r.path.startsWith(QLatin1String("/api/"))) problems_ << QStringLiteral("path outside /api: ") + r.path;
  if (r.target.contains("//")) problems_ << QStringLiteral("doubled slash in ") + QString::fromUtf8(r.target);
  if (down) return ScriptedResponse::json(503, R"({"message":"unavailable"})");
  // Drops the four characters of "/api", so "/api/tx" is handled as "/tx".
  const QString path = r.path.mid(4);
  // An exact match, so refusing "/subscribers" leaves "/subscribers/lists" and "/subscribers/501"
  // working.
  if (!refuse.isEmpty() && path == refuse) return ScriptedResponse::json(500, R"({"message":"internal error"})");
  // Stays null for GET and DELETE; the POST and PUT branches below can rely on an object.
  Json body;
  if (r.method == "POST" || r.method == "PUT") {
    if (r.header("Content-Type") != "application/json") problems_ << QStringLiteral("no JSON content type on ") + path;
    const auto parsed = json::tryParse(r.body);
    if (!parsed || !parsed->is_object()) {
      problems_ << QStringLiteral("body is not a JSON object on ") + path;
      return ScriptedResponse::json(400, R"({"message":"invalid JSON"})");
    }
    body = *parsed;
  }
  if (r.method == "GET" && path == QLatin1String("/health")) return ScriptedResponse::json(200, R"({"data":true})");
  if (r.method == "POST" && path == QLatin1String("/tx")) {
    // A missing field is only noted; the request still runs with the defaults given to value().
    for (const char *k : {"subscriber_email", "template_id", "data"})
      if (!body.contains(k)) problems_ << QStringLiteral("/tx without ") + QLatin1String(k);
    const QString email = body.value("subscriber_email", Json("")).get<QString>();
    if (!acceptAllRecipients && !knownSubscribers.contains(email))
      return ScriptedResponse::json(400, R"({"message":"subscriber not found"})");
    return ScriptedResponse::json(200, dataAnswer(true));
  }
  if (r.method == "POST" && path == QLatin1String("/subscribers")) {
    for (const char *k : {"email", "name", "status", "lists", "attribs", "preconfirm_subscriptions"})
      if (!body.contains(k)) problems_ << QStringLiteral("/subscribers without ") + QLatin1String(k);
    // Done before the duplicate check, so an address answered with 409 also counts as known to /tx
    // from then on.
    knownSubscribers.insert(body.value("email", Json("")).get<QString>());
    for (const Json &s : serverSubscribers)
      if (s.value("email", std::string()) == body.value("email", std::string()))
        return ScriptedResponse::json(409, R"({"message":"E-mail already exists."})");
    // Taken only after the duplicate check, so a 409 uses up no id: the first two new subscribers
    // get 501 and 502.
    const int id = nextSubscriberId++;
    Json lists = Json::array();
    // Turns the plain list ids of the request into the entries the server reports: lists [7] with
    // preconfirm_subscriptions true is stored as id 7, "confirmed". Without it the entry is
    // "unconfirmed", which audienceOfList() still counts.
    if (body.value("lists", Json()).is_array())
      for (const Json &l : body["lists"])
        lists.push_back(Json{{"id", l}, {"subscription_status", body.value("preconfirm_subscriptions", false) ? "confirmed" : "unconfirmed"}});
    serverSubscribers.push_back(Json{{"id", id}, {"email", body.value("email", Json(""))}, {"name", body.value("name", Json(""))},
                                     {"status", body.value("status", Json("enabled"))}, {"lists", lists}});
    return ScriptedResponse::json(200, dataAnswer(Json{{"id", id}, {"email", body.value("email", Json(""))}}));
  }
  if (r.method == "DELETE" && path.startsWith(QLatin1String("/subscribers/"))) {
    bool number = false;
    // "/subscribers/" is 13 characters long, so "/subscribers/501" leaves "501". Text that is not
    // a number gives id 0 and normally ends in the 404 below.
    const int id = path.mid(13).toInt(&number);
    if (!number) problems_ << QStringLiteral("DELETE of a subscriber without a numeric id: ") + path;
    Json kept = Json::array();
    bool found = false;
    // The array is rebuilt without the match instead of being erased from while it is iterated.
    for (const Json &s : serverSubscribers) {
      if (s.value("id", -1) == id) found = true;
      else kept.push_back(s);
    }
    serverSubscribers = kept;
    return found ? ScriptedResponse::json(200, dataAnswer(true)) : ScriptedResponse::json(404, R"({"message":"subscriber not found"})");
  }
  if (r.method == "PUT" && path == QLatin1String("/subscribers/lists")) {
    for (const char *k : {"ids", "action", "target_list_ids"})
      if (!body.contains(k)) problems_ << QStringLiteral("/subscribers/lists without ") + QLatin1String(k);
    const std::string action = body.value("action", std::string());
    if (action != "add" && action != "remove" && action != "unsubscribe") problems_ << QStringLiteral("unknown list action");
    if (action == "add" && !body.contains("status")) problems_ << QStringLiteral("list add without status");
    const Json ids = body.value("ids", Json::array());
    const Json targets = body.value("target_list_ids", Json::array());
    if (!ids.is_array() || ids.empty() || !targets.is_array() || targets.empty())
      problems_ << QStringLiteral("/subscribers/lists with empty ids or lists");
    // Each named subscriber first loses its entries for the target lists, then gets new ones
    // according to the action. This keeps a repeated add from leaving two entries for one list.
    // With list 7 confirmed, "unsubscribe" leaves 7 as "unsubscribed", while "remove" leaves no
    // entry for 7 at all. Ids that match no subscriber are passed over, and the answer is still
    // 200.
    for (Json &s : serverSubscribers) {
      if (!ids.is_array() || std::find(ids.begin(), ids.end(), s.value("id", Json())) == ids.end()) continue;
      Json lists = Json::array();
      for (const Json &l : s.value("lists", Json::array()))
        if (std::find(targets.begin(), targets.end(), l.value("id", Json())) == targets.end()) lists.push_back(l);
      for (const Json &t : targets) {
        if (action == "unsubscribe") lists.push_back(Json{{"id", t}, {"subscription_status", "unsubscribed"}});
        if (action == "add") lists.push_back(Json{{"id", t}, {"subscription_status", body.value("status", Json("confirmed"))}});
      }
      s["lists"] = lists;
    }
    return ScriptedResponse::json(200, dataAnswer(true));
  }
  if (r.method == "GET" && path == QLatin1String("/subscribers"))
    return ScriptedResponse::json(200, dataAnswer(Json{{"results", serverSubscribers}, {"total", serverSubscribers.size()}}));
  if (r.method == "GET" && path == QLatin1String("/campaigns"))
    return ScriptedResponse::json(200, dataAnswer(Json{{"results", serverCampaigns}, {"total", serverCampaigns.size()}}));
  if (r.method == "POST" && path == QLatin1String("/campaigns")) {
    for (const char *k : {"name", "subject", "lists", "type", "content_type", "body", "send_at"})
      if (!body.contains(k)) problems_ << QStringLiteral("/campaigns without ") + QLatin1String(k);
    // The forced status comes after the field checks, so problems_ is filled even for a refused
    // campaign.
    if (createCampaignStatus != 200) return ScriptedResponse::json(createCampaignStatus, R"({"message":"refused"})");
    if (createCampaignWithoutId) return ScriptedResponse::json(200, dataAnswer(Json{{"name", body.value("name", Json(""))}}));
    // nextCampaignId is not advanced and serverCampaigns is not extended: each creation answers
    // the same id until the test changes it, and GET /campaigns shows just what the test put
    // there.
    return ScriptedResponse::json(200, dataAnswer(Json{{"id", nextCampaignId}, {"name", body.value("name", Json(""))}}));
  }
  // The campaign id in the path is not compared with anything, so a start is accepted for whatever
  // id is given.
  if (r.method == "PUT" && path.startsWith(QLatin1String("/campaigns/")) && path.endsWith(QLatin1String("/status"))) {
    if (body.value("status", Json("")) != Json("running")) problems_ << QStringLiteral("status change not to running");
    if (startCampaignStatus != 200) return ScriptedResponse::json(startCampaignStatus, R"({"message":"cannot start"})");
    // A snapshot taken at the start; later subscriber changes do not alter it. A refused start
    // records no audience.
    campaignAudiences << audienceOfList();
    return ScriptedResponse::json(200, dataAnswer(Json{{"status", "running"}}));
  }
  problems_ << QStringLiteral("unknown endpoint ") + QString::fromUtf8(r.method) + QLatin1Char(' ') + r.path;
  return ScriptedResponse::json(404, R"({"message":"not found"})");
}

// A subscriber without a status counts as enabled. The result is sorted so that comparisons do not
// depend on the order of subscription.
QStringList ListmonkStandIn::audienceOfList() const {
  QStringList out;
  for (const Json &s : serverSubscribers) {
    if (s.value("status", std::string("enabled")) != "enabled") continue;
    for (const Json &l : s.value("lists", Json::array()))
      if (l.value("id", -1) == listId && l.value("subscription_status", std::string()) != "unsubscribed")
        out << s.value("email", Json("")).get<QString>();
  }
  out.sort();
  return out;
}

ResendStandIn::ResendStandIn(QString key) : key_(std::move(key)) {
  server_ = std::make_unique<ScriptedHttpServer>([this](const ScriptedRequest &r) { return handle(r); });
}

ScriptedResponse ResendStandIn::handle(const ScriptedRequest &r) {
  // Only noted: a wrong method or path still goes through the checks below and can be answered
  // 200, so a test has to look at problems() as well.
  if (r.method != "POST" || r.path != QLatin1String("/emails")) problems_ << QStringLiteral("unknown endpoint ") + r.path;
  if (r.header("Authorization") != "Bearer " + key_.toUtf8()) {
    problems_ << QStringLiteral("wrong Bearer key");
    return ScriptedResponse::json(401, R"({"name":"missing_api_key"})");
  }
  if (r.header("Content-Type") != "application/json") problems_ << QStringLiteral("no JSON content type");
  const auto body = json::tryParse(r.body);
  if (!body || !body->is_object()) {
    problems_ << QStringLiteral("body is not a JSON object");
    return ScriptedResponse::json(422, R"({"name":"validation_error"})");
  }
  for (const char *k : {"from", "to", "subject", "html"})
    if (!body->contains(k)) problems_ << QStringLiteral("/emails without ") + QLatin1String(k);
  if (body->contains("to") && !(*body)["to"].is_array()) problems_ << QStringLiteral("\"to\" is not a list");
  if (body->contains("to") && (*body)["to"].is_array()) {
    // Both ends are allowed: 1 and 50 recipients pass, 0 and 51 are noted.
    if ((*body)["to"].empty() || (*body)["to"].size() > 50) problems_ << QStringLiteral("\"to\" holds 1 to 50 addresses");
    for (const Json &a : (*body)["to"])
      if (!a.is_string() || !a.get<QString>().contains(QLatin1Char('@'))) problems_ << QStringLiteral("\"to\" holds a non-address");
  }
  // "Name <address>" or a bare address.
  static const QRegularExpression sender(QStringLiteral("^([^<>]+ <[^@<>\\s]+@[^@<>\\s]+>|[^@<>\\s]+@[^@<>\\s]+)$"));
  // "Name <a@b>" and "a@b" match; "<a@b>" without a name does not.
  if (body->contains("from") && !sender.match(json::stringOr(*body, "from")).hasMatch())
    problems_ << QStringLiteral("\"from\" is not a sender address");
  // A null value is taken as no header and passes, since the key is optional; one that is present
  // but empty is noted. 256 bytes pass, 257 do not.
  if (const QByteArray key = r.header("Idempotency-Key"); !key.isNull() && (key.isEmpty() || key.size() > 256))
    problems_ << QStringLiteral("Idempotency-Key outside 1 to 256 characters");
  // "reply_to": an address or a list of them.
  static const QRegularExpression address(QStringLiteral("^[^@<>\\s]+@[^@<>\\s]+$"));
  if (body->contains("reply_to")) {
    const Json &given = (*body)["reply_to"];
    // A single address is wrapped in an array so that both forms go through the same loop.
    const Json replies = given.is_array() ? given : Json::array({given});
    if (replies.empty()) problems_ << QStringLiteral("\"reply_to\" is empty");
    for (const Json &a : replies)
      if (!a.is_string() || !address.match(a.get<QString>()).hasMatch()) problems_ << QStringLiteral("\"reply_to\" holds a non-address");
  }
  // Returns before script is touched, so held requests use up none of the planned answers.
  if (hold) {
    ScriptedResponse held;
    held.hold = true;
    return held;
  }
  // With script {429, 200} and status 500, the answers are 429, 200, then 500 for every later
  // request. Requests turned away above for their key or body take nothing from script.
  const int answer = script.isEmpty() ? status : script.takeFirst();
  if (answer == 422) return ScriptedResponse::json(422, R"({"statusCode":422,"message":"Invalid `to` field.","name":"validation_error"})");
  if (answer == 429)
    return ScriptedResponse::json(429, R"({"statusCode":429,"message":"Too many requests.","name":"rate_limit_exceeded"})");
  if (answer != 200) return ScriptedResponse::json(answer, R"({"statusCode":500,"message":"Internal error.","name":"application_error"})");
  return ScriptedResponse::json(200, R"({"id":"re_stand_in_1"})");
}

EnvironmentOverride::EnvironmentOverride(std::initializer_list<std::pair<const char *, QString>> values) {
  for (const auto &[name, value] : values) {
    // Saved before the change below. The flag is kept apart from the value because a variable set
    // to an empty string must come back as empty, not as unset.
    saved_.push_back({QByteArray(name), qEnvironmentVariableIsSet(name), qgetenv(name)});
    // A null QString removes the variable, while an empty but non-null one sets it to an empty
    // value.
    if (value.isNull()) qunsetenv(name);
    else qputenv(name, value.toUtf8());
  }
}

// Overrides of the same variable that overlap must end in reverse order of creation, or the older
// value is put back too early and then overwritten.
EnvironmentOverride::~EnvironmentOverride() {
  for (const auto &s : saved_) {
    if (s.had) qputenv(s.name.constData(), s.value);
    else qunsetenv(s.name.constData());
  }
}

}  // namespace sarvel::test
