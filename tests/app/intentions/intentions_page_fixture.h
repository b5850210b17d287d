/*
 * Shows the intentions page in a hidden window over a database and lets a test work it by object
 * name. SetUp writes the schedule rows and the seeded intentions first, then builds the provider
 * container and only then the page, so the page's first load already finds its data. The page and
 * the test share the repository: a test writes through it and then waits, with waitFor or
 * processEventsUntil, until the page has caught up. TearDown takes things apart the other way
 * round, dialogs and page before the container they read from.
 */
#pragma once

// The intentions page over a real local database with one parish, a daily
// schedule of 08:00 and 18:00, and the real repository (a scripted back end
// unless a test gives another), driven offscreen by object name.

// First: the parish records' hash helpers look qHash up unqualified, which
// the register entities' own qHash overloads would hide.
#include "core/parish/providers/priest_list_notifier.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QKeyEvent>
#include <QPushButton>
#include "support/widget_input.h"

#include "core/commands/command_history.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/providers/repository_providers.h"
#include "features/masses/mass_providers.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/intentions/data/repositories/intention_repository_impl.h"
#include "features/intentions/presentation/pages/intentions_calendar_page.h"
#include "features/intentions/presentation/state/intention_calendar_state.h"
#include "features/intentions/presentation/widgets/intention_form_dialog.h"
#include "features/masses/data/repositories/mass_repository_impl.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "core/parish/providers/priest_list_notifier.h"
#include "platform/system/time_source.h"
#include "app/intention_data/intention_fixture.h"
#include "support/render_file.h"

