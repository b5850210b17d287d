/*
 * Keeps the counts in a small vector searched from the front; insert looks for the register first,
 * so none appears twice.
 */
#include "features/sacraments/domain/repositories/sacrament_repository.h"

#include <algorithm>

namespace sarvel {

void SacramentCounts::insert(SacramentType type, int count) {
  auto it = std::find_if(entries_.begin(), entries_.end(), [type](const Entry &e) { return e.first == type; });
  if (it != entries_.end())
    it->second = count;
  else
    entries_.emplace_back(type, count);
}

bool SacramentCounts::contains(SacramentType type) const {
  return std::any_of(entries_.begin(), entries_.end(), [type](const Entry &e) { return e.first == type; });
}

// An absent register and a stored 0 look alike here; contains tells them apart.
int SacramentCounts::value(SacramentType type) const {
  for (const auto &e : entries_)
    if (e.first == type) return e.second;
  return 0;
}

}  // namespace sarvel
