/*
 * Turns a typed request and the current campaign draft into new newsletter texts. generateOrRefine
 * trims the prompt, splits off a leading slash command and builds a Polish system prompt that
 * dictates a JSON reply; the first model to return non-blank text has it decoded by
 * parseAgentResponse, and otherwise synthesizeLocally picks one of three built-in texts. Both
 * paths end in a NewsletterAgentResult, which toCampaign lays over the draft. The reply format in
 * buildSystemPrompt and the keys read by parseAgentResponse form one contract and must change
 * together. The only members are the shared client and the key store; the helpers are static.
 */
#include "features/marketing/data/newsletter_agent_service.h"

#include <QRegularExpression>
#include <stdexcept>

#include "core/config/settings.h"
#include "features/language_model/data/language_model_client.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "platform/json/json.h"
#include "platform/storage/secure_storage.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// Goes first in modelCascade when the settings name no model, and stays as a fallback behind a
// configured one.
const char *const kDefaultAgentModel = "nvidia/nemotron-3.5-lightning:free";

// Case-sensitive substring search, so the caller lowers the text first and passes lower-case
// words. Stems are used to catch Polish endings: "ogrzewani" is found in both "ogrzewanie" and
// "ogrzewania". fromUtf8 is needed because some stems carry letters outside ASCII.
bool containsAny(const QString &text, std::initializer_list<const char *> words) {
  for (const char *w : words)
    if (text.contains(QString::fromUtf8(w))) return true;
  return false;
}

void agentLog(const QString &line) { platform::system::printLine(QStringLiteral("[NewsletterAgentService] ") + line); }

}  // namespace

// Title, subject, content and type are set in every case, so even an empty text in the result
// replaces the draft's. Id, status, dates and recipient figures are not among the changes and
// carry over from the draft. The summary has no place in a campaign; a caller that wants to show
// it must take it from the result.
MarketingCampaign NewsletterAgentResult::toCampaign(const MarketingCampaign &draft) const {
  MarketingCampaign::Changes ch;
  ch.title = title;
  ch.subject = subject;
  ch.content = content;
  ch.type = type;
  ch.goalAmount = goalAmount;
  ch.targetGoalName = targetGoalName;
  return draft.copyWith(ch);
}

NewsletterAgentService::NewsletterAgentService(std::shared_ptr<platform::storage::SecureStorage> keychain)
    : client_(std::make_shared<LanguageModelClient>()), keychain_(std::move(keychain)) {}

NewsletterAgentService::~NewsletterAgentService() = default;

// Only a prompt whose first character is "/" carries a command, so leading blanks must be trimmed
// beforehand, as generateOrRefine does. "/Zbiorka  na   Dach" gives the command "/zbiorka" and the
// arguments "na Dach": the command is lowered, the rest keeps its case, and runs of white space
// shrink to one space.
NewsletterAgentService::Directive NewsletterAgentService::readDirective(const QString &prompt) {
  Directive d;
  if (!prompt.startsWith(QLatin1Char('/'))) return d;
  const QStringList words = prompt.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
  if (words.isEmpty()) return d;
  d.command = words.first().toLower();
  d.arguments = words.mid(1).join(QLatin1Char(' ')).trimmed();
  return d;
}

// The order is the priority: generateOrRefine stops at the first model with a usable reply.
QStringList NewsletterAgentService::modelCascade() {
  QStringList models;
  // A setting that is present but blank trims to an empty name and is left out below, so no
  // request is sent with an empty model name.
  const auto configured = LoadedSettings::instance().value(QStringLiteral("OPENROUTER_MODEL"));
  const QString first = configured ? configured->trimmed() : QString::fromLatin1(kDefaultAgentModel);
  if (!first.isEmpty()) models << first;
  models << QString::fromLatin1(kDefaultAgentModel) << QStringLiteral("google/gemma-4-26b-a4b-it:free")
         << QStringLiteral("openrouter/free");
  return models;
}

