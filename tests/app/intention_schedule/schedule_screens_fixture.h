/*
 * Lets a test drive real dialogs in one thread by pumping Qt's event loop until something appears
 * or goes away. SetUp opens the database first, then builds the container on it and makes it
 * global, and puts queues in place of the time and date pickers. A test fills those queues before
 * the click that opens a picker. click and type find their widget through waitFor, so they can
 * follow straight after an action that opens a dialog. TearDown removes the widgets while the
 * container they may use still exists, then the container itself.
 */
#pragma once

// The schedule and series screens over a real local database: a window, a
// container with the current parish, scripted time and date pickers, and
// drivers of widgets by object name.

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include "support/widget_input.h"
#include <deque>

#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/parish/current_parish_provider.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/masses/presentation/widgets/mass_time_picker.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "../intention_data/intention_fixture.h"
#include "support/render_file.h"

namespace sarvel::test {

struct ScheduleScreens : IntentionDatabase {
  QWidget window;
  std::unique_ptr<platform::state::ProviderContainer> container;
  // Answers are taken from the front, one for each opening of the picker. A nullopt entry or an
  // empty queue acts as a picker closed without a choice.
  std::deque<std::optional<QTime>> times;
  std::deque<std::optional<QDate>> dates;
  QStringList toastsSeen;

  void SetUp() override {
    IntentionDatabase::SetUp();
    QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
    makeContainer(QStringLiteral("p1"));
    // The replacement holds this and reads the fixture's queue, so TearDown sets it back to empty.
    massTimePicker() = [this](QWidget *, QTime) -> QCoro::Task<std::optional<QTime>> {
      std::optional<QTime> t;
      if (!times.empty()) {
        t = times.front();
        times.pop_front();
      }
      co_return t;
    };
    ValidatedDateField::picker() = [this](QWidget *, QDate, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      std::optional<QDate> d;
      if (!dates.empty()) {
        d = dates.front();
        dates.pop_front();
      }
      co_return d;
    };
    window.resize(1100, 820);
    window.show();
  }
  void TearDown() override {
    // Just the direct children are listed, because deleting a widget deletes its own children too;
    // a full list would hold pointers to widgets already gone.
    for (auto *child : window.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) delete child;
    settle();
    // The global pointer is cleared before the container is destroyed, so nothing can reach it in
    // between.
    platform::state::ProviderContainer::setGlobal(nullptr);
    container.reset();
    massTimePicker() = {};
    SarvelToast::dismiss();
    QLocale::setDefault(QLocale::c());
  }
  void makeContainer(const QString &parish) {
    std::optional<CurrentParishInfo> info;
    std::optional<ParishConfiguration> config;
    // An empty id leaves both values unset, which is how a test gets screens with no current
    // parish.
    if (!parish.isEmpty()) {
      info = CurrentParishInfo{parish, QStringLiteral("Parafia św. Anny"), std::nullopt, std::nullopt};
      ParishConfiguration::Fields f;
      f.id = parish;
      f.name = QStringLiteral("Parafia św. Anny");
      config = ParishConfiguration(f);
    }
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(db),
        currentParishProvider.overrideWithValue(info),
        parishConfigurationProvider.overrideWithValue(config),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(true),
    });
    platform::state::ProviderContainer::setGlobal(container.get());
  }

  // processEvents does not deliver deleteLater requests by itself, so they are sent explicitly.
  // Several rounds are run because handling one event can post further ones.
  static void settle(int rounds = 10) {
    for (int i = 0; i < rounds; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Gives nullptr when the wait runs out, so callers check the result before using it.
  template <typename W = QWidget>
  W *waitFor(const QString &name, QWidget *root = nullptr) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = (root ? root : &window)->findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  // A closed dialog can linger until its deferred deletion runs, so a round of settle is made
  // before each look.
  bool gone(const QString &name) {
    return processEventsUntil([&] {
      settle(1);
      return window.findChild<QWidget *>(name) == nullptr;
    }, 3000);
  }
  void click(const QString &name, QWidget *root = nullptr) {
    auto *b = waitFor<QAbstractButton>(name, root);
    // A failed ASSERT leaves this helper and not the calling test, which goes on with its next
    // line.
    ASSERT_NE(b, nullptr) << name.toStdString();
    // Qt ignores click() on a disabled button, so a test notices that case by the missing effect.
    b->click();
    settle();
  }
  void type(const QString &name, const QString &text, QWidget *root = nullptr) {
    auto *line = waitFor<QLineEdit>(name, root);
    ASSERT_NE(line, nullptr) << name.toStdString();
    // Typed as one edit: the test library types only ASCII keys.
    line->setFocus();
    // With everything selected, the insert replaces the old text instead of adding to it.
    line->selectAll();
    line->insert(text);
  }
  QString label(const QString &name, QWidget *root = nullptr) {
    auto *l = waitFor<QLabel>(name, root);
    // A missing label gives a text that no screen is expected to show, so the comparison fails
    // with a readable message instead of a crash.
    return l ? l->text() : QStringLiteral("<none>");
  }
  // The window as the user sees it, once the dialogs' openings have ended.
  // The dialogs' opening transitions at their end.
  void routesDone() {
    for (auto *route : window.findChildren<ModalRoute *>())
      processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
    settle();
  }
  void look(const QString &file) {
    routesDone();
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(file);
    // The folder is made first, since saving an image does not create it. The check is that the
    // file was written; the picture itself is not compared with anything.
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(saveWidgetRender(&window, out)) << out.toStdString();
  }
};

}  // namespace sarvel::test
