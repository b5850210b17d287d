// The panel on screen: Enter sends and Shift+Enter breaks the line, the
// proposal card writes only on "Zapisz" and then shows what was done, and
// the bubble lays out tables and numbered lists, and everything fits the
// narrowest panel and the dialog. Shots go to the temporary
// folder "agent_panel".

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "app/intention_data/intention_fixture.h"
#include "core/providers/repository_providers.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/services/platform/platform_providers.h"
#include "core/services/security/user_scope_controller.h"
#include "core/widgets/elided_button.h"
#include "core/widgets/elided_label.h"
#include "data/local/app_database_provider.h"
#include "features/agent/application/agent_provider.h"
#include "features/agent/application/agent_write_hooks.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/presentation/agent_conversation_view.h"
#include "features/agent/presentation/agent_markup_view.h"
#include "features/agent/presentation/agent_message_bubble.h"
#include "features/agent/presentation/agent_sheet.h"
#include "features/agent_actions/agent_actions_feature.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "platform/json/json.h"
#include "platform/storage/preferences.h"
#include "l10n/generated/app_localizations.h"
#include "support/polish_texts.h"
#include "support/render_file.h"
#include "support/interface_language.h"
#include "core/theme/theme_providers.h"
#include "features/masses/domain/calendar/feast_days.h"
#include "platform/system/time_source.h"

namespace sarvel {
namespace {

using platform::state::Override;
using platform::state::ProviderContainer;

// The folder is made on demand, since saving an image does not create missing folders. A second
// shot of the same name goes to the same path.
void shot(QWidget *w, const QString &name) {
  const QString dir = QDir::temp().filePath(QStringLiteral("agent_panel"));
  QDir().mkpath(dir);
  sarvel::test::saveWidgetRender(w, dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The sheet belongs to the window as its child, so the plain pointer to it is valid only while the
// window lives. Fixtures built on this one fill the cached messages in their constructors, which
// run before SetUp reads them.
struct AgentPanelTest : test::IntentionDatabase {
  std::shared_ptr<platform::storage::InMemoryPreferences> prefs = std::make_shared<platform::storage::InMemoryPreferences>();
  std::unique_ptr<ProviderContainer> container;
  std::unique_ptr<QWidget> window;
  AgentSheet *sheet = nullptr;
  // A conversation already in the cache when the panel opens.
  std::vector<AgentMessage> cached;

  // The order matters throughout: the writers and the providers come first, then the stored
  // conversation, then the sheet. The agent's state loads from the preferences, so messages stored
  // after the panel had read it would not show up.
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
    if (!cached.empty()) {
      QStringList entries;
      for (const AgentMessage &m : cached) entries << json::dump(m.toJson());
      // The key ends with the scope of the current user, taken from the container itself, so the
      // entries land where the notifier will look for them. Each entry is one message written as
      // JSON text.
      prefs->setValue(QString::fromLatin1(AgentNotifier::kMessagesKey) + QLatin1Char('.') +
                          container->read(currentDatabaseScopeProvider),
                      entries);
    }
    window = std::make_unique<QWidget>();
    window->resize(1280, 820);
    sheet = new AgentSheet(*container, true, [] {}, window.get());
    // Places the sheet at the right edge: it starts at 840 and is 440 wide in a window of 1280.
    // applyWidth() below then sets the width that the stored value and the window call for.
    sheet->setGeometry(1280 - 440, 0, 440, 820);
    window->show();
    sheet->applyWidth();
  }
  // The window goes before the container because the sheet inside it was given a reference to that
  // container. In the other order the sheet would be destroyed while referring to a dead object.
  void TearDown() override {
    window.reset();
    container.reset();
    agentWriteHooks() = AgentWriteHooks{};
  }
  AgentState state() { return container->read(agentProvider); }
  // Waits for a total number of messages and an idle state together. Idle alone is already true
  // before a send has begun, and the count alone could be reached while work goes on. The total
  // includes earlier messages, so a second exchange waits for 4. Running out of time is not
  // reported here, so callers check what they need.
  void waitIdle(size_t messages) {
    test::processEventsUntil([&] { return state().messages.size() >= messages && state().status == AgentStatus::idle; },
                             5000);
  }
  // The event goes straight to the input, so the tests do not depend on the window having the
  // focus. Return carries the carriage return a real key press brings along; other keys carry no
  // text.
  void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, k, modifiers, k == Qt::Key_Return ? QStringLiteral("\r") : QString());
    QApplication::sendEvent(sheet->input(), &press);
  }
  // Counts every intention that is not deleted, whatever its note, so tests that use it start from
  // an empty table.
  int written() {
    return column(QStringLiteral("SELECT count(*) FROM intentions WHERE is_deleted = 0")).at(0).toInt();
  }
  // Searches the docked sheet at any depth and gives null when nothing of that name and type
  // exists. Waiting loops rely on this to tell whether a card has appeared or gone.
  template <typename T>
  T *find(const QString &name) {
    return sheet->findChild<T *>(name);
  }
};

TEST_F(AgentPanelTest, EnterSendsAndShiftEnterBreaksTheLine) {
  sheet->input()->setPlainText(QStringLiteral("pomoc"));
  // The line break has to reach the text and must not start a send, so the conversation is still
  // empty afterwards.
  key(Qt::Key_Return, Qt::ShiftModifier);
  EXPECT_TRUE(state().messages.empty());
  EXPECT_TRUE(sheet->input()->toPlainText().contains(QLatin1Char('\n')));

  sheet->input()->setPlainText(QStringLiteral("pomoc"));
  key(Qt::Key_Return);
  waitIdle(2);
  ASSERT_EQ(state().messages.size(), 2u);
  EXPECT_EQ(state().messages.front().content, QStringLiteral("pomoc"));
  // The input is cleared once the text is sent, so a second Return would not send it again.
  EXPECT_TRUE(sheet->input()->toPlainText().isEmpty());

  // A blank input sends nothing.
  sheet->input()->setPlainText(QStringLiteral("   "));
  key(Qt::Key_Return);
  // Nothing can signal that a send did not happen, so the event loop simply runs for 100 ms to
  // give an unwanted one time to show.
  test::processEventsUntil([] { return false; }, 100);
  EXPECT_EQ(state().messages.size(), 2u);
  shot(window.get(), QStringLiteral("conversation"));
}

TEST_F(AgentPanelTest, TheProposalCardWritesOnlyOnSave) {
  sheet->sendText(QStringLiteral("1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny. Zamawia Rodzina Kowalskich, terminy pasują."));
  waitIdle(2);
  // The state can be idle before the card is on screen, because the widgets follow the state
  // through the event loop. Looking for the button right away could find nothing.
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 2000);
  auto *save = find<QPushButton>(QStringLiteral("agentProposalSave"));
  ASSERT_NE(save, nullptr);
  ASSERT_NE(find<QPushButton>(QStringLiteral("agentProposalReject")), nullptr);
  // The card is already shown and the table is still empty: making a proposal has written nothing.
  EXPECT_EQ(written(), 0);
  shot(window.get(), QStringLiteral("proposal"));

