/*
 * Turns a question and the latest turns into model requests, and the first usable reply into an
 * AgentResponse with text, reasoning, action buttons and token counts. generateResponse drives it:
 * it completes the keys in settings_ once, tries the Gemini candidates through generateWithGemini,
 * then the OpenRouter candidates, all under one time budget. Both routes meet again in
 * extractReasoningAndContent, which separates reasoning from the answer, and in responseOf, which
 * has parseStructuredActions take the save proposal out of the text. When no model answers, an
 * AssistantLlmError is thrown, so the caller needs a fallback of its own.
 */
#include "features/agent/data/assistant_llm_service.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QRegularExpression>

#include "core/config/environment.h"
#include "features/language_model/data/language_model_client.h"
#include "l10n/generated/app_localizations.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>
#include <QtGlobal>

namespace sarvel {

namespace {

using Options = QRegularExpression::PatternOption;

// Converted with fromLatin1 where it is sent, unlike the prompt texts, so letters outside Latin-1
// would be garbled here.
const char *const kAssistantTitle = "Sarvel Asystent Kancelarii";
// Counts single messages, not question and answer pairs: 12 is about six exchanges.
constexpr int kHistoryTurns = 12;

QString llmText(const char *s) { return QString::fromUtf8(s); }

// Returns the newest messages in their old order: of 15, those at index 3 to 14. The size test has
// to come first, because stepping back 12 from the end of a shorter vector is undefined.
std::vector<AgentMessage> lastTurns(const std::vector<AgentMessage> &history) {
  if (history.size() <= std::size_t(kHistoryTurns)) return history;
  return {history.end() - kHistoryTurns, history.end()};
}

// Reads o[a][b] and gives 0 when either level is missing or has the wrong type, so a reply without
// usage data still yields an answer, only with zero counts.
int jsonInt(const Json &o, const char *a, const char *b) {
  const auto outer = o.find(a);
  if (outer == o.end() || !outer->is_object()) return 0;
  const auto inner = outer->find(b);
  return inner != outer->end() && inner->is_number() ? int(inner->get<double>()) : 0;
}

// Keeps the first of equal names, so the order of preference survives. Empty names are dropped,
// which lets callers pass an unset configuration value straight in.
QStringList uniqueNames(QStringList names) {
  QStringList out;
  for (const QString &n : names)
    if (!n.isEmpty() && !out.contains(n)) out << n;
  return out;
}


// Where a service's reply keeps its token counts.
struct UsageKeys {
  const char *map, *input, *output;
};
// A name that does not match the service's reply raises no error: jsonInt would turn it into a
// count of 0.
constexpr UsageKeys kGeminiUsage{"usageMetadata", "promptTokenCount", "candidatesTokenCount"};
constexpr UsageKeys kRouterUsage{"usage", "prompt_tokens", "completion_tokens"};

// The answer with its proposals and measured figures.
AgentResponse responseOf(const QString &answer, std::optional<QString> reasoning, const QString &userMessage,
                         const Json &reply, UsageKeys keys, qint64 elapsedMs) {
  // The answer must already be free of reasoning here. Parsing also shortens it, so the response
  // takes parsed.content and not answer, which may still hold the action block.
  const AssistantLlmService::Parsed parsed = AssistantLlmService::parseStructuredActions(answer, userMessage);
  AgentResponse r;
  r.content = parsed.content;
  r.reasoning = std::move(reasoning);
  r.actions = parsed.actions;
  r.toolExecutions = parsed.tools;
  r.usage.inputTokens = jsonInt(reply, keys.map, keys.input);
  r.usage.outputTokens = jsonInt(reply, keys.map, keys.output);
  r.usage.totalLatencyMs = int(elapsedMs);
  return r;
}

}  // namespace

// A key left empty here can still be filled from the keychain by the first generateResponse. The
// time limits keep the defaults of the struct.
AssistantLlmSettings AssistantLlmSettings::fromEnvironment() {
  AssistantLlmSettings s;
  const ModelServiceKeys keys = ModelServiceKeys::fromEnvironment();
  s.geminiKey = keys.gemini;
  s.routerKey = keys.openRouter;
  s.geminiModel = Environment::geminiModel();
  s.routerModel = Environment::openRouterModel();
  return s;
}

// A null client is replaced by a default one, so client_ can be used without a test. A null
// keychain is allowed and means the keys in settings are all there is.
AssistantLlmService::AssistantLlmService(AssistantLlmSettings settings,
                                         std::shared_ptr<platform::storage::SecureStorage> keychain,
                                         std::shared_ptr<LanguageModelClient> client)
    : settings_(std::move(settings)),
      keychain_(std::move(keychain)),
      client_(client ? std::move(client) : std::make_shared<LanguageModelClient>()) {}

AssistantLlmService::~AssistantLlmService() = default;

// The configured model goes first and the built-in ones follow without repeats: "gemini-2.5-flash"
// gives 2.5, 2.0, 1.5. An empty setting or "gemini-flash-latest" is replaced by
// "gemini-2.0-flash", which gives 2.0, 1.5, 2.5.
QStringList AssistantLlmService::geminiCandidates(const QString &configured) {
  QString first = configured.trimmed();
  if (first.isEmpty() || first == QLatin1String("gemini-flash-latest")) first = QStringLiteral("gemini-2.0-flash");
  return uniqueNames({first, QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-1.5-flash"),
                      QStringLiteral("gemini-2.5-flash")});
}

// With nothing configured, uniqueNames drops the empty first entry and the four built-in names
// remain.
QStringList AssistantLlmService::routerCandidates(const QString &configured) {
  return uniqueNames({configured.trimmed(), QStringLiteral("nvidia/nemotron-3.5-lightning:free"),
                      QStringLiteral("dots-studio/dots-3-note-preview:free"), QStringLiteral("google/gemma-4-26b-a4b-it:free"),
                      QStringLiteral("openrouter/free")});
}

// The sarvel_action block described in this prompt is the format that parseStructuredActions
// searches for. The fence label, the action name and the "intentions" key must be changed in both
// places together, or the model's proposals stay in the answer as raw text.
QString AssistantLlmService::buildSystemPrompt(const Json &context) {
  // Lower-casing makes "EN" match the branch for "en". The comparison below is with the whole
  // code, so a longer form such as "en-us" ends in the Polish branch, as does a context that is
  // not an object.
  QString code = context.is_object() ? json::stringOr(context, "languageCode", QStringLiteral("pl")).toLower()
                                     : QStringLiteral("pl");
  const QString site = Environment::appUrl();
  QString prompt =
      llmText("\nJesteś Asystentem Kancelarii Parafialnej oraz Doradcą Wsparcia w systemie kancelaryjnym Sarvel "
              "(oficjalna strona: ") +
      site +
      llmText(").\nOdpowiadasz precyzyjnie, uprzejmie i pomocnie jak profesjonalny doradca kancelaryjny i cyfrowy "
              "sekretarz parafialny.\n\n"
              "ZAKRES WIEDZY (ŚCIŚLE KANCELARYJNY I DUSZPASTERSKI):\n"
              "1. System Sarvel i jego moduły: intencje mszalne, chrzty, śluby, bierzmowania, zgony, kartoteka "
              "rodzin, grafik mszy, finanse i ofiary, cmentarz parafialny, statystyki diecezjalne, wydruki A4.\n"
              "2. Prawo kanoniczne (KPK): chrzest kan. 849-878 (chrzestni kan. 874), bierzmowanie kan. 879-896, "
              "Eucharystia, intencje i stypendia mszalne kan. 897-958, pokuta kan. 959-997, namaszczenie chorych kan. "
              "998-1007, małżeństwo z przeszkodami, dyspensami, zapowiedziami i protokołem przedślubnym kan. "
              "1055-1165, pogrzeb kościelny i cmentarz kan. 1176-1185.\n"
              "3. Księgi metrykalne i łacina kancelaryjna.\n"
              "4. Komunikacja duszpasterska: ogłoszenia niedzielne, apele, wizyta duszpasterska, życzenia.\n"
              "5. Ochrona danych osobowych w Kościele.\n\n"
              "STANDARDY JĘZYKOWE I REGUŁY HUMANIZACJI ODPOWIEDZI:\n"
              "- Ton pełen szacunku i zwięzły, z pozdrowieniami takimi jak „Szczęść Boże”.\n"
              "- Nigdy nie używaj słów „AI”, „sztuczna inteligencja”, „LLM”, „model językowy”, „prompt”, "
              "„halucynacja”. Przedstawiaj się wyłącznie jako Asystent Kancelarii, Cyfrowy Sekretarz, System Sarvel "
              "lub Automatyczne podpowiedzi.\n"
              "- Nie wymieniaj nazwy usługi list mailingowych („Listmonk”); mów: System mailingowy Sarvel, Sarvel "
              "Mailer lub Serwis powiadomień parafialnych. Jedyny adres, jaki podajesz, to ") +
      site +
      llmText(".\n- Mów o korzyściach dla parafii: czas proboszcza, bezpieczeństwo danych, brak opłat "
              "abonamentowych, praca bez internetu.\n"
              "- Nagłówki pisz zwykłą wielkością liter (tylko pierwsza wielka). W polskim tekście nie używaj „&”, a "
              "zamiast „#” pisz „nr”.\n"
              "- Na pytania spoza tego zakresu odpowiadaj: „Jako Asystent Kancelarii Sarvel specjalizuję się "
              "wyłącznie w sprawach kancelarii parafialnej, prawie kanonicznym oraz obsłudze systemu Sarvel (") +
      site +
      llmText("). W czym mogę pomóc w kwestiach parafialnych lub księgach?”\n\n"
              "PROTOKÓŁ WYKONYWANIA ZADAŃ I DOPYTYWANIA O SZCZEGÓŁY (np. dodawanie intencji mszalnych):\n"
              "Dla prośby takiej jak „dodaj mi 3 intencje mszalne każda po 100 zł w najbliższym terminie”:\n"
              "ETAP DOPYTYWANIA: upewnij się co do treści każdej intencji, zamawiającego oraz dokładnych dat i godzin. "
              "O każdy brakujący element zapytaj w numerowanych punktach i zaproponuj najbliższe wolne terminy (np. "
              "od jutra o 18:00).\n"
              "ETAP WYKONANIA I RAPORTU: gdy treści, kwoty i daty są pełne lub potwierdzone, dołącz na samym końcu "
              "blok:\n```sarvel_action\n{\"action\": \"create_intentions\", \"intentions\": [{\"description\": "
              "\"Treść intencji\", \"date\": \"YYYY-MM-DD\", \"time\": \"18:00\", \"amount\": 100.0, \"ordered_by\": "
              "\"Imię Nazwisko / Rodzina\", \"is_paid\": true}]}\n```\n"
              "i pokaż zestawienie jako tabelę Markdown z kolumnami Data, Godzina, Treść intencji, Ofiara, "
              "Zamawiający oraz kolumną statusu „Przygotowana do zapisu”. Nic nie jest zapisywane, dopóki "
              "użytkownik nie potwierdzi zapisu przyciskiem „Zapisz”.\n");
  prompt += QLatin1Char('\n');
  // The instructions above are Polish whatever the interface language is, so this closing
  // paragraph is what asks the model for another language.
  if (code == QLatin1String("en"))
    prompt += llmText("\nIMPORTANT: The user has selected English. Always respond fluently, helpfully and politely in "
                      "English with proper chancery, canonical and pastoral phrasing.\n");
  else if (code == QLatin1String("it"))
    prompt += llmText("\nIMPORTANTE: L'utente ha selezionato la lingua italiana. Rispondi sempre fluentemente, con "
                      "precisione e cortesia in italiano con lo stile proprio della cancelleria parrocchiale e "
                      "pastorale.\n");
  else if (code == QLatin1String("fr"))
    prompt += llmText("\nIMPORTANT: L'utilisateur a sélectionné le français. Répondez toujours couramment, avec "
                      "précision et courtoisie en français dans le style de la chancellerie paroissiale.\n");
  else if (code == QLatin1String("de"))
    prompt += llmText("\nWICHTIG: Der Benutzer hat Deutsch ausgewählt. Antworten Sie immer fließend, präzise und "
                      "höflich auf Deutsch im angemessenen Kanzlei- und Pastoralstil.\n");
  else
    prompt += llmText("\nWAŻNE: Użytkownik korzysta z aplikacji w języku polskim. Odpowiadaj profesjonalnie, "
                      "precyzyjnie i uprzejmie w języku polskim.\n");
  return prompt;
}

// Removes marked think blocks first, then an unmarked reasoning preamble at the start of the text.
// May return an empty string, which generateWithGemini treats as a failed attempt.
QString AssistantLlmService::stripThinkingProcess(const QString &text) {
  static const QRegularExpression thinkBlock(QStringLiteral("<think>[\\s\\S]*?</think>"), Options::CaseInsensitiveOption);
  // Matches from a known opening phrase up to the first blank line followed by a letter, a heading
  // or bold text. "Thinking Process:", a line "1. check", a blank line and "Odpowiedź" leave just
  // "Odpowiedź". A numbered item after a blank line does not end the match, so numbered reasoning
  // steps are cut as well.
  static const QRegularExpression preamble(
      QStringLiteral("^(?:Here['’]?s a thinking process|Thinking Process|Analiza pytania):?[\\s\\S]*?(?=\\n\\n(?:[A-Za-zŚĆŹŻŁÓŃśćźżłóń]|#{1,4}|\\*\\*|Szczęść Boże|Dzień dobry|Witaj))"),
      Options::CaseInsensitiveOption | Options::UseUnicodePropertiesOption);
  // Tried only when preamble found no place where an answer begins. The whole text then counts as
  // reasoning and is cleared.
  static const QRegularExpression preambleToEnd(
      QStringLiteral("^(?:Here['’]?s a thinking process|Thinking Process|Analiza pytania)"), Options::CaseInsensitiveOption);
  QString t = text;
  t.remove(thinkBlock);
  // Both preamble patterns are anchored to the start of the string, so the line breaks a removed
  // block leaves behind have to go before they are tried.
  t = t.trimmed();
  const auto m = preamble.match(t);
  if (m.hasMatch()) t = t.mid(m.capturedEnd());
  else if (preambleToEnd.match(t).hasMatch()) t.clear();
  return t.trimmed();
}

// Returns the answer first and the reasoning second. Reasoning that the service sent in its own
// field wins over a think block in the text; a blank field counts as absent.
std::pair<QString, std::optional<QString>> AssistantLlmService::extractReasoningAndContent(
    const QString &text, const std::optional<QString> &explicitReasoning) {
  if (explicitReasoning && !explicitReasoning->trimmed().isEmpty())
    return {stripThinkingProcess(text), explicitReasoning->trimmed()};
  static const QRegularExpression block(QStringLiteral("<think>([\\s\\S]*?)</think>"), Options::CaseInsensitiveOption);
  const auto m = block.match(text);
  if (!m.hasMatch()) return {stripThinkingProcess(text), std::nullopt};
  QString rest = text;
  // Removes each block, although only the first one is returned as reasoning: blocks holding a and
  // c around the answer B give B with the reasoning a.
  rest.remove(block);
  return {stripThinkingProcess(rest.trimmed()), m.captured(1).trimmed()};
}

// Offers a button for each register whose keyword occurs in the question or the answer, in table
// order, then the copy button. The result therefore holds at least one action. A question "chrzest
// i ślub" with a neutral answer gives baptisms, marriages and copy.
std::vector<AgentAction> AssistantLlmService::extractContextualActions(const QString &userMessage,
                                                                       const QString &answer) {
  // The text is lower-cased, so the keys in the table must be lower-case too. The space keeps a
  // key from matching across the end of the question and the start of the answer.
  const QString t = userMessage.toLower() + QLatin1Char(' ') + answer.toLower();
  // Keys are word stems matched anywhere in the text, so "msz" finds both "mszy" and "mszalne". A
  // very short stem would also hit unrelated words.
  struct Row {
    std::initializer_list<const char *> keys;
    const char *id, *pl, *target, *icon;
  };
  // The model answers in the interface language, so each register is also
  // recognised by its English, French and Italian words.
  static const Row rows[] = {
      {{"chrzest", "chrzestn", "chrzt", "baptism", "baptême", "battesim"}, "action_nav_baptisms", QT_TRANSLATE_NOOP("AssistantLlmService", "Księga Chrztów"), "/baptisms", "water_drop"},
      {{"ślub", "małżeństw", "zapowiedzi", "marriage", "wedding", "banns", "mariage", "matrimon"}, "action_nav_marriages",
       QT_TRANSLATE_NOOP("AssistantLlmService", "Księga Ślubów"), "/marriages", "favorite"},
      {{"intencj", "msz", "mass intention", "intentions de messe", "intention de messe", "intenzion"},
       "action_nav_intentions", QT_TRANSLATE_NOOP("AssistantLlmService", "Księga Intencji"), "/intentions", "edit_calendar"},
      {{"bierzmowan", "cresim"}, "action_nav_confirmations", QT_TRANSLATE_NOOP("AssistantLlmService", "Księga Bierzmowania"), "/confirmations", "church"},
      {{"pogrzeb", "zmarł", "cmentarz", "funeral", "burial", "cemetery", "funérailles", "obsèques", "cimetière",
        "sepoltur", "cimitero"},
       "action_nav_funerals", QT_TRANSLATE_NOOP("AssistantLlmService", "Księga Zmarłych"), "/funerals", "brightness_3"},
      {{"rodzin", "kartotek", "family file", "fichier des familles", "schedario"}, "action_nav_families",
       QT_TRANSLATE_NOOP("AssistantLlmService", "Kartoteka Rodzin"), "/families", "people"},
      {{"zaświadczen", "świadectw", "odpis", "druk", "certificat", "printout", "imprim", "stampa"},
       "action_nav_printouts", QT_TRANSLATE_NOOP("AssistantLlmService", "Drukuj Formularze A4"), "/printouts", "print"},
  };
  std::vector<AgentAction> out;
  for (const Row &r : rows) {
    bool hit = false;
    for (const char *k : r.keys) hit = hit || t.contains(QString::fromUtf8(k));
    if (!hit) continue;
    AgentAction a;
    a.id = QString::fromLatin1(r.id);
    // The table is static and built once, so it holds only the source text; translating here lets
    // the label follow the language in use at each call.
    a.label = QCoreApplication::translate("AssistantLlmService", r.pl);
    a.type = QStringLiteral("navigate");
    a.target = QString::fromLatin1(r.target);
    a.icon = QString::fromLatin1(r.icon);
    out.push_back(a);
  }
  AgentAction copy;
  copy.id = QStringLiteral("action_copy_content");
  copy.label = QCoreApplication::translate("AssistantLlmService", "Kopiuj odpowiedź");
  copy.type = QStringLiteral("copy");
  copy.icon = QStringLiteral("content_copy");
  out.push_back(copy);
  return out;
}

// Finds the first action block in the answer, turns it into a save proposal and adds the
// contextual buttons after it. Nothing is written to the register here: the rows only travel in
// the action's params.
AssistantLlmService::Parsed AssistantLlmService::parseStructuredActions(const QString &content,
                                                                        const QString &userMessage) {
  Parsed out;
  out.content = content;
  // The fence may be labelled sarvel_action, json or nothing, but the block must name
  // create_intentions. The match runs on past the inner braces of the single intentions, because
  // only a brace followed by the closing fence ends it.
  static const QRegularExpression block(
      QStringLiteral("```(?:sarvel_action|json)?\\s*(\\{[\\s\\S]*?\"action\"\\s*:\\s*\"create_intentions\"[\\s\\S]*?\\})\\s*```"),
      Options::CaseInsensitiveOption);
  const auto m = block.match(content);
  if (m.hasMatch()) {
    const auto parsed = json::tryParse(m.captured(1));
    if (parsed && parsed->is_object()) {
      const QString action = json::stringOr(*parsed, "action", QStringLiteral("create_intentions"));
      // Entries that are not objects are left out before counting, so a list of two objects and a
      // string gives a label and a count of 2.
      Json list = Json::array();
      if (const auto it = parsed->find("intentions"); it != parsed->end() && it->is_array())
        for (const Json &e : *it)
          if (e.is_object()) list.push_back(e);
      // An empty list makes no save button, though the block is still removed from the text below.
      if (!list.empty()) {
        AgentAction a;
        a.id = QStringLiteral("execute_create_intentions_%1").arg(platform::system::nowUtc().toMSecsSinceEpoch());
        a.label = QCoreApplication::translate("AssistantLlmService", "Zapisz %1 intencji w księdze")
                      .arg(list.size());
        a.type = action;
        Json params = Json::object();
        params["intentions"] = list;
        a.params = std::move(params);
        a.icon = QStringLiteral("calendar");
        out.actions.push_back(a);
        AgentToolExecution tool;
        tool.name = QStringLiteral("create_intentions");
        tool.latencyMs = 12;
        tool.resultPreview = Json::object();
        tool.resultPreview["count"] = list.size();
        tool.resultPreview["status"] = "ready_to_record";
        out.tools.push_back(tool);
      }
      // Done only for a block that parsed. One that did not stays in the answer and is just
      // logged.
      out.content.replace(m.captured(0), QString());
      out.content = out.content.trimmed();
    } else {
      qDebug().noquote() << "AssistantLlmService: błąd parsowania bloku akcji JSON: the block is not a JSON object";
    }
  }
  // Runs on the text left after the block was removed, so words inside the parsed JSON bring up no
  // buttons. The save action is already in the list and stays first.
  for (auto &a : extractContextualActions(userMessage, out.content)) {
    bool duplicate = false;
    for (const auto &have : out.actions)
      duplicate = duplicate || have.id == a.id || (have.target == a.target && have.type == a.type);
    if (!duplicate) out.actions.push_back(std::move(a));
  }
  return out;
}

// Builds turns that start with the user and alternate between "user" and "model". Blank messages
// are skipped, and each role other than user becomes "model".
Json AssistantLlmService::geminiContents(const std::vector<AgentMessage> &history, const QString &userMessage) {
  std::vector<std::pair<QString, QString>> turns;
  for (const auto &m : lastTurns(history)) {
    const QString text = m.content.trimmed();
    if (text.isEmpty()) continue;
    turns.emplace_back(m.role == AgentMessageRole::user ? QStringLiteral("user") : QStringLiteral("model"), text);
  }
  // The history normally ends with the new message already, so it is added only when the last text
  // differs. Leading model turns are then erased, which makes the first turn the user's.
  if (turns.empty() || turns.back().second != userMessage) turns.emplace_back(QStringLiteral("user"), userMessage);
  while (!turns.empty() && turns.front().first != QLatin1String("user")) turns.erase(turns.begin());
  // Can happen when the kept turns are all the model's and the last one equals the new message:
  // nothing was added above, and the erasing removed everything.
  if (turns.empty()) turns.emplace_back(QStringLiteral("user"), userMessage);
  Json contents = Json::array();
  QString lastRole;
  for (const auto &[role, text] : turns) {
    // Two turns of one role become neighbours when a blank message between them was skipped. They
    // are joined into one: user "A" and user "B" become a single turn with a blank line between A
    // and B.
    if (!contents.empty() && role == lastRole) {
      Json &part = contents.back()["parts"][0];
      part["text"] = part["text"].get<QString>() + QStringLiteral("\n\n") + text;
      continue;
    }
    Json part = Json::object();
    part["text"] = text;
    Json content = Json::object();
    content["role"] = role;
    content["parts"] = Json::array({part});
    contents.push_back(std::move(content));
    lastRole = role;
  }
  return contents;
}

// Here the system prompt is the first message, while the Gemini request carries it in a separate
// field. Neighbouring messages of one role are not joined, and texts are sent untrimmed.
Json AssistantLlmService::routerMessages(const QString &systemPrompt, const std::vector<AgentMessage> &history,
                                         const QString &userMessage) {
  Json messages = Json::array();
  Json system = Json::object();
  system["role"] = "system";
  system["content"] = systemPrompt;
  messages.push_back(system);
  // Follows the last message that was kept, of either role, so that the new question is not sent
  // twice when the history already ends with it.
  QString last;
  for (const auto &m : lastTurns(history)) {
    if (m.content.trimmed().isEmpty()) continue;
    Json e = Json::object();
    e["role"] = m.role == AgentMessageRole::user ? "user" : "assistant";
    e["content"] = m.content;
    messages.push_back(std::move(e));
    last = m.content;
  }
  if (last != userMessage) {
    Json e = Json::object();
    e["role"] = "user";
    e["content"] = userMessage;
    messages.push_back(std::move(e));
  }
  return messages;
}

// Makes one attempt with one model. Each unusable result is thrown, since generateResponse moves
// on to the next candidate only on an exception.
QCoro::Task<AgentResponse> AssistantLlmService::generateWithGemini(QString key, Json context,
                                                                   std::vector<AgentMessage> history, QString model,
                                                                   QString userMessage, int deadlineMs) {
  QElapsedTimer clock;
  clock.start();
  Json body = Json::object();
  Json part = Json::object();
  part["text"] = buildSystemPrompt(context);
  Json instruction = Json::object();
  instruction["parts"] = Json::array({part});
  body["system_instruction"] = std::move(instruction);
  body["contents"] = geminiContents(history, userMessage);
  Json config = Json::object();
  config["temperature"] = 0.35;
  config["maxOutputTokens"] = 2048;
  body["generationConfig"] = std::move(config);
  std::shared_ptr<LanguageModelClient> client = client_;
  auto asking = client->generateContent(key, model, json::dumpUtf8(body), deadlineMs);
  const ModelReply reply = co_await asking;
  if (!reply.hasText() || !reply.answer) throw AssistantLlmError(("Gemini " + reply.failure).toStdString());
  QString text;
  // A reply may be split over several parts; they are joined without a separator, and parts
  // without text are passed over. at() throws when the path is missing, which also ends this
  // attempt.
  for (const Json &p : reply.answer->at("candidates").at(0).at("content").at("parts"))
    if (p.is_object() && p.contains("text") && p["text"].is_string()) text += p["text"].get<QString>();
  const auto [answer, reasoning] = extractReasoningAndContent(text);
  // Text that was nothing but reasoning is empty by now and must not be shown as an answer, so the
  // next model gets its turn.
  if (answer.trimmed().isEmpty()) throw AssistantLlmError("Pusta odpowiedź modelu Gemini");
  co_return responseOf(answer, reasoning, userMessage, *reply.answer, kGeminiUsage, clock.elapsed());
}

QCoro::Task<AgentResponse> AssistantLlmService::generateResponse(Json context, std::vector<AgentMessage> history,
                                                                 QString userMessage) {
  // The keychain is asked when at least one key is missing, and fills only the empty ones, so a
  // key from the settings is not overwritten.
  if (!keysResolved_ && keychain_ && (settings_.geminiKey.isEmpty() || settings_.routerKey.isEmpty())) {
    auto resolving = ModelServiceKeys::resolve(keychain_);
    const ModelServiceKeys keys = co_await resolving;
    if (settings_.geminiKey.isEmpty()) settings_.geminiKey = keys.gemini;
    if (settings_.routerKey.isEmpty()) settings_.routerKey = keys.openRouter;
  }
  // Set after the await: if the lookup throws, the flag stays false and the next call tries again.
  keysResolved_ = true;
  // Starts after the keychain lookup, so time spent there does not count against the models.
  QElapsedTimer budget;
  budget.start();
  const auto remaining = [&budget, this] { return settings_.budgetMs - int(budget.elapsed()); };
  const QString geminiKey = settings_.geminiKey.trimmed();
  if (!geminiKey.isEmpty()) {
    for (const QString &model : geminiCandidates(settings_.geminiModel)) {
      const int left = remaining();
      // Stands outside the try, so it leaves the method at once instead of being taken for one
      // model's failure. The router route shares the same budget and would have no time either.
      if (left <= 0) throw AssistantLlmError("the model budget ran out");
      try {
        // The deadline is the smaller of the two limits: with 8000 ms left and an attemptMs of
        // 12000, this attempt gets 8000.
        auto trying = generateWithGemini(geminiKey, context, history, model, userMessage, std::min(left, settings_.attemptMs));
        // Awaited inside the try on purpose of catching: the exception of a failed attempt
        // surfaces at this co_await.
        co_return co_await trying;
      } catch (const std::exception &e) {
        qDebug().noquote() << "AssistantLlmService: błąd Google Gemini model" << model << "(" << e.what()
                           << "). Próba kolejnego modelu...";
      }
    }
  }
  // Started once before the loop, so the reported latency includes router models that failed
  // first. The Gemini route measures only the attempt that succeeded.
  QElapsedTimer routeClock;
  routeClock.start();
  const QString routerKey = settings_.routerKey.trimmed();
  if (routerKey.isEmpty())
    throw AssistantLlmError("Cyfrowy asystent kancelarii jest obecnie niedostępny (brak aktywnej konfiguracji usługi).");
  const Json messages = routerMessages(buildSystemPrompt(context), history, userMessage);
  const QStringList candidates = routerCandidates(settings_.routerModel);
  QString lastError;
  std::shared_ptr<LanguageModelClient> client = client_;
  for (const QString &model : candidates) {
    const int left = remaining();
    // Leaves the loop rather than throwing, so that the last model's failure can still be reported
    // below.
    if (left <= 0) break;
    // The current model heads the list and up to two others follow in candidate order: for the
    // third of A, B, C, D the list is C, A, B.
    Json models = Json::array({model});
    for (const QString &other : candidates)
      if (other != model && models.size() < 3) models.push_back(other);
    Json body = Json::object();
    body["model"] = model;
    body["models"] = std::move(models);
    body["route"] = "fallback";
    body["transforms"] = Json::array({"middle-out"});
    Json provider = Json::object();
    provider["zdr"] = true;
    provider["allow_fallbacks"] = true;
    body["provider"] = std::move(provider);
    body["messages"] = messages;
    body["max_tokens"] = 1200;
    body["temperature"] = 0.35;
    auto asking = client->chatCompletion(routerKey, QString::fromLatin1(kAssistantTitle), json::dumpUtf8(body),
                                         std::min(left, settings_.attemptMs));
    const ModelReply reply = co_await asking;
    // Compared with the client's exact wording. This case leaves lastError alone, so it does not
    // replace a more telling failure from another model.
    if (reply.failure == QLatin1String("no choices")) continue;
    if (!reply.hasText() || !reply.answer) {
      qDebug().noquote() << "AssistantLlmService model" << model << "failed:" << reply.failure;
      lastError = reply.failure;
      continue;
    }
    const Json &message = reply.answer->at("choices").at(0).at("message");
    std::optional<QString> reasoning;
    static const char *const kReasoningKeys[] = {"reasoning", "reasoning_content"};
    // The first key holding a string wins, so "reasoning" is preferred to "reasoning_content" when
    // both are there.
    for (const char *key : kReasoningKeys) {
      const auto it = message.find(key);
      if (!reasoning && it != message.end() && it->is_string()) reasoning = it->get<QString>();
    }
    const auto [answer, thoughts] = extractReasoningAndContent(reply.text, reasoning);
    AgentResponse r = responseOf(answer, thoughts, userMessage, *reply.answer, kRouterUsage, routeClock.elapsed());
    // One flat rate for input and output, whichever model answered: 1500 plus 500 tokens give
    // 0.002. Only this route sets the cost.
    r.usage.estimatedCostUsd = (r.usage.inputTokens + r.usage.outputTokens) * 0.000001;
    co_return r;
  }
  if (!lastError.isEmpty()) throw AssistantLlmError(lastError.toStdString());
  // Reached when no failure text was kept: the replies had no choices, or the Gemini attempts used
  // up the budget before the first router request.
  throw AssistantLlmError(
      "Nie udało się nawiązać połączenia z cyfrowym asystentem kancelarii. Spróbuj ponownie za chwilę.");
}

}  // namespace sarvel
