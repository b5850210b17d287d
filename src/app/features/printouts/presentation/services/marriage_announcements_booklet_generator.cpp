/*
 * Lays out the banns booklet as a list of blocks: a centred title with the period and the number
 * of couples, a card for each marriage, and a closing line for place, date and signature. The date
 * rules sit apart from the layout: bannsPlanned decides whether the dates are recorded or
 * computed, bannsDates follows that decision, and generate asks again to know whether the footnote
 * is due. booklet::render then turns the blocks and the page header into the PDF bytes. Nothing is
 * kept between calls.
 */
#include "features/printouts/presentation/services/marriage_announcements_booklet_generator.h"

#include "core/parish/domain/entities/parish_configuration.h"
#include "features/printouts/presentation/services/booklet_frame.h"
#include "features/printouts/presentation/utils/printout_i18n.h"
#include "features/printouts/presentation/utils/printout_standards.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

namespace pdf = platform::pdf;
using namespace booklet;

// An invalid date becomes a dash rather than an empty text, so a label in front of it never stands
// alone. The day is taken as the value holds it, without conversion to local time.
QString bannsDate(const QDateTime &d) { return d.isValid() ? d.date().toString(QStringLiteral("dd.MM.yyyy")) : QStringLiteral("—"); }

// One half of a card's couple row: the label and the bold name on one line, the birthplace beneath
// it.
pdf::BoxPtr bannsSpouse(const QString &label, const QString &name, const std::optional<QString> &place) {
  pdf::BoxPtr line = pdf::row({pdf::text(label, printout::look(8.5, false, kGrey61)),
                               pdf::text(name, printout::look(9, true, kDarkSlate))},
                              {0, 1});
  // Label and name differ in size (8.5 and 9), so they are aligned at their lower edge instead of
  // at the top.
  line->crossAxis = pdf::CrossAxis::End;
  std::vector<pdf::BoxPtr> lines{line};
  // An absent or blank birthplace drops the whole line, so no label is left without a value.
  if (place && !place->trimmed().isEmpty())
    lines.push_back(pdf::text(QStringLiteral("Miejsce urodzenia: ") + *place, printout::look(8, false, kGrey75)));
  return pdf::column(std::move(lines), 0, {}, pdf::CrossAxis::Start);
}

}  // namespace

// Joining before trimming means one missing part leaves no stray blank: an empty first name with
// "Nowak" gives "Nowak". Blanks inside a name are left as they are.
QString MarriageAnnouncementsBookletGenerator::spouseName(const QString &first, const QString &last) {
  const QString name = (first + QLatin1Char(' ') + last).trimmed();
  return name.isEmpty() ? QStringLiteral("—") : name;
}

// A single recorded date is enough to make this false; the missing ones are then shown as dashes,
// not computed. Without a valid wedding date there is nothing to count back from, so the result is
// false as well.
bool MarriageAnnouncementsBookletGenerator::bannsPlanned(const Marriage &m) {
  return (!m.bannsPublishedDates || m.bannsPublishedDates->isEmpty()) && m.marriageDate.isValid();
}

// The list has exactly three entries on both paths, and generate indexes 0 to 2 without checking
// the size. Keep that count when changing either branch.
QStringList MarriageAnnouncementsBookletGenerator::bannsDates(const Marriage &m) {
  QStringList out;
  if (bannsPlanned(m)) {
    // The last Sunday before the wedding day and the two before it.
    const QDate wedding = m.marriageDate.toLocalTime().date();
    // Qt numbers Monday 1 to Sunday 7, so the remainder by 7 is the number of days back to the
    // previous Sunday, and 0 means the wedding is itself on a Sunday, which must not count.
    // Saturday 15.06.2024 goes back 6 days and Sunday 16.06.2024 goes back 7, both to 09.06.2024.
    const QDate lastSunday = wedding.addDays(-(wedding.dayOfWeek() % 7 == 0 ? 7 : wedding.dayOfWeek() % 7));
    // Counting down from 2 puts the earliest Sunday first: for 09.06.2024 the list is 26.05.2024*,
    // 02.06.2024*, 09.06.2024*.
    for (int i = 2; i >= 0; --i) out << lastSunday.addDays(-7 * i).toString(QStringLiteral("dd.MM.yyyy")) + QLatin1Char('*');
    return out;
  }
  // Reached with recorded dates, or with neither dates nor a valid wedding day, which yields three
  // dashes. A fourth or later recorded date is not printed.
  for (int i = 0; i < 3; ++i) {
    if (m.bannsPublishedDates && i < m.bannsPublishedDates->size()) out << bannsDate(m.bannsPublishedDates->at(i));
    else out << QStringLiteral("—");
  }
  return out;
}