  save->click();
  test::processEventsUntil([&] { return find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr; }, 5000);
  EXPECT_EQ(written(), 2);
  // Once saved, the card has no button left that could write the entries again.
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
  // The decided card replaces the old one, which goes by deleteLater; the
  // new bubble may come a frame after the old one went.
  test::processDeletionsUntil([&] {
    return find<QPushButton>(QStringLiteral("agentProposalReject")) == nullptr &&
           find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr;
  }, 3000);
  ASSERT_NE(find<QWidget>(QStringLiteral("agentProposalDone")), nullptr);
  // The text is read as a property, so the test needs no knowledge of which widget class shows the
  // outcome.
  EXPECT_EQ(find<QWidget>(QStringLiteral("agentProposalDone"))->property("text").toString(), QStringLiteral("Odrzucono"));
  EXPECT_EQ(find<QPushButton>(QStringLiteral("agentProposalSave")), nullptr);
  EXPECT_EQ(written(), 0);
}

// A long answer with a table, a list and chips whose labels do not fit a
// narrow panel on one line.
struct AgentPanelFitTest : AgentPanelTest {
  // Filled in the constructor so that SetUp finds the message and stores it before the panel
  // opens. The table has five columns and its row holds long texts, the hardest case for a narrow
  // bubble.
  AgentPanelFitTest() {
    AgentMessage a = AgentMessage::local(
        QStringLiteral("**Intencje na przyszły tydzień:**\n"
                       "| Lp. | Termin | Intencja | Zamawiający | Status |\n|---|---|---|---|---|\n"
                       "| 1 | 14.01.2027, 07:00 | Za śp. Jana Kowalskiego w pierwszą rocznicę śmierci | Rodzina "
                       "Kowalskich z ulicy Długiej | nieopłacona |\n"
                       "1. Sprawdzić, czy w tym terminie nie ma już zamówionej intencji zbiorowej w kościele filialnym\n"
                       "Najbliższe wolne terminy w dni powszednie to poniedziałek i wtorek rano, a w niedzielę "
                       "dopiero msza o godzinie osiemnastej."),
        AgentMessageRole::assistant, QStringLiteral("s1"), QStringLiteral("fit_a1"),
        {AgentAction::navigation("n1", "Otwórz księgę intencji mszalnych parafii", "/intentions", "calendar"),
         AgentAction::navigation("n2", "Przejdź do wydruków i zaświadczeń kancelarii", "/printouts", "print")});
    // Tool calls, token counts and a duration are set as well, so that the details beside the
    // answer have to fit along with its text.
    a.toolCalls = {AgentToolCall{QStringLiteral("t1"), QStringLiteral("search_records")},
                   AgentToolCall{QStringLiteral("t2"), QStringLiteral("get_dashboard_summary")}};
    a.inputTokens = 1200;
    a.outputTokens = 3400;
    a.latencyMs = 12345;
    cached = {a};
  }

  QScrollArea *conversation() { return find<QScrollArea>(QStringLiteral("agentMessageList")); }

