#include "features/agent/domain/agent_models.h"

#include <QUuid>
#include <cmath>

#include "l10n/generated/app_localizations.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

[[noreturn]] void agentJsonFail(const char *key) { throw AgentJsonError(std::string("bad or missing member ") + key); }

QString requiredText(const Json &j, const char *key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_string()) agentJsonFail(key);
  return it->get<QString>();
}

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

int intOr(const Json &j, const char *key, int fallback) {
  const auto v = optionalNumber(j, key);
  return v ? int(std::trunc(*v)) : fallback;
}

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

QString localIsoText(const QDateTime &t) { return t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")); }

struct LabelRow {
  AgentCategory category;
  const char *en, *it, *fr, *de, *pl;
};

const LabelRow kCategoryLabels[] = {
    {AgentCategory::all, "All", "Tutto", "Tout", "Alle", "Wszystkie"},
    {AgentCategory::appGuide, "App Guide", "Guida App", "Guide App", "App-Hilfe", "Obsługa aplikacji"},
    {AgentCategory::shortcuts, "Quick Actions", "Azioni Rapide", "Actions Rapides", "Schnellaktionen", "Szybkie akcje"},
    {AgentCategory::registry, "Registers & Books", "Registri e Libri", "Registres et Livres", "Kirchenbücher",
     "Kartoteki i księgi"},
    {AgentCategory::pastoral, "Pastoral Care", "Pastorale", "Pastorale", "Seelsorge", "Duszpasterstwo"},
    {AgentCategory::canonicalKpk, "Canon Law (CIC)", "Diritto Canonico", "Droit Canonique", "Kirchenrecht (CIC)",
     "Prawo kanoniczne (KPK)"},
    {AgentCategory::latinGlossary, "Latin Glossary", "Glossario Latino", "Glossaire Latin", "Latein-Glossar",
     "Słownik łaciny"},
};

// One text in five languages, chosen by the lower-cased code.
QString byLanguage(const QString &code, const char *en, const char *it, const char *fr, const char *de, const char *pl) {
  if (code == QLatin1String("en")) return QString::fromUtf8(en);
  if (code == QLatin1String("it")) return QString::fromUtf8(it);
  if (code == QLatin1String("fr")) return QString::fromUtf8(fr);
  if (code == QLatin1String("de")) return QString::fromUtf8(de);
  return QString::fromUtf8(pl);
}

}  // namespace

QString localizedLabel(AgentCategory category, const QString &languageCode) {
  for (const auto &row : kCategoryLabels)
    if (row.category == category) return byLanguage(languageCode, row.en, row.it, row.fr, row.de, row.pl);
  return {};
}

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
  if (const auto it = j.find("available_tools"); it != j.end() && it->is_array())
    for (const Json &t : *it) c.availableTools << (t.is_string() ? t.get<QString>() : json::dump(t));
  c.llmModel = requiredText(j, "llm_model");
  c.costEstimatePerMessage = optionalNumber(j, "cost_estimate_per_message").value_or(0.002);
  return c;
}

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

AgentAction AgentAction::navigation(const char *id, const char *label, const char *target, const char *icon) {
  AgentAction a;
  a.id = QString::fromLatin1(id);
  a.label = QString::fromUtf8(label);
  a.type = QStringLiteral("navigate");
  a.target = QString::fromLatin1(target);
  a.icon = QString::fromLatin1(icon);
  return a;
}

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
  const QString state = json::stringOr(j, "state");
  if (state == QLatin1String("executed")) a.state = AgentActionState::executed;
  else if (state == QLatin1String("rejected")) a.state = AgentActionState::rejected;
  return a;
}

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

bool AgentAction::isWriting() const {
  return type == QLatin1String("create_intentions") || type == QLatin1String("create_offering") ||
         type == QLatin1String("create_newsletter") || type == QLatin1String("create_tasks");
}

AgentToolExecution AgentToolExecution::fromJson(const Json &j) {
  AgentToolExecution e;
  e.name = requiredText(j, "name");
  if (const auto it = j.find("success"); it != j.end() && !it->is_null()) {
    if (!it->is_boolean()) agentJsonFail("success");
    e.success = it->get<bool>();
  }
  e.latencyMs = intOr(j, "latency_ms", 0);
  if (const auto it = j.find("result_preview"); it != j.end()) e.resultPreview = *it;
  return e;
}

