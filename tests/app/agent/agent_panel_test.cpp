// The panel on screen: Enter sends and Shift+Enter breaks the line, the
// proposal card writes only on "Zapisz" and then shows what was done, and
// the bubble lays out tables and numbered lists. Shots go to the temporary
// folder "agent_panel".

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "app/intention_data/intention_fixture.h"
#include "core/providers/repository_providers.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "data/local/app_database_provider.h"
#include "features/agent/application/agent_provider.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/presentation/agent_message_bubble.h"
#include "features/agent/presentation/agent_sheet.h"
#include "features/agent_actions/agent_actions_feature.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "platform/storage/preferences.h"

namespace sarvel {
namespace {

using platform::state::Override;
using platform::state::ProviderContainer;

void shot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("agent_panel"));
  QDir().mkpath(dir);
  w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

struct AgentPanelTest : test::IntentionDatabase {
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<QWidget> window;
  AgentSheet *sheet = nullptr;

  void SetUp() override {
    IntentionDatabase::SetUp();
    installAgentRecordWriters();
    container = std::make_unique<ProviderContainer>(std::vector<Override>{
        appDatabaseProvider.overrideWithValue(db),
        intentionRepositoryProvider.overrideWithValue(
            std::make_shared<IntentionRepositoryImpl>(db, std::make_shared<test::ScriptedRemote>())),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{QStringLiteral("p1"), QStringLiteral("Parafia"), {}, {}})),
        preferencesProvider.overrideWithValue(std::static_pointer_cast<platform::storage::Preferences>(prefs)),
        agentBackendProvider.overrideWithValue(nullptr),
        agentServiceProvider.overrideWithValue(std::make_shared<AgentService>(nullptr, nullptr)),
    });
    window = std::make_unique<QWidget>();
    window->resize(1280, 820);
    sheet = new AgentSheet(*container, true, [] {}, window.get());
    sheet->setGeometry(1280 - 440, 0, 440, 820);
    window->show();
    sheet->applyWidth();
  }
  void TearDown() override {
    window.reset();
    container.reset();
    agentWriteHooks() = AgentWriteHooks{};
  }
  AgentState state() { return container->read(agentProvider); }
  void waitIdle(size_t messages) {
    test::processEventsUntil([&] { return state().messages.size() >= messages && state().status == AgentStatus::idle; },
                             5000);
  }
  void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(sheet->input(), &press);
  }
  int written() {
    return column(QStringLiteral("SELECT count(*) FROM intentions WHERE is_deleted = 0")).at(0).toInt();
  }
  template <typename T>
  T *find(const QString &name) {
    return sheet->findChild<T *>(name);
  }
};

TEST_F(AgentPanelTest, EnterSendsAndShiftEnterBreaksTheLine) {
  sheet->input()->setPlainText(QStringLiteral("pomoc"));
  key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(state().messages.empty());
  EXPECT_TRUE(sheet->input()->toPlainText().contains(QLatin1Char('\n')));

  sheet->input()->setPlainText(QStringLiteral("pomoc"));
  key(Qt::Key_Return);
  waitIdle(2);
  ASSERT_EQ(state().messages.size(), 2u);
  EXPECT_EQ(state().messages.front().content, QStringLiteral("pomoc"));
  EXPECT_TRUE(sheet->input()->toPlainText().isEmpty());

  // A blank input sends nothing.
  sheet->input()->setPlainText(QStringLiteral("   "));
  key(Qt::Key_Return);
  test::processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(state().messages.size(), 2u);
  shot(window.get(), QStringLiteral("conversation"));
}

TEST_F(AgentPanelTest, TheProposalCardWritesOnlyOnSave) {
  sheet->sendText(QStringLiteral("1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny. Zamawia Rodzina Kowalskich, terminy pasują."));
  waitIdle(2);
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 2000);
  auto *save = find<QPushButton>(QStringLiteral("agentProposalSave"));
  ASSERT_NE(save, nullptr);
  ASSERT_NE(find<QPushButton>(QStringLiteral("agentProposalReject")), nullptr);
  EXPECT_EQ(written(), 0);
  shot(window.get(), QStringLiteral("proposal"));

  save->click();
  test::processEventsUntil([&] { return find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr; }, 5000);
  EXPECT_EQ(written(), 2);
  EXPECT_EQ(find<QPushButton>(QStringLiteral("agentProposalSave")), nullptr);
  ASSERT_NE(find<QWidget>(QStringLiteral("agentProposalDone")), nullptr);
  shot(window.get(), QStringLiteral("proposal_saved"));
}

