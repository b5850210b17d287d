/*
 * Sets up the surroundings that the screen tests share and replaces what would wait for a person,
 * such as the file and date pickers. SetUp gathers the provider overrides, adds those of the
 * derived test, builds the container from them and makes it global; TearDown takes the global
 * settings back before the members are destroyed. Tests then put widgets into the one window, find
 * them by object name and pump the event loop with a time limit, since most changes on screen
 * arrive through events. Pictures and PDF pages go to a png folder beside the test program.
 */
#pragma once

// The pages of the confirmation and first communion registers over a real
// local database in the test environment: a provider container with the
// parish, a fake file dialog, a recording collaboration service, a window,
// and drivers of widgets by object name.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QBuffer>
#include <QPdfDocument>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <vector>

#include "support/interface_language.h"
#include "support/test_support.h"
#include "support/widget_input.h"

#include "../baptism_data/local_database_fixture.h"
#include "../register_screens/fake_recognition.h"
#include "../register_screens/screen_drivers.h"
#include "core/commands/command_history.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/widgets/motion/motion.h"
#include "core/registers/ui/register_form_dialog.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/printouts/pdf_generator_notifier.h"
#include "core/printouts/pdf_preview_page.h"
#include "core/parish/print_parish.h"
#include "core/printouts/sacrament_print_definition.h"
#include "core/providers/test_mode_provider.h"
#include "features/ocr/data/record_scan_service.h"
#include "core/parish/providers/parish_context_providers.h"
#include "core/registers/ui/record_collaboration.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/file_dialogs.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "data/local/app_database_provider.h"
#include "core/parish/providers/active_parish_id_provider.h"
#include "features/sacraments/confirmations/presentation/providers/confirmation_list_providers.h"
#include "core/parish/providers/parish_hydration_provider.h"
#include "support/render_file.h"

namespace sarvel::test {

// The interface speaks the language while the scope lasts; Polish after it.
using LanguageScope = InterfaceLanguage;

// Answers the file dialogs at once from paths that the test sets beforehand. An empty path plays
// the user who cancels, and the caller gets nullopt.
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
    // The suggested name is noted before the path is checked, so a cancelled save is recorded too.
    saved << name;
    if (savePath.isEmpty()) co_return std::nullopt;
    co_return QString(savePath);
  }
};

// The preview that a printout opens: a real preview page over the window.
struct CommunionPreviewCatcher {
  QWidget *window;
  int opened = 0;
  // The latest page, owned by this object: it is deleted when another preview opens and at the
  // end.
  PdfPreviewPage *page = nullptr;
  explicit CommunionPreviewCatcher(QWidget *w) : window(w) {
    // The hook is global and keeps this object's address. Hence one catcher at a time, which must
    // not be copied or moved while installed and must go before the window and the container.
    pdfPreviewOpener() = [this](QWidget *, platform::state::ProviderContainer &c) {
      ++opened;
      // Deleting null is harmless, so the first opening needs no check.
      delete page;
      page = new PdfPreviewPage(c, window);
      page->resize(window->size());
      page->show();
      page->raise();
    };
  }
  ~CommunionPreviewCatcher() {
    // The hook is emptied first, or a later printout would call into a destroyed object.
    pdfPreviewOpener() = {};
    delete page;
  }
};

