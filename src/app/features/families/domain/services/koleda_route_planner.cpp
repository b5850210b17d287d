/*
 * Orders a street's stops by house number, builds the day's plan with its time estimate and
 * announcement around them, and writes the plan out as CSV. generateDayPlan sorts through
 * optimizeRoute; routeCsvText takes the stops as the plan holds them and numbers them in that
 * order. Statuses have two sets of texts, Polish ones for the reader and value names that
 * fromValueName can read back.
 */
#include "features/families/domain/services/koleda_route_planner.h"

#include <QRegularExpression>
#include <algorithm>

#include "core/utils/csv_codec.h"
#include "core/utils/csv_sanitizer.h"

namespace sarvel {

namespace {

// Stands in for a house number without leading digits. Being larger than the usual numbers, it
// puts such stops last when ascending and first when descending; being odd, it puts them at the
// end of the odd group in oddsThenEvens.
constexpr int kKoledaNoNumber = 999999;

// Wraps into one day in both directions: 1470 minutes gives 30 and reads "00:30", while -30 gives
// 1410 and reads "23:30".
QString koledaClock(int minutesOfDay) {
  const int m = ((minutesOfDay % 1440) + 1440) % 1440;
  return QStringLiteral("%1:%2").arg(m / 60, 2, 10, QLatin1Char('0')).arg(m % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

int KoledaStop::numericHouseNumber() const {
  static const QRegularExpression leading(QStringLiteral("^\\d+"));
  const auto m = leading.match(houseNumber.trimmed());
  if (!m.hasMatch()) return kKoledaNoNumber;
  bool ok = false;
  // "12A" and "12/3" both give 12; a run of digits too long for an int fails the conversion and
  // counts as having no number.
  const int n = m.captured(0).toInt(&ok);
  return ok ? n : kKoledaNoNumber;
}

QString KoledaVisitStatusTexts::displayText(KoledaVisitStatus s) {
  switch (s) {
    case KoledaVisitStatus::pending:
      return QStringLiteral("Oczekuje");
    case KoledaVisitStatus::accepted:
      return QStringLiteral("Przyjęto kolędę");
    case KoledaVisitStatus::notPresent:
      return QStringLiteral("Nieobecni");
    case KoledaVisitStatus::declined:
      return QStringLiteral("Odmowa");
    case KoledaVisitStatus::rescheduled:
      return QStringLiteral("Przełożona");
  }
  return {};
}

QString KoledaVisitStatusTexts::valueName(KoledaVisitStatus s) {
  switch (s) {
    case KoledaVisitStatus::pending:
      return QStringLiteral("pending");
    case KoledaVisitStatus::accepted:
      return QStringLiteral("accepted");
    case KoledaVisitStatus::notPresent:
      return QStringLiteral("notPresent");
    case KoledaVisitStatus::declined:
      return QStringLiteral("declined");
    case KoledaVisitStatus::rescheduled:
      return QStringLiteral("rescheduled");
  }
  return {};
}

// Compares against valueName, so each name is spelled in one place. A new status has to join this
// list too, or its name would read back as pending.
KoledaVisitStatus KoledaVisitStatusTexts::fromValueName(const QString &name) {
  for (auto s : {KoledaVisitStatus::pending, KoledaVisitStatus::accepted, KoledaVisitStatus::notPresent,
                 KoledaVisitStatus::declined, KoledaVisitStatus::rescheduled})
    if (valueName(s) == name) return s;
  return KoledaVisitStatus::pending;
}

std::vector<KoledaStop> KoledaRoutePlannerService::optimizeRoute(std::vector<KoledaStop> stops,
                                                                 KoledaStreetStrategy strategy) {
  // The positions are sorted, not the stops: each stop is copied once, into its place.
  std::vector<int> numbers;
  // The numbers are read once up front, as numericHouseNumber runs a regular expression that the
  // sort would otherwise repeat at each comparison.
  numbers.reserve(stops.size());
  for (const auto &s : stops) numbers.push_back(s.numericHouseNumber());
  std::vector<std::size_t> order(stops.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto before = [&](std::size_t a, std::size_t b) {
    const int x = numbers[a], y = numbers[b];
    switch (strategy) {
      case KoledaStreetStrategy::ascending:
        // Equal numbers fall back to the text, so "12" comes before "12A".
        return x != y ? x < y : stops[a].houseNumber < stops[b].houseNumber;
      case KoledaStreetStrategy::descending:
        return x != y ? x > y : stops[a].houseNumber > stops[b].houseNumber;
      case KoledaStreetStrategy::oddsThenEvens:
        // Odd numbers go first, then even: 1, 2, 3, 4 becomes 1, 3, 2, 4. Equal numbers count as
        // ties and keep their given order through the stable sort.
        if ((x % 2 == 0) != (y % 2 == 0)) return x % 2 != 0;
        return x < y;
    }
    return false;
  };
  std::stable_sort(order.begin(), order.end(), before);
  std::vector<KoledaStop> out;
  out.reserve(stops.size());
  for (const std::size_t i : order) out.push_back(stops[i]);
  return out;
}

QString KoledaRoutePlannerService::weekdayName(const QDate &date) {
  static const char *const names[] = {"Poniedziałek", "Wtorek", "Środa", "Czwartek", "Piątek", "Sobota", "Niedziela"};
  // dayOfWeek() runs from 1 for Monday to 7 for Sunday, hence the minus one; the date has to be
  // valid.
  return QString::fromUtf8(names[date.dayOfWeek() - 1]);
}

KoledaDayPlan KoledaRoutePlannerService::generateDayPlan(const QDateTime &date, int minutesPerFamily,
                                                         const QString &priestName, int startHour, int startMinute,
                                                         const std::vector<KoledaStop> &stops,
                                                         KoledaStreetStrategy strategy, const QString &streetName) {
  KoledaDayPlan plan;
  plan.date = date;
  plan.streetName = streetName;
  plan.priestName = priestName;
  plan.stops = optimizeRoute(stops, strategy);
  // Twelve stops of 15 minutes make 180; from 16:30, which is minute 990, the announcement ends at
  // minute 1170, "19:30".
  plan.estimatedMinutes = int(plan.stops.size()) * minutesPerFamily;
  const int start = startHour * 60 + startMinute;
  const QDate day = date.date();
  // The ends are the first and last stops of the sorted route, not the lowest and highest numbers:
  // houses 2 and 8 descending read "od nr 8 do nr 2".
  const QString range = plan.stops.empty() ? QString()
                                           : QStringLiteral("od nr ") + plan.stops.front().houseNumber +
                                                 QStringLiteral(" do nr ") + plan.stops.back().houseNumber;
  plan.announcementText = weekdayName(day) + QStringLiteral(" (") + QString::number(day.day()) + QLatin1Char('.') +
                          QStringLiteral("%1").arg(day.month(), 2, 10, QLatin1Char('0')) + QStringLiteral(") od godz. ") +
                          koledaClock(start) + QStringLiteral(" do ok. ") + koledaClock(start + plan.estimatedMinutes) +
                          QStringLiteral(": ul. ") + streetName + QLatin1Char(' ') + range + QStringLiteral(" (") +
                          priestName + QStringLiteral(").");
  return plan;
}

QString KoledaRoutePlannerService::routeCsvText(const KoledaDayPlan &plan, const QString &portal) {
  // The head lines are plain text; the table goes through the CSV writer
  // with the formula guard, so a household's label or note never runs as a
  // formula in a spreadsheet and a ";" in it stays inside its cell.
  QString out;
  out += QStringLiteral("Plan Wizyty Duszpasterskiej (Kolęda) Sarvel\n");
  out += QStringLiteral("Data: ") + plan.date.date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\n');
  out += QStringLiteral("Ulica: ") + CsvSanitizer::guardText(plan.streetName) + QLatin1Char('\n');
  out += QStringLiteral("Duszpasterz: ") + CsvSanitizer::guardText(plan.priestName) + QLatin1Char('\n');
  out += QStringLiteral("Szacowany czas trwania: ") + QString::number(plan.estimatedMinutes) + QStringLiteral(" minut\n");
  out += QStringLiteral("Ogłoszenie: ") + plan.announcementText + QLatin1Char('\n');
  out += QStringLiteral("Portal: ") + portal + QLatin1Char('\n');
  out += QLatin1Char('\n');
  QList<QVariantList> rows;
  // The headings stand in the order of the cells added for each stop below; a new column needs
  // both.
  rows << QVariantList{QStringLiteral("Lp"), QStringLiteral("Numer domu"), QStringLiteral("Lokal"), QStringLiteral("Rodzina"),
                       QStringLiteral("Status"), QStringLiteral("Notatka duszpasterska"), QStringLiteral("ID Kartoteki")};
  int position = 0;
  for (const auto &s : plan.stops)
    rows << QVariantList{QString::number(++position), s.houseNumber, s.apartmentNumber.value_or(QString()),
                         s.familyLabel, KoledaVisitStatusTexts::displayText(s.status), s.note.value_or(QString()),
                         s.familyId};
  QString table = CsvSanitizer::toCsv(rows, QLatin1Char(';'));
  // One line feed after each line, as the head lines.
  table.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (!table.endsWith(QLatin1Char('\n'))) table += QLatin1Char('\n');
  return out + table;
}

QString KoledaRoutePlannerService::routeCsvFileName(const KoledaDayPlan &plan) {
  QString street = plan.streetName;
  street.replace(QLatin1Char(' '), QLatin1Char('_'));
  // Spaces become underscores and no extension is added: "Długa Nowa" gives "koleda_Długa_Nowa_"
  // and the eight digits of the plan's day.
  return QStringLiteral("koleda_") + street + QLatin1Char('_') + plan.date.date().toString(QStringLiteral("yyyyMMdd"));
}

}  // namespace sarvel
