/*
 * Lays a family's record out as a printable PDF card, with one A4 page for each couple, or a
 * single page with empty couple fields when none is recorded. The record is a loosely typed map,
 * so small readers treat missing or null values as empty and throw when a map or list is of
 * another type. buildPage stacks the parish header, family table, spouses, children, annotations
 * and other residents, repeating the family's own data on each page. generate then measures the
 * layout and, when the notes outgrow their box, rebuilds the whole document with fewer lines of
 * notes. The measuring finds that box by its id.
 */
#include "features/printouts/presentation/services/family_parish_card_generator.h"

#include <QDateTime>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/utils/product_info.h"

namespace sarvel {

namespace pdf = platform::pdf;

namespace {

const QColor kCardGrey(224, 224, 224);
// Used twice on purpose: annotations gives the box this height, and generate compares the laid-out
// height with it. Two separate numbers could drift apart and cut notes that fit, or miss those
// that do not.
constexpr qreal kCardNotesBoxHeight = 240;

// A missing key and a stored null both give an empty text, so an unknown field prints as a blank
// cell.
QString cardText(const QVariantMap &m, const QString &key) {
  const QVariant v = m.value(key);
  return v.isNull() || !v.isValid() ? QString() : v.toString();
}

// Absent and null mean "nothing recorded" and give an empty map, from which later lookups yield
// blanks. A value of another type is an error in the record and stops the card; the name in `what`
// tells which part was wrong.
QVariantMap cardMap(const QVariant &v, const char *what) {
  if (v.isNull() || !v.isValid()) return {};
  if (v.typeId() != QMetaType::QVariantMap)
    throw std::runtime_error(std::string(what) + " is not a map");
  return v.toMap();
}

QVariantList cardList(const QVariant &v, const char *what) {
  if (v.isNull() || !v.isValid()) return {};
  // A QStringList is accepted because it converts to a variant list. Its entries are still
  // strings, though, and fail in cardMap wherever a map is expected, so in practice only an empty
  // one gets through for people or couples.
  if (v.typeId() != QMetaType::QVariantList && v.typeId() != QMetaType::QStringList)
    throw std::runtime_error(std::string(what) + " is not a list");
  return v.toList();
}

// Dates may come as QDateTime or as ISO text. Empty or unreadable text gives no value instead of
// an error, so the formatters below print a blank.
std::optional<QDateTime> cardDateTime(const QVariant &v) {
  if (v.isNull() || !v.isValid()) return std::nullopt;
  if (v.typeId() == QMetaType::QDateTime) {
    const QDateTime d = v.toDateTime();
    return d.isValid() ? std::optional(d) : std::nullopt;
  }
  // The form with milliseconds is tried first, then the plain ISO form, which also reads a date
  // alone such as 2001-05-20.
  const QDateTime parsed = QDateTime::fromString(v.toString().trimmed(), Qt::ISODateWithMs);
  if (parsed.isValid()) return parsed;
  const QDateTime plain = QDateTime::fromString(v.toString().trimmed(), Qt::ISODate);
  return plain.isValid() ? std::optional(plain) : std::nullopt;
}

// The year is read in the time zone the value carries, with no conversion: 1999-12-31T23:30Z gives
// 1999 wherever the program runs.
QString fmtYear(const QVariant &v) {
  const auto d = cardDateTime(v);
  return d ? QString::number(d->date().year()) : QString();
}

QString fmtDate(const QVariant &v) {
  const auto d = cardDateTime(v);
  // Here the moment is moved to local time first, so the day printed is the one on the parish's
  // calendar. In a zone one hour ahead, 23:30 UTC on 4 March prints as 05.03.
  return d ? d->toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

QString personName(const QVariantMap &p) {
  if (p.isEmpty()) return {};
  // Each part is trimmed, and then the joined text again, so a person with only one name gets no
  // stray space before or after it.
  return (cardText(p, QStringLiteral("firstName")).trimmed() + QLatin1Char(' ') +
          cardText(p, QStringLiteral("lastName")).trimmed())
      .trimmed();
}

pdf::BoxPtr cell(const QString &text, Qt::Alignment align = Qt::AlignLeft, bool bold = false, qreal size = 9.5) {
  return pdf::text(text, printout::look(size, bold, Qt::black, align));
}

pdf::BoxPtr familyHeaderCell(const QString &text) { return cell(text, Qt::AlignHCenter, true); }

// A fixed column at least as wide as its header on one line, with the
// cell's padding and its line: a header is never broken inside a word.
std::vector<qreal> fittedWidths(std::vector<qreal> fixed, const QStringList &headers, QMarginsF padding) {
  // This look must stay equal to the one familyHeaderCell gets through cell(), bold at 9.5.
  // Measuring with a smaller or lighter text would make the columns too narrow for the headers
  // really drawn.
  const pdf::TextLook headerLook = printout::look(9.5, true, Qt::black, Qt::AlignHCenter);
  // A width of 0 marks a column that shares the remaining space and stays 0. Others only grow:
  // with a given 52, padding of 2 on both sides and a header 50.3 wide, 50.3 + 4 + 2 is rounded up
  // to 57, while a header 40 wide leaves the 52.
  for (std::size_t i = 0; i < fixed.size() && i < std::size_t(headers.size()); ++i)
    if (fixed[i] > 0)
      fixed[i] = std::max(fixed[i], std::ceil(pdf::lineWidth(headers[int(i)], headerLook) + padding.left() +
                                              padding.right() + 2));
  return fixed;
}

// One table row of cells with inner lines; widths above 0 are fixed, the others are weights.
pdf::BoxPtr tableRow(const std::vector<pdf::BoxPtr> &cells, const std::vector<qreal> &fixed,
                     const std::vector<qreal> &weights, bool header, bool lastRow, QMarginsF padding) {
  std::vector<pdf::BoxPtr> framed;
  // The fixed widths are read by cell index without a check, so there must be one for each cell. A
  // fixed column should have weight 0 and a flexible one width 0.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    // table() draws the outer border, so cells draw only the lines between them: no right line in
    // the last column and no bottom line in the last row. Otherwise the lines at the border would
    // be doubled.
    int sides = 0;
    if (i + 1 < cells.size()) sides |= Qt::RightEdge;
    if (!lastRow) sides |= Qt::BottomEdge;
    // The last cell of the last row has no sides at all. table() passes the same side value 0 for
    // a full outline, so it is the zero border width that keeps this cell free of lines.
    auto f = pdf::frame(cells[i], padding, sides ? 1 : 0, Qt::black, 0, sides ? sides : 0);
    if (!sides) f->borderWidth = 0;
    if (header) f->fill = kCardGrey;
    if (fixed[i] > 0) f->width = fixed[i];
    framed.push_back(f);
  }
  return pdf::row(framed, weights);
}

pdf::BoxPtr table(std::vector<pdf::BoxPtr> rows, QString id) {
  return pdf::frame(pdf::column(std::move(rows)), 0, 1, Qt::black, 0, 0, std::move(id));
}

// A text over a thin rule.
pdf::BoxPtr lineField(const QString &text, qreal width = 0) {
  auto f = pdf::frame(cell(text, Qt::AlignLeft, false, 10), QMarginsF(0, 0, 0, 1), 0.7, Qt::black, 0, Qt::BottomEdge);
  // With the default of 0 the width is left to the row's weights. spouseBlock uses this for the
  // name and gives the year a fixed 70.
  f->width = width;
  return f;
}

pdf::BoxPtr spouseBlock(const QString &label, const QVariantMap &person, const QString &id) {
  // Equal flexible spaces above and below centre the label in the height of the block.
  auto labelCell = pdf::frame(pdf::column({pdf::flexSpace(), cell(label, Qt::AlignHCenter, false, 9), pdf::flexSpace()}),
                              0, 1, Qt::black, 0, Qt::RightEdge);
  labelCell->width = 48;
  auto lines = pdf::row({lineField(personName(person)), lineField(fmtYear(person.value(QStringLiteral("dateOfBirth"))), 70)},
                        {1, 0}, 10);
  auto captions = pdf::row({cell(QStringLiteral("imię"), Qt::AlignLeft, false, 8),
                            cell(QStringLiteral("rok urdz."), Qt::AlignRight, false, 8)},
                           {1, 1});
  auto right = pdf::frame(pdf::column({lines, pdf::flexSpace(), captions}), 6, 0, Qt::black);
  auto block = pdf::frame(pdf::row({labelCell, right}, {0, 1}), 0, 1, Qt::black, 0, 0, id);
  // The height is fixed so that both spouses' blocks match even when one is empty. The flexible
  // space between lines and captions takes up what is left.
  block->height = 46;
  return block;
}

pdf::BoxPtr personTable(const QString &heading, const QVariantList &people, int rows, bool withSacraments,
                        const QString &id) {
  const QMarginsF pad(4, 3, 4, 3);
  QStringList headers{QStringLiteral("Lp"), heading, QStringLiteral("Rok urdz.")};
  if (withSacraments) headers << QStringLiteral("chrztu") << QStringLiteral("I Komunii");
  // Headers, widths and weights are parallel lists, so a new column needs an entry in all three,
  // for both variants, and a cell in the loop below. Only the name column is flexible.
  const std::vector<qreal> fixed = fittedWidths(
      withSacraments ? std::vector<qreal>{26, 0, 55, 48, 55} : std::vector<qreal>{26, 0, 55}, headers, pad);
  std::vector<qreal> weights = withSacraments ? std::vector<qreal>{0, 3.2, 0, 0, 0} : std::vector<qreal>{0, 1, 0};
  std::vector<pdf::BoxPtr> out;
  std::vector<pdf::BoxPtr> head;
  for (const QString &h : headers) head.push_back(familyHeaderCell(h));
  out.push_back(tableRow(head, fixed, weights, true, false, pad));
  for (int n = 0; n < rows; ++n) {
    const QVariantMap p = n < people.size() ? cardMap(people[n], "person") : QVariantMap();
    std::vector<pdf::BoxPtr> cells{cell(QString::number(n + 1), Qt::AlignHCenter), cell(personName(p)),
                                   cell(fmtYear(p.value(QStringLiteral("dateOfBirth"))), Qt::AlignHCenter)};
    if (withSacraments) {
      // The years of the sacraments the registers hold for the person.
      cells.push_back(cell(fmtYear(p.value(QStringLiteral("baptismDate"))), Qt::AlignHCenter));
      cells.push_back(cell(fmtYear(p.value(QStringLiteral("firstCommunionDate"))), Qt::AlignHCenter));
    }
    out.push_back(tableRow(cells, fixed, weights, false, n + 1 == rows, pad));
  }
  return table(std::move(out), id);
}

// The annotations with at most `noteLines` lines of notes (0: all) and the cut mark when cut.
pdf::BoxPtr annotations(const QString &notes, const QString &visitDate, int noteLines) {
  auto notesLook = printout::look(9.5);
  // The limit has to match the mark below: 0 means no limit and no mark, while any positive number
  // sets both.
  notesLook.maxLines = noteLines;
  std::vector<pdf::BoxPtr> column{pdf::text(QStringLiteral("ADNOTACJE"), printout::look(10, true)), pdf::spacer(6),
                                  pdf::text(notes, notesLook, QStringLiteral("familyCardNotes"))};
  if (noteLines > 0) {
    auto markLook = printout::look(8, false, printout::kGrey61);
    markLook.italic = true;
    column.push_back(pdf::text(FamilyParishCardGenerator::notesCutMark(), markLook, QStringLiteral("familyCardNotesCut")));
  }
  // The flexible space keeps the visit date at the bottom of the box however short the notes are.
  column.push_back(pdf::flexSpace());
  column.push_back(pdf::spacer(6));
  column.push_back(pdf::text(QStringLiteral("Data wizyty: ") + visitDate, printout::look(9.5), QStringLiteral("familyCardVisitDate")));
  auto box = pdf::frame(pdf::column(std::move(column)), 6, 1, Qt::black, 0, 0, QStringLiteral("familyCardNotesBox"));
  // generate relies on this box growing beyond the set height when its content needs more; that
  // growth is how it notices notes that are too long.
  box->height = kCardNotesBoxHeight;
  return box;
}

pdf::BoxPtr buildPage(const QVariantMap &couple, const QVariantMap &family, const QVariantList &others,
                      const QColor &titleColour, int noteLines) {
  const QVariantMap husband = cardMap(couple.value(QStringLiteral("husband")), "husband");
  const QVariantMap wife = cardMap(couple.value(QStringLiteral("wife")), "wife");
  const QVariantList children = cardList(couple.value(QStringLiteral("children")), "children");
  QString surname = cardText(family, QStringLiteral("surname"));
  // The second key is used only when the first is missing or null. A surname stored as an empty
  // text is kept and prints blank.
  if (!family.contains(QStringLiteral("surname")) || family.value(QStringLiteral("surname")).isNull())
    surname = cardText(family, QStringLiteral("familyName"));

  const QMarginsF pad(2, 3, 2, 3);
  const QStringList headers{QStringLiteral("nazwisko"), QStringLiteral("adres"),   QStringLiteral("telefon"),
                            QStringLiteral("ślub (rok)"), QStringLiteral("chrzest"), QStringLiteral("pogrzeb")};
  const std::vector<qreal> fixed = fittedWidths({0, 0, 92, 52, 52, 52}, headers, pad);
  // Surname and address share what the four fixed columns leave, as 2.2 to 2.7: of 490 the surname
  // gets 220 and the address 270.
  const std::vector<qreal> weights{2.2, 2.7, 0, 0, 0, 0};
  std::vector<pdf::BoxPtr> headerCells;
  for (const QString &h : headers) headerCells.push_back(familyHeaderCell(h));
  auto head = table({tableRow(headerCells, fixed, weights, true, false, pad),
                     tableRow({cell(surname), cell(cardText(family, QStringLiteral("address"))),
                               cell(cardText(family, QStringLiteral("phone"))),
                               cell(fmtYear(couple.value(QStringLiteral("weddingDate"))), Qt::AlignHCenter),
                               cell(QString()), cell(QString())},
                              fixed, weights, false, true, pad)},
                    QStringLiteral("familyCardHead"));
  auto footerLook = printout::look(7, false, QColor(0x75, 0x75, 0x75), Qt::AlignHCenter, 0.3);
  // Aligned at the top: the children's table keeps its own height beside the taller annotations.
  auto childrenAndNotes =
      pdf::row({personTable(QStringLiteral("Dzieci (imiona)"), children, 6, true, QStringLiteral("familyCardChildren")),
                annotations(cardText(family, QStringLiteral("notes")), fmtDate(family.value(QStringLiteral("visitDate"))),
                            noteLines)},
               {3, 2}, 10);
  childrenAndNotes->crossAxis = pdf::CrossAxis::Start;
  // The parish's header: its name, address and diocese over a rule.
  std::vector<pdf::BoxPtr> parish{pdf::text(cardText(family, QStringLiteral("parishName")).toUpper(),
                                            printout::look(11, true, printout::kSlate, Qt::AlignHCenter),
                                            QStringLiteral("familyCardParish"))};
  // Address and diocese are added only when they hold more than spaces, so an incomplete parish
  // record leaves no empty line in the header.
  if (const QString a = cardText(family, QStringLiteral("parishAddress")).trimmed(); !a.isEmpty())
    parish.push_back(pdf::text(a, printout::look(8, false, printout::kGrey61, Qt::AlignHCenter)));
  if (const QString d = cardText(family, QStringLiteral("diocese")).trimmed(); !d.isEmpty())
    parish.push_back(pdf::text(QStringLiteral("Diecezja ") + d, printout::look(8, false, printout::kGrey61, Qt::AlignHCenter),
                               QStringLiteral("familyCardDiocese")));
  // The rule is a frame without content whose top edge is the visible line, so it needs a height
  // of its own.
  auto rule = pdf::frame({}, 0, 1, printout::kSlate, 0, Qt::TopEdge);
  rule->height = 1;
  parish.push_back(pdf::spacer(4));
  parish.push_back(rule);
  return pdf::column({
      pdf::column(std::move(parish), 0, QStringLiteral("familyCardHeader")),
      pdf::spacer(8),
      pdf::text(QStringLiteral("KARTA PARAFIALNA"), printout::look(14, true, titleColour, Qt::AlignHCenter),
                QStringLiteral("familyCardTitle")),
      pdf::spacer(10),
      head,
      pdf::spacer(6),
      spouseBlock(QStringLiteral("żona"), wife, QStringLiteral("familyCardWife")),
      spouseBlock(QStringLiteral("mąż"), husband, QStringLiteral("familyCardHusband")),
      pdf::spacer(10),
      childrenAndNotes,
      pdf::spacer(10),
      personTable(QStringLiteral("Inni mieszkańcy"), others, 2, false, QStringLiteral("familyCardOthers")),
      pdf::spacer(8),
      pdf::text(QStringLiteral("Dokument wygenerowany w systemie Sarvel • Cyfrowa Kancelaria Parafialna • ") +
                    productWebsite(),
                footerLook, QStringLiteral("familyCardFooter")),
  });
}

}  // namespace

QColor FamilyParishCardGenerator::titleColour(const QString &hex) {
  QString digits = hex;
  digits.remove(QLatin1Char('#'));
  // Any length but six digits, such as the short form #FFF or an empty setting, falls back to
  // black. Six characters that are not hexadecimal throw instead, so a mistyped colour is
  // reported.
  if (digits.size() != 6) return Qt::black;
  bool ok = false;
  const uint rgb = digits.toUInt(&ok, 16);
  if (!ok) throw std::runtime_error("Invalid colour: " + hex.toStdString());
  // The parsed number has no alpha part, so full opacity is put in front: 1E293B becomes FF1E293B.
  return QColor::fromRgb(QRgb(0xFF000000u | rgb));
}

GeneratedDocument FamilyParishCardGenerator::generate(const QVariantMap &card, const PdfStyle &style) {
  const QColor title = titleColour(style.primaryColor);
  QVariantList couples = cardList(card.value(QStringLiteral("couples")), "couples");
  // One null entry stands in for the missing couple. cardMap turns it into an empty map, so the
  // loop below still yields one page with the family's data.
  if (couples.isEmpty()) couples << QVariant();
  const QVariantList others = cardList(card.value(QStringLiteral("otherResidents")), "otherResidents");
  std::vector<QVariantMap> coupleMaps;
  // All couples are converted before any page is built, so a malformed one stops the work at the
  // start.
  for (const QVariant &c : couples) coupleMaps.push_back(cardMap(c, "couple"));

  // The line limit is built into the boxes, so each attempt needs a new document. One limit holds
  // for all pages, which carry the same notes.
  const auto document = [&](int noteLines) {
    pdf::FixedPageDocument doc;
    doc.setTitle(QStringLiteral("Karta rodziny"));
    for (const auto &couple : coupleMaps) {
      pdf::FixedPage page;
      page.format = pdf::PageFormat::A4Portrait;
      // The page's own margin is 0 because the frame below applies the four margins of the style;
      // a margin here would be added to them.
      page.margin = 0;
      page.content = pdf::frame(buildPage(couple, card, others, title, noteLines),
                                QMarginsF(style.marginLeft, style.marginTop, style.marginRight, style.marginBottom), 0,
                                Qt::transparent);
      doc.addPage(std::move(page));
    }
    return doc;
  };
  // Notes longer than their box keep the box's height: as many lines as fit, then the mark.
  const auto fits = [](const pdf::PageModel &model) {
    for (const auto &placed : model.placed)
      if (placed.id == QLatin1String("familyCardNotesBox") && placed.rect.height() > kCardNotesBoxHeight + 0.5) return false;
    return true;
  };
  // The first attempt has no limit, so notes that fit are printed whole and without the mark.
  pdf::FixedPageDocument doc = document(0);
  if (!fits(doc.layout())) {
    // Counting down from 24 stops at the largest limit that fits, with the height of the mark
    // already included in the measurement. If even one line is too tall, the loop ends and that
    // last document is rendered.
    for (int lines = 24; lines >= 1; --lines) {
      doc = document(lines);
      if (fits(doc.layout())) break;
    }
  }
  return printout::render(doc);
}

QString familyCardGenerationErrorText(const QString &error) {
  // Only the opening words are fixed here. The error text follows unchanged, so an English message
  // thrown above would appear as it was written.
  return QStringLiteral("Błąd generowania kartoteki rodziny: ") + error;
}

}  // namespace sarvel
