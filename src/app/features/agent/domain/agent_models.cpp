/*
 * Reads the assistant's sessions, messages, answers and proposed actions from JSON, writes
 * messages with their tool calls and actions back to it, and holds the ready prompts. The small
 * readers at the top set the rule for most members: a required one that is absent or of the wrong
 * kind throws AgentJsonError, while an optional one may be absent or null. Each fromJson builds on
 * them and on the fromJson of the types it contains, so an error deep inside stops the whole read.
 * Interface texts are kept as Polish source strings and looked up when a language is asked for.
 */
#include "features/agent/domain/agent_models.h"

#include <QUuid>
#include <cmath>

#include "l10n/language_texts.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// Names only the member, not the path to it, so "id" may come from a session, a message or a tool
// call. Being noreturn, it lets the readers use their iterator straight after the check.
[[noreturn]] void agentJsonFail(const char *key) { throw AgentJsonError(std::string("bad or missing member ") + key); }

QString requiredText(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) agentJsonFail(key);
  return it->get<QString>();
}

// Absent and null both mean none, but a value of another kind throws, so a number under "content"
// fails the read instead of passing as missing.
std::optional<QString> optionalText(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_string()) agentJsonFail(key);
  return it->get<QString>();
}

std::optional<double> optionalNumber(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  if (!it->is_number()) agentJsonFail(key);
  return it->get<double>();
}

// Fractions are cut toward zero, so 12.9 reads as 12. The fallback serves an absent or null member
// only; a text such as "12" throws.
int intOr(const Json &j, const char *key, int fallback) {
  const auto v = optionalNumber(j, key);
  return v ? int(std::trunc(*v)) : fallback;
}

// Keeps "not told" apart from 0, which intOr with a fallback of 0 can't do.
std::optional<int> optionalInt(const Json &j, const char *key) {
  const auto v = optionalNumber(j, key);
  if (!v) return std::nullopt;
  return int(std::trunc(*v));
}

const Json &requiredObject(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_object()) agentJsonFail(key);
  return *it;
}

// Returns an invalid time when neither form fits, so the caller has to check it, as requiredTime
// does. Text without an offset is read as local time, which is how localIsoText writes it.
QDateTime parseAgentTime(const QString &text) {
  QDateTime t = QDateTime::fromString(text, Qt::ISODateWithMs);
  if (!t.isValid()) t = QDateTime::fromString(text, Qt::ISODate);
  return t;
}

QDateTime requiredTime(const Json &j, const char *key) {
  const QDateTime t = parseAgentTime(requiredText(j, key));
  if (!t.isValid()) agentJsonFail(key);
  return t;
}

// An absent or null list is an empty one, but a value that isn't an array, or a single element
// that isn't an object, fails the whole list: no entry is skipped. T needs a static fromJson,
// whose own errors pass through.
template <typename T>
std::vector<T> objectList(const Json &j, const char *key) {
  std::vector<T> out;
  const auto it = j.find(key);
  if (it == j.end() || it->is_null()) return out;
  if (!it->is_array()) agentJsonFail(key);
  for (const Json &e : *it) {
    if (!e.is_object()) agentJsonFail(key);
    out.push_back(T::fromJson(e));
  }
  return out;
}

// Writes the local clock time with no offset, for instance "2027-01-08T18:00:00.000", so the text
// names the same moment only when read in the same time zone.
QString localIsoText(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

struct LabelRow {
  AgentCategory category;
  const char *text;
};

// The Polish text is also the lookup key. QT_TRANSLATE_NOOP only marks it for the translation
// tools, and its context has to be the "AgentModels" that localizedLabel passes. A category
// without a row here gets an empty label.
const LabelRow kCategoryLabels[] = {
    {AgentCategory::all, QT_TRANSLATE_NOOP("AgentModels", "Wszystkie")},
    {AgentCategory::appGuide, QT_TRANSLATE_NOOP("AgentModels", "Obsługa aplikacji")},
    {AgentCategory::shortcuts, QT_TRANSLATE_NOOP("AgentModels", "Szybkie akcje")},
    {AgentCategory::registry, QT_TRANSLATE_NOOP("AgentModels", "Kartoteki i księgi")},
    {AgentCategory::pastoral, QT_TRANSLATE_NOOP("AgentModels", "Duszpasterstwo")},
    {AgentCategory::canonicalKpk, QT_TRANSLATE_NOOP("AgentModels", "Prawo kanoniczne (KPK)")},
    {AgentCategory::latinGlossary, QT_TRANSLATE_NOOP("AgentModels", "Słownik łaciny")},
};

}  // namespace

