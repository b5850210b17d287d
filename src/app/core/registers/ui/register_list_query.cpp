/*
 * Sorts compact list entries in descending order by year, number, date and act text, the later
 * ones read only on a tie.
 */
#include "core/registers/ui/register_list_query.h"

#include <algorithm>

namespace sarvel::registers {

int RegisterListQuery::compareEntries(const SortEntry &a, const SortEntry &b) {
  if (a.year != b.year) return a.year > b.year ? -1 : 1;
  if (a.number != b.number) {
    // Zero goes after every other number of its year, even a negative one.
    if (a.number == 0) return 1;
    if (b.number == 0) return -1;
    return a.number > b.number ? -1 : 1;
  }
  // An undated entry's dateMs is a filler 0, so the act text decides instead.
  if (a.hasDate && b.hasDate && a.dateMs != b.dateMs) return a.dateMs > b.dateMs ? -1 : 1;
  const int texts = QString::compare(*a.act, *b.act, Qt::CaseSensitive);
  if (texts == 0) return 0;
  // Descending too: "7/B" comes before "7/A".
  return texts > 0 ? -1 : 1;
}

void RegisterListQuery::orderEntries(std::vector<SortEntry> &entries) {
  std::stable_sort(entries.begin(), entries.end(),
                   [](const SortEntry &a, const SortEntry &b) { return compareEntries(a, b) < 0; });
}

}  // namespace sarvel::registers
