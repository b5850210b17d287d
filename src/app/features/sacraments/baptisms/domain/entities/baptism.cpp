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
    : d_(std::make_shared<const Data>(Data{f.id, f.parishId, f.baptismNumber, f.baptizedFirstName, f.baptizedLastName,
                                           f.baptismDate, f.birthDate, f.birthPlace, f.birthCertificateNumber,
                                           std::move(people.priest), std::move(people.father), std::move(people.mother),
                                           f.parentsConnection, f.parentsConnectionOther, std::move(people.godfather),
                                           std::move(people.godmother), f.priestEntries, f.notes, f.isSynced,
                                           f.isDeleted, f.createdAt, f.updatedAt, f.isMotherAddressSameAsFather, f.revision,
                                           ActNumberSortUtils::listKey(f.baptismNumber, f.baptismDate),
                                           f.id + (f.isSynced ? QLatin1String(":true:") : QLatin1String(":false:")) +
                                               QString::number(f.updatedAt.toMSecsSinceEpoch()) + QLatin1Char(':') +
                                               QString::number(f.revision),
                                           (f.baptizedFirstName + QLatin1Char('\n') + f.baptizedLastName + QLatin1Char('\n') +
                                            f.baptismNumber + QLatin1Char('\n') + f.birthCertificateNumber)
                                               .toLower(),
                                           (f.priest.firstName() + QLatin1Char('\n') + f.priest.lastName()).toLower()})) {}

BaptismFields Baptism::fields() const {
  BaptismFields f;
  f.id = d_->id;
  f.parishId = d_->parishId;
  f.baptismNumber = d_->baptismNumber;
  f.baptizedFirstName = d_->baptizedFirstName;
  f.baptizedLastName = d_->baptizedLastName;
  f.baptismDate = d_->baptismDate;
  f.birthDate = d_->birthDate;
  f.birthPlace = d_->birthPlace;
  f.birthCertificateNumber = d_->birthCertificateNumber;
  // Copies of the people in their plain classes.
  f.priest = *d_->priest;
  f.father = *d_->father;
  f.mother = *d_->mother;
  f.parentsConnection = d_->parentsConnection;
  f.parentsConnectionOther = d_->parentsConnectionOther;
  f.godfather = *d_->godfather;
  f.godmother = *d_->godmother;
  f.priestEntries = d_->priestEntries;
  f.notes = d_->notes;
  f.isSynced = d_->isSynced;
  f.isDeleted = d_->isDeleted;
  f.createdAt = d_->createdAt;
  f.updatedAt = d_->updatedAt;
  f.isMotherAddressSameAsFather = d_->isMotherAddressSameAsFather;
  f.revision = d_->revision;
  return f;
}

Baptism Baptism::copyWith(const Changes &c) const {
  BaptismFields f = fields();
  applyBaptismChanges(f, c);
  f.isMotherAddressSameAsFather = false;
  return Baptism(f);
}

bool Baptism::sameFields(const Baptism &o) const {
  if (d_ == o.d_) return true;
  const Data &a = *d_, &b = *o.d_;
  return a.id == b.id && a.parishId == b.parishId && a.baptismNumber == b.baptismNumber &&
         a.baptizedFirstName == b.baptizedFirstName && a.baptizedLastName == b.baptizedLastName &&
         a.baptismDate == b.baptismDate && a.birthDate == b.birthDate && a.birthPlace == b.birthPlace &&
         a.birthCertificateNumber == b.birthCertificateNumber && *a.priest == *b.priest && *a.father == *b.father &&
         *a.mother == *b.mother && a.parentsConnection == b.parentsConnection &&
         a.parentsConnectionOther == b.parentsConnectionOther && *a.godfather == *b.godfather &&
         *a.godmother == *b.godmother && a.priestEntries == b.priestEntries && a.notes == b.notes &&
         a.isSynced == b.isSynced && a.isDeleted == b.isDeleted && a.createdAt == b.createdAt &&
         a.updatedAt == b.updatedAt && a.isMotherAddressSameAsFather == b.isMotherAddressSameAsFather;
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
