#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

const registers::RegisterDescription &ConfirmationRegister::description() {
  static const auto d = registers::sacramentRegister<ConfirmationKind>(
      "confirmations", "[Confirmations]", "certificate_number", "date_of_confirmation",
      QStringLiteral("bierzmowania"), QStringLiteral("bierzmowań"), QStringLiteral("Numer świadectwa bierzmowania"),
      registers::sentAfterWritePolicy());
  return d;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::ConfirmationRegister);
