#include "features/sacraments/baptisms/domain/entities/baptism.h"

#include <QHashFunctions>
#include <typeinfo>

namespace sarvel {

namespace baptisms {
bool operator==(const Priest &a, const Priest &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
size_t qHash(const Priest &p, size_t seed) {
  return qHashMulti(seed, p.title().value_or(QString()), p.title().has_value(), p.firstName(), p.lastName());
}
}  // namespace baptisms

bool operator==(const Parent &a, const Parent &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
size_t qHash(const Parent &p, size_t seed) {
  return qHashMulti(seed, p.firstName(), p.lastName(), p.maidenName().value_or(QString()), p.maidenName().has_value(),
                    p.age().value_or(-1), p.religion(), p.address());
}

bool operator==(const Godparent &a, const Godparent &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
size_t qHash(const Godparent &g, size_t seed) {
  return qHashMulti(seed, g.firstName(), g.lastName(), g.age().value_or(-1), g.religion(), g.address());
}

Baptism::Baptism(BaptismFields f)
    : Baptism(f, People{std::make_shared<const baptisms::Priest>(f.priest), std::make_shared<const Parent>(f.father),
                        std::make_shared<const Parent>(f.mother), std::make_shared<const Godparent>(f.godfather),
                        std::make_shared<const Godparent>(f.godmother)}) {}

Baptism::Baptism(const BaptismFields &f, People people)
    : id_(f.id),
      parishId_(f.parishId),
      baptismNumber_(f.baptismNumber),
      baptizedFirstName_(f.baptizedFirstName),
      baptizedLastName_(f.baptizedLastName),
      baptismDate_(f.baptismDate),
      birthDate_(f.birthDate),
      birthPlace_(f.birthPlace),
      birthCertificateNumber_(f.birthCertificateNumber),
      priest_(std::move(people.priest)),
      father_(std::move(people.father)),
      mother_(std::move(people.mother)),
      parentsConnection_(f.parentsConnection),
      parentsConnectionOther_(f.parentsConnectionOther),
      godfather_(std::move(people.godfather)),
      godmother_(std::move(people.godmother)),
      priestEntries_(f.priestEntries),
      notes_(f.notes),
      isSynced_(f.isSynced),
      isDeleted_(f.isDeleted),
      createdAt_(f.createdAt),
      updatedAt_(f.updatedAt),
      isMotherAddressSameAsFather_(f.isMotherAddressSameAsFather) {}

BaptismFields Baptism::fields() const {
  BaptismFields f;
  f.id = id_;
  f.parishId = parishId_;
  f.baptismNumber = baptismNumber_;
  f.baptizedFirstName = baptizedFirstName_;
  f.baptizedLastName = baptizedLastName_;
  f.baptismDate = baptismDate_;
  f.birthDate = birthDate_;
  f.birthPlace = birthPlace_;
  f.birthCertificateNumber = birthCertificateNumber_;
  // Copies of the people in their plain classes.
  f.priest = *priest_;
  f.father = *father_;
  f.mother = *mother_;
  f.parentsConnection = parentsConnection_;
  f.parentsConnectionOther = parentsConnectionOther_;
  f.godfather = *godfather_;
  f.godmother = *godmother_;
  f.priestEntries = priestEntries_;
  f.notes = notes_;
  f.isSynced = isSynced_;
  f.isDeleted = isDeleted_;
  f.createdAt = createdAt_;
  f.updatedAt = updatedAt_;
  f.isMotherAddressSameAsFather = isMotherAddressSameAsFather_;
  return f;
}

Baptism Baptism::copyWith(const Changes &c) const {
  BaptismFields f = fields();
  applyBaptismChanges(f, c);
  f.isMotherAddressSameAsFather = false;
  return Baptism(f);
}

bool Baptism::sameFields(const Baptism &o) const {
  return id_ == o.id_ && parishId_ == o.parishId_ && baptismNumber_ == o.baptismNumber_ &&
         baptizedFirstName_ == o.baptizedFirstName_ && baptizedLastName_ == o.baptizedLastName_ &&
         baptismDate_ == o.baptismDate_ && birthDate_ == o.birthDate_ && birthPlace_ == o.birthPlace_ &&
         birthCertificateNumber_ == o.birthCertificateNumber_ && *priest_ == *o.priest_ && *father_ == *o.father_ &&
         *mother_ == *o.mother_ && parentsConnection_ == o.parentsConnection_ &&
         parentsConnectionOther_ == o.parentsConnectionOther_ && *godfather_ == *o.godfather_ &&
         *godmother_ == *o.godmother_ && priestEntries_ == o.priestEntries_ && notes_ == o.notes_ &&
         isSynced_ == o.isSynced_ && isDeleted_ == o.isDeleted_ && createdAt_ == o.createdAt_ &&
         updatedAt_ == o.updatedAt_ && isMotherAddressSameAsFather_ == o.isMotherAddressSameAsFather_;
}

bool operator==(const Baptism &a, const Baptism &b) { return typeid(a) == typeid(b) && a.sameFields(b); }

size_t qHash(const Baptism &b, size_t seed) {
  seed = qHashMulti(seed, b.id(), b.parishId(), b.baptismNumber(), b.baptizedFirstName(), b.baptizedLastName(),
                    b.baptismDate(), b.birthDate().value_or(QDateTime()), b.birthPlace(), b.birthCertificateNumber());
  seed = qHashMulti(seed, b.priest(), b.father(), b.mother(), int(b.parentsConnection()),
                    b.parentsConnectionOther().value_or(QString()), b.godfather(), b.godmother());
  return qHashMulti(seed, b.priestEntries().value_or(QString()), b.notes().value_or(QString()), b.isSynced(),
                    b.isDeleted(), b.createdAt(), b.updatedAt(), b.isMotherAddressSameAsFather());
}

}  // namespace sarvel