  // Every bubble, card, cell and button of the conversation lies within the
  // viewport's width, wrapped text gets the height it needs, and the proposal's
  // buttons show their whole text.
  void expectFits(AgentSheet *panel, const QString &when, std::optional<int> bubbleLimit = std::nullopt) {
    // A new width reaches the bubbles through layout events, so the loop runs for a short while
    // before anything is measured.
    test::processEventsUntil([] { return false; }, 50);
    auto *scroll = panel->findChild<QScrollArea *>(QStringLiteral("agentMessageList"));
    ASSERT_NE(scroll, nullptr);
    QWidget *viewport = scroll->viewport();
    EXPECT_LE(scroll->widget()->width(), viewport->width()) << when.toStdString();
    // A horizontal range of zero means that no content sticks out sideways, even where the scroll
    // bar itself is hidden.
    EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << when.toStdString();
    // These are beginnings of names, since messages and actions end theirs with an id. A name such
    // as "agentAction_n1" is matched by "agentAction_".
    static const QStringList names = {QStringLiteral("agentMessage_"),    QStringLiteral("agentUserBubble"),
                                      QStringLiteral("agentAssistantBubble"), QStringLiteral("agentProposal"),
                                      QStringLiteral("agentAction_"),     QStringLiteral("agentTableRow"),
                                      QStringLiteral("agentTableCell"),   QStringLiteral("agentCopyMessage"),
                                      QStringLiteral("agentBubbleText"),  QStringLiteral("agentToolCalls")};
    // Counts what was really measured. Without it a renamed widget would drop out of the loops
    // unseen and the test would pass having checked nothing.
    int checked = 0;
    for (QWidget *w : scroll->widget()->findChildren<QWidget *>()) {
      const QString name = w->objectName();
      if (!w->isVisibleTo(scroll->widget()) ||
          std::none_of(names.begin(), names.end(), [&](const QString &n) { return name.startsWith(n); }))
        continue;
      ++checked;
      // Positions are taken relative to the viewport because a widget's own coordinates say
      // nothing about what is cut off. The right edge of a QRect is its last pixel, so in a
      // viewport 300 wide it may be at most 299.
      const QRect r(w->mapTo(viewport, QPoint(0, 0)), w->size());
      EXPECT_GE(r.left(), 0) << name.toStdString() << " " << when.toStdString();
      EXPECT_LE(r.right(), viewport->width() - 1) << name.toStdString() << " " << when.toStdString();
      // The limit is given for the dialog alone, where a bubble must stay narrower than the panel
      // around it.
      if (bubbleLimit && (name == QLatin1String("agentUserBubble") || name == QLatin1String("agentAssistantBubble"))) {
        EXPECT_LE(w->width(), *bubbleLimit) << name.toStdString() << " " << when.toStdString();
      }
    }
    // The drawn parts of the answers' text: rows, cells and badges.
    for (AgentMarkupView *text : scroll->widget()->findChildren<AgentMarkupView *>()) {
      if (!text->isVisibleTo(scroll->widget())) continue;
      // A view lower than the height its text needs at this width would cut off the last lines.
      EXPECT_GE(text->height(), text->heightForWidth(text->width())) << when.toStdString();
      for (const char *part : {"agentTableRow", "agentTableCell", "agentNumberBadge"}) {
        for (const QRect &p : text->parts(QString::fromLatin1(part))) {
          ++checked;
          // Rows, cells and badges are drawn, not widgets, so the widget loop above cannot see
          // them. Their rectangles are in the coordinates of the text view and are moved to the
          // viewport's for the sideways check; the bottom is compared within the view itself.
          const QRect r(text->mapTo(viewport, p.topLeft()), p.size());
          EXPECT_GE(r.left(), 0) << part << " " << when.toStdString();
          EXPECT_LE(r.right(), viewport->width() - 1) << part << " " << when.toStdString();
          EXPECT_LE(p.bottom(), text->height() - 1) << part << " " << when.toStdString();
        }
      }
    }
    EXPECT_GE(checked, 12) << when.toStdString();
    for (QLabel *l : scroll->widget()->findChildren<QLabel *>()) {
      if (l->isVisibleTo(scroll->widget()) && l->wordWrap()) {
        // A wrapped label needs more height as it gets narrower, and one that keeps its old height
        // loses lines.
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().left(40).toStdString() << " " << when.toStdString();
      }
    }
    for (const char *button : {"agentProposalSave", "agentProposalReject"}) {
      auto *b = panel->findChild<QPushButton *>(QString::fromLatin1(button));
      ASSERT_NE(b, nullptr) << button;
      // The size hint has room for the whole label, so a button at least that wide does not cut
      // its text.
      EXPECT_GE(b->width(), b->sizeHint().width()) << button << " " << when.toStdString();
    }
  }
};

TEST_F(AgentPanelFitTest, TheConversationFitsTheNarrowestPanelAndTheDialog) {
  sheet->sendText(QStringLiteral("1. Za śp. Jana Kowalskiego, 2. O zdrowie dla rodziny. Zamawia Rodzina Kowalskich, terminy "
                                 "pasują."));
  // One message comes from the cache, and the command and its answer make three.
  waitIdle(3);
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 2000);
  ASSERT_EQ(state().messages.size(), 3u);

  struct Case {
    double stored;
    const char *shotName;
  };
  for (const Case c : {Case{AgentPanelWidthNotifier::kMin, "fit_narrow"}, Case{AgentPanelWidthNotifier::kInitial, "fit_default"}}) {
    // Both widths lie within what a window of 1280 allows, so the sheet must come out exactly as
    // wide as the stored value, which the assertion below confirms before anything is measured.
    container->notifier(agentPanelWidthProvider).updateWidth(c.stored, 2000);
    sheet->applyWidth();
    ASSERT_EQ(sheet->width(), int(c.stored));
    expectFits(sheet, QString::fromLatin1(c.shotName));
    shot(sheet, QString::fromLatin1(c.shotName));
    // The end of the conversation, with the proposal card.
    conversation()->verticalScrollBar()->setValue(conversation()->verticalScrollBar()->maximum());
    shot(sheet, QString::fromLatin1(c.shotName) + QStringLiteral("_end"));
  }

  // Below 960 the panel is a dialog; on a 500 wide window a bubble takes at
  // most 82 % of the window (410), less than the 420 wide dialog.
  window->resize(500, 820);
  // The docked sheet still exists beside the dialog. The searches below therefore start from the
  // dialog, or they would find the widgets of the docked one.
  showAgentSheet(window.get(), *container);
  auto *dialog = window->findChild<QDialog *>(QStringLiteral("agentSheetDialog"));
  ASSERT_NE(dialog, nullptr);
  auto *dialogSheet = dialog->findChild<AgentSheet *>();
  ASSERT_NE(dialogSheet, nullptr);
  test::processEventsUntil([&] { return dialogSheet->findChild<QPushButton *>(QStringLiteral("agentProposalSave")); }, 2000);
  // 90 % of the 500 wide window would be 450, which is over the limit for a narrow window, so the
  // dialog gets 420.
  EXPECT_EQ(dialogSheet->width(), 420);
  expectFits(dialogSheet, QStringLiteral("dialog"), 410);
  shot(dialogSheet, QStringLiteral("fit_dialog"));
  dialog->close();
}

