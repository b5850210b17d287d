#pragma once

// The proposal of the next act number of a register: the next free number of
// the current year, a slash and the year ("11/2025").

#include <QString>
#include <QStringList>

namespace sarvel {

class SacramentNumberUtils {
 public:
  // The largest N among the texts "N/<year>" (white space around N and one
  // sign allowed), 0 when none counts; negative values never raise it.
  static qint64 findMaxNumberForYear(const QStringList &actNumbers, int year);
  // The largest number of the current local year plus one, "/" and the year.
  static QString suggestNextNumber(const QStringList &actNumbers);
};

}  // namespace sarvel
