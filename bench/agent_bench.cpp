// The assistant: the answer time when every model service fails at once
// (status 503) and when each hangs to its deadline, and 500 messages loaded
// into the conversation and scrolled through, frame by frame, plainly and in
// the application's own look (at the panel's two widths, and docked in a
// window 1440 wide), with the longest stretch of the interface thread
// meanwhile and how many stretches took more than a frame.
// Run build/bench/agent_bench [--conversation].

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "bench_loop.h"
#include "core/services/language_model_client.h"
#include "core/theme/app_theme.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/presentation/agent_conversation_view.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

using namespace sarvel;
using test::ModelServiceStandIn;

namespace {

void report(const char *name, std::vector<double> ms) {
  std::sort(ms.begin(), ms.end());
  std::printf("%-52s runs %4zu  p50 %8.2f ms  p95 %8.2f ms  max %8.2f ms\n", name, ms.size(), ms[ms.size() / 2],
              ms[ms.size() * 95 / 100], ms.back());
}

void answerWhenModelsFail(const char *name, ModelServiceStandIn::Step step, int attemptMs, int budgetMs, int runs) {
  ModelServiceStandIn models(QStringLiteral("gemini-key"), QStringLiteral("router-key"));
  LanguageModelClient::setServiceAddresses(models.url(), models.url());
  QStringList all = AssistantLlmService::geminiCandidates(QString());
  all += AssistantLlmService::routerCandidates(QString());
  AssistantLlmSettings s;
  s.geminiKey = QStringLiteral("gemini-key");
  s.routerKey = QStringLiteral("router-key");
  s.attemptMs = attemptMs;
  s.budgetMs = budgetMs;
  AgentService service(nullptr, std::make_shared<AssistantLlmService>(s));
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    for (const QString &m : all) models.script(m, {step, step, step});
    const QString text = QStringLiteral("Ile mamy intencji na niedzielę?");
    QElapsedTimer t;
    t.start();
    const AgentResponse r = test::await(service.sendMessage(
        text, Json{{"languageCode", "pl"}},
        {AgentMessage::local(text, AgentMessageRole::user, QStringLiteral("s"), QStringLiteral("u"))},
        QStringLiteral("s")));
    ms.push_back(double(t.nsecsElapsed()) / 1e6);
    if (r.content.isEmpty()) std::printf("  (empty answer)\n");
  }
  LanguageModelClient::setServiceAddresses({}, {});
  report(name, ms);
}

AgentMessage message(int i) {
  const bool mine = i % 2 == 0;
  AgentMessage m = AgentMessage::local(
      mine ? QStringLiteral("Pytanie numer %1 o intencje na niedzielę").arg(i)
           : QStringLiteral("**Odpowiedź %1**\n| Dzień | Godzina |\n|---|---|\n| Niedziela | 7:00 |\n| Niedziela | 9:00 |\n\n"
                            "1. Za śp. Jana Kowalskiego\n2. O zdrowie dla rodziny\n- Przygotowano do zapisu")
                 .arg(i),
      mine ? AgentMessageRole::user : AgentMessageRole::assistant, QStringLiteral("s"), QStringLiteral("u"));
  m.id = QStringLiteral("m%1").arg(i);
  if (!mine) {
    m.inputTokens = 200;
    m.outputTokens = 150;
    m.latencyMs = 1200;
  }
  return m;
}

// The look of the running application: its palette, style sheet and font,
// through which every bubble is polished and painted.
void applyAppLook() {
  const AppTheme theme = lightTheme();
  setCurrentTheme(theme);
  qApp->setPalette(paletteFor(theme));
  qApp->setStyleSheet(styleSheetFor(theme));
  qApp->setFont(appFont(theme.bodyMedium));
}