// The text of a page of the previewed PDF, read back from its bytes.
inline QString communionPdfText(platform::state::ProviderContainer &c, int page = 0) {
  // The buffer is declared before the document, so it is destroyed after the document that reads
  // from it. The data has to be set before opening, because QBuffer ignores setData while it is
  // open.
  QBuffer buffer;
  buffer.setData(c.read(pdfGeneratorNotifierProvider).pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  // Pages count from 0.
  return doc.getAllText(page).text();
}

// The first page of the previewed PDF as a picture, to look at.
inline void saveCommunionPdfPage(platform::state::ProviderContainer &c, const QString &name) {
  QBuffer buffer;
  buffer.setData(c.read(pdfGeneratorNotifierProvider).pdfBytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
  // The name may contain a folder, which has to exist before the picture can be saved.
  QDir().mkpath(QFileInfo(out).path());
  // One point becomes 1.5 pixels: a page of 600 by 800 points gives a picture of 900 by 1200.
  EXPECT_TRUE(saveRenderPng(doc.render(0, (doc.pagePointSize(0) * 1.5).toSize()), out)) << out.toStdString();
}

// The order of the members matters, since they are destroyed in reverse. The window goes first,
// with its child widgets, then the container, and the database last, so nothing is left using a
// part that has already gone.
class CommunionScreenTest : public ::testing::Test {
 protected:
  LocalDatabase local;
  std::shared_ptr<RecordingCollaboration> collab = std::make_shared<RecordingCollaboration>();
  CommunionFileDialogs dialogs;
  std::shared_ptr<FakeRecognition> scans = std::make_shared<FakeRecognition>();
  TempDir dir;
  std::unique_ptr<platform::state::ProviderContainer> container;
  QWidget window;

  void SetUp() override {
    // Dialogs open and close at once: no case here looks at their fade, which
    // repainted the window for every frame while a case waited for it.
    motion::setReduceMotion(true);
    QLocale::setDefault(QLocale(QLocale::Polish));
    // Only the address is stored, so TearDown has to withdraw it before this member is destroyed.
    FileDialogs::setInstance(&dialogs);
    // No calendar opens: choosing a date returns at once with the date the field proposed.
    ValidatedDateField::picker() = [](QWidget *, QDate initial, QDate, QDate) -> QCoro::Task<std::optional<QDate>> {
      co_return initial;
    };
    std::vector<platform::state::Override> overrides{
        appDatabaseProvider.overrideWithValue(local.db),
        activeParishIdProvider.overrideWithValue(std::optional<QString>(QStringLiteral("test_parish"))),
        currentParishProvider.overrideWithValue(std::optional<CurrentParishInfo>(
            CurrentParishInfo{"test_parish", "Parafia św. Anny", std::nullopt, std::nullopt})),
        recordCollaborationProvider.overrideWithValue(std::static_pointer_cast<RecordCollaboration>(collab)),
        confirmationParishCityProvider.overrideWithValue(QString()),
        isZizovoruzHydratingProvider.overrideWithValue(false),
        testModeProvider.overrideWithValue(false),
        parishConfigurationProvider.overrideWithValue(std::optional<ParishConfiguration>(parishConfiguration())),
        printParishProvider.overrideWithValue(PrintParishLoader([]() -> QCoro::Task<std::optional<PrintParish>> {
          co_return PrintParish{"test_parish", QStringLiteral("Parafia św. Anny"), QStringLiteral("ul. Długa 1, Kraków"),
                                std::nullopt, std::nullopt};
        })),
        recordRecognitionServiceProvider.overrideWithValue(std::static_pointer_cast<RecordRecognitionService>(scans)),
    };
    // Called here and not in a constructor, so the derived class's version is the one that runs
    // and its members already exist.
    for (auto &o : extraOverrides()) overrides.push_back(std::move(o));
    container = std::make_unique<platform::state::ProviderContainer>(std::move(overrides));
    platform::state::ProviderContainer::setGlobal(container.get());
    window.resize(1280, 860);
  }
  // A test's own replacements, added to the fixture's.
  virtual std::vector<platform::state::Override> extraOverrides() { return {}; }
  static ParishConfiguration parishConfiguration() {
    ParishConfiguration::Fields f;
    f.id = QStringLiteral("test_parish");
    f.name = QStringLiteral("Parafia św. Anny");
    f.addressStreet = QStringLiteral("ul. Długa 1");
    f.addressPostalCode = QStringLiteral("30-001");
    f.addressCity = QStringLiteral("Kraków");
    return ParishConfiguration(f);
  }
  // Pending events run first, while the container and the dialogs can still be reached. Only then
  // are the global pointers cleared, ahead of the objects they point to.
  void TearDown() override {
    settleEvents();
    platform::state::ProviderContainer::setGlobal(nullptr);
    FileDialogs::setInstance(nullptr);
    SarvelToast::dismiss();
    motion::setReduceMotion(std::nullopt);
  }
  // The window is made active explicitly because hasFocus() holds only inside the active window,
  // and some checks depend on the cursor.
  void showPage(QWidget *page) {
    page->resize(window.size());
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
  }
  // Returns null when no such widget appears within 3000 ms, or when the name belongs to a widget
  // of another type, so callers should check the result.
  template <typename W = QWidget>
  W *waitFor(const QString &name) {
    W *found = nullptr;
    processEventsUntil([&] { return (found = window.findChild<W *>(name)) != nullptr; }, 3000);
    return found;
  }
  bool waitGone(const QString &name) {
    // Deletions must be delivered as well: a widget closed through deleteLater is still found by
    // its name until then.
    return processDeletionsUntil([&] {
      return window.findChild<QWidget *>(name) == nullptr;
    });
  }
  // Several-line fields are tried first, then single-line ones. As in the other void helpers here,
  // a failed ASSERT leaves only this function, and the test itself goes on.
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
  // A widget inside a modal route is drawn with the whole window, so the picture shows the dialog
  // in its place; other widgets are drawn alone.
  void render(QWidget *w, const QString &name) {
    ASSERT_NE(w, nullptr) << name.toStdString();
    if (ModalRoute *route = ModalRoute::of(w)) {
      // Waits for the opening to finish, or the dialog could be caught half shown.
      processEventsUntil([&] { return route->progress() >= 1.0; }, 3000);
      settleEvents();
      w = &window;
    }
    const QString out = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/png")).filePath(name);
    QDir().mkpath(QFileInfo(out).path());
    EXPECT_TRUE(saveWidgetRender(w, out)) << out.toStdString();
  }
  // An office screen size in one interface language; the language is put back when the look ends.
  struct FormLook {
    QSize size;
    const char *language;
    QString name() const {
      // For example "1366x768_pl", which can serve as part of a picture's file name.
      return QStringLiteral("%1x%2_%3").arg(size.width()).arg(size.height()).arg(QString::fromLatin1(language));
    }
  };
  static std::vector<FormLook> officeLooks() {
    return {{QSize(1366, 768), "pl"}, {QSize(1366, 768), "en"}, {QSize(1440, 900), "pl"}, {QSize(1440, 900), "en"}};
  }
  // Changes only the sizes; the language of the look has to be switched by the caller. The page
  // gets its size directly, as in showPage.
  void takeLook(QWidget *page, const FormLook &look) {
    window.resize(look.size);
    page->resize(look.size);
    settleEvents();
  }
  // Every label text under the widget.
  static QStringList labelTexts(QWidget *root) {
    QStringList out;
    for (auto *label : root->findChildren<QLabel *>()) out << label->text();
    return out;
  }
  // From the foot of the form, the save brings the first field in error into view with the cursor in it.
  void expectSaveRevealsFirstError(RegisterFormDialog *form, const QString &firstInput) {
    // Starting at the foot moves the first field out of view in a form taller than its viewport;
    // from the top, the check would pass without any scrolling.
    form->scrollArea()->verticalScrollBar()->setValue(form->scrollArea()->verticalScrollBar()->maximum());
    form->saveButton()->click();
    settleEvents();
    auto *first = form->findChild<QLineEdit *>(firstInput);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->hasFocus());
    // The field is measured in the viewport's coordinates and must fit in it entirely. In a
    // viewport 600 high, a field 40 high at y = 570 fails, since it would end at 610.
    const QRect inView(first->mapTo(form->scrollArea()->viewport(), QPoint(0, 0)), first->size());
    EXPECT_TRUE(form->scrollArea()->viewport()->rect().contains(inView));
  }

  // The value of an asynchronous provider once it has one.
  template <typename T>
  T readFuture(const platform::state::FutureProvider<T> &provider) {
    // The wait stops after 3000 ms even without data, and requireValue() is then still called.
    processEventsUntil([&] { return container->read(provider).isData(); }, 3000);
    return container->read(provider).requireValue();
  }
  // WriteOnly empties an existing file first; the bytes are flushed when the file object closes at
  // the end of the function.
  void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // A file that cannot be opened gives an empty array, the same as an empty file.
  QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

}  // namespace sarvel::test
