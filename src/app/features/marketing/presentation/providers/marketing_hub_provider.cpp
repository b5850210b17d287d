/*
 * Keeps the marketing hub's state (draft, assistant chat, sent campaigns, subscribers) and answers
 * each user action with a changed copy of it. build() makes a fresh state for the current parish,
 * and a deferred load then reads the local cache and syncs both lists through the backend service.
 * Prompts go to the agent and sends go to the backend; their outcome returns as chat messages and
 * a new draft or campaign entry. Coroutines that write state after a wait first compare the
 * generation they started with, so results from before a rebuild are dropped. List changes are set
 * in the state before they are saved, because saving reads the state. Campaign and test sends both
 * pick their addresses through consentedRecipients().
 */
#include "features/marketing/presentation/providers/marketing_hub_provider.h"

#include <QRegularExpression>
#include <QSet>

#include "features/mailing/data/listmonk_service.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "features/families/domain/entities/family.h"
#include "features/marketing/data/curated_marketing_templates.h"
#include "features/marketing/data/marketing_backend_service.h"
#include "features/marketing/data/newsletter_agent_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include "platform/system/time_source.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel {

namespace {

// The service lives as long as the call; its answer is not waited for.
QCoro::Task<> withdrawQuietly(std::shared_ptr<MarketingBackendService> backend, QString email, bool erase) {
  // erase is false when a consent is withdrawn but the entry stays (updateSubscriber) and true
  // when the entry itself goes (removeSubscriber).
  auto withdrawing = backend->withdrawOnServer(email, erase);
  co_await withdrawing;
}

// Converted to local time so that hubToday() follows the local calendar: at UTC+1, 23:30 UTC on
// the 1st already counts as the 2nd.
QDateTime hubNow() { return platform::system::nowUtc().toLocalTime(); }
QString hubToday() { return marketingShortDate(hubNow().date()); }
// "info@host" gives "info"; a text without "@" comes back whole, and an empty one stays empty.
QString hubBeforeAt(const QString &email) { return email.section(QLatin1Char('@'), 0, 0); }

MarketingChatMessage assistantMessage(QString text, QString badge) {
  return MarketingChatMessage{marketingId(QStringLiteral("msg_")), std::move(text), MarketingMessageSender::assistant,
                              hubNow(), std::move(badge)};
}

// A missing key gives an empty string, so callers treat an absent field and an empty one alike.
QString sv(const MarketingSubscriber &s, const char *key) { return s.value(QLatin1String(key)).toString(); }

}  // namespace

// An unset field in ch means "keep the old value", so callers name just what changes. The parish
// name, city and account number are not taken from ch: they get their values in build().
MarketingHubState MarketingHubState::copyWith(const Changes &ch) const {
  MarketingHubState s = *this;
  if (ch.activeDraft) s.activeDraft = *ch.activeDraft;
  if (ch.chatMessages) s.chatMessages = *ch.chatMessages;
  if (ch.sentCampaigns) s.sentCampaigns = *ch.sentCampaigns;
  if (ch.subscribers) s.subscribers = *ch.subscribers;
  if (ch.isAiThinking) s.isAiThinking = *ch.isAiThinking;
  if (ch.isSyncing) s.isSyncing = *ch.isSyncing;
  if (ch.isWorkspaceOpen) s.isWorkspaceOpen = *ch.isWorkspaceOpen;
  return s;
}

MarketingHubNotifier::MarketingHubNotifier() = default;
MarketingHubNotifier::~MarketingHubNotifier() = default;

QString MarketingHubNotifier::productDomain() { return MarketingBackendService::siteDomain(); }

