/*
 * Checks the personal-data clause of a parish at three stages: the texts gathered from its
 * configuration, the plain text and PDF built from them, and the dialog that copies and prints
 * them. KiodoTexts::of feeds both outputs, so the tests fix its joining rules first and then look
 * for the same strings further on. The PDF is read back through QPdfDocument, not compared byte by
 * byte. The dialog test swaps in a process-wide print handler and has to take it out again at the
 * end.
 */
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPdfDocument>
#include <QProcess>
#include <QPushButton>

#include "core/printouts/pdf_system_print.h"
#include "features/settings/presentation/dialogs/kiodo_info_dialog.h"
#include "platform/state/tasks.h"
#include "settings_test_support.h"

using namespace sarvel;
using namespace sarvel::test;

namespace {

// The contact fields are fixed on purpose: a padded phone number, an empty e-mail and a plain
// website make trimming and skipping visible in the joined contacts.
ParishConfiguration parishWith(std::optional<QString> street, std::optional<QString> postal, std::optional<QString> city,
                               std::optional<QString> country, QString name = QStringLiteral("Parafia św. Jana")) {
  const QDateTime t(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
  return ParishConfiguration({.id = "p1", .name = name, .addressStreet = street, .addressCity = city,
                              .addressPostalCode = postal, .addressCountry = country, .phoneNumber = " 12 345 67 89 ",
                              .email = "", .website = "parafia.pl", .createdAt = t, .updatedAt = t});
}

// Goes through a temporary file and returns the text of the page. With another page count it
// returns, for example, "pages: 2", so a contains check fails and the streamed text tells why.
QString pdfText(const QByteArray &bytes) {
  TempDir dir;
  QFile f(dir.file("k.pdf"));
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
  f.close();
  QPdfDocument doc;
  doc.load(dir.file("k.pdf"));
  return doc.pageCount() == 1 ? doc.getAllText(0).text() : QStringLiteral("pages: %1").arg(doc.pageCount());
}

}  // namespace

TEST(KiodoInfo, AddressesAndContactsJoinOnlyWhatIsThere) {
  // Absent street and postal code must leave no stray separator before the city.
  EXPECT_EQ(KiodoTexts::of(parishWith(std::nullopt, std::nullopt, "Kraków", "Polska")).address, "Kraków, Polska");
  const auto full = KiodoTexts::of(parishWith("ul. Długa 1", "30-001", " Kraków", "Polska"));
  EXPECT_EQ(full.address, "ul. Długa 1, 30-001, Kraków, Polska");
  EXPECT_EQ(full.contacts, "12 345 67 89, parafia.pl");
  EXPECT_EQ(KiodoTexts::of(std::nullopt).name, "");
}

TEST(KiodoInfo, TheCopiedTextKeepsTheEmptyAddressLines) {
  // With empty texts the name gets a placeholder, while address and contacts stay as empty lines.
  // The four line breaks in the next check are the end of the name, two empty lines and the blank
  // line between sections.
  const QString text = kiodoPlainText(UiLang::Pl, KiodoTexts{});
  EXPECT_TRUE(text.startsWith("Poniżej znajduje się"));
  EXPECT_TRUE(text.contains("Administrator danych:\nParafia (brak nazwy w konfiguracji)\n\n\n\nPodmiot przetwarzający"));
  EXPECT_TRUE(text.contains("• Obsługa kancelarii parafialnej"));
  EXPECT_TRUE(text.endsWith("(parafią)."));
  EXPECT_TRUE(kiodoPlainText(UiLang::Fr, KiodoTexts{"Paroisse", "", ""}).contains("Responsable du traitement:\nParoisse\n"));
}

TEST(KiodoInfo, TheClauseNamesTheParishAndItsDate) {
  // Spaces become underscores, while Polish letters and the full stop stay. An empty name still
  // leaves the underscore before the extension.
  EXPECT_EQ(RodoKiodoPdfGenerator::documentName(""), "Deklaracja_RODO_KIODO_.pdf");
  EXPECT_EQ(RodoKiodoPdfGenerator::documentName("Parafia św. Jana"), "Deklaracja_RODO_KIODO_Parafia_św._Jana.pdf");
  // The date is passed in, so the expected "5.1.2026", without leading zeros, holds on whatever
  // day the test runs.
  const QByteArray bytes = RodoKiodoPdfGenerator::generatePdf("", "", "", QDate(2026, 1, 5));
  const QString text = pdfText(bytes);
  EXPECT_TRUE(text.contains("KLAUZULA INFORMACYJNA RODO / KIODO")) << text.toStdString();
  EXPECT_TRUE(text.contains("Parafia Rzymskokatolicka"));
  EXPECT_TRUE(text.contains("Stan na: 5.1.2026 r."));
  EXPECT_TRUE(text.contains("Strona 1 z 1"));

  const auto t = KiodoTexts::of(parishWith("ul. Długa 1", "30-001", "Kraków", "Polska"));
  const QByteArray named = RodoKiodoPdfGenerator::generatePdf(t.address, t.contacts, t.name, QDate(2026, 1, 5));
  const QString namedText = pdfText(named);
  EXPECT_TRUE(namedText.contains("Parafia św. Jana"));
  EXPECT_TRUE(namedText.contains("ul. Długa 1, 30-001, Kraków, Polska"));
  // A look at the page.
  TempDir dir;
  QFile f(dir.file("k.pdf"));
  f.open(QIODevice::WriteOnly);
  f.write(named);
  // Closing writes out the buffered bytes before another process opens the file.
  f.close();
  const QString out = QCoreApplication::applicationDirPath() + QStringLiteral("/../settings_renders/kiodo_clause");
  QDir().mkpath(QFileInfo(out).path());
  // The exit code is not checked: the picture is for people to look at, and the test does not
  // depend on pdftoppm being installed.
  QProcess::execute("pdftoppm", {"-png", "-r", "60", "-singlefile", dir.file("k.pdf"), out});
}

TEST(KiodoInfo, TheDialogCopiesAndPrintsTheParishData) {
  DialogWindow w;
  QStringList printed;
  // Keeps the job name and ignores the bytes. The handler refers to the local list, so it must not
  // outlive it.
  setPdfSystemPrintHandler([&](const QByteArray &, const QString &job) { printed << job; });
  platform::state::detach(showKiodoInfoDialog(&w.window, parishWith(std::nullopt, std::nullopt, "Kraków", "Polska")));
  auto *dialog = w.waitFor<QWidget>("kiodoDialog");
  ASSERT_NE(dialog, nullptr);
  QStringList lines;
  for (auto *l : dialog->findChildren<QLabel *>("kiodoLine")) lines << l->text();
  // The order counts here: name, address, contacts. Later lines with the same object name are left
  // out of the comparison.
  EXPECT_EQ(lines.mid(0, 3), (QStringList{"Parafia św. Jana", "Kraków, Polska", "12 345 67 89, parafia.pl"}));
  renderSettings(dialog, "kiodo_dialog");
  dialog->findChild<QPushButton *>("kiodoCopy")->click();
  EXPECT_TRUE(QApplication::clipboard()->text().contains("Parafia św. Jana\nKraków, Polska\n"));
  dialog->findChild<QPushButton *>("kiodoPrint")->click();
  EXPECT_EQ(printed, QStringList{"Deklaracja_RODO_KIODO_Parafia_św._Jana.pdf"});
  dialog->findChild<QPushButton *>("kiodoClose")->click();
  // The close may finish only after more events have run, so the dialog's absence is waited for.
  EXPECT_TRUE(processEventsUntil([&] { return w.find<QWidget>("kiodoDialog") == nullptr; }));
  setPdfSystemPrintHandler({});
}