// A conversation as long as the cache keeps: only the bubbles near the
// viewport exist, the end is in view on opening, and scrolling up makes the
// earlier ones where they belong.
// The back end's answer to an English command, in the form its function
// sends it: a prepared intention on next Sunday's 10:00 Mass.
struct AgentPanelServerReplyTest : AgentPanelTest {
  // A member, so English is in force before SetUp builds the panel and until the fixture itself is
  // destroyed, which is after TearDown.
  test::InterfaceLanguage english{QStringLiteral("en")};
  // Goes to the Sunday that ends this week and then one week on. From a Wednesday, day 3, that is
  // 4 + 7 = 11 days; from a Sunday it is 7. The date is therefore 7 to 13 days ahead and cannot
  // have passed when the proposal is confirmed.
  QDate sunday = QDate::currentDate().addDays(7 - QDate::currentDate().dayOfWeek() + 7);
  AgentPanelServerReplyTest() {
    const QString day = sunday.toString(QStringLiteral("dd.MM.yyyy"));
    // The date appears twice in different forms: as day, month and year in the text for the
    // reader, and in ISO form in the parameters, from which the entry is written. The second
    // action only opens a page and is no proposal.
    const Json reply = Json{
        {"message_id", "m-srv"},
        {"content", QStringLiteral("An intention is prepared for the Book of Intentions:\n\n**For the late Helena Wójcik**\n- "
                                   "%1 (Sunday), 10:00\nOrdered by: Stanisław Wójcik\n\nConfirm to save it.")
                        .arg(day)
                        .toStdString()},
        {"actions", Json::array({Json{{"id", "execute_save_intentions_1"}, {"label", "Save 1 intention in the book"},
                                      {"type", "create_intentions"}, {"icon", "calendar"},
                                      {"params", Json{{"intentions", Json::array({Json{
                                                                         {"date", sunday.toString(Qt::ISODate).toStdString()},
                                                                         {"time", "10:00"},
                                                                         {"description", "For the late Helena Wójcik"},
                                                                         {"ordered_by", "Stanisław Wójcik"},
                                                                         {"amount", 0},
                                                                         {"is_paid", false},
                                                                         {"is_recorded", true}}})}}}},
                                 Json{{"id", "nav_intentions"}, {"label", "Open the Book of Intentions"}, {"type", "navigate"},
                                      {"target", "/intentions"}, {"icon", "calendar"}}})},
        {"tool_executions", Json::array()},
        {"usage", Json{{"input_tokens", 0}, {"output_tokens", 0}, {"total_latency_ms", 3}, {"estimated_cost_usd", 0}}}};
    // The reply goes through the same parser as a real one, so the test also covers how its
    // actions and their parameters are read.
    const AgentResponse r = AgentResponse::fromJson(reply);
    // The exchange is placed in the cache because the test container has no back end to send it.
    // The card has to work just as well from a stored message.
    cached.push_back(AgentMessage::local(QStringLiteral("add an intention for the late Helena Wójcik next Sunday at 10:00"),
                                         AgentMessageRole::user, QStringLiteral("s1"), QStringLiteral("srv0")));
    cached.push_back(AgentMessage::local(r.content, AgentMessageRole::assistant, QStringLiteral("s1"), QStringLiteral("srv1"),
                                         r.actions));
  }
};

TEST_F(AgentPanelServerReplyTest, TheServersEnglishProposalIsSavedOnItsMassTime) {
  // In this table day 6 is Sunday. With a schedule present the confirm has to match the proposed
  // 10:00 against a real Mass of that day.
  test::insertRow(*db, "mass_schedules",
                  {{"id", "ms-sun"}, {"parish_id", "p1"}, {"time", "10:00"}, {"days_of_week", "[6]"},
                   {"valid_from", qint64(1577836800)}, {"is_enabled", qint64(1)},
                   {"created_at", qint64(1577836800)}, {"updated_at", qint64(1577836800)}});
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 3000);
  auto *save = find<QPushButton>(QStringLiteral("agentProposalSave"));
  ASSERT_NE(save, nullptr);
  shot(window.get(), QStringLiteral("server_proposal_en"));
  save->click();
  test::processEventsUntil([&] { return find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr; }, 5000);
  EXPECT_EQ(written(), 1);
  // The stored time is the one the reply named, not another free time chosen while saving.
  EXPECT_EQ(column(QStringLiteral("SELECT time FROM intentions WHERE is_deleted = 0")), QStringList{QStringLiteral("10:00")});
  shot(window.get(), QStringLiteral("server_proposal_en_saved"));
}

// One cached message: the header counts it in the singular ("1 wiadomość",
// never "1 wiadomości").
struct AgentPanelCountedTest : AgentPanelTest {
  // The message is the user's own and has no answer, which is what gives a total of exactly one.
  AgentPanelCountedTest() {
    cached.push_back(AgentMessage::local(QStringLiteral("Jak dodać chrzest?"), AgentMessageRole::user, QStringLiteral("s1"),
                                         QStringLiteral("c1")));
  }
};

TEST_F(AgentPanelCountedTest, TheHeaderCountsOneMessageInTheSingular) {
  auto *status = find<ElidedLabel>(QStringLiteral("agentStatusText"));
  ASSERT_NE(status, nullptr);
  // The header gets its text through the event loop, so the test waits for the number to appear.
  // The full text is read because the label may show a shortened one when space is tight.
  ASSERT_TRUE(test::processEventsUntil([&] { return status->fullText().startsWith(QStringLiteral("1 ")); }, 5000));
  EXPECT_EQ(status->fullText(), QString::fromUtf8("1 wiadomość w bieżącej rozmowie"));
  shot(window.get(), QStringLiteral("counted_1"));
}