MarketingHubState MarketingHubNotifier::build() {
  const platform::state::Ref &r = ref();
  // Watched, not just read: a change of parish runs build() again. The new generation then makes
  // work begun for the former parish stop at its next check. A load started as 1 finds generation_
  // at 2 and leaves the new state alone.
  const std::optional<ParishConfiguration> parish = r.watch(parishConfigurationProvider);
  ++generation_;
  // The services are made on the first build and kept across rebuilds. Other methods use backend_
  // and agent_ without a null check, so they count on build() having run.
  if (!backend_) {
    auto keychain = r.read(secureStorageProvider);
    backend_ = std::make_shared<MarketingBackendService>(
        std::make_shared<ListmonkService>(ListmonkService::configFromSettings(), keychain), r.read(preferencesProvider),
        QString());
    agent_ = std::make_shared<NewsletterAgentService>(keychain);
  }
  // The service outlives a rebuild, so its scope is set on each one, and before the deferred load
  // reads the cache. User and parish both enter the scope; without a parish it ends in ":none".
  backend_->setScope(UserScopeController::instance().databaseScope() + QLatin1Char(':') +
                     (parish ? parish->id() : QStringLiteral("none")));

  MarketingHubState s;
  // Without a parish the fields keep the defaults of MarketingHubState. With one, a blank name
  // becomes "Parafia", and a blank account number leaves the default in place.
  if (parish) {
    const QString name = parish->name().trimmed();
    s.parishName = name.isEmpty() ? QStringLiteral("Parafia") : name;
    s.parishCity = parish->addressCity().value_or(QString());
    const QString account = parish->accountNumber().value_or(QString()).trimmed();
    if (!account.isEmpty()) s.parishAccountNumber = account;
  }
  // front() needs at least one curated template. The draft and the chat start anew on each build,
  // so a change of parish replaces both.
  const MarketingTemplate &first = curatedMarketingTemplates().front();
  MarketingCampaign draft;
  draft.id = marketingId(QStringLiteral("draft_"));
  draft.title = first.title;
  draft.subject = first.subject;
  draft.content = first.content;
  draft.type = first.type;
  draft.goalAmount = first.goalAmount;
  draft.status = MarketingCampaignStatus::draft;
  draft.targetGoalName = QStringLiteral("Ogrzewanie kościoła na zimę");
  draft.currentAmount = 0;
  draft.donorsCount = 0;
  draft.createdAt = hubNow();
  s.activeDraft = draft;
  s.chatMessages.push_back(MarketingChatMessage{
      QStringLiteral("msg_welcome"),
      QCoreApplication::translate("MarketingHubProvider", "Szczęść Boże! Wpisz polecenie (np. *„Biuletyn na niedzielę”* lub *„Zbiórka na ogrzewanie”*), aby "
          "przygotować treść wiadomości z gotowym wzorcem Sarvel."),
      MarketingMessageSender::assistant, hubNow(), QCoreApplication::translate("MarketingHubProvider", "Gotowy")});

  const int generation = generation_;
  // A weak reference, so that the queued call does not keep a closed hub alive; if the notifier is
  // gone by then, nothing runs.
  std::weak_ptr<MarketingHubNotifier> weak = weak_from_this();
  // Deferred because the load reads and changes state(), which has to be the one returned below.
  r.defer([weak, generation] {
    if (auto self = weak.lock()) platform::state::detach(self->loadAndSyncBackend(generation));
  });
  return s;
}

QCoro::Task<> MarketingHubNotifier::loadAndSyncBackend(int generation) {
  // Keeps the notifier alive until the coroutine ends, since members are used across suspension
  // points. The other coroutines that hold self do so for the same reason.
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  // Two builds in quick succession queue two loads; the first one stops here.
  if (!mounted() || generation != generation_) co_return;
  setState(state().copyWith({.isSyncing = true}));
  const std::optional<MarketingCache> cache = backend_->loadLocalCache();
  // Each list falls back separately: a cache holding campaigns but no subscribers supplies the
  // first, and the state supplies the second.
  std::vector<MarketingCampaign> campaigns =
      cache && cache->campaigns ? *cache->campaigns : state().sentCampaigns;
  std::vector<MarketingSubscriber> subscribers =
      cache && cache->subscribers ? *cache->subscribers : state().subscribers;
  auto syncing = syncLists(generation, std::move(campaigns), std::move(subscribers));
  co_await syncing;
}

