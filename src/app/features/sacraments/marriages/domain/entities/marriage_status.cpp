/*
 * Builds a status name from a table indexed by the enum value, so both orders must match.
 */
#include "features/sacraments/marriages/domain/entities/marriage_status.h"

namespace sarvel {

QString toString(MarriageStatus status) {
  static const char *const names[] = {"initial", "loading", "loaded", "error"};
  return QStringLiteral("MarriageStatus.") + QLatin1String(names[static_cast<int>(status)]);
}

}  // namespace sarvel
