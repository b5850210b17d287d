/*
 * Basic reads and writes on a dictated field map, plus the reading of a day-first date. The alias
 * rules build on present and text, so what counts as a value is decided here.
 */
#include "features/dictation/domain/dictation_parser_service.h"

namespace sarvel::dictation {

// An empty string, 0 or false counts as present; a null or invalid value is the same as a missing
// key.
bool present(const DictationFields &f, const QString &key) {
  const auto it = f.constFind(key);
  return it != f.constEnd() && it->isValid() && !it->isNull();
}

QString text(const DictationFields &f, const QString &key) {
  const auto it = f.constFind(key);
  if (it == f.constEnd() || !it->isValid() || it->isNull()) return QString();
  return it->toString();
}

void put(DictationFields &f, std::initializer_list<const char *> keys, const QVariant &value) {
  for (const char *k : keys) f.insert(QString::fromLatin1(k), value);
}

void putIfAbsent(DictationFields &f, std::initializer_list<const char *> keys, const QVariant &value) {
  for (const char *k : keys)
    if (!present(f, QString::fromLatin1(k))) f.insert(QString::fromLatin1(k), value);
}

// Expects day, month, year, separated by points, slashes or hyphens.
std::optional<QDate> parseDateCandidate(const QString &text) {
  QString t = text;
  t.replace(QLatin1Char('/'), QLatin1Char('.')).replace(QLatin1Char('-'), QLatin1Char('.'));
  const QStringList parts = t.trimmed().split(QLatin1Char('.'));
  if (parts.size() < 3) return std::nullopt;
  bool okD = false, okM = false, okY = false;
  const int day = parts[0].trimmed().toInt(&okD);
  const int month = parts[1].trimmed().toInt(&okM);
  // A time after the year is ignored.
  const int year = parts[2].trimmed().section(QLatin1Char(' '), 0, 0).toInt(&okY);
  if (!okD || !okM || !okY) return std::nullopt;
  // Out-of-range parts carry over, as calendar arithmetic does.
  const QDate base(year, 1, 1);
  if (!base.isValid()) return std::nullopt;
  // Starting from 1 January, "31.02.2024" goes one month on to 1 February, then 30 days to 2 March
  // 2024.
  return base.addMonths(month - 1).addDays(day - 1);
}

}  // namespace sarvel::dictation