// The panel's conversation: a scroll area whose widget holds the view above a
// stretch, as in the panel. With a window width it is docked at the right of
// a window that wide, as in the application (a bubble takes at most 82 % of
// the window, so a window only as wide as the panel bounds it more).
struct Conversation {
  std::unique_ptr<QWidget> window;
  std::unique_ptr<QScrollArea> alone;
  QScrollArea *scroll = nullptr;
  AgentConversationView *view = nullptr;
  Conversation(int width, int windowWidth) {
    if (windowWidth > 0) {
      window = std::make_unique<QWidget>();
      window->resize(windowWidth, 900);
      scroll = new QScrollArea(window.get());
      scroll->setGeometry(windowWidth - width, 0, width, 820);
    } else {
      alone = std::make_unique<QScrollArea>();
      scroll = alone.get();
      scroll->resize(width, 820);
    }
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *box = new QWidget;
    auto *list = new QVBoxLayout(box);
    list->setContentsMargins(8, 8, 8, 8);
    view = new AgentConversationView(scroll, box);
    list->addWidget(view);
    list->addStretch(1);
    scroll->setWidget(box);
    if (window) window->show();
    else scroll->show();
    QApplication::processEvents();
  }
};

void conversationOf500(int width, int windowWidth = 0) {
  std::vector<AgentMessage> messages;
  for (int i = 0; i < 500; ++i) messages.push_back(message(i));
  Conversation c(width, windowWidth);
  const QString at = windowWidth > 0 ? QStringLiteral(" (%1 px in %2)").arg(width).arg(windowWidth)
                                     : QStringLiteral(" (%1 px)").arg(width);

  // Loaded as the panel does when it opens on a cached conversation: the end
  // in view, bubbles made until every one near the viewport exists.
  QElapsedTimer total;
  total.start();
  const bench::LoopPause load = bench::runLoopUntil([&] { return c.view->settled(); }, 60000, [&] {
    c.view->setMessages(messages, {}, true);
    c.scroll->viewport()->repaint();
  });
  std::printf("%-52s total %8.2f ms  longest stretch %6.2f ms  over 16 ms %d  (bubbles %d)\n",
              qPrintable(QStringLiteral("500 messages loaded, end in view") + at), total.nsecsElapsed() / 1e6,
              load.busyMs, load.longStretches, c.view->bubbleCount());

  // The first scroll: to the top at once.
  QScrollBar *bar = c.scroll->verticalScrollBar();
  QElapsedTimer first;
  first.start();
  bar->setValue(0);
  c.scroll->viewport()->repaint();
  QApplication::processEvents();
  std::printf("%-52s %8.2f ms\n", qPrintable(QStringLiteral("first scroll, end to top") + at), first.nsecsElapsed() / 1e6);

  // From top to bottom in steps of 120 px, one repaint per step.
  std::vector<double> frames;
  int steps = 0;
  for (int y = 120; y <= bar->maximum(); y += 120, ++steps) {
    QElapsedTimer f;
    f.start();
    bar->setValue(y);
    c.scroll->viewport()->repaint();
    QApplication::processEvents();
    frames.push_back(double(f.nsecsElapsed()) / 1e6);
  }
  report(qPrintable(QStringLiteral("scroll frame, 120 px steps") + at), frames);

  // The same at a wheel's pace (a step every 16 ms) with the loop running
  // freely: the longest stretch of the interface thread meanwhile.
  bar->setValue(0);
  QApplication::processEvents();
  QTimer wheel;
  wheel.setInterval(16);
  QObject::connect(&wheel, &QTimer::timeout, [&] {
    bar->setValue(bar->value() + 120);
    if (bar->value() >= bar->maximum()) wheel.stop();
  });
  const bench::LoopPause scrolled = bench::runLoopUntil([&] { return !wheel.isActive() && c.view->settled(); }, 60000,
                                                        [&] { wheel.start(); });
  std::printf("%-52s longest stretch %6.2f ms  over 16 ms %d  (%d steps)\n",
              qPrintable(QStringLiteral("scrolling top to bottom, a step per 16 ms") + at), scrolled.busyMs,
              scrolled.longStretches, steps);
}

}  // namespace

// "--conversation" runs only the conversation part.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  if (!QCoreApplication::arguments().contains(QStringLiteral("--conversation"))) {
    answerWhenModelsFail("answer, every model answering 503", ModelServiceStandIn::Step::error(503), 25000, 40000, 20);
    answerWhenModelsFail("answer, every model hanging (attempt 300 ms, budget 900)", ModelServiceStandIn::Step::hang(),
                         300, 900, 5);
  }
  conversationOf500(440);
  applyAppLook();
  conversationOf500(440);
  conversationOf500(295);
  // Docked at its first width in a window 1440 wide.
  conversationOf500(440, 1440);
  return 0;
}