QString localizedLabel(AgentCategory category, const QString &languageCode) {
  for (const auto &row : kCategoryLabels)
    if (row.category == category) return textInLanguage(languageCode, "AgentModels", row.text);
  return {};
}

// AgentMessage::fromJson compares with these same names, so both have to change together. The last
// return covers a value outside the enum.
QString roleName(AgentMessageRole role) {
  switch (role) {
    case AgentMessageRole::user: return QStringLiteral("user");
    case AgentMessageRole::assistant: return QStringLiteral("assistant");
    case AgentMessageRole::system: return QStringLiteral("system");
    case AgentMessageRole::tool: return QStringLiteral("tool");
  }
  return QStringLiteral("system");
}

QString freshAgentKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

AgentRealtimeChannels AgentRealtimeChannels::fromJson(const Json &j) {
  return {requiredText(j, "agent"), requiredText(j, "action"), requiredText(j, "log")};
}

AgentSessionConfig AgentSessionConfig::fromJson(const Json &j) {
  AgentSessionConfig c;
  c.maxMessagesInContext = intOr(j, "max_messages_in_context", 20);
  // A tool list that is absent or not an array leaves the list empty without an error. An entry
  // that isn't text is kept as its JSON text, so none is dropped.
  if (const auto it = j.find("available_tools"); it != j.end() && it->is_array())
    for (const Json &t : *it) c.availableTools << (t.is_string() ? t.get<QString>() : json::dump(t));
  c.llmModel = requiredText(j, "llm_model");
  c.costEstimatePerMessage = optionalNumber(j, "cost_estimate_per_message").value_or(0.002);
  return c;
}

// The ids, role, status, times, model, config and channels have to be there, while missing
// counters read as 0. Role and status stay plain text, so an unknown one is accepted. A context
// that isn't an object is passed over without an error.
AgentSession AgentSession::fromJson(const Json &j) {
  if (!j.is_object()) throw AgentJsonError("a session is an object");
  AgentSession s;
  s.id = requiredText(j, "id");
  s.parishId = requiredText(j, "parish_id");
  s.userId = requiredText(j, "user_id");
  s.role = requiredText(j, "role");
  s.status = requiredText(j, "status");
  if (const auto it = j.find("context"); it != j.end() && it->is_object()) s.context = *it;
  s.startedAt = requiredTime(j, "started_at");
  s.lastActivityAt = requiredTime(j, "last_activity_at");
  s.messageCount = intOr(j, "message_count", 0);
  s.model = requiredText(j, "model");
  s.totalInputTokens = intOr(j, "total_input_tokens", 0);
  s.totalOutputTokens = intOr(j, "total_output_tokens", 0);
  s.config = AgentSessionConfig::fromJson(requiredObject(j, "config"));
  s.realtimeChannels = AgentRealtimeChannels::fromJson(requiredObject(j, "realtime_channels"));
  return s;
}

AgentToolCall AgentToolCall::fromJson(const Json &j) {
  AgentToolCall c;
  c.id = requiredText(j, "id");
  c.name = requiredText(j, "name");
  if (const auto it = j.find("input"); it != j.end() && it->is_object()) c.input = *it;
  return c;
}

Json AgentToolCall::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["name"] = name;
  j["input"] = input;
  return j;
}