// The request carries no earlier chat messages, so the draft written in here is all the model sees
// of previous work. That is why the content goes in whole: a prompt such as "make it shorter" has
// nothing else to refer to.
QString NewsletterAgentService::buildSystemPrompt(const MarketingCampaign &draft, const QString &parishCity,
                                                  const QString &parishAccountNumber, const QString &parishName) {
  const QString domain = MarketingBackendService::siteDomain();
  // Fixed notation with surplus zeros stripped down to one decimal: 15000 becomes
  // "15000.0000000000" and then "15000.0", while 1234.5 ends as "1234.5". Without the ".0" test
  // the loop would leave "15000." behind. A draft without a goal shows as "0.0".
  QString goal = QString::number(draft.goalAmount.value_or(0), 'f', 10);
  while (goal.endsWith(QLatin1Char('0')) && !goal.endsWith(QLatin1String(".0"))) goal.chop(1);
  QStringList lines;
  // arg() fills the %1 of this first literal only; parish and draft texts are joined with +, so a
  // "%1" inside them stays plain text. The json fence and key names demanded in rule 5 are what
  // parseAgentResponse searches for, and the type words are ones mapCampaignType knows.
  lines << QStringLiteral("Jesteś Cyfrowym Asystentem Kancelarii Parafialnej i Redaktorem Biuletynów Sarvel (%1). "
                          "Twoim zadaniem jest redagowanie pięknych, duszpasterskich, chrześcijańskich newsletterów, "
                          "ogłoszeń i apeli zbiórkowych dla Parafii.")
               .arg(domain)
        << QString() << QStringLiteral("DANE PARAFII:") << QStringLiteral("- Parafia: ") + parishName
        << QStringLiteral("- Miejscowość: ") + parishCity
        << QStringLiteral("- Nr Konta Parafii do ofiar: ") + parishAccountNumber
        << QStringLiteral("- Oficjalna domena: ") + domain << QString() << QStringLiteral("BIEŻĄCY STAN PROJEKTU:")
        << QStringLiteral("- Tytuł: ") + draft.title << QStringLiteral("- Temat: ") + draft.subject
        << QStringLiteral("- Typ: ") + marketingCampaignTypeName(draft.type)
        << QStringLiteral("- Cel kwotowy: ") + goal + QStringLiteral(" zł") << QStringLiteral("- Treść obecna:")
        << draft.content << QString() << QStringLiteral("ZASADY REDAKCJI:")
        << QStringLiteral("1. Język: piękna, poprawna polszczyzna duszpasterska, serdeczna, budująca wspólnotę wiernych.")
        << QStringLiteral("2. Formuła powitania: \"Niech będzie pochwalony Jezus Chrystus!\" lub \"Drodzy Parafianie i "
                          "Przyjaciele naszej Parafii!\"")
        << QStringLiteral("3. Formuła pożegnania: \"Z kapłańskim błogosławieństwem i modlitwą\" lub \"Szczęść Boże!\"")
        << QStringLiteral("4. Jeśli treść dotyczy zbiórki lub renowacji (ogrzewanie, dach, fotowoltaika, malowanie, "
                          "organy, Caritas), zdefiniuj typ jako \"fundraising\", określ cel kwotowy i nazwę celu oraz "
                          "przypomnij o możliwości wpłat online BLIK/przelew.")
        << QStringLiteral("5. ZAWSZE na końcu odpowiedzi dołącz blok JSON w potrójnych backtickach (```json ... ```) "
                          "w następującym formacie:")
        << QStringLiteral("```json") << QStringLiteral("{") << QStringLiteral("  \"title\": \"Krótki tytuł wewnętrzny\",")
        << QStringLiteral("  \"subject\": \"Temat wiadomości e-mail (chwytliwy, duszpasterski, do 80 znaków)\",")
        << QStringLiteral("  \"type\": \"newsletter|fundraising|pastoralEvent|recurringSupport|gratitudeReport\",")
        << QStringLiteral("  \"goalAmount\": 15000.0,") << QStringLiteral("  \"targetGoalName\": \"Nazwa celu zbiórki lub null\",")
        << QStringLiteral("  \"content\": \"Pełna treść biuletynu z akapitami oddzielonymi podwójnym enterem\",")
        << QStringLiteral("  \"summary\": \"Krótkie podsumowanie dla proboszcza co zostało przygotowane\"")
        << QStringLiteral("}") << QStringLiteral("```") << QString()
        << QStringLiteral("Poza blokiem JSON napisz 1-2 serdeczne zdania z wyjaśnieniem dla proboszcza.");
  return lines.join(QLatin1Char('\n'));
}