AgentUsage AgentUsage::fromJson(const Json &j) {
  AgentUsage u;
  u.inputTokens = intOr(j, "input_tokens", 0);
  u.outputTokens = intOr(j, "output_tokens", 0);
  u.totalLatencyMs = intOr(j, "total_latency_ms", 0);
  u.estimatedCostUsd = optionalNumber(j, "estimated_cost_usd").value_or(0);
  return u;
}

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

AgentMessage AgentMessage::fromJson(const Json &j) {
  if (!j.is_object()) throw AgentJsonError("a message is an object");
  AgentMessage m;
  m.id = requiredText(j, "id");
  m.sessionId = requiredText(j, "session_id");
  const QString role = requiredText(j, "role");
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
  m.createdAt = QDateTime(now.date(), now.time(), Qt::LocalTime);
  return m;
}

// ---- prompt templates ------------------------------------------------------

namespace {

struct LocalisationRule {
  std::vector<const char *> keywords;
  const char *en, *it, *fr, *de;
};

const std::vector<LocalisationRule> &titleRules() {
  static const std::vector<LocalisationRule> rules = {
      {{"nowy chrzest", "chrzest / ślub"}, "How to add a baptism / wedding?", "Come registrare battesimo / matrimonio?",
       "Ajouter un baptême / mariage ?", "Neue Taufe / Trauung hinzufügen?"},
      {{"Spotlight"}, "Spotlight Search ⌘+K", "Ricerca Spotlight ⌘+K", "Recherche Spotlight ⌘+K", "Spotlight-Suche ⌘+K"},
      {{"offline", "synchronizacja"}, "Offline mode & sync", "Modalità offline e sincronizzazione",
       "Mode hors ligne et synchronisation", "Offline-Modus und Synchronisation"},
      {{"Kopia zapasowa", "bezpieczeństwo"}, "Backup & security", "Backup e sicurezza", "Sauvegarde et sécurité",
       "Backup und Sicherheit"},
      {{"Wydruki", "świadectwa"}, "A4 printouts & certificates", "Stampe e certificati A4",
       "Impressions et certificats A4", "A4-Ausdrucke und Bescheinigungen"},
      {{"Wczytaj ze zdjęcia", "skanu"}, "Import from photo or scan", "Acquisisci da foto / scansione",
       "Numériser depuis photo / scan", "Aus Foto / Scan einlesen"},
      {{"Intencji", "intencje"}, "Open Mass Intentions", "Apri Intenzioni della Messa", "Ouvrir les intentions de messe",
       "Messintentionen öffnen"},
      {{"Chrztów", "chrztów"}, "Go to Baptisms", "Vai ai Battesimi", "Aller aux baptêmes", "Zu den Taufen gehen"},
      {{"Ślubów", "małżeństw"}, "Go to Marriages", "Vai ai Matrimoni", "Aller aux mariages", "Zu den Trauungen gehen"},
      {{"Zgonów", "pogrzebów"}, "Go to Funerals", "Vai ai Funerali", "Aller aux funérailles", "Zu den Beerdigungen gehen"},
      {{"Kartoteka", "rodzin"}, "Parishioners & Families", "Anagrafe e Famiglie", "Paroissiens et Familles",
       "Pfarrkartei und Familien"},
      {{"Ogłoszenia", "ogłoszenia"}, "Sunday Parish Announcements", "Avvisi parrocchiali domenicali",
       "Annonces paroissiales du dimanche", "Pfarrnachrichten für Sonntag"},
      {{"chrzestn", "874"}, "Godparent canonical rules (can. 874)", "Requisiti canonici dei padrini (can. 874)",
       "Règles canoniques des parrains (can. 874)", "Kanonische Patenregeln (can. 874)"},
      {{"Tłumacz", "łaciny", "łacina"}, "Translate Latin registry entries", "Traduci registri dal latino",
       "Traduire les registres du latin", "Kirchenbucheinträge aus dem Lateinischen"},
  };
  return rules;
}

const std::vector<LocalisationRule> &promptRules() {
  static const std::vector<LocalisationRule> rules = {
      {{"nowy chrzest", "chrzest lub ślub"}, "How to register a new baptism or marriage in Sarvel?",
       "Come registrare un nuovo battesimo o matrimonio in Sarvel?",
       "Comment enregistrer un nouveau baptême ou mariage dans Sarvel ?",
       "Wie registriert man eine neue Taufe oder Trauung in Sarvel?"},
      {{"Spotlight"}, "How does global Spotlight search (Cmd+K / Ctrl+K) work?",
       "Come funziona la ricerca globale Spotlight (Cmd+K / Ctrl+K)?",
       "Comment fonctionne la recherche globale Spotlight (Cmd+K / Ctrl+K) ?",
       "Wie funktioniert die globale Spotlight-Suche (Cmd+K / Ctrl+K)?"},
      {{"offline", "synchronizacja"}, "How does offline mode and data synchronization work in Sarvel?",
       "Come funziona la modalità offline e la sincronizzazione in Sarvel?",
       "Comment fonctionnent le mode hors ligne et la synchronisation dans Sarvel ?",
       "Wie funktioniert der Offline-Modus und die Datensynchronisation in Sarvel?"},
      {{"Kopia zapasowa", "kopię zapasową"}, "How to create and restore a parish database backup?",
       "Come creare e ripristinare un backup del database parrocchiale?",
       "Comment créer et restaurer une sauvegarde de la paroisse ?",
       "Wie erstellt und stellt man ein Datenbank-Backup der Pfarrei wieder her?"},
      {{"Wydruki", "świadectwo"}, "How to generate and print an official baptism or wedding certificate?",
       "Come generare e stampare un certificato ufficiale di battesimo o matrimonio?",
       "Comment générer et imprimer un certificat officiel de baptême ou de mariage ?",
       "Wie erstellt und druckt man eine offizielle Tauf- oder Trauungsurkunde?"},
      {{"skanu", "zdjęcia"}, "How to import register data from a photo or scan?",
       "Come importare i dati del registro da una foto o scansione?",
       "Comment importer des données de registre depuis une photo ou un scan ?",
       "Wie importiert man Registerdaten aus einem Foto oder Scan?"},
      {{"intencje"}, "Open Mass Intentions book", "Apri il registro delle intenzioni della Messa",
       "Ouvrir le registre des intentions de messe", "Messintentionsbuch öffnen"},
      {{"chrztów"}, "Show baptism registry", "Mostra registro battesimi", "Afficher le registre des baptêmes",
       "Taufbuch anzeigen"},
      {{"ogłoszenia"}, "Prepare Sunday pastoral announcements for the parish",
       "Prepara gli avvisi pastorali per la domenica", "Préparer les annonces pastorales pour le dimanche",
       "Pfarrnachrichten für den kommenden Sonntag vorbereiten"},
      {{"kanoniczne", "chrzestnych"}, "What are the canonical requirements for godparents (can. 874)?",
       "Quali sono i requisiti canonici per i padrini (can. 874)?",
       "Quelles sont les conditions canoniques pour les parrains (can. 874) ?",
       "Was sind die kanonischen Voraussetzungen für Taufpaten (can. 874)?"},
      {{"Copulati", "łaciński"}, "Translate Latin registry entry: \"Copulati sunt\" and explain record structure",
       "Traduci atto dal latino: \"Copulati sunt\" e spiega la struttura del registro",
       "Traduire l'acte en latin : \"Copulati sunt\" et expliquer la structure",
       "Lateinischen Eintrag übersetzen: \"Copulati sunt\" und Kirchenbuchstruktur erklären"},
  };
  return rules;
}

// The texts of the fixed template list that no rule reaches, in the three
// other languages of the interface, so that no card stays Polish there.
struct OwnText {
  const char *pl, *en, *it, *fr;
};

const std::vector<OwnText> &ownTexts() {
  static const std::vector<OwnText> texts = {
      {"Przejdź do Rodzin", "Go to Families", "Vai alle famiglie", "Aller aux familles"},
      {"Drukuj oficjalne formularze", "Print official forms", "Stampa i moduli ufficiali",
       "Imprimer les formulaires officiels"},
      {"Jak poprawnie sporządzić akt chrztu?", "How to draw up a baptism record correctly?",
       "Come redigere correttamente un atto di battesimo?", "Comment rédiger correctement un acte de baptême ?"},
      {"Protokół przedślubny - dokumenty", "Pre-marriage protocol - documents", "Processetto matrimoniale - documenti",
       "Dossier de mariage - documents"},
      {"Apel o ogrzewanie kościoła", "Appeal for heating the church", "Appello per il riscaldamento della chiesa",
       "Appel pour le chauffage de l'église"},
      {"Wizyta duszpasterska (Kolęda)", "Pastoral visit", "Visita pastorale", "Visite pastorale"},
      {"Paczka świąteczna Caritas", "Caritas Christmas parcel", "Pacco natalizio Caritas", "Colis de Noël Caritas"},
      {"Przeszkody małżeńskie", "Marriage impediments", "Impedimenti matrimoniali", "Empêchements au mariage"},
      {"Zapowiedzi przedślubne", "Marriage banns", "Pubblicazioni matrimoniali", "Bans de mariage"},
      {"Pogrzeb kościelny a kremacja", "Church funeral and cremation", "Esequie ecclesiastiche e cremazione",
       "Funérailles chrétiennes et crémation"},
      {"Główne łacińskie terminy metrykalne", "Main Latin register terms", "Principali termini latini dei registri",
       "Principaux termes latins des registres"},
      {"Pokaż kartotekę rodzin", "Show the family files", "Mostra lo schedario delle famiglie",
       "Afficher le fichier des familles"},
      {"Otwórz moduł wydruków A4", "Open the A4 printouts", "Apri le stampe A4", "Ouvrir les impressions A4"},
      {"Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?",
       "What data is needed to draw up a baptism record in the register?",
       "Quali dati servono per redigere un atto di battesimo nel registro?",
       "Quelles données faut-il pour rédiger un acte de baptême dans le registre ?"},
      {"Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?",
       "Which documents must the engaged couple bring for the pre-marriage protocol?",
       "Quali documenti devono portare i fidanzati per il processetto matrimoniale?",
       "Quels documents les fiancés doivent-ils apporter pour le dossier de mariage ?"},
      {"Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami.",
       "Prepare model pastoral announcements for next Sunday, with thanks.",
       "Prepara un modello di avvisi pastorali per la prossima domenica, con i ringraziamenti.",
       "Prépare un modèle d'annonces pastorales pour dimanche prochain, avec des remerciements."},
      {"Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę.",
       "Write a warm pastoral appeal for offerings to heat the church in winter.",
       "Scrivi un caloroso appello pastorale per le offerte per riscaldare la chiesa d'inverno.",
       "Écris un appel pastoral chaleureux aux dons pour chauffer l'église en hiver."},
      {"Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy).",
       "Prepare the announcement and the schedule of the pastoral visit.",
       "Prepara l'avviso e il calendario della visita pastorale.",
       "Prépare l'annonce et le calendrier de la visite pastorale."},
      {"Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin.",
       "Write an invitation to join the collection of gifts and parcels for poor families.",
       "Scrivi un invito a partecipare alla raccolta di doni e pacchi per le famiglie povere.",
       "Écris une invitation à participer à la collecte de dons et de colis pour les familles pauvres."},
      {"Jakie są główne przeszkody zrywające małżeństwo według KPK?",
       "What are the main diriment impediments to marriage in canon law?",
       "Quali sono i principali impedimenti dirimenti del matrimonio nel diritto canonico?",
       "Quels sont les principaux empêchements dirimants au mariage en droit canonique ?"},
      {"Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?",
       "What are the rules for marriage banns and their dispensation?",
       "Quali sono le regole delle pubblicazioni matrimoniali e della dispensa?",
       "Quelles sont les règles des bans de mariage et de leur dispense ?"},
      {"Co oznacza w łacinie metrykalnej \"Filius legitimus\" i \"Patrini\"?",
       "What do \"Filius legitimus\" and \"Patrini\" mean in register Latin?",
       "Che cosa significano \"Filius legitimus\" e \"Patrini\" nel latino dei registri?",
       "Que signifient \"Filius legitimus\" et \"Patrini\" dans le latin des registres ?"},
      {"Co oznacza \"Sacramentis munitus obiit\" w księdze zmarłych?",
       "What does \"Sacramentis munitus obiit\" mean in the register of the deceased?",
       "Che cosa significa \"Sacramentis munitus obiit\" nel registro dei defunti?",
       "Que signifie \"Sacramentis munitus obiit\" dans le registre des défunts ?"},
  };
  return texts;
}

QString ownText(const QString &polish, const QString &code) {
  for (const OwnText &t : ownTexts()) {
    if (polish != QString::fromUtf8(t.pl)) continue;
    if (code == QLatin1String("en")) return QString::fromUtf8(t.en);
    if (code == QLatin1String("it")) return QString::fromUtf8(t.it);
    if (code == QLatin1String("fr")) return QString::fromUtf8(t.fr);
  }
  return polish;
}

QString localise(const QString &polish, const QString &languageCode, const std::vector<LocalisationRule> &rules) {
  const QString code = languageCode.toLower();
  if (code == QLatin1String("pl")) return polish;
  for (const auto &rule : rules) {
    bool hit = false;
    for (const char *k : rule.keywords) hit = hit || polish.contains(QString::fromUtf8(k));
    if (!hit) continue;
    if (code == QLatin1String("en")) return QString::fromUtf8(rule.en);
    if (code == QLatin1String("it")) return QString::fromUtf8(rule.it);
    if (code == QLatin1String("fr")) return QString::fromUtf8(rule.fr);
    if (code == QLatin1String("de")) return QString::fromUtf8(rule.de);
    return polish;
  }
  return ownText(polish, code);
}

AgentPromptTemplate promptTemplate(AgentCategory c, const char *icon, const char *title, const char *prompt) {
  return {QString::fromUtf8(title), QString::fromUtf8(prompt), QString::fromUtf8(icon), c};
}

}  // namespace

