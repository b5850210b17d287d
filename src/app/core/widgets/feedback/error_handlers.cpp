/*
 * Brings errors from three sources into the log and the error reports: the toolkit's message
 * channel, exceptions that escape tasks, and exceptions thrown while widgets are built or handle
 * events. install() hooks the first two, and both hooks end in the public handle functions, so one
 * place words the log line and the report. The widget paths share buildErrorView for what the user
 * sees. handleEventError finds its own panel again by an object name and a dynamic property, so
 * both have to stay in step with eventErrorPanel.
 */
#include "core/widgets/feedback/error_handlers.h"

#include <QLabel>
#include <QStringList>
#include <execinfo.h>
#include <cstdlib>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "core/error/error_reporting.h"
#include "core/services/security/secure_logger.h"
#include "core/widgets/pages/startup_message_panel.h"
#include "platform/router/navigator_view.h"
#include "platform/state/tasks.h"
#include "platform/system/log.h"
#include <QCoreApplication>

namespace sarvel {
namespace {

bool handlersInstalled = false;
QtMessageHandler previousHandler = nullptr;
// Per thread: a message raised while one is being handled is stopped on that thread, while
// messages of other threads still get through.
thread_local bool inFrameworkHandler = false;

void frameworkMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message) {
  // The toolkit's own console output, through the same secret filter as ours.
  if (previousHandler) previousHandler(type, context, platform::system::redactSecrets(message));
  // Debug, info and warning messages end here, already forwarded to the console; critical and
  // fatal ones go on to be logged and reported.
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  // Logging or reporting may itself raise a critical message. Without this check it would come
  // back here and recurse; it is still forwarded above, just not reported again.
  if (inFrameworkHandler) return;
  inFrameworkHandler = true;
  ErrorHandlers::handleFrameworkError(message);
  inFrameworkHandler = false;
}

// Takes the task by value, so the coroutine's own frame keeps it alive while it is awaited.
// attempt() turns a throw into an outcome to inspect, so the error ends in the log here and does
// not reach the escaped-error handler.
QCoro::Task<> guardZone(QCoro::Task<> task) {
  auto running = platform::state::attempt(std::move(task));
  const auto outcome = co_await running;
  if (!outcome.ok()) logError(QStringLiteral("Caught error in zone"), {}, errorText(outcome.error()));
}

void reportEscapedError(const std::exception_ptr &error) { ErrorHandlers::handlePlatformError(error); }

constexpr const char *kEventErrorPanel = "eventErrorView";

// The page of a navigator, or the window, that holds `w`.
QWidget *pageOf(QWidget *w) {
  for (QWidget *at = w; at; at = at->parentWidget()) {
    // The parent is tested, not the widget itself, because the page is the navigator's direct
    // child. For a button in page P of a navigator the walk visits the button, then its
    // containers, and stops at P.
    if (qobject_cast<platform::router::NavigatorView *>(at->parentWidget())) return at;
    if (at->isWindow()) return at;
  }
  return nullptr;
}

// Keeps the panel over the whole of its page as the page is resized.
class CoverPage : public QObject {
 public:
  // Being a child of the panel, the filter is destroyed with it, and Qt then drops it from the
  // page; no separate removal is needed.
  CoverPage(QWidget *panel, QWidget *page) : QObject(panel), panel_(panel) { page->installEventFilter(this); }
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (event->type() == QEvent::Resize) panel_->setGeometry(static_cast<QWidget *>(watched)->rect());
    // False lets the page handle its own resize as well.
    return false;
  }

 private:
  QWidget *panel_;
};

}  // namespace

void ErrorHandlers::install() {
  // A second run would get frameworkMessageHandler back as the previous handler, which would then
  // call itself without end.
  if (handlersInstalled) return;
  handlersInstalled = true;
  previousHandler = qInstallMessageHandler(frameworkMessageHandler);
  platform::state::setEscapedErrorHandler(reportEscapedError);
}

bool ErrorHandlers::installed() { return handlersInstalled; }

// The returned task is dropped on purpose: a QCoro coroutine starts at once and runs on without
// its handle, so the caller does not wait for the end.
void ErrorHandlers::runGuarded(QCoro::Task<> task) { guardZone(std::move(task)); }

void ErrorHandlers::runDetached(QCoro::Task<> task) {
  // Reported by the platform handler even before start-up installed it.
  platform::state::setEscapedErrorHandler(reportEscapedError);
  platform::state::detach(std::move(task));
}

// An omitted stack trace is logged and reported as empty; it is not replaced by the current stack,
// which would show this handler's callers and not the origin of the error.
bool ErrorHandlers::handlePlatformError(const std::exception_ptr &error, const QString &stackTrace) {
  const QString text = errorText(error);
  Json data;
  data["error"] = text;
  data["stackTrace"] = stackTrace;
  logError(QStringLiteral("Uncaught async error: ") + text, data);
  reportException(text, QStringLiteral("PlatformDispatcher.onError"), stackTrace);
  return true;
}

void ErrorHandlers::handleFrameworkError(const QString &message) {
  logError(QStringLiteral("Qt framework error: ") + message, {}, message);
  reportException(message, QStringLiteral("QtFrameworkError"));
}

