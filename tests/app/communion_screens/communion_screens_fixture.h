#pragma once

// The pages of the confirmation and first communion registers over a real
// local database in the test environment: a provider container with the
// parish, a fake file dialog, a recording collaboration service, a window,
// and drivers of widgets by object name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "../baptism_data/local_database_fixture.h"
#include "../register_screens/register_screens_fixture.h"
#include "core/commands/command_history.h"
#include "core/presentation/widgets/modal_route.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/providers/test_mode_provider.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/services/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "features/parish_setup/presentation/providers/active_parish_id_provider.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "features/parish_setup/presentation/providers/parish_hydration_provider.h"

namespace sarvel::test {

class CommunionFileDialogs : public FileDialogs {
 public:
  QString openPath;
  QString savePath;
  QStringList saved;
  QCoro::Task<std::optional<QString>> pickOpenFile(QStringList) override {
    if (openPath.isEmpty()) co_return std::nullopt;
    co_return QString(openPath);
  }
  QCoro::Task<std::optional<QString>> pickSavePath(QString name, QString, QStringList) override {
    saved << name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

class CommunionScreenTest : public ::testing::Test {
 protected:
  LocalDatabase local;
  std::shared_ptr<RecordingCollaboration> collab = std::make_shared<RecordingCollaboration>();
  CommunionFileDialogs dialogs;
  TempDir dir;
  std::unique_ptr<platform::state::ProviderContainer> container;
  QWidget window;

  void SetUp() override {
    QLocale::setDefault(QLocale(QLocale::Polish));
    FileDialogs::setInstance(&dialogs);
    ValidatedDateField::picker() = [](QWidget *, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return initial;
    };
    container = std::make_unique<platform::state::ProviderContainer>(std::vector<platform::state::Override>{
        appDatabaseProvider.overrideWithValue(local.db),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
            CurrentParishInfo{"test_parish", "Parafia św. Anny", std::nullopt, std::nullopt})),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        confirmationParishCityProvider.overrideWithValue(QString()),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
    });
    platform::state::ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
  }
  void TearDown() override {
    settleEvents();
    platform::state::ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
  }
  void showPage(QWidget *page) {
    page->resize(window.size());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
  }
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  bool waitGone(const QString &name) {
    return processEventsUntil([&] {
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      return window.findChild<QWidget *>(name) == nullptr;
    });
  }
  void type(QWidget *root, const QString &name, const QString &text) {
    if (auto *lines = root->findChild<QPlainTextEdit *>(name)) {
      eraseField(lines);
      typeInto(lines, text);
      return;
    }
    auto *line = root->findChild<QLineEdit *>(name);
    ASSERT_NE(line, nullptr) << name.toStdString();
    eraseField(line);
    typeInto(line, text);
  }
  QStringList fieldErrors(QWidget *root) {
    QStringList out;
    for (auto *field : root->findChildren<ValidatedTextField *>())
      if (!field->validationMessage().isEmpty()) out << field->validationMessage();
    return out;
  }
  void confirm() {
    auto *yes = waitFor<QAbstractButton>("confirmDialogConfirm");
    ASSERT_NE(yes, nullptr);
    yes->click();
  }
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) {
      processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      settleEvents();
      w = &window;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(w->grab().save(out)) << out.toStdString();
  }
  void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace sarvel::test