QByteArray MarriageAnnouncementsBookletGenerator::generate(const std::vector<Marriage> &marriages,
                                                           const ParishConfiguration &configuration,
                                                           const QString &periodLabel) {
  std::vector<pdf::BoxPtr> parish{pdf::text(configuration.name().toUpper(), printout::look(10.5, true, kDarkSlate))};
  // The city decides whether the address line appears at all; without one the parish name stands
  // alone.
  const bool hasCity = configuration.addressCity() && !configuration.addressCity()->isEmpty();
  if (hasCity)
    parish.push_back(pdf::text(PrintoutFormatter::formatParishAddress(configuration), printout::look(8, false, kGrey61)));
  // The horizontal rule is a borderless frame around a spacer of height 1; it is the fill that
  // makes it visible.
  pdf::BoxPtr rule = pdf::frame(pdf::spacer(1), 0, 0, Qt::transparent);
  rule->fill = kDarkSlate;
  pdf::BoxPtr top = pdf::row({pdf::column(std::move(parish), 0, {}, pdf::CrossAxis::Start),
                              pdf::text(QStringLiteral("ZESTAWIENIE KANCELARYJNE"), printout::look(8.5, true, kGrey75))},
                             {}, 0, pdf::MainAxis::SpaceBetween);
  top->crossAxis = pdf::CrossAxis::Center;
  const pdf::BoxPtr header = pdf::column({top, pdf::spacer(4), rule, pdf::spacer(8)});

  std::vector<BookletBlock> body;
  body.push_back({pdf::column({pdf::text(QStringLiteral("ZESTAWIENIE ZAPOWIEDZI PRZEDŚLUBNYCH"),
                                         printout::look(15, true, kDarkSlate, Qt::AlignHCenter, 0.8)),
                               pdf::spacer(2),
                               pdf::text(QStringLiteral("Banna Matrimonialia"), italic(9, kGrey75, Qt::AlignHCenter)),
                               pdf::spacer(4),
                               pdf::text(QStringLiteral("Okres: ") + periodLabel +
                                             QStringLiteral(" · Liczba par narzeczonych: ") +
                                             QString::number(marriages.size()),
                                         italic(9.5, kSlate, Qt::AlignHCenter)),
                               pdf::spacer(12)}),
                  false});
  // An empty period still produces a complete booklet, with a count of 0, this notice and the
  // signature line.
  if (marriages.empty())
    body.push_back(
        {emptyNotice(QStringLiteral("Brak zarejestrowanych zapowiedzi przedślubnych w wybranym okresie.")), false});
  int position = 0;
  for (const Marriage &m : marriages) {
    ++position;
    const QStringList dates = bannsDates(m);
    // Relies on bannsDates returning three texts, whether dates, starred dates or dashes.
    pdf::BoxPtr strip = pdf::frame(
        pdf::row({pdf::text(QStringLiteral("Zapowiedź I (Bannum I): ") + dates[0], printout::look(8)),
                  pdf::text(QStringLiteral("Zapowiedź II (Bannum II): ") + dates[1], printout::look(8)),
                  pdf::text(QStringLiteral("Zapowiedź III (Bannum III): ") + dates[2], printout::look(8))},
                 {}, 0, pdf::MainAxis::SpaceBetween),
        QMarginsF(6, 3, 6, 3), 0, Qt::transparent, 3);
    // The fill must be set before the footnote is added, because strip is then reassigned to a
    // column that wraps this frame.
    strip->fill = Qt::white;
    // Uses the same test as bannsDates, so the footnote appears exactly when the dates carry the
    // asterisk it explains.
    if (bannsPlanned(m))
      strip = pdf::column({strip, pdf::spacer(2),
                           pdf::text(QStringLiteral("* Niedziele przed ślubem, w które zapowiedzi należy ogłosić; dat "
                                                    "ogłoszenia nie odnotowano w księdze."),
                                     italic(7, kGrey75, Qt::AlignLeft))});
    pdf::BoxPtr card = pdf::frame(
        pdf::column({pdf::row({pdf::text(QStringLiteral("Pozycja ") + QString::number(position) +
                                             QStringLiteral(". NARZECZENI (Sponsi):"),
                                         printout::look(9.5, true, kDarkSlate)),
                               pdf::text(QStringLiteral("Data ślubu: ") + bannsDate(m.marriageDate),
                                         printout::look(9, true, kDarkerSlate))},
                              {}, 0, pdf::MainAxis::SpaceBetween),
                     pdf::spacer(4),
                     pdf::row({bannsSpouse(QStringLiteral("Narzeczony (Sponsus): "),
                                           spouseName(m.husbandFirstName, m.husbandLastName), m.husbandBirthPlace),
                               bannsSpouse(QStringLiteral("Narzeczona (Sponsa): "),
                                           spouseName(m.wifeFirstName, m.wifeLastName), m.wifeBirthPlace)},
                              {1, 1}),
                     pdf::spacer(5), strip}),
        8, 0.6, kPaleBorder, 5);
    card->fill = kPaleFill;
    // The gap of 8 belongs to the card's own block and is left out for the first card, which
    // already follows the title's spacer.
    body.push_back({pdf::column({position > 1 ? pdf::spacer(8) : pdf::spacer(0), card}), false});
  }
  // The clock is read in UTC and converted before the day is taken; at 23:30 UTC a place two hours
  // ahead is already on the next day.
  const QString today = platform::system::nowUtc().toLocalTime().date().toString(QStringLiteral("dd.MM.yyyy"));
  // An empty frame with just its bottom edge drawn serves as the line to sign on; the width has to
  // be set because there is no content to give it one.
  pdf::BoxPtr line = pdf::frame(pdf::spacer(0), 0, 0.6, kGrey75, 0, int(Qt::BottomEdge));
  line->width = 140;
  pdf::BoxPtr signature = pdf::row(
      {pdf::column({pdf::text(configuration.addressCity().value_or(QString()) + QStringLiteral(", dn. ") + today +
                                  QStringLiteral(" r."),
                              printout::look(8.5)),
                    pdf::spacer(2), pdf::text(QStringLiteral("Miejscowość i data"), printout::look(7, false, kGrey75))},
                   0, {}, pdf::CrossAxis::Start),
       pdf::column({line, pdf::spacer(2),
                    pdf::text(QStringLiteral("Podpis duszpasterza"), printout::look(7, false, kGrey75))},
                   0, {}, pdf::CrossAxis::Center)},
      {}, 0, pdf::MainAxis::SpaceBetween);
  signature->crossAxis = pdf::CrossAxis::End;
  body.push_back({pdf::column({pdf::spacer(16), signature}), false});
  return booklet::render(QStringLiteral("Zapowiedzi przedślubne"), 28, header, 44, body).bytes;
}

}  // namespace sarvel
