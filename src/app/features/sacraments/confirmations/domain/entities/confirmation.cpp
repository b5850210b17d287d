/*
 * Makes a changed copy of an entry by copying it whole and then overwriting just the fields whose
 * change is set.
 */
#include "features/sacraments/confirmations/domain/entities/confirmation.h"

namespace sarvel {

namespace {
template <typename T>
void put(T &field, const std::optional<T> &change) {
  // For an optional field T is itself an optional: an unset outer value keeps the field, while an
  // outer value holding an empty inner one clears it.
  if (change) field = *change;
}
}  // namespace

Confirmation Confirmation::copyWith(const ConfirmationChanges &c) const {
  // revision has no counterpart in ConfirmationChanges, so the copy keeps the one it had.
  Confirmation out = *this;
  put(out.id, c.id);
  put(out.parishId, c.parishId);
  put(out.firstName, c.firstName);
  put(out.lastName, c.lastName);
  put(out.confirmationName, c.confirmationName);
  put(out.dateOfConfirmation, c.dateOfConfirmation);
  put(out.birthDate, c.birthDate);
  put(out.birthPlace, c.birthPlace);
  put(out.placeOfConfirmation, c.placeOfConfirmation);
  put(out.certificateNumber, c.certificateNumber);
  put(out.bookNumber, c.bookNumber);
  put(out.pageNumber, c.pageNumber);
  put(out.entryNumberInBook, c.entryNumberInBook);
  put(out.givenBy, c.givenBy);
  put(out.witness, c.witness);
  put(out.witnessOriginParish, c.witnessOriginParish);
  put(out.notes, c.notes);
  put(out.createdAt, c.createdAt);
  put(out.updatedAt, c.updatedAt);
  put(out.isSynced, c.isSynced);
  put(out.isDeleted, c.isDeleted);
  return out;
}

}  // namespace sarvel
