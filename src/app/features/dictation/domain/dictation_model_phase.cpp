
/*
 * Turns a dictated parish record into form fields by asking a language model, trying one candidate
 * model after another until a reply yields usable JSON. The system prompt is built from the
 * language and the fields already on the form, then joined with the dictated text in the shape
 * each service expects. A reply becomes a field map whose key aliases are normalised before it is
 * handed on. The client class only starts the coroutines; the outcome arrives through the answer
 * callback, as a map or as nullopt when no candidate gave one.
 */
#include "core/config/environment.h"
#include "features/dictation/data/dictation_model_client.h"
#include "features/dictation/domain/dictation_parser_service.h"
#include "features/dictation/data/language_model_dictation_client.h"
#include "features/language_model/data/language_model_client.h"
#include "platform/json/json.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"

namespace sarvel {

namespace {

// Passed as the second argument next to the caller's preferred model in geminiCandidates. The list
// is built on first use and shared by reference afterwards.
const QStringList &geminiDefaults() {
  static const QStringList d = {QStringLiteral("gemini-2.0-flash"), QStringLiteral("gemini-1.5-flash")};
  return d;
}

const QStringList &openRouterDefaults() {
  static const QStringList d = {QStringLiteral("nvidia/nemotron-3.5-lightning:free"),
                                QStringLiteral("dots-studio/dots-3-note-preview:free"),
                                QStringLiteral("google/gemma-4-26b-a4b-it:free"), QStringLiteral("openrouter/free")};
  return d;
}

// Converts parsed JSON into Qt values recursively, so nested arrays and objects become
// QVariantList and QVariantMap at any depth.
QVariant variantOf(const Json &j) {
  // Gives a valid variant that holds nullptr, so a key the model set to null stays in the map and
  // can be told from a key that is absent.
  if (j.is_null()) return QVariant::fromValue(nullptr);
  if (j.is_boolean()) return j.get<bool>();
  // Must come before is_number, which is also true for integers; the other way round 45 would turn
  // into the double 45.0.
  if (j.is_number_integer()) return QVariant::fromValue(j.get<qlonglong>());
  if (j.is_number()) return j.get<double>();
  if (j.is_string()) return QString::fromStdString(j.get<std::string>());
  if (j.is_array()) {
    QVariantList l;
    for (const auto &e : j) l << variantOf(e);
    return l;
  }
  // What is left at this point is read as an object, since the scalar and array cases have all
  // returned.
  QVariantMap m;
  for (auto it = j.begin(); it != j.end(); ++it) m.insert(QString::fromStdString(it.key()), variantOf(it.value()));
  return m;
}

// Gives nullopt both for a reply without JSON and for one whose JSON has no fields, so the request
// loops treat the two alike and go on to the next model.
std::optional<QVariantMap> fieldsOfReply(const QString &reply) {
  const auto json = LanguageModelClient::extractJson(reply);
  if (!json) return std::nullopt;
  // toMap gives an empty map for a value that is not an object, so a reply such as [1, 2] ends in
  // nullopt below unless alias normalisation adds keys.
  QVariantMap map = variantOf(*json).toMap();
  DictationParserService::_normalizeParsedAliases(map);
  if (map.isEmpty()) return std::nullopt;
  return map;
}

void modelLog(const QString &line) { platform::system::printLine(QStringLiteral("[DictationParser] ") + line); }

}  // namespace

QStringList DictationParserService::geminiCandidates(const QString &preferred) {
  return LanguageModelClient::geminiCandidates(preferred, geminiDefaults());
}

QStringList DictationParserService::openRouterCandidates(const QString &preferred) {
  return LanguageModelClient::openRouterCandidates(preferred, openRouterDefaults());
}

// Unlike fieldsOfReply, this leaves the key aliases as the model wrote them and returns an empty
// map for {} instead of nullopt.
std::optional<QVariantMap> DictationParserService::_extractJson(const QString &reply) {
  const auto json = LanguageModelClient::extractJson(reply);
  if (!json) return std::nullopt;
  return variantOf(*json).toMap();
}

// Joins three parts: a directive for the target language, the fields already filled in if there
// are any, and the fixed Polish instructions with the expected JSON keys. A language other than
// en, it or fr gets the Polish directive.
QString DictationParserService::_buildSystemPrompt(const QString &language, const QVariantMap &formSnapshot) {
  QString directive;
  if (language == QLatin1String("en"))
    directive = QStringLiteral(
        "Target Language: ENGLISH. Extract all names, entities, notes and relationships adhering to English Catholic "
        "parish registers. Dates strictly in DD.MM.YYYY format.");
  else if (language == QLatin1String("it"))
    directive = QStringLiteral(
        "Lingua di destinazione: ITALIANO. Estrai tutti i campi in forma canonica (GG.MM.AAAA per le date, ruoli "
        "ecclesiastici, patroni e testimoni).");
  else if (language == QLatin1String("fr"))
    directive = QStringLiteral(
        "Langue cible : FRANÇAIS. Extrayez tous les champs selon les registres paroissiaux (JJ.MM.AAAA pour les dates, "
        "parrains, témoins, défunts).");
  else
    directive = QStringLiteral(
        "Język docelowy: POLSKI. Zastosuj reguły odmiany gramatycznej (mianownik) i kanoniczne nazewnictwo kościelne.");

  QString context;
  // Collects only fields that carry information, because the rules below tell the model that
  // whatever is absent here counts as empty and may be filled.
  Json filled = Json::object();
  for (auto it = formSnapshot.cbegin(); it != formSnapshot.cend(); ++it) {
    const QVariant &v = *it;
    // isValid rejects an empty variant; isNull also rejects one holding nullptr, which is the form
    // variantOf gives to JSON null.
    if (!v.isValid() || v.isNull()) continue;
    const std::string key = it.key().toStdString();
    // Booleans are settled before the text test, since false would pass it as the non-empty text
    // "false". Only true is sent: a snapshot with first_name "Jan" and is_paid false becomes
    // {"first_name":"Jan"}.
    if (v.typeId() == QMetaType::Bool) {
      if (v.toBool()) filled[key] = true;
      continue;
    }
    // Drops blank text such as "  ". The number 0 passes, because its text is "0", so a zero
    // counts as filled in.
    if (v.toString().trimmed().isEmpty()) continue;
    // Int, LongLong and Double stay JSON numbers; every other type goes in as its text form.
    if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong) filled[key] = v.toLongLong();
    else if (v.typeId() == QMetaType::Double) filled[key] = v.toDouble();
    else filled[key] = v.toString().toStdString();
  }
  // With an empty form the whole block is left out, as its rules speak of data the user can
  // already see.
  if (!filled.empty()) {
    context = QStringLiteral("\n---\nKONTEKST AKTUALNIE WYPEŁNIONEGO FORMULARZA (WIDOK UŻYTKOWNIKA NA EKRANIE):\n"
                             "Poniższe dane są już widoczne w formularzu kancelaryjnym:\n") +
              QString::fromStdString(filled.dump()) +
              QStringLiteral(
                  "\n\nZASADY INTELIGENTNEGO NANOSZENIA W OPARCIU O WIDOK UŻYTKOWNIKA:\n"
                  "1. UZUPEŁNIAJ PRZEDE WSZYSTKIM POLA PUSTE (brakujące w powyższym stanie formularza) lub te, do "
                  "których użytkownik bezpośrednio nawiązuje w dyktowaniu.\n"
                  "2. ZACHOWAJ JUŻ WYPEŁNIONE POLA: Jeśli dane pole jest już uzupełnione w formularzu, NIE ZASTĘPUJ go "
                  "nową inną wartością, CHYBA ŻE użytkownik wyraźnie dyktuje korektę (np. słowa: \"zmień\", "
                  "\"popraw\", \"jednak\", \"nie ... tylko ...\", \"korekta\").\n"
                  "3. DOMYŚLANIE SIĘ BRAKUJĄCYCH PÓL:\n"
                  "   - Jeśli użytkownik podyktował samą datę lub samą miejscowość bez określenia którego wydarzenia "
                  "dotyczy (np. \"piętnastego maja w Warszawie\"), a w formularzu data urodzenia jest już wypełniona, "
                  "to domyśl się, że podyktowana data dotyczy pustego pola (np. data chrztu, bierzmowania, ślubu lub "
                  "zgonu).\n"
                  "   - Jeśli w formularzu jest już nazwisko rodowe matki lub nazwisko ojca, powiąż podyktowane dane "
                  "rodzinne tak, by spójnie uzupełnić brakujące pola.\n"
                  "---\n");
  }

