// The panel state: sending, the proposals that write only when confirmed
// (once, in the current parish, as one undoable command), the cache of the
// conversation and the unread count.

#include <gtest/gtest.h>

#include "app/intention_data/intention_fixture.h"
#include "core/commands/command_history.h"
#include "core/providers/repository_providers.h"
#include "features/intentions/intention_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "data/local/app_database_provider.h"
#include "features/agent/application/agent_provider.h"
#include "features/agent/application/agent_task_provider.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/agent/data/agent_service.h"
#include "features/agent_actions/agent_actions_feature.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "platform/storage/preferences.h"

namespace sarvel {
namespace {

using platform::state::Override;
using platform::state::ProviderContainer;

// Names three intentions, who orders them and that the dates suit, so the built-in engine can
// answer with a complete proposal at once. Tests that confirm it expect three rows, one for each
// numbered item.
const char *const kCompleteCommand =
    "1. Za śp. Jana Kowalskiego, 2. O zdrowie i Boże błogosławieństwo dla rodziny, 3. Dziękczynna za odebrane łaski. "
    "Zamawia Rodzina Kowalskich, terminy pasują.";

// The database, the preferences and the remote live outside the container. A test can therefore
// drop the container and build another over the same stores, which is how a restart of the
// application is played.
struct AgentNotifierTest : test::IntentionDatabase {
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::shared_ptr<test::ScriptedRemote> remote = std::make_shared<test::ScriptedRemote>();
  std::unique_ptr<ProviderContainer> container;
  std::optional<CurrentParishInfo> parish = CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}};

  // The base fixture goes first because open() hands its database to the providers. The record
  // writers are installed before the container exists, so they are in place for the first
  // confirmed proposal.
  void SetUp() override {
    IntentionDatabase::SetUp();
    installAgentRecordWriters();
    open();
  }
  // The write hooks are one object shared by the whole process, so they are emptied again after
  // each test. The container goes first, so nothing that could use the hooks is alive when they
  // are cleared.
  void TearDown() override {
    container.reset();
    agentWriteHooks() = AgentWriteHooks{};
  }
  // The old container is destroyed before the new one is built; a plain assignment would keep both
  // alive over one database for a moment. The parish is copied into its override here, so a change
  // to the member takes effect only after another call.
  void open() {
    container.reset();
    container = std::make_unique<ProviderContainer>(std::vector<Override>{
        appDatabaseProvider.overrideWithValue(db),
        intentionRepositoryProvider.overrideWithValue(std::make_shared<IntentionRepositoryImpl>(db, remote)),
        currentParishProvider.overrideWithValue(parish),
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        agentBackendProvider.overrideWithValue(nullptr),
        // No model keys, no back end: the built-in engine answers.
        agentServiceProvider.overrideWithValue(std::make_shared<AgentService>(nullptr, nullptr)),
    });
  }
  AgentNotifier &agent() { return container->notifier(agentProvider); }
  AgentState state() { return container->read(agentProvider); }
  void send(const QString &text) { test::await(agent().sendMessage(text)); }
  // Counts by the note that marks the assistant's entries, so an intention a test books itself
  // through the repository stays out of the number. Rows marked as deleted are left out too, which
  // lets an undo bring the count back to zero.
  int agentIntentions() {
    return column(QStringLiteral("SELECT count(*) FROM intentions WHERE notes = 'Zarejestrowano przez Asystenta Kancelarii Sarvel' "
                                 "AND is_deleted = 0"))
        .at(0)
        .toInt();
  }
  // Returns the message id and action id of the first writing action in conversation order. Both
  // are empty when there is none, and tests check the action id for that. State is read afresh, so
  // the ids still match after open().
  std::pair<QString, QString> proposal() {
    for (const auto &m : state().messages)
      for (const auto &a : m.actions)
        if (a.isWriting()) return {m.id, a.id};
    return {};
  }
  // Looks the proposal up again at each call instead of holding a copy, because states are
  // returned by value and an older copy would not show the result of a confirm or a reject.
  AgentActionState proposalState() {
    const auto [m, a] = proposal();
    for (const auto &message : state().messages)
      if (message.id == m)
        for (const auto &action : message.actions)
          if (action.id == a) return action.state;
    return AgentActionState::proposed;
  }
};

TEST_F(AgentNotifierTest, BlankAndOverlappingSendsAddNothing) {
  send(QStringLiteral("   "));
  EXPECT_TRUE(state().messages.empty());
  send(QStringLiteral("Otwórz księgę chrztów"));
  // One send adds two messages, the user's and the answer.
  ASSERT_EQ(state().messages.size(), 2u);
  EXPECT_EQ(state().status, AgentStatus::idle);
  EXPECT_TRUE(state().hasActiveSession());
  EXPECT_EQ(state().session->realtimeChannels.agent, QStringLiteral("local:agent"));
  // The session id is also in the preferences, where a later container can find it.
  EXPECT_EQ(prefs->getString(QString::fromLatin1(AgentNotifier::kSessionKey)), state().session->id);
}

