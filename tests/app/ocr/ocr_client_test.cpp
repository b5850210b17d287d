// The OCR client against scripted servers: the upload, the error statuses,
// the fall-back to the vision engine, the endpoint probe, and the vision
// engine against the stand-in of the model services.

#include <gtest/gtest.h>

#include "features/language_model/data/language_model_client.h"
#include "features/ocr/data/datasources/direct_vision_ocr_engine.h"
#include "features/ocr/data/datasources/ocr_remote_datasource.h"
#include "features/ocr/data/ocr_endpoint_resolver.h"
#include "features/ocr/presentation/providers/ocr_providers.h"
#include "features/ocr/presentation/providers/parish_record_process_notifier.h"
#include "l10n/generated/app_localizations.h"
#include "platform/storage/preferences.h"
#include "support/mailing_stand_in.h"
#include "support/model_service_stand_in.h"
#include "support/scripted_http_server.h"
#include "support/test_support.h"

namespace sarvel {
namespace {

using test::ModelServiceStandIn;
using test::ScriptedHttpServer;
using test::ScriptedRequest;
using test::ScriptedResponse;
using Step = ModelServiceStandIn::Step;

const char *const kKey = "AIzaScanStandInKey4444";


// No model keys: the vision engine answers empty at once.
class NoModelKeys {
 public:
  // Removes the keys the machine may have set, so a fall-back in these tests cannot reach a real
  // model service.
  NoModelKeys() {
    for (const char *n : kNames) qunsetenv(n);
  }
  // Clears again, so that a key set during the test does not reach the next one. The values found
  // at the start are not put back.
  ~NoModelKeys() {
    for (const char *n : kNames) qunsetenv(n);
  }
  static constexpr const char *kNames[] = {"GEMINI_API_KEY", "SUPABASE_AI_KEY", "OPENROUTER_API_KEY",
                                           "OCR_OPENROUTER_API_KEY"};
};

// Begins like a PNG but is no picture that could be decoded; these tests only follow the bytes
// through the upload. The hexadecimal escape ends before the P, which is not a hexadecimal digit.
OcrRequest scanRequest(const QString &name = QStringLiteral("skan.png")) {
  return OcrRequest{QByteArray("\x89PNG fake page"), name, QStringLiteral("image/png")};
}

// The fields are left as a recogniser would read them: a prefix before the act number, names in
// the genitive, one without its capital, and a date with the day first. The upload test expects
// them cleaned, so correcting them here would empty that check.
const char *const kServerAnswer =
    R"({"raw_ocr":{"text":"Akt 5/1950"},"extraction":{"records":[{"sacrament_type":"zgon","act_number":"Nr 5/1950",
        "first_name":"jana","last_name":"Kowalskiego","date_of_sacrament":"12.03.1950"}]}})";

TEST(OcrRemoteDataSource, UploadsTheScanAndVerifiesTheAnswer) {
  NoModelKeys keys;
  ScriptedHttpServer server([](const ScriptedRequest &) { return ScriptedResponse::json(200, kServerAnswer); });
  OcrRemoteDataSourceImpl client(server.url().toString());
  ParishOcrContext context;
  // The file name carries quotes, a line break and a Polish letter, each of which would disturb a
  // multipart header if it were copied unchanged.
  const auto response =
      test::await(client.processParishRecord(scanRequest(QStringLiteral("akt \"1\"\r\nźle.png")), context, "zgon"));
  ASSERT_EQ(server.requests().size(), 1);
  const ScriptedRequest &sent = server.requests().front();
  EXPECT_EQ(sent.path, "/ocr/process-parish-record");
  EXPECT_EQ(sent.query.query(), "sacrament_type=zgon") << "the register code is the only parameter";
  EXPECT_EQ(sent.header("Accept"), "application/json");
  EXPECT_TRUE(sent.header("Content-Type").startsWith("multipart/form-data; boundary="));
  // Quotes and the line break are dropped from both forms of the name. The plain form replaces the
  // letter ź with an underscore, and the extended form keeps it as its UTF-8 bytes C5 BA, with the
  // space written as %20.
  EXPECT_TRUE(sent.body.contains("name=\"file\"; filename=\"akt 1_le.png\"; filename*=UTF-8''akt%201%C5%BAle.png"))
      << sent.body.left(300).toStdString();
  EXPECT_TRUE(sent.body.contains("\x89PNG fake page"));
  ASSERT_EQ(response.extraction.records.size(), 1u);
  const ParishRecordDto &r = response.extraction.records.front();
  // The answer passes through the clean-up on its way out: the prefix is gone from the act number,
  // the names are in the nominative with capitals, and 12.03.1950 has become 1950-03-12.
  EXPECT_EQ(r.actNumber, "5/1950");
  EXPECT_EQ(r.firstName, "Jan");
  EXPECT_EQ(r.lastName, "Kowalski");
  EXPECT_EQ(r.dateOfSacrament, "1950-03-12");
}

