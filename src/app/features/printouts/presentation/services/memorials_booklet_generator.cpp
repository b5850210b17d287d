/*
 * Lays out the book of prayers for the dead as a list of blocks for booklet::render. group first
 * gathers the entries under their headings; generate then writes a title with a prayer, and for
 * each group a bar, a table header and one numbered row per entry, followed by the closing date
 * line. Header and entry rows both come from memorialRow, which keeps the columns aligned although
 * each row is a block of its own.
 */
#include "features/printouts/presentation/services/memorials_booklet_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/services/booklet_frame.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;
using namespace booklet;

// A bordered table cell. The width stays 0 for the text columns, whose size comes from the row's
// weights.
pdf::BoxPtr memorialCell(pdf::BoxPtr content, QMarginsF padding, qreal width = 0) {
  pdf::BoxPtr cell = pdf::frame(std::move(content), padding, 0.5, kGrid);
  cell->width = width;
  return cell;
}

// The padding applies to the two text cells; the number cell has its own, smaller one because it
// is just 20 wide. Its weight of 0 keeps it out of the sharing, and the remaining width is split 3
// to 1.8. Without a fill the cells keep the frame's default.
pdf::BoxPtr memorialRow(pdf::BoxPtr number, pdf::BoxPtr text, pdf::BoxPtr orderer, QMarginsF padding,
                        std::optional<QColor> fill = std::nullopt) {
  pdf::BoxPtr first = memorialCell(std::move(number), QMarginsF(2, 2.5, 2, 2.5), 20);
  pdf::BoxPtr second = memorialCell(std::move(text), padding);
  pdf::BoxPtr third = memorialCell(std::move(orderer), padding);
  if (fill) first->fill = second->fill = third->fill = *fill;
  return pdf::row({first, second, third}, {0, 3, 1.8});
}

}  // namespace

// Groups appear in the order in which their heading first occurs, and entries keep their order
// within a group. Headings A, B, A give A with the first and third entry, then B with the second;
// the input need not be sorted. Headings must match exactly, so a difference in case or blanks
// starts another group.
std::vector<MemorialGroup> MemorialsBookletGenerator::group(const std::vector<MemorialEntry> &entries) {
  std::vector<MemorialGroup> groups;
  for (const MemorialEntry &e : entries) {
    auto it = std::find_if(groups.begin(), groups.end(), [&](const MemorialGroup &g) { return g.heading == e.group; });
    if (it == groups.end()) {
      groups.push_back({e.group, {}});
      // push_back may move the vector's storage and invalidate the old iterator, so it is taken
      // again from the end, where the new group is.
      it = std::prev(groups.end());
    }
    it->entries.push_back(e);
  }
  return groups;
}

