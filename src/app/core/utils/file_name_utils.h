#pragma once

// Readable export file names with the parish and the date.

#include <QDateTime>
#include <QString>

namespace sarvel {

class FileNameUtils {
 public:
  // Lower-case ASCII slug: letters with diacritics keep their base letter ("ł" is "l"), other
  // characters but digits, "_" and "-" disappear, white space runs become "_".
  static QString safeSlug(const QString &text);
  // base, "_" and the slug of hint (when not empty), "_yyyyMMdd-HHmm" in local time, ".csv".
  static QString csvSuggestedName(const QString &base, const QString &hint);
  static QString csvSuggestedName(const QString &base, const QString &hint, const QDateTime &localTime);
};

}  // namespace sarvel
