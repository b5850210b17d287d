#pragma once

// Text as a search compares it, for the database's search function and for
// the words looked for alike.

#include <QString>
#include <QStringList>

namespace sarvel::platform::sql {

// Lower-cased with its accents dropped: "Wójcik" and "WOJCIK" are both
// "wojcik"; "ł", which has no decomposition, is "l".
QString foldForSearch(const QString &text);

// The folded words of a search text, each of which must occur.
QStringList searchWords(const QString &text);

// The SQL function that folds a column the same way: search_fold(text).
inline constexpr char kSearchFoldFunction[] = "search_fold";

}  // namespace sarvel::platform::sql
