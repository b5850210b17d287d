#include "features/sacraments/marriages/domain/entities/marriage_status.h"

namespace sarvel {

QString toString(MarriageStatus status) {
  switch (status) {
    case MarriageStatus::initial:
      return QStringLiteral("MarriageStatus.initial");
    case MarriageStatus::loading:
      return QStringLiteral("MarriageStatus.loading");
    case MarriageStatus::loaded:
      return QStringLiteral("MarriageStatus.loaded");
    case MarriageStatus::error:
      return QStringLiteral("MarriageStatus.error");
  }
  return {};
}

}  // namespace sarvel
