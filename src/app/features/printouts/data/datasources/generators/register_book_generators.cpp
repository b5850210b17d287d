/*
 * Turns lists of register entries into printable landscape A4 books, one generator for each of
 * five registers. In each, headers gives the column titles, row turns one entry into cell texts in
 * the same order, and generateInIsolate adds a BookLook with the title, widths and footer. All of
 * them end in layOutBook, which draws the page bands, fills the table and returns the bytes with
 * the page count. Titles, row cells, fixed widths and shares are matched by position only, so a
 * column has to be added or moved in all four.
 */
#include "features/printouts/data/datasources/generators/register_book_generators.h"

#include <QFont>
#include <QPainter>
#include <QPen>

#include "core/utils/product_info.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/pdf/pdf_layout.h"
#include "core/registers/register_field_roles.h"
#include "features/sacraments/marriages/domain/entities/marriage_kind.h"
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"

namespace sarvel {

namespace {

using platform::pdf::BandContext;
using platform::pdf::PdfLayout;
using platform::pdf::PdfTable;

const QColor kBookNavy(0x10, 0x2C, 0x57);
const QColor kBookGrey61(0x61, 0x61, 0x61);
const QColor kBookGrey75(0x75, 0x75, 0x75);
const QColor kBookGreyBD(0xBD, 0xBD, 0xBD);
const QColor kBookHeaderFill(0xEE, 0xEE, 0xEE);
constexpr qreal kBookPt = 25.4 / 72.0;  // millimetres in a point

// The official footer is one centred text; the office one has a rule, the program's name with its
// site, and the print date.
enum class BookFooter { official, office };

// What sets one book apart from another. Sizes, padding and fixed widths are in points. In fixed
// and shares each column has a value in one list and 0 in the other, while bold and align may stop
// after the last column that needs them.
struct BookLook {
  QString title;
  qreal titleSize = 14;
  BookFooter footer = BookFooter::official;
  std::vector<qreal> fixed;
  std::vector<qreal> shares;
  std::vector<bool> bold;
  std::vector<Qt::Alignment> align;
  qreal headerSize = 8;
  qreal bodySize = 7;
  qreal padding = 5;
};

// An empty family falls back to a named font, so the bands do not depend on the system's default
// font. Letter spacing is set only when asked for.
QFont bookFont(const QString &family, qreal size, bool bold, qreal letterSpacing = 0) {
  QFont f(family.isEmpty() ? QStringLiteral("DejaVu Sans") : family);
  f.setPointSizeF(size);
  f.setBold(bold);
  if (letterSpacing > 0) f.setLetterSpacing(QFont::AbsoluteSpacing, letterSpacing);
  return f;
}

// An invalid date gives an empty text, which bookJoin then leaves out. Callers that want a dash
// have to test the date themselves.
QString bookDate(const QDateTime &d) { return d.isValid() ? printout::formatDate(d) : QString(); }
QString bookDate(const std::optional<QDateTime> &d) { return d ? bookDate(*d) : QString(); }
// A missing value gives an empty cell here and "-" in bookDash. The baptism, marriage and funeral
// books use this one for their notes, the confirmation book the other.
QString bookText(const std::optional<QString> &v) { return v.value_or(QString()); }
QString bookName(const QString &first, const QString &last) { return first + QLatin1Char(' ') + last; }
// Joined by the separator, empty parts left out; "-" when nothing is left.
QString bookJoin(const QStringList &parts, const QString &separator) {
  QStringList kept;
  // Blank parts are dropped before joining, so a lone birthplace is not preceded by a stray ", ".
  // The test trims, but the part is kept as it was written.
  for (const QString &p : parts)
    if (!p.trimmed().isEmpty()) kept << p;
  return kept.isEmpty() ? QStringLiteral("-") : kept.join(separator);
}
QString bookDash(const std::optional<QString> &v) {
  return v && !v->trimmed().isEmpty() ? *v : QStringLiteral("-");
}

// Builds one document: page setup, header band, one of two footers, then a single table with all
// the rows. The band painters capture their texts by value and get the page number and page count
// from the context for each page they draw.
RegisterBook layOutBook(const BookLook &look, const QString &parishName, QStringList headers,
                        std::vector<QStringList> rows, const RegisterBookOptions &options) {
  platform::pdf::PageSetup setup;
  setup.size = QPageSize::A4;
  setup.landscape = true;
  setup.resolution = 72;  // one device unit is one point
  // The page setup and the band heights are in millimetres, while everything else here is thought
  // of in points, hence the factor: 20 points are about 7.06 mm. The band painters draw in points
  // directly because of the resolution of 72.
  const qreal margin = 20 * kBookPt;
  setup.marginsMm = QMarginsF(margin, margin, margin, margin);
  PdfLayout layout(setup);
  const QString family = options.fontFamily;
  layout.setFontFamily(family);
  layout.setDocumentTitle(look.title);
  const QString parish = QStringLiteral("PARAFIA: ") + parishName.toUpper();
  const QString title = look.title;
  const qreal titleSize = look.titleSize;
  // The three texts of the row, 10 points of space and the rule; then a little air above the table.
  layout.setHeader(
      [parish, title, titleSize, family](const BandContext &b) {
        QPainter &p = *b.painter;
        // The row takes 18 points and the gap 10, so the rule lies 28 points below the top of a
        // 36-point band and 8 points remain above the table. A change to one of these numbers has
        // to fit the band height passed below.
        const qreal rowHeight = 18;
        // The three texts share this rectangle and are set apart only by their alignment: parish
        // on the left, title in the centre, page number on the right.
        const QRectF line(b.area.left(), b.area.top(), b.area.width(), rowHeight);
        p.setPen(kBookNavy);
        p.setFont(bookFont(family, 10, true));
        p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, parish);
        p.setFont(bookFont(family, titleSize, true));
        p.drawText(line, Qt::AlignHCenter | Qt::AlignVCenter, title);
        p.setPen(kBookGrey61);
        p.setFont(bookFont(family, 8, false));
        p.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("Strona: ") + QString::number(b.page) + QStringLiteral(" / ") +
                       QString::number(b.pageCount));
        QPen rule(kBookNavy);
        rule.setWidthF(0.5);
        p.setPen(rule);
        const qreal y = line.bottom() + 10;
        p.drawLine(QPointF(b.area.left(), y), QPointF(b.area.right(), y));
      },
      36 * kBookPt);
  if (look.footer == BookFooter::official) {
    const QString footer = PrintoutI18n::getOfficialFooter(QStringLiteral("pl"));
    layout.setFooter(
        [footer, family](const BandContext &b) {
          QPainter &p = *b.painter;
          p.setPen(kBookGrey75);
          p.setFont(bookFont(family, 7.5, false, 0.3));
          p.drawText(b.area.adjusted(0, 10, 0, 0), Qt::AlignHCenter | Qt::AlignTop, footer);
        },
        24 * kBookPt);
  } else {
    QString site = productWebsite();
    // Only the scheme is taken off, so the footer shows the bare site name.
    site.remove(QStringLiteral("https://")).remove(QStringLiteral("http://"));
    const QString left = QStringLiteral("System Kancelaryjny Sarvel • ") + site;
    // The print date comes from the options and not from the clock, so the same input prints the
    // same date. The official footer does not show it.
    const QString right = QStringLiteral("Wydrukowano: ") + options.printedOn.toString(QStringLiteral("dd.MM.yyyy"));
    layout.setFooter(
        [left, right, family](const BandContext &b) {
          QPainter &p = *b.painter;
          // The rule is 8 points down, and the text line begins 4 points below it and is 12 high,
          // so it ends at 24, exactly the height of the band.
          const qreal y = b.area.top() + 8;
          QPen rule(kBookGreyBD);
          rule.setWidthF(0.5);
          p.setPen(rule);
          p.drawLine(QPointF(b.area.left(), y), QPointF(b.area.right(), y));
          p.setPen(kBookGrey75);
          p.setFont(bookFont(family, 7, false));
          const QRectF line(b.area.left(), y + 4, b.area.width(), 12);
          p.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, left);
          p.drawText(line, Qt::AlignRight | Qt::AlignVCenter, right);
        },
        24 * kBookPt);
  }
  PdfTable table;
  table.headers = std::move(headers);
  table.rows = std::move(rows);
  // Fixed widths are taken first and the shares divide what is left, so a column with 0 here needs
  // a share and the other way round.
  table.fixedWidthsPt = look.fixed;
  table.columnWeights = look.shares;
  table.boldColumns = look.bold;
  // The first column holds the act number, which is read and quoted whole ("12/2024", never "12/20" and "24").
  table.wholeWordColumns = {true};
  table.columnAlign = look.align;
  table.pointSize = look.bodySize;
  table.headerPointSize = look.headerSize;
  table.headerAlign = Qt::AlignHCenter;
  table.cellPaddingPt = look.padding;
  table.gridWidthPt = 0.5;
  table.gridColour = Qt::black;
  table.headerFill = kBookHeaderFill;
  table.stripes = false;
  // Whether the column titles appear again on later pages is the caller's choice, not the book's.
  table.repeatHeader = options.repeatHeaderRow;
  layout.addTable(std::move(table));
  RegisterBook book;
  book.bytes = layout.render();
  book.pages = layout.pageCount();
  return book;
}

