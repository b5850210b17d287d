/*
 * Gives each register kind its fixed text; a value outside the enumeration has an empty name, and
 * toString then returns the bare prefix.
 */
#include "features/sacraments/domain/entities/sacrament_type.h"

namespace sarvel {

QString sacramentTypeName(SacramentType type) {
  // Without a default label, compilers can warn here when a new kind is not handled.
  switch (type) {
    case SacramentType::baptism:
      return QStringLiteral("baptism");
    case SacramentType::firstCommunion:
      return QStringLiteral("firstCommunion");
    case SacramentType::confirmation:
      return QStringLiteral("confirmation");
    case SacramentType::marriage:
      return QStringLiteral("marriage");
    case SacramentType::funeral:
      return QStringLiteral("funeral");
  }
  return QString();
}

QString toString(SacramentType type) { return QStringLiteral("SacramentType.") + sacramentTypeName(type); }

}  // namespace sarvel