QString AgentPromptTemplate::localizedTitle(const QString &languageCode) const {
  return localise(title, languageCode, titleRules());
}

QString AgentPromptTemplate::localizedPrompt(const QString &languageCode) const {
  return localise(prompt, languageCode, promptRules());
}

const std::vector<AgentPromptTemplate> &agentPromptTemplates() {
  using C = AgentCategory;
  static const std::vector<AgentPromptTemplate> list = {
      promptTemplate(C::appGuide, "help_outline", "Jak dodać nowy chrzest / ślub?",
                     "Jak zarejestrować nowy chrzest lub ślub w aplikacji Sarvel?"),
      promptTemplate(C::appGuide, "search", "Wyszukiwarka Spotlight ⌘+K",
                     "Jak działa globalne wyszukiwanie Spotlight (Cmd+K / Ctrl+K)?"),
      promptTemplate(C::appGuide, "cloud_off", "Praca offline i synchronizacja",
                     "Jak działa tryb offline i synchronizacja danych w Sarvel?"),
      promptTemplate(C::appGuide, "backup", "Kopia zapasowa i bezpieczeństwo",
                     "Jak utworzyć i przywrócić kopię zapasową bazy parafii?"),
      promptTemplate(C::appGuide, "print", "Wydruki i świadectwa A4",
                     "Jak wygenerować i wydrukować oficjalne świadectwo chrztu lub ślubu?"),
      promptTemplate(C::appGuide, "document_scanner", "Wczytaj ze zdjęcia",
                     "Jak wczytać dane ze zdjęcia lub skanu księgi?"),
      promptTemplate(C::shortcuts, "edit_calendar", "Otwórz Księgę Intencji", "Otwórz intencje mszalne"),
      promptTemplate(C::shortcuts, "water_drop", "Przejdź do Chrztów", "Pokaż księgę chrztów"),
      promptTemplate(C::shortcuts, "people", "Przejdź do Rodzin", "Pokaż kartotekę rodzin"),
      promptTemplate(C::shortcuts, "print", "Drukuj oficjalne formularze", "Otwórz moduł wydruków A4"),
      promptTemplate(C::registry, "water_drop", "Jak poprawnie sporządzić akt chrztu?",
                     "Jakie dane są wymagane do sporządzenia aktu chrztu w księdze metrykalnej?"),
      promptTemplate(C::registry, "assignment", "Protokół przedślubny - dokumenty",
                     "Jakie dokumenty narzeczeni muszą dostarczyć do spisania protokołu przedślubnego?"),
      promptTemplate(C::registry, "security", "Wydawanie świadectwa chrztu (RODO)",
                     "Komu i na jakich zasadach można wydać odpis lub świadectwo chrztu (RODO/KIODO)?"),
      promptTemplate(C::pastoral, "campaign", "Ogłoszenia na najbliższą niedzielę",
                     "Przygotuj wzór ogłoszeń duszpasterskich na najbliższą niedzielę z podziękowaniami."),
      promptTemplate(C::pastoral, "local_fire_department", "Apel o ogrzewanie kościoła",
                     "Napisz serdeczny apel duszpasterski o ofiary na ogrzewanie kościoła na zimę."),
      promptTemplate(C::pastoral, "home", "Wizyta duszpasterska (Kolęda)",
                     "Przygotuj zapowiedź i harmonogram wizyty duszpasterskiej (kolędy)."),
      promptTemplate(C::pastoral, "favorite", "Paczka świąteczna Caritas",
                     "Napisz zaproszenie do włączenia się w zbiórkę darów i paczek dla ubogich rodzin."),
      promptTemplate(C::canonicalKpk, "gavel", "Wymogi dla rodziców chrzestnych",
                     "Jakie są wymogi prawa kanonicznego (KPK) dla rodziców chrzestnych?"),
      promptTemplate(C::canonicalKpk, "favorite", "Przeszkody małżeńskie",
                     "Jakie są główne przeszkody zrywające małżeństwo według KPK?"),
      promptTemplate(C::canonicalKpk, "campaign", "Zapowiedzi przedślubne",
                     "Jakie są zasady głoszenia zapowiedzi przedślubnych i dyspensy?"),
      promptTemplate(C::canonicalKpk, "brightness_3", "Pogrzeb kościelny a kremacja",
                     "Co mówi prawo kanoniczne o pogrzebie kościelnym i kremacji ciał?"),
      promptTemplate(C::latinGlossary, "translate", "Tłumacz: Copulati sunt",
                     "Co oznacza łaciński wpis: \"Copulati sunt\" w księdze ślubów?"),
      promptTemplate(C::latinGlossary, "translate", "Tłumacz: Filius legitimus",
                     "Co oznacza w łacinie metrykalnej \"Filius legitimus\" i \"Patrini\"?"),
      promptTemplate(C::latinGlossary, "translate", "Tłumacz: Sacramentis munitus",
                     "Co oznacza \"Sacramentis munitus obiit\" w księdze zmarłych?"),
      promptTemplate(C::latinGlossary, "menu_book", "Główne łacińskie terminy metrykalne",
                     "Wypisz najważniejsze łacińskie skróty i słowa w księgach parafialnych."),
  };
  return list;
}