TEST(OcrRemoteDataSource, ErrorStatusesAreFinalAndOtherFailuresFallBack) {
  NoModelKeys keys;
  struct Case {
    ScriptedResponse answer;
    int status;  // 0: falls back to the vision engine, which without a key says what is missing
    const char *detail;
    // The expected code is text even where the server sent a number: the second case answers 7 and
    // the exception has to carry "7".
    std::optional<QString> code;
  };
  std::vector<Case> cases = {
      {ScriptedResponse::json(422, R"({"detail":"Zły plik","code":"bad_file"})"), 422, "Zły plik", "bad_file"},
      {ScriptedResponse::json(422, R"({"detail":"x","code":7})"), 422, "x", QStringLiteral("7")},
      {ScriptedResponse::json(500, "<html>oops</html>"), 500, "HTTP 500", std::nullopt},
      {ScriptedResponse::json(200, "not json"), 0, nullptr, std::nullopt},
      {ScriptedResponse::json(200, R"({"raw_ocr":{},"extraction":{"records":5}})"), 0, nullptr, std::nullopt},
  };
  // Makes the third case an HTML error page. There is no JSON detail to take from it, so the
  // message is built from the status as HTTP 500.
  cases[2].answer.contentType = "text/html";
  for (const Case &c : cases) {
    ScriptedHttpServer server([&](const ScriptedRequest &) { return c.answer; });
    OcrRemoteDataSourceImpl client(server.url().toString());
    // A new capture for each case, so a fall-back logged by one case cannot satisfy or break the
    // check of another.
    test::LogCapture log;
    if (c.status) {
      // The exception is caught by hand because its status, detail and code are compared, which
      // EXPECT_THROW cannot do. ADD_FAILURE covers the run in which nothing is thrown.
      try {
        test::await(client.processParishRecord(scanRequest(), {}, "chrzest"));
        ADD_FAILURE() << "expected OcrHttpException " << c.status;
      } catch (const OcrHttpException &e) {
        EXPECT_EQ(e.statusCode, c.status);
        EXPECT_EQ(e.detail, QString::fromUtf8(c.detail));
        EXPECT_EQ(e.code, c.code);
      }
      EXPECT_FALSE(log.contains(QStringLiteral("Fallback")));
    } else {
      // Status 200 with a body that is no JSON, or whose records are a number and not a list,
      // counts as a failed service and not as a final error. The vision engine is tried next, and
      // without keys the call ends in OcrNotConfigured.
      EXPECT_THROW(test::await(client.processParishRecord(scanRequest(), {}, "chrzest")), OcrNotConfigured);
      EXPECT_TRUE(log.contains(QStringLiteral("Fallback do bezpośredniego silnika wizyjnego.")));
    }
  }
}

TEST(OcrRemoteDataSource, VisionModeLimitsAndServiceDescription) {
  NoModelKeys keys;
  // A blank address and plain HTTP to another machine both put the client into vision mode. It
  // then has no server to ping, yet it still describes itself, with three jobs at a time.
  for (const QString &url : {QStringLiteral("  "), QStringLiteral("http://ocr.sarvel.app/v2")}) {
    OcrRemoteDataSourceImpl vision(url);
    EXPECT_TRUE(vision.isVisionMode()) << url.toStdString();
    EXPECT_FALSE(test::await(vision.ping()));
    EXPECT_EQ(OcrServiceInfo::fromJson(test::await(vision.getServiceInfo())).maxConcurrentJobs, 3);
  }
  OcrRemoteDataSourceImpl any(QStringLiteral("http://127.0.0.1:9"));
  OcrRequest big = scanRequest();
  // One byte above the limit is the smallest upload that must be refused. The error is the one for
  // size and not for a failed connection, so the length is checked before the address matters.
  big.bytes = QByteArray(OcrRemoteDataSourceImpl::kMaxUploadBytes + 1, 'x');
  EXPECT_THROW(test::await(any.processParishRecord(big, {}, "chrzest")), OcrUploadTooLarge);

  // Only the health path answers 200. The ping therefore succeeds while the service description
  // fails, which shows that the two use different paths.
  ScriptedHttpServer missing([](const ScriptedRequest &r) {
    return r.path == "/health" ? ScriptedResponse::json(200, "{}") : ScriptedResponse::json(404, "{}");
  });
  OcrRemoteDataSourceImpl server(missing.url().toString());
  EXPECT_TRUE(test::await(server.ping()));
  try {
    test::await(server.getServiceInfo());
    ADD_FAILURE() << "expected 404";
  } catch (const OcrHttpException &e) {
    // The body is valid JSON but has no detail, so the text is again made from the status.
    EXPECT_EQ(e.detail, "HTTP 404");
  }
}

