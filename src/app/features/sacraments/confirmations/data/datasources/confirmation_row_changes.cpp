/*
 * Compares a stored confirmation with an incoming entry, column by column, and sets only the
 * differing fields in a companion, so an update leaves equal columns alone. Dates go through their
 * own comparison, and the three book place fields can be shielded from an entry that lacks them.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_row_changes.h"

namespace sarvel {

namespace {

// The division drops the milliseconds: 1500 and 1999 both give 1, 2000 gives 2. An invalid date
// gives -1.
qint64 seconds(const QDateTime &v) { return v.isValid() ? v.toMSecsSinceEpoch() / 1000 : -1; }

// A missing date and an invalid one count as the same, so replacing one with the other is no
// change.
bool sameInstant(const std::optional<QDateTime> &a, const std::optional<QDateTime> &b) {
  const bool av = a && a->isValid(), bv = b && b->isValid();
  if (av != bv) return false;
  return !av || seconds(*a) == seconds(*b);
}

template <typename T>
void diff(platform::sql::Field<T> &field, const T &stored, const T &incoming) {
  // For optional texts, none and an empty text are different values, so a step between them is
  // written.
  if (!(stored == incoming)) field = incoming;
}

void diffKept(platform::sql::Field<std::optional<QString>> &field, const std::optional<QString> &stored,
              const std::optional<QString> &incoming, bool keepWhenAbsent) {
  // With stored book "3" and none incoming, the 3 stays if the flag is set and is cleared
  // otherwise. An incoming empty text still overwrites it.
  if (keepWhenAbsent && !incoming) return;
  diff(field, stored, incoming);
}

}  // namespace

data::local::ConfirmationsCompanion confirmationRowChanges(const data::local::Confirmation &s, const Confirmation &e,
                                                           RowChangeOptions options) {
  data::local::ConfirmationsCompanion c;
  diff(c.firstName, s.firstName, e.firstName);
  diff(c.lastName, s.lastName, e.lastName);
  diff(c.confirmationName, s.confirmationName, e.confirmationName);
  if (seconds(s.dateOfConfirmation) != seconds(e.dateOfConfirmation)) c.dateOfConfirmation = e.dateOfConfirmation;
  if (!sameInstant(s.birthDate, e.birthDate)) c.birthDate = e.birthDate;
  diff(c.birthPlace, s.birthPlace, e.birthPlace);
  diff(c.placeOfConfirmation, s.placeOfConfirmation, e.placeOfConfirmation);
  diffKept(c.bookNumber, s.bookNumber, e.bookNumber, options.keepStoredBookPlace);
  diffKept(c.pageNumber, s.pageNumber, e.pageNumber, options.keepStoredBookPlace);
  diffKept(c.entryNumberInBook, s.entryNumberInBook, e.entryNumberInBook, options.keepStoredBookPlace);
  diff(c.givenBy, s.givenBy, e.givenBy);
  diff(c.witness, s.witness, e.witness);
  diff(c.witnessOriginParish, s.witnessOriginParish, e.witnessOriginParish);
  diff(c.notes, s.notes, e.notes);
  return c;
}

// A set updatedAt counts as well, so ask before stamping the time.
bool hasRowChanges(const data::local::ConfirmationsCompanion &c) { return !c.toColumns(false).empty(); }

}  // namespace sarvel