// Shares of the flexible columns; the fixed ones carry a share of 0.
std::vector<qreal> bookShares(std::initializer_list<qreal> shares) { return std::vector<qreal>(shares); }

}  // namespace

QStringList BaptismsBookGenerator::headers() {
  return {QStringLiteral("Nr bieżący"),
          QStringLiteral("Data urodzenia"),
          QStringLiteral("Miejsce i data chrztu"),
          QStringLiteral("Imię i Nazwisko ochrzczonego"),
          QStringLiteral("Rodzice: imiona, nazwisko, religia, adres"),
          QStringLiteral("Chrzestni: imiona, nazwisko, religia, adres"),
          QStringLiteral("Szafarz"),
          QStringLiteral("Adnotacje / Uwagi")};
}

// The cells with parents and godparents hold several lines split by line breaks: father, mother
// with her maiden name in brackets, then the address, which is taken from the mother's record. The
// order of the cells follows headers.
QStringList BaptismsBookGenerator::row(const Baptism &b) {
  const Parent &father = b.father();
  const Parent &mother = b.mother();
  const QString parents = QStringLiteral("O: ") + bookName(father.firstName(), father.lastName()) +
                          QStringLiteral(", ") + father.religion() + QLatin1Char('\n') + QStringLiteral("M: ") +
                          bookName(mother.firstName(), mother.lastName()) + QStringLiteral(" (") +
                          bookText(mother.maidenName()) + QStringLiteral("), ") + mother.religion() +
                          QLatin1Char('\n') + QStringLiteral("Zam: ") + mother.address();
  const QString godparents = bookName(b.godfather().firstName(), b.godfather().lastName()) + QStringLiteral(", ") +
                             b.godfather().religion() + QLatin1Char('\n') +
                             bookName(b.godmother().firstName(), b.godmother().lastName()) + QStringLiteral(", ") +
                             b.godmother().religion();
  return {b.baptismNumber(),
          bookDate(b.birthDate()),
          // The record's place is the place of baptism; the register keeps no place of birth.
          b.birthPlace() + QLatin1Char('\n') + bookDate(b.baptismDate()),
          bookName(b.baptizedFirstName(), b.baptizedLastName()),
          parents,
          godparents,
          bookName(b.priest().firstName(), b.priest().lastName()),
          bookText(b.notes())};
}

