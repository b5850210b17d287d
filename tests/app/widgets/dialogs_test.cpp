/*
 * Opens dialogs over a real router in a test window and checks their look, how they are closed and
 * the answer the caller receives. A dialog is a ModalRoute placed in the router's view; the asking
 * coroutine waits until the route is popped, with a value or without one. Opening and closing are
 * animated on the virtual clock, so a test advances the clock, clicks, turns the event loop until
 * the answer arrives and then lets the closed route be deleted. The fixture installs a global
 * container and one test changes the global motion setting, so both are reset afterwards. The last
 * tests check dialog sizes, the action row and the dropdown without a router.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <gtest/gtest.h>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/widgets/forms/app_dropdown.h"
#include "core/theme/app_theme.h"
#include "core/router/app_router.h"
#include "platform/router/router.h"
#include "support/applied_theme.h"
#include "widgets_test_util.h"
#include "support/widget_input.h"

namespace sarvel {
namespace {

using platform::router::RouteInfo;

// Keeps pushes and pops in one list, so a test can compare their order as well as their number.
// The other route passed along is ignored.
struct RecordingObserver : platform::router::NavigatorObserver {
  QStringList events;
  void didPush(const RouteInfo &r, const std::optional<RouteInfo> &) override { events << "push " + r.typeName; }
  void didPop(const RouteInfo &r, const std::optional<RouteInfo> &) override { events << "pop " + r.typeName; }
};

// A window with the router's root view, the router installed in a global container.
class DialogsTest : public ::testing::Test {
 protected:
  DialogsTest() {
    platform::router::RouterConfig config;
    config.routes.push_back(platform::router::TopRoute::plain(
        {"/", "home", [](const platform::router::RouteState &) -> QWidget * { return new QLabel("Strona"); }, {}}));
    config.observers.push_back(observer_);
    router_ = std::make_shared<platform::router::Router>(std::move(config));
    // The override makes every lookup of the router in this container yield the router built
    // above.
    container_ = std::make_unique<platform::state::ProviderContainer>(
        std::vector<platform::state::Override>{routerProvider.overrideWithValue(router_)});
    // The dialog functions get only a widget as context, so the container has to be reachable
    // globally.
    platform::state::ProviderContainer::setGlobal(container_.get());
    container_->read(routerProvider);  // the application holds its router from start-up
    router_->view()->setParent(&window_);
    window_.resize(1200, 800);
    router_->view()->resize(1200, 800);
    window_.show();
    router_->start();
    // Lets the first page finish its transition and then drops what the observer has recorded, so
    // a test sees only the events of its own dialogs.
    time_.advance(500);
    router_->finishTransitions();
    observer_->events.clear();
  }
  // The body of a destructor runs before the members go, so the global pointer is cleared while
  // the container still exists. The motion setting is global too; nullopt takes away the override
  // one test makes.
  ~DialogsTest() override {
    platform::state::ProviderContainer::setGlobal(nullptr);
    motion::setReduceMotion(std::nullopt);
  }
  // Looks only at direct children of the router's view and takes the first one, or null if there
  // is none. This is clear only while one route is open, which is why loops flush deferred
  // deletions before they open the next dialog.
  ModalRoute *topRoute() { return router_->view()->findChild<ModalRoute *>(QString(), Qt::FindDirectChildrenOnly); }
  // The point (5, 5) lies in the corner of the route, away from the dialog on it.
  void clickOutside(ModalRoute *route) { TestInput::mouseClick(route, Qt::LeftButton, {}, QPoint(5, 5)); }

  test::VirtualTime time_;
  QWidget window_;
  std::shared_ptr<RecordingObserver> observer_ = std::make_shared<RecordingObserver>();
  std::shared_ptr<platform::router::Router> router_;
  std::unique_ptr<platform::state::ProviderContainer> container_;
};

QCoro::Task<std::optional<QString>> askName(QWidget *context) {
  auto builder = [](ModalRoute *route) -> QWidget * {
    auto *ok = new QPushButton("OK");
    ok->setObjectName("nameOk");
    // The value is popped as a QString, the type the dialog is opened for. The outcome keeps it in
    // a std::any, which does not convert between types, so a plain string literal would not do.
    QObject::connect(ok, &QPushButton::clicked, ok, [route] { route->pop(QString("Jan")); });
    AppDialog::Params p;
    p.title = "Imię";
    p.content = new QLabel("Treść");
    p.actions = std::vector<QWidget *>{ok};
    return new AppDialog(p);
  };
  auto dialog = showPremiumDialog<QString>(context, builder);
  co_return co_await dialog;
}

TEST_F(DialogsTest, PremiumDialogAnswersItsValueAndRouterSeesIt) {
  // Two levels: the outer optional is filled when the coroutine has finished, the inner one when
  // the dialog was closed with a value.
  std::optional<std::optional<QString>> answer;
  auto run = [&]() -> QCoro::Task<> { answer = co_await askName(&window_); };
  auto task = run();
  // Available without turning the event loop, because the coroutine opens the dialog before it
  // first waits.
  ModalRoute *route = topRoute();
  ASSERT_NE(route, nullptr);
  EXPECT_EQ(observer_->events, QStringList({"push DialogRoute"}));
  EXPECT_TRUE(route->hasBackdrop());
  // The dialog grows from 0.96 to its full size while the progress runs to 1.0 within 250 ms.
  EXPECT_DOUBLE_EQ(route->dialogScale(), 0.96);
  time_.advance(250);
  EXPECT_DOUBLE_EQ(route->progress(), 1.0);
  EXPECT_DOUBLE_EQ(route->dialogScale(), 1.0);
  TestInput::mouseClick(test::child<QPushButton>(route, "nameOk"), Qt::LeftButton);
  ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
  EXPECT_EQ(**answer, "Jan");
  time_.advance(250);
  // The closed route goes by deferred deletion, which has to be delivered explicitly here.
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(observer_->events, QStringList({"push DialogRoute", "pop DialogRoute"}));
}

TEST_F(DialogsTest, TapOutsideOrCloseButtonYieldsNone) {
  for (bool viaClose : {false, true}) {
    std::optional<std::optional<QString>> answer;
    auto run = [&]() -> QCoro::Task<> { answer = co_await askName(&window_); };
    auto task = run();
    ModalRoute *route = topRoute();
    time_.advance(250);
    if (viaClose) {
      auto *close = test::child<QToolButton>(route, "appDialogClose");
      EXPECT_EQ(close->toolTip(), "Zamknij");
      TestInput::mouseClick(close, Qt::LeftButton);
    } else {
      // A press inside the dialog's own area does not close it.
      TestInput::mouseClick(test::child<QLabel>(route, "appDialogTitle"), Qt::LeftButton);
      // Checked before the click outside, since afterwards the route would be closing in any case.
      EXPECT_FALSE(route->isClosing());
      clickOutside(route);
    }
    ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
    // The outer optional is filled and the inner one empty: the caller was resumed, but without a
    // name.
    EXPECT_FALSE(answer->has_value());
    time_.advance(250);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(DialogsTest, RouteThatTheBarrierMayNotCloseStaysOnTapOutsideAndEscape) {
  ModalRoute::Style style;
  style.barrierDismissible = false;
  // Opened directly, without the helper functions, because the test needs its own style and access
  // to the outcome.
  auto *route = new ModalRoute(style);
  route->open(&window_);
  route->setDialog(new QLabel("Trwa import"));
  time_.advance(250);
  clickOutside(route);
  TestInput::keyClick(route, Qt::Key_Escape);
  // Both attempts are checked together: neither the click on the barrier nor Escape may start the
  // closing or complete the outcome.
  EXPECT_FALSE(route->isClosing());
  EXPECT_FALSE(route->outcome()->done);
  route->pop(QString("gotowe"));
  // The outcome is complete as soon as pop() returns; the 250 ms that follow are only the closing
  // animation.
  EXPECT_TRUE(route->outcome()->done) << "the dialog itself can still close it";
  EXPECT_EQ(std::any_cast<QString>(route->outcome()->value), "gotowe");
  time_.advance(250);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DialogsTest, ReducedMotionShowsTheDialogAtOnce) {
  motion::setReduceMotion(true);
  auto task = askName(&window_);
  ModalRoute *route = topRoute();
  ASSERT_NE(route, nullptr);
  // The clock has not been moved since opening, so full progress and scale can only mean that the
  // animation was skipped.
  EXPECT_DOUBLE_EQ(route->progress(), 1.0);
  EXPECT_FALSE(route->hasBackdrop());
  EXPECT_DOUBLE_EQ(route->dialogScale(), 1.0);
  route->pop();
}

TEST_F(DialogsTest, ConfirmDialogLabelsAndAnswers) {
  struct Case {
    ConfirmDialogOptions options;
    bool clickConfirm;
    QString confirm, cancel;
    bool badge;
    // The expected inner answer: confirming gives true and cancelling gives false, both different
    // from the empty answer of a dialog that was dismissed.
    std::optional<bool> answer;
  };
  ConfirmDialogOptions plain;
  ConfirmDialogOptions notDestructive;
  notDestructive.isDestructive = false;
  ConfirmDialogOptions withIcon = notDestructive;
  withIcon.icon = WidgetIcon::info;
  // Sets competing options on purpose: confirmText is expected to win over confirmLabel, and
  // content over message.
  ConfirmDialogOptions labelled;
  labelled.confirmText = "Tak";
  labelled.confirmLabel = "Może";
  labelled.cancelLabel = "Nie";
  labelled.content = "Treść";
  labelled.message = "Wiadomość";
  // A badge appears for a destructive question or when an icon is given, so only the second case,
  // with neither, has none. The default button text follows the same flag: "Usuń" for a
  // destructive question, otherwise "Potwierdź".
  const Case cases[] = {{plain, true, "Usuń", "Anuluj", true, true},
                        {notDestructive, false, "Potwierdź", "Anuluj", false, false},
                        {withIcon, true, "Potwierdź", "Anuluj", true, true},
                        {labelled, false, "Tak", "Nie", true, false}};
  const ColorScheme &s = currentTheme().scheme;
  for (const Case &c : cases) {
    std::optional<std::optional<bool>> answer;
    auto run = [&]() -> QCoro::Task<> { answer = co_await showCustomConfirmDialog(&window_, "Usunąć wpis?", c.options); };
    auto task = run();
    ModalRoute *route = topRoute();
    ASSERT_NE(route, nullptr);
    // 200 ms brings the confirmation to rest, less than the 250 ms used for the other dialog.
    time_.advance(200);
    auto *card = test::child<ConfirmDialogCard>(route, "confirmDialog");
    auto *confirm = test::child<QPushButton>(route, "confirmDialogConfirm");
    auto *cancel = test::child<QPushButton>(route, "confirmDialogCancel");
    EXPECT_EQ(confirm->text(), c.confirm);
    EXPECT_EQ(cancel->text(), c.cancel);
    EXPECT_EQ(card->hasBadge(), c.badge);
    EXPECT_EQ(confirm->property("fillColor").value<QColor>(), c.options.isDestructive ? s.error : s.primary);
    EXPECT_EQ(test::child<QLabel>(route, "confirmDialogBody")->text(), c.options.body());
    TestInput::mouseClick(c.clickConfirm ? confirm : cancel, Qt::LeftButton);
    ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.answer);
    time_.advance(200);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  EXPECT_EQ(labelled.body(), "Treść");
}

TEST_F(DialogsTest, ConfirmDialogAnswersAreWholeUnderTheApplicationsLook) {
  // The application's style sheet and font make its buttons large; two long answers once shared the card's
  // width and were cut ("Vróć do formularz").
  const test::ScopedAppTheme look(lightTheme());
  // The application font is shared by the whole process, so the old one is kept and put back at
  // the end of the test.
  const QFont plainFont = QApplication::font();
  QApplication::setFont(appFont(lightTheme().bodyMedium));
  const std::pair<QString, QString> answers[] = {{"Odrzuć zmiany", "Wróć do formularza"},
                                                 {"Przerwij i zamknij", "Wróć do konfiguracji"},
                                                 {"Usuń", "Anuluj"}};
  for (const auto &[yes, no] : answers) {
    ConfirmDialogOptions options;
    options.confirmText = yes;
    options.cancelText = no;
    std::optional<std::optional<bool>> answer;
    auto run = [&]() -> QCoro::Task<> { answer = co_await showCustomConfirmDialog(&window_, "Odrzucić zmiany?", options); };
    auto task = run();
    time_.advance(400);
    // Gives the layout a chance to apply the final widths before they are measured.
    QApplication::processEvents();
    for (const char *name : {"confirmDialogConfirm", "confirmDialogCancel"}) {
      auto *button = test::child<QPushButton>(topRoute(), name);
      // A button narrower than its size hint cannot show its whole text, so this finds cut answers
      // without looking at pixels.
      EXPECT_GE(button->width(), button->sizeHint().width()) << "cut: " << button->text().toStdString();
    }
    TestInput::mouseClick(test::child<QPushButton>(topRoute(), "confirmDialogConfirm"), Qt::LeftButton);
    ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::optional<bool>(true));
    time_.advance(200);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QApplication::setFont(plainFont);
}

TEST_F(DialogsTest, ConfirmDialogTapOutsideYieldsNone) {
  std::optional<std::optional<bool>> answer;
  auto run = [&]() -> QCoro::Task<> { answer = co_await showCustomConfirmDialog(&window_, "Pytanie"); };
  auto task = run();
  time_.advance(200);
  clickOutside(topRoute());
  ASSERT_TRUE(test::processEventsUntil([&] { return answer.has_value(); }));
  // Dismissal must stay distinct from "Anuluj", which answers false.
  EXPECT_FALSE(answer->has_value());
}

TEST(AppDialogSizeTest, WidthAndPaddingFollowTheScreen) {
  struct Case {
    double screen;
    int maxWidth;
    int padding;
  };
  // On narrow screens the width is limited to 95 % of the screen: 600 gives 570 and 480 gives 456.
  // At 1200 that share would be 1140, so the requested 640 is the limit. The padding drops from 24
  // to 16 between 600 and 480.
  const Case cases[] = {{600, 570, 24}, {480, 456, 16}, {1200, 640, 24}};
  for (const Case &c : cases) {
    const QSize size = AppDialog::maxSizeFor(QSizeF(c.screen, 900), 640, std::nullopt);
    EXPECT_LE(size.width(), c.maxWidth) << c.screen;
    // Only the wide case has to reach its limit exactly; the narrow ones may come out smaller.
    if (c.screen >= 700) {
      EXPECT_EQ(size.width(), c.maxWidth);
    }
    EXPECT_EQ(AppDialog::paddingFor(c.screen), c.padding);
  }
  // The requested height of 900 gives way to the screen: 500 leaves 452, which is 48 less.
  EXPECT_EQ(AppDialog::maxSizeFor(QSizeF(1200, 500), 640, 900.0).height(), 452);
}

TEST(AppDialogSizeTest, EmptyActionsLeaveNoRow) {
  AppDialog::Params p;
  p.title = "Bez akcji";
  // An empty list is not the same as an unset optional, but it too must give neither a row nor its
  // widget.
  p.actions = std::vector<QWidget *>{};
  AppDialog empty(p);
  EXPECT_FALSE(empty.hasActionRow());
  EXPECT_EQ(empty.findChild<QWidget *>("appDialogActions"), nullptr);
  p.actions = std::vector<QWidget *>{new QPushButton("OK")};
  AppDialog one(p);
  EXPECT_TRUE(one.hasActionRow());
}

TEST(AppDropdownTest, ChoosingAnItemCallsBack) {
  QString chosen;
  const std::vector<QString> items{"Zgłoś błąd", "Nowa funkcja", "Rozliczenia", "Inne"};
  AppDropdown<QString> dropdown(QString("Inne"), items, "Kategoria", [&](const QString &v) { chosen = v; });
  EXPECT_EQ(dropdown.combo()->currentText(), "Inne");
  EXPECT_EQ(dropdown.combo()->count(), 4);
  // Qt emits activated for a choice by the user and not for setCurrentIndex(), so the test emits
  // it itself. Index 1 is the second item, "Nowa funkcja".
  emit dropdown.combo()->activated(1);
  EXPECT_EQ(chosen, "Nowa funkcja");
}

}  // namespace
}  // namespace sarvel