TEST(OcrEndpointResolver, SavedAddressesAndTheLocalProbe) {
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  const QString cloud = QLatin1String(OcrRemoteDataSourceImpl::kDefaultCloudUrl);
  // These three variables are the controls of the local server. Its handler holds references to
  // them, so a change takes effect from the next request; they are declared before the server so
  // that they outlive it.
  int health = 200;
  int delayMs = 0;
  QByteArray info = R"({"service":"sarvel-ocr","backend":"tesseract"})";
  ScriptedHttpServer local([&](const ScriptedRequest &r) {
    // The health setting affects only the health path, and the info path keeps answering 200. Each
    // check can therefore be made to fail on its own, while the delay applies to both.
    ScriptedResponse a = ScriptedResponse::json(r.path == "/health" ? health : 200, r.path == "/info" ? info : "{}");
    a.delayMs = delayMs;
    return a;
  });
  const QString localUrl = local.url().toString();
  // Builds a new resolver for each call, so no earlier result can be remembered. The last argument
  // is the probe's time limit in milliseconds.
  const auto resolve = [&] { return test::await(OcrEndpointResolver(prefs, cloud, localUrl, 650).resolveWithProbe()); };

  EXPECT_EQ(resolve(), localUrl);
  prefs->setValue(QStringLiteral("ocr_service_url"), QStringLiteral("  https://ocr.parafia.pl  "));
  // The number of requests is noted before resolving, so that an unchanged number proves the saved
  // address was used without contacting the local server.
  const auto before = local.requests().size();
  EXPECT_EQ(resolve(), "https://ocr.parafia.pl");
  EXPECT_EQ(local.requests().size(), before) << "a saved address is not probed";
  prefs->setValue(QStringLiteral("ocr_service_url"), QStringLiteral("http://192.168.1.20:8080"));
  EXPECT_EQ(resolve(), cloud) << "plain HTTP to another machine falls to vision mode";
  // Plain HTTP is accepted for the machine itself, because the scan does not leave it. The address
  // is returned as saved.
  prefs->setValue(QStringLiteral("ocr_service_url"), QStringLiteral("http://127.0.0.1:8081"));
  EXPECT_EQ(resolve(), "http://127.0.0.1:8081");
  // An entry of spaces only counts as no saved address, so the probe decides again. The remaining
  // steps depend on this, since a saved address would skip the probe.
  prefs->setValue(QStringLiteral("ocr_service_url"), QStringLiteral("   "));
  EXPECT_EQ(resolve(), localUrl);

  info = R"({"service":"something-else"})";
  EXPECT_EQ(resolve(), cloud) << "a server that does not name the service is not trusted";
  // The service name is put right before the health status is broken, and the status before the
  // delay is added, so each step has a single cause of failure. The name alone is enough; the
  // backend field is not required.
  info = R"({"service":"sarvel-ocr"})";
  health = 503;
  EXPECT_EQ(resolve(), cloud);
  health = 200;
  // 700 ms exceeds the limit of 650 ms, so a healthy server that answers late is treated like an
  // absent one.
  delayMs = 700;
  EXPECT_EQ(resolve(), cloud) << "the probe waits 650 ms";
}

