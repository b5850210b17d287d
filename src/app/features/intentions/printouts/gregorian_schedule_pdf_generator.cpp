/*
 * Lays out one A4 portrait sheet with up to thirty dated Masses and returns it as a PDF document.
 * The day entries become finished strings first, are split by position into two lists, and each
 * list becomes a bordered table. These tables, the panel naming the deceased and the orderer, the
 * canonical note and the shared header, signature and footer are stacked in one column, which is
 * framed and handed over for drawing as the last step. The shorter entry point goes through the
 * same path and keeps only the bytes. No state survives between calls.
 */
#include "features/intentions/printouts/gregorian_schedule_pdf_generator.h"

#include <QLocale>
#include <QStringList>

#include "platform/system/time_source.h"

namespace sarvel::printouts {

namespace pdf = platform::pdf;

namespace {

const QColor kTableLine(0xE2, 0xE8, 0xF0);
const QColor kHeaderFill(0xF1, 0xF5, 0xF9);
// The two Sunday colours belong together: the fill covers the whole row, while the dark tone is
// used for the date text alone.
const QColor kSundayFill(0xFF, 0xFB, 0xEB);
const QColor kSundayDate(0x92, 0x40, 0x0E);
const QColor kRule(0xE0, 0xE0, 0xE0);

// A day reduced to the texts its row shows, so the table code needs no dates or locale. The flag
// selects the row's fill, the date's colour and bold type for number and date.
struct CardRow {
  QString number, date, time;
  bool sunday = false;
};

// One cell of a day table: its right and bottom lines, and the left or top
// line where it opens the row or the table, so that no line is drawn twice.
pdf::BoxPtr dayCell(const QString &text, const pdf::TextLook &look, qreal padding, QColor fill, bool firstColumn,
                    bool firstRow, qreal width) {
  // A narrow column sets its text smaller before anything is left out.
  pdf::TextLook fitted = look;
  fitted.minPointSize = 5.5;
  // The first header cell gets all four edges. A cell in the middle of a later row gets only right
  // and bottom, because its left line is the right edge of its neighbour and its top line the
  // bottom edge of the row above.
  int sides = Qt::RightEdge | Qt::BottomEdge;
  if (firstColumn) sides |= Qt::LeftEdge;
  if (firstRow) sides |= Qt::TopEdge;
  auto cell = pdf::frame(printout::label(text, fitted), QMarginsF(padding, padding, padding, padding), 0.5, kTableLine,
                         0, sides);
  cell->fill = fill;
  // A width of 0 marks a cell without a fixed width of its own; its column's weight in daysTable
  // then governs it.
  cell->width = width;
  return cell;
}

// One table of days: "Lp.", date and weekday, hour, a tick column.
pdf::BoxPtr daysTable(const std::vector<CardRow> &rows, const QStringList &headers) {
  // The weights pair with the widths given to the cells: the outer columns have weight 0 and fixed
  // widths of 20 and 22, the middle ones have width 0 and share the rest 2.2 to 1.2. If 170 points
  // were left, the date would get 110 and the hour 60. Header and body cells must use the same
  // widths, or the columns would not line up.
  const std::vector<qreal> weights{0, 2.2, 1.2, 0};
  const auto line = [&weights](std::vector<pdf::BoxPtr> cells) {
    return pdf::row(std::move(cells), weights);
  };
  std::vector<pdf::BoxPtr> lines;
  std::vector<pdf::BoxPtr> head;
  for (int c = 0; c < 4; ++c) {
    const Qt::Alignment align = (c == 0 || c == 3) ? Qt::AlignHCenter : Qt::AlignLeft;
    head.push_back(dayCell(headers.value(c), printout::look(7, true, printout::kSlate, align, 0, 1), 2.5, kHeaderFill,
                           c == 0, true, c == 0 ? 20 : c == 3 ? 22 : 0));
  }
  // Only this row is built with firstRow set, so it carries the table's top line. With an empty
  // list the table is the header row alone, as on the right side of a series of fifteen days or
  // fewer.
  lines.push_back(line(std::move(head)));
  for (const CardRow &r : rows) {
    // An ordinary day gets a transparent fill, which lets whatever lies under the table show
    // through.
    const QColor fill = r.sunday ? kSundayFill : QColor(Qt::transparent);
    const QColor dateColour = r.sunday ? kSundayDate : printout::kSlate;
    lines.push_back(line({
        dayCell(r.number, printout::look(7, r.sunday, printout::kSlate, Qt::AlignHCenter, 0, 1), 2, fill, true, false,
                20),
        dayCell(r.date, printout::look(7, r.sunday, dateColour, Qt::AlignLeft, 0, 1), 2, fill, false, false, 0),
        dayCell(r.time, printout::look(7, false, printout::kSlate, Qt::AlignLeft, 0, 1), 2, fill, false, false, 0),
        dayCell(QStringLiteral("✓"), printout::look(7, true, printout::kGrey9E, Qt::AlignHCenter, 0, 1), 2, fill,
                false, false, 22),
    }));
  }
  return pdf::column(std::move(lines));
}

// A grey label followed by its value on one line.
pdf::BoxPtr labelled(const QString &label, qreal labelSize, const QString &value, qreal valueSize, QColor valueColour,
                     QString id) {
  auto r = pdf::row({printout::label(label, printout::look(labelSize, false, printout::kGrey61)),
                     printout::label(value, printout::look(valueSize, true, valueColour), std::move(id))},
                    {0, 1});
  // Label and value may differ in size, 9 against 10.5 for the deceased, so both are aligned at
  // the lower end of the row instead of its top.
  r->crossAxis = pdf::CrossAxis::End;
  return r;
}

}  // namespace

QByteArray GregorianSchedulePdfGenerator::generate(const QString &deceased, const QString &orderedBy,
                                                   const ParishConfiguration &parish,
                                                   const std::optional<QString> &celebrant,
                                                   const std::vector<GregorianDayEntry> &days, const QString &seriesId,
                                                   const QString &documentLanguage) {
  // Only the language is set here; the other members of the context keep their defaults.
  DocumentContext context;
  context.language = documentLanguage;
  return generateDocument(deceased, orderedBy, parish, celebrant, days, seriesId, context).bytes;
}

GeneratedDocument GregorianSchedulePdfGenerator::generateDocument(const QString &deceased, const QString &orderedBy,
                                                                  const ParishConfiguration &parish,
                                                                  const std::optional<QString> &celebrant,
                                                                  const std::vector<GregorianDayEntry> &days,
                                                                  const QString &seriesId,
                                                                  const DocumentContext &context) {
  const bool latin = context.lang() == QLatin1String("la");
  // Weekday names come from this fixed Polish locale, so they stay Polish on a Latin card and do
  // not depend on the system's settings.
  const QLocale polish(QLocale::Polish, QLocale::Poland);
  const QDateTime first = days.empty() ? platform::system::nowUtc().toLocalTime() : days.front().date.toLocalTime();
  // Without entries the period starts today and ends 2505600 seconds later, which is 29 days of
  // 86400 seconds. Both ends count, so 1 March gives 30 March, a span of thirty days.
  const QDateTime last = days.empty() ? first.addSecs(2505600) : days.back().date.toLocalTime();
  std::vector<CardRow> left, right;
  // The split follows the position in the list, not dayNumber: indexes 0 to 14 go left and 15 to
  // 29 right, so the sixteenth entry opens the right table. The caller's order is kept, which is
  // why the entries must arrive sorted by date.
  for (std::size_t i = 0; i < days.size() && i < 30; ++i) {
    const QDate d = days[i].date.toLocalTime().date();
    // The weekday is cut to the first two letters of its long name, which are distinct for all
    // seven Polish days. Sunday 7 January 2024 becomes "07.01.2024 (ni)".
    CardRow r{QString::number(days[i].dayNumber) + QLatin1Char('.'),
              d.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" (") +
                  polish.dayName(d.dayOfWeek(), QLocale::LongFormat).left(2) + QLatin1Char(')'),
              days[i].time, days[i].isSunday};
    (i < 15 ? left : right).push_back(r);
  }
  // Both titles are passed to the header builder together with the context, unlike the labels
  // below, which are chosen here.
  const QString latinTitle = QStringLiteral("Tabula Missarum Gregorianarum (30 dies)");
  const QString polishTitle = QStringLiteral("HARMONOGRAM 30 MSZY GREGORIAŃSKICH");
  const QString intentionLabel = latin ? QStringLiteral("Pro defuncto(a): ") : QStringLiteral("Intencja za: ");
  const QString ordererLabel = latin ? QStringLiteral("Offerens: ") : QStringLiteral("Zamawiający: ");
  const QStringList headers = latin ? QStringList{QStringLiteral("Lp."), QStringLiteral("Dies"), QStringLiteral("Hora"),
                                                  QStringLiteral("Act.")}
                                    : QStringList{QStringLiteral("Lp."), QStringLiteral("Data i dzień"),
                                                  QStringLiteral("Godz."), QStringLiteral("Odp.")};
  const QString note =
      latin ? QStringLiteral("Fundamentum canonicum: Declaratio de Missis Gregorianis (S. Congr. Concilii 1967), "
                             "Catechismus Catholicae Ecclesiae n. 1032 atque can. 945-958 CIC.")
            : QStringLiteral("Podstawa kanoniczna: Deklaracja Kongregacji Soboru z 24.02.1967 r. (Declaratio de missis "
                             "gregorianis), Katechizm Kościoła Katolickiego (KKK 1032) oraz Kodeks Prawa Kanonicznego "
                             "(kan. 945-958 KPK).");
  const QString role = latin ? QStringLiteral("Parochus") : QStringLiteral("Podpis duszpasterza");
  const QString period = first.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" – ") +
                         last.toString(QStringLiteral("dd.MM.yyyy"));
  // An identifier made of spaces alone counts as missing, and the header then receives no value
  // instead of an empty one.
  const QString trimmedId = seriesId.trimmed();

  std::vector<pdf::BoxPtr> leftColumn{
      labelled(intentionLabel, 9, QStringLiteral("śp. ") + deceased, 10.5, printout::kSlate, QStringLiteral("deceased")),
      pdf::spacer(3), labelled(ordererLabel, 8.5, orderedBy, 9, printout::kSlate33, QStringLiteral("orderer"))};
  std::vector<pdf::BoxPtr> rightColumn{
      printout::label(period, printout::look(9, true, printout::kSlate, Qt::AlignRight), QStringLiteral("period"))};
  // A blank name is treated like an absent one, so no "Celebrans: " label appears without a name
  // after it.
  if (celebrant && !celebrant->trimmed().isEmpty()) {
    rightColumn.push_back(pdf::spacer(2));
    rightColumn.push_back(printout::label(QStringLiteral("Celebrans: ") + celebrant->trimmed(),
                                          printout::look(8, false, printout::kGrey61, Qt::AlignRight),
                                          QStringLiteral("celebrant")));
  }
  // The columns divide the width 3 to 2, giving the names more room than the period and the
  // celebrant.
  auto information = printout::panel(
      pdf::row({pdf::column(std::move(leftColumn)), pdf::column(std::move(rightColumn))}, {3, 2}, 8),
      QMarginsF(10, 6, 10, 6), 0.8, 6, QStringLiteral("information"));

  pdf::TextLook noteLook = printout::look(6.5, false, printout::kGrey75, Qt::AlignJustify);
  noteLook.italic = true;
  auto canonical = pdf::frame(printout::label(note, noteLook, QStringLiteral("canonicalNote")), QMarginsF(6, 4, 6, 4),
                              0.5, kRule, 0, Qt::TopEdge);

  // The order of this list is the order on the page from top to bottom. The flexible space after
  // the tables separates them from the closing block of note, signature and footer.
  std::vector<pdf::BoxPtr> column{
      PrintoutHeaderStyles::buildDocumentHeader(parish, context, latinTitle, polishTitle,
                                                trimmedId.isEmpty() ? std::nullopt : std::optional(trimmedId), 48),
      pdf::spacer(8),
      information,
      pdf::spacer(8),
      pdf::row({daysTable(left, headers), daysTable(right, headers)}, {1, 1}, 10, pdf::MainAxis::Start,
               QStringLiteral("days")),
      pdf::flexSpace(),
      canonical,
      pdf::spacer(6),
      PrintoutSignatureStyles::buildSignatureSection(parish, context, context.assets.signature, &role),
      pdf::spacer(6),
      PrintoutFooterStyles::buildOfficialSarvelFooter(parish, context.language),
  };
  auto framed = PrintoutFrameStyles::buildCertificateFrame(pdf::column(std::move(column)));
  // The sheet's title is the Polish one in both languages; only the visible texts change with the
  // language.
  return printout::singleSheet(polishTitle, pdf::PageFormat::A4Portrait, 16, context.assets.watermark, 340, 0.05,
                               framed);
}

}  // namespace sarvel::printouts