RegisterBook BaptismsBookGenerator::generateInIsolate(const BaptismsListData &data, const RegisterBookOptions &options) {
  BookLook look;
  look.title = QStringLiteral("KSIĘGA OCHRZCZONYCH");
  // A landscape A4 page is about 842 points wide, 802 between the margins. The fixed columns take
  // 340, and the remaining 462 are split by shares of 2, 2 and 1.5, giving about 168, 168 and 126
  // points.
  look.fixed = {30, 55, 85, 100, 0, 0, 70, 0};
  look.shares = bookShares({0, 0, 0, 0, 2, 2, 0, 1.5});
  // Only the fourth column, the name of the baptised, is bold; the list ends there.
  look.bold = {false, false, false, true};
  std::vector<QStringList> rows;
  rows.reserve(data.entries.size());
  for (const Baptism &b : data.entries) rows.push_back(row(b));
  return layOutBook(look, data.parishName, headers(), std::move(rows), options);
}

QStringList MarriagesBookGenerator::headers() {
  return {QStringLiteral("Nr bieżący"),
          QStringLiteral("Miejsce i data ślubu"),
          QStringLiteral("Narzeczony: Imię, Nazwisko, Stan, Adres"),
          QStringLiteral("Narzeczona: Imię, Nazwisko, Stan, Adres"),
          QStringLiteral("Świadkowie: Imię, Nazwisko, Adres"),
          QStringLiteral("Szafarz"),
          QStringLiteral("Adnotacje")};
}