namespace sarvel::test {

// Types as a keyboard does, Polish letters included (QTest::keyClicks takes ASCII only).
inline void typeText(QWidget *input, const QString &text) {
  input->setFocus();
  for (const QChar ch : text) {
    // The letter travels as the event's text, which a line edit inserts whatever the key code, so
    // "ś" needs no key of its own. sendEvent delivers at once: the text is in the field when the
    // function returns.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(input, &press);
  }
}

class IntentionsPageDialogs : public FileDialogs {
 public:
  // An empty path stands for a user who cancels the dialog; set it before the click that asks for
  // a file.
  QString openPath;
  QString savePath;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  // Cancelling is an empty list here, not nullopt as in the single-file pickers.
  QCoro::Task<QStringList> pickOpenFiles(QStringList) override {
    if (openPath.isEmpty()) co_return QStringList{};
    co_return QStringList{openPath};
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString, QString, QStringList) override {
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

// Recognition that gives its records to every file and remembers the register codes asked for.
class IntentionsPageRecognition : public RecordRecognitionService {
 public:
  std::vector<ParishRecordDto> records;
  QStringList codes;
  QCoro::Task<ScanRecognitionOutcome> recognise(QString, QString registerCode, ScanRecognitionContext) override {
    // Appended on each call, repeats included, so the list also tells how often and in what order
    // recognition ran.
    codes << registerCode;
    ScanRecognitionOutcome out;
    out.records = records;
    co_return out;
  }
};

// A derived fixture changes the data by overriding seed() or priests(), or by setting the
// repository before this SetUp runs.
class IntentionsPageTest : public IntentionDatabase {
 public:
  std::shared_ptr<IntentionRemoteDatasource> remote = std::make_shared<ScriptedRemote>();
  // Null until SetUp, which makes the real one only if a derived fixture has not put its own here.
  std::shared_ptr<IntentionRepository> repository;
  std::unique_ptr<platform::state::ProviderContainer> container;
  IntentionsPageDialogs dialogs;
  std::shared_ptr<IntentionsPageRecognition> recognition = std::make_shared<IntentionsPageRecognition>();
  TempDir files;
  QWidget window;
  // A raw pointer because a test may delete the page and build another in its place; TearDown
  // deletes whichever is here then.
  IntentionsCalendarPage *page = nullptr;

  // Turned to local time before the date is taken: at UTC+1, 23:30 UTC already belongs to the next
  // day.
  static QDate today() { return platform::system::nowUtc().toLocalTime().date(); }
  // A day of the current month other than today (the first or the second).
  static QDate otherDay() { return today().day() == 1 ? today().addDays(1) : QDate(today().year(), today().month(), 1); }

  void SetUp() override {
    // Must come first: the rows below go into the database it provides.
    IntentionDatabase::SetUp();
    // Dialogs open and close at once: no case here looks at their fade, which
    // repainted the window for every frame while a case waited for it.
    motion::setReduceMotion(true);
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    // All seven weekdays and a start in 2020 make both masses valid on whatever day the tests run.
    insertRow(*db, "mass_schedules", {{"id", "s1"}, {"parish_id", "p1"}, {"time", "08:00"}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                                      {"valid_from", QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime)}});
    insertRow(*db, "mass_schedules", {{"id", "s2"}, {"parish_id", "p1"}, {"time", "18:00"}, {"days_of_week", "[0,1,2,3,4,5,6]"},
                                      {"valid_from", QDateTime(QDate(2020, 1, 1), QTime(0, 0), Qt::LocalTime)}});
    if (!repository) repository = std::make_shared<IntentionRepositoryImpl>(db, remote);
    // The intentions are stored before the container exists, so the first load sees them.
    seed();
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        intentionScreenRepositoryProvider.overrideWithValue(repository),
        massRepositoryProvider.overrideWithValue(std::make_shared<MassRepositoryImpl>(db, randomUuidGenerator())),
        currentParishProvider.overrideWithValue(
            std::optional<CurrentParishInfo>(CurrentParishInfo{"p1", "Parafia św. Anny", std::nullopt, std::nullopt})),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        activePriestsProvider.overrideWithValue(priests()),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(recognition)),
    });
    // Only a raw pointer is handed over, the fixture stays the owner; TearDown sets it back to
    // null.
    platform::state::ProviderContainer::setGlobal(container.get());
    window.resize(1280, 900);
    page = new IntentionsCalendarPage(*container, &window);
    // The window has no layout, so the page does not follow its size and is sized by hand here and
    // after every later resize.
    page->resize(window.size());
    window.show();
    QCoreApplication::processEvents();
    // The load is asynchronous. A failed assertion in SetUp skips the test body, but TearDown
    // still runs.
    ASSERT_TRUE(processEventsUntil([&] { return container->read(intentionCalendarStateProvider).isLoaded(); }));
    // The day view is complete once the schedule's times of the day are in.
    ASSERT_TRUE(processEventsUntil([&] { return dayView() && dayView()->findChild<QWidget *>("dayViewScheduleTimes"); }));
  }
  void TearDown() override {
    closeDialogs();
    // The page was given a reference to the container, so it has to go before the container does.
    delete page;
    page = nullptr;
    settleEvents();
    container.reset();
    platform::state::ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
    IntentionRepositoryImpl::stopRemoteStream();
    settleEvents();
    // Takes the forced value back instead of forcing the opposite one.
    motion::setReduceMotion(std::nullopt);
    IntentionDatabase::TearDown();
  }
  // The parish's priests as the form's priest choice lists them.
  virtual std::vector<Priest> priests() const { return {}; }
  // Two intentions today at 18:00 (one paid) would collide, so: one at 18:00 (paid), one without a time.
  virtual void seed() {
    // The date is stored as local midnight and the hour apart from it as text, so the two can be
    // set independently.
    Intention paid = intention("seed-paid", QDateTime(today(), QTime(0, 0), Qt::LocalTime), "18:00");
    paid.isPaid = true;
    paid.description = QStringLiteral("Za śp. Jana Kowalskiego");
    Intention untimed = intention("seed-untimed", QDateTime(today(), QTime(0, 0), Qt::LocalTime), "");
    untimed.description = QStringLiteral("O zdrowie dla Marii");
    Intention other = intention("seed-other", QDateTime(otherDay(), QTime(0, 0), Qt::LocalTime), "08:00");
    for (const auto &i : {paid, untimed, other}) ASSERT_TRUE(await(repository->addIntention(i)).isSuccess());
  }

  void closeDialogs() {
    // findChildren returns its own list, so routes that leave the window while they are popped do
    // not disturb the loop.
    for (auto *route : window.findChildren<ModalRoute *>()) route->pop();
    settleEvents();
  }
  // Searches the whole window, since dialogs need not be children of the page. On a timeout it
  // returns null without failing the test, so the caller has to check.
  template <typename W = QWidget>
  W *waitFor(const QString &name, int ms = 3000) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, ms);
    return found;
  }
  // Looks once without waiting. A missing widget or a null root is reported with the name, but the
  // test goes on and gets null.
  template <typename W = QWidget>
  W *in(QWidget *root, const QString &name) {
    W *w = root ? root->findChild<W *>(name) : nullptr;
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }
  IntentionFormDialog *waitForForm() {
    auto *form = waitFor<IntentionFormDialog>(QStringLiteral("intentionFormDialog"));
    // The form can be found before it is filled, and text typed too early could be overwritten by
    // its own values.
    if (form) processEventsUntil([&] { return form->isInitialised(); });
    settleEvents();
    return form;
  }
  // Closed means gone from the window, not just hidden: the next form has the same object name and
  // would be confused with this one.
  bool formClosed() {
    return processDeletionsUntil([&] {
      return window.findChild<IntentionFormDialog *>(QStringLiteral("intentionFormDialog")) == nullptr;
    });
  }
  void fill(IntentionFormDialog *form, const QString &description, const QString &orderer) {
    auto *d = in<QLineEdit>(form, "descriptionField");
    auto *o = in<QLineEdit>(form, "orderedByField");
    // Typing adds to what a field already holds, so each is emptied first.
    d->clear();
    typeText(d, description);
    o->clear();
    typeText(o, orderer);
  }
  void confirm() {
    auto *yes = waitFor<QAbstractButton>(QStringLiteral("confirmDialogConfirm"));
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  // The day is part of the label's name, as in calendarBadge_2026-12-25. A day without a label
  // gives an empty text.
  QString badge(const QDate &day) {
    auto *label = page->findChild<QLabel *>(QStringLiteral("calendarBadge_") + day.toString(Qt::ISODate));
    return label ? label->text() : QString();
  }
  // The paid filter as a user picks it: the pill opens its menu, one item is chosen.
  void choosePaidFilter(const char *item) {
    auto *pill = page->findChild<QAbstractButton *>(QStringLiteral("intentionsPaidFilter"));
    ASSERT_NE(pill, nullptr);
    pill->click();
    auto *menu = page->findChild<QMenu *>(QStringLiteral("intentionsPaidFilterMenu"));
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(processEventsUntil([&] { return menu->isVisible(); }));
    auto *action = menu->findChild<QAction *>(QString::fromLatin1(item));
    ASSERT_NE(action, nullptr) << item;
    action->trigger();
    // Triggering an action from code does not close its menu as a mouse click would.
    menu->hide();
    settleEvents();
  }
  // Looked up on each call because the page may replace the view; null if there is none, so
  // waiting conditions test it first.
  QWidget *dayView() { return page->findChild<QWidget *>(QStringLiteral("intentionDayView")); }
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) {
      // Waits for the opening to finish, or the picture would show a half-open dialog.
      processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      settleEvents();
      // A dialog is drawn with the whole window behind it, not on its own.
      w = &window;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    // The name may hold a folder, as in intentions/header_1400.png, so the picture's own folder is
    // made, not just png.
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(saveWidgetRender(w, out)) << out.toStdString();
  }
};

}  // namespace sarvel::test