// The id, target and icon are read as Latin-1, so they should stay plain ASCII, while the label is
// UTF-8 and may hold Polish letters. The label is not translated here.
AgentAction AgentAction::navigation(const char *id, const char *label, const char *target, const char *icon) {
  AgentAction a;
  a.id = QString::fromLatin1(id);
  a.label = QString::fromUtf8(label);
  a.type = QStringLiteral("navigate");
  a.target = QString::fromLatin1(target);
  a.icon = QString::fromLatin1(icon);
  return a;
}

// Even an empty object gives an action: a fresh key, the translated label "Akcja" and the type
// "navigate", with no target. The key is new on each read, so the same JSON without an id gets a
// different id every time. Params that are neither null nor an object throw.
AgentAction AgentAction::fromJson(const Json &j) {
  AgentAction a;
  a.id = optionalText(j, "id").value_or(freshAgentKey());
  a.label = optionalText(j, "label").value_or(QCoreApplication::translate("AgentModels", "Akcja"));
  a.type = optionalText(j, "type").value_or(QStringLiteral("navigate"));
  a.target = optionalText(j, "target");
  if (const auto it = j.find("params"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) agentJsonFail("params");
    a.params = *it;
  }
  a.icon = optionalText(j, "icon");
  // Only the two settled states are recognised; a missing or unknown one leaves the state at its
  // starting value.
  const QString state = json::stringOr(j, "state");
  if (state == QLatin1String("executed")) a.state = AgentActionState::executed;
  else if (state == QLatin1String("rejected")) a.state = AgentActionState::rejected;
  return a;
}

// Members that are not set are left out instead of written as null. A state is written only once
// the action is executed or rejected, and fromJson reads both back.
Json AgentAction::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["label"] = label;
  j["type"] = type;
  if (target) j["target"] = *target;
  if (params) j["params"] = *params;
  if (icon) j["icon"] = *icon;
  if (state == AgentActionState::executed) j["state"] = "executed";
  if (state == AgentActionState::rejected) j["state"] = "rejected";
  return j;
}

// Goes by the type name alone. A new type that creates records has to be added here, or it counts
// as not writing, as "navigate" does.
bool AgentAction::isWriting() const {
  return type == QLatin1String("create_intentions") || type == QLatin1String("create_offering") ||
         type == QLatin1String("create_newsletter") || type == QLatin1String("create_tasks");
}

AgentToolExecution AgentToolExecution::fromJson(const Json &j) {
  AgentToolExecution e;
  e.name = requiredText(j, "name");
  // An absent or null success keeps the field's starting value, but anything other than true or
  // false throws, even 1 or "true".
  if (const auto it = j.find("success"); it != j.end() && !it->is_null()) {
    if (!it->is_boolean()) agentJsonFail("success");
    e.success = it->get<bool>();
  }
  e.latencyMs = intOr(j, "latency_ms", 0);
  if (const auto it = j.find("result_preview"); it != j.end()) e.resultPreview = *it;
  return e;
}

// Missing counts read as 0, so a 0 may also mean that nothing was reported. The cost keeps its
// fraction, where the counts are cut to whole numbers.
AgentUsage AgentUsage::fromJson(const Json &j) {
  AgentUsage u;
  u.inputTokens = intOr(j, "input_tokens", 0);
  u.outputTokens = intOr(j, "output_tokens", 0);
  u.totalLatencyMs = intOr(j, "total_latency_ms", 0);
  u.estimatedCostUsd = optionalNumber(j, "estimated_cost_usd").value_or(0);
  return u;
}