// Place and minister are looked up by their role in the field list of the register, while the
// other cells read the record directly. A field that takes over one of these roles is therefore
// printed without a change here.
QStringList MarriagesBookGenerator::row(const Marriage &m) {
  // Both spouses go through one lambda, so their cells keep the same form. The labels are printed
  // even when the religion or the birthplace is missing.
  const auto spouse = [](const QString &first, const QString &last, const std::optional<QString> &religion,
                         const std::optional<QString> &place) {
    return bookName(first, last) + QLatin1Char('\n') + QStringLiteral("Wyznanie: ") + bookText(religion) +
           QStringLiteral(", Miejsce ur: ") + bookText(place);
  };
  // The act number has to stay first, because layOutBook protects the first column from being
  // broken inside a word.
  return {m.certificateNumber,
          registers::roleText(MarriageKind::fields(), m, registers::FieldRole::Place) + QLatin1Char('\n') + bookDate(m.marriageDate),
          spouse(m.husbandFirstName, m.husbandLastName, m.husbandReligion, m.husbandBirthPlace),
          spouse(m.wifeFirstName, m.wifeLastName, m.wifeReligion, m.wifeBirthPlace),
          QStringLiteral("1. ") + bookText(m.husbandWitnessName) + QLatin1Char('\n') + QStringLiteral("2. ") +
              bookText(m.wifeWitnessName),
          registers::roleText(MarriageKind::fields(), m, registers::FieldRole::Minister),
          bookText(m.notes)};
}

RegisterBook MarriagesBookGenerator::generateInIsolate(const MarriagesListData &data,
                                                       const RegisterBookOptions &options) {
  BookLook look;
  look.title = QStringLiteral("KSIĘGA MAŁŻEŃSTW");
  // The fixed columns take 180 of about 802 points. The remaining 622 are divided by 6.5 shares,
  // about 96 points each, so each spouse gets about 191.
  look.fixed = {30, 80, 0, 0, 0, 70, 0};
  look.shares = bookShares({0, 0, 2, 2, 1.5, 0, 1});
  look.bold = {false, false, true, true};
  std::vector<QStringList> rows;
  rows.reserve(data.entries.size());
  for (const Marriage &m : data.entries) rows.push_back(row(m));
  return layOutBook(look, data.parishName, headers(), std::move(rows), options);
}

QStringList FuneralsBookGenerator::headers() {
  return {QStringLiteral("Nr bieżący"),
          QStringLiteral("Miejsce i data zgonu"),
          QStringLiteral("Data pogrzebu"),
          QStringLiteral("Zmarły: Imię, Nazwisko, Adres"),
          QStringLiteral("Data i miejsce urodzenia"),
          QStringLiteral("Przyczyna zgonu"),
          QStringLiteral("Cmentarz i Szafarz"),
          QStringLiteral("Adnotacje")};
}

// Most cells come from the field list by role, among them the act number, the place and cause of
// death, the cemetery and the minister. The funeral date is the register's role date, whereas the
// dates of death and birth are read from the record.
QStringList FuneralsBookGenerator::row(const Funeral &f) {
  using registers::FieldRole;
  const auto &fields = FuneralKind::fields();
  return {registers::roleText(fields, f, FieldRole::ActNumber),
          registers::roleText(fields, f, FieldRole::DeathPlace) + QLatin1Char('\n') + bookDate(f.deathDate),
          bookDate(registers::roleDate(fields, f)),
          registers::personName(fields, f),
          QStringLiteral("Ur: ") + bookDate(f.birthDate) + QLatin1Char('\n') + QStringLiteral("w: ") + f.birthPlace,
          registers::roleText(fields, f, FieldRole::DeathCause),
          QStringLiteral("Cmentarz: ") + registers::roleText(fields, f, FieldRole::Place) + QLatin1Char('\n') +
              QStringLiteral("Szafarz: ") + registers::roleText(fields, f, FieldRole::Minister),
          bookText(f.notes)};
}

