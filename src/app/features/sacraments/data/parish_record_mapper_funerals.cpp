#include <QUuid>

#include "core/registers/register_field_roles.h"
#include "core/registers/register_scan_fields.h"
#include "core/utils/register_form_support.h"
#include "features/sacraments/data/parish_record_mapper.h"

#include <tuple>
#include "features/sacraments/funerals/domain/entities/funeral_kind.h"
#include "platform/system/time_source.h"

namespace sarvel {

namespace {

QString funeralRecordText(const std::optional<QString> &v) { return v ? v->trimmed() : QString(); }

std::optional<QDateTime> funeralRecordDate(const std::optional<QString> &v) {
  if (!v || v->trimmed().isEmpty()) return std::nullopt;
  const registers::FlexibleDate read = registers::RegisterFormSupport::parseFlexibleDate(*v);
  if (!read.date) return std::nullopt;
  return QDateTime(read.date->date(), QTime(0, 0), Qt::LocalTime);
}

}  // namespace

// The texts come by the description (scan=), the act number and the funeral's
// day by their roles. The recognised act's date is the funeral's; a record
// without a death date takes it for both; dates not read stay empty for the
// reviewer to give, never today's or a made-up birth date.
Funeral ParishRecordMapper::toFuneral(const ParishRecordDto &record, const QString &parishId) {
  const QDateTime now = platform::system::nowUtc();
  const registers::FieldTable<Funeral> &fields = FuneralKind::fields();
  Funeral f;
  registers::readScannedFields(fields, record, f);
  if (f.deceasedLastName.trimmed().isEmpty())
    std::tie(f.deceasedFirstName, f.deceasedLastName) = personName(record.firstName, record.lastName);
  f.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
  f.parishId = parishId;
  const QString act = funeralRecordText(record.actNumber);
  registers::fieldWithRole(fields, registers::FieldRole::ActNumber)
      ->set(f, registers::FieldValue(act.isEmpty() ? scannedActNumber(now) : act));
  const auto death = funeralRecordDate(record.dateOfDeath);
  const auto funeral = funeralRecordDate(record.dateOfSacrament);
  f.deathDate = death ? *death : funeral ? *funeral : QDateTime();
  registers::fieldWithRole(fields, registers::FieldRole::MainDate)
      ->set(f, registers::FieldValue(funeral ? *funeral : f.deathDate));
  f.birthDate = funeralRecordDate(record.dateOfBirth).value_or(QDateTime());
  if (f.causeOfDeath.trimmed().isEmpty()) f.causeOfDeath = causeOfDeathFromNotes(record.notes).value_or(QString());
  if (!f.priestPerforming || f.priestPerforming->trimmed().isEmpty()) f.priestPerforming = priestFromNotes(record.notes);
  f.notes = scannedNotes(record.notes);
  // Nothing on the scan says the family agreed: a reviewer opens these by hand.
  f.isPublishedOnWeb = false;
  f.allowOnlineIntentions = false;
  f.createdAt = now;
  f.updatedAt = now;
  f.isSynced = false;
  f.isDeleted = false;
  return f;
}

}  // namespace sarvel
