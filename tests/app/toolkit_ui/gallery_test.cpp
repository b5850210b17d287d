// Renders every widget and dialog of the toolkit, light and dark, to PNG
// files under the build folder (toolkit_ui_renders) for a developer to look at.

#include <gtest/gtest.h>

#include <QDir>
#include <QLocale>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/commands/command_history.h"
#include "core/widgets/dialogs/modal_route.h"
#include "core/theme/app_theme.h"
#include "features/csv_import/import_error_dialog.h"
#include "features/csv_import/import_summary_dialog.h"
#include "features/csv_import/import_export_menu_button.h"
#include "core/widgets/preview/record_preview_modal.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/lists/records_row_actions.h"
#include "core/widgets/preview/record_preview_section.h"
#include "core/widgets/feedback/sarvel_toast.h"
#include "core/widgets/dialogs/toolkit_dialog_kit.h"
#include "core/widgets/buttons/undo_redo_bar.h"
#include "features/csv_import/unified_import_dialog.h"
#include "core/widgets/feedback/zizovoruz_toast_banner.h"
#include "toolkit_ui_util.h"
#include "support/render_file.h"

using namespace sarvel;

namespace {

// Sets the theme for the whole process: the current theme object, then the application's palette,
// style sheet and font derived from it. Widgets made afterwards pick up all four.
void applyTheme(bool dark) {
  const AppTheme theme = dark ? darkTheme() : lightTheme();
  setCurrentTheme(theme);
  qApp->setPalette(paletteFor(theme));
  qApp->setStyleSheet(styleSheetFor(theme));
  qApp->setFont(appFont(theme.bodyMedium));
}

// Base of the render tests, run once per theme; the parameter is true for dark. A test builds its
// widgets in the window, and save() and closeRoutes() take it from one picture to the next.
struct Gallery : ::testing::TestWithParam<bool> {
  test::VirtualTime time;
  std::unique_ptr<QWidget> window;
  void SetUp() override {
    // The default locale is fixed before any widget exists, so the texts in the pictures do not
    // depend on the machine's language.
    QLocale::setDefault(QLocale(QStringLiteral("pl")));
    applyTheme(GetParam());
    window = std::make_unique<QWidget>();
    window->setProperty("role", QStringLiteral("page"));
    // Has the window's background painted from the application style sheet applied above.
    window->setAttribute(Qt::WA_StyledBackground);
    window->resize(900, 700);
    test::activate(*window);
  }
  void TearDown() override {
    // The toast goes while its window still exists. The light theme is put back last, so a dark
    // run does not colour later tests in the same process.
    SarvelToast::dismiss();
    window.reset();
    applyTheme(false);
  }
  // Lets 500 ms of virtual time pass so that animations are over, then grabs the given widget, or
  // the whole window when none is given. The theme ends the name: "error_dialog" becomes
  // error_dialog_dark.png or error_dialog_light.png, so the two runs do not overwrite one another.
  QString save(const QString &name, QWidget *what = nullptr) {
    time.advance(500);
    test::settle();
    // Taken from the executable's folder, not the working directory, so the pictures land in the
    // same place however the test is started.
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/../toolkit_ui_renders");
    QDir().mkpath(dir);
    const QString file =
        dir + QLatin1Char('/') + name + (GetParam() ? QStringLiteral("_dark") : QStringLiteral("_light")) + ".png";
    const QImage shot = (what ? what : window.get())->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    sarvel::test::saveRenderPng(shot, file);
    return file;
  }
  void closeRoutes() {
    // Popping starts the closing, the 500 ms let it finish, and the flush destroys what was
    // deferred. Without these steps an old dialog could appear in the next picture or be found by
    // name in place of the new one.
    for (auto *r : window->findChildren<ModalRoute *>()) r->pop();
    time.advance(500);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
};

}  // namespace

TEST_P(Gallery, UndoRedoAndToasts) {
  platform::state::ProviderContainer container;
  QStringList log;
  // One executed command gives the undo bar something to undo.
  test::await(container.notifier(commandHistoryProvider).execute(test::loggedCommand("Dodano ofiarę", &log)));
  auto *layout = new QVBoxLayout(window.get());
  auto *bar = new UndoRedoBar(container, {}, window.get());
  layout->addWidget(bar, 0, Qt::AlignRight);
  auto *banner = new ZizovoruzToastBanner(window.get());
  layout->addWidget(banner);
  auto *banner2 = new ZizovoruzToastBanner(window.get());
  layout->addWidget(banner2);
  layout->addStretch();
  SarvelToast::undo(window.get(), "Usunięto wpis chrztu Jana Kowalskiego", [] {});
  save("toast_banner_undo");
  SarvelToast::error(window.get(), "Nie udało się zapisać zmian: brak połączenia z serwerem. Spróbuj ponownie za chwilę, "
                                   "a jeśli problem się powtarza, skontaktuj się z administratorem parafii.");
  save("toast_banner_error");
  // The banners are removed before the remaining shots, which show the same toasts as floating
  // bars.
  delete banner;
  delete banner2;
  SarvelToast::success(window.get(), "Zapisano zmiany w kartotece");
  save("toast_bar_success");
  SarvelToast::show(window.get(), "Nie udało się wyeksportować pliku", SarvelToastType::error, QString("Ponów"), [] {});
  save("toast_bar_error_action");
}

TEST_P(Gallery, ImportDialogs) {
  // The values are the fraction done, the records done, the total, the register's name and an
  // optional subtitle. The middle row agrees with itself: 105 of 250 is 0.42. All zeros give the
  // reading phase, before a total is known.
  for (auto [name, params] : {std::pair<const char *, UnifiedImportDialog::Params>{"progress_reading", {0, 0, 0, "chrztów", {}}},
                              {"progress_inserting", {0.42, 105, 250, "chrztów", {}}},
                              {"progress_done", {1.0, 250, 250, "chrztów", {}}}}) {
    openToolkitDialog(window.get(), [&](ModalRoute *) { return new UnifiedImportDialog(params); }, false, "p");
    save(name);
    closeRoutes();
  }
  // The first number is the imported rows, the third the rows with errors and the last the
  // duplicates, so this is 12 imported and 3 failed.
  ImportSummaryDialog::open(window.get(), "chrztów", {12, 0, 3, 0});
  save("summary_errors");
  closeRoutes();
  ImportSummaryDialog::open(window.get(), "chrztów", {40, 0, 0, 5});
  save("summary_duplicates");
  closeRoutes();
  ImportErrorDialog::open(window.get(), "chrztów",
                          {"Nieprawidłowy format pliku", "Plik nie zawiera wymaganych kolumn: imię, nazwisko, data chrztu.",
                           {"Sprawdź, czy pierwszy wiersz zawiera nagłówki.", "Pobierz szablon CSV i porównaj kolumny."},
                           "FormatException: missing header 'imie' at line 1"},
                          []() -> QCoro::Task<> { co_return; });
  save("error_dialog");
  // Unfolds the technical details, which start hidden. The earlier dialogs are gone by now, so the
  // name finds the button of this one.
  window->findChild<QPushButton *>("importDetailsToggle")->click();
  save("error_dialog_details");
  closeRoutes();
}

TEST_P(Gallery, RecordPreview) {
  // A function rather than one shared value: the parameters hold raw pointers to new widgets, and
  // the second modal must not be given those already handed to the first, which is closed by then.
  auto build = [] {
    RecordPreviewModal::Params p;
    p.title = "Chrzest: Jan Maria Kowalski";
    p.subtitle = "Akt nr 12/2024 • Parafia św. Jana Chrzciciela";
    p.icon = AppIcon::waterDrop;
    p.accent = recordPreviewAccent();
    p.badges = {new RecordBadgePill({"Zsynchronizowano", WidgetIcon::check, QColor(0x10, 0xB9, 0x81), [] {}, {}, false}),
                new RecordBadgePill({"Synchronizacja…", WidgetIcon::sync, QColor(0xF5, 0x9E, 0x0B), [] {}, {}, true}),
                new RecordBadgePill({"2024", WidgetIcon::calendar, QColor(0x64, 0x74, 0x8B), {}, {}, false})};
    // The godfather's value is three spaces, so the picture also shows how a blank field looks
    // among filled ones.
    std::vector<QWidget *> fields{new RecordPreviewField("Imię i nazwisko", QString("Jan Maria Kowalski"), AppIcon::people, true, true),
                                  new RecordPreviewField("Data chrztu", QString("12.05.2024"), WidgetIcon::calendar),
                                  new RecordPreviewField("Miejsce urodzenia", QString("Kraków"), AppIcon::home),
                                  new RecordPreviewField("Ojciec chrzestny", QString("   "), AppIcon::people, true),
                                  new RecordPreviewField("Szafarz", QString("ks. Piotr Nowak"), AppIcon::church)};
    p.sections = {new RecordPreviewSection("Dane dziecka", AppIcon::people, recordPreviewAccent(), fields, 2),
                  new RecordPreviewSection("Uwagi", AppIcon::menuBook, QColor(0xD4, 0xAF, 0x37),
                                           {new RecordPreviewNotes(std::nullopt, "Adnotacje", AppIcon::menuBook)}, 1)};
    p.primaryLabel = "Edytuj chrzest";
    p.primaryIcon = AppIcon::editCalendar;
    p.onPrimary = [] {};
    p.onPrint = [] {};
    p.extraActions = {toolkitButton("Rodzina", ButtonVariant::outlined)};
    return p;
  };
  RecordPreviewModal::open(window.get(), build());
  save("record_preview");
  closeRoutes();
  // Resized before opening, so the modal is laid out for a window 500 wide from the start.
  window->resize(500, 800);
  RecordPreviewModal::open(window.get(), build());
  save("record_preview_narrow");
  closeRoutes();
}

TEST_P(Gallery, ListMenus) {
  auto *layout = new QHBoxLayout(window.get());
  auto *book = new RecordsDataMenuButton([](RecordsDataMenuAction) -> QCoro::Task<> { co_return; }, std::nullopt,
                                         window.get());
  auto *io = new ImportExportMenuButton({}, "Wczytaj ze zdjęcia lub pliku", window.get());
  auto *row = new RecordsRowActions([] {}, [](RecordsRowMenuAction) -> QCoro::Task<> { co_return; }, window.get());
  layout->addWidget(book, 0, Qt::AlignTop);
  layout->addWidget(io, 0, Qt::AlignTop);
  layout->addStretch();
  layout->addWidget(row, 0, Qt::AlignTop);
  // The layout must have placed the buttons before their menus open beside them.
  test::settle();
  save("list_controls");
  // The popup is passed to save() so that the picture holds the menu itself instead of the window.
  RecordsMenuPopup *menu = book->openMenu();
  save("data_menu", menu);
  menu->close();
  menu = row->openMoreMenu();
  save("row_menu", menu);
  menu->close();
}

// Names the runs "light" and "dark", matching the endings of the files they write.
INSTANTIATE_TEST_SUITE_P(Themes, Gallery, ::testing::Values(false, true),
                         [](const auto &info) { return info.param ? std::string("dark") : std::string("light"); });