RegisterBook FuneralsBookGenerator::generateInIsolate(const FuneralsListData &data, const RegisterBookOptions &options) {
  BookLook look;
  look.title = QStringLiteral("KSIĘGA ZMARŁYCH");
  // The fixed columns take 240 points, which leaves about 562 for 6.5 shares: about 173 for the
  // deceased and for the cemetery, 130 for the birth and 86 for the notes.
  look.fixed = {30, 80, 60, 0, 0, 70, 0, 0};
  look.shares = bookShares({0, 0, 0, 2.0, 1.5, 0, 2.0, 1.0});
  look.bold = {false, false, false, true};
  std::vector<QStringList> rows;
  rows.reserve(data.entries.size());
  for (const Funeral &f : data.entries) rows.push_back(row(f));
  return layOutBook(look, data.parishName, headers(), std::move(rows), options);
}

QStringList ConfirmationsBookGenerator::headers() {
  return {QStringLiteral("Nr"),
          QStringLiteral("Data bierzm."),
          QStringLiteral("Imię i nazwisko"),
          QStringLiteral("Imię z bierzm."),
          QStringLiteral("Świadek bierzmowania"),
          QStringLiteral("Szafarz (Biskup)"),
          QStringLiteral("Data i miejsce urodzenia"),
          QStringLiteral("Uwagi")};
}

// The position is the entry's place in the printed list, counted from 1, and is used only when the
// entry has no number of its own. Missing values show as "-" in this book.
QStringList ConfirmationsBookGenerator::row(const Confirmation &c, int position) {
  QString witness = bookDash(c.witness);
  // The parish of origin follows the witness in brackets, and a blank one adds nothing, so no
  // empty pair of brackets is printed.
  if (c.witnessOriginParish && !c.witnessOriginParish->trimmed().isEmpty())
    witness += QStringLiteral(" (") + *c.witnessOriginParish + QLatin1Char(')');
  const QString number =
      c.bookNumber && !c.bookNumber->trimmed().isEmpty() ? *c.bookNumber : QString::number(position);
  return {number,
          c.dateOfConfirmation.isValid() ? bookDate(c.dateOfConfirmation) : QStringLiteral("-"),
          bookName(c.firstName, c.lastName),
          bookDash(c.confirmationName),
          witness,
          bookDash(c.givenBy),
          bookJoin({bookDate(c.birthDate), bookText(c.birthPlace)}, QStringLiteral(", ")),
          bookDash(c.notes)};
}

RegisterBook ConfirmationsBookGenerator::generateInIsolate(const ConfirmationsListData &data,
                                                           const RegisterBookOptions &options) {
  BookLook look;
  look.title = QStringLiteral("KSIĘGA BIERZMOWANYCH");
  // This book and the one for first communions carry the office footer with the print date; the
  // other three keep the official one.
  look.footer = BookFooter::office;
  look.fixed = {28, 65, 0, 0, 0, 0, 0, 0};
  // After the two fixed columns about 709 points remain for 12.1 shares, about 59 points each, so
  // the widest column, date and place of birth, gets about 147.
  look.shares = bookShares({0, 0, 2.2, 1.6, 2.0, 2.0, 2.5, 1.8});
  look.bold = {false, false, true};
  // The number and the date are centred; the columns after them are not listed and get no
  // alignment from here.
  look.align = {Qt::AlignHCenter, Qt::AlignHCenter};
  look.bodySize = 8;
  look.padding = 4;
  std::vector<QStringList> rows;
  rows.reserve(data.entries.size());
  int position = 0;
  // The counter also moves on for entries with a number of their own. If the first of two entries
  // is numbered "7" and the second has none, the second prints 2.
  for (const Confirmation &c : data.entries) rows.push_back(row(c, ++position));
  return layOutBook(look, data.parishName, headers(), std::move(rows), options);
}

