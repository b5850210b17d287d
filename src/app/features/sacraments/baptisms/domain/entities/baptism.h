#pragma once

// One entry of the parish's baptism register, as the whole application sees
// it (not the local table's row type data::local::Baptism). An immutable
// value: copies are made with copyWith.

#include <QDateTime>
#include <QString>
#include <memory>
#include <mutex>
#include <optional>

#include "core/utils/act_number_sort_utils.h"
#include "features/sacraments/baptisms/domain/entities/godparent.h"
#include "features/sacraments/baptisms/domain/entities/parent.h"
#include "features/sacraments/baptisms/domain/entities/parents_connection_type.h"
#include "features/sacraments/baptisms/domain/entities/priest.h"

namespace sarvel {

// The load status of the register list.
enum class BaptismStatus { initial, loading, loaded, error };

// Every field of a baptism but its people and its revision; compared whole.
struct BaptismValues {
  QString id;
  QString parishId;
  QString baptismNumber;
  QString baptizedFirstName;
  QString baptizedLastName;
  QDateTime baptismDate;
  std::optional<QDateTime> birthDate;
  QString birthPlace;
  QString birthCertificateNumber;
  std::optional<QString> parentsConnectionOther;
  std::optional<QString> priestEntries;
  std::optional<QString> notes;
  QDateTime createdAt;
  QDateTime updatedAt;
  ParentsConnectionType parentsConnection = ParentsConnectionType::married;
  bool isSynced = false;
  bool isDeleted = false;
  bool isMotherAddressSameAsFather = false;
  friend bool operator==(const BaptismValues &, const BaptismValues &) = default;
};

// Every field of a baptism, the people as plain values.
struct BaptismFields : BaptismValues {
  baptisms::Priest priest;
  Parent father;
  Parent mother;
  Godparent godfather;
  Godparent godmother;
  // Raised by every stored change; the list tells changes within one second apart by it.
  qint64 revision = 0;
};

class Baptism {
 public:
  explicit Baptism(BaptismFields fields);
  // Copies share the data; a moved-from entry stays whole.
  Baptism(const Baptism &) = default;
  Baptism &operator=(const Baptism &) = default;
  virtual ~Baptism() = default;

  const QString &id() const { return d_->v.id; }
  const QString &parishId() const { return d_->v.parishId; }
  const QString &baptismNumber() const { return d_->v.baptismNumber; }
  const QString &baptizedFirstName() const { return d_->v.baptizedFirstName; }
  const QString &baptizedLastName() const { return d_->v.baptizedLastName; }
  const QDateTime &baptismDate() const { return d_->v.baptismDate; }
  const std::optional<QDateTime> &birthDate() const { return d_->v.birthDate; }
  const QString &birthPlace() const { return d_->v.birthPlace; }
  const QString &birthCertificateNumber() const { return d_->v.birthCertificateNumber; }
  const baptisms::Priest &priest() const { return *d_->owned.priest; }
  const Parent &father() const { return *d_->owned.father; }
  const Parent &mother() const { return *d_->owned.mother; }
  ParentsConnectionType parentsConnection() const { return d_->v.parentsConnection; }
  const std::optional<QString> &parentsConnectionOther() const { return d_->v.parentsConnectionOther; }
  const Godparent &godfather() const { return *d_->owned.godfather; }
  const Godparent &godmother() const { return *d_->owned.godmother; }
  const std::optional<QString> &priestEntries() const { return d_->v.priestEntries; }
  const std::optional<QString> &notes() const { return d_->v.notes; }
  bool isSynced() const { return d_->v.isSynced; }
  bool isDeleted() const { return d_->v.isDeleted; }
  const QDateTime &createdAt() const { return d_->v.createdAt; }
  const QDateTime &updatedAt() const { return d_->v.updatedAt; }
  bool isMotherAddressSameAsFather() const { return d_->v.isMotherAddressSameAsFather; }

  // The list's order key of the act number and date, and the entry's part of
  // the list fingerprint (id ":" synced ":" update milliseconds ":" revision).
  // Worked out on first use: a record read from a file or for a printout
  // never needs them.
  const ActNumberSortUtils::Key &listKey() const { return listFields().key; }
  const QString &listFingerprint() const { return listFields().fingerprint; }
  qint64 revision() const { return d_->revision; }
  // First name, last name, act number and birth certificate number, lower-cased, one per line.
  const QString &listSearchText() const { return listFields().searchText; }
  // The minister's first and last name, lower-cased, one per line.
  const QString &listMinisterText() const { return listFields().ministerText; }

