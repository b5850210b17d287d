#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "core/registers/register_audit.h"
#include "core/registers/register_description_kit.h"

namespace sarvel {

const registers::RegisterDescription &ConfirmationRegister::description() {
  static const auto d = registers::sacramentRegister<ConfirmationKind>(
      "confirmations", "[Confirmations]", "certificate_number", "date_of_confirmation",
      QStringLiteral("bierzmowania"), QStringLiteral("bierzmowań"), QStringLiteral("Numer świadectwa bierzmowania"),
      registers::sentAfterWritePolicy());
  return d;
}

QString ConfirmationRegister::auditValues(const Confirmation &e) { return registers::bookPlaceAuditValuesOf(e); }

QString ConfirmationRegister::auditValues(const Table::Row &row) { return registers::bookPlaceAuditValuesOf(row); }

}  // namespace sarvel
