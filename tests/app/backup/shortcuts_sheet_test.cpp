/*
 * Checks the keyboard shortcuts sheet in its two forms, a generated PDF and a dialog. The PDF
 * bytes are loaded back so that text, page count and page size can be compared, while the dialog's
 * labels are read from the widget tree. The default locale is shared by the whole process, so the
 * dialog tests save it first and put it back at the end.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QPdfDocument>

#include "features/settings/presentation/dialogs/shortcuts_info_dialog.h"
#include "backup_fixture.h"
#include "support/render_file.h"

using namespace sarvel;

namespace {

struct SheetText {
  QString text;
  int pages = 0;
  QSizeF size;
};

// Reads the text of the first page only. The buffer is declared before the document because the
// document reads from it and must be destroyed first.
SheetText readSheet(const QByteArray &bytes) {
  QBuffer buffer;
  buffer.setData(bytes);
  buffer.open(QIODevice::ReadOnly);
  QPdfDocument doc;
  doc.load(&buffer);
  SheetText out{doc.getAllText(0).text(), doc.pageCount(), doc.pagePointSize(0)};
  doc.close();
  return out;
}

}  // namespace

TEST(ShortcutsSheet, OneA4PageWithTheParishAndThePrintTime) {
  const QDateTime at(QDate(2025, 3, 3), QTime(7, 5));
  const QByteArray named = ShortcutsPdfGenerator::generatePdf("Parafia św. Anny", at);
  {
    QFile out(test::backupRenderPath("Sarvel_Sciagawka_Skrotow.pdf"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(named);
  }
  const SheetText sheet = readSheet(named);
  EXPECT_EQ(sheet.pages, 1);
  // A4 is 210 x 297 mm; at 72 points to 25.4 mm that is 595.28 x 841.89 points.
  EXPECT_NEAR(sheet.size.width(), 595.28, 1.0);
  EXPECT_NEAR(sheet.size.height(), 841.89, 1.0);
  for (const char *part : {"Parafia św. Anny", "Wydrukowano: 03.03.2025", "NAWIGACJA I PALETA KOMEND",
                           "⌘+Shift+Z / Ctrl+Y", "Zatwierdź i utwórz wpis po wypełnieniu formularza", "Wskazówka:"})
    EXPECT_TRUE(sheet.text.contains(QString::fromUtf8(part))) << part << "\n" << sheet.text.toStdString();

  const SheetText blank = readSheet(ShortcutsPdfGenerator::generatePdf("  ", at));
  EXPECT_TRUE(blank.text.contains("Parafia")) << "a placeholder parish name";
  // Day, month and hour are padded to two digits, so 7:05 on 3 March reads "03.03.2025 07:05".
  EXPECT_EQ(ShortcutsPdfGenerator::formatDate(at), "03.03.2025 07:05");
}

TEST(ShortcutsDialog, FrenchTitleHasNoProductWord) {
  const QLocale before;
  for (const auto &[locale, title] : std::vector<std::pair<QString, QString>>{
           {"fr_FR", "Raccourcis clavier"}, {"pl_PL", "Skróty Klawiszowe Sarvel"}, {"en_GB", "Sarvel Keyboard Shortcuts"}}) {
    // Set before the dialog is built, since the title is read straight after construction.
    QLocale::setDefault(QLocale(locale));
    platform::state::ProviderContainer container;
    ShortcutsInfoDialog dialog(container, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel *>("shortcutsTitle")->text(), title);
    if (locale == "pl_PL") {
      dialog.resize(720, 780);
      sarvel::test::saveWidgetRender(&dialog, test::backupRenderPath("shortcuts_dialog.png"));
    }
  }
  QLocale::setDefault(before);
}

// The dialog names the keys of the platform it runs on: the command key and
// "macOS / iPadOS" only on macOS, Ctrl and the platform's name elsewhere.
TEST(ShortcutsDialog, NamesThisPlatformsKeys) {
  const QLocale before;
  QLocale::setDefault(QLocale(QStringLiteral("en_GB")));
  platform::state::ProviderContainer container;
  ShortcutsInfoDialog dialog(container, nullptr);
  QStringList caps;
  // Every label's text goes in, not just the key caps. The list checks below match a label's whole
  // text, so a sentence that mentions Ctrl does not add to the count.
  for (const QLabel *label : dialog.findChildren<QLabel *>()) caps << label->text();
  const QString subtitle = dialog.findChild<QLabel *>("shortcutsSubtitle")->text();
#ifdef Q_OS_MACOS
  EXPECT_EQ(subtitle, "Tailored for macOS / iPadOS");
  EXPECT_TRUE(caps.contains("⌘"));
#else
  EXPECT_FALSE(subtitle.contains("macOS")) << subtitle.toStdString();
  EXPECT_FALSE(caps.contains("⌘"));
  EXPECT_GE(caps.count("Ctrl"), 8) << caps.join(" | ").toStdString();
#endif
#ifdef Q_OS_LINUX
  EXPECT_EQ(subtitle, "Tailored for Linux");
#endif
  QLocale::setDefault(before);
}
