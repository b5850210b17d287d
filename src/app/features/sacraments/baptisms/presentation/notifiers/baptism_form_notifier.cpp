/*
 * Builds the blank baptism form, merges partial edits of a person and stores the result.
 * saveBaptism branches on the identifier in the state: newForm leaves it empty, so such a form is
 * added, while a filled one goes to the update use case. When adding, the parish is settled before
 * the identifier, because the name-based identifier is made from it.
 */
#include "features/sacraments/baptisms/presentation/notifiers/baptism_form_notifier.h"

#include "platform/system/log.h"
#include <QUuid>

#include "core/registers/new_record_parish.h"
#include "features/sacraments/baptisms/presentation/providers/baptism_providers.h"
#include "platform/system/time_source.h"

namespace sarvel {

const platform::state::NotifierProvider<BaptismFormNotifier> baptismFormNotifierProvider("baptismFormNotifierProvider");

BaptismFields BaptismFormNotifier::build() {
  ref().watch(addBaptismProvider);
  ref().watch(updateBaptismProvider);
  return newForm();
}

// The baptism date and both record times come from one reading of the clock, so they agree
// exactly. With no parish known the field is an empty text, and saveBaptism asks for one again.
BaptismFields BaptismFormNotifier::newForm() const {
  const QDateTime now = platform::system::nowUtc().toLocalTime();
  BaptismFields f;
  f.parishId = registers::newRecordParishId(ref().container()).value_or(QString());
  f.baptismDate = now;
  f.priest = baptisms::Priest(std::nullopt, QString(), QString());
  f.father = Parent(QString(), QString(), std::nullopt, std::nullopt, QString(), QString());
  f.mother = Parent(QString(), QString(), std::nullopt, std::nullopt, QString(), QString());
  f.parentsConnection = ParentsConnectionType::catholicMarriage;
  f.godfather = Godparent(QString(), QString(), std::nullopt, QString(), QString());
  f.godmother = Godparent(QString(), QString(), std::nullopt, QString(), QString());
  f.createdAt = now;
  f.updatedAt = now;
  return f;
}

Parent BaptismFormNotifier::applyParent(const Parent &p, const PersonChange &c) {
  return Parent(c.firstName.value_or(p.firstName()), c.lastName.value_or(p.lastName()),
                c.maidenName ? std::optional<QString>(*c.maidenName) : p.maidenName(), c.age ? *c.age : p.age(),
                c.religion.value_or(p.religion()), c.address.value_or(p.address()));
}

Godparent BaptismFormNotifier::applyGodparent(const Godparent &p, const PersonChange &c) {
  return Godparent(c.firstName.value_or(p.firstName()), c.lastName.value_or(p.lastName()), c.age ? *c.age : p.age(),
                   c.religion.value_or(p.religion()), c.address.value_or(p.address()));
}

// Equal inputs give the same identifier, and blanks around the number do not count: " 12 " and
// "12" lead to one identifier.
QString BaptismFormNotifier::nameBasedId(const QString &parishId, const QString &actNumber) {
  const QString name = kDomainName + QStringLiteral("/baptisms/") + parishId + QLatin1Char('/') + actNumber.trimmed();
  return QUuid::createUuidV5(QUuid(kUuidNamespace), name.toUtf8()).toString(QUuid::WithoutBraces);
}

QCoro::Task<Result<Unit>> BaptismFormNotifier::saveBaptism(std::optional<QString> parishId) {
  // Keeps the notifier alive across the co_await points. The state is copied next, so edits made
  // while the lookup runs do not reach the entry being stored.
  auto self = shared_from_this();
  const BaptismFields current = state();
  auto repo = ref().container().read(baptismScreenRepositoryProvider);
  if (!current.id.isEmpty()) {
    auto update = ref().container().read(updateBaptismProvider);
    auto updating = update->call(BaptismModel(current));
    co_return co_await updating;
  }
  // The argument wins, then the form's parish, then the one for new records. An argument that is
  // present but empty is not replaced and ends in the failure below.
  if (!parishId) {
    if (!current.parishId.isEmpty()) parishId = current.parishId;
    else parishId = registers::newRecordParishId(ref().container());
  }
  if (!parishId || parishId->isEmpty()) {
    platform::system::printLine(QStringLiteral("[BaptismForm] no parish for a new baptism"));
    co_return Result<Unit>(LocalFailure(QCoreApplication::translate(
        "BaptismFormNotifier", "Nie wybrano parafii, więc chrztu nie zapisano. Wybierz parafię i spróbuj ponownie.")));
  }
  // The name-based identifier only for a number whose identifier is not yet
  // stored: a deleted or renumbered record keeps it, so a new entry takes a random one.
  QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  // Without a number the random identifier stays, since the unnumbered entries of a parish would
  // otherwise share one name-based identifier.
  if (!current.baptismNumber.trimmed().isEmpty()) {
    const QString named = nameBasedId(*parishId, current.baptismNumber);
    auto looking = repo->getBaptism(named);
    const Result<Baptism> stored = co_await looking;
    if (stored.isFailure()) id = named;
  }
  // The chosen identifier and parish go into a copy, not into the form's state.
  BaptismFields toStore = current;
  toStore.id = id;
  toStore.parishId = *parishId;
  auto add = ref().container().read(addBaptismProvider);
  auto adding = add->call(BaptismModel(toStore));
  co_return co_await adding;
}

}  // namespace sarvel