struct AgentLongConversationTest : AgentPanelTest {
  // Even numbers are short questions and odd ones are answers with a table and a list, so the
  // heights differ widely. The ids end with the position, which lets bubble() find a message by
  // its index.
  AgentLongConversationTest() {
    for (int i = 0; i < AgentNotifier::kCachedMessages; ++i) {
      const bool mine = i % 2 == 0;
      cached.push_back(AgentMessage::local(
          mine ? QStringLiteral("Pytanie %1: jakie intencje są zamówione na najbliższą niedzielę?").arg(i)
               : QStringLiteral("**Odpowiedź %1**\n| Dzień | Godzina |\n|---|---|\n| Niedziela | 7:00 |\n\n"
                                "1. Za śp. Jana Kowalskiego\n- Przygotowano do zapisu")
                     .arg(i),
          mine ? AgentMessageRole::user : AgentMessageRole::assistant, QStringLiteral("s1"),
          QStringLiteral("long%1").arg(i)));
    }
  }
  QScrollArea *conversation() { return find<QScrollArea>(QStringLiteral("agentMessageList")); }
  // Bubbles that scroll away are removed with deleteLater and could still be found by name until
  // the event loop gets to them. Carrying out those deletions first makes null mean that the
  // bubble no longer exists.
  QWidget *bubble(int i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return find<QWidget>(QStringLiteral("agentMessage_long%1").arg(i));
  }
  // Pending deletions are carried out here too, or discarded bubbles would be counted along with
  // the live ones.
  int bubbles() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(sheet->findChildren<AgentMessageBubble *>().size());
  }
  // The bubble's top and bottom within the viewport.
  std::pair<int, int> place(QWidget *w) {
    const int top = w->mapTo(conversation()->viewport(), QPoint(0, 0)).y();
    return {top, top + w->height()};
  }
  // Until every bubble near the viewport is made and measured (a loaded
  // machine takes more frames for it), and a little longer.
  void settle() {
    auto *view = sheet->findChild<AgentConversationView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(test::processEventsUntil([&] { return view->settled(); }, 10000));
    test::processEventsUntil([] { return false; }, 50);
  }
};

TEST_F(AgentLongConversationTest, OnlyTheBubblesNearTheViewportAreMade) {
  const int last = AgentNotifier::kCachedMessages - 1;
  for (const double width : {AgentPanelWidthNotifier::kMin, AgentPanelWidthNotifier::kInitial}) {
    const QString at = QString::number(int(width));
    container->notifier(agentPanelWidthProvider).updateWidth(width, 2000);
    sheet->applyWidth();
    // A new width changes the heights and with them the length of the list, so the end is set
    // again for each width.
    conversation()->verticalScrollBar()->setValue(conversation()->verticalScrollBar()->maximum());
    settle();
    ASSERT_NE(bubble(last), nullptr) << at.toStdString();
    const int height = conversation()->viewport()->height();
    // The last bubble ends inside the viewport and, by the next check, also begins inside it, so
    // the newest message is visible as a whole.
    EXPECT_LE(place(bubble(last)).second, height) << at.toStdString();
    EXPECT_GT(place(bubble(last)).first, 0) << at.toStdString();
    // The first message is far from the end, so no widget may exist for it. The count below limits
    // the rest: fewer than half of the messages have a bubble.
    EXPECT_EQ(bubble(0), nullptr) << at.toStdString();
    EXPECT_LT(bubbles(), AgentNotifier::kCachedMessages / 2) << at.toStdString();
    shot(sheet, QStringLiteral("long_end_") + at);

    // To the top: the first message is made there, at the list's margin.
    conversation()->verticalScrollBar()->setValue(0);
    settle();
    ASSERT_NE(bubble(0), nullptr) << at.toStdString();
    // The list has a margin of 8 above its first item. Any other value would mean that the space
    // above the first bubble still holds an error from the estimates.
    EXPECT_EQ(place(bubble(0)).first, 8) << at.toStdString();
    EXPECT_LT(bubbles(), AgentNotifier::kCachedMessages / 2) << at.toStdString();
    shot(sheet, QStringLiteral("long_top_") + at);

    // Halfway, where every height was estimated: the bubbles made there do not
    // overlap, and the one at the viewport's top stays put while they settle.
    conversation()->verticalScrollBar()->setValue(conversation()->verticalScrollBar()->maximum() / 2);
    // A loaded machine may spend the scroll's frame before it makes a bubble
    // in view; the first frame that shows one is the one looked at.
    const auto visibleBubbles = [&] {
      // Collected in the order of the messages, which is also their order from top to bottom. The
      // overlap check compares neighbours and depends on it.
      std::vector<QWidget *> all;
      for (int i = 0; i <= last; ++i)
        if (QWidget *b = bubble(i); b && b->isVisible()) all.push_back(b);
      return all;
    };
    // A bubble that is only partly visible counts as well, so the one found at the top may begin
    // above the viewport.
    const auto inView = [&](QWidget *b) {
      const auto [from, to] = place(b);
      return to > 0 && from < conversation()->viewport()->height();
    };
    ASSERT_TRUE(test::processEventsUntil(
        [&] {
          const auto all = visibleBubbles();
          return std::any_of(all.begin(), all.end(), inView);
        },
        10000))
        << at.toStdString();
    const std::vector<QWidget *> shown = visibleBubbles();
    ASSERT_GE(shown.size(), 2u) << at.toStdString();
    // Each bubble has to start at or below the end of the one before it. A gap is allowed here,
    // since heights may still be settling.
    for (std::size_t i = 1; i < shown.size(); ++i)
      EXPECT_GE(place(shown[i]).first, place(shown[i - 1]).second) << at.toStdString();
    const auto top = std::find_if(shown.begin(), shown.end(), inView);
    ASSERT_NE(top, shown.end()) << at.toStdString();
    // Settling may remake the bubbles away from the viewport, so the one at its
    // top is found again by name rather than held by pointer.
    const QString topName = (*top)->objectName();
    // Taken before settle(), while heights above the viewport may still be estimates. When those
    // are corrected the scroll position has to move by the same amount, or the text would jump
    // under the reader.
    const int before = place(*top).first;
    settle();
    // Removes bubbles already due for deletion, so that the search by name cannot return an old
    // one in place of its successor.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QWidget *after = find<QWidget>(topName);
    ASSERT_NE(after, nullptr) << at.toStdString();
    // Compared to the pixel: the content above may change its height, but the bubble being read
    // must not move.
    EXPECT_EQ(place(after).first, before) << at.toStdString();
  }
}

