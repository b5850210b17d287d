/*
 * Runs the rules on the cleaned text at once, then lets language models refine the result in the
 * background. parseDictationTwoPhase puts the rules' map, the request and the remaining callbacks
 * into a ParseRun, hands out the instant map synchronously and only then starts the key lookup.
 * From there startPhase moves the run through the models until finish delivers one map.
 * parseInstant takes the same cleaning and rule steps without a run.
 */
#include "features/dictation/domain/dictation_parser_service.h"

#include <memory>

#include "core/config/environment.h"
#include "features/dictation/data/dictation_model_client.h"
#include "features/dictation/data/language_model_dictation_client.h"
#include "features/dictation/domain/multilang_speech_sanitizer.h"
#include "features/language_model/data/language_model_client.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// Limit for one model, not the whole parse: if both time out, the final map comes about 16 s after
// the key lookup. The log text in startPhase spells out 8 s, so change both together.
constexpr qint64 kModelPhaseMs = 8000;

std::shared_ptr<DictationModelClient> &modelClientSlot() {
  // The shared language-model client unless a test installed another.
  static std::shared_ptr<DictationModelClient> client = std::make_shared<LanguageModelDictationClient>();
  return client;
}

// One parse in flight: the model phases answer into it; a phase whose
// limit passed, or a parse that already ended, drops what arrives.
struct ParseRun : std::enable_shared_from_this<ParseRun> {
  DictationFields rules;
  QStringList corrections;
  DictationModelRequest request;
  DictationParserService::FieldsCallback onFinal;
  std::function<void(DictationParseResult)> onDone;
  std::shared_ptr<DictationModelClient> client;
  ModelServiceKeys keys;
  int phase = 0;  // 0 Gemini, 1 OpenRouter, 2 finished
  // Number of the latest model request; answers and timeouts carry the value they started with and
  // are ignored once it differs.
  std::uint64_t phaseToken = 0;
  platform::system::Timer limit;

  // Sets phase 2 first, so an answer arriving during or after the callbacks fails the phase check.
  // The corrections are inserted again because a merged model map could have replaced them.
  void finish(DictationFields map) {
    phase = 2;
    limit.stop();
    map.insert(DictationFormBinder::kExplicitCorrections, corrections);
    auto final = std::move(onFinal);
    auto done = std::move(onDone);
    if (final) final(map);
    if (done) done(DictationParseResult{});
  }

  // Phases only go up, and a missing key costs no waiting: with just an OpenRouter key,
  // startPhase(0) calls startPhase(1) before a timer or token is touched. With neither key, the
  // rules' map is final.
  void startPhase(int which) {
    phase = which;
    if (which >= 2 || !client) return finish(rules);
    const bool gemini = which == 0;
    const QString key = gemini ? keys.gemini : keys.openRouter;
    if (key.isEmpty()) return startPhase(which + 1);
    DictationModelRequest r = request;
    r.key = key;
    r.model = gemini ? Environment::geminiModel() : Environment::openRouterModel();
    const std::uint64_t token = ++phaseToken;
    // The timer belongs to the run, so a strong pointer in its callback would make the run own
    // itself.
    std::weak_ptr<ParseRun> weak = shared_from_this();
    const QString name = gemini ? QStringLiteral("Gemini") : QStringLiteral("OpenRouter");
    limit.startSingleShot(kModelPhaseMs, [weak, token, which, name] {
      auto self = weak.lock();
      if (!self || self->phase != which || self->phaseToken != token) return;
      platform::system::printLine(QStringLiteral("[DictationParser] ") + name +
                                  QStringLiteral(" Faza 2 próba nieudana: przekroczono limit 8 s"));
      self->startPhase(which + 1);
    });
    auto answer = [weak, token, which](std::optional<QVariantMap> map) {
      auto self = weak.lock();
      // Late: the phase's limit passed or the parse moved on.
      if (!self || self->phase != which || self->phaseToken != token) return;
      self->limit.stop();
      // An absent or empty answer counts as a failure and leads to the next phase.
      if (map && !map->isEmpty()) return self->finish(DictationParserService::_mergeFields(self->rules, *map));
      self->startPhase(which + 1);
    };
    // Keep the run alive while a model may still answer.
    auto keep = shared_from_this();
    if (gemini) client->callGemini(r, [keep, answer](std::optional<QVariantMap> m) { answer(std::move(m)); });
    else client->callOpenRouter(r, [keep, answer](std::optional<QVariantMap> m) { answer(std::move(m)); });
  }
};

}  // namespace

// Affects parses begun afterwards; a running one keeps the pointer it copied at its start.
void DictationParserService::setModelClient(std::shared_ptr<DictationModelClient> client) {
  modelClientSlot() = std::move(client);
}

std::shared_ptr<DictationModelClient> DictationParserService::modelClient() { return modelClientSlot(); }

DictationFields DictationParserService::parseInstant(const QString &text, const QString &formType,
                                                    const QString &languageCode) {
  const QString lang = MultiLangSpeechSanitizer::detectLanguage(text, languageCode);
  const QString cleaned = MultiLangSpeechSanitizer::clean(text, lang);
  if (cleaned.trimmed().isEmpty()) return {};
  DictationFields map = _clientSideParse(cleaned, formType, lang);
  map.insert(DictationFormBinder::kExplicitCorrections, detectExplicitCorrections(cleaned));
  return map;
}

void DictationParserService::parseDictationTwoPhase(const QString &text, const QString &formType,
                                                    const QString &languageCode, const QVariantMap &formSnapshot,
                                                    FieldsCallback onInstant, FieldsCallback onFinal,
                                                    std::function<void(DictationParseResult)> onDone) {
  const QString lang = MultiLangSpeechSanitizer::detectLanguage(text, languageCode);
  const QString cleaned = MultiLangSpeechSanitizer::clean(text, lang);
  // With nothing left after cleaning, the callbacks still fire in the usual order before this call
  // returns, and no model is asked.
  if (cleaned.trimmed().isEmpty()) {
    if (onInstant) onInstant({});
    if (onFinal) onFinal({});
    if (onDone) onDone({});
    return;
  }
  auto run = std::make_shared<ParseRun>();
  run->corrections = detectExplicitCorrections(cleaned);
  run->rules = _clientSideParse(cleaned, formType, lang);
  run->rules.insert(DictationFormBinder::kExplicitCorrections, run->corrections);
  run->request = DictationModelRequest{QString(), formSnapshot, lang, QString(), cleaned};
  run->onFinal = std::move(onFinal);
  run->onDone = std::move(onDone);
  run->client = modelClientSlot();
  const DictationFields instant = run->rules;
  if (onInstant) onInstant(instant);
  // The keys by the one lookup (environment, then keychain); the phases start once they are known.
  platform::state::detach([](std::shared_ptr<ParseRun> r) -> QCoro::Task<> {
    // The run is a coroutine parameter rather than a lambda capture, so the coroutine frame owns
    // it across the wait.
    auto looking = ModelServiceKeys::lookup();
    r->keys = co_await looking;
    r->startPhase(0);
  }(run));
}

}  // namespace sarvel
