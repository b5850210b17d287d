/*
 * Answers assistant questions and starts or clears the conversation on the server, with a fallback
 * wherever the network gives nothing. sendMessage tries the model client, then callFunction, then
 * a local answer, and returns from the first step that succeeds; startSession and
 * clearServerHistory share callFunction but end in a local session or false.
 * platform::state::attempt turns a thrown exception into an outcome value, which lets a step log
 * its failure and go on. signedIn must be checked before callFunction, which uses backend_ without
 * a null test.
 */
#include "features/agent/data/agent_service.h"

#include <QDebug>
#include <cmath>

#include "core/config/environment.h"
#include "core/composition/shell_hooks.h"
#include "features/monitoring/data/monitoring_service.h"
#include "platform/backend/backend_error.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

void agentTrack(const char *name, Json properties) {
  if (const auto &track = shellHooks().trackEvent) track(QString::fromLatin1(name), properties);
}

void agentWarning(const QString &error, const char *reason, const QString &sessionId) {
  Json extras = Json::object();
  extras["session_id"] = sessionId;
  MonitoringService::instance().captureException(error, QString::fromLatin1(reason), QString(), extras,
                                                 QStringLiteral("warning"));
}

// Rethrows the stored exception to regain its type. AgentException derives from
// std::runtime_error, so its handler has to stand before the std::exception one or it would not be
// reached. The pointer must not be null, because rethrow_exception requires a real exception.
QString errorText(const std::exception_ptr &e) {
  try {
    std::rethrow_exception(e);
  } catch (const AgentException &a) {
    return a.toString();
  } catch (const std::exception &x) {
    return QString::fromUtf8(x.what());
  } catch (...) {
    return QStringLiteral("unknown error");
  }
}

}  // namespace

// The base class is built before the members, so the what() text is composed while error and code
// are still whole; the moves into error_ and code_ come after it.
AgentException::AgentException(QString error, QString code, std::optional<int> retryAfterSeconds)
    : std::runtime_error(("AgentException(" + code + "): " + error).toStdString()),
      error_(std::move(error)),
      code_(std::move(code)),
      retryAfter_(retryAfterSeconds) {}

QString AgentException::toString() const { return QStringLiteral("AgentException(") + code_ + QStringLiteral("): ") + error_; }

// Chooses a translated sentence by code alone. A code with no branch here shows error_, the text
// of the reply, as it came.
QString AgentException::displayMessage() const {
  const QString &c = code_;
  // The seconds appear only when the reply carried them: a retryAfter_ of 30 ends the sentence
  // with "za 30s."
  if (c == QLatin1String("RATE_LIMIT"))
    return retryAfter_ ? QCoreApplication::translate("AgentService", "Zbyt wiele zapytań. Spróbuj ponownie za %1s.").arg(*retryAfter_)
                       : QCoreApplication::translate("AgentService", "Zbyt wiele zapytań. Spróbuj za chwilę.");
  if (c == QLatin1String("SESSION_RATE_LIMIT"))
    return QCoreApplication::translate("AgentService", "Ta sesja wykorzystała limit. Otwórz nową rozmowę lub poczekaj chwilę.");
  if (c == QLatin1String("UNAUTHORIZED")) return QCoreApplication::translate("AgentService", "Sesja wygasła. Zaloguj się ponownie.");
  if (c == QLatin1String("FORBIDDEN") || c == QLatin1String("INSUFFICIENT_ROLE"))
    return QCoreApplication::translate("AgentService", "Brak uprawnień do korzystania z asystenta kancelarii.");
  if (c == QLatin1String("INVALID_SESSION")) return QCoreApplication::translate("AgentService", "Sesja asystenta wygasła. Otwórz ponownie czat.");
  if (c == QLatin1String("NETWORK_ERROR") || c == QLatin1String("FunctionsFetchError") ||
      c == QLatin1String("FunctionsRelayError"))
    return QCoreApplication::translate("AgentService", "Brak połączenia z serwerem. Sprawdź internet.");
  if (c == QLatin1String("TIMEOUT"))
    return QCoreApplication::translate("AgentService", "Asystent nie odpowiedział w oczekiwanym czasie. Spróbuj ponownie.");
  if (c == QLatin1String("TARGET_NOT_FOUND")) return QCoreApplication::translate("AgentService", "Nie znaleziono rekordu, który agent chce zmodyfikować.");
  if (c == QLatin1String("TOKEN_USED") || c == QLatin1String("TOKEN_EXPIRED") || c == QLatin1String("EXPIRED"))
    return QCoreApplication::translate("AgentService", "Token potwierdzenia wygasł. Spróbuj ponownie.");
  if (c == QLatin1String("INVALID_TOKEN")) return QCoreApplication::translate("AgentService", "Nieprawidłowy token potwierdzenia.");
  if (c == QLatin1String("EXECUTION_FAILED")) return QCoreApplication::translate("AgentService", "Nie udało się wykonać akcji. Sprawdź uprawnienia.");
  return error_;
}

