/*
 * Tests the popup menus of the records lists: the data menu, the import and export menu, and the
 * actions on a single row. A button opens a popup whose entries are found by key, and a choice
 * there ends in a coroutine callback that the test uses to record what ran. The popups are closed
 * by real clicks outside or by choosing an entry, and the event loop is settled before the
 * recorded calls are read. Labels depend on the shared interface language, which the fixture sets
 * to Polish before each test and restores afterwards.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QToolButton>

#include "core/theme/app_theme.h"
#include "features/csv_import/import_export_menu_button.h"
#include "core/widgets/lists/records_data_menu_button.h"
#include "core/widgets/lists/records_menu_popup.h"
#include "core/widgets/lists/records_row_actions.h"
#include "l10n/generated/app_localizations.h"
#include "toolkit_ui_util.h"
#include "support/widget_input.h"

using namespace sarvel;

namespace {

struct MenusTest : ::testing::Test {
  QWidget window;
  void SetUp() override {
    AppLocalizations::install(lookupAppLocalizations("pl"));
    window.resize(800, 600);
    test::activate(window);
  }
  void TearDown() override { AppLocalizations::install(lookupAppLocalizations("pl")); }
  // An unknown key gives an empty string instead of a null access, so a missing entry shows up as
  // a failed comparison.
  static QString entryText(RecordsMenuPopup *menu, const QString &key) {
    auto *row = menu->findChild<QWidget *>("menuEntry_" + key);
    return row ? row->findChild<QLabel *>("menuEntryText")->text() : QString();
  }
  // A click outside the popup closes it.
  static void dismiss(RecordsMenuPopup *menu) {
    // The popup may delete itself on closing, so a guarded pointer tells a destroyed popup from a
    // hidden one; either result is accepted.
    QPointer<RecordsMenuPopup> alive(menu);
    // The position is relative to the menu, so (-20, -20) lies above and to the left of it.
    TestInput::mouseClick(menu, Qt::LeftButton, {}, QPoint(-20, -20));
    test::settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(!alive || !alive->isVisible());
  }
};

}  // namespace

TEST_F(MenusTest, DataMenuOrderDefaultsAndChoice) {
  std::vector<RecordsDataMenuAction> chosen;
  auto *button = new RecordsDataMenuButton(
      [&](RecordsDataMenuAction a) -> QCoro::Task<> {
        chosen.push_back(a);
        co_return;
      },
      std::nullopt, &window);
  button->show();
  EXPECT_EQ(button->toolTip(), "PDF/CSV");
  EXPECT_EQ(button->text(), "Księga");
  EXPECT_EQ(button->symbol(), UiIcon(WidgetIcon::document));
  TestInput::mouseClick(button, Qt::LeftButton);
  auto *menu = window.findChild<RecordsMenuPopup *>();
  ASSERT_TRUE(menu) << "a press opens the menu";
  // An empty key stands for a separator: this menu has five entries in four groups, divided by
  // three separators.
  EXPECT_EQ(menu->layoutKeys(),
            (QStringList{"scan_ocr", "", "print_list", "", "export_csv", "import_csv", "", "download_template"}));
  EXPECT_EQ(entryText(menu, "print_list"), "Drukuj listę (PDF)");
  EXPECT_EQ(menu->findChild<QWidget *>("menuEntry_scan_ocr")->height(), 48);
  dismiss(menu);
  EXPECT_TRUE(chosen.empty()) << "closing without a choice calls nothing";

  // Opening by call returns the popup itself, which spares a search among the window's children.
  RecordsMenuPopup *again = button->openMenu();
  test::settle();
  QWidget *row = again->findChild<QWidget *>("menuEntry_import_csv");
  TestInput::mouseClick(row, Qt::LeftButton, {}, QPoint(10, 10));
  test::settle();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], RecordsDataMenuAction::importCsv);

  RecordsDataMenuButton withTip([](RecordsDataMenuAction) -> QCoro::Task<> { co_return; }, QString("Eksport"));
  EXPECT_EQ(withTip.toolTip(), "Eksport");
}

TEST_F(MenusTest, OtherLanguagesGetEnglishButTheImportLabelStays) {
  struct Case {
    const char *chosen;
    const char *book, *template_, *importLabel, *spoken;
  } cases[] = {
      {"de", "Book", "Download CSV template", "Import", "Import / Export CSV"},
      {"es", "Book", "Download CSV template", "Import", "Import / Export CSV"},
      {"fr", "Registre", "Télécharger le modèle CSV", "Importer", "Importer / Exporter en CSV"},
      {"pl", "Księga", "Pobierz szablon CSV", "Import", "Import / Eksport CSV"},
  };
  for (const Case &c : cases) {
    AppLocalizations::install(lookupAppLocalizations(resolveInterfaceLanguage(QString(c.chosen), {})));
    RecordsDataMenuButton book([](RecordsDataMenuAction) -> QCoro::Task<> { co_return; });
    EXPECT_EQ(book.text(), c.book) << c.chosen;
    // The tooltip is the caller's text and stays the same in each language, unlike the label and
    // the accessible name. The button lives for one pass, so its menu is dismissed before the pass
    // ends.
    ImportExportMenuButton io({}, "Wczytaj ze zdjęcia lub pliku", &window);
    EXPECT_EQ(io.text(), c.importLabel) << c.chosen;
    EXPECT_EQ(io.accessibleName(), c.spoken) << c.chosen;
    EXPECT_EQ(io.toolTip(), "Wczytaj ze zdjęcia lub pliku");
    EXPECT_EQ(io.symbol(), UiIcon(WidgetIcon::upload));
    RecordsMenuPopup *menu = io.openMenu();
    EXPECT_EQ(entryText(menu, "download_template"), c.template_) << c.chosen;
    // Import comes before export here, the reverse of the data menu's order.
    EXPECT_EQ(menu->layoutKeys(), (QStringList{"scan_ocr", "", "import_csv", "export_csv", "", "download_template"}));
    dismiss(menu);
  }
}

TEST_F(MenusTest, ImportExportEntriesRunTheirCallbacks) {
  QStringList ran;
  // Builds a callback that notes its name when run. The name is captured by value because the
  // parameter is gone by then; the list is captured by reference and outlives the button.
  auto record = [&](const char *name) {
    return [&ran, name]() -> QCoro::Task<> {
      ran << name;
      co_return;
    };
  };
  // The callbacks are given as import, export, template, scan, while the keys below run in menu
  // order. The recorded list therefore shows that each key reaches its own callback.
  ImportExportMenuButton io({record("import"), record("export"), record("template"), record("scan")}, "tip", &window);
  for (const char *key : {"scan_ocr", "import_csv", "export_csv", "download_template"}) {
    // Opens a fresh menu for each key and chooses by name, without depending on the position of an
    // entry.
    io.openMenu()->choose(key);
    test::settle();
  }
  EXPECT_EQ(ran, (QStringList{"scan", "import", "export", "template"}));
}

TEST_F(MenusTest, RowActionsReportEveryChoiceAndDeleteComesLastInRed) {
  std::vector<RecordsRowMenuAction> chosen;
  int previews = 0;
  // Preview has a callback of its own; the other actions arrive at the second one as enum values.
  auto *row = new RecordsRowActions([&] { ++previews; },
                                    [&](RecordsRowMenuAction a) -> QCoro::Task<> {
                                      chosen.push_back(a);
                                      co_return;
                                    },
                                    &window);
  row->show();
  EXPECT_EQ(row->findChild<QToolButton *>("rowEdit")->toolTip(), "Edytuj");
  EXPECT_EQ(row->findChild<QToolButton *>("rowMore")->toolTip(), "Więcej");
  TestInput::mouseClick(row->findChild<QToolButton *>("rowEdit"), Qt::LeftButton);
  TestInput::mouseClick(row->findChild<QToolButton *>("rowPrint"), Qt::LeftButton);
  // Opens the menu and reports nothing by itself, unlike the edit and print buttons, which act at
  // once.
  TestInput::mouseClick(row->findChild<QToolButton *>("rowMore"), Qt::LeftButton);
  auto *menu = window.findChild<RecordsMenuPopup *>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(menu->layoutKeys(), (QStringList{"preview", "export", "", "delete"}));
  auto *del = menu->findChild<QWidget *>("menuEntry_delete")->findChild<QLabel *>("menuEntryText");
  EXPECT_EQ(del->text(), "Usuń");
  // Compared with the current theme's error colour, so the check holds when the theme's red
  // changes.
  EXPECT_EQ(del->property("colour").toString(), currentTheme().scheme.error.name());
  dismiss(menu);
  EXPECT_EQ(previews, 0);
  row->openMoreMenu()->choose("preview");
  row->openMoreMenu()->choose("export");
  row->openMoreMenu()->choose("delete");
  test::settle();
  EXPECT_EQ(previews, 1);
  // Edit and print come from the two buttons clicked earlier, export and delete from the menu.
  // Preview is absent because it only raises the counter.
  EXPECT_EQ(chosen, (std::vector<RecordsRowMenuAction>{RecordsRowMenuAction::edit, RecordsRowMenuAction::print,
                                                       RecordsRowMenuAction::exportRecord,
                                                       RecordsRowMenuAction::deleteRecord}));
}