// The lists are taken by value, so the coroutine owns them while it waits. The results are
// published together in one state change once both steps have succeeded; if either throws, the
// lists in the state stay as they were.
QCoro::Task<> MarketingHubNotifier::syncLists(int generation, std::vector<MarketingCampaign> campaigns,
                                              std::vector<MarketingSubscriber> subscribers) {
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  std::shared_ptr<MarketingBackendService> backend = backend_;
  try {
    auto rates = backend->syncCampaignAnalytics(std::move(campaigns));
    std::vector<MarketingCampaign> synced = co_await rates;
    // Checked again after each wait, because a rebuild or closing can happen during it. Without
    // this, one parish's lists could land in another's state.
    if (!mounted() || generation != generation_) co_return;
    auto merging = backend->syncSubscribers(std::move(subscribers));
    std::vector<MarketingSubscriber> merged = co_await merging;
    if (!mounted() || generation != generation_) co_return;
    setState(state().copyWith({.sentCampaigns = std::move(synced), .subscribers = std::move(merged), .isSyncing = false}));
    auto saving = saveCache();
    co_await saving;
  } catch (...) {
    // A run from an older generation leaves the flag alone, as it now belongs to the newer load.
    if (mounted() && generation == generation_) setState(state().copyWith({.isSyncing = false}));
  }
}

QCoro::Task<> MarketingHubNotifier::refreshAnalytics() {
  if (!mounted()) co_return;
  // The flag is raised here and cleared in syncLists(), on success as well as on failure.
  setState(state().copyWith({.isSyncing = true}));
  auto syncing = syncLists(generation_, state().sentCampaigns, state().subscribers);
  co_await syncing;
}

QCoro::Task<> MarketingHubNotifier::saveCache() {
  if (!mounted()) co_return;
  // Just the two lists are stored; the draft and the chat are not. The body never suspends and a
  // QCoro task starts at once, so the state written is the one at the moment of the call.
  backend_->saveLocalCache(state().sentCampaigns, state().subscribers);
  co_return;
}

// For methods that are not coroutines and cannot await. Call it after setState(), or the previous
// lists are saved.
void MarketingHubNotifier::startSave() { platform::state::detach(saveCache()); }

void MarketingHubNotifier::appendMessage(MarketingChatMessage message) {
  std::vector<MarketingChatMessage> messages = state().chatMessages;
  messages.push_back(std::move(message));
  setState(state().copyWith({.chatMessages = std::move(messages)}));
}

QCoro::Task<> MarketingHubNotifier::sendUserPrompt(QString prompt) {
  // A prompt of spaces alone is dropped before it reaches the chat or the agent.
  const QString trimmed = prompt.trimmed();
  if (trimmed.isEmpty() || !mounted()) co_return;
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  const int generation = generation_;
  // The user's message and the thinking flag are set before the request, so both show while the
  // answer is awaited.
  appendMessage(MarketingChatMessage{marketingId(QStringLiteral("msg_")), trimmed, MarketingMessageSender::user,
                                     hubNow(), std::nullopt});
  setState(state().copyWith({.isAiThinking = true}));
  // The request works on this snapshot, so edits made during the wait do not change what the agent
  // was given.
  const MarketingHubState now = state();
  std::shared_ptr<NewsletterAgentService> agent = agent_;
  std::optional<NewsletterAgentResult> result;
  try {
    auto asking = agent->generateOrRefine(now.activeDraft, now.parishCity, now.parishAccountNumber, now.parishName,
                                          trimmed);
    result = co_await asking;
  } catch (...) {
    // An exception ends up as an empty result, so a failed call and a call without an answer share
    // the else branch below.
    result.reset();
  }
  if (!mounted() || generation != generation_) co_return;
  if (result) {
    appendMessage(assistantMessage(result->summary, QCoreApplication::translate("MarketingHubProvider", "Asystent Sarvel")));
    // The result is applied to the draft as it stands after the wait, not to the one in the
    // snapshot. The flag falls in the same state change.
    setState(state().copyWith({.activeDraft = result->toCampaign(state().activeDraft), .isAiThinking = false}));
  } else {
    appendMessage(assistantMessage(
        QCoreApplication::translate("MarketingHubProvider", "Zaktualizowano projekt biuletynu parafialnego na podstawie podanych wytycznych."),
        QCoreApplication::translate("MarketingHubProvider", "Aktualizacja lokalna")));
    setState(state().copyWith({.isAiThinking = false}));
  }
  auto saving = saveCache();
  co_await saving;
}

