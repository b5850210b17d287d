#include "features/intentions/domain/services/intention_series.h"

namespace sarvel {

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