  // A snapshot of the fields (the people as plain values).
  BaptismFields fields() const;

  // What copyWith replaces; an absent value keeps the current one.
  struct Changes {
    std::optional<QString> id{};
    std::optional<QString> parishId{};
    std::optional<QString> baptismNumber{};
    std::optional<QString> baptizedFirstName{};
    std::optional<QString> baptizedLastName{};
    std::optional<QDateTime> baptismDate{};
    std::optional<QDateTime> birthDate{};
    std::optional<QString> birthPlace{};
    std::optional<QString> birthCertificateNumber{};
    std::optional<baptisms::Priest> priest{};
    std::optional<Parent> father{};
    std::optional<Parent> mother{};
    std::optional<ParentsConnectionType> parentsConnection{};
    std::optional<QString> parentsConnectionOther{};
    std::optional<Godparent> godfather{};
    std::optional<Godparent> godmother{};
    std::optional<QString> notes{};
    std::optional<bool> isSynced{};
  };
  // A plain Baptism; the entries, deletion flag and both times are kept, and
  // the mother's-address flag of the copy is false.
  Baptism copyWith(const Changes &changes) const;

  // Equal when of the same class with equal fields (a model never equals a
  // plain record).
  friend bool operator==(const Baptism &a, const Baptism &b);

 protected:
  struct People {
    std::shared_ptr<const baptisms::Priest> priest;
    std::shared_ptr<const Parent> father;
    std::shared_ptr<const Parent> mother;
    std::shared_ptr<const Godparent> godfather;
    std::shared_ptr<const Godparent> godmother;
  };
  // The people are held by pointer so that a model holds model people.
  Baptism(const BaptismFields &fields, People people);
  bool sameFields(const Baptism &o) const;

 private:
  // What the register list reads of every entry on every change.
  struct ListFields {
    ActNumberSortUtils::Key key;
    QString fingerprint;
    // Lower-cased, one per line: the searched texts and the minister's names.
    QString searchText;
    QString ministerText;
  };
  // Shared by every copy: a list of many thousand entries is copied, narrowed
  // and sorted at the cost of one pointer per entry. Kept small: a file of
  // many thousand records is read into them at once, and every page of fresh
  // memory costs a fault.
  struct Data {
    Data(BaptismValues &&values, qint64 revision, People people)
        : v(std::move(values)), owned(std::move(people)), revision(revision) {}
    BaptismValues v;
    // A plain record's people may be shared with other records of equal people, a model's are its own.
    People owned;
    qint64 revision;
    mutable std::once_flag listOnce;
    // Made on first use only: records read from a file or for a printout never need them.
    mutable std::unique_ptr<const ListFields> list;
  };
  const ListFields &listFields() const;
  std::shared_ptr<const Data> d_;
};

size_t qHash(const Baptism &b, size_t seed = 0);

// Puts the given values of the changes both copyWith forms share into fields.
template <typename C>
void applyBaptismChanges(BaptismFields &f, const C &c) {
  if (c.id) f.id = *c.id;
  if (c.parishId) f.parishId = *c.parishId;
  if (c.baptismNumber) f.baptismNumber = *c.baptismNumber;
  if (c.baptizedFirstName) f.baptizedFirstName = *c.baptizedFirstName;
  if (c.baptizedLastName) f.baptizedLastName = *c.baptizedLastName;
  if (c.baptismDate) f.baptismDate = *c.baptismDate;
  if (c.birthDate) f.birthDate = *c.birthDate;
  if (c.birthPlace) f.birthPlace = *c.birthPlace;
  if (c.birthCertificateNumber) f.birthCertificateNumber = *c.birthCertificateNumber;
  if (c.priest) f.priest = *c.priest;
  if (c.father) f.father = *c.father;
  if (c.mother) f.mother = *c.mother;
  if (c.parentsConnection) f.parentsConnection = *c.parentsConnection;
  if (c.parentsConnectionOther) f.parentsConnectionOther = *c.parentsConnectionOther;
  if (c.godfather) f.godfather = *c.godfather;
  if (c.godmother) f.godmother = *c.godmother;
  if (c.notes) f.notes = *c.notes;
  if (c.isSynced) f.isSynced = *c.isSynced;
}

}  // namespace sarvel