// Either pointer may be null. Without llm the model step is skipped, and without backend signedIn
// gives false, so with neither sendMessage goes straight to the local answer.
AgentService::AgentService(std::shared_ptr<platform::backend::SupabaseClient> backend,
                           std::shared_ptr<AssistantLlmService> llm, AgentServiceLimits limits)
    : backend_(std::move(backend)), llm_(std::move(llm)), limits_(limits) {}

// The mere presence of the key decides: a reply whose error is null still throws, with the text
// "Unknown error". Data that is not an object, or lacks the key, is returned unchanged.
Json AgentService::unwrapResponse(const Json &data) {
  if (data.is_object() && data.contains("error")) {
    const Json &e = data["error"];
    std::optional<int> retry;
    // A fraction is cut, so 12.9 gives 12, and a value that is not a number leaves retry unset.
    if (const auto it = data.find("retry_after_seconds"); it != data.end() && it->is_number())
      retry = int(std::trunc(it->get<double>()));
    // An error that is neither null nor a string is dumped as JSON, so structured details survive
    // in the text. A missing or null code becomes UNKNOWN, for which displayMessage has no branch.
    throw AgentException(e.is_null() ? QStringLiteral("Unknown error") : e.is_string() ? e.get<QString>() : json::dump(e),
                         data.contains("code") && !data["code"].is_null() ? json::stringOr(data, "code")
                                                                          : QStringLiteral("UNKNOWN"),
                         retry);
  }
  return data;
}

bool AgentService::signedIn() const { return backend_ && backend_->auth().currentSession().has_value(); }

QCoro::Task<Json> AgentService::callFunction(QString name, Json body, int timeoutMs) {
  // This copy lives in the coroutine frame and keeps the client alive while the request is
  // pending.
  auto backend = backend_;
  try {
    auto calling = backend->functions().invoke(name, body, timeoutMs);
    const platform::backend::FunctionResponse response = co_await calling;
    co_return unwrapResponse(response.data);
  } catch (const platform::backend::FunctionsError &e) {
    // An error status carries the function's own error body.
    const Json data = e.body();
    // unwrapResponse tests the same condition and therefore throws here, replacing the transport
    // error: a body with an error and the code FORBIDDEN reaches the caller as an AgentException
    // with that code. Any other body lets the original FunctionsError through.
    if (data.is_object() && data.contains("error")) unwrapResponse(data);
    throw;
  }
}

