/*
 * Makes changed copies of an intention and hashes intentions for Qt's hash containers.
 */
#include "features/intentions/domain/entities/intention.h"

#include <QHashFunctions>

namespace sarvel {

Intention Intention::copyWith(const IntentionChanges &c) const {
  // Starting from a full copy keeps the fields that the changes cannot name. A field newly added
  // to IntentionChanges also needs its line here, or its value is silently ignored.
  Intention out = *this;
  if (c.id) out.id = *c.id;
  if (c.parishId) out.parishId = *c.parishId;
  if (c.intentionTypeId) out.intentionTypeId = c.intentionTypeId;
  if (c.priestId) out.priestId = c.priestId;
  if (c.intentionDate) out.intentionDate = *c.intentionDate;
  if (c.time) out.time = c.time;
  if (c.description) out.description = *c.description;
  if (c.orderedBy) out.orderedBy = *c.orderedBy;
  if (c.amount) out.amount = *c.amount;
  if (c.isPaid) out.isPaid = *c.isPaid;
  if (c.isRecorded) out.isRecorded = *c.isRecorded;
  if (c.createdAt) out.createdAt = *c.createdAt;
  if (c.updatedAt) out.updatedAt = *c.updatedAt;
  if (c.isSynced) out.isSynced = *c.isSynced;
  return out;
}

std::size_t qHash(const Intention &i, std::size_t seed) {
  const auto opt = [](const std::optional<QString> &v) { return v ? qHash(*v) : std::size_t(0x9e3779b9); };
  // Equal intentions must hash equally: dates go in as instants because QDateTime compares
  // instants, so one moment written in two time zones gives one hash.
  return qHashMulti(seed, i.id, i.parishId, opt(i.intentionTypeId), opt(i.priestId),
                    i.intentionDate.toMSecsSinceEpoch(), opt(i.time), i.description, i.orderedBy, i.amount, i.isPaid,
                    i.isRecorded, opt(i.notes), i.createdAt.toMSecsSinceEpoch(), i.updatedAt.toMSecsSinceEpoch(),
                    i.isSynced, i.isDeleted);
}

}  // namespace sarvel