QWidget *ErrorHandlers::buildErrorView(const QString &error, const QString &stackTrace, QWidget *parent) {
  auto *scroll = new QScrollArea(parent);
  scroll->setObjectName(QStringLiteral("errorView"));
  // The panel fills the viewport, so its white covers the whole area and the stretches above and
  // below centre the content; a taller content scrolls.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *panel = new QWidget;
  panel->setObjectName(QStringLiteral("errorViewPanel"));
  panel->setAutoFillBackground(true);
  QPalette pal = panel->palette();
  pal.setColor(QPalette::Window, Qt::white);
  panel->setPalette(pal);
  auto *column = new QVBoxLayout(panel);
  column->setContentsMargins(16, 16, 16, 16);
  column->setSpacing(0);
  column->addStretch();
  column->addWidget(new StartupIcon(StartupIcon::Kind::errorOutline, QColor(0xd3, 0x2f, 0x2f)), 0, Qt::AlignHCenter);
  column->addSpacing(16);
  auto *title = new QLabel(QCoreApplication::translate("ErrorHandlers", "Wystąpił krytyczny błąd aplikacji"));
  title->setObjectName(QStringLiteral("errorViewTitle"));
  QFont titleFont = title->font();
  titleFont.setPointSize(20);
  titleFont.setBold(true);
  title->setFont(titleFont);
  title->setAlignment(Qt::AlignCenter);
  title->setWordWrap(true);
  column->addWidget(title);
  column->addSpacing(8);
  auto *message = new QLabel(error);
  // handleEventError looks this label up by name to replace its text.
  message->setObjectName(QStringLiteral("errorViewMessage"));
  message->setAlignment(Qt::AlignCenter);
  message->setWordWrap(true);
  message->setStyleSheet(QStringLiteral("color: #d32f2f;"));
  column->addWidget(message);
  column->addSpacing(16);
  QStringList lines = stackTrace.split(u'\n');
  // Twelve lines become the first ten and an ellipsis line; exactly ten stay as they are.
  QString trace = lines.mid(0, 10).join(u'\n');
  if (lines.size() > 10) trace += QStringLiteral("\n…");
  auto *stack = new QLabel(trace);
  stack->setObjectName(QStringLiteral("errorViewStack"));
  QFont stackFont = stack->font();
  stackFont.setPointSize(10);
  stack->setFont(stackFont);
  stack->setStyleSheet(QStringLiteral("color: #9e9e9e;"));
  stack->setWordWrap(true);
  // A frame's symbol has no break in it: it may be cut at the edge, but never
  // widens the panel past its page (which would cut the title instead).
  stack->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  column->addWidget(stack);
  column->addStretch();
  scroll->setWidget(panel);
  return scroll;
}

QWidget *ErrorHandlers::buildGuarded(const std::function<QWidget *()> &build, QWidget *parent) {
  try {
    QWidget *w = build();
    // A null result is handed back as it is, and without a parent the caller owns the widget.
    if (w && parent) w->setParent(parent);
    return w;
  } catch (...) {
    // The stack is taken after unwinding, so it shows who asked for the build and not the line
    // that threw.
    return buildErrorView(errorText(std::current_exception()), currentStackTrace(), parent);
  }
}

// The location appears in the log line only. The panel is created without a parent, so the caller
// has to place or own it.
QWidget *ErrorHandlers::failedPageView(const QString &location, const std::exception_ptr &error) {
  const QString text = errorText(error);
  const QString stack = currentStackTrace();
  logError(QStringLiteral("Page build failed: ") + location, {}, text, stack);
  reportException(text, QStringLiteral("QtFrameworkError"), stack);
  return buildErrorView(text, stack);
}

void ErrorHandlers::handleEventError(QObject *receiver, const std::exception_ptr &error) {
  const QString text = errorText(error);
  const QString stack = currentStackTrace();
  logError(QStringLiteral("Caught error in zone"), {}, text, stack);
  reportException(text, QStringLiteral("QtFrameworkError"), stack);
  QWidget *receiverWidget = nullptr;
  // The receiver may be a plain object such as a timer; the nearest widget among its ancestors
  // stands for it.
  for (QObject *at = receiver; at && !receiverWidget; at = at->parent()) receiverWidget = qobject_cast<QWidget *>(at);
  QWidget *page = receiverWidget ? pageOf(receiverWidget) : nullptr;
  // With no widget to cover, the error is still logged and reported above.
  if (!page) return;
  // One panel a page: a second error on a broken page only updates its text.
  if (QWidget *shown = eventErrorPanel(page)) {
    // The stack label keeps the trace of the first error.
    if (auto *message = shown->findChild<QLabel *>(QStringLiteral("errorViewMessage"))) message->setText(text);
    shown->raise();
    return;
  }
  QWidget *panel = buildErrorView(text, stack, page);
  // Panels of failed builds carry the same object name; this property tells the one laid over a
  // page from those.
  panel->setProperty(kEventErrorPanel, true);
  new CoverPage(panel, page);
  // The panel is in no layout, and CoverPage reacts only to later resizes, so the first geometry
  // is set here.
  panel->setGeometry(page->rect());
  panel->raise();
  panel->show();
}

QWidget *ErrorHandlers::eventErrorPanel(QWidget *page) {
  if (!page) return nullptr;
  // Direct children only, so a panel inside a nested page is not taken for this page's own.
  for (QWidget *child : page->findChildren<QWidget *>(QStringLiteral("errorView"), Qt::FindDirectChildrenOnly)) {
    if (child->property(kEventErrorPanel).toBool()) return child;
  }
  return nullptr;
}

QString ErrorHandlers::currentStackTrace() {
  void *frames[64];
  const int count = backtrace(frames, 64);
  QStringList lines;
  if (char **symbols = backtrace_symbols(frames, count)) {
    // Frame 0 is this function itself and is left out.
    for (int i = 1; i < count; ++i) lines << QString::fromLocal8Bit(symbols[i]);
    // backtrace_symbols returns a single block; the strings inside it must not be freed one by
    // one.
    std::free(symbols);
  }
  return lines.join(u'\n');
}

}  // namespace sarvel