// Far more messages than one frame can measure: their estimates are read a
// frame's share at a time, and meanwhile the newest message stays at the end
// of the viewport.
TEST(AgentConversationViewTest, ALongLoadKeepsTheNewestMessageInViewWhileEstimatesSettle) {
  // Built by hand with just a scroll area and a layout, so neither a database nor the panel's
  // providers are needed.
  QScrollArea scroll;
  scroll.resize(440, 820);
  scroll.setWidgetResizable(true);
  scroll.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  auto *box = new QWidget;
  auto *list = new QVBoxLayout(box);
  // The same margin of 8 is expected again at the end, between the last bubble and the lower edge
  // of the viewport.
  list->setContentsMargins(8, 8, 8, 8);
  auto *view = new AgentConversationView(&scroll, box);
  list->addWidget(view);
  list->addStretch(1);
  scroll.setWidget(box);
  scroll.show();
  std::vector<AgentMessage> messages;
  for (int i = 0; i < 500; ++i) {
    const bool mine = i % 2 == 0;
    // The tail of up to six letters goes to the answers alone, because the plus sign binds more
    // tightly than the choice between the two texts.
    AgentMessage m = AgentMessage::local(
        mine ? QStringLiteral("Pytanie %1 o intencje").arg(i)
             : QStringLiteral("**Odpowiedź %1**\n| Dzień | Godzina |\n|---|---|\n| Niedziela | 7:00 |\n1. Za śp. Jana\n- punkt")
                   .arg(i) + QString(i % 7, QLatin1Char('x')),
        mine ? AgentMessageRole::user : AgentMessageRole::assistant, QStringLiteral("s"), QStringLiteral("u"));
    // The messages are made with one shared id, which is replaced here. The bubbles are named
    // after the id, and the last one is looked up that way below.
    m.id = QStringLiteral("v%1").arg(i);
    messages.push_back(m);
  }
  view->setMessages(messages, {}, true);
  // The condition is the view's own report that it has no heights left to measure, with ample time
  // because the work is spread over many frames.
  ASSERT_TRUE(test::processEventsUntil([&] { return view->settled(); }, 20000));
  QScrollBar *bar = scroll.verticalScrollBar();
  // The list changed its length again and again while it was being measured. The bar must have
  // followed its moving maximum to the end.
  EXPECT_EQ(bar->value(), bar->maximum());
  auto *last = scroll.findChild<QWidget *>(QStringLiteral("agentMessage_v499"));
  ASSERT_NE(last, nullptr);
  const int bottom = last->mapTo(scroll.viewport(), QPoint(0, last->height())).y();
  // The bubble ends just above the lower margin, so in a viewport 820 high its bottom would be at
  // 812. This catches an end position that is right for the bar but not for the bubble itself.
  EXPECT_EQ(bottom, scroll.viewport()->height() - 8);
}

// No messages are cached here, and the cards with suggested prompts are found in the list while
// the conversation is empty.
TEST_F(AgentPanelTest, TheTemplateCardsFitTheNarrowestPanel) {
  container->notifier(agentPanelWidthProvider).updateWidth(AgentPanelWidthNotifier::kMin, 2000);
  sheet->applyWidth();
  test::processEventsUntil([] { return false; }, 50);
  auto *scroll = find<QScrollArea>(QStringLiteral("agentMessageList"));
  QWidget *viewport = scroll->viewport();
  EXPECT_LE(scroll->widget()->width(), viewport->width());
  // A card of another class becomes null in the cast below. The count of nulls is checked before
  // any pointer is used.
  std::vector<ElidedPushButton *> cards;
  for (QWidget *w : scroll->widget()->findChildren<QWidget *>())
    if (w->objectName().startsWith(QLatin1String("agentTemplate_"))) cards.push_back(dynamic_cast<ElidedPushButton *>(w));
  ASSERT_FALSE(cards.empty());
  ASSERT_EQ(std::count(cards.begin(), cards.end(), nullptr), 0);
  for (ElidedPushButton *card : cards) {
    const QRect r(card->mapTo(viewport, QPoint(0, 0)), card->size());
    EXPECT_GE(r.left(), 0) << card->objectName().toStdString();
    EXPECT_LE(r.right(), viewport->width() - 1) << card->objectName().toStdString();
    // A prompt too long for the card is cut but keeps its arrow.
    EXPECT_TRUE(card->shownText().endsWith(QStringLiteral("›"))) << card->shownText().toStdString();
  }
  // At this width at least one prompt must really be shortened. Otherwise the arrow check above
  // would have looked only at texts shown in full.
  EXPECT_TRUE(std::any_of(cards.begin(), cards.end(), [](ElidedPushButton *c) { return c->shownText() != c->text(); }));
  shot(sheet, QStringLiteral("templates_narrow"));
}

// Sets just the fields a bubble needs to show an answer. Token counts and duration are left unset,
// which the test of the details line relies on when it fills them in case by case.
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
  // No layout surrounds the bubble, so the test gives it the height it asks for at 420 itself.
  bubble.resize(420, bubble.heightForWidth(420));
  bubble.show();
  QApplication::processEvents();
  auto *text = bubble.findChild<AgentMarkupView *>(QStringLiteral("agentBubbleText"));
  ASSERT_NE(text, nullptr);
  const QList<QRect> rows = text->parts(QStringLiteral("agentTableRow"));
  // The heading line and two lines of data make three rows; the line of dashes only separates them
  // and is not drawn as one.
  ASSERT_EQ(rows.size(), 3);
  for (int i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i].top(), rows[i - 1].bottom());
  const QList<QRect> badges = text->parts(QStringLiteral("agentNumberBadge"));
  ASSERT_EQ(badges.size(), 2);
  // The list comes after the table in the text, so its first badge has to be below the last row.
  // Only the two numbered lines have badges; the line with a dash has none.
  EXPECT_GT(badges[0].top(), rows.back().bottom());
  EXPECT_GT(badges[1].top(), badges[0].bottom());
  // The whole text within the bubble's frame.
  auto *frame = bubble.findChild<QWidget *>(QStringLiteral("agentAssistantBubble"));
  ASSERT_NE(frame, nullptr);
  // The text's rectangle is moved into the coordinates of the frame before the comparison, as the
  // two need not share a parent.
  EXPECT_TRUE(frame->rect().contains(QRect(text->mapTo(frame, QPoint(0, 0)), text->size())));
  shot(&bubble, QStringLiteral("bubble_markup"));
}

