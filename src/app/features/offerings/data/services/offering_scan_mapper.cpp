/*
 * Turns one scanned parish record into a new, unsynchronised offering, drawing the amount, payment
 * method and description from free text. The helpers treat a missing field and a blank one alike,
 * and each unreadable value has a fallback, so the mapping yields an entity for any record.
 * Nothing is stored here.
 */
#include <QRegularExpression>
#include <QUuid>

#include "core/utils/register_form_support.h"
#include "features/offerings/domain/entities/offering.h"
#include "features/sacraments/data/parish_record_mapper.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QString offeringScanText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

std::optional<double> offeringScanAmount(const std::optional<QString> &v) {
  const QString text = offeringScanText(v);
  if (text.isEmpty()) return std::nullopt;
  static const QRegularExpression amount(QStringLiteral("(\\d+(?:[.,]\\d{1,2})?)\\s*(?:zł|pln|PLN)?"),
                                         QRegularExpression::CaseInsensitiveOption);
  const auto m = amount.match(text);
  if (!m.hasMatch()) return std::nullopt;
  bool ok = false;
  const double value = m.captured(1).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
  return ok ? std::optional<double>(value) : std::nullopt;
}

QString offeringScanMethod(const std::optional<QString> &notes) {
  const QString n = offeringScanText(notes).toLower();
  if (n.isEmpty()) return QStringLiteral("cash");
  // The order decides mixed notes: "przelew blik" is recorded as blik because that word is tested
  // before the transfer words. Card and terminal words map to "stripe", and notes without a known
  // word count as cash.
  if (n.contains(QLatin1String("blik"))) return QStringLiteral("blik");
  if (n.contains(QLatin1String("przelew")) || n.contains(QLatin1String("konto")) || n.contains(QLatin1String("bank")))
    return QStringLiteral("transfer");
  if (n.contains(QLatin1String("karta")) || n.contains(QLatin1String("electronic")) || n.contains(QLatin1String("terminal")))
    return QStringLiteral("stripe");
  return QStringLiteral("cash");
}

std::optional<QDateTime> offeringScanDate(const std::optional<QString> &v) {
  const QString text = offeringScanText(v);
  if (text.isEmpty()) return std::nullopt;
  const registers::FlexibleDate read = registers::RegisterFormSupport::parseFlexibleDate(text);
  if (!read.date) return std::nullopt;
  // Keeps only the calendar day, set to local midnight, so a time of day in the parsed value is
  // dropped.
  return QDateTime(read.date->date(), QTime(0, 0), Qt::LocalTime);
}

}  // namespace

OfferingEntity ParishRecordMapper::toOffering(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc();
  OfferingEntity o;
  o.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  o.parishId = parishId;
  // Notes win over the place, and the place over the act number. A zero found in the notes is
  // still a value and stops the search; 0.0 at the end stands for no number at all.
  o.amount = offeringScanAmount(record.notes)
                 .value_or(offeringScanAmount(record.placeOrParish).value_or(offeringScanAmount(record.actNumber).value_or(0.0)));
  o.currency = QStringLiteral("PLN");
  o.paymentMethod = offeringScanMethod(record.notes);
  const QString place = offeringScanText(record.placeOrParish);
  const QString notes = offeringScanText(record.notes);
  if (!place.isEmpty() && !notes.isEmpty())
    o.description = place + QStringLiteral(" (") + notes + QLatin1Char(')');
  else if (!place.isEmpty())
    o.description = QStringLiteral("Ofiara - ") + place;
  else if (!notes.isEmpty())
    o.description = notes;
  else
    o.description = QStringLiteral("Ofiara ze zdjęcia");
  // Trimming the joined name removes the stray space when one half is missing. The father's name
  // serves only if both are empty, and with none of them donorName stays unset.
  QString donor = (offeringScanText(record.firstName) + QLatin1Char(' ') + offeringScanText(record.lastName)).trimmed();
  if (donor.isEmpty()) donor = offeringScanText(record.fatherName);
  if (!donor.isEmpty()) o.donorName = donor;
  // An unreadable date leaves an invalid QDateTime and not today's date, so users of the entity
  // have to check it.
  o.offeringDate = offeringScanDate(record.dateOfSacrament).value_or(QDateTime());
  o.recordedBy = QStringLiteral("Cyfrowy odczyt");
  o.createdAt = now;
  o.updatedAt = now;
  o.isSynced = false;
  o.isDeleted = false;
  return o;
}

}  // namespace sarvel