// Lowering the word first lets the prompt's "pastoralEvent" match "pastoralevent"; underscored
// spellings and the short "event" are accepted too. Any other word, "newsletter" included, falls
// to the last return, so an odd type does not spoil the reply. marketingCampaignTypeFromName
// differs in that it compares the case exactly.
MarketingCampaignType NewsletterAgentService::mapCampaignType(const QString &word) {
  const QString w = word.toLower();
  if (w == QLatin1String("fundraising")) return MarketingCampaignType::fundraising;
  if (w == QLatin1String("pastoralevent") || w == QLatin1String("pastoral_event") || w == QLatin1String("event"))
    return MarketingCampaignType::pastoralEvent;
  if (w == QLatin1String("recurringsupport") || w == QLatin1String("recurring_support"))
    return MarketingCampaignType::recurringSupport;
  if (w == QLatin1String("gratitudereport") || w == QLatin1String("gratitude_report"))
    return MarketingCampaignType::gratitudeReport;
  return MarketingCampaignType::newsletter;
}

// Tries the reply as JSON first and falls back to plain text. A decoding error is logged, not
// passed on, and the whole answer then becomes the content, so what the model wrote is not lost.
NewsletterAgentResult NewsletterAgentService::parseAgentResponse(const QString &answer) {
  // The lazy match ends at the first "}" that is followed by the closing fence, so braces inside a
  // text do not cut the object short: in {"content": "a {b} c"} the "}" after b is passed over.
  static const QRegularExpression fenced(QStringLiteral("```json\\s*(\\{[\\s\\S]*?\\})\\s*```"));
  static const QRegularExpression anyFence(QStringLiteral("```json[\\s\\S]*?```"));
  QString jsonText;
  const auto match = fenced.match(answer);
  if (match.hasMatch()) {
    jsonText = match.captured(1);
  } else {
    // Without a fenced object, the span from the first "{" to the last "}" is tried. An answer
    // with no braces gives -1 for both, jsonText stays empty and the plain-text result at the end
    // is used.
    const qsizetype open = answer.indexOf(QLatin1Char('{'));
    const qsizetype close = answer.lastIndexOf(QLatin1Char('}'));
    if (open >= 0 && close > open) jsonText = answer.mid(open, close - open + 1);
  }
  if (!jsonText.isEmpty()) {
    try {
      const Json obj = json::parse(jsonText.toUtf8());
      if (!obj.is_object()) throw std::runtime_error("the JSON text is not an object");
      // A missing key and a value of another kind are treated alike, so one bad text takes its own
      // default and the other fields survive. A null "targetGoalName" thus gives no goal name.
      auto text = [&](const char *key) -> std::optional<QString> {
        const auto it = obj.find(key);
        if (it == obj.end() || !it->is_string()) return std::nullopt;
        return it->get<QString>();
      };
      NewsletterAgentResult r;
      r.title = text("title").value_or(QStringLiteral("Biuletyn Parafialny"));
      r.subject = text("subject").value_or(QStringLiteral("Wiadomość z Parafii"));
      r.content = text("content").value_or(answer);
      r.type = mapCampaignType(text("type").value_or(QStringLiteral("newsletter")));
      const auto goal = obj.find("goalAmount");
      // Stricter than the texts: a goal sent as the text "15000" throws, and the catch below then
      // gives up the whole object, title and content included. A missing or null goal just leaves
      // goalAmount unset.
      if (goal != obj.end() && !goal->is_null()) {
        if (!goal->is_number()) throw std::runtime_error("goalAmount is not a number");
        r.goalAmount = goal->get<double>();
      }
      r.targetGoalName = text("targetGoalName");
      // The system prompt asks for a sentence or two outside the JSON block, and that note is
      // preferred as the summary. The object's own "summary" counts only when nothing remains once
      // the fenced block is removed.
      QString prose = answer;
      prose.remove(anyFence);
      prose = prose.trimmed();
      if (!prose.isEmpty()) r.summary = prose;
      else r.summary = text("summary").value_or(QStringLiteral("Przygotowano biuletyn na podstawie Twojego polecenia."));
      return r;
    } catch (const std::exception &e) {
      agentLog(QStringLiteral("Błąd parsowania JSON odpowiedzi: ") + QString::fromUtf8(e.what()));
    }
  }
  // Reached when no object was found or it failed to decode. The type stays newsletter and the
  // goal stays unset through the struct's defaults, so toCampaign keeps the draft's goal.
  NewsletterAgentResult r;
  r.title = QStringLiteral("Biuletyn Parafialny");
  r.subject = QStringLiteral("Aktualności i Słowo Duszpasterskie");
  r.content = answer;
  r.summary = QStringLiteral("Przygotowano treść biuletynu duszpasterskiego.");
  return r;
}