TEST(AgentBubbleTest, MetadataShowsOnlyWhatWasMeasured) {
  struct Case {
    std::optional<int> in, out, ms;
    QString expected;
  };
  // The tokens are the sum of both directions and the time is in seconds with one decimal: 200 +
  // 150 gives 350 and 1234 ms gives 1.2s. Zeros count as nothing measured, so the text is empty. A
  // duration without token counts is still shown, with 0 tok.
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
  // Each row is the window's width, the stored width and the result. At 300 wide, 90 % would be
  // 270, so the lower limit of 280 applies. At 1280 a stored 5000 is cut to 0.62 × 1280 = 793.6.
  const std::vector<Case> cases = {
      {600, 440, 420},    // narrow: 90 % of the window, at most 420
      {300, 440, 280},    // narrow, at least 280
      {1280, 200, 295},   // wide: never under the minimum
      {1280, 440, 440},   // the stored width
      {1280, 5000, 793.6},  // at most 62 % of the window
      {800, 900, 480},    // a small wide window
  };
  // The widths come from multiplying by fractions that binary numbers cannot hold exactly, so a
  // tiny difference is allowed.
  for (const Case &c : cases)
    EXPECT_NEAR(AgentPanelGeometry::width(c.window, c.stored), c.expected, 1e-9) << c.window << " " << c.stored;
  // The target depends on the present width: from 440 the panel shrinks to its minimum, from 300
  // it grows to 640, half of the window, and from 700 it returns to the initial width.
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 440), AgentPanelWidthNotifier::kMin);
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 300), 640);
  EXPECT_DOUBLE_EQ(AgentPanelGeometry::doubleTapTarget(1280, 700), AgentPanelWidthNotifier::kInitial);
}


// In English the offline answers and their chips are English, and a chip
// that sends its sample back leads to the proposal card and the saved entries.
struct AgentPanelEnglishTest : AgentPanelTest {
  // English is installed before the base builds the panel, so its widgets are made in English from
  // the start and do not have to follow a change.
  void SetUp() override {
    AppLocalizations::install(lookupAppLocalizations(QStringLiteral("en")));
    AgentPanelTest::SetUp();
  }
  // The panel is taken down while English is still installed, and only then is the language reset.
  // No widget is alive to react, and the next test does not inherit the language.
  void TearDown() override {
    AgentPanelTest::TearDown();
    AppLocalizations::install(nullptr);
  }
  // Looks only inside the assistant's bubbles and gathers what it finds, so a failed comparison
  // prints the Polish texts themselves. The surname is passed along because it belongs in the
  // English answers too.
  QStringList polishInAnswers() {
    QStringList found;
    for (QWidget *b : sheet->findChildren<QWidget *>(QStringLiteral("agentAssistantBubble")))
      found << test::polishTextsIn(b, {QStringLiteral("Kowalski")}, {QStringLiteral("Zamawia"), QStringLiteral("intencja")});
    return found;
  }
};

TEST_F(AgentPanelEnglishTest, AChipOfAnEnglishAnswerSavesTheIntentions) {
  sheet->sendText(QStringLiteral("Add 3 mass intentions at 100 PLN each at the nearest dates."));
  waitIdle(2);
  // The chip's name is built from the id of its action, so the test presses the first sample
  // without depending on its wording.
  test::processEventsUntil([&] { return find<QAbstractButton>(QStringLiteral("agentAction_prompt_intentions_sample_1")); }, 2000);
  auto *sample = find<QAbstractButton>(QStringLiteral("agentAction_prompt_intentions_sample_1"));
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(polishInAnswers(), QStringList{});
  sample->click();
  // Pressing the chip sends its sample as a new message. With its answer the total goes from 2 to
  // 4.
  waitIdle(4);
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 2000);
  auto *save = find<QPushButton>(QStringLiteral("agentProposalSave"));
  ASSERT_NE(save, nullptr);
  EXPECT_EQ(save->text(), QStringLiteral("Save"));
  EXPECT_EQ(polishInAnswers(), QStringList{});
  shot(window.get(), QStringLiteral("english_proposal"));
  save->click();
  test::processEventsUntil([&] { return find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr; }, 5000);
  EXPECT_EQ(written(), 3);
  // Rows are sorted by date, so the first one is the entry given the earliest day. Its text is
  // stored in English, as it was proposed.
  EXPECT_EQ(column(QStringLiteral("SELECT description FROM intentions WHERE is_deleted = 0 ORDER BY intention_date")).at(0),
            QStringLiteral("For the late Jan Kowalski"));
  EXPECT_EQ(polishInAnswers(), QStringList{});
  shot(window.get(), QStringLiteral("english_saved"));
}

}  // namespace
}  // namespace sarvel

namespace sarvel {
namespace {

TEST_F(AgentPanelTest, AQuestionTypedInThePanelIsAnsweredWithTheParishsCount) {
  // The panel already exists in Polish at this point, so the answer has to follow the language in
  // force when the question is asked.
  test::InterfaceLanguage english(QStringLiteral("en"));
  // The year is taken in local time from the application's own clock, so that the test and the
  // answer mean the same year around New Year.
  const int year = platform::system::nowUtc().toLocalTime().date().year();
  for (const char *id : {"b1", "b2"})
    test::insertRow(*db, "baptisms", {{"id", id}, {"parish_id", "p1"},
                                      {"baptism_date", QDateTime(QDate(year, 1, 6), QTime(11, 0), Qt::LocalTime)}});
  sheet->input()->setPlainText(QStringLiteral("How many baptisms this year?"));
  key(Qt::Key_Return);
  waitIdle(2);
  ASSERT_EQ(state().messages.size(), 2u);
  EXPECT_EQ(state().messages.back().content, QStringLiteral("Baptisms this year (%1): **2**.").arg(year));
  // A count is a plain reading of the records: its one action leads to the register of baptisms,
  // and there is nothing to confirm.
  ASSERT_EQ(state().messages.back().actions.size(), 1u);
  EXPECT_EQ(state().messages.back().actions[0].target, QStringLiteral("/baptisms"));
  test::processEventsUntil([] { return false; }, 100);
  shot(window.get(), QStringLiteral("record_count_en"));
}

}  // namespace
}  // namespace sarvel

