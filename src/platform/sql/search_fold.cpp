/*
 * Folds text for comparison by lower-casing it, decomposing it and dropping the marks, and splits
 * search text into words folded the same way.
 */
#include "platform/sql/search_fold.h"

namespace sarvel::platform::sql {

QString foldForSearch(const QString &text) {
  bool plain = true;
  for (const QChar c : text)
    if (c.unicode() >= 0x80 || (c >= u'A' && c <= u'Z')) {
      plain = false;
      break;
    }
  // Text of ASCII without capitals folds to itself, so it skips the costly steps.
  if (plain) return text;
  // Decomposing turns "ó" into "o" and a combining accent, which the loop then drops.
  const QString decomposed = text.toLower().normalized(QString::NormalizationForm_D);
  QString out;
  out.reserve(decomposed.size());
  for (const QChar c : decomposed) {
    const auto category = c.category();
    if (category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
        category == QChar::Mark_Enclosing)
      continue;
    out += c == u'\u0142' ? QChar(u'l') : c;
  }
  return out;
}

QStringList searchWords(const QString &text) {
  // A blank text gives an empty list.
  return foldForSearch(text.simplified()).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace sarvel::platform::sql
