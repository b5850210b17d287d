// A baptism's own rules between the entity and its flat record (the table's
// columns): the people from their columns, the parents' union by its name,
// the mother's address flag, and no occupations.

#include "features/sacraments/baptisms/domain/entities/baptism_rules.h"

namespace sarvel {

namespace {

std::optional<qint64> baptismAge64(const std::optional<int> &age) {
  return age ? std::optional<qint64>(*age) : std::nullopt;
}
std::optional<int> baptismAge32(const std::optional<qint64> &age) {
  return age ? std::optional<int>(int(*age)) : std::nullopt;
}

// The columns a parent and a godparent both have.
template <typename Person>
void baptismPersonColumns(const Person &p, QString &first, QString &last, std::optional<qint64> &age, QString &religion,
                          QString &address) {
  first = p.firstName();
  last = p.lastName();
  age = baptismAge64(p.age());
  religion = p.religion();
  address = p.address();
}

}  // namespace

BaptismColumns baptismColumns(const Baptism &b) {
  BaptismColumns c;
  c.id = b.id();
  c.parishId = b.parishId();
  c.baptismNumber = b.baptismNumber();
  c.baptizedFirstName = b.baptizedFirstName();
  c.baptizedLastName = b.baptizedLastName();
  c.baptismDate = b.baptismDate();
  c.birthDate = b.birthDate();
  c.birthCertificateNumber = b.birthCertificateNumber();
  c.birthPlace = b.birthPlace();
  const baptisms::Priest &priest = b.priest();
  c.priestTitle = priest.title();
  c.priestFirstName = priest.firstName();
  c.priestLastName = priest.lastName();
  // The father's maiden name has no column.
  baptismPersonColumns(b.father(), c.fatherFirstName, c.fatherLastName, c.fatherAge, c.fatherReligion, c.fatherAddress);
  baptismPersonColumns(b.mother(), c.motherFirstName, c.motherLastName, c.motherAge, c.motherReligion, c.motherAddress);
  c.motherMaidenName = b.mother().maidenName();
  c.parentsConnectionType = parentsConnectionTypeName(b.parentsConnection());
  baptismPersonColumns(b.godfather(), c.godfatherFirstName, c.godfatherLastName, c.godfatherAge, c.godfatherReligion,
                       c.godfatherAddress);
  baptismPersonColumns(b.godmother(), c.godmotherFirstName, c.godmotherLastName, c.godmotherAge, c.godmotherReligion,
                       c.godmotherAddress);
  c.priestEntries = b.priestEntries();
  c.notes = b.notes();
  c.createdAt = b.createdAt();
  c.updatedAt = b.updatedAt();
  c.isSynced = b.isSynced();
  c.isDeleted = b.isDeleted();
  c.revision = b.revision();
  return c;
}

BaptismFields baptismFieldsFromColumns(BaptismColumns &c) {
  BaptismFields f;
  f.id = std::move(c.id);
  f.parishId = std::move(c.parishId);
  f.baptismNumber = std::move(c.baptismNumber);
  f.baptizedFirstName = std::move(c.baptizedFirstName);
  f.baptizedLastName = std::move(c.baptizedLastName);
  f.baptismDate = std::move(c.baptismDate);
  f.birthDate = std::move(c.birthDate);
  f.birthPlace = std::move(c.birthPlace);
  f.birthCertificateNumber = std::move(c.birthCertificateNumber);
  f.priest = baptisms::Priest(std::move(c.priestTitle), std::move(c.priestFirstName), std::move(c.priestLastName));
  f.father = Parent(std::move(c.fatherFirstName), std::move(c.fatherLastName), std::nullopt, baptismAge32(c.fatherAge),
                    std::move(c.fatherReligion), std::move(c.fatherAddress));
  f.mother = Parent(std::move(c.motherFirstName), std::move(c.motherLastName), std::move(c.motherMaidenName),
                    baptismAge32(c.motherAge), std::move(c.motherReligion), std::move(c.motherAddress));
  f.parentsConnection = parseParentsConnectionType(c.parentsConnectionType);
  f.godfather = Godparent(std::move(c.godfatherFirstName), std::move(c.godfatherLastName), baptismAge32(c.godfatherAge),
                          std::move(c.godfatherReligion), std::move(c.godfatherAddress));
  f.godmother = Godparent(std::move(c.godmotherFirstName), std::move(c.godmotherLastName), baptismAge32(c.godmotherAge),
                          std::move(c.godmotherReligion), std::move(c.godmotherAddress));
  f.priestEntries = std::move(c.priestEntries);
  f.notes = std::move(c.notes);
  f.isSynced = c.isSynced;
  f.isDeleted = c.isDeleted;
  f.createdAt = std::move(c.createdAt);
  f.updatedAt = std::move(c.updatedAt);
  f.revision = c.revision;
  return f;
}

// A stored row: its times as local times, the mother at the father's address
// exactly when the two texts are equal.
Baptism baptismFromColumns(BaptismColumns c) {
  BaptismFields f = baptismFieldsFromColumns(c);
  f.createdAt = f.createdAt.toLocalTime();
  f.updatedAt = f.updatedAt.toLocalTime();
  f.isMotherAddressSameAsFather = f.mother.address() == f.father.address();
  return Baptism(std::move(f));
}

}  // namespace sarvel
