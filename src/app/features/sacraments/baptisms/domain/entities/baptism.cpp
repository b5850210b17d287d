/*
 * Implements the baptism entity as a handle on one shared Data block, which holds the plain
 * values, the revision and pointers to immutable people. Changes are made by copying the fields
 * out, editing them and building a new Baptism. Equality and hashing follow the contents but leave
 * the revision out, and the texts for the list are worked out once, on first use.
 */
#include "features/sacraments/baptisms/domain/entities/baptism.h"

#include "core/registers/ui/register_list_query.h"

#include <QHashFunctions>
#include <array>
#include <typeinfo>

namespace sarvel {

namespace baptisms {
// Compares typeid before the fields; baptismSharedPerson calls sameFields directly and so skips
// the type test.
bool operator==(const Priest &a, const Priest &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
// Whether a title exists is hashed too, so that a missing title and an empty one usually hash
// apart.
size_t qHash(const Priest &p, size_t seed) {
  return qHashMulti(seed, p.title().value_or(QString()), p.title().has_value(), p.firstName(), p.lastName());
}
}  // namespace baptisms

bool operator==(const Parent &a, const Parent &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
// An absent age counts as -1, which can at worst cause a collision, as equality still compares the
// real fields.
size_t qHash(const Parent &p, size_t seed) {
  return qHashMulti(seed, p.firstName(), p.lastName(), p.maidenName().value_or(QString()), p.maidenName().has_value(),
                    p.age().value_or(-1), p.religion(), p.address());
}

bool operator==(const Godparent &a, const Godparent &b) { return typeid(a) == typeid(b) && a.sameFields(b); }
size_t qHash(const Godparent &g, size_t seed) {
  return qHashMulti(seed, g.firstName(), g.lastName(), g.age().value_or(-1), g.religion(), g.address());
}

namespace {

// Records made one after another (a file being read, a page of the list)
// often name equal people: the same minister, godparents left empty, parents
// with only the default religion. A person equal to one of the last few made
// on this thread is shared rather than stored again: they are immutable, and
// a file of thousands of records then touches far less fresh memory.
template <typename P>
std::shared_ptr<const P> baptismSharedPerson(P &person) {
  // One ring of four for each person class and thread, so no lock is needed. Father and mother
  // share a ring, as do the godparents. It keeps its last people alive even after their records
  // are gone.
  struct Recent {
    std::array<std::shared_ptr<const P>, 4> people;
    std::size_t next = 0;
  };
  thread_local Recent recent;
  for (const auto &known : recent.people)
    if (known && known->sameFields(person)) return known;
  auto made = std::make_shared<const P>(std::move(person));
  recent.people[recent.next] = made;
  // Wraps from 3 to 0, so a fifth new person replaces the first. A match does not move the ring
  // on.
  recent.next = (recent.next + 1) % recent.people.size();
  return made;
}

}  // namespace

Baptism::Baptism(BaptismFields f) {
  // Must run before f is moved from below. The braces evaluate from left to right, so an empty
  // godfather is already in the ring when an equal godmother is looked up.
  People people{baptismSharedPerson(f.priest), baptismSharedPerson(f.father), baptismSharedPerson(f.mother),
                baptismSharedPerson(f.godfather), baptismSharedPerson(f.godmother)};
  const qint64 revision = f.revision;
  d_ = std::make_shared<Data>(std::move(f), revision, std::move(people));
}

// Stores the people as given, without the ring, which lets BaptismModel keep its own classes.
Baptism::Baptism(const BaptismFields &fields, People people)
    : d_(std::make_shared<Data>(BaptismValues(fields), fields.revision, std::move(people))) {}

const Baptism::ListFields &Baptism::listFields() const {
  const Data &d = *d_;
  // Several threads may ask at once: one builds, the others wait. The result is stored last, so if
  // building throws, a later call starts again.
  std::call_once(d.listOnce, [&d] {
    auto made = std::make_unique<ListFields>();
    ListFields &l = *made;
    const BaptismValues &v = d.v;
    l.key = ActNumberSortUtils::listKey(v.baptismNumber, v.baptismDate);
    // For example, id "a1", synced, updated at 1000 ms, revision 3 gives "a1:true:1000:3"; a
    // change in any of the four gives a new text.
    l.fingerprint = v.id + (v.isSynced ? QLatin1String(":true:") : QLatin1String(":false:")) +
                    QString::number(v.updatedAt.toMSecsSinceEpoch()) + QLatin1Char(':') + QString::number(d.revision);
    // The line breaks keep a match from running across two fields: "nal" is not found in "Ana"
    // followed by "Lee".
    l.searchText = registers::RegisterListQuery::fold(v.baptizedFirstName + QLatin1Char('\n') + v.baptizedLastName +
                                                      QLatin1Char('\n') + v.baptismNumber + QLatin1Char('\n') +
                                                      v.birthCertificateNumber);
    l.ministerText = (d.owned.priest->firstName() + QLatin1Char('\n') + d.owned.priest->lastName()).toLower();
    d.list = std::move(made);
  });
  return *d.list;
}

BaptismFields Baptism::fields() const {
  BaptismFields f;
  // Assigns only the base part of f; the people and the revision lie outside it and follow one by
  // one.
  static_cast<BaptismValues &>(f) = d_->v;
  // Copies of the people in their plain classes.
  f.priest = priest();
  f.father = father();
  f.mother = mother();
  f.godfather = godfather();
  f.godmother = godmother();
  f.revision = d_->revision;
  return f;
}

Baptism Baptism::copyWith(const Changes &c) const {
  BaptismFields f = fields();
  applyBaptismChanges(f, c);
  // The flag is not carried over, even from a record where it was true.
  f.isMotherAddressSameAsFather = false;
  return Baptism(f);
}

bool Baptism::sameFields(const Baptism &o) const {
  // Copies that share one block are equal without comparing any field.
  if (d_ == o.d_) return true;
  const People &a = d_->owned, &b = o.d_->owned;
  return d_->v == o.d_->v && *a.priest == *b.priest && *a.father == *b.father && *a.mother == *b.mother &&
         *a.godfather == *b.godfather && *a.godmother == *b.godmother;
}

bool operator==(const Baptism &a, const Baptism &b) { return typeid(a) == typeid(b) && a.sameFields(b); }

// Leaves out the revision because equality ignores it: equal baptisms must have equal hashes.
// Absent optional texts hash like empty ones, and equality tells them apart.
size_t qHash(const Baptism &b, size_t seed) {
  seed = qHashMulti(seed, b.id(), b.parishId(), b.baptismNumber(), b.baptizedFirstName(), b.baptizedLastName(),
                    b.baptismDate(), b.birthDate().value_or(QDateTime()), b.birthPlace(), b.birthCertificateNumber());
  seed = qHashMulti(seed, b.priest(), b.father(), b.mother(), int(b.parentsConnection()),
                    b.parentsConnectionOther().value_or(QString()), b.godfather(), b.godmother());
  return qHashMulti(seed, b.priestEntries().value_or(QString()), b.notes().value_or(QString()), b.isSynced(),
                    b.isDeleted(), b.createdAt(), b.updatedAt(), b.isMotherAddressSameAsFather());
}

}  // namespace sarvel
