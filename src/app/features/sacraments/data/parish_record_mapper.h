#pragma once

// Register entries made from records recognised on scanned pages: each a
// new, unsynchronised entry of the given parish with a fresh identifier.

#include <QString>

#include "core/registers/parish_record_dto.h"
#include "features/sacraments/baptisms/domain/entities/baptism.h"
#include "features/sacraments/funerals/domain/entities/funeral.h"
#include "features/sacraments/confirmations/domain/entities/confirmation.h"
#include "features/sacraments/first_communions/domain/entities/first_communion.h"
#include "features/sacraments/marriages/domain/entities/marriage.h"

namespace sarvel {

struct Family;
struct Intention;
struct OfferingEntity;

class ParishRecordMapper {
 public:
  // The number of a record read without one: "SKAN-" and the time in
  // milliseconds, a millisecond after the last number given, so the records
  // of one batch never share a number and get skipped as duplicates.
  static QString scannedActNumber(const QDateTime &now);
  // A person's given names and surname: the record's two when both are read,
  // else the words of whatever was read, the last word the surname ("Jan
  // Kowalski" read into the first name alone keeps its surname).
  static std::pair<QString, QString> personName(const std::optional<QString> &firstName,
                                                const std::optional<QString> &lastName);
  // The minister named in free notes ("Szafarz: ks. Piotr Wiśniewski",
  // "celebrans: ks. Adam Nowak"): his title's dot does not end the name.
  static std::optional<QString> priestFromNotes(const std::optional<QString> &notes);
  // "Przyczyna zgonu: zawał serca", else a known cause named in the notes; none when they name none.
  static std::optional<QString> causeOfDeathFromNotes(const std::optional<QString> &notes);
  // The notes of an entry made from a scan: the read notes and " (Wczytano ze zdjęcia)", or that mark alone.
  static QString scannedNotes(const std::optional<QString> &notes);
  // A blank act number becomes "SKAN-" and the current time in milliseconds;
  // a date of baptism that cannot be read stays empty (an invalid date-time).
  static Baptism toBaptism(const ParishRecordDto &record, const QString &parishId);
  // As above for the number and the date; the notes say the entry came from a photo.
  static Marriage toMarriage(const ParishRecordDto &record, const QString &parishId);
  static Funeral toFuneral(const ParishRecordDto &record, const QString &parishId);
  // Defined with the intentions: a recorded intention of the parish; a date,
  // hour or amount the scan does not give stays empty (no amount: unpaid).
  static Intention toIntention(const ParishRecordDto &record, const QString &parishId);
  // The place is both the birth place and the place of confirmation; the
  // patron name and the minister may come from the notes.
  static Confirmation toConfirmation(const ParishRecordDto &record, const QString &parishId);
  static FirstCommunion toFirstCommunion(const ParishRecordDto &record, const QString &parishId);
  // Defined with the families: "Rodzina " and the surname (the last name, else
  // the father's or the mother's last word), the place as the street.
  static Family toFamily(const ParishRecordDto &record, const QString &parishId);
  // Defined with the offerings: the amount from the notes, the place or the
  // number (0 when none holds one, for the reviewer to give), the payment
  // method from the notes; no date read leaves the date empty.
  static OfferingEntity toOffering(const ParishRecordDto &record, const QString &parishId);
};

}  // namespace sarvel