// The launcher starts the local OCR server on another port and names it in
// the environment; the resolver the application builds looks there.
TEST(OcrEndpointResolver, TheLocalServerIsLookedForWhereTheEnvironmentSays) {
  auto prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  const QString cloud = QLatin1String(OcrRemoteDataSourceImpl::kDefaultCloudUrl);
  // Both answers of the conditional are spelled as QByteArray, because two string literals of
  // different lengths would give it a different type.
  ScriptedHttpServer moved([](const ScriptedRequest &r) {
    return ScriptedResponse::json(200, r.path == "/info" ? QByteArray(R"({"service":"sarvel-ocr"})") : QByteArray("{}"));
  });
  const QString movedUrl = moved.url().toString();
  {
    // The spaces around the address and the slash after it have to be removed, since the result is
    // compared with the bare address.
    test::EnvironmentOverride env({{"SARVEL_LOCAL_OCR_URL", QStringLiteral(" %1/ ").arg(movedUrl)}});
    // This resolver is built without a local address or a time limit, so it takes the address from
    // the environment.
    EXPECT_EQ(test::await(OcrEndpointResolver(prefs, cloud).resolveWithProbe()), movedUrl);
    EXPECT_FALSE(moved.requests().isEmpty()) << "probed where the launcher said";
  }
  // Pairs the value of the variable with the address that must result. Blank values and plain HTTP
  // to another machine give the default port of this machine, while another port on localhost is
  // taken as written.
  const std::pair<const char *, const char *> cases[] = {
      {"", "http://127.0.0.1:8080"},
      {"   ", "http://127.0.0.1:8080"},
      {"http://192.168.1.20:8090", "http://127.0.0.1:8080"},  // scans in the clear to another machine: no
      {"http://localhost:8091", "http://localhost:8091"},
  };
  for (const auto &[value, expected] : cases) {
    test::EnvironmentOverride env({{"SARVEL_LOCAL_OCR_URL", QString::fromLatin1(value)}});
    EXPECT_EQ(OcrEndpointResolver::localUrlFromEnvironment(), QLatin1String(expected)) << value;
  }
}

class VisionEngineTest : public ::testing::Test {
 protected:
  VisionEngineTest() : standIn(QString::fromLatin1(kKey), QStringLiteral("sk-or-scan")) {
    // The member that clears the keys is constructed before this body runs, so the Gemini key set
    // here stays. With OpenRouter left without a key, the tests begin with the Gemini models
    // alone.
    qputenv("GEMINI_API_KEY", kKey);
    qunsetenv("OPENROUTER_API_KEY");
    LanguageModelClient::setServiceAddresses(standIn.url(), standIn.url());
    // Both deadlines are cut to 400 ms, so a model scripted to hang costs a fraction of a second.
    DirectVisionOcrEngine::setDeadlinesForTests(400, 400);
  }
  ~VisionEngineTest() override {
    qunsetenv("GEMINI_API_KEY");
    qunsetenv("OPENROUTER_API_KEY");
    LanguageModelClient::setServiceAddresses({}, {});
    DirectVisionOcrEngine::setDeadlinesForTests(0, 0);
  }
  // Builds a new engine and client for each call, so the keys can be exchanged in the environment
  // between two calls of one test.
  ProcessParishRecordResponseDto recognise(ParishOcrContext context = {}) {
    DirectVisionOcrEngine engine(std::make_shared<LanguageModelClient>());
    return test::await(engine.processParishRecord(scanRequest(), context, QStringLiteral("chrzest")));
  }
  NoModelKeys clean;
  ModelServiceStandIn standIn;
};