TEST_F(AgentPanelTest, ARejectedProposalWritesNothingAndStaysClosed) {
  sheet->sendText(QStringLiteral("1. Za śp. Anny Nowak. Zamawia Jan Nowak, terminy pasują."));
  waitIdle(2);
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalReject")) != nullptr; }, 2000);
  auto *reject = find<QPushButton>(QStringLiteral("agentProposalReject"));
  ASSERT_NE(reject, nullptr);
  reject->click();
  // The decided card replaces the old one, which goes by deleteLater.
  test::processEventsUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return find<QPushButton>(QStringLiteral("agentProposalReject")) == nullptr;
  }, 3000);
  ASSERT_NE(find<QWidget>(QStringLiteral("agentProposalDone")), nullptr);
  EXPECT_EQ(find<QWidget>(QStringLiteral("agentProposalDone"))->property("text").toString(), QStringLiteral("Odrzucono"));
  EXPECT_EQ(find<QPushButton>(QStringLiteral("agentProposalSave")), nullptr);
  EXPECT_EQ(written(), 0);
}

AgentMessage assistantMessage(const QString &content) {
  AgentMessage m;
  m.id = QStringLiteral("a1");
  m.role = AgentMessageRole::assistant;
  m.content = content;
  m.createdAt = QDateTime::currentDateTime();
  return m;
}

TEST(AgentBubbleTest, TablesAndNumberedListsGetTheirOwnRows) {
  const AgentMessage m = assistantMessage(QStringLiteral(
      "**Terminy:**\n| Dzień | Godzina |\n|---|---|\n| Pon | 7:00 |\n| Wt | 18:00 |\n\n1. Pierwsza\n2. Druga\n- punkt"));
  AgentMessageBubble bubble(m, {});
  bubble.resize(420, bubble.sizeHint().height());
  EXPECT_EQ(bubble.findChildren<QWidget *>(QStringLiteral("agentTableRow")).size(), 3);
  EXPECT_EQ(bubble.findChildren<QWidget *>(QStringLiteral("agentNumberBadge")).size(), 2);
  shot(&bubble, QStringLiteral("bubble_markup"));
}

TEST(AgentBubbleTest, MetadataShowsOnlyWhatWasMeasured) {
  struct Case {
    std::optional<int> in, out, ms;
    QString expected;
  };
  const std::vector<Case> cases = {
      {{}, {}, {}, QString()},
      {0, 0, 0, QString()},
      {200, 150, 1234, QStringLiteral("1.2s · 350 tok")},
      {{}, {}, 500, QStringLiteral("0.5s · 0 tok")},
  };
  for (const Case &c : cases) {
    AgentMessage m = assistantMessage(QStringLiteral("x"));
    m.inputTokens = c.in;
    m.outputTokens = c.out;
    m.latencyMs = c.ms;
    EXPECT_EQ(AgentMessageBubble::metadataText(m), c.expected);
  }
}

TEST(AgentPanelGeometryTest, WidthFollowsTheWindow) {
  struct Case {
    double window, stored, expected;
  };
  const std::vector<Case> cases = {
      {600, 440, 420},    // narrow: 90 % of the window, at most 420
      {300, 440, 280},    // narrow, at least 280
      {1280, 200, 295},   // wide: never under the minimum
      {1280, 440, 440},   // the stored width
      {1280, 5000, 793.6},  // at most 62 % of the window
      {800, 900, 480},    // a small wide window
  };
  for (const Case &c : cases)
    EXPECT_NEAR(AgentPanelGeometry::width(c.window, c.stored), c.expected, 1e-9) << c.window << " " << c.stored;
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 440), AgentPanelWidthNotifier::kMin);
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 300), 640);
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 700), AgentPanelWidthNotifier::kInitial);
}

}  // namespace
}  // namespace sarvel