QByteArray MemorialsBookletGenerator::generate(const std::vector<MemorialEntry> &entries,
                                               const ParishConfiguration &configuration) {
  const pdf::BoxPtr header = pdf::column(
      {pdf::row({pdf::text(configuration.name().toUpper(), printout::look(10, true, kDarkSlate)),
                 pdf::text(QStringLiteral("KSIĘGA WYPOMINKOWA"), printout::look(8.5, true, kGrey75))},
                {}, 0, pdf::MainAxis::SpaceBetween),
       pdf::spacer(3), pdf::frame(pdf::spacer(0.8), 0, 0, Qt::transparent), pdf::spacer(6)});
  // Colours the thin rule, which is the third child after the title row and a spacer. Adding a box
  // in front of it means changing this index.
  header->children[2]->fill = kDarkSlate;

  std::vector<BookletBlock> body;
  pdf::BoxPtr prayer = pdf::frame(
      pdf::text(QStringLiteral("„Wieczny odpoczynek racz im dać, Panie, a światłość wiekuista niechaj im świeci. "
                               "Niech odpoczywają w pokoju wiecznym. Amen.”"),
                italic(8.5, kDarkSlate, Qt::AlignHCenter)),
      QMarginsF(14, 6, 14, 6), 0.6, kPaleBorder, 5);
  // Set after the frame is made but before the box is put into the title block.
  prayer->fill = kPaleFill;
  body.push_back({pdf::column({pdf::text(QStringLiteral("KSIĘGA WYPOMINKOWA"),
                                         printout::look(15, true, kDarkSlate, Qt::AlignHCenter, 0.8)),
                               pdf::spacer(2),
                               pdf::text(QStringLiteral("Wypominki za zmarłych"), italic(9.5, kGrey75, Qt::AlignHCenter)),
                               pdf::spacer(2),
                               pdf::text(QStringLiteral("Modlitwa za zmarłych polecanych w wypominkach rocznych i "
                                                        "oktawalnych"),
                                         italic(9.5, kGrey61, Qt::AlignHCenter)),
                               pdf::spacer(8), prayer, pdf::spacer(10)}),
                  false});
  const std::vector<MemorialGroup> groups = group(entries);
  // With no entries there are no groups; the title, this notice and the closing line still make a
  // complete document.
  if (groups.empty())
    body.push_back({emptyNotice(QStringLiteral("Brak zapisanych intencji wypominkowych w kartotece.")), false});
  // group creates a group only together with an entry, so the heading block, which is marked to
  // stay with what follows, always has a row after it.
  for (const MemorialGroup &g : groups) {
    pdf::BoxPtr bar = pdf::frame(
        pdf::row({pdf::text(g.heading.toUpper(), printout::look(9, true, kDarkSlate)),
                  pdf::text(QStringLiteral("Wpisów: ") + QString::number(g.entries.size()),
                            printout::look(7.5, false, kGrey61))},
                 {}, 0, pdf::MainAxis::SpaceBetween),
        QMarginsF(6, 3, 6, 3), 0, Qt::transparent);
    bar->fill = kGroupFill;
    // A filled strip 3 wide to the left of the bar; the weights 0 and 1 leave the rest of the
    // width to the bar.
    pdf::BoxPtr edge = pdf::frame(pdf::spacer(0), 0, 0, Qt::transparent);
    edge->width = 3;
    edge->fill = kDarkSlate;
    const pdf::TextLook head = printout::look(7.5, true, kDarkSlate);
    // A copy, so that centring the number column's heading leaves the other two headings as they
    // are.
    pdf::TextLook headCentred = head;
    headCentred.align = Qt::AlignHCenter;
    // The bar, the table's header row and the first entry stay together.
    body.push_back({pdf::column({pdf::spacer(6), pdf::row({edge, bar}, {0, 1}), pdf::spacer(4),
                                 memorialRow(pdf::text(QStringLiteral("Lp."), headCentred),
                                             pdf::text(QStringLiteral("Wypominani Zmarli"), head),
                                             pdf::text(QStringLiteral("Ofiarodawcy (Rodzina)"), head),
                                             QMarginsF(2.5, 2.5, 2.5, 2.5), kPaleFill)}),
                    true});
    // Numbering starts again at 1 in each group, so the last number agrees with the count shown in
    // the bar.
    int position = 0;
    for (const MemorialEntry &e : g.entries) {
      // One block per entry, not tied to the next, which lets a long group continue on another
      // page.
      body.push_back({memorialRow(pdf::text(QString::number(++position) + QLatin1Char('.'),
                                            printout::look(7.5, true, Qt::black, Qt::AlignHCenter)),
                                  pdf::text(e.memorialText, printout::look(8)),
                                  pdf::text(e.orderedBy, printout::look(7.5, true)), QMarginsF(4, 2.5, 4, 2.5)),
                      false});
    }
    // The gap after a group is a separate block, so it does not depend on which entry comes last.
    body.push_back({pdf::spacer(5), false});
  }
  // The day is taken after conversion to local time, since around midnight the UTC date can differ
  // from the one in the parish office.
  const QString today = platform::system::nowUtc().toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  body.push_back({pdf::column({pdf::spacer(12),
                               pdf::row({pdf::text(QStringLiteral("Data sporządzenia: ") + today, italic(7.5, kGrey61)),
                                         pdf::text(QStringLiteral("Zatwierdzono w kancelarii parafialnej"),
                                                   printout::look(7.5, true, kDarkSlate))},
                                        {}, 0, pdf::MainAxis::SpaceBetween)}),
                  false});
  return booklet::render(QStringLiteral("Księga wypominkowa"), 26, header, 32, body).bytes;
}

}  // namespace sarvel
