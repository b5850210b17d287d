#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "core/registers/register_audit.h"
#include "core/registers/register_description_kit.h"

namespace sarvel {

const registers::RegisterDescription &ConfirmationRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::RegisterDescription r = registers::describedRegister(
        "confirmations", "[Confirmations]", "certificate_number", "date_of_confirmation",
        registers::sacramentTexts(QStringLiteral("bierzmowania"), QStringLiteral("bierzmowań"),
                                  QStringLiteral("Numer świadectwa bierzmowania")));
    r.columns = registerColumns();
    r.policy = registers::sentAfterWritePolicy();
    return r;
  }();
  return d;
}

QString ConfirmationRegister::auditValues(const Confirmation &e) { return registers::bookPlaceAuditValuesOf(e); }

QString ConfirmationRegister::auditValues(const Table::Row &row) { return registers::bookPlaceAuditValuesOf(row); }

}  // namespace sarvel