TEST_F(VisionEngineTest, TimedOutAndFailingModelsGiveWayToASalvagedAnswer) {
  test::LogCapture log;
  // Three models, three outcomes: the first never answers, the second refuses with 429, the third
  // replies. The engine has to move on after both kinds of failure, so at least three requests are
  // seen.
  standIn.script(QStringLiteral("gemini-2.5-flash"), {Step::hang()});
  standIn.script(QStringLiteral("gemini-3.8-flash"), {Step::error(429)});
  // The JSON stands between two sentences of prose, and its list holds one record and a stray
  // number. The object has to be cut out of the text and the number dropped, which leaves one
  // record.
  standIn.script(QStringLiteral("gemini-flash-latest"),
                 {Step::reply(QStringLiteral("Oto odczyt:\n{\"raw_text\":\"Akt 7\",\"records\":[{\"first_name\":\"Zofia\","
                                             "\"last_name\":\"Nowak\",\"act_number\":\"Nr 7/1950\"},3]}\nKoniec."))});
  ParishOcrContext context;
  // No model returns a parish, so the p9 found on the record later can come only from this
  // context.
  context.parishId = QStringLiteral("p9");
  const auto response = recognise(context);
  EXPECT_TRUE(standIn.problems().isEmpty()) << standIn.problems().join(QStringLiteral("; ")).toStdString();
  ASSERT_EQ(response.extraction.records.size(), 1u);
  EXPECT_EQ(response.rawOcr.text, "Akt 7");
  EXPECT_EQ(response.extraction.records[0].actNumber, "7/1950");
  EXPECT_EQ(response.extraction.records[0].parishId, "p9");
  ASSERT_GE(standIn.seen().size(), 3);
  const Json body = json::parse(standIn.seen().front().request.body);
  // The prompt travels in the message itself, as the first part, and the picture follows it as the
  // second.
  EXPECT_FALSE(body.contains("system_instruction"));
  EXPECT_EQ(body["contents"][0]["parts"][1]["inlineData"]["mimeType"], "image/png");
  EXPECT_EQ(body["generationConfig"]["temperature"], 0.1);
  EXPECT_TRUE(log.contains(QStringLiteral("DirectVisionOcrEngine: model gemini-2.5-flash nie powiódł się: time-out")));
  EXPECT_TRUE(log.contains(QStringLiteral("zwrócił kod HTTP 429")));
  // Each captured line is searched, the failure reports included, because an error text that
  // quoted the request could carry the key into the log.
  for (const QString &line : log.lines()) EXPECT_FALSE(line.contains(QLatin1String(kKey))) << line.toStdString();
}

TEST_F(VisionEngineTest, ProseWithoutJsonGoesToTheSegmenterAndOpenRouterFollowsGemini) {
  // The reply is a sentence with no JSON in it. The engine passes the text to the segmenter, which
  // still finds the first name and turns 12.03.1950 into 1950-03-12.
  standIn.script(QStringLiteral("gemini-2.5-flash"),
                 {Step::reply(QStringLiteral("Akt 3 Ochrzczono dziecię: Jan Kowalski dnia 12.03.1950 ojciec Piotr Kowalski"))});
  ParishOcrContext single;
  single.singleRecordMode = true;
  single.maxRecords = 1;
  auto response = recognise(single);
  ASSERT_EQ(response.extraction.records.size(), 1u);
  EXPECT_EQ(response.extraction.records[0].firstName, "Jan");
  EXPECT_EQ(response.extraction.records[0].dateOfSacrament, "1950-03-12");

  // Exchanging the keys in the environment is enough to change the service, since the next call
  // builds its engine anew.
  qunsetenv("GEMINI_API_KEY");
  qputenv("OPENROUTER_API_KEY", "sk-or-scan");
  // A well-formed answer whose message has no content. Unlike a time-out or an error status it is
  // taken as a result, so no other model is asked and the count of requests rises by exactly one.
  standIn.script(QStringLiteral("nvidia/nemotron-3.5-super-vl:free"),
                 {Step::body(R"({"choices":[{"message":{"role":"assistant"}}]})")});
  const auto before = standIn.seen().size();
  response = recognise();
  EXPECT_TRUE(response.extraction.records.empty()) << "a choice without content ends the recognition";
  EXPECT_EQ(standIn.seen().size(), before + 1);
  const auto &sent = standIn.seen().back();
  EXPECT_EQ(sent.request.header("X-Title"), "Sarvel Parish Engine");
  const Json body = json::parse(sent.request.body);
  // This service receives the picture as a data address inside the message, not as the separate
  // inline field that Gemini takes.
  EXPECT_TRUE(body["messages"][0]["content"][1]["image_url"]["url"].get<QString>().startsWith("data:image/png;base64,"));
  EXPECT_EQ(body["response_format"]["type"], "json_object");
}

