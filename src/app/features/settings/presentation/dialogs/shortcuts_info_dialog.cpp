/*
 * Shows a reference list of keyboard shortcuts in a scrolling dialog and draws a separate
 * printable PDF sheet of them. The dialog builds one card per section from constant tables,
 * translating the texts and swapping the command key for the running platform. The sheet has its
 * own Polish tables, in which a row can name the macOS and the Ctrl combination together, because
 * paper is not tied to one computer. The print button reads the current parish, has the PDF laid
 * out as blocks from top to bottom, and hands the bytes to the system print helper. The two sets
 * of tables share no data, so a changed shortcut has to be edited in both.
 */
#include "features/settings/presentation/dialogs/shortcuts_info_dialog.h"

#include "features/settings/presentation/dialogs/settings_dialog_shown.h"

#include <QHBoxLayout>
#include <algorithm>
#include <span>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/widgets/dialogs/app_dialog.h"
#include "core/printouts/pdf_system_print.h"
#include "core/printouts/safe_pdf_font_helper.h"
#include "core/parish/current_parish_provider.h"
#include "core/utils/ui_language.h"
#include "platform/pdf/pdf_layout.h"
#include "l10n/catalogues.h"
#include <QtGlobal>

namespace sarvel {

namespace {

// A text of the tables, in a language of the dialog's own.
struct Text {
  // The Polish text doubles as the lookup key for the translation, so changing a letter here
  // detaches the entry from its translations in the catalogues.
  const char *pl;
  QString in(const UiLang &l) const { return catalogueOf(l).translate("ShortcutsInfoDialog", pl); }
};

// Tables of plain texts, walked by the dialog and the printed sheet; keys
// end at the first empty place.
struct ShortcutItem {
  // Places left out of an initialiser become null. An entry with three keys, such as ⌘ Shift K,
  // fills the array and has no null after it, so a reader must also stop at the array's length.
  const char *keys[3];  // "share" stands for the localised word
  Text description;
};

// The item tables differ in length, and a pointer to the first item does not carry that length, so
// the count travels beside it.
struct ShortcutSection {
  Text title;
  // Written as 0xRRGGBB without alpha; QColor built from a QRgb ignores the alpha bits and is
  // opaque, so the missing byte does no harm.
  QRgb accent;
  const ShortcutItem *items;
  int count;
};

// QT_TRANSLATE_NOOP only marks a literal for extraction by lupdate and leaves its value as it is;
// the translation happens later, in Text::in. The context name has to be the same in both places
// or the lookup finds nothing.
const ShortcutItem kShortcutItems0[] = {
    {{"⌘", "P"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Drukuj dokument bezpośrednio z podglądu")}},
    {{"⌘", "S"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Pobierz i zapisz plik PDF na dysku")}},
    {{"share"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Natywny arkusz udostępniania (WhatsApp, Gmail, AirDrop, Dysk)")}},
    {{"Esc"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Zamknij podgląd i wróć do listy dokumentów")}},
};

const ShortcutItem kShortcutItems1[] = {
    {{"Swipe →"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Szybkie oznaczenie stypendium jako opłacone / nieopłacone")}},
    {{"Swipe ←"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Szybkie usuwanie intencji z natychmiastowym cofaniem (Undo)")}},
    {{"⌘", "I"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Nowa intencja mszalna (przez Paletę Komend)")}},
    {{"⌘", "G"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Harmonogram 30 mszy gregoriańskich")}},
    {{"⌘", "Shift", "K"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Włącz Ekran Zakrystii (Tryb Kiosku pełnoekranowy)")}},
};

const ShortcutItem kShortcutItems2[] = {
    {{"⌘", "K"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Otwórz Paletę Komend z dowolnego miejsca w aplikacji")}},
    {{"Esc"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Zamknij aktywne okno dialogowe lub paletę komend")}},
    {{"↓", "↑"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Nawigacja po wynikach wyszukiwania i listach")}},
    {{"Enter"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Wybierz podświetloną opcję lub akcję")}},
};

const ShortcutItem kShortcutItems3[] = {
    {{"Tab"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Przejdź do następnego pola formularza")}},
    {{"Shift", "Tab"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Wróć do poprzedniego pola formularza")}},
    {{"⌘", "S"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Zapisz aktywny formularz / akt w księdze")}},
    {{"⌘", "Z"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Cofnij ostatnią zmianę w formularzu (Undo)")}},
    {{"⌘", "Shift", "Z"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Ponów cofniętą zmianę (Redo)")}},
};

const ShortcutItem kShortcutItems4[] = {
    {{"⌘", "O"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Otwórz skaner ksiąg metrykalnych")}},
    {{"⌘", "E"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Eksportuj aktywną księgę do pliku Excel / CSV")}},
    {{"⌘", "F"}, {QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Wyszukaj w aktywnej księdze lub kartotece")}},
};

// The order here is the order of the cards. Each count is taken from the same array the entry
// points to, so a shortcut added to a table is shown without further edits; when copying an entry,
// change both mentions of the array.
const ShortcutSection kDialogSections[] = {
    {{QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Podgląd wydruku")}, 0x1e40af, kShortcutItems0, int(std::size(kShortcutItems0))},
    {{QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Ekran zakrystii")}, 0x4c1d95, kShortcutItems1, int(std::size(kShortcutItems1))},
    {{QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Nawigacja")}, 0xb45309, kShortcutItems2, int(std::size(kShortcutItems2))},
    {{QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Formularze")}, 0x0f766e, kShortcutItems3, int(std::size(kShortcutItems3))},
    {{QT_TRANSLATE_NOOP("ShortcutsInfoDialog", "Cyfryzacja ksiąg")}, 0x4c1d95, kShortcutItems4, int(std::size(kShortcutItems4))},
};

// Plain strings that do not pass through the catalogues. Rows not given are null in both columns,
// and a sixth row would not compile until the array is enlarged.
struct SheetSection {
  const char *heading;
  const char *rows[5][2];  // up to the first empty row
};

// Both key names are spelled out in the text because these rows bypass platformKey. The numbers
// are part of the headings, so moving a section means renumbering by hand.
const SheetSection kSheetSections[] = {
    {"1. \U0001F5A8\uFE0F PODGLĄD WYDRUKU I DOKUMENTÓW PDF",
     {{"⌘+P / Ctrl+P", "Drukuj dokument bezpośrednio z podglądu"},
      {"⌘+S / Ctrl+S", "Pobierz i zapisz plik PDF na dysku"},
      {"Udostępnij (Share)", "Natywny arkusz udostępniania (WhatsApp, Gmail, AirDrop, Dysk)"},
      {"ESC", "Zamknij podgląd i wróć do listy dokumentów"}}},
    {"2. \u2328\uFE0F NAWIGACJA I PALETA KOMEND",
     {{"⌘+K / Ctrl+K", "Otwórz Paletę Komend z dowolnego miejsca w aplikacji"},
      {"ESC", "Zamknij aktywne okno dialogowe lub paletę komend"},
      {"Strzałki ↓ / ↑", "Nawigacja po pozycjach i wynikach wyszukiwania"},
      {"Enter", "Wybierz podświetloną opcję lub akcję"}}},
    {"3. \U0001F4DD FORMULARZE AKTÓW (Chrzty, Śluby, Pogrzeby)",
     {{"Tab / Shift+Tab", "Przejdź do następnego / poprzedniego pola formularza"},
      {"⌘+S / Ctrl+S", "Szybki zapis aktywnego aktu w księdze"},
      {"⌘+Z / Ctrl+Z", "Cofnij ostatnią zmianę w formularzu (Undo)"},
      {"⌘+Shift+Z / Ctrl+Y", "Ponów cofniętą zmianę w formularzu (Redo)"},
      {"Enter", "Zatwierdź i utwórz wpis po wypełnieniu formularza"}}},
    {"4. \U0001F4F7 CYFRYZACJA I EKSPORT KSIĄG",
     {{"⌘+O / Ctrl+O", "Otwórz skaner ksiąg metrykalnych"},
      {"⌘+E / Ctrl+E", "Eksportuj aktywną księgę do pliku Excel / CSV"},
      {"⌘+F / Ctrl+F", "Wyszukaj w aktywnej księdze lub kartotece"}}},
    {"5. \U0001F54A\uFE0F INTENCJE MSZALNE I EKRAN ZAKRYSTII",
     {{"Przesunięcie w prawo (Swipe →)", "Szybkie oznaczenie stypendium jako opłacone / nieopłacone"},
      {"Przesunięcie w lewo (Swipe ←)", "Szybkie usunięcie intencji z natychmiastowym cofaniem (Undo)"},
      {"⌘+I / Ctrl+I (w Palecie)", "Wpisz nową intencję mszalną do księgi"},
      {"⌘+G / Ctrl+G (w Palecie)", "Harmonogram 30 mszy gregoriańskich"},
      {"⌘+Shift+K / Ctrl+Shift+K", "Włącz Ekran Zakrystii (Pełnoekranowy Tryb Kiosku z zegarem)"}}},
};

const QColor kShortcutsNavy(0x10, 0x2C, 0x57);
const QColor kRule(0xE2, 0xE8, 0xF0);
const QColor kStripe(0xF8, 0xFA, 0xFC);
const QColor kTextGrey(0x33, 0x33, 0x33);

// Follows the application's default QLocale, not a value from the provider container. The
// constructor asks once, so an open dialog keeps the language it was built with.
UiLang shortcutsLang() { return byLanguageCode(languageCodeOf(QLocale())); }

// The keys as this platform names them: the command key is macOS's; elsewhere Control does its work.
QString platformKey(const QString &key) {
#ifdef Q_OS_MACOS
  return key;
#else
  // Only a key that is exactly ⌘ is replaced; names such as Shift or Esc pass through. The entry
  // ⌘, Shift, K is thus shown as Ctrl, Shift, K.
  return key == QStringLiteral("⌘") ? QStringLiteral("Ctrl") : key;
#endif
}

// The platform is chosen at compile time, so a build contains just one of these lines; whatever is
// neither macOS nor Windows takes the last one.
QString shortcutsPlatformLine(UiLang l) {
#if defined(Q_OS_MACOS)
  return catalogueOf(l).translate("ShortcutsInfoDialog", "Dostosowane do systemu macOS / iPadOS");
#elif defined(Q_OS_WIN)
  return catalogueOf(l).translate("ShortcutsInfoDialog", "Dostosowane do systemu Windows");
#else
  return catalogueOf(l).translate("ShortcutsInfoDialog", "Dostosowane do systemu Linux");
#endif
}

QWidget *keyCap(const QString &text, QWidget *parent) {
  auto *cap = new QLabel(text, parent);
  cap->setStyleSheet(QStringLiteral("QLabel{font-family:monospace;font-weight:700;border:1px solid #cbd5e1;"
                                    "border-radius:5px;padding:2px 7px;background:white;color:#0f172a;}"));
  return cap;
}

}  // namespace

// Converts to the computer's time zone before formatting: 08:07 UTC on 5 January 2024 prints as
// 05.01.2024 09:07 where local time is one hour ahead.
QString ShortcutsPdfGenerator::formatDate(const QDateTime &time) {
  return time.toLocalTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

// Blocks appear in the order they are added, and render comes last. The callbacks capture their
// texts by value, so they do not depend on locals, such as those of the section loop, that may be
// gone when the drawing runs.
QByteArray ShortcutsPdfGenerator::generatePdf(const QString &parishName, const QDateTime &printedAt) {
  platform::pdf::PageSetup setup;
  // Page margins are set in millimetres while the design counts in points, 72 to an inch of 25.4
  // mm: 32 points give about 11.29 mm.
  const qreal marginMm = 32.0 * 25.4 / 72.0;
  setup.marginsMm = QMarginsF(marginMm, marginMm, marginMm, marginMm);
  platform::pdf::PdfLayout layout(setup);
  const QString family = SafePdfFontHelper::family();
  layout.setFontFamily(family);
  layout.setDocumentTitle(kDocumentName);
  // An empty name, or one of spaces only, falls back to the general word, so the header does not
  // lose its right-hand text when no parish is selected.
  const QString parish = parishName.trimmed().isEmpty() ? QStringLiteral("Parafia") : parishName.trimmed();

  // Header box.
  layout.addBlock([](const platform::pdf::BlockContext &c) { return 60 * c.pt; },
                  [parish](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
                    QPainterPath box;
                    box.addRoundedRect(area, 8 * c.pt, 8 * c.pt);
                    p.fillPath(box, kShortcutsNavy);
                    // Of the block's 60 points, 14 go at the top and 14 at the bottom, leaving 32
                    // for the two lines of text; the second starts 19 points below the first.
                    const QRectF inner = area.adjusted(14 * c.pt, 14 * c.pt, -14 * c.pt, -14 * c.pt);
                    p.setPen(Qt::white);
                    p.setFont(SafePdfFontHelper::atPoints(13, true, c.pt, c.fontFamily));
                    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("SARVEL — EKSPRESOWA KANCELARIA PARAFIALNA"));
                    p.setFont(SafePdfFontHelper::atPoints(9.5, false, c.pt, c.fontFamily));
                    p.drawText(inner.adjusted(0, 19 * c.pt, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                               QStringLiteral("Ściągawka Skrótów Klawiszowych dla Księży i Pracowników Kancelarii"));
                    p.setPen(QColor(0xFF, 0xEC, 0xB3));
                    p.setFont(SafePdfFontHelper::atPoints(10.5, true, c.pt, c.fontFamily));
                    p.drawText(inner, Qt::AlignRight | Qt::AlignVCenter, parish);
                  });
  // Spacing is given in millimetres, unlike the block heights, which are scaled by c.pt; hence the
  // conversion of 14 points, about 4.94 mm.
  layout.addSpacing(14 * 25.4 / 72.0);
  for (const auto &section : kSheetSections) {
    std::vector<std::pair<QString, QString>> rows;
    // An unused row has a null first column and is dropped here, so the height and the stripes
    // count only real rows.
    for (const auto &row : section.rows)
      if (row[0]) rows.emplace_back(QString::fromUtf8(row[0]), QString::fromUtf8(row[1]));
    const QString heading = QString::fromUtf8(section.heading);
    // The height is reserved before painting and must cover what paint draws. With four rows it is
    // 19.6 for the heading and gap, 4 × 20.9 for the rows and 2 spare, 105.2 points; paint uses 18
    // + 83.6 = 101.6, and the rest leaves room for the lower edge of the outline.
    auto measure = [rows](const platform::pdf::BlockContext &c) {
      return (10 + 4) * c.pt * 1.4 + qreal(rows.size()) * (8.5 * 1.4 + 9) * c.pt + 2 * c.pt;
    };
    auto paint = [rows, heading](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
      p.setPen(kShortcutsNavy);
      p.setFont(SafePdfFontHelper::atPoints(10, true, c.pt, c.fontFamily));
      const qreal titleH = 14 * c.pt;
      p.drawText(QRectF(area.left(), area.top(), area.width(), titleH), Qt::AlignLeft | Qt::AlignVCenter, heading);
      // The same row height as in measure: 11.9 points for a line of 8.5-point text plus 9 of
      // padding. Change both together, or the rows outgrow the reserved space or leave a gap.
      const qreal rowH = (8.5 * 1.4 + 9) * c.pt;
      QRectF box(area.left(), area.top() + titleH + 4 * c.pt, area.width(), rowH * qreal(rows.size()));
      QPainterPath outline;
      outline.addRoundedRect(box, 5 * c.pt, 5 * c.pt);
      // The clip cuts the square corners of the striped rows to the rounded outline. The state is
      // saved first so that the clip can be lifted again after the rows.
      p.save();
      p.setClipPath(outline);
      for (std::size_t i = 0; i < rows.size(); ++i) {
        const QRectF row(box.left(), box.top() + rowH * qreal(i), box.width(), rowH);
        p.fillRect(row, i % 2 == 0 ? kStripe : QColor(Qt::white));
        // Rules are drawn only between rows, so four rows get three; the bottom edge belongs to
        // the outline.
        if (i + 1 < rows.size()) {
          p.setPen(QPen(kRule, 0.5 * c.pt));
          p.drawLine(row.bottomLeft(), row.bottomRight());
        }
        // Insets of 4.5 points above and below take up the row's 9 points of padding, leaving 11.9
        // for the text. The fixed width of 145 points lines up the descriptions of all rows,
        // whatever the length of the keys.
        const QRectF keyCell(row.left() + 8 * c.pt, row.top() + 4.5 * c.pt, 145 * c.pt, rowH - 9 * c.pt);
        QPainterPath cell;
        cell.addRoundedRect(keyCell, 3 * c.pt, 3 * c.pt);
        p.fillPath(cell, QColor(0xEE, 0xEE, 0xEE));
        p.setPen(kShortcutsNavy);
        p.setFont(SafePdfFontHelper::atPoints(8.5, true, c.pt, c.fontFamily));
        p.drawText(keyCell.adjusted(4 * c.pt, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, rows[i].first);
        p.setPen(kTextGrey);
        p.setFont(SafePdfFontHelper::atPoints(8.5, false, c.pt, c.fontFamily));
        // The width subtracts 18 points: 10 for the gap after the key cell and 8 for a right
        // margin equal to the one on the left.
        p.drawText(QRectF(keyCell.right() + 10 * c.pt, keyCell.top(), row.right() - keyCell.right() - 18 * c.pt, keyCell.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, rows[i].second);
      }
      // The clip has to go before the outline is stroked: the stroke is centred on the path, and
      // its outer half would otherwise be cut away.
      p.restore();
      p.setPen(QPen(kRule, 1 * c.pt));
      // drawPath also fills with the current brush, and this outline is drawn last, so a brush
      // left set would cover the rows.
      p.setBrush(Qt::NoBrush);
      p.drawPath(outline);
    };
    layout.addBlock(measure, paint);
    layout.addSpacing(12 * 25.4 / 72.0);
  }
  // Adds to the 12 points that follow the last section, so the tip stands 14 points below it, the
  // same gap as under the header.
  layout.addSpacing(2 * 25.4 / 72.0);
  const QString tip = QStringLiteral(
      "Wskazówka: Domyślny wybór parafii – przy tworzeniu nowego aktu chrztu, ślubu, pogrzebu lub bierzmowania system "
      "automatycznie zaznacza Twoją bieżącą parafię. Powieszenie tej ściągawki obok komputera w kancelarii przyspiesza "
      "wprowadzanie aktów i obsługę wydruków nawet o 60%!");
  // The height is fixed and does not follow the wrapped text: 54 points less 10 at top and bottom
  // leave 34 for the tip. A longer text needs a larger number here.
  layout.addBlock([](const platform::pdf::BlockContext &c) { return 54 * c.pt; },
                  [tip](QPainter &p, const QRectF &area, const platform::pdf::BlockContext &c) {
                    QPainterPath box;
                    box.addRoundedRect(area, 6 * c.pt, 6 * c.pt);
                    p.fillPath(box, QColor(0xEC, 0xFD, 0xF5));
                    p.setPen(QPen(QColor(0x05, 0x96, 0x69), 1 * c.pt));
                    p.drawPath(box);
                    const QRectF inner = area.adjusted(10 * c.pt, 10 * c.pt, -10 * c.pt, -10 * c.pt);
                    p.setFont(SafePdfFontHelper::atPoints(13, false, c.pt, c.fontFamily));
                    p.drawText(inner, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("💡"));
                    p.setPen(QColor(0x06, 0x5F, 0x46));
                    p.setFont(SafePdfFontHelper::atPoints(8.5, true, c.pt, c.fontFamily));
                    // The shift of 20 points keeps the wrapped lines clear of the bulb drawn at
                    // the left.
                    p.drawText(inner.adjusted(20 * c.pt, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, tip);
                  });
  // Formatted once and captured by value, so the footer carries the same time wherever it is
  // drawn.
  const QString stamp = formatDate(printedAt);
  layout.setFooter(
      [stamp](const platform::pdf::BandContext &b) {
        QPainter &p = *b.painter;
        // The band's context gives units per millimetre, not per point, so the point size is
        // derived here: at 10 units per millimetre a point is about 3.53 units.
        const qreal pt = b.mm * 25.4 / 72.0;
        p.setPen(QPen(kRule, 0.8 * pt));
        p.drawLine(b.area.topLeft(), b.area.topRight());
        p.setPen(QColor(0x75, 0x75, 0x75));
        QFont f(b.fontFamily);
        // Qt requires a pixel size above zero, and the cast cuts off the fraction, so a very small
        // scale could yield 0; the lower bound of 1 prevents that. At 3.53 units per point the
        // result is 28.
        f.setPixelSize(std::max(1, int(8 * pt)));
        p.setFont(f);
        const QRectF text = b.area.adjusted(0, 3 * pt, 0, 0);
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   QStringLiteral("Dokument wygenerowany w systemie Sarvel • Cyfrowa Kancelaria Parafialna • sarvel.app"));
        p.drawText(text, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Wydrukowano: ") + stamp);
      },
      8);
  return layout.render();
}

// The time of printing is taken here, while generatePdf receives it as an argument and does not
// read the clock itself.
void ShortcutsPdfGenerator::printShortcutsSheet(QWidget *context, const QString &parishName) {
  printPdfBytes(context, generatePdf(parishName, QDateTime::currentDateTime()), kDocumentName);
}

// The container is kept by reference and read again when printing, so it must outlive the dialog.
// The route may be null; it is held only by the handler of the close button.
ShortcutsInfoDialog::ShortcutsInfoDialog(platform::state::ProviderContainer &container, ModalRoute *route, QWidget *parent)
    : QFrame(parent), container_(container) {
  setObjectName(QStringLiteral("shortcutsInfoDialog"));
  const UiLang l = shortcutsLang();
  setStyleSheet(QStringLiteral("#shortcutsInfoDialog{background:white;border-radius:20px;}"));
  setMaximumSize(720, 780);
  auto *v = new QVBoxLayout(this);
  v->setContentsMargins(20, 18, 20, 18);
  auto *header = new QHBoxLayout();
  auto *titles = new QVBoxLayout();
  auto *title = new QLabel(catalogueOf(l).translate("ShortcutsInfoDialog", "Skróty Klawiszowe Sarvel"),
                           this);
  title->setObjectName(QStringLiteral("shortcutsTitle"));
  title->setStyleSheet(QStringLiteral("font-size:18px;font-weight:800;color:#0f172a;"));
  auto *subtitle = new QLabel(shortcutsPlatformLine(l), this);
  subtitle->setObjectName(QStringLiteral("shortcutsSubtitle"));
  subtitle->setStyleSheet(QStringLiteral("color:#64748b;"));
  titles->addWidget(title);
  titles->addWidget(subtitle);
  header->addLayout(titles, 1);
  v->addLayout(header);
  auto *scroll = new QScrollArea(this);
  // Lets the list follow the width of the viewport, which is what makes the long descriptions wrap
  // instead of running off to the side.
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  auto *list = new QWidget(scroll);
  auto *lv = new QVBoxLayout(list);
  lv->setSpacing(14);
  const QString share = catalogueOf(l).translate("ShortcutsInfoDialog", "Udostępnij");
  for (const auto &section : kDialogSections) {
    auto *card = new QFrame(list);
    card->setObjectName(QStringLiteral("shortcutsSection"));
    // The rule is tied to the object name because QLabel is itself a QFrame: a selector on the
    // class would put the border around every heading, key and description in the card too.
    card->setStyleSheet(QStringLiteral("#shortcutsSection{border:1px solid #e2e8f0;border-radius:12px;}"));
    auto *cv = new QVBoxLayout(card);
    auto *heading = new QLabel(section.title.in(l), card);
    heading->setStyleSheet(QStringLiteral("font-weight:800;color:%1;").arg(QColor(section.accent).name()));
    cv->addWidget(heading);
    for (const ShortcutItem &item : std::span(section.items, std::size_t(section.count))) {
      auto *row = new QHBoxLayout();
      row->setSpacing(4);
      // Null places are skipped. The marker "share" is compared before the platform's naming is
      // applied and is replaced by the translated word, so it must stay spelled as in the table.
      for (const char *k : item.keys)
        if (k) row->addWidget(keyCap(qstrcmp(k, "share") == 0 ? share : platformKey(QString::fromUtf8(k)), card));
      row->addSpacing(12);
      auto *description = new QLabel(item.description.in(l), card);
      description->setWordWrap(true);
      row->addWidget(description, 1);
      cv->addLayout(row);
    }
    lv->addWidget(card);
  }
  // Set only once the list has its layout, as QScrollArea requires; the scroll area then owns the
  // list.
  scroll->setWidget(list);
  v->addWidget(scroll, 1);
  auto *buttons = new QHBoxLayout();
  auto *close = new QPushButton(catalogueOf(l).translate("ShortcutsInfoDialog", "Zamknij"), this);
  close->setObjectName(QStringLiteral("shortcutsClose"));
  auto *print = new QPushButton(catalogueOf(l).translate("ShortcutsInfoDialog", "Drukuj ściągawkę (PDF)"),
                                this);
  print->setObjectName(QStringLiteral("shortcutsPrint"));
  print->setStyleSheet(QStringLiteral("QPushButton{background:#1e40af;color:white;border-radius:8px;padding:8px 14px;}"));
  buttons->addWidget(close);
  buttons->addStretch(1);
  buttons->addWidget(print);
  v->addLayout(buttons);
  // Closing goes through the route, which ends the wait in present; the value passed is not used
  // there. Without a route the button does nothing.
  connect(close, &QPushButton::clicked, this, [route] {
    if (route) route->pop(true);
  });
  // The parish is read at the click, not when the dialog is built, so a change made in between
  // reaches the sheet. With no current parish an empty name is passed, and generatePdf puts its
  // general word in the header.
  connect(print, &QPushButton::clicked, this, [this] {
    const auto parish = container_.read(currentParishProvider);
    ShortcutsPdfGenerator::printShortcutsSheet(this, parish ? parish->name : QString());
  });
}

// Not a coroutine itself: it asks for the dialog and returns the task that ends on its closing.
// The builder holds a plain pointer to the container, which must therefore stay alive until the
// dialog is gone.
QCoro::Task<> ShortcutsInfoDialog::present(QWidget *context, platform::state::ProviderContainer &container) {
  auto *c = &container;
  std::function<QWidget *(ModalRoute *)> builder = [c](ModalRoute *route) -> QWidget * {
    auto *dialog = new ShortcutsInfoDialog(*c, route);
    // The opening size has to stay within the maximum of 720 by 780 set in the constructor, since
    // Qt caps a larger one.
    dialog->resize(720, 700);
    return dialog;
  };
  return settingsDialogClosed(showPremiumDialog<bool>(context, builder));
}

}  // namespace sarvel