QCoro::Task<> MarketingHubNotifier::startDraftFromPrompt(QString prompt) {
  if (!mounted()) co_return;
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  // The workspace opens before the prompt is checked or sent: a blank prompt still opens it but
  // adds no message.
  setState(state().copyWith({.isWorkspaceOpen = true}));
  auto turn = sendUserPrompt(std::move(prompt));
  co_await turn;
}

void MarketingHubNotifier::startDraftFromTemplate(const MarketingTemplate &tpl) {
  // The template goes in first, so the workspace opens with the new draft already in place.
  applyTemplate(tpl);
  setState(state().copyWith({.isWorkspaceOpen = true}));
}

void MarketingHubNotifier::applyTemplate(const MarketingTemplate &tpl) {
  MarketingCampaign::Changes ch;
  ch.title = tpl.title;
  ch.subject = tpl.subject;
  ch.content = tpl.content;
  ch.type = tpl.type;
  // Only a fundraising template renames the goal; with other types the draft keeps its former goal
  // name, while the amount is replaced either way.
  if (tpl.type == MarketingCampaignType::fundraising) ch.targetGoalName = tpl.title;
  ch.goalAmount = tpl.goalAmount;
  setState(state().copyWith({.activeDraft = state().activeDraft.copyWith(ch)}));
  appendMessage(assistantMessage(QCoreApplication::translate("MarketingHubProvider", "Zastosowano wzorzec **„%1”**. Zaktualizowano treść wiadomości, temat i moduł wpłat w "
                                     "podglądzie. Możesz teraz dostosować tekst lub przejść do wysyłki.")
                                     .arg(tpl.title),
                                 QCoreApplication::translate("MarketingHubProvider", "Wzorzec załadowany")));
}

void MarketingHubNotifier::returnToHero() { setState(state().copyWith({.isWorkspaceOpen = false})); }

void MarketingHubNotifier::updateActiveDraft(const MarketingCampaign &draft) {
  setState(state().copyWith({.activeDraft = draft}));
}

void MarketingHubNotifier::updateDraftContent(const QString &content) {
  MarketingCampaign draft = state().activeDraft;
  draft.content = content;
  setState(state().copyWith({.activeDraft = std::move(draft)}));
}

void MarketingHubNotifier::updateDraftSubject(const QString &subject) {
  MarketingCampaign draft = state().activeDraft;
  draft.subject = subject;
  setState(state().copyWith({.activeDraft = std::move(draft)}));
}

void MarketingHubNotifier::duplicateCampaignAsDraft(const MarketingCampaign &campaign) {
  // Content, type and goal are copied over. The id, status, dates and send figures are not set in
  // ch, so the copy does not pass for the sent campaign.
  MarketingCampaign::Changes ch;
  ch.title = campaign.title;
  ch.subject = campaign.subject;
  ch.content = campaign.content;
  ch.type = campaign.type;
  ch.targetGoalName = campaign.targetGoalName;
  ch.goalAmount = campaign.goalAmount;
  setState(state().copyWith({.activeDraft = state().activeDraft.copyWith(ch)}));
}

// An unknown id leaves the list as it was. The removal reaches the state and the local cache; no
// server call is made from here.
void MarketingHubNotifier::deleteCampaign(const QString &campaignId) {
  std::vector<MarketingCampaign> campaigns;
  for (const auto &c : state().sentCampaigns)
    if (c.id != campaignId) campaigns.push_back(c);
  setState(state().copyWith({.sentCampaigns = std::move(campaigns)}));
  startSave();
}