TEST(VisionEngineParts, ModelListsMimeTypesAndNoKeys) {
  NoModelKeys clean;
  // A generic type gives way to the file's extension, whatever its case. An empty type with an
  // extension that is not recognised becomes JPEG. A type that names a picture is returned
  // untouched, even with a capital, a trailing space and a file name that disagrees.
  EXPECT_EQ(DirectVisionOcrEngine::normalizeMimeType("application/octet-stream", "SKAN.PNG"), "image/png");
  EXPECT_EQ(DirectVisionOcrEngine::normalizeMimeType("", "skan.tiff"), "image/jpeg");
  EXPECT_EQ(DirectVisionOcrEngine::normalizeMimeType("Image/PNG ", "a.pdf"), "Image/PNG ");
  EXPECT_EQ(DirectVisionOcrEngine::geminiModels().size(), 5);
  EXPECT_FALSE(DirectVisionOcrEngine::openRouterModels().join(QLatin1Char(' ')).contains(QLatin1String("lightning")));
  ParishOcrContext page;
  EXPECT_TRUE(DirectVisionOcrEngine::buildVisionPrompt("slub", page).contains(QStringLiteral("Liber Matrimoniorum")));
  page.knownPriests = {QStringLiteral("ks. Jan Malinowski")};
  EXPECT_TRUE(DirectVisionOcrEngine::buildVisionPrompt("chrzest", page).contains(QStringLiteral("ks. Jan Malinowski")));
}

// The prompt whole, line by line where the lines are fixed: the baptism block
// by its field lines, the page and form modes, the language's directives and
// the closing rules.
TEST(VisionEngineParts, ThePromptHasEveryBlockItsRegisterAndLanguageAsk) {
  ParishOcrContext page;
  page.languageCode = QStringLiteral("pl");
  // A name of spaces only must not produce a line of its own. Of the two towns set below, the one
  // from the address is expected in the prompt.
  page.parishName = QStringLiteral("  ");
  page.addressCity = QStringLiteral("Kraków");
  page.city = QStringLiteral("Tarnów");
  // The prompt is cut into lines so that each expected line is compared whole; a search in the
  // full text would also accept a fragment. The capital in Chrzest checks that the baptism block
  // is chosen without regard to case, while the word is printed as given.
  const QStringList lines = DirectVisionOcrEngine::buildVisionPrompt("Chrzest", page).split(QLatin1Char('\n'));
  const QStringList expectedInOrder = {
      QStringLiteral("Jesteś ekspertem kancelarii parafialnej i archiwistyki kościelnej."),
      QStringLiteral("TYP REJESTRU: Chrzest"),
      QStringLiteral("- WYBRANY JĘZYK KARTOTEKI: PL"),
      QStringLiteral("- MIEJSCOWOŚĆ PARAFII: Kraków"),
      QStringLiteral("- CHRZEST (Liber Baptisatorum):"),
      QStringLiteral("  * date_of_sacrament: data chrztu w formacie YYYY-MM-DD."),
      QStringLiteral("  * date_of_birth: data urodzenia dziecka w formacie YYYY-MM-DD."),
      QStringLiteral("ZWRÓĆ WYŁĄCZNIE CZYSTY JSON zgodny z poniższym schematem:"),
      QStringLiteral("      \"sacrament_type\": \"Chrzest\","),
      QStringLiteral("      \"confidence\": 0.95"),
      QStringLiteral("ZASADY:"),
      QStringLiteral("JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK POLSKI (POLSKI)"),
      QStringLiteral("5. SKRÓTY DUSZPASTERSKIE I KANCELARYJNE:"),
      QStringLiteral("ŚCIŚŁA DYREKTYWA PRZECIWKO POMYŁKOM WIELOJĘZYCZNYM:"),
      QStringLiteral("- TRYB WIDOKU KARTOTEKI (ROZKŁADÓWKA A3 = 2x A4 LUB STRONA KSIĘGI):"),
      QStringLiteral("  * Twoim zadaniem jest odczytanie DO 8 WPISÓW ze skanu/zdjęcia."),
      QStringLiteral("  * Zachowaj kolejność wierszy od góry do dołu."),
      QStringLiteral("DATY: Daty zapisuj w formacie YYYY-MM-DD (np. 1985-04-12). Jeśli znany jest tylko rok, zapisz YYYY-01-01."),
      QStringLiteral("Odpowiedz wyłącznie poprawnym obiektem JSON. Żadnych wstępów ani komentarzy markdown poza blokiem JSON."),
  };
  qsizetype at = 0;
  for (const QString &line : expectedInOrder) {
    // The search starts behind the previous hit, so a line in the wrong place is reported as
    // missing. When a line is not found the position stays, and the lines after it are still
    // checked properly.
    const qsizetype found = lines.indexOf(line, at);
    EXPECT_GE(found, 0) << line.toStdString();
    if (found >= 0) at = found + 1;
  }
  EXPECT_FALSE(lines.join(QLatin1Char('\n')).contains(QStringLiteral("PARAFIA DOCELOWA"))) << "a blank parish name";
  // Splitting text that ends in a line feed leaves an empty last element.
  EXPECT_TRUE(lines.last().isEmpty()) << "the prompt ends with a line feed";

  // A limit of one record is enough to switch from the page mode to the form mode; the single
  // record flag is not set here.
  page.maxRecords = 1;
  page.languageCode = QStringLiteral("EN");
  // This spelling has no block of its own, so the general register instructions are used. In the
  // same way a language without directives, such as de below, gets the Polish ones.
  const QString single = DirectVisionOcrEngine::buildVisionPrompt("malzenstwo", page);
  EXPECT_TRUE(single.contains(QStringLiteral("\n- TRYB FORMULARZA (POJEDYNCZY WPIS):\n")));
  EXPECT_TRUE(single.contains(QStringLiteral("\n- Rejestr ogólny: dopasuj kolumny do pól:")));
  EXPECT_TRUE(single.contains(QStringLiteral("\nJĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK ANGIELSKI (ENGLISH)\n")));
  EXPECT_TRUE(single.contains(QStringLiteral("spójne z wybranym językiem (EN).")));
  EXPECT_TRUE(DirectVisionOcrEngine::buildLanguageDirectives("de").startsWith(QStringLiteral("JĘZYK DOKUMENTU I ZASADY PISOWNI: JĘZYK POLSKI")));
}

