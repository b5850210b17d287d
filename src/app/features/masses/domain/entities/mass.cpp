/*
 * Hashes a mass over all its fields, so that masses equal by the defaulted comparison hash alike.
 */
#include "features/masses/domain/entities/mass.h"

#include <QHashFunctions>

namespace sarvel {

std::size_t massHash(const Mass &m, std::size_t seed) {
  const auto opt = [](const std::optional<QString> &v) { return v ? qHash(*v) : std::size_t(0x9e3779b9); };
  // Dates go in as instants, because QDateTime compares instants whatever the time zone.
  return qHashMulti(seed, m.id, m.parishId, opt(m.priestId), m.massDate.toMSecsSinceEpoch(), m.massTime,
                    opt(m.massType), opt(m.notes), m.createdAt.toMSecsSinceEpoch(), m.updatedAt.toMSecsSinceEpoch(),
                    m.isSynced, m.isDeleted);
}

}  // namespace sarvel