  // The funeral wording comes from one shared source: subject completes rule 3 on the main person
  // of a record, and prompt goes between key sections 3 and 5, so its text has to fit that
  // numbering.
  const FuneralKeys &funeral = _funeralKeys();
  // Starts with a line break because the directive ends without one and the context in between may
  // be empty. Keys written with a slash, such as place/wedding_place, are alternative names, so a
  // reply can use either.
  const QString main =
      QStringLiteral("\nJesteś zaawansowanym i wysoce precyzyjnym asystentem kancelaryjnym parafii w systemie Sarvel (") +
      Environment::appUrl() +
      QStringLiteral(
          "). Twoim zadaniem jest przeanalizowanie podyktowanego tekstu aktu kościelnego lub kartoteki parafialnej i "
          "wyekstrahowanie KAŻDEGO JEDNEGO POLA z osobna do formatu JSON.\n\n"
          "Zwróć WYŁĄCZNIE poprawny obiekt JSON (bez znaczników markdown, bez ```json).\n\n"
          "GŁÓWNE ZASADY PARSOWANIA:\n"
          "1. MIANOWNIK (forma podstawowa): każde imię, nazwisko, miejscowość, ulicę, relację, zawód i tytuł podaj w "
          "mianowniku (np. \"syna Jana Nowaka\" -> \"Jan Nowak\", \"w Krakowie\" -> \"Kraków\"; \"proboszcz ksiądz "
          "Piotr Lis\" -> \"ks. Piotr Lis\"; biskupa zapisz jako \"Biskup\" przed nazwiskiem).\n"
          "2. FORMAT DAT: każdą datę zapisz jako DD.MM.RRRR (np. \"piątego marca dwa tysiące dwudziestego "
          "czwartego\" -> \"05.03.2024\", \"15-go maja 2020\" -> \"15.05.2020\", \"1.2.2023\" -> \"01.02.2023\").\n"
          "3. BEZWZGLĘDNA ZASADA GŁÓWNEGO PODMIOTU DLA KAŻDEJ Z KARTOTEK: nigdy nie wpisuj świadka, szafarza ani "
          "rodzica w pola głównego podmiotu aktu. Główny podmiot: chrzest - first_name, last_name, "
          "baptized_first_name, baptized_last_name; bierzmowanie i I Komunia - first_name, last_name, candidate_name; "
          "małżeństwo - groom_first_name, groom_last_name, bride_first_name, bride_last_name; ") +
      funeral.subject +
      QStringLiteral(
          "; rodzina - family_name, husband_name; osoba - first_name, last_name; intencja - description, ordered_by; "
          "ofiara - donor_name, donor.\n"
          "4. ZASADA PIERWSZEŃSTWA POCZĄTKU DYKTOWANIA: jeśli dyktowanie zaczyna się od imienia i nazwiska, to jest "
          "to główny podmiot aktu (w małżeństwie pierwsza osoba to pan młody, a osoba po \"i\", \"oraz\" lub \"z\" to "
          "panna młoda; w rodzinie początkowe nazwisko to nazwisko rodziny; w intencji początkowe imię trafia do "
          "treści intencji, chyba że kontekst wskazuje zamawiającego). Nigdy nie może ono zostać świadkiem, "
          "biskupem, rodzicem, chrzestnym, kapłanem ani celebransem.\n"
          "5. SZCZEGÓŁOWE POLA: wyodrębnij każde pole, także wiek (jako liczbę), wyznanie, adresy, numery aktów USC, "
          "numer księgi, tomu, strony i pozycji, szafarza oraz adnotacje proboszcza.\n"
          "6. UWAGI (notes): wszystko inne, co ma znaczenie dla kancelarii, trafia do \"notes\".\n\n"
          "OCZEKIWANE KLUCZE JSON W ZALEŻNOŚCI OD TYPU KARTOTEKI/AKTU:\n"
          "1. Chrzest: baptism_number, first_name/baptized_first_name, last_name/baptized_last_name, birth_date "
          "(DD.MM.RRRR), birth_place, event_date/baptism_date (DD.MM.RRRR), baptism_place/place, "
          "birth_certificate_number/usc_act_number, father_first_name, father_last_name, father_age, father_religion, "
          "father_address, mother_first_name, mother_last_name, mother_maiden_name, mother_age, mother_religion, "
          "mother_address, godfather_first_name, godfather_last_name, godfather_age, godfather_religion, "
          "godfather_address, godmother_first_name, godmother_last_name, godmother_age, godmother_religion, "
          "godmother_address, priest/priest_full_name (szafarz), priest_entries/annotations, notes.\n"
          "2. Bierzmowanie: certificate_number/act_number, book_number, page_number, entry_number/"
          "entry_number_in_book, first_name, last_name, candidate_name, patron_name/confirmation_name, witness_name, "
          "witness_parish/witness_origin_parish, bishop/bishop_performing (nigdy priest ani celebrant), event_date/"
          "confirmation_date (DD.MM.RRRR), birth_date (DD.MM.RRRR), birth_place, place/confirmation_place, notes.\n"
          "3. Małżeństwo: certificate_number/act_number, event_date/wedding_date (DD.MM.RRRR), place/wedding_place, "
          "priest, groom_first_name, groom_last_name, groom_name, groom_religion, groom_birth_date (DD.MM.RRRR), "
          "groom_birth_place, groom_father, groom_mother, bride_first_name, bride_last_name, bride_name, "
          "bride_religion, bride_birth_date (DD.MM.RRRR), bride_birth_place, bride_father, bride_mother, "
          "husband_witness/witness_1, wife_witness/witness_2, witnesses, notes.\n") +
      funeral.prompt +
      QStringLiteral(
          "5. Rodzina: family_name, street, house_number, apartment_number, postal_code, city, phone, email, notes.\n"
          "6. Osoba (członek rodziny): first_name, last_name, birth_place, contact_info/phone, function (np. Ojciec, "
          "Matka, Syn, Córka), birth_date (DD.MM.RRRR), wedding_date (DD.MM.RRRR), death_date (DD.MM.RRRR), role "
          "(parent, child, grandparent, other), notes.\n"
          "7. Intencja mszalna: description/intention_desc, ordered_by, amount, mass_time/time (GG:MM), mass_date/"
          "event_date (DD.MM.RRRR), is_paid, priest/celebrant, notes.\n"
          "8. I Komunia Święta: first_name, last_name, candidate_name, birth_date (DD.MM.RRRR), birth_place, "
          "communion_date/event_date (DD.MM.RRRR), place_of_communion/place, celebrant_name/priest, "
          "certificate_number/act_number, book_number, page_number, entry_number_in_book/entry_number, father_name, "
          "mother_name, mother_maiden_name, baptism_date (DD.MM.RRRR), baptism_parish, baptism_act_number, "
          "school_name, class_name, notes.\n"
          "9. Ofiara: amount/amount_num, donor_name/donor, description/purpose, payment_method (cash, transfer, "
          "blik, card, electronic), offering_date/date/event_date (DD.MM.RRRR), notes.\n");
  return directive + context + main;
}