AgentSession AgentService::localSession() const {
  AgentSession s;
  QString model = Environment::geminiModel();
  if (model.isEmpty()) model = Environment::openRouterModel();
  if (model.isEmpty()) model = QStringLiteral("Google Gemini Flash");
  const QDateTime now = platform::system::nowUtc();
  s.id = QStringLiteral("session-%1").arg(now.toMSecsSinceEpoch());
  // Informational only: records are always written in the office's current parish.
  s.parishId = QStringLiteral("parish-active");
  s.userId = QStringLiteral("user-active");
  // Someone can be signed in and still get a local session, when the server call failed; the real
  // user id then replaces the fixed one.
  if (backend_ && backend_->auth().currentSession()) s.userId = backend_->auth().currentSession()->user.id;
  s.role = QStringLiteral("priest");
  s.status = QStringLiteral("active");
  s.startedAt = now.toLocalTime();
  s.lastActivityAt = s.startedAt;
  s.model = model;
  s.config.maxMessagesInContext = 20;
  s.config.availableTools = {QStringLiteral("canonical_kpk_search"), QStringLiteral("latin_glossary"),
                             QStringLiteral("pastoral_generator"), QStringLiteral("registry_navigation"),
                             QStringLiteral("document_issuer")};
  s.config.llmModel = model;
  s.config.costEstimatePerMessage = 0.0001;
  s.realtimeChannels = {QStringLiteral("local:agent"), QStringLiteral("local:action"), QStringLiteral("local:log")};
  return s;
}

QCoro::Task<bool> AgentService::clearServerHistory() {
  if (!signedIn()) co_return false;
  auto calling = platform::state::attempt([this]() -> QCoro::Task<Json> {
    return callFunction(QStringLiteral("agent-clear-history"), Json::object(), limits_.edgeMessageMs);
  });
  auto outcome = co_await calling;
  if (!outcome.ok()) {
    qDebug().noquote() << "AgentService.clearServerHistory failed:" << errorText(outcome.error());
    co_return false;
  }
  // Only the key's presence counts as confirmation: deleted_messages of 0 gives true, while a
  // successful reply without the key gives false.
  co_return outcome.value().is_object() && outcome.value().contains("deleted_messages");
}

QCoro::Task<AgentSession> AgentService::startSession() {
  if (signedIn()) {
    auto calling = platform::state::attempt([this]() -> QCoro::Task<Json> {
      return callFunction(QStringLiteral("agent-session-start"), Json::object(), limits_.sessionStartMs);
    });
    auto outcome = co_await calling;
    if (outcome.ok()) {
      // fromJson runs outside attempt, so a reply of the wrong shape needs its own handler; it
      // then falls through to localSession like a failed call.
      try {
        co_return AgentSession::fromJson(outcome.value());
      } catch (const std::exception &e) {
        qDebug().noquote() << "AgentService.startSession cloud function failed:" << e.what();
      }
    } else {
      qDebug().noquote() << "AgentService.startSession cloud function failed:" << errorText(outcome.error());
    }
  }
  co_return localSession();
}