// Hardly anything is required: {} reads as an answer with empty text and no actions. Wrong kinds
// still throw, and one malformed action or tool execution loses the whole answer.
AgentResponse AgentResponse::fromJson(const Json &j) {
  if (!j.is_object()) throw AgentJsonError("an answer is an object");
  AgentResponse r;
  r.messageId = optionalText(j, "message_id");
  r.content = optionalText(j, "content").value_or(QString());
  r.reasoning = optionalText(j, "reasoning");
  r.toolExecutions = objectList<AgentToolExecution>(j, "tool_executions");
  r.actions = objectList<AgentAction>(j, "actions");
  // Whether a proposal was carried out is this device's to say, never the answerer's.
  for (auto &a : r.actions) a.state = AgentActionState::proposed;
  if (const auto it = j.find("usage"); it != j.end() && !it->is_null()) {
    if (!it->is_object()) agentJsonFail("usage");
    r.usage = AgentUsage::fromJson(*it);
  }
  return r;
}

// Unlike AgentResponse::fromJson, this keeps the state of each action, so an executed proposal is
// still executed when its message is read back.
AgentMessage AgentMessage::fromJson(const Json &j) {
  if (!j.is_object()) throw AgentJsonError("a message is an object");
  AgentMessage m;
  m.id = requiredText(j, "id");
  m.sessionId = requiredText(j, "session_id");
  const QString role = requiredText(j, "role");
  // An unknown role becomes system instead of an error, and toJson then writes it as "system".
  m.role = role == QLatin1String("user")        ? AgentMessageRole::user
           : role == QLatin1String("assistant") ? AgentMessageRole::assistant
           : role == QLatin1String("tool")      ? AgentMessageRole::tool
                                                : AgentMessageRole::system;
  m.content = optionalText(j, "content").value_or(QString());
  m.reasoning = optionalText(j, "reasoning");
  m.toolCalls = objectList<AgentToolCall>(j, "tool_calls");
  m.actions = objectList<AgentAction>(j, "actions");
  m.inputTokens = optionalInt(j, "input_tokens");
  m.outputTokens = optionalInt(j, "output_tokens");
  m.latencyMs = optionalInt(j, "latency_ms");
  m.createdAt = requiredTime(j, "created_at");
  return m;
}

// Empty lists are left out, and objectList reads their absence as empty. The three numbers are
// written as null when not set, which optionalInt reads back as none.
Json AgentMessage::toJson() const {
  Json j = Json::object();
  j["id"] = id;
  j["session_id"] = sessionId;
  j["role"] = roleName(role);
  j["content"] = content;
  if (!toolCalls.empty()) {
    Json list = Json::array();
    for (const auto &c : toolCalls) list.push_back(c.toJson());
    j["tool_calls"] = std::move(list);
  }
  if (!actions.empty()) {
    Json list = Json::array();
    for (const auto &a : actions) list.push_back(a.toJson());
    j["actions"] = std::move(list);
  }
  j["created_at"] = localIsoText(createdAt);
  j["input_tokens"] = inputTokens ? Json(*inputTokens) : Json(nullptr);
  j["output_tokens"] = outputTokens ? Json(*outputTokens) : Json(nullptr);
  j["latency_ms"] = latencyMs ? Json(*latencyMs) : Json(nullptr);
  return j;
}

// The caller supplies the id, and token counts and latency are not set. Texts and actions are
// taken by value and moved in, so passing temporaries costs no copy.
AgentMessage AgentMessage::local(QString content, AgentMessageRole role, QString sessionId, QString id,
                                 std::vector<AgentAction> actions) {
  AgentMessage m;
  m.id = std::move(id);
  m.sessionId = std::move(sessionId);
  m.role = role;
  m.content = std::move(content);
  m.actions = std::move(actions);
  // The stored form keeps milliseconds; so does the message, so that it reads back equal.
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  // Rebuilt from the date and clock time alone, which is all that the stored text holds.
  m.createdAt = QDateTime(now.date(), now.time(), Qt::LocalTime);
  return m;
}

// ---- prompt templates ------------------------------------------------------

