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

AgentException::AgentException(QString error, QString code, std::optional<int> retryAfterSeconds)
    : std::runtime_error(("AgentException(" + code + "): " + error).toStdString()),
      error_(std::move(error)),
      code_(std::move(code)),
      retryAfter_(retryAfterSeconds) {}

QString AgentException::toString() const { return QStringLiteral("AgentException(") + code_ + QStringLiteral("): ") + error_; }

QString AgentException::displayMessage() const {
  const QString &c = code_;
  if (c == QLatin1String("RATE_LIMIT"))
    return retryAfter_ ? tr4("Zbyt wiele zapytań. Spróbuj ponownie za %1s.", "Too many requests. Try again in %1 s.", "Trop de requêtes. Réessayez dans %1 s.", "Troppe richieste. Riprova tra %1 s.").arg(*retryAfter_)
                       : tr4("Zbyt wiele zapytań. Spróbuj za chwilę.", "Too many requests. Try again in a moment.", "Trop de requêtes. Réessayez dans un instant.", "Troppe richieste. Riprova tra poco.");
  if (c == QLatin1String("SESSION_RATE_LIMIT"))
    return tr4("Ta sesja wykorzystała limit. Otwórz nową rozmowę lub poczekaj chwilę.", "This session has used its limit. Open a new conversation or wait a moment.", "Cette session a atteint sa limite. Ouvrez une nouvelle conversation ou patientez un instant.", "Questa sessione ha esaurito il limite. Apri una nuova conversazione o attendi un momento.");
  if (c == QLatin1String("UNAUTHORIZED")) return tr4("Sesja wygasła. Zaloguj się ponownie.", "The session has expired. Please sign in again.", "La session a expiré. Reconnectez-vous.", "La sessione è scaduta. Accedi di nuovo.");
  if (c == QLatin1String("FORBIDDEN") || c == QLatin1String("INSUFFICIENT_ROLE"))
    return tr4("Brak uprawnień do korzystania z asystenta kancelarii.", "You are not allowed to use the office assistant.", "Vous n'avez pas le droit d'utiliser l'assistant du secrétariat.", "Non hai i permessi per usare l'assistente della segreteria.");
  if (c == QLatin1String("INVALID_SESSION")) return tr4("Sesja asystenta wygasła. Otwórz ponownie czat.", "The assistant session has expired. Open the chat again.", "La session de l'assistant a expiré. Rouvrez la conversation.", "La sessione dell'assistente è scaduta. Riapri la chat.");
  if (c == QLatin1String("NETWORK_ERROR") || c == QLatin1String("FunctionsFetchError") ||
      c == QLatin1String("FunctionsRelayError"))
    return tr4("Brak połączenia z serwerem. Sprawdź internet.", "No connection to the server. Check the internet connection.", "Pas de connexion au serveur. Vérifiez votre connexion Internet.", "Nessuna connessione al server. Controlla la connessione a Internet.");
  if (c == QLatin1String("TIMEOUT"))
    return tr4("Asystent nie odpowiedział w oczekiwanym czasie. Spróbuj ponownie.", "The assistant did not answer in time. Please try again.", "L'assistant n'a pas répondu à temps. Veuillez réessayer.", "L'assistente non ha risposto in tempo. Riprova.");
  if (c == QLatin1String("TARGET_NOT_FOUND")) return tr4("Nie znaleziono rekordu, który agent chce zmodyfikować.", "The record the assistant wants to change was not found.", "L'enregistrement que l'assistant veut modifier est introuvable.", "Il record che l'assistente vuole modificare non è stato trovato.");
  if (c == QLatin1String("TOKEN_USED") || c == QLatin1String("TOKEN_EXPIRED") || c == QLatin1String("EXPIRED"))
    return tr4("Token potwierdzenia wygasł. Spróbuj ponownie.", "The confirmation token has expired. Please try again.", "Le jeton de confirmation a expiré. Veuillez réessayer.", "Il token di conferma è scaduto. Riprova.");
  if (c == QLatin1String("INVALID_TOKEN")) return tr4("Nieprawidłowy token potwierdzenia.", "Invalid confirmation token.", "Jeton de confirmation invalide.", "Token di conferma non valido.");
  if (c == QLatin1String("EXECUTION_FAILED")) return tr4("Nie udało się wykonać akcji. Sprawdź uprawnienia.", "The action could not be carried out. Check the permissions.", "L'action n'a pas pu être exécutée. Vérifiez les autorisations.", "Impossibile eseguire l'azione. Controlla i permessi.");
  return error_;
}

AgentService::AgentService(std::shared_ptr<platform::backend::SupabaseClient> backend,
                           std::shared_ptr<AssistantLlmService> llm, AgentServiceLimits limits)
    : backend_(std::move(backend)), llm_(std::move(llm)), limits_(limits) {}

Json AgentService::unwrapResponse(const Json &data) {
  if (data.is_object() && data.contains("error")) {
    const Json &e = data["error"];
    std::optional<int> retry;
    if (const auto it = data.find("retry_after_seconds"); it != data.end() && it->is_number())
      retry = int(std::trunc(it->get<double>()));
    throw AgentException(e.is_null() ? QStringLiteral("Unknown error") : e.is_string() ? e.get<QString>() : json::dump(e),
                         data.contains("code") && !data["code"].is_null() ? json::stringOr(data, "code")
                                                                          : QStringLiteral("UNKNOWN"),
                         retry);
  }
  return data;
}

bool AgentService::signedIn() const { return backend_ && backend_->auth().currentSession().has_value(); }

QCoro::Task<Json> AgentService::callFunction(QString name, Json body, int timeoutMs) {
  auto backend = backend_;
  try {
    auto calling = backend->functions().invoke(name, body, timeoutMs);
    const platform::backend::FunctionResponse response = co_await calling;
    co_return unwrapResponse(response.data);
  } catch (const platform::backend::FunctionsError &e) {
    // An error status carries the function's own error body.
    const Json data = e.body();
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
  co_return outcome.value().is_object() && outcome.value().contains("deleted_messages");
}

QCoro::Task<AgentSession> AgentService::startSession() {
  if (signedIn()) {
    auto calling = platform::state::attempt([this]() -> QCoro::Task<Json> {
      return callFunction(QStringLiteral("agent-session-start"), Json::object(), limits_.sessionStartMs);
    });
    auto outcome = co_await calling;
    if (outcome.ok()) {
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

QCoro::Task<AgentResponse> AgentService::sendMessage(QString message, Json context, std::vector<AgentMessage> history,
                                                     QString sessionId, std::optional<AgentResponse> recordAnswer) {
  const bool recordQuestion = (context.is_object() && context.value("recordQuestion", false)) || recordAnswer.has_value();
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
  if (recordAnswer) co_return std::move(*recordAnswer);
  // The schedule's free times that the caller read from the parish's own book.
  std::vector<FreeMassSlot> offered;
  if (const auto it = context.find("freeMassSlots"); it != context.end() && it->is_array())
    for (const Json &slot : *it) {
      const QDate date = QDate::fromString(json::stringOr(slot, "date"), Qt::ISODate);
      const QString time = json::stringOr(slot, "time");
      if (date.isValid() && !time.isEmpty()) offered.push_back({date, time});
    }
  co_return engine_.processQuery(message, offered);
}

}  // namespace sarvel