TEST(VisionEngineParts, WithoutKeysNoModelIsAsked) {
  NoModelKeys clean;

  ModelServiceStandIn idle(QStringLiteral("k"), QStringLiteral("k"));
  LanguageModelClient::setServiceAddresses(idle.url(), idle.url());
  DirectVisionOcrEngine engine(std::make_shared<LanguageModelClient>());
  const auto response = test::await(engine.processParishRecord(scanRequest(), {}, "chrzest"));
  LanguageModelClient::setServiceAddresses({}, {});
  // Asked directly, the engine answers with an empty result and throws nothing. The
  // OcrNotConfigured seen in the client tests appears when the call goes through the remote data
  // source.
  EXPECT_TRUE(response.extraction.records.empty());
  EXPECT_TRUE(idle.seen().isEmpty()) << "no keys, no traffic";
}

// The finished stage of a recognition reads whole in Polish ("Ukończono"
// with its "ń") and in the interface language.
TEST(OcrProcessStage, TheFinishedStageReadsInTheInterfaceLanguage) {
  NoModelKeys keys;
  ScriptedHttpServer server([](const ScriptedRequest &) { return ScriptedResponse::json(200, kServerAnswer); });
  const QString url = server.url().toString();
  for (const char *lang : {"pl", "en"}) {
    SCOPED_TRACE(lang);
    // The language has to be in place before the recognition runs, because the stage is stored as
    // finished text and not translated when it is read.
    AppLocalizations::install(lookupAppLocalizations(QString::fromLatin1(lang)));
    // The same address serves as the cloud and as the local one. The server returns the
    // recognition answer on each path, so it never names itself to the probe, but either choice of
    // the resolver still leads to it.
    platform::state::ProviderContainer c({ocrEndpointResolverProvider.overrideWithValue(std::make_shared<OcrEndpointResolver>(
        std::make_shared<platform::storage::InMemoryPreferences>(), url, url, 650))});
    auto &process = c.notifier(parishRecordProcessNotifierProvider);
    test::await(process.process(scanRequest(), QStringLiteral("zgon"), ParishOcrContext{}));
    const ParishRecordProcessState state = c.read(parishRecordProcessNotifierProvider);
    // The message after the check is evaluated only when the check fails, and then the error has a
    // value, so reading it is allowed.
    ASSERT_FALSE(state.error.has_value()) << state.error->toStdString();
    EXPECT_EQ(state.stage, QLatin1String(lang) == QLatin1String("pl") ? QStringLiteral("Ukończono") : QStringLiteral("Done"));
  }
  // The installed texts are global to the process and would otherwise stay English for the tests
  // that follow.
  AppLocalizations::install(nullptr);
}

}  // namespace
}  // namespace sarvel
