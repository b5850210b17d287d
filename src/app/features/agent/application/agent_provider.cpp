/*
 * Runs the assistant conversation from question to stored reply, and from a confirmed proposal to
 * a write. A question gathers context from the write hooks, goes through the answering service
 * within a time budget, and comes back as a message whose actions may be proposals. Confirming one
 * sends its parameters through a reader and then to the task list or to the hook for its kind.
 * State changes pass through one copy-and-set helper, and the messages are cached under a key of
 * the current user scope. Coroutines hold a weak pointer and a generation number, and drop their
 * result once the notifier has been rebuilt or disposed.
 */
#include "features/agent/application/agent_provider.h"

#include <QDebug>

#include "core/providers/supabase_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "core/registers/new_record_parish.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "core/theme/theme_providers.h"
#include "features/agent/application/agent_task_provider.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/domain/agent_day_phrases.h"
#include "features/agent/domain/agent_proposals.h"
#include "features/agent/domain/agent_task_parser.h"
#include "l10n/generated/app_localizations.h"
#include "platform/backend/realtime_channel.h"
#include "platform/backend/supabase_client.h"
#include "platform/state/tasks.h"
#include "platform/storage/preferences.h"
#include "platform/system/time_source.h"
#include <QCoreApplication>

namespace sarvel {

using platform::state::Ref;

// One mutable instance is shared by the whole program and created on the first call, so a feature
// can install its hooks without depending on the initialisation order of other source files.
AgentWriteHooks &agentWriteHooks() {
  static AgentWriteHooks hooks;
  return hooks;
}

// In milliseconds, so 70000 gives the chain 70 seconds. It is a plain variable rather than a
// constant and can be set to another value at run time.
int AgentNotifier::chainBudgetMs = 70000;

// A failed read of the client becomes a null pointer here, so the notifier can work without a back
// end: subscribeToRealtime then opens no channel.
const platform::state::Provider<std::shared_ptr<platform::backend::SupabaseClient>> agentBackendProvider(
    "agentBackendProvider", [](const Ref &ref) -> std::shared_ptr<platform::backend::SupabaseClient> {
      try {
        return ref.read(supabaseProvider);
      } catch (...) {
        return nullptr;  // start-up made no client
      }
    });

const platform::state::Provider<std::shared_ptr<AgentService>> agentServiceProvider(
    "agentServiceProvider", [](const Ref &ref) {
      // If the secure storage cannot be read, the pointer stays empty and the service is still
      // built with it.
      std::shared_ptr<platform::storage::SecureStorage> keychain;
      try {
        keychain = ref.read(secureStorageProvider);
      } catch (...) {
      }
      auto llm = std::make_shared<AssistantLlmService>(AssistantLlmSettings::fromEnvironment(), keychain);
      return std::make_shared<AgentService>(ref.read(agentBackendProvider), llm);
    });

const platform::state::NotifierProvider<AgentNotifier> agentProvider("agentProvider");

QString localAgentMessageId() {
  // Microseconds; the clock keeps milliseconds, so a counter fills the rest and two
  // messages of one millisecond still differ.
  static int sequence = 0;
  // For example, at 1700000000000 ms a sequence of 3 gives "local-1700000000000003". The modulo
  // keeps the counter within the three digits that the multiplication by 1000 leaves free, so it
  // never spills into the milliseconds.
  sequence = (sequence + 1) % 1000;
  return QStringLiteral("local-%1").arg(platform::system::nowUtc().toMSecsSinceEpoch() * 1000 + sequence);
}

namespace {

// The service is taken by value so that the coroutine's own frame keeps it alive until the
// deletion ends; the caller detaches the task and lets go of its pointer at once.
QCoro::Task<> clearOnServer(std::shared_ptr<AgentService> service) {
  auto clearing = service->clearServerHistory();
  co_await clearing;
}

}  // namespace

namespace {

// Entries are separate JSON strings, so a damaged one costs only itself and the rest keep their
// order. A missing key gives an empty conversation.
std::vector<AgentMessage> readCachedMessages(const platform::storage::Preferences &prefs, const QString &key) {
  std::vector<AgentMessage> out;
  const auto stored = prefs.value(key);
  if (!stored) return out;
  for (const QString &entry : stored->toStringList()) {
    try {
      const auto parsed = json::tryParse(entry);
      if (parsed) out.push_back(AgentMessage::fromJson(*parsed));
    } catch (const std::exception &) {
      // An unreadable entry is skipped.
    }
  }
  return out;
}

QString countText(int n) { return QString::number(n); }

// The user's text for a failed step: the server's own refusal as it reads,
// anything else to the log and the fallback on screen.
QString failureText(std::exception_ptr error, const char *logPrefix, const QString &fallback) {
  // Rethrowing is how the stored exception gets its type back for the handlers below. Only an
  // AgentException's text is shown to the user; the details of other failures stay in the log.
  try {
    std::rethrow_exception(error);
  } catch (const AgentException &e) {
    return e.displayMessage();
  } catch (const std::exception &e) {
    qDebug().noquote() << logPrefix << e.what();
  } catch (...) {
    qDebug().noquote() << logPrefix << "unknown failure";
  }
  return fallback;
}

AgentAction agentNav(const char *id, const QString &label, const char *target, const char *icon) {
  AgentAction a = AgentAction::navigation(id, "", target, icon);
  a.label = label;
  return a;
}

// The target "tasks" is also what sendMessage looks for when it decides whether an answer already
// deals with tasks, so the two strings have to stay the same.
AgentAction taskDialogAction(const QString &label) {
  AgentAction a;
  a.id = QStringLiteral("dialog_tasks");
  a.label = label;
  a.type = QStringLiteral("dialog");
  a.target = QStringLiteral("tasks");
  a.icon = QStringLiteral("task_alt");
  return a;
}

}  // namespace

// The user's chosen language wins, then the locale of the loaded texts, then "pl". A failed read
// of the setting counts as no choice. The result is lower case whichever way it was found.
QString AgentNotifier::languageCode(platform::state::ProviderContainer &container) {
  std::optional<QString> chosen;
  try {
    chosen = container.read(localeNotifierProvider);
  } catch (...) {
  }
  const QString code = chosen && !chosen->isEmpty() ? canonicalLanguageCode(*chosen) : l10n().localeName();
  return code.isEmpty() ? QStringLiteral("pl") : code.toLower();
}

// With the scope "u1" the key is "agent.messages.cached.u1". It depends on scope_, so build sets
// that before it reads the cache.
QString AgentNotifier::cacheKey() const { return QString::fromLatin1(kMessagesKey) + QLatin1Char('.') + scope_; }

AgentState AgentNotifier::build() {
  // Raising the generation makes coroutines started before this build discard their results when
  // they resume. The old channel and the keys of running actions go with it, because they belong
  // to the previous conversation.
  ++generation_;
  unsubscribe();
  running_.clear();
  // The conversation belongs to the signed-in user's database scope.
  scope_ = ref().watch(currentDatabaseScopeProvider);
  // The callback holds only a weak pointer, so registering it does not keep the notifier alive.
  ref().onDispose([weak = weak_from_this()] {
    if (auto self = weak.lock()) self->unsubscribe();
  });
  AgentState s;
  try {
    if (auto prefs = ref().read(preferencesProvider)) s.messages = readCachedMessages(*prefs, cacheKey());
  } catch (const std::exception &) {
  }
  return s;
}

// Works on a copy and sets it whole, so a change is published once even when it touches several
// fields. After disposal it does nothing.
void AgentNotifier::update(const std::function<void(AgentState &)> &change) {
  if (!mounted()) return;
  AgentState s = state();
  change(s);
  setState(std::move(s));
}

void AgentNotifier::setError(const QString &text) {
  update([&](AgentState &s) {
    s.status = AgentStatus::error;
    s.errorMessage = text;
  });
}

void AgentNotifier::saveMessages() {
  try {
    auto prefs = ref().read(preferencesProvider);
    if (!prefs) return;
    // The latest messages are the ones worth keeping.
    const auto &all = state().messages;
    // With 53 messages, `from` is 3 and entries 3 to 52 are stored. Comparing the sizes first
    // matters because the subtraction is unsigned and would wrap for a short conversation. The
    // state itself keeps all the messages.
    const std::size_t from = all.size() > std::size_t(kCachedMessages) ? all.size() - kCachedMessages : 0;
    QStringList entries;
    for (std::size_t i = from; i < all.size(); ++i) entries << json::dump(all[i].toJson());
    prefs->setValue(cacheKey(), entries);
  } catch (const std::exception &) {
  }
}

// Adds a message made on this device, with a local id and an empty session id when there is no
// session. It leaves the status alone, so the caller sets that where needed.
void AgentNotifier::appendAssistant(QString content, std::vector<AgentAction> actions) {
  const QString sessionId = state().session ? state().session->id : QString();
  AgentMessage m = AgentMessage::local(std::move(content), AgentMessageRole::assistant, sessionId, localAgentMessageId(),
                                       std::move(actions));
  update([&](AgentState &s) { s.messages.push_back(m); });
  saveMessages();
}

// The panel is marked open before any waiting, so it can appear while the session is still being
// made. Reopening with an active session only makes sure that the channel exists.
QCoro::Task<> AgentNotifier::openSheet() {
  update([](AgentState &s) {
    s.isOpen = true;
    s.errorMessage.reset();
  });
  if (state().hasActiveSession()) {
    subscribeToRealtime();
    co_return;
  }
  auto ensuring = ensureSession();
  co_await ensuring;
}

void AgentNotifier::closeSheet() {
  update([](AgentState &s) { s.isOpen = false; });
}

void AgentNotifier::toggleSheet() {
  if (!state().isOpen) platform::state::detach(openSheet());
  else closeSheet();
}

void AgentNotifier::markAsRead() {
  update([](AgentState &s) { s.unreadCount = 0; });
}

// The state and the local cache are cleared at once, while the server deletion runs detached and
// is not waited for. The session and its channel are kept, so the next question continues in the
// same session.
void AgentNotifier::clearHistory() {
  update([](AgentState &s) {
    s.messages.clear();
    s.errorMessage.reset();
  });
  try {
    if (auto prefs = ref().read(preferencesProvider)) prefs->remove(cacheKey());
  } catch (const std::exception &) {
  }
  // The server's copy goes too (the questions name the deceased and who orders).
  try {
    if (auto service = ref().read(agentServiceProvider)) platform::state::detach(clearOnServer(service));
  } catch (const std::exception &) {
  }
}

void AgentNotifier::setSelectedCategory(AgentCategory category) {
  update([category](AgentState &s) { s.selectedCategory = category; });
}

std::vector<AgentPromptTemplate> AgentNotifier::getPromptTemplates(AgentCategory category) const {
  return promptTemplatesOf(category);
}

// Returns true only when a session was stored in the state. A failure sets the error status and
// text, whereas a stale generation returns false without touching the state. Success leaves the
// status idle, so a caller that is still working must set its own status again.
QCoro::Task<bool> AgentNotifier::ensureSession() {
  std::weak_ptr<AgentNotifier> weak = weak_from_this();
  const quint64 generation = generation_;
  update([](AgentState &s) { s.status = AgentStatus::initializing; });
  auto service = ref().read(agentServiceProvider);
  // The attempt wrapper turns a failure into a value, so the generation check below comes before
  // any error is shown. An old request therefore cannot put its error into a newer conversation.
  auto starting = platform::state::attempt(service->startSession());
  auto outcome = co_await starting;
  auto self = weak.lock();
  if (!self || !self->mounted() || self->generation_ != generation) co_return false;
  if (!outcome.ok()) {
    self->setError(
        failureText(outcome.error(), "Ensure session error:", QCoreApplication::translate("AgentProvider", "Nie udało się połączyć z asystentem")));
    co_return false;
  }
  const AgentSession session = outcome.value();
  self->update([&](AgentState &s) {
    s.session = session;
    s.status = AgentStatus::idle;
  });
  try {
    if (auto prefs = self->ref().read(preferencesProvider)) prefs->setString(QString::fromLatin1(kSessionKey), session.id);
  } catch (const std::exception &) {
  }
  self->subscribeToRealtime();
  co_return true;
}

void AgentNotifier::subscribeToRealtime() {
  const auto &session = state().session;
  // An existing channel ends the call here, so openSheet and ensureSession can both call this
  // without subscribing twice.
  if (!session || channel_) return;
  const QString name = session->realtimeChannels.agent;
  // A session made on this device has no channel on the back end.
  if (name.isEmpty() || name.startsWith(QLatin1String("local:"))) return;
  auto client = ref().read(agentBackendProvider);
  if (!client) return;
  // The client is kept next to the raw channel pointer because unsubscribe has to remove the
  // channel through the client that created it, even if the provider has since been given another.
  channelClient_ = client;
  channel_ = client->channel(name);
  std::weak_ptr<AgentNotifier> weak = weak_from_this();
  channel_->onBroadcast(QStringLiteral("message"), [weak](const Json &) {
    if (auto self = weak.lock()) self->onBroadcast();
  });
  channel_->subscribe();
}

void AgentNotifier::unsubscribe() {
  if (!channel_ || !channelClient_) return;
  // Removal is asynchronous but build is not, so the task is detached. Both members are reset
  // straight away, which lets the next subscribeToRealtime open a new channel.
  auto removing = channelClient_->realtime().removeChannel(channel_);
  platform::state::detach(std::move(removing));
  channel_ = nullptr;
  channelClient_.reset();
}

// The content of the broadcast is not used, only its arrival. With the panel closed a count of 2
// becomes 3; with it open the count goes to 0.
void AgentNotifier::onBroadcast() {
  update([](AgentState &s) { s.unreadCount = s.isOpen ? 0 : s.unreadCount + 1; });
}

QCoro::Task<> AgentNotifier::sendMessage(QString text) {
  const QString trimmed = text.trimmed();
  // A question sent while another is being answered is dropped, not queued, and a text of spaces
  // alone never becomes a message.
  if (trimmed.isEmpty() || !mounted() || state().status == AgentStatus::thinking) co_return;
  std::weak_ptr<AgentNotifier> weak = weak_from_this();
  const quint64 generation = generation_;
  // Used after each wait to get the notifier back. It gives null when the object is gone,
  // unmounted or rebuilt, and the coroutine then ends without changing anything.
  const auto alive = [weak, generation]() -> std::shared_ptr<AgentNotifier> {
    auto self = weak.lock();
    return self && self->mounted() && self->generation_ == generation ? self : nullptr;
  };
  const QString sessionId = state().session ? state().session->id : QString();
  AgentMessage userMessage =
      AgentMessage::local(trimmed, AgentMessageRole::user, sessionId, localAgentMessageId());
  // The question is shown and cached before any session or network work, so it stays in the
  // conversation even when the answer fails. The first one may carry an empty session id, since
  // its session does not exist yet.
  update([&](AgentState &s) {
    s.messages.push_back(userMessage);
    s.status = AgentStatus::thinking;
    s.errorMessage.reset();
  });
  saveMessages();
  if (!state().hasActiveSession()) {
    auto ensuring = ensureSession();
    co_await ensuring;
    auto self = alive();
    if (!self) co_return;
    if (!self->state().hasActiveSession()) {
      self->setError(QCoreApplication::translate("AgentProvider", "Nie udało się uruchomić sesji agenta"));
      co_return;
    }
    // ensureSession ended with the idle status, so thinking is set again; it is also what keeps a
    // second question out while this one runs.
    self->update([](AgentState &s) { s.status = AgentStatus::thinking; });
  }
  auto self = alive();
  if (!self) co_return;
  Json context = Json::object();
  context["languageCode"] = languageCode(self->ref().container());
  // Local time is used so that a day named in the message is resolved on the user's calendar,
  // which near midnight can differ from the UTC date.
  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // The built-in rules propose intentions on the schedule's free times, of the day the message names when it names one.
  std::vector<FreeMassSlot> offered;
  bool slotsRead = false;
  if (const auto &reader = agentWriteHooks().freeMassSlots) {
    try {
      const std::optional<QString> parish = self->ref().read(activeParishIdProvider);
      if (parish && !parish->trimmed().isEmpty()) {
        const std::optional<QDate> named = agent_day_phrases::namedDay(trimmed, today);
        auto reading = reader(self->ref().container(), *parish, LocalAssistantEngine::kMaxProposedIntentions, named);
        offered = co_await reading;
        // A parish without any schedule yet is proposed the next days at 18:00; one with a schedule only its free times.
        slotsRead = !offered.empty();
        // No slots on a named day can mean a full day or no schedule at all. Asking for a single
        // slot on any day tells them apart: if Sunday gives 0 and the probe gives 1, slotsRead is
        // true with `offered` empty; if the probe also gives none, slotsRead stays false.
        if (!slotsRead && named) {
          auto probing = reader(self->ref().container(), *parish, 1, std::nullopt);
          slotsRead = !(co_await probing).empty();
        }
        Json list = Json::array();
        for (const auto &slot : offered)
          list.push_back(Json{{"date", slot.date.toString(Qt::ISODate).toStdString()}, {"time", slot.time.toStdString()}});
        if (!list.empty()) context["freeMassSlots"] = list;
        if (slotsRead) context["freeMassSlotsRead"] = true;
      }
    } catch (...) {
      // Without the schedule the rules propose as they always did.
    }
    self = alive();
    if (!self) co_return;
  }
  // A question about the records is answered from the parish's own book, never by a model guessing.
  std::optional<AgentResponse> recordAnswer;
  // The context is marked as a record question even when no hook is installed or the reading
  // fails. In those cases recordAnswer stays empty, and the service receives the mark without an
  // answer.
  if (const auto question = LocalAssistantEngine::recordQuestionOf(trimmed, today)) {
    context["recordQuestion"] = true;
    if (const auto &reader = agentWriteHooks().recordFacts) {
      try {
        const std::optional<QString> parish = self->ref().read(activeParishIdProvider);
        if (parish && !parish->trimmed().isEmpty()) {
          auto reading = reader(self->ref().container(), *parish, *question);
          const RecordFacts facts = co_await reading;
          recordAnswer = LocalAssistantEngine::recordAnswer(*question, facts);
        }
      } catch (const std::exception &e) {
        qDebug().noquote() << "Agent record answer failed:" << e.what();
      }
      self = alive();
      if (!self) co_return;
    }
  }
  auto service = self->ref().read(agentServiceProvider);
  // A session is present here: the branch above returns when none is active, and the rebuild that
  // would clear it also changes the generation that alive() checks.
  const QString currentSession = self->state().session->id;
  auto answering = platform::state::withTimeout(
      service->sendMessage(trimmed, context, self->state().messages, currentSession, recordAnswer), chainBudgetMs);
  // Two endings are kept apart. A failure makes the outcome not ok and is shown as an error, while
  // a timeout is an ok outcome holding no value, and the built-in engine then answers with the
  // slots already read.
  auto outcome = co_await platform::state::attempt(std::move(answering));
  self = alive();
  if (!self) co_return;
  if (!outcome.ok()) {
    self->setError(failureText(outcome.error(), "Agent sendMessage unexpected error:",
                               QCoreApplication::translate("AgentProvider", "Nieoczekiwany błąd. Spróbuj ponownie.")));
    co_return;
  }
  // Past the chain's budget the built-in engine answers, so the panel never stays waiting.
  AgentResponse answer = outcome.value() ? std::move(*outcome.value()) : LocalAssistantEngine().processQuery(trimmed, offered, slotsRead);

  // Tasks named in the user's own words become a proposal too.
  const QString lower = trimmed.toLower();
  // Tasks are added only when no action of the answer already targets "tasks", so the user is not
  // offered them twice. A word such as "zanotuj" in the question starts the parser, and an empty
  // result adds nothing. Otherwise two actions follow: the proposal carrying the tasks in its
  // parameters, and a button that opens the list.
  bool hasTaskTarget = false;
  for (const auto &a : answer.actions) hasTaskTarget = hasTaskTarget || a.target == QLatin1String("tasks");
  if (!hasTaskTarget && (lower.contains(QStringLiteral("zadanie")) || lower.contains(QStringLiteral("zadania")) ||
                         lower.contains(QStringLiteral("podyktuj")) || lower.contains(QStringLiteral("zanotuj")))) {
    const auto tasks = AgentTaskParser::parseTasks(trimmed);
    if (!tasks.empty()) {
      AgentAction add;
      add.id = QStringLiteral("execute_add_tasks_%1").arg(platform::system::nowUtc().toMSecsSinceEpoch());
      add.label = QCoreApplication::translate("AgentProvider", "Dodaj %1 do listy zadań").arg(tasks.size());
      add.type = QStringLiteral("create_tasks");
      Json list = Json::array();
      for (const auto &t : tasks) list.push_back(t.toJson());
      Json params = Json::object();
      params["tasks"] = std::move(list);
      add.params = std::move(params);
      add.icon = QStringLiteral("task_alt");
      answer.actions.push_back(add);
      answer.actions.push_back(taskDialogAction(QCoreApplication::translate("AgentProvider", "Zadania duszpasterskie (%1)").arg(tasks.size())));
    }
  }
  AgentMessage reply;
  reply.id = answer.messageId.value_or(localAgentMessageId());
  reply.sessionId = currentSession;
  reply.role = AgentMessageRole::assistant;
  reply.content = answer.content;
  reply.reasoning = answer.reasoning;
  reply.actions = answer.actions;
  reply.inputTokens = answer.usage.inputTokens;
  reply.outputTokens = answer.usage.outputTokens;
  reply.latencyMs = answer.usage.totalLatencyMs;
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  reply.createdAt = QDateTime(now.date(), now.time(), Qt::LocalTime);
  // An id the conversation already holds would make its proposals ambiguous.
  for (const auto &m : self->state().messages)
    if (m.id == reply.id) reply.id = localAgentMessageId();
  self->update([&](AgentState &s) {
    s.messages.push_back(reply);
    s.status = AgentStatus::idle;
  });
  self->saveMessages();
}

// The line break keeps the two ids apart in the key. Joined without it, "m1" with "2a" and "m12"
// with "a" would give the same text. executeAction builds its key in the same way, and the two
// must match.
bool AgentNotifier::isRunning(const QString &messageId, const QString &actionId) const {
  return running_.contains(messageId + QLatin1Char('\n') + actionId);
}

// Changes each action that matches both ids, which is why sendMessage gives a reply a new id when
// its own is already taken. Saving afterwards keeps the decision with the cached message, so a
// decided proposal is not open again after a reload.
void AgentNotifier::markAction(const QString &messageId, const QString &actionId, AgentActionState to) {
  update([&](AgentState &s) {
    for (auto &m : s.messages)
      if (m.id == messageId)
        for (auto &a : m.actions)
          if (a.id == actionId) a.state = to;
  });
  saveMessages();
}

// Only an undecided writing action can be declined, and not while its write is under way, because
// executeAction marks it executed once that write succeeds.
void AgentNotifier::rejectAction(const QString &messageId, const QString &actionId) {
  for (const auto &m : state().messages)
    if (m.id == messageId)
      for (const auto &a : m.actions)
        if (a.id == actionId && a.isWriting() && a.state == AgentActionState::proposed && !isRunning(messageId, actionId))
          markAction(messageId, actionId, AgentActionState::rejected);
}

QCoro::Task<> AgentNotifier::executeAction(QString messageId, QString actionId) {
  std::optional<AgentAction> found;
  for (const auto &m : state().messages)
    if (m.id == messageId)
      for (const auto &a : m.actions)
        if (a.id == actionId) found = a;
  // Only a writing proposal not yet decided runs, and only once.
  if (!found || !found->isWriting() || !found->params || found->state != AgentActionState::proposed) co_return;
  const QString key = messageId + QLatin1Char('\n') + actionId;
  // The action stays "proposed" until its write has succeeded, so its state alone would let a
  // second confirmation through during the wait. This set closes that gap.
  if (running_.contains(key)) co_return;
  const AgentAction action = *found;
  std::weak_ptr<AgentNotifier> weak = weak_from_this();
  const quint64 generation = generation_;
  const auto alive = [weak, generation]() -> std::shared_ptr<AgentNotifier> {
    auto self = weak.lock();
    return self && self->mounted() && self->generation_ == generation ? self : nullptr;
  };
  const Json params = *action.params;

  // Tasks go to the list on this device, so this branch needs no parish and no hook. It never
  // waits either, and therefore does not enter its key in running_.
  if (action.type == QLatin1String("create_tasks")) {
    const Proposal<AgentTask> tasks = readTaskProposal(params);
    if (!tasks.ok()) {
      appendAssistant(QCoreApplication::translate("AgentProvider", "⚠️ Nie dodano zadań: %1").arg(tasks.error));
      co_return;
    }
    ref().container().notifier(agentTaskProvider).addTasks(tasks.entries);
    markAction(messageId, actionId, AgentActionState::executed);
    appendAssistant(QCoreApplication::translate("AgentProvider", "✅ Zapisano i skategoryzowano pomyślnie %1 zadań duszpasterskich.")
                        .arg(countText(int(tasks.entries.size()))),
                    {taskDialogAction(QCoreApplication::translate("AgentProvider", "Otwórz Zadania"))});
    co_return;
  }

  // Records go to the office's current parish only, never to one an answer names.
  const std::optional<QString> parish = registers::newRecordParishId(ref().container());
  if (!parish || parish->trimmed().isEmpty()) {
    appendAssistant(QCoreApplication::translate("AgentProvider", "⚠️ Nie zapisano: nie wybrano parafii. Wybierz parafię i spróbuj ponownie."));
    co_return;
  }
  const QString parishId = *parish;
  auto &container = ref().container();
  const AgentWriteHooks &hooks = agentWriteHooks();
  // Inserted only after the checks that return early, so a missing parish leaves no key behind to
  // block the next attempt.
  running_.insert(key);
  AgentWriteOutcome outcome;
  QString success;
  std::vector<AgentAction> next;
  try {
    // Each kind follows the same path: a proposal that cannot be read or a hook that is not
    // installed only fills in the message. As `ok` starts out false, both end in the failure text
    // below. The success text and the follow-up buttons are prepared in any case but used only
    // after a successful write.
    if (action.type == QLatin1String("create_intentions")) {
      const Proposal<ProposedIntention> p = readIntentionProposal(params, platform::system::nowUtc().toLocalTime());
      if (!p.ok()) outcome.message = p.error;
      else if (!hooks.writeIntentions) outcome.message = QCoreApplication::translate("AgentProvider", "zapis intencji jest niedostępny.");
      else {
        auto writing = hooks.writeIntentions(container, parishId, p.entries);
        outcome = co_await writing;
      }
      success = QCoreApplication::translate("AgentProvider", "✅ Zapisano pomyślnie %1 intencji mszalnych w bazie danych systemu Sarvel.");
      next = {agentNav("nav_intentions", QCoreApplication::translate("AgentProvider", "Otwórz Księgę Intencji"), "/intentions", "calendar"),
              agentNav("nav_printouts", QCoreApplication::translate("AgentProvider", "Drukuj Potwierdzenie A4"), "/printouts", "print")};
    } else if (action.type == QLatin1String("create_offering")) {
      const Proposal<ProposedOffering> p = readOfferingProposal(params);
      if (!p.ok()) outcome.message = p.error;
      else if (!hooks.writeOfferings) outcome.message = QCoreApplication::translate("AgentProvider", "zapis ofiar jest niedostępny.");
      else {
        auto writing = hooks.writeOfferings(container, parishId, p.entries);
        outcome = co_await writing;
      }
      success = QCoreApplication::translate("AgentProvider", "✅ Zapisano pomyślnie %1 ofiar / darowizn w systemie Sarvel.");
      next = {agentNav("nav_offerings", QCoreApplication::translate("AgentProvider", "Otwórz Księgę Ofiar"), "/offerings", "attach_money")};
    } else {
      // There is no check of the type here: a writing action that is not tasks, intentions or an
      // offering is read as a newsletter. A new writing type needs its own branch before this one.
      const Proposal<ProposedNewsletter> p = readNewsletterProposal(params);
      if (!p.ok()) outcome.message = p.error;
      else if (!hooks.createNewsletterDraft) outcome.message = QCoreApplication::translate("AgentProvider", "centrum komunikacji jest niedostępne.");
      else {
        auto writing = hooks.createNewsletterDraft(container, parishId, p.entries.front());
        outcome = co_await writing;
      }
      success = QCoreApplication::translate("AgentProvider", "✅ Utworzono wersję roboczą biuletynu w Centrum Komunikacji Sarvel.");
      next = {agentNav("nav_marketing", QCoreApplication::translate("AgentProvider", "Otwórz Centrum Komunikacji"), "/marketing", "campaign")};
    }
  } catch (const std::exception &e) {
    // An exception counts as nothing written, and its text becomes the reason shown to the user.
    outcome = {};
    outcome.message = QString::fromUtf8(e.what());
  }
  auto self = alive();
  if (!self) co_return;
  // The key is released before the result is examined. After a failure the action is still
  // "proposed", so the user can confirm it again. If a rebuild happened meanwhile, build has
  // already emptied the set.
  self->running_.remove(key);
  if (!outcome.ok) {
    self->appendAssistant(QCoreApplication::translate("AgentProvider", "⚠️ Nie zapisano: %1").arg(outcome.message));
    co_return;
  }
  self->markAction(messageId, actionId, AgentActionState::executed);
  // The newsletter text has no "%1", and calling arg() on it would make Qt log a warning. For the
  // others the number is the count reported by the hook, so 3 written intentions read as "Zapisano
  // pomyślnie 3 intencji".
  self->appendAssistant(success.contains(QStringLiteral("%1")) ? success.arg(outcome.written) : success, next);
}

}  // namespace sarvel
