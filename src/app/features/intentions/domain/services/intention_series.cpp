/*
 * Picks the Mass time closest to an asked hour and lists the dates of an intention series; the two
 * functions share no state.
 */
#include "features/intentions/domain/services/intention_series.h"

#include <QTime>
#include <cstdlib>

namespace sarvel {

QString nearestMassTime(const QStringList &dayTimes, const QString &asked) {
  const QString hour = asked.trimmed();
  const auto minutes = [](const QString &t) {
    // Padding to five characters lets "7:30" parse as "07:30"; unreadable text becomes -1 and is
    // skipped below.
    const QTime time = QTime::fromString(t.trimmed().rightJustified(5, QLatin1Char('0')), QStringLiteral("HH:mm"));
    return time.isValid() ? time.hour() * 60 + time.minute() : -1;
  };
  const int wanted = minutes(hour);
  QString best;
  int bestDistance = 0;
  for (const QString &t : dayTimes) {
    if (t.trimmed() == hour) return hour;
    const int at = minutes(t);
    if (at < 0 || wanted < 0) continue;
    const int distance = std::abs(at - wanted);
    // With 11:00 and 09:00 offered for 10:00, both are 60 minutes away, and the last condition
    // picks 09:00 in either order.
    if (best.isEmpty() || distance < bestDistance || (distance == bestDistance && minutes(best) > at)) {
      best = t.trimmed();
      bestDistance = distance;
    }
  }
  return best.isEmpty() ? hour : best;
}

QList<QDateTime> calculateSeriesDates(const QDateTime &start, FormSeriesType type, FormFrequency frequency) {
  const int target = type == FormSeriesType::gregorian ? 30 : 7;
  const QDateTime local = start.toLocalTime();
  const QTime timeOfDay = local.time();
  QDate d = local.date();
  QList<QDateTime> out;
  while (out.size() < target) {
    const QDateTime at(d, timeOfDay, Qt::LocalTime);
    switch (frequency) {
      case FormFrequency::daily:
        out << at;
        d = d.addDays(1);
        break;
      case FormFrequency::weekdays:
        // The loop counts dates written, not days passed, so a skipped Sunday does not shorten the
        // series: seven masses from a Saturday end on the next Saturday.
        if (d.dayOfWeek() != Qt::Sunday) out << at;
        d = d.addDays(1);
        break;
      case FormFrequency::weekly:
        out << at;
        d = d.addDays(7);
        break;
    }
  }
  return out;
}

}  // namespace sarvel