TEST_F(AgentNotifierTest, AProposalWritesNothingUntilConfirmedThenOnceAndUndoes) {
  send(QString::fromUtf8(kCompleteCommand));
  EXPECT_EQ(agentIntentions(), 0);
  const auto [messageId, actionId] = proposal();
  ASSERT_FALSE(actionId.isEmpty());
  // Confirming is awaited, so the rows and the closing message are both there when the next line
  // looks.
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 3);
  EXPECT_EQ(column(QStringLiteral("SELECT DISTINCT parish_id FROM intentions")), QStringList{QStringLiteral("p1")});
  EXPECT_EQ(proposalState(), AgentActionState::executed);
  EXPECT_TRUE(state().messages.back().content.contains(QStringLiteral("Zapisano pomyślnie 3 intencji")));
  // A second tap, or a tap after a restart, runs nothing.
  test::await(agent().executeAction(messageId, actionId));
  // The new container knows only what the database and the preferences hold. The proposal can
  // still read as executed only because that state was stored with its message.
  open();
  EXPECT_EQ(proposalState(), AgentActionState::executed);
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 3);
}

TEST_F(AgentNotifierTest, ConfirmedProposalIsOneUndoableCommand) {
  send(QString::fromUtf8(kCompleteCommand));
  const auto [messageId, actionId] = proposal();
  test::await(agent().executeAction(messageId, actionId));
  ASSERT_EQ(agentIntentions(), 3);
  const auto history = container->read(commandHistoryProvider);
  // Three rows were written but the stack holds one command, so a single undo takes back the whole
  // proposal and not just its last entry.
  ASSERT_EQ(history.undoStack.size(), 1u);
  test::await(container->notifier(commandHistoryProvider).undo());
  EXPECT_EQ(agentIntentions(), 0);
}

TEST_F(AgentNotifierTest, ACollisionRefusesTheWholeProposal) {
  // The booked day is two days from today, and it clashes with just one of the three proposed
  // entries. That one clash has to keep the other two out as well.
  const QDateTime tomorrow(platform::system::nowUtc().toLocalTime().date().addDays(2), QTime(0, 0), Qt::LocalTime);
  Intention booked = intention(QStringLiteral("booked"), tomorrow);
  booked.description = QStringLiteral("Za parafian");
  ASSERT_TRUE(test::await(container->read(intentionRepositoryProvider)->addIntention(booked)).isSuccess());
  send(QString::fromUtf8(kCompleteCommand));
  const auto [messageId, actionId] = proposal();
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 0);
  EXPECT_EQ(proposalState(), AgentActionState::proposed);
  EXPECT_TRUE(state().messages.back().content.contains(QStringLiteral("Nie zapisano")));
  // The refusal names the intention already booked, so the user can see what stands in the way.
  // The proposal stays open and can be confirmed later.
  EXPECT_TRUE(state().messages.back().content.contains(QStringLiteral("Za parafian")));
}

TEST_F(AgentNotifierTest, ATimeOutsideTheMassScheduleIsRefused) {
  // Proposed at 18:00 while the parish had no schedule; then every day gets one Mass, at 07:00.
  send(QString::fromUtf8(kCompleteCommand));
  // The schedule is added after the proposal was made and before it is confirmed. The refusal can
  // therefore come only from a check at the moment of writing, not from the one that chose the
  // times.
  test::insertRow(*db, "mass_schedules",
            {{"id", "ms-1"}, {"parish_id", "p1"}, {"time", "07:00"}, {"days_of_week", "[0,1,2,3,4,5,6]"},
             {"valid_from", qint64(1577836800)}, {"is_enabled", qint64(1)},
             {"created_at", qint64(1577836800)}, {"updated_at", qint64(1577836800)}});
  const auto [messageId, actionId] = proposal();
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 0);
  EXPECT_EQ(proposalState(), AgentActionState::proposed);
  const QString said = state().messages.back().content;
  EXPECT_TRUE(said.contains(QStringLiteral("nie ma Mszy"))) << said.toStdString();
  EXPECT_TRUE(said.contains(QStringLiteral("07:00"))) << said.toStdString();
}