// Returns true only when a channel reported delivery and the hub was not rebuilt meanwhile. A
// false after a rebuild or closing reflects that check and not the outcome of the dispatch.
QCoro::Task<bool> MarketingHubNotifier::sendCampaign() {
  if (!mounted()) co_return false;
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  const int generation = generation_;
  const MarketingHubState now = state();
  const QStringList recipients = consentedRecipients(now.subscribers);
  std::shared_ptr<MarketingBackendService> backend = backend_;
  auto dispatching = backend->dispatchCampaign(now.activeDraft, now.parishCity, now.parishAccountNumber,
                                               now.parishName, recipients);
  const MarketingDispatchResult result = co_await dispatching;
  if (!mounted() || generation != generation_) co_return false;
  // Without delivery no campaign is recorded and the draft stays as it is, ready for another
  // attempt.
  if (!result.delivered()) {
    appendMessage(assistantMessage(
        QCoreApplication::translate("MarketingHubProvider", "⚠️ **Biuletyn nie został wysłany.** Żaden kanał pocztowy nie przyjął wiadomości – była to tylko "
            "symulacja lokalna (0 z %1 odbiorców). Sprawdź konfigurację serwera mailingowego Sarvel.")
            .arg(recipients.size()),
        QCoreApplication::translate("MarketingHubProvider", "Symulacja")));
    co_return false;
  }
  // Only the addresses with a recorded consent were handed over.
  const int count = result.provider == QLatin1String("listmonk") ? static_cast<int>(recipients.size())
                                                                  : result.recipientsSent;
  // The sent campaign is a copy of the draft under its own "camp_" id, so the draft can be edited
  // further without touching the record. The rates start at zero; syncLists() later replaces the
  // list with the synced one.
  MarketingCampaign::Changes ch;
  ch.id = marketingId(QStringLiteral("camp_"));
  ch.status = MarketingCampaignStatus::completed;
  ch.recipientsCount = count;
  ch.openRatePercent = 0;
  ch.clickRatePercent = 0;
  ch.createdAt = hubNow();
  ch.sentAt = hubNow();
  std::vector<MarketingCampaign> campaigns = state().sentCampaigns;
  // Put at the front, so the latest send comes first.
  campaigns.insert(campaigns.begin(), state().activeDraft.copyWith(ch));
  setState(state().copyWith({.sentCampaigns = std::move(campaigns)}));
  appendMessage(assistantMessage(
      QCoreApplication::translate("MarketingHubProvider", "🎉 **Biuletyn został pomyślnie wysłany do %1 odbiorców!**\n\nWiadomość trafiła do skrzynek parafian "
          "zgodnie ze standardem `%2` i linkami RODO. Statystyki otwarć i doręczeń są monitorowane w "
          "zakładce *Historia i Zbiórki*.")
          .arg(count)
          .arg(productDomain()),
      QCoreApplication::translate("MarketingHubProvider", "Wysłano")));
  auto saving = saveCache();
  co_await saving;
  co_return true;
}

bool MarketingHubNotifier::hasRecordedConsent(const MarketingSubscriber &subscriber) {
  // Only a consent the office recorded counts; an entry without the mark has none.
  const QVariant mark = subscriber.value(QStringLiteral("rodoConsent"));
  // The type is checked too, because toBool() alone would accept the number 1 or the text "true".
  // A missing key gives an invalid QVariant, which fails the type check.
  return mark.typeId() == QMetaType::Bool && mark.toBool();
}

// Returns each address once, in list order. Addresses are compared trimmed and in lower case, but
// the first spelling found is the one returned. Two consented entries that differ just in capitals
// therefore count as one recipient.
QStringList MarketingHubNotifier::consentedRecipients(const std::vector<MarketingSubscriber> &subscribers) {
  QStringList out;
  QSet<QString> seen;
  for (const auto &s : subscribers) {
    if (!hasRecordedConsent(s)) continue;
    const QString email = sv(s, "email").trimmed();
    if (email.isEmpty() || seen.contains(email.toLower())) continue;
    seen.insert(email.toLower());
    out << email;
  }
  return out;
}

