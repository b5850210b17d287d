#pragma once

// One recent register entry as the dashboard lists it.

#include <QDateTime>
#include <QString>

#include "features/sacraments/domain/entities/sacrament_type.h"

namespace sarvel {

struct SacramentInfo {
  QString id;
  SacramentType type = SacramentType::baptism;
  QDateTime date;
  QString title;  // Polish, whatever the interface language
  bool operator==(const SacramentInfo &) const = default;
};

}  // namespace sarvel