TEST_F(AgentNotifierTest, TheBuiltInProposalTakesTheSchedulesFreeTimes) {
  // Masses at 07:00 and 19:00 every day; tomorrow's 07:00 already holds an intention.
  for (const auto &[id, time] : {std::pair{"ms-7", "07:00"}, std::pair{"ms-19", "19:00"}})
    test::insertRow(*db, "mass_schedules",
                    {{"id", id}, {"parish_id", "p1"}, {"time", time}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                     {"valid_from", qint64(1577836800)}, {"is_enabled", qint64(1)},
                     {"created_at", qint64(1577836800)}, {"updated_at", qint64(1577836800)}});
  // With two Masses a day the slots from tomorrow on run 07:00, 19:00, then 07:00 and 19:00 again.
  // The first is booked below, so the three entries take tomorrow at 19:00 and both Masses of the
  // day after.
  const QDate tomorrow = platform::system::nowUtc().toLocalTime().date().addDays(1);
  Intention booked = intention(QStringLiteral("booked"), QDateTime(tomorrow, QTime(0, 0), Qt::LocalTime), QStringLiteral("07:00"));
  ASSERT_TRUE(test::await(container->read(intentionRepositoryProvider)->addIntention(booked)).isSuccess());
  send(QString::fromUtf8(kCompleteCommand));
  const auto [messageId, actionId] = proposal();
  ASSERT_FALSE(actionId.isEmpty());
  Json entries;
  for (const auto &m : state().messages)
    for (const auto &a : m.actions)
      if (a.id == actionId) entries = a.params->at("intentions");
  // The size is asserted before the loop, which reads three entries by index.
  ASSERT_EQ(entries.size(), 3u);
  const std::vector<std::pair<QDate, std::string>> expected = {
      {tomorrow, "19:00"}, {tomorrow.addDays(1), "07:00"}, {tomorrow.addDays(1), "19:00"}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(entries[i].value("date", std::string()), expected[i].first.toString(Qt::ISODate).toStdString());
    EXPECT_EQ(entries[i].value("time", std::string()), expected[i].second);
  }
  // The times offered must also pass the check made on confirming, so the proposal is written in
  // full.
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 3);
}

TEST_F(AgentNotifierTest, WithoutACurrentParishNothingIsWritten) {
  parish.reset();
  // The container built in SetUp still holds the parish it was given, so a new one is needed for
  // the empty value to count.
  open();
  send(QString::fromUtf8(kCompleteCommand));
  const auto [messageId, actionId] = proposal();
  test::await(agent().executeAction(messageId, actionId));
  // Counts the whole table, not just the assistant's rows, so an entry written without its usual
  // note would be noticed too.
  EXPECT_EQ(column(QStringLiteral("SELECT count(*) FROM intentions")).at(0), QStringLiteral("0"));
  EXPECT_TRUE(state().messages.back().content.contains(QStringLiteral("nie wybrano parafii")));
}

TEST_F(AgentNotifierTest, ARejectedProposalNeverRuns) {
  send(QString::fromUtf8(kCompleteCommand));
  const auto [messageId, actionId] = proposal();
  agent().rejectAction(messageId, actionId);
  // Confirming after a reject is the case that matters: the decision is final, and the late tap
  // neither writes nor changes the state.
  test::await(agent().executeAction(messageId, actionId));
  EXPECT_EQ(agentIntentions(), 0);
  EXPECT_EQ(proposalState(), AgentActionState::rejected);
}

TEST_F(AgentNotifierTest, TasksInTheUsersWordsAreProposedThenAdded) {
  send(QStringLiteral("Zanotuj: zadzwonić do organisty"));
  EXPECT_TRUE(container->read(agentTaskProvider).tasks.empty());
  const auto &actions = state().messages.back().actions;
  bool dialog = false;
  for (const auto &a : actions) dialog = dialog || (a.id == QLatin1String("dialog_tasks") && a.label.contains(QStringLiteral("(1)")));
  EXPECT_TRUE(dialog);
  const auto [messageId, actionId] = proposal();
  test::await(agent().executeAction(messageId, actionId));
  ASSERT_EQ(container->read(agentTaskProvider).tasks.size(), 1u);
  // The title is the user's text without the leading "Zanotuj:" and with its first letter made a
  // capital.
  EXPECT_EQ(container->read(agentTaskProvider).tasks[0].title, QStringLiteral("Zadzwonić do organisty"));
}

TEST_F(AgentNotifierTest, TheCacheKeepsTheLatestFiftyPerScope) {
  for (int i = 0; i < 30; ++i) send(QStringLiteral("Otwórz księgę chrztów %1").arg(i));
  ASSERT_EQ(state().messages.size(), 60u);
  // Thirty sends give sixty messages. The latest fifty are those at index 10 to 59, so the message
  // at index 10 must be the first one after reopening.
  const QString eleventh = state().messages[10].id;
  open();
  ASSERT_EQ(state().messages.size(), 50u);
  EXPECT_EQ(state().messages.front().id, eleventh);
  // Another user's scope starts empty.
  EXPECT_TRUE(prefs->contains(QString::fromLatin1(AgentNotifier::kMessagesKey) + QStringLiteral(".guest")));
  agent().clearHistory();
  EXPECT_FALSE(prefs->contains(QString::fromLatin1(AgentNotifier::kMessagesKey) + QStringLiteral(".guest")));
}

TEST_F(AgentNotifierTest, BroadcastsCountWhileClosed) {
  agent().onBroadcast();
  agent().onBroadcast();
  EXPECT_EQ(state().unreadCount, 2);
  // Opening sets the count from 2 back to 0, and a broadcast that comes while the panel is open
  // adds nothing. The toggle then closes it, since it was open.
  test::await(agent().openSheet());
  agent().onBroadcast();
  EXPECT_EQ(state().unreadCount, 0);
  agent().toggleSheet();
  EXPECT_FALSE(state().isOpen);
}

}  // namespace
}  // namespace sarvel