namespace sarvel {
namespace {

// The panel made in Polish, then the interface switched to English while it
// is open: its own texts follow, and a question and a command about "Friday"
// are answered for the next Friday alone, on the Mass times its schedule has
// (18:00 daily, and 08:00 and 10:30 on Sundays and the holy days that keep
// the Sunday order).
TEST_F(AgentPanelTest, AnOpenPanelFollowsEnglishAndBooksTheNamedWeekdayOnItsSchedule) {
  // Adds one Mass time for the given days. The rows differ only in id, time and days, so each is
  // open to any of the dates used below.
  const auto schedule = [&](const char *id, const char *time, const char *days) {
    test::insertRow(*db, "mass_schedules",
                    {{"id", id}, {"parish_id", "p1"}, {"time", time}, {"days_of_week", days},
                     {"valid_from", qint64(1577836800)}, {"is_enabled", qint64(1)},
                     {"created_at", qint64(1577836800)}, {"updated_at", qint64(1577836800)}});
  };
  schedule("ms-18", "18:00", "[0,1,2,3,4,5,6]");
  schedule("ms-8", "08:00", "[6]");
  schedule("ms-1030", "10:30", "[6]");
  // Installed only after SetUp has built the panel. Its texts are still Polish here, which is the
  // starting point the test needs.
  test::InterfaceLanguage english(QStringLiteral("en"));
  // Installing a language does not by itself change a value the panel watches. Raising this
  // counter does, and the panel's texts are then expected to be set again.
  container->notifier(appliedAppearanceProvider).update([](const int &n) { return n + 1; });
  const QStringList names = {QStringLiteral("Helena"), QStringLiteral("Wójcik"), QStringLiteral("Stanisław")};
  // The texts change through the event loop, so the test waits until no Polish is left. On failure
  // the message lists what stayed behind.
  ASSERT_TRUE(test::processEventsUntil([&] { return test::polishTextsIn(sheet, names).isEmpty(); }, 3000))
      << test::polishTextsIn(sheet, names).join(QLatin1Char('\n')).toStdString();
  ASSERT_NE(find<QWidget>(QStringLiteral("agentTitle")), nullptr);
  shot(window.get(), QStringLiteral("followed_english_empty"));

  const QDate today = platform::system::nowUtc().toLocalTime().date();
  // Gives the next Friday strictly after today, 1 to 7 days ahead. On a Wednesday it is (5 - 3 +
  // 6) % 7 + 1 = 2 days; on a Friday it is 6 % 7 + 1 = 7, a full week on.
  const QDate friday = today.addDays((Qt::Friday - today.dayOfWeek() + 6) % 7 + 1);
  // A holy day can give a Friday the Sunday order, and then the two Sunday Masses join the daily
  // one. Asking the calendar keeps the expected answer right on whatever day the test runs. The
  // times are in rising order, as the answer lists them.
  const QStringList fridayTimes = feast_days::scheduleWeekday(friday) == Qt::Sunday
                                      ? QStringList{QStringLiteral("08:00"), QStringLiteral("10:30"), QStringLiteral("18:00")}
                                      : QStringList{QStringLiteral("18:00")};
  sheet->input()->setPlainText(QStringLiteral("Which Mass times are free on Friday?"));
  key(Qt::Key_Return);
  waitIdle(2);
  EXPECT_EQ(state().messages.back().content,
            QStringLiteral("Free Mass times on %1 (Friday): %2")
                .arg(friday.toString(QStringLiteral("dd.MM.yyyy")), fridayTimes.join(QStringLiteral(", "))));

  sheet->input()->setPlainText(QStringLiteral("Add an intention for the late Helena Wójcik on Friday, ordered by Stanisław Wójcik"));
  key(Qt::Key_Return);
  // The earlier question and its answer are still in the conversation, so this exchange ends at 4
  // messages.
  waitIdle(4);
  test::processEventsUntil([&] { return find<QPushButton>(QStringLiteral("agentProposalSave")) != nullptr; }, 3000);
  auto *save = find<QPushButton>(QStringLiteral("agentProposalSave"));
  ASSERT_NE(save, nullptr) << state().messages.back().content.toStdString();
  EXPECT_EQ(test::polishTextsIn(sheet, names), QStringList{});
  shot(window.get(), QStringLiteral("followed_english_friday"));
  save->click();
  test::processEventsUntil([&] { return find<QWidget>(QStringLiteral("agentProposalDone")) != nullptr; }, 5000);
  ASSERT_EQ(written(), 1);
  EXPECT_EQ(column(QStringLiteral("SELECT description FROM intentions WHERE is_deleted = 0")),
            QStringList{QStringLiteral("For the late Helena Wójcik")});
  // The command named a day but no time, so the entry takes the first free Mass of that day: 18:00
  // on an ordinary Friday, 08:00 when the Sunday order applies.
  EXPECT_EQ(column(QStringLiteral("SELECT time FROM intentions WHERE is_deleted = 0")), QStringList{fridayTimes.first()});
  // The date is stored as seconds since the epoch. It is turned into local time before the
  // comparison, because a local midnight can still belong to the previous day in UTC.
  const QDateTime booked = QDateTime::fromSecsSinceEpoch(
      column(QStringLiteral("SELECT intention_date FROM intentions WHERE is_deleted = 0")).at(0).toLongLong());
  EXPECT_EQ(booked.toLocalTime().date(), friday);
  EXPECT_EQ(test::polishTextsIn(sheet, names), QStringList{});
  shot(window.get(), QStringLiteral("followed_english_saved"));
}

}  // namespace
}  // namespace sarvel
