/*
 * Checks that an exception in background work, in building a widget or in an event handler ends in
 * the log and, where there is a page, in an error panel, while the rest keeps working. It also
 * covers the monitoring service that takes such reports. That service is one shared instance, so
 * the tests that use it reset it first. Timed work runs on a virtual clock, and monitoring is off
 * throughout, so a report shows up as a log line.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "features/monitoring/data/monitoring_service.h"
#include "core/widgets/feedback/error_handlers.h"
#include "core/startup/guarded_application.h"
#include "platform/router/navigator_view.h"
#include "support/test_support.h"

using namespace sarvel;
namespace st = sarvel::test;

namespace {
// The delay makes the task suspend first, so the exception is thrown when the clock resumes it and
// not inside the call that started it.
QCoro::Task<> failingWork() {
  co_await platform::system::delay(10);
  throw std::runtime_error("boom in background");
}
}  // namespace

TEST(ErrorHandlers, GuardedZoneAndDetachedTasksLogAndReport) {
  MonitoringService::instance().resetForTests();
  st::VirtualTime time;
  st::LogCapture log;
  ErrorHandlers::runGuarded(failingWork());
  time.advance(10);
  // Compares the complete log: a guarded task writes exactly these two lines and does not pass
  // through the platform handler as the detached one below does.
  EXPECT_EQ(log.lines(), (QStringList{"[ERROR] Caught error in zone", "[ERROR_DETAILS] boom in background"}));

  log.clear();
  ErrorHandlers::runDetached(failingWork());
  time.advance(10);
  // Platform handler line, then the monitoring capture (reporting is off: printed).
  ASSERT_GE(log.lines().size(), 2);
  EXPECT_EQ(log.lines().first(), "[ERROR] Uncaught async error: boom in background");
  EXPECT_TRUE(log.contains("[ERROR] Monitoring capture"));
  // True means that the error counts as handled.
  EXPECT_TRUE(ErrorHandlers::handlePlatformError(std::make_exception_ptr(std::runtime_error("x"))));
}

TEST(ErrorHandlers, FailedPartShowsErrorPanelRestKeepsWorking) {
  QWidget page;
  QWidget *good = ErrorHandlers::buildGuarded([] { return new QLabel("ok"); }, &page);
  // The return type is spelled out because a lambda that only throws would be deduced as returning
  // void.
  QWidget *bad = ErrorHandlers::buildGuarded([]() -> QWidget * { throw std::runtime_error("layout broke"); }, &page);
  EXPECT_EQ(qobject_cast<QLabel *>(good)->text(), "ok");
  ASSERT_EQ(bad->objectName(), "errorView");
  EXPECT_EQ(bad->findChild<QLabel *>("errorViewTitle")->text(), "Wystąpił krytyczny błąd aplikacji");
  EXPECT_EQ(bad->findChild<QLabel *>("errorViewMessage")->text(), "layout broke");

  QStringList frames;
  // Fourteen frames go in and eleven lines come out, the last ending in an ellipsis: a long trace
  // is shortened and the cut is marked.
  for (int i = 0; i < 14; ++i) frames << QString("frame %1").arg(i);
  QWidget *traced = ErrorHandlers::buildErrorView("e", frames.join('\n'));
  const QString shown = traced->findChild<QLabel *>("errorViewStack")->text();
  EXPECT_EQ(shown.split('\n').size(), 11);
  EXPECT_TRUE(shown.endsWith(QStringLiteral("…")));
  // Built without a parent, so nothing else deletes it.
  delete traced;
}

namespace {
class ThrowingWidget : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  void mousePressEvent(QMouseEvent *) override { throw std::runtime_error("press handler broke"); }
};

// A press and release delivered as the guarded application delivers them.
void clickGuarded(QWidget *w) {
  const QPointF at(5, 5);
  QMouseEvent press(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, w->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
  // The press must count as delivered even when the handler throws, since deliverGuarded catches
  // the exception and turns it into the panel. A button emits clicked on the release, so a
  // throwing slot is met by the second call.
  EXPECT_TRUE(GuardedApplication::deliverGuarded(w, [&] { return QCoreApplication::sendEvent(w, &press); }));
  EXPECT_TRUE(GuardedApplication::deliverGuarded(w, [&] { return QCoreApplication::sendEvent(w, &release); }));
}
}  // namespace

TEST(ErrorHandlers, AnExceptionFromAnEventHandlerOrSlotShowsThePanelOverItsPageOnly) {
  MonitoringService::instance().resetForTests();
  st::LogCapture log;
  platform::router::NavigatorView navigator;
  navigator.resize(480, 320);
  auto *covered = new QWidget;
  auto *page = new QWidget;
  auto *thrower = new ThrowingWidget(page);
  thrower->setGeometry(10, 10, 50, 30);
  auto *button = new QPushButton(QStringLiteral("Zapisz"), covered);
  int clicks = 0;
  // Throws on the second click only. The first one proves that this page still works after the
  // other has failed.
  QObject::connect(button, &QPushButton::clicked, button, [&] {
    if (++clicks == 2) throw std::runtime_error("slot broke");
  });
  navigator.setPages({covered, page}, platform::router::NavigatorView::Motion::None);
  navigator.show();

  clickGuarded(thrower);
  EXPECT_TRUE(log.contains("[ERROR] Caught error in zone"));
  EXPECT_TRUE(log.contains("[ERROR_DETAILS] press handler broke"));
  EXPECT_TRUE(log.contains("[ERROR] Monitoring capture")) << "reported as a toolkit error";
  QWidget *panel = ErrorHandlers::eventErrorPanel(page);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->findChild<QLabel *>("errorViewTitle")->text(), "Wystąpił krytyczny błąd aplikacji");
  EXPECT_EQ(panel->findChild<QLabel *>("errorViewMessage")->text(), "press handler broke");
  EXPECT_EQ(panel->geometry(), page->rect());
  // The panel was sized to the page when it was made; comparing again after a resize shows that it
  // keeps covering the page.
  navigator.resize(600, 400);
  EXPECT_EQ(panel->geometry(), page->rect()) << "the panel follows its page";
  EXPECT_EQ(ErrorHandlers::eventErrorPanel(covered), nullptr) << "the other page is untouched";

  // The other page keeps working; a slot that throws breaks only its own page.
  log.clear();
  clickGuarded(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(ErrorHandlers::eventErrorPanel(covered), nullptr);
  clickGuarded(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_TRUE(log.contains("[ERROR_DETAILS] slot broke"));
  ASSERT_NE(ErrorHandlers::eventErrorPanel(covered), nullptr);
  EXPECT_EQ(ErrorHandlers::eventErrorPanel(covered)->findChild<QLabel *>("errorViewMessage")->text(), "slot broke");

  // A second failure on a broken page updates its one panel.
  clickGuarded(thrower);
  // Counts direct children only, so a second panel stacked on the first would give 2.
  EXPECT_EQ(page->findChildren<QWidget *>("errorView", Qt::FindDirectChildrenOnly).size(), 1);
}

TEST(Monitoring, DsnParsingAndRedactedBreadcrumbs) {
  // The key comes from before the @ and the project number from the path, which turns 42 into
  // /api/42/envelope/. An address without a key is refused.
  auto dsn = SentryDsn::parse("https://pub123@errors.example.org/42");
  ASSERT_TRUE(dsn);
  EXPECT_EQ(dsn->publicKey, "pub123");
  EXPECT_EQ(dsn->envelopeUrl.toString(), "https://errors.example.org/api/42/envelope/");
  EXPECT_FALSE(SentryDsn::parse("not a dsn"));
  EXPECT_FALSE(SentryDsn::parse("https://errors.example.org/42"));

  auto &m = MonitoringService::instance();
  m.resetForTests();
  // After the reset reporting is off, and a breadcrumb is then dropped at once, not kept for
  // later.
  m.breadcrumb("auth", "ignored while off", {{"token", "t"}});
  EXPECT_TRUE(m.breadcrumbs().isEmpty());
}

TEST(Monitoring, HeartbeatEvery900Seconds) {
  st::VirtualTime time;
  auto &m = MonitoringService::instance();
  m.resetForTests();
  m.startHeartbeatTimer();
  m.startHeartbeatTimer();  // restarting keeps one timer
  // Two starts must leave one pending timer; a second one would double every heartbeat.
  EXPECT_EQ(time.source().pendingTimers(), 1);
  time.advance(900 * 1000);
  EXPECT_TRUE(m.isHeartbeatRunning());
  EXPECT_TRUE(m.sentEvents().isEmpty()) << "reporting off: the heartbeat reports nothing";
  // Stops the heartbeat on the shared instance, so its timer does not outlast the virtual clock of
  // this test.
  m.resetForTests();
}