QStringList FirstCommunionsBookGenerator::headers() {
  return {QStringLiteral("Nr"),
          QStringLiteral("Data Komunii"),
          QStringLiteral("Imię i nazwisko dziecka"),
          QStringLiteral("Data i miejsce urodzenia"),
          QStringLiteral("Rodzice"),
          QStringLiteral("Chrzest święty"),
          QStringLiteral("Szkoła i klasa"),
          QStringLiteral("Szafarz / Uwagi")};
}

// Builds each cell from the parts that exist, so a label such as "Parafia: " never stands without
// its value. A cell with no parts at all becomes "-" through bookJoin.
QStringList FirstCommunionsBookGenerator::row(const FirstCommunion &e, int position) {
  // Has to come before each dereference below: it rules out a missing value as well as a blank
  // one.
  const auto present = [](const std::optional<QString> &v) { return v && !v->trimmed().isEmpty(); };
  QString number = QString::number(position);
  // The entry number within the book wins, then the book number, then the position in the list.
  // With "15" and "3" both present the cell shows 15.
  if (present(e.entryNumberInBook)) number = *e.entryNumberInBook;
  else if (present(e.bookNumber)) number = *e.bookNumber;
  QStringList parents;
  if (present(e.fatherName)) parents << QStringLiteral("O: ") + *e.fatherName;
  if (present(e.motherName)) {
    QString mother = QStringLiteral("M: ") + *e.motherName;
    // The maiden name is added only to a mother who is named; alone it is not printed.
    if (present(e.motherMaidenName)) mother += QStringLiteral(" z d. ") + *e.motherMaidenName;
    parents << mother;
  }
  QStringList baptism;
  // The date is tested before its label is added. An invalid date would otherwise leave "Data: ",
  // which is not blank and so would get through bookJoin.
  if (e.baptismDate && e.baptismDate->isValid()) baptism << QStringLiteral("Data: ") + bookDate(e.baptismDate);
  if (present(e.baptismParish)) baptism << QStringLiteral("Parafia: ") + *e.baptismParish;
  if (present(e.baptismActNumber)) baptism << QStringLiteral("Akt: ") + *e.baptismActNumber;
  QStringList school;
  if (present(e.schoolName)) school << *e.schoolName;
  if (present(e.className)) school << QStringLiteral("kl. ") + *e.className;
  return {number,
          e.communionDate.isValid() ? bookDate(e.communionDate) : QStringLiteral("-"),
          bookName(e.firstName, e.lastName),
          bookJoin({bookDate(e.birthDate), bookText(e.birthPlace)}, QStringLiteral(", ")),
          bookJoin(parents, QStringLiteral("\n")),
          bookJoin(baptism, QStringLiteral("\n")),
          bookJoin(school, QStringLiteral(", ")),
          bookJoin({bookText(e.celebrantName), bookText(e.notes)}, QStringLiteral("\n"))};
}

RegisterBook FirstCommunionsBookGenerator::generateInIsolate(const FirstCommunionsListData &data,
                                                             const RegisterBookOptions &options) {
  BookLook look;
  look.title = QStringLiteral("KSIĘGA I KOMUNII ŚWIĘTEJ (LIBER PRIMOCOMMUNICANTIUM)");
  // One point below the default of 14, for the longest title among the books, which shares its row
  // with the parish and the page number.
  look.titleSize = 13;
  look.footer = BookFooter::office;
  look.fixed = {28, 65, 0, 0, 0, 0, 0, 0};
  // The shares add up to 12, so the 709 points left by the fixed columns give about 59 each: about
  // 130 for the child's name, the parents and the baptism, and about 95 for the school.
  look.shares = bookShares({0, 0, 2.2, 2.0, 2.2, 2.2, 1.6, 1.8});
  look.bold = {false, false, true};
  look.align = {Qt::AlignHCenter, Qt::AlignHCenter};
  look.bodySize = 8;
  look.padding = 4;
  std::vector<QStringList> rows;
  rows.reserve(data.entries.size());
  int position = 0;
  // Raised before the call, so the first entry has position 1; entries are printed in the order in
  // which they arrive.
  for (const FirstCommunion &e : data.entries) rows.push_back(row(e, ++position));
  return layOutBook(look, data.parishName, headers(), std::move(rows), options);
}

}  // namespace sarvel