QCoro::Task<bool> MarketingHubNotifier::sendTestEmail(QString email) {
  const QString address = email.trimmed();
  if (address.isEmpty() || !mounted()) co_return false;
  std::shared_ptr<MarketingHubNotifier> self = shared_from_this();
  const MarketingHubState now = state();
  // The full bulletin goes only where a send would take it.
  if (!consentedRecipients(now.subscribers).contains(address, Qt::CaseInsensitive)) {
    platform::system::printLine(QStringLiteral("[MarketingHub] No recorded consent for the address; nothing was sent"));
    co_return false;
  }
  // Built from the same draft and parish data as a campaign send, then personalised for this one
  // address.
  const QString html = MarketingBackendService::personalised(
      MarketingBackendService::generateEmailHtml(now.activeDraft, now.parishCity, now.parishAccountNumber, now.parishName),
      address);
  // Held in a local so the mailer lives through the wait. Nothing after the wait touches the
  // notifier's state, so no generation check follows.
  std::shared_ptr<ListmonkService> mailer = backend_->mailerShared();
  auto sending = mailer->sendHybridTransactionalEmail(html, now.activeDraft.subject, address);
  const Json result = co_await sending;
  // A reply without a "success" field counts as a failure.
  co_return result.value("success", false);
}

void MarketingHubNotifier::addSubscriber(const QString &email, const QString &name, const QString &group, bool consent) {
  const QString address = email.trimmed();
  MarketingSubscriber s;
  s.insert(QStringLiteral("email"), address);
  // A blank name becomes the part of the address before "@", and a blank group becomes
  // "Parafianie".
  s.insert(QStringLiteral("name"), name.trimmed().isEmpty() ? hubBeforeAt(address) : name.trimmed());
  s.insert(QStringLiteral("group"), group.trimmed().isEmpty() ? QStringLiteral("Parafianie") : group.trimmed());
  s.insert(QStringLiteral("source"), QStringLiteral("Dodano w kancelarii"));
  s.insert(QStringLiteral("date"), hubToday());
  // The status is a label for display next to the mark: sending looks at rodoConsent alone, so the
  // two have to be written together.
  s.insert(QStringLiteral("status"), consent ? QStringLiteral("Aktywny") : QStringLiteral("Oczekujący"));
  s.insert(QStringLiteral("rodoConsent"), consent);
  // Counterpart of rememberRemoved() in removeSubscriber(): an address removed earlier and now
  // added again must no longer be marked as removed.
  backend_->forgetRemoved(address);
  std::vector<MarketingSubscriber> list = state().subscribers;
  list.insert(list.begin(), std::move(s));
  setState(state().copyWith({.subscribers = std::move(list)}));
  startSave();
}

void MarketingHubNotifier::updateSubscriber(const QString &email, const QString &group, const QString &name,
                                            std::optional<bool> consent) {
  std::vector<MarketingSubscriber> list = state().subscribers;
  for (auto &old : list) {
    // An exact, case-sensitive match. The loop does not stop at the first hit, so each entry with
    // this address is updated.
    if (sv(old, "email") != email) continue;
    // The entry is built anew instead of patched: a key that is not inserted below does not
    // survive the update.
    MarketingSubscriber s;
    s.insert(QStringLiteral("email"), email);
    const QString oldName = sv(old, "name");
    // Order of choice: the new name, the old one, then the part before "@". The group works the
    // same way: a blank group on an entry in "Chór" leaves it in "Chór".
    s.insert(QStringLiteral("name"), !name.trimmed().isEmpty() ? name.trimmed()
                                     : !oldName.isEmpty()      ? oldName
                                                               : hubBeforeAt(email));
    const QString oldGroup = sv(old, "group");
    s.insert(QStringLiteral("group"), !group.trimmed().isEmpty() ? group.trimmed()
                                      : !oldGroup.isEmpty()      ? oldGroup
                                                                 : QStringLiteral("Parafianie"));
    const QString oldSource = sv(old, "source");
    s.insert(QStringLiteral("source"), oldSource.isEmpty() ? QStringLiteral("Zarządzanie kancelarii") : oldSource);
    const QString oldDate = sv(old, "date");
    s.insert(QStringLiteral("date"), oldDate.isEmpty() ? hubToday() : oldDate);
    // No value for consent means "leave it as recorded". For an entry without a mark that gives
    // false, which is then written down explicitly.
    const bool given = consent.value_or(hasRecordedConsent(old));
    s.insert(QStringLiteral("status"), given ? QStringLiteral("Aktywny") : QStringLiteral("Wypisany"));
    s.insert(QStringLiteral("rodoConsent"), given);
    // The mailing server may hold an address whose mark is missing here: it hears of the withdrawal too.
    const bool withdrawn = !given && (!old.contains(QStringLiteral("rodoConsent")) || hasRecordedConsent(old));
    // Replaced only now, because given and withdrawn are both worked out from the old mark. A mark
    // going from true to false, or one that was missing, reports a withdrawal; false staying false
    // does not, so repeated edits send nothing more.
    old = std::move(s);
    // The mailing server hears of it now; the next send checks its list again anyway.
    if (withdrawn) platform::state::detach(withdrawQuietly(backend_, email, false));
  }
  setState(state().copyWith({.subscribers = std::move(list)}));
  startSave();
}