// Chooses by the command or by stems found anywhere in the prompt, in a fixed order: fundraising,
// pastoral visit, then the Sunday newsletter when neither fits. A prompt that fits two gets the
// earlier one, so "wizyta i remont" becomes an appeal. It sends no request and always returns a
// result.
NewsletterAgentResult NewsletterAgentService::synthesizeLocally(const Directive &directive,
                                                                const MarketingCampaign &draft,
                                                                const QString &parishAccountNumber,
                                                                const QString &parishName, const QString &prompt) {
  const QString p = prompt.toLower();
  NewsletterAgentResult r;
  // The command needs its own comparison because it is spelled without Polish letters: "/zbiorka"
  // does not contain the stem "zbiórk". The same holds for "/koleda" and "kolęd" further down.
  if (directive.command == QLatin1String("/zbiorka") || containsAny(p, {"zbiórk", "ogrzewani", "remont", "dach", "foto"})) {
    QString goalTitle;
    double goal = 10000;
    // The first match wins here as well: "zbiórka na ogrzewanie i dach" takes the heating appeal
    // with 15000, not the roof's 45000. When no stem fits, as in "/zbiorka organy", the starting
    // goal of 10000 stays.
    if (containsAny(p, {"ogrzewani", "zim"})) {
      goalTitle = QStringLiteral("Zbiórka na Ogrzewanie Kościoła");
      r.subject = QStringLiteral("Wspólna troska o ciepło w naszej świątyni – apel o wsparcie ogrzewania");
      goal = 15000;
    } else if (containsAny(p, {"dach", "wież", "elewacj"})) {
      goalTitle = QStringLiteral("Zbiórka na Remont Dachu i Świątyni");
      r.subject = QStringLiteral("Ratujemy dach naszej zabytkowej świątyni – apel duszpasterski");
      goal = 45000;
    } else if (containsAny(p, {"foto", "panel", "eko"})) {
      goalTitle = QStringLiteral("Instalacja Paneli Fotowoltaicznych");
      r.subject = QStringLiteral("Eko-Parafia: Zbiórka na instalację fotowoltaiczną");
      goal = 28000;
    } else {
      goalTitle = QStringLiteral("Zbiórka Celowa dla Parafii");
      r.subject = QStringLiteral("Wsparcie dzieł i inwestycji w naszej Parafii");
    }
    r.title = goalTitle;
    r.targetGoalName = goalTitle;
    r.goalAmount = goal;
    r.type = MarketingCampaignType::fundraising;
    // The cast prints the goal as a whole number, such as 45000 for the roof; the amounts set
    // above have no fraction to lose.
    r.summary = QStringLiteral("Przygotowano zbiórkę celową: **%1** (cel: %2 zł) ze zintegrowanymi wpłatami online i "
                               "numerem konta parafii.")
                    .arg(goalTitle, QString::number(static_cast<qlonglong>(goal)));
    // Paragraphs are separated by an empty line, the layout the system prompt also asks of the
    // model, so content from either source is divided the same way.
    r.content = QStringList{
        QStringLiteral("Drodzy Parafianie i Przyjaciele Parafii ") + parishName + QStringLiteral(","),
        QStringLiteral("Przeżywając czas wspólnej odpowiedzialności za naszą wspólnotę i Dom Boży, zwracamy się do Was "
                       "z serdeczną prośbą o wsparcie ważnego dzieła: ") + goalTitle + QStringLiteral("."),
        QStringLiteral("Koszty realizacji wymagają naszego wspólnego wysiłku. Każda ofiara – zarówno złożona na tacę, "
                       "jak i przekazana przez szybkie płatności internetowe (BLIK / przelew) – jest wyrazem Waszej "
                       "życzliwości i troski o przyszłe pokolenia."),
        QStringLiteral("Numer rachunku bankowego parafii:\n") + parishAccountNumber,
        QStringLiteral("Za wszelkie złożone ofiary, modlitwę i życzliwość składamy serdeczne Bóg zapłać! Pamiętamy o "
                       "wszystkich Dobrodziejach w cotygodniowej Mszy Świętej w intencji Parafian."),
        QStringLiteral("Z modlitwą i pasterskim błogosławieństwem,\nDuszpasterze Parafii ") + parishName}
                    .join(QStringLiteral("\n\n")) + QLatin1Char('\n');
    return r;
  }
  // This result leaves goalAmount and targetGoalName unset, so toCampaign changes the type to
  // pastoralEvent but keeps the goal fields the draft already had.
  if (directive.command == QLatin1String("/koleda") || containsAny(p, {"kolęd", "wizyt"})) {
    r.title = QStringLiteral("Wizyta Duszpasterska – Kolęda");
    r.subject = QStringLiteral("Plan Wizyty Duszpasterskiej (Kolędy) na najbliższe dni");
    r.type = MarketingCampaignType::pastoralEvent;
    r.summary = QStringLiteral("Przygotowano zapowiedź **Wizyty Duszpasterskiej (Kolędy)** ze szczegółami "
                               "organizacyjnymi dla rodzin.");
    r.content = QStringList{
        QStringLiteral("Szczęść Boże Drodzy Parafianie!"),
        QStringLiteral("W nadchodzących dniach pragniemy odwiedzić Wasze domy z modlitwą i Bożym błogosławieństwem "
                       "podczas dorocznej Wizyty Duszpasterskiej (Kolędy)."),
        QStringLiteral("Wizytę kolędową rozpoczynamy od godz. 16:00 w dni powszednie oraz od 14:00 w soboty."),
        QStringLiteral("Na stół prosimy przygotować:\n• Krzyż i zapalone świece\n• Pismo Święte\n• Naczynie z wodą "
                       "święconą i kropidło (wodę można pobrać z naczynia przy wejściu do kościoła)\n• Zeszyty do "
                       "religii dzieci i młodzieży"),
        QStringLiteral("Niech spotkanie kolędowe będzie czasem modlitwy, wzajemnego umocnienia i szczerej rozmowy o "
                       "życiu naszej parafialnej rodziny."),
        QStringLiteral("Do zobaczenia w Waszych domach!\nDuszpasterze Parafii ") + parishName}
                    .join(QStringLiteral("\n\n")) + QLatin1Char('\n');
    return r;
  }
  // The default keeps the draft's title, unlike the two branches above, while subject and content
  // are replaced by built-in text. The draft's own content is not read here.
  r.title = draft.title;
  r.subject = QStringLiteral("Słowo Duszpasterza i Ogłoszenia – Parafia ") + parishName;
  r.type = MarketingCampaignType::newsletter;
  r.summary = QStringLiteral("Przygotowano **Niedzielny Biuletyn Duszpasterski** ze słowem wstępnym, ogłoszeniami i "
                             "błogosławieństwem.");
  r.content = QStringList{
      QStringLiteral("Niech będzie pochwalony Jezus Chrystus!"), QStringLiteral("Drodzy Parafianie i Szanowni Goście,"),
      QStringLiteral("Gromadząc się przy ołtarzu Chrystusa w kolejną niedzielę roku liturgicznego, pragniemy podziękować "
                     "Bogu za dar jedności i wiary. Niech usłyszane Słowo Boże będzie dla nas światłem na każdy dzień "
                     "nadchodzącego tygodnia."),
      QStringLiteral("OGŁOSZENIA DUSZPASTERSKIE:\n1. W środę o godz. 17:30 zapraszamy na Nowennę do Matki Bożej "
                     "Nieustającej Pomocy, połączoną z Mszą świętą wieczorną.\n2. W piątek spotkanie formacyjne młodzieży "
                     "i kandydatów do bierzmowania w salce parafialnej o godz. 19:00.\n3. Kancelaria parafialna czynna "
                     "jest we wtorki i czwartki w godz. 16:00 - 17:30 oraz w soboty w godz. 9:00 - 10:30.\n4. Bóg zapłać "
                     "za wszelkie ofiary złożone na tacę oraz wpłacone przelewem na utrzymanie naszej świątyni."),
      QStringLiteral("Życzymy wszystkim parafianom oraz gościom opieki Matki Najświętszej i obfitych łask Bożych na cały "
                     "nadchodzący tydzień!"),
      QStringLiteral("Z pasterskim pozdrowieniem,\nWasi Duszpasterze")}
                  .join(QStringLiteral("\n\n")) + QLatin1Char('\n');
  return r;
}

