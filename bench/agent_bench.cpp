// The assistant: the answer time when every model service fails at once
// (status 503) and when each hangs to its deadline, and 500 messages built
// into the conversation list and scrolled through, frame by frame.
// Run build/bench/agent_bench.

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/services/language_model_client.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/presentation/agent_message_bubble.h"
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

void conversationOf500() {
  QScrollArea scroll;
  scroll.resize(440, 820);
  auto *box = new QWidget;
  auto *list = new QVBoxLayout(box);
  scroll.setWidget(box);
  scroll.setWidgetResizable(true);
  scroll.show();
  QApplication::processEvents();

  QElapsedTimer t;
  t.start();
  for (int i = 0; i < 500; ++i) list->addWidget(new AgentMessageBubble(message(i), {}, box));
  QApplication::processEvents();
  scroll.viewport()->repaint();
  std::printf("%-52s %8.2f ms\n", "500 messages built and first frame", double(t.nsecsElapsed()) / 1e6);

  // Scroll from top to bottom in steps of 120 px, one repaint per step.
  QScrollBar *bar = scroll.verticalScrollBar();
  std::vector<double> frames;
  for (int y = 0; y <= bar->maximum(); y += 120) {
    QElapsedTimer f;
    f.start();
    bar->setValue(y);
    scroll.viewport()->repaint();
    QApplication::processEvents();
    frames.push_back(double(f.nsecsElapsed()) / 1e6);
  }
  report("scroll frame over 500 messages (120 px steps)", frames);
}

}  // namespace

int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  answerWhenModelsFail("answer, every model answering 503", ModelServiceStandIn::Step::error(503), 25000, 40000, 20);
  answerWhenModelsFail("answer, every model hanging (attempt 300 ms, budget 900)", ModelServiceStandIn::Step::hang(), 300,
                       900, 5);
  conversationOf500();
  return 0;
}