std::vector<AgentPromptTemplate> promptTemplatesOf(AgentCategory category) {
  if (category == AgentCategory::all) return agentPromptTemplates();
  std::vector<AgentPromptTemplate> out;
  for (const auto &t : agentPromptTemplates())
    if (t.category == category) out.push_back(t);
  return out;
}

QStringList agentQuickPrompts(const QString &code) {
  struct Row {
    const char *en, *it, *fr, *de, *pl;
  };
  static const Row rows[] = {
      {"How to add a baptism or marriage record?", "Come aggiungere un atto di battesimo o matrimonio?",
       "Comment ajouter un acte de baptême ou de mariage ?", "Wie fügt man einen Tauf- oder Trauungsakt hinzu?",
       "Jak dodać nowy akt chrztu lub ślubu?"},
      {"How does Spotlight search work (⌘+K / Ctrl+K)?", "Come funziona la ricerca Spotlight (⌘+K / Ctrl+K)?",
       "Comment fonctionne la recherche Spotlight (⌘+K / Ctrl+K) ?",
       "Wie funktioniert die Spotlight-Suche (⌘+K / Ctrl+K)?", "Jak działa szukajka Spotlight (⌘+K / Ctrl+K)?"},
      {"How does 100% offline mode & sync work?", "Come funziona la modalità 100% offline e il sync?",
       "Comment fonctionne le mode 100% hors ligne et la synchro ?", "Wie funktioniert der 100% Offline-Modus & Sync?",
       "Jak działa tryb 100% offline i synchronizacja?"},
      {"How to generate and print an A4 certificate?", "Come generare e stampare un certificato A4?",
       "Comment générer et imprimer un certificat A4 ?", "Wie erstellt und druckt man eine A4-Bescheinigung?",
       "Jak wygenerować i wydrukować zaświadczenie A4?"},
      {"How to create a database backup?", "Come eseguire il backup del database?",
       "Comment sauvegarder la base de données ?", "Wie erstellt man ein Datenbank-Backup?",
       "Jak wykonać kopię zapasową bazy danych?"},
      {"Sunday pastoral announcements", "Avvisi pastorali per la domenica", "Annonces pastorales pour dimanche",
       "Pfarrnachrichten für den kommenden Sonntag", "Ogłoszenia duszpasterskie na niedzielę"},
      {"Canonical rules for godparents (can. 874)", "Requisiti canonici per i padrini (can. 874)",
       "Conditions canoniques pour les parrains (can. 874)", "Kanonische Patenregeln (can. 874)",
       "Wymogi dla chrzestnych (kan. 874)"},
      {"Translate Latin registry entries", "Traduci atti parrocchiali dal latino",
       "Traduire les actes paroissiaux du latin", "Kirchenbucheinträge aus dem Lateinischen",
       "Tłumacz wpisów metrykalnych z łaciny"},
  };
  QStringList out;
  for (const Row &r : rows) out << byLanguage(code, r.en, r.it, r.fr, r.de, r.pl);
  return out;
}

}  // namespace sarvel