// The parameters are taken by value because a coroutine outlives the caller's expression: the
// copies live in its frame and stay valid across each co_await.
QCoro::Task<NewsletterAgentResult> NewsletterAgentService::generateOrRefine(MarketingCampaign draft, QString parishCity,
                                                                            QString parishAccountNumber,
                                                                            QString parishName, QString prompt) {
  // Trimming comes before both the blank check and readDirective, which looks at the very first
  // character. Since this is a coroutine, the exception is kept in the task and surfaces where the
  // task is awaited.
  prompt = prompt.trimmed();
  if (prompt.isEmpty()) throw std::invalid_argument("Prompt nie może być pusty");
  const Directive directive = readDirective(prompt);
  const QString system = buildSystemPrompt(draft, parishCity, parishAccountNumber, parishName);
  auto resolving = ModelServiceKeys::resolve(keychain_);
  const ModelServiceKeys keys = co_await resolving;
  const QString key = keys.openRouter.trimmed();
  // With no key the models are skipped and the local text is composed at once.
  if (!key.isEmpty()) {
    // The copy keeps the client alive while a request is pending. From here on no member is
    // touched: the functions called below are static and work on locals in the coroutine frame.
    std::shared_ptr<LanguageModelClient> client = client_;
    // Each model gets the same system text and prompt, with the deadline passed anew for each
    // request. An HTTP status outcome, a reply without text and a blank text all move on to the
    // next model.
    for (const QString &model : modelCascade()) {
      const Json body = {{"model", model},
                         {"messages", Json::array({Json{{"role", "system"}, {"content", system}},
                                                   Json{{"role", "user"}, {"content", prompt}}})},
                         {"temperature", 0.35},
                         {"max_tokens", 1600}};
      auto asking = client->chatCompletion(key, QStringLiteral("Sarvel Biuletyn Asystent"), json::dumpUtf8(body),
                                           kModelDeadlineMs);
      const ModelReply reply = co_await asking;
      if (reply.outcome == ModelReply::Outcome::status) {
        agentLog(QStringLiteral("OpenRouter HTTP %1: %2").arg(reply.status).arg(reply.failure));
        continue;
      }
      if (!reply.hasText()) {
        agentLog(QStringLiteral("Model ") + model + QStringLiteral(" nie powiódł się: ") + reply.failure);
        continue;
      }
      if (reply.text.trimmed().isEmpty()) continue;
      // The first non-blank text ends the search, even if its JSON is broken: parseAgentResponse
      // then returns it as plain content and no further model is asked.
      co_return parseAgentResponse(reply.text);
    }
  }
  // Reached without a key or after the last model failed, so apart from the blank-prompt check a
  // failed reply still leaves the caller with a draft.
  co_return synthesizeLocally(directive, draft, parishAccountNumber, parishName, prompt);
}

}  // namespace sarvel
