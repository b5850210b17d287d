/*
 * Holds the form's fields as one BaptismFields value and changes them through small setters. A
 * setter goes through change, which copies the state, alters the copy and puts it back whole with
 * setState. The form is filled by set or newForm, then edited, and saveBaptism reads the state
 * itself, so edits must be in it before that call.
 */
#pragma once

// The state behind the baptism form: one record that the dialog fills field
// by field and then saves as a new entry or as the update of the edited one.

#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "core/error/result.h"
#include "features/sacraments/baptisms/data/models/baptism_model.h"
#include "platform/state/provider_container.h"

namespace sarvel {

// saveBaptism calls shared_from_this, which fails with std::bad_weak_ptr unless a shared_ptr
// already owns the notifier.
class BaptismFormNotifier : public platform::state::Notifier<BaptismFields>,
                            public std::enable_shared_from_this<BaptismFormNotifier> {
 public:
  // Both constants feed nameBasedId. Altering either gives every act number a new identifier, and
  // saveBaptism's lookup would then miss entries stored under the former one.
  static inline const QString kUuidNamespace = QStringLiteral("6ba7b811-9dad-11d1-80b4-00c04fd430c8");
  static inline const QString kDomainName = QStringLiteral("sarvel.pl");

  BaptismFields build() override;
  // A fresh new-form state for the current parish.
  BaptismFields newForm() const;
  BaptismModel model() const { return BaptismModel(state()); }
  // Replaces the whole record, identifier included, and so decides whether saveBaptism updates or
  // adds.
  void set(BaptismFields fields) { setState(std::move(fields)); }

  void updateBaptismNumber(const QString &v) { change([&](BaptismFields &f) { f.baptismNumber = v; }); }
  void updateBaptizedFirstName(const QString &v) { change([&](BaptismFields &f) { f.baptizedFirstName = v; }); }
  void updateBaptizedLastName(const QString &v) { change([&](BaptismFields &f) { f.baptizedLastName = v; }); }
  void updateBaptismDate(const QDateTime &v) { change([&](BaptismFields &f) { f.baptismDate = v; }); }
  void updateBirthDate(const std::optional<QDateTime> &v) { change([&](BaptismFields &f) { f.birthDate = v; }); }
  void updateBirthPlace(const QString &v) { change([&](BaptismFields &f) { f.birthPlace = v; }); }
  void updateBirthCertificateNumber(const QString &v) {
    change([&](BaptismFields &f) { f.birthCertificateNumber = v; });
  }
  void updatePriest(const QString &firstName, const QString &lastName, const std::optional<QString> &title) {
    change([&](BaptismFields &f) { f.priest = baptisms::Priest(title, firstName, lastName); });
  }
  // An absent value leaves the person's field alone. The nested age tells three cases apart:
  // absent keeps it, present but empty clears it, present with 40 sets 40. A Godparent has no
  // maiden name, so applyGodparent passes over that one.
  struct PersonChange {
    std::optional<QString> firstName, lastName, maidenName, religion, address;
    std::optional<std::optional<int>> age;
  };
  void updateFather(const PersonChange &c) { change([&](BaptismFields &f) { f.father = applyParent(f.father, c); }); }
  void updateMother(const PersonChange &c) { change([&](BaptismFields &f) { f.mother = applyParent(f.mother, c); }); }
  void updateGodfather(const PersonChange &c) {
    change([&](BaptismFields &f) { f.godfather = applyGodparent(f.godfather, c); });
  }
  void updateGodmother(const PersonChange &c) {
    change([&](BaptismFields &f) { f.godmother = applyGodparent(f.godmother, c); });
  }
  void updateParentsConnection(ParentsConnectionType v) { change([&](BaptismFields &f) { f.parentsConnection = v; }); }
  void updateParentsConnectionOther(const QString &v) {
    change([&](BaptismFields &f) { f.parentsConnectionOther = v; });
  }
  // Sets the flag alone and copies no address; for a stored row, baptismStoredRules derives the
  // flag from whether the two address texts are equal.
  void updateIsMotherAddressSameAsFather(bool v) {
    change([&](BaptismFields &f) { f.isMotherAddressSameAsFather = v; });
  }
  void updatePriestEntries(const QString &v) { change([&](BaptismFields &f) { f.priestEntries = v; }); }
  void updateNotes(const QString &v) { change([&](BaptismFields &f) { f.notes = v; }); }

  // Adds a new entry or updates the edited one; the state is left as it is.
  QCoro::Task<Result<Unit>> saveBaptism(std::optional<QString> parishId = std::nullopt);

  // The name-based identifier of an act number in a parish.
  static QString nameBasedId(const QString &parishId, const QString &actNumber);

 private:
  // Calls setState once per edit, so several fields changed through one PersonChange arrive as a
  // single new state.
  template <typename F>
  void change(F &&fn) {
    BaptismFields f = state();
    fn(f);
    setState(std::move(f));
  }
  static Parent applyParent(const Parent &p, const PersonChange &c);
  static Godparent applyGodparent(const Godparent &p, const PersonChange &c);
};

extern const platform::state::NotifierProvider<BaptismFormNotifier> baptismFormNotifierProvider;

}  // namespace sarvel
