// The assistant: the answer time when every model service fails at once
// (status 503) and when each hangs to its deadline, and 500 messages loaded
// into the conversation and scrolled through, frame by frame, plainly and in
// the application's own look (at the panel's two widths, and docked in a
// window 1440 wide), with the longest stretch of the interface thread
// meanwhile and how many stretches took more than a frame.
// Run build/bench/agent_bench [--conversation] [--only N] [--trace MS].
// "--only N" runs only the Nth setting of the conversation (0 plain, 1 to 3
// in the application's look), as the first one of a fresh process; "--trace
// MS" prints, for every stretch of the interface thread longer than MS, its
// span on the monotonic clock (for `perf script --time`) and the events that
// took more than a millisecond in it; "--shots DIR" saves the conversation's
// look at its top, middle and end in each width.

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include "bench_loop.h"
#include "features/language_model/data/language_model_client.h"
#include "core/theme/app_theme.h"
#include "features/agent/data/agent_service.h"
#include "features/agent/presentation/agent_conversation_view.h"
#include "support/model_service_stand_in.h"
#include "support/test_support.h"

using namespace sarvel;
using test::ModelServiceStandIn;

namespace {

double monotonicS() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// An application that times what each event it delivers takes, for "--trace".
class TracingApp : public QApplication {
 public:
  using QApplication::QApplication;
  struct Event {
    double at = 0, ms = 0;
    QString what;
  };
  std::vector<Event> events;
  bool tracing = false;
  bool notify(QObject *receiver, QEvent *event) override {
    if (!tracing || depth_ > 0) return QApplication::notify(receiver, event);
    ++depth_;
    const double at = monotonicS(), cpu = bench::threadCpuMs();
    const int type = event->type();
    const QString what = QStringLiteral("%1 %2 '%3'")
                             .arg(type)
                             .arg(QLatin1String(receiver->metaObject()->className()), receiver->objectName());
    const bool out = QApplication::notify(receiver, event);
    const double ms = bench::threadCpuMs() - cpu;
    if (ms > 1.0) events.push_back({at, ms, what});
    --depth_;
    return out;
  }

 private:
  int depth_ = 0;
};

// Watches the thread's CPU time a tick at a time and prints each stretch
// longer than the threshold with the events that took long in it.
struct StretchTrace {
  QTimer tick;
  double threshold;
  double lastCpu = bench::threadCpuMs(), lastAt = monotonicS();
  explicit StretchTrace(double ms) : threshold(ms) {
    static_cast<TracingApp *>(qApp)->tracing = true;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(1);
    QObject::connect(&tick, &QTimer::timeout, [this] { check(); });
    tick.start();
  }
  void check() {
    auto *app = static_cast<TracingApp *>(qApp);
    const double cpu = bench::threadCpuMs(), at = monotonicS();
    if (cpu - lastCpu > threshold) {
      std::printf("  stretch %.2f ms CPU, %.6f..%.6f\n", cpu - lastCpu, lastAt, at);
      for (const auto &e : app->events)
        if (e.at >= lastAt && e.at <= at) std::printf("    %8.2f ms  %s\n", e.ms, qPrintable(e.what));
    }
    app->events.clear();
    lastCpu = cpu;
    lastAt = at;
  }
};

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

// The conversation of 500 in the application's look at its top, middle and
// end, each shot saved into `dir`: what a change to the bubbles must leave
// as it was. The messages keep one time so that shots of two builds compare.
void shotsOf500(const QString &dir, int width, int windowWidth = 0) {
  std::vector<AgentMessage> messages;
  for (int i = 0; i < 500; ++i) {
    messages.push_back(message(i));
    messages.back().createdAt = QDateTime(QDate(2027, 1, 14), QTime(9, 30), Qt::LocalTime);
  }
  Conversation c(width, windowWidth);
  bench::runLoopUntil([&] { return c.view->settled(); }, 60000, [&] { c.view->setMessages(messages, {}, true); });
  QScrollBar *bar = c.scroll->verticalScrollBar();
  const QString name = windowWidth > 0 ? QStringLiteral("docked%1").arg(windowWidth) : QStringLiteral("w%1").arg(width);
  for (const auto &[where, value] : {std::pair{"top", 0}, {"middle", bar->maximum() / 2}, {"end", bar->maximum()}}) {
    bar->setValue(value);
    bench::runLoopUntil([&] { return c.view->settled(); });
    QWidget *shown = c.window ? c.window.get() : static_cast<QWidget *>(c.scroll);
    shown->grab().save(dir + QStringLiteral("/%1_%2.png").arg(name, QLatin1String(where)));
  }
}

}  // namespace

// "--conversation" runs only the conversation part.
int main(int argc, char **argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TracingApp app(argc, argv);
  const QStringList args = QCoreApplication::arguments();
  const auto option = [&args](const char *name) {
    const qsizetype i = args.indexOf(QLatin1String(name));
    return i >= 0 && i + 1 < args.size() ? args[i + 1].toDouble() : -1.0;
  };
  std::unique_ptr<StretchTrace> trace;
  if (option("--trace") > 0) trace = std::make_unique<StretchTrace>(option("--trace"));
  if (const qsizetype i = args.indexOf(QStringLiteral("--shots")); i >= 0 && i + 1 < args.size()) {
    applyAppLook();
    shotsOf500(args[i + 1], 440);
    shotsOf500(args[i + 1], 295);
    shotsOf500(args[i + 1], 440, 1440);
    return 0;
  }
  if (const int only = int(option("--only")); only >= 0) {
    if (only > 0) applyAppLook();
    if (only <= 1) conversationOf500(440);
    else if (only == 2) conversationOf500(295);
    else conversationOf500(440, 1440);
    return 0;
  }
  if (!args.contains(QStringLiteral("--conversation"))) {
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