void MarketingHubNotifier::removeSubscriber(const QString &email) {
  std::vector<MarketingSubscriber> list;
  for (const auto &s : state().subscribers)
    if (sv(s, "email") != email) list.push_back(s);
  // The mark is kept by the backend and not in the subscriber list, which no longer holds the
  // address after this. addSubscriber() lifts it again.
  backend_->rememberRemoved(email);
  platform::state::detach(withdrawQuietly(backend_, email, true));
  setState(state().copyWith({.subscribers = std::move(list)}));
  startSave();
}

// Collects addresses written in the families' notes and returns how many were new. They join the
// list without consent, so consentedRecipients() leaves them out until one is recorded.
int MarketingHubNotifier::importFromParishioners(const std::vector<Family> &families) {
  static const QRegularExpression pattern(QStringLiteral("[a-zA-Z0-9_.+-]+@[a-zA-Z0-9-]+\\.[a-zA-Z0-9-.]+"));
  QSet<QString> present;
  // Holds known addresses in lower case and grows with each find. An address noted by two families
  // is therefore added once, under the first family's name.
  for (const auto &s : state().subscribers) present.insert(sv(s, "email").toLower().trimmed());
  std::vector<MarketingSubscriber> found;
  for (const Family &family : families) {
    if (family.isDeleted) continue;
    // Joined with a space so that the end of one note and the start of the next cannot run
    // together into one address.
    const QString text = QStringList{family.notes.value_or(QString()), family.attentionNotes.value_or(QString()),
                                     family.financialNotes.value_or(QString())}
                             .join(QLatin1Char(' '));
    auto it = pattern.globalMatch(text);
    while (it.hasNext()) {
      const QString email = it.next().captured(0).toLower().trimmed();
      if (present.contains(email)) continue;
      present.insert(email);
      const QString familyName = family.familyName.value_or(QString());
      MarketingSubscriber s;
      s.insert(QStringLiteral("email"), email);
      s.insert(QStringLiteral("name"), familyName.isEmpty() ? hubBeforeAt(email) : QStringLiteral("Rodzina ") + familyName);
      s.insert(QStringLiteral("group"), QStringLiteral("Parafianie"));
      s.insert(QStringLiteral("source"), QStringLiteral("Kartoteka Parafialna"));
      s.insert(QStringLiteral("date"), hubToday());
      // Found in the notes, not given by the family: a candidate until consent is recorded.
      s.insert(QStringLiteral("status"), QStringLiteral("Oczekujący"));
      s.insert(QStringLiteral("rodoConsent"), false);
      found.push_back(std::move(s));
    }
  }
  // With nothing new, neither the state nor the cache is touched.
  if (found.empty()) return 0;
  // Counted before the move below empties found. With 2 finds and 40 entries the list grows to 42,
  // the new ones first, and 2 is returned.
  const int added = static_cast<int>(found.size());
  std::vector<MarketingSubscriber> list = std::move(found);
  for (const auto &s : state().subscribers) list.push_back(s);
  setState(state().copyWith({.subscribers = std::move(list)}));
  startSave();
  return added;
}

// The notifier has to be owned by a shared_ptr: build() calls weak_from_this(), and the coroutines
// call shared_from_this(), which throws on an object not owned that way.
const platform::state::NotifierProvider<MarketingHubNotifier> marketingHubProvider(
    "marketingHubProvider", [] { return std::make_shared<MarketingHubNotifier>(); });

}  // namespace sarvel
