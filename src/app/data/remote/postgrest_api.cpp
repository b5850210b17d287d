/*
 * Lists the failed row ids first, then each incomplete id not yet listed.
 */
#include "data/remote/postgrest_api.h"

namespace sarvel {

QStringList UpsertReport::undeliveredRowIds() const {
  QStringList out = failedRowIds;
  for (const auto &id : incompleteRowIds)
    if (!out.contains(id)) out << id;
  return out;
}

}  // namespace sarvel