// The service must outlive the returned task, since signedIn, limits_ and engine_ are read after
// earlier awaits.
QCoro::Task<AgentResponse> AgentService::sendMessage(QString message, Json context, std::vector<AgentMessage> history,
                                                     QString sessionId, std::optional<AgentResponse> recordAnswer) {
  // is_object is tested first because value() throws on JSON that is not an object. Passing
  // recordAnswer alone also marks a record question.
  const bool recordQuestion = (context.is_object() && context.value("recordQuestion", false)) || recordAnswer.has_value();
  // This crumb and the event below carry the length of the message, not its text. The length
  // counts UTF-16 units.
  Json crumb = Json::object();
  crumb["session_id"] = sessionId;
  crumb["chars"] = message.size();
  crumb["history_count"] = history.size();
  if (const auto &breadcrumb = shellHooks().breadcrumb)
    breadcrumb(QStringLiteral("assistant.query"), QStringLiteral("Inteligentny Asystent: Zapytanie użytkownika"), crumb);
  Json sent = Json::object();
  sent["session_id"] = sessionId;
  sent["chars"] = message.size();
  agentTrack("assistant_query_sent", sent);

  // A model has none of the parish's rows, so it never answers about them.
  if (llm_ && !recordQuestion) {
    auto asking = platform::state::attempt(
        [llm = llm_, context, history, message]() -> QCoro::Task<AgentResponse> {
          return llm->generateResponse(context, history, message);
        });
    auto outcome = co_await asking;
    if (outcome.ok()) {
      Json received = Json::object();
      received["session_id"] = sessionId;
      received["source"] = "direct_llm";
      received["model"] = Environment::geminiModel().isEmpty() ? QStringLiteral("gemini-2.5-flash") : Environment::geminiModel();
      received["has_actions"] = !outcome.value().actions.empty();
      agentTrack("assistant_response_received", received);
      co_return std::move(outcome).value();
    }
    const QString error = errorText(outcome.error());
    qDebug().noquote() << "AgentService: Direct LLM connection notice (" + error +
                              "). Trying Edge Function / Local fallback...";
    agentWarning(error, "AgentService.DirectLLMNotice", sessionId);
  }

  if (signedIn()) {
    Json body = Json::object();
    body["session_id"] = sessionId;
    body["content"] = message;
    // The server answers in the interface language, or hands the question over.
    body["language"] = json::stringOr(context, "languageCode").isEmpty() ? QStringLiteral("pl")
                                                                          : json::stringOr(context, "languageCode");
    auto calling = platform::state::attempt([this, body]() -> QCoro::Task<Json> {
      return callFunction(QStringLiteral("agent-message"), body, limits_.edgeMessageMs);
    });
    auto outcome = co_await calling;
    // Holds why the server gave no usable answer: the outcome's error, or the exception from
    // fromJson when a reply came but could not be read. A good reply returns before this is
    // examined.
    std::exception_ptr failure = outcome.error();
    if (outcome.ok()) {
      try {
        AgentResponse r = AgentResponse::fromJson(outcome.value());
        Json received = Json::object();
        received["session_id"] = sessionId;
        received["source"] = "edge_function";
        agentTrack("assistant_response_received", received);
        co_return r;
      } catch (...) {
        failure = std::current_exception();
      }
    }
    // Only a rethrow shows the exception's type and code. HANDOVER is the one code that leads to
    // the local answer without a warning; other codes and exception types leave handedOver false.
    bool handedOver = false;
    try {
      if (failure) std::rethrow_exception(failure);
    } catch (const AgentException &e) {
      handedOver = e.code() == QLatin1String("HANDOVER");
    } catch (...) {
    }
    // A question the server's rules leave to the built-in ones is no failure.
    if (!handedOver) {
      const QString error = errorText(failure);
      qDebug().noquote() << "AgentService.sendMessage cloud function unavailable (" + error + ") -> using LocalAssistantEngine";
      agentWarning(error, "AgentService.EdgeFunctionFallback", sessionId);
    }
  }

  Json local = Json::object();
  local["session_id"] = sessionId;
  local["source"] = "local_engine";
  agentTrack("assistant_response_received", local);
  // Reached only after the server step was skipped or gave nothing, so an answer from the server
  // takes precedence over the one the caller prepared.
  if (recordAnswer) co_return std::move(*recordAnswer);
  // The schedule's free times that the caller read from the parish's own book.
  std::vector<FreeMassSlot> offered;
  if (const auto it = context.find("freeMassSlots"); it != context.end() && it->is_array())
    for (const Json &slot : *it) {
      const QDate date = QDate::fromString(json::stringOr(slot, "date"), Qt::ISODate);
      const QString time = json::stringOr(slot, "time");
      // A slot is dropped whole when its date is not a real ISO day or its time is empty.
      if (date.isValid() && !time.isEmpty()) offered.push_back({date, time});
    }
  // An empty offered can mean that no array came, that it held nothing or that its slots were
  // dropped. The flag therefore goes to the engine separately, and counts as false when missing.
  co_return engine_.processQuery(message, offered, context.is_object() && context.value("freeMassSlotsRead", false));
}

}  // namespace sarvel
