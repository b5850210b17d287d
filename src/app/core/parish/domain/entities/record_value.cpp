/*
 * Gives the texts of single field values that the records' generated toString joins into one line.
 */
#include "core/parish/domain/entities/record_value.h"

#include <QStringList>

#include "core/utils/iso8601_text.h"

namespace sarvel::record_value {

QString textOf(const QString &v) { return v; }
QString textOf(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
// An invalid date-time reads like an empty optional, as "null".
QString textOf(const QDateTime &v) { return v.isValid() ? toIso8601Text(v) : QStringLiteral("null"); }
QString textOf(const Modules &map) {
  QStringList entries;
  // QMap iterates in key order, so equal maps give equal texts, such as "{a: true, b: false}".
  for (auto it = map.cbegin(); it != map.cend(); ++it) entries << it.key() + QStringLiteral(": ") + textOf(it.value());
  return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

void addPair(QStringList &pairs, const char *name, const QString &value) {
  pairs << QString::fromLatin1(name) + QStringLiteral(": ") + value;
}

}  // namespace sarvel::record_value
