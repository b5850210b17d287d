#include "features/sacraments/baptisms/domain/entities/baptism.h"

#include "core/registers/ui/register_list_query.h"

#include <QHashFunctions>
#include <array>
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

Baptism::Data::Data(BaptismFields &f)
    : id(std::move(f.id)),
      parishId(std::move(f.parishId)),
      baptismNumber(std::move(f.baptismNumber)),
      baptizedFirstName(std::move(f.baptizedFirstName)),
      baptizedLastName(std::move(f.baptizedLastName)),
      baptismDate(std::move(f.baptismDate)),
      birthDate(std::move(f.birthDate)),
      birthPlace(std::move(f.birthPlace)),
      birthCertificateNumber(std::move(f.birthCertificateNumber)),
      parentsConnectionOther(std::move(f.parentsConnectionOther)),
      priestEntries(std::move(f.priestEntries)),
      notes(std::move(f.notes)),
      createdAt(std::move(f.createdAt)),
      updatedAt(std::move(f.updatedAt)),
      revision(f.revision),
      parentsConnection(f.parentsConnection),
      isSynced(f.isSynced),
      isDeleted(f.isDeleted),
      isMotherAddressSameAsFather(f.isMotherAddressSameAsFather) {}

namespace {

// Records made one after another (a file being read, a page of the list)
// often name equal people: the same minister, godparents left empty, parents
// with only the default religion. A person equal to one of the last few made
// on this thread is shared rather than stored again: they are immutable, and
// a file of thousands of records then touches far less fresh memory.
template <typename P>
std::shared_ptr<const P> baptismSharedPerson(P &person) {
  struct Recent {
    std::array<std::shared_ptr<const P>, 4> people;
    std::size_t next = 0;
  };
  thread_local Recent recent;
  for (const auto &known : recent.people)
    if (known && known->sameFields(person)) return known;
  auto made = std::make_shared<const P>(std::move(person));
  recent.people[recent.next] = made;
  recent.next = (recent.next + 1) % recent.people.size();
  return made;
}

}  // namespace

Baptism::Baptism(BaptismFields f) {
  auto d = std::make_shared<Data>(f);
  d->owned = People{baptismSharedPerson(f.priest), baptismSharedPerson(f.father), baptismSharedPerson(f.mother),
                    baptismSharedPerson(f.godfather), baptismSharedPerson(f.godmother)};
  d_ = std::move(d);
}

Baptism::Baptism(const BaptismFields &fields, People people) {
  BaptismFields f = fields;
  auto d = std::make_shared<Data>(f);
  d->owned = std::move(people);
  d_ = std::move(d);
}

const Baptism::ListFields &Baptism::listFields() const {
  const Data &d = *d_;
  std::call_once(d.listOnce, [&d] {
    auto made = std::make_unique<ListFields>();
    ListFields &l = *made;
    l.key = ActNumberSortUtils::listKey(d.baptismNumber, d.baptismDate);
    l.fingerprint = d.id + (d.isSynced ? QLatin1String(":true:") : QLatin1String(":false:")) +
                    QString::number(d.updatedAt.toMSecsSinceEpoch()) + QLatin1Char(':') + QString::number(d.revision);
    l.searchText = registers::RegisterListQuery::fold(d.baptizedFirstName + QLatin1Char('\n') + d.baptizedLastName +
                                                      QLatin1Char('\n') + d.baptismNumber + QLatin1Char('\n') +
                                                      d.birthCertificateNumber);
    l.ministerText = (d.owned.priest->firstName() + QLatin1Char('\n') + d.owned.priest->lastName()).toLower();
    d.list = std::move(made);
  });
  return *d.list;
}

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
  f.priest = priest();
  f.father = father();
  f.mother = mother();
  f.parentsConnection = d_->parentsConnection;
  f.parentsConnectionOther = d_->parentsConnectionOther;
  f.godfather = godfather();
  f.godmother = godmother();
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
         a.birthCertificateNumber == b.birthCertificateNumber && *a.owned.priest == *b.owned.priest && *a.owned.father == *b.owned.father &&
         *a.owned.mother == *b.owned.mother && a.parentsConnection == b.parentsConnection &&
         a.parentsConnectionOther == b.parentsConnectionOther && *a.owned.godfather == *b.owned.godfather &&
         *a.owned.godmother == *b.owned.godmother && a.priestEntries == b.priestEntries && a.notes == b.notes &&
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
