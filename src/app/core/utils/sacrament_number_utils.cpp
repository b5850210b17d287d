#include "core/utils/sacrament_number_utils.h"

#include <limits>
#include <optional>

#include "platform/system/time_source.h"

namespace sarvel {

namespace {

// A whole decimal number with white space around it and at most one sign;
// nothing when the text is anything else or does not fit in 64 bits.
std::optional<qint64> readWholeNumber(QStringView text) {
  text = text.trimmed();
  bool negative = false;
  if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
    negative = text.front() == u'-';
    text = text.mid(1);
  }
  if (text.isEmpty()) return std::nullopt;
  // The magnitude of the most negative value is one more than the largest positive one.
  const quint64 limit = quint64(std::numeric_limits<qint64>::max()) + (negative ? 1 : 0);
  quint64 value = 0;
  for (QChar c : text) {
    if (c.unicode() < '0' || c.unicode() > '9') return std::nullopt;
    const quint64 d = c.unicode() - '0';
    if (value > (limit - d) / 10) return std::nullopt;
    value = value * 10 + d;
  }
  if (negative) return value == 0 ? 0 : -qint64(value - 1) - 1;
  return qint64(value);
}

}  // namespace

qint64 SacramentNumberUtils::findMaxNumberForYear(const QStringList &actNumbers, int year) {
  const QString suffix = QLatin1Char('/') + QString::number(year);
  qint64 max = 0;
  for (const QString &act : actNumbers) {
    if (act.size() < suffix.size() || !act.endsWith(suffix)) continue;
    const auto value = readWholeNumber(QStringView(act).first(act.size() - suffix.size()));
    if (value && *value > max) max = *value;
  }
  return max;
}

QString SacramentNumberUtils::suggestNextNumber(const QStringList &actNumbers) {
  const int year = platform::system::nowUtc().toLocalTime().date().year();
  // Unsigned, so that the largest 64-bit number still has a successor.
  const quint64 next = quint64(findMaxNumberForYear(actNumbers, year)) + 1;
  return QString::number(next) + QLatin1Char('/') + QString::number(year);
}

}  // namespace sarvel
