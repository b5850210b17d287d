// A baptism's own rules over its generated entity: what the register list
// searches, and what a stored row means beyond its columns.

#include "features/sacraments/baptisms/domain/entities/baptism.h"

#include "core/registers/ui/register_list_query.h"

namespace sarvel {

// First name, last name, act number, birth certificate number and the place
// the list shows, folded, one per line; the minister's first and last name, lower-cased, one per line.
std::array<QString, 2> baptismListTexts(const Baptism &b) {
  const QChar line = QLatin1Char('\n');
  return {registers::RegisterListQuery::fold(b.baptizedFirstName() + line + b.baptizedLastName() + line +
                                             b.baptismNumber() + line + b.birthCertificateNumber() + line +
                                             b.birthPlace()),
          (b.priest().firstName() + line + b.priest().lastName()).toLower()};
}

// A stored row: its times as local times, the mother at the father's address
// exactly when the two texts are equal.
void baptismStoredRules(BaptismFields &f) {
  f.createdAt = f.createdAt.toLocalTime();
  f.updatedAt = f.updatedAt.toLocalTime();
  f.isMotherAddressSameAsFather = f.mother.address() == f.father.address();
}

}  // namespace sarvel