namespace {

// The arguments come in another order than the fields, which take title, prompt, icon, category.
// Three of them are text, so a swap would still compile.
AgentPromptTemplate promptTemplate(AgentCategory c, const char *icon, const char *title, const char *prompt) {
  return {QString::fromUtf8(title), QString::fromUtf8(prompt), QString::fromUtf8(icon), c};
}

// The Polish text is the lookup key, so it has to match the marked literal exactly. The code is
// lower-cased first, so "EN" works like "en"; localizedLabel passes its code on unchanged.
QString templateText(const QString &polish, const QString &languageCode) {
  return textInLanguage(languageCode.toLower(), "AgentTemplates", polish.toUtf8().constData());
}

}  // namespace

QString AgentPromptTemplate::localizedTitle(const QString &languageCode) const {
  return templateText(title, languageCode);
}

QString AgentPromptTemplate::localizedPrompt(const QString &languageCode) const {
  return templateText(prompt, languageCode);
}

// Built on the first call and kept for the whole run, so the reference stays valid. The texts stay
// in Polish, and localizedTitle and localizedPrompt look them up on each call, so a change of
// language needs no rebuild.
const std::vector<AgentPromptTemplate> &agentPromptTemplates() {
  using C = AgentCategory;
  static const std::vector<AgentPromptTemplate> list = {
      promptTemplate(C::appGuide, "help_outline", QT_TRANSLATE_NOOP("AgentTemplates", "Jak dodać nowy chrzest / ślub?"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?")),
      promptTemplate(C::appGuide, "search", QT_TRANSLATE_NOOP("AgentTemplates", "Wyszukiwarka Spotlight ⌘+K"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?")),
      promptTemplate(C::appGuide, "cloud_off", QT_TRANSLATE_NOOP("AgentTemplates", "Praca offline i synchronizacja"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak działa tryb offline i synchronizacja danych w Sarvel?")),
      promptTemplate(C::appGuide, "backup", QT_TRANSLATE_NOOP("AgentTemplates", "Kopia zapasowa i bezpieczeństwo"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak utworzyć i przywrócić kopię zapasową bazy parafii?")),
      promptTemplate(C::appGuide, "print", QT_TRANSLATE_NOOP("AgentTemplates", "Wydruki i świadectwa A4"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?")),
      promptTemplate(C::appGuide, "document_scanner", QT_TRANSLATE_NOOP("AgentTemplates", "Wczytaj ze zdjęcia"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jak wczytać dane ze zdjęcia lub skanu księgi?")),
      promptTemplate(C::shortcuts, "edit_calendar", QT_TRANSLATE_NOOP("AgentTemplates", "Otwórz Księgę Intencji"), QT_TRANSLATE_NOOP("AgentTemplates", "Otwórz intencje mszalne")),
      promptTemplate(C::shortcuts, "water_drop", QT_TRANSLATE_NOOP("AgentTemplates", "Przejdź do Chrztów"), QT_TRANSLATE_NOOP("AgentTemplates", "Pokaż księgę chrztów")),
      promptTemplate(C::shortcuts, "people", QT_TRANSLATE_NOOP("AgentTemplates", "Przejdź do Rodzin"), QT_TRANSLATE_NOOP("AgentTemplates", "Pokaż kartotekę rodzin")),
      promptTemplate(C::shortcuts, "print", QT_TRANSLATE_NOOP("AgentTemplates", "Drukuj oficjalne formularze"), QT_TRANSLATE_NOOP("AgentTemplates", "Otwórz moduł wydruków A4")),
      promptTemplate(C::registry, "water_drop", QT_TRANSLATE_NOOP("AgentTemplates", "Jak poprawnie sporządzić akt chrztu?"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?")),
      promptTemplate(C::registry, "assignment", QT_TRANSLATE_NOOP("AgentTemplates", "Protokół przedślubny - dokumenty"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?")),
      promptTemplate(C::registry, "security", QT_TRANSLATE_NOOP("AgentTemplates", "Wydawanie świadectwa chrztu (RODO)"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?")),
      promptTemplate(C::pastoral, "campaign", QT_TRANSLATE_NOOP("AgentTemplates", "Ogłoszenia na najbliższą niedzielę"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami.")),
      promptTemplate(C::pastoral, "local_fire_department", QT_TRANSLATE_NOOP("AgentTemplates", "Apel o ogrzewanie kościoła"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę.")),
      promptTemplate(C::pastoral, "home", QT_TRANSLATE_NOOP("AgentTemplates", "Wizyta duszpasterska (Kolęda)"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy).")),
      promptTemplate(C::pastoral, "favorite", QT_TRANSLATE_NOOP("AgentTemplates", "Paczka świąteczna Caritas"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin.")),
      promptTemplate(C::canonicalKpk, "gavel", QT_TRANSLATE_NOOP("AgentTemplates", "Wymogi dla rodziców chrzestnych"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?")),
      promptTemplate(C::canonicalKpk, "favorite", QT_TRANSLATE_NOOP("AgentTemplates", "Przeszkody małżeńskie"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jakie są główne przeszkody zrywające małżeństwo według KPK?")),
      promptTemplate(C::canonicalKpk, "campaign", QT_TRANSLATE_NOOP("AgentTemplates", "Zapowiedzi przedślubne"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?")),
      promptTemplate(C::canonicalKpk, "brightness_3", QT_TRANSLATE_NOOP("AgentTemplates", "Pogrzeb kościelny a kremacja"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?")),
      promptTemplate(C::latinGlossary, "translate", QT_TRANSLATE_NOOP("AgentTemplates", "Tłumacz: Copulati sunt"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Co oznacza łaciński wpis: \"Copulati sunt\" w księdze ślubów?")),
      promptTemplate(C::latinGlossary, "translate", QT_TRANSLATE_NOOP("AgentTemplates", "Tłumacz: Filius legitimus"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Co oznacza w łacinie metrykalnej \"Filius legitimus\" i \"Patrini\"?")),
      promptTemplate(C::latinGlossary, "translate", QT_TRANSLATE_NOOP("AgentTemplates", "Tłumacz: Sacramentis munitus"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Co oznacza \"Sacramentis munitus obiit\" w księdze zmarłych?")),
      promptTemplate(C::latinGlossary, "menu_book", QT_TRANSLATE_NOOP("AgentTemplates", "Główne łacińskie terminy metrykalne"),
                     QT_TRANSLATE_NOOP("AgentTemplates", "Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych.")),
  };
  return list;
}

std::vector<AgentPromptTemplate> promptTemplatesOf(AgentCategory category) {
  // No template carries the category all itself, so the filter below would find none for it.
  if (category == AgentCategory::all) return agentPromptTemplates();
  std::vector<AgentPromptTemplate> out;
  for (const auto &t : agentPromptTemplates())
    if (t.category == category) out.push_back(t);
  return out;
}

// The texts come back already translated, so a caller showing them has to ask again after a change
// of language. They are marked under "AgentModels", not under the context of the templates.
QStringList agentQuickPrompts(const QString &code) {
  static const char *const rows[] = {
      QT_TRANSLATE_NOOP("AgentModels", "Jak dodać nowy akt chrztu lub ślubu?"),
      QT_TRANSLATE_NOOP("AgentModels", "Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?"),
      QT_TRANSLATE_NOOP("AgentModels", "Jak działa tryb 100% offline i synchronizacja?"),
      QT_TRANSLATE_NOOP("AgentModels", "Jak wygenerować i wydrukować zaświadczenie A4?"),
      QT_TRANSLATE_NOOP("AgentModels", "Jak wykonać kopię zapasową bazy danych?"),
      QT_TRANSLATE_NOOP("AgentModels", "Ogłoszenia duszpasterskie na niedzielę"),
      QT_TRANSLATE_NOOP("AgentModels", "Wymogi dla chrzestnych (kan. 874)"),
      QT_TRANSLATE_NOOP("AgentModels", "Tłumacz wpisów metrykalnych z łaciny"),
  };
  QStringList out;
  for (const char *r : rows) out << textInLanguage(code, "AgentModels", r);
  return out;
}

}  // namespace sarvel
