/*
 * Builds export file names from a base, an optional slug and a local time: "chrzty" with the hint
 * "Św. Jan" at 09:30 on 1 May 2024 gives "chrzty_sw_jan_20240501-0930.csv".
 */
#include "core/utils/file_name_utils.h"

#include <QRegularExpression>

#include "platform/system/time_source.h"

namespace sarvel {

QString FileNameUtils::safeSlug(const QString &text) {
  // Trimmed first, or white space at the ends would turn into "_".
  const QString lower = text.trimmed().toLower();
  if (lower.isEmpty()) return {};
  // Letters with marks keep their base letter ("Wójcik" is "wojcik", not "wjcik");
  // "ł" has no decomposition of its own.
  const QString decomposed = lower.normalized(QString::NormalizationForm_KD);
  QString kept;
  // After decomposition a mark is a character of its own that passes none of these tests, so it
  // drops out and its letter stays.
  for (const QChar c : decomposed) {
    const auto u = c.unicode();
    if ((u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || c.isSpace() || u == '_' || u == '-') kept += c;
    else if (u == u'ł') kept += QLatin1Char('l');
    else if (u == u'ß') kept += QStringLiteral("ss");
  }
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  kept.replace(spaces, QStringLiteral("_"));
  return kept;
}

QString FileNameUtils::csvSuggestedName(const QString &base, const QString &hint, const QDateTime &localTime) {
  QString name = base;
  const QString slug = safeSlug(hint);
  // A hint of nothing but punctuation such as "..." has an empty slug and adds no second "_".
  if (!slug.isEmpty()) name += QLatin1Char('_') + slug;
  name += QLatin1Char('_') + localTime.toString(QStringLiteral("yyyyMMdd-HHmm")) + QStringLiteral(".csv");
  return name;
}

QString FileNameUtils::csvSuggestedName(const QString &base, const QString &hint) {
  return csvSuggestedName(base, hint, platform::system::nowUtc().toLocalTime());
}

}  // namespace sarvel