namespace {

// Coroutines of their own (not lambdas): their parameters live in the frame.
QCoro::Task<> askGemini(std::shared_ptr<LanguageModelClient> client, DictationModelRequest request,
                        DictationModelClient::Answer answer) {
  // Prompt and body are built once before the loop: the model name is passed separately to
  // generateContent, so the same bytes serve every candidate.
  const QString prompt = DictationParserService::_buildSystemPrompt(request.language, request.formSnapshot);
  // The inner braces make an object and the outer array call a one-element list, giving [{"text":
  // "..."}].
  const Json parts = Json::array(
      {{{"text", (QStringLiteral("Podyktowany tekst aktu kościelnego lub kartoteki parafialnej w Sarvel do "
                                 "wyekstrahowania pól:\n") +
                  request.text)
                     .toStdString()}}});
  const Json config = {{"response_mime_type", "application/json"}, {"temperature", 0.0}};
  const QByteArray body = LanguageModelClient::geminiBody(prompt, parts, config);
  // The returned list is a temporary, but the range-for keeps it alive in the coroutine frame
  // across every co_await in the body.
  for (const QString &model : DictationParserService::geminiCandidates(request.model)) {
    auto attempt = client->generateContent(request.key, model, body);
    const ModelReply reply = co_await attempt;
    if (reply.hasText()) {
      if (auto fields = fieldsOfReply(reply.text)) {
        // The callback runs before co_return and the remaining candidates are not asked, so a
        // successful run answers once.
        answer(std::move(fields));
        co_return;
      }
      // The model replied, but without usable fields; the next one is tried and nothing is logged.
      continue;
    }
    // A status outcome has a numeric code to log, while the other outcomes without text are
    // described by the failure text.
    if (reply.outcome == ModelReply::Outcome::status)
      modelLog(QStringLiteral("Gemini ") + model + QStringLiteral(" zwrócił kod ") + QString::number(reply.status));
    else
      modelLog(QStringLiteral("Gemini model ") + model + QStringLiteral(" próba nieudana: ") + reply.failure);
  }
  // Reached when every candidate failed or the list was empty, so the caller still gets an answer.
  answer(std::nullopt);
}

// Same loop as askGemini, but the model name is part of the body here, so the body is rebuilt for
// each candidate.
QCoro::Task<> askOpenRouter(std::shared_ptr<LanguageModelClient> client, DictationModelRequest request,
                            DictationModelClient::Answer answer) {
  const QString prompt = DictationParserService::_buildSystemPrompt(request.language, request.formSnapshot);
  const QStringList candidates = DictationParserService::openRouterCandidates(request.model);
  for (const QString &model : candidates) {
    // The current model comes first and up to two others follow in list order. With candidates A,
    // B, C, D the first round sends [A, B, C], the second [B, A, C] and the fourth [D, A, B].
    Json models = Json::array({model.toStdString()});
    for (const QString &other : candidates)
      if (other != model && models.size() < 3) models.push_back(other.toStdString());
    Json body = Json::object();
    body["model"] = model.toStdString();
    body["models"] = models;
    // Lets the service move along the models list by itself, so one request can already cover
    // three candidates before this loop takes its next step.
    body["route"] = "fallback";
    // Asks the service to shorten a prompt that exceeds the model's context by cutting from its
    // middle.
    body["transforms"] = Json::array({"middle-out"});
    // zdr limits routing to providers with zero data retention; the messages carry names and
    // family details from the form. allow_fallbacks still permits a change of provider.
    body["provider"] = {{"zdr", true}, {"allow_fallbacks", true}};
    body["messages"] = Json::array({{{"role", "system"}, {"content", prompt.toStdString()}},
                                    {{"role", "user"}, {"content", request.text.toStdString()}}});
    body["response_format"] = {{"type", "json_object"}};
    body["temperature"] = 0.0;
    // Caps the length of the reply, so the JSON for a record with many fields has to fit within
    // this number of tokens.
    body["max_tokens"] = 650;
    auto attempt = client->chatCompletion(request.key, QStringLiteral("Sarvel Parish Management"),
                                          QByteArray::fromStdString(body.dump()));
    const ModelReply reply = co_await attempt;
    if (reply.hasText()) {
      if (auto fields = fieldsOfReply(reply.text)) {
        answer(std::move(fields));
        co_return;
      }
      continue;
    }
    // Only the failure outcome is logged; any other reply without text moves on to the next model
    // silently.
    if (reply.outcome == ModelReply::Outcome::failure)
      modelLog(QStringLiteral("OpenRouter model ") + model + QStringLiteral(" próba nieudana: ") + reply.failure);
  }
  answer(std::nullopt);
}

}  // namespace

// A null client is replaced by a default one, so client_ is set before either call method uses it.
LanguageModelDictationClient::LanguageModelDictationClient(std::shared_ptr<LanguageModelClient> client)
    : client_(client ? std::move(client) : std::make_shared<LanguageModelClient>()) {}

// The coroutine gets its own copies of the request and of the shared pointer, so it does not
// depend on the caller's request object or on this client object while a reply is pending.
void LanguageModelDictationClient::callGemini(const DictationModelRequest &request, Answer answer) {
  platform::state::detach(askGemini(client_, request, std::move(answer)));
}

void LanguageModelDictationClient::callOpenRouter(const DictationModelRequest &request, Answer answer) {
  platform::state::detach(askOpenRouter(client_, request, std::move(answer)));
}

}  // namespace sarvel
