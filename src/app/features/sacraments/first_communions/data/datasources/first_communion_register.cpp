#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

const registers::RegisterDescription &FirstCommunionRegister::description() {
  static const auto d = registers::sacramentRegister<FirstCommunionKind>(
      "first_communions", "[FirstCommunions]", "certificate_number", "communion_date",
      QStringLiteral("wpisu I Komunii"), QStringLiteral("wpisów I Komunii"),
      QStringLiteral("Numer zaświadczenia / aktu I Komunii"), registers::sentAfterWritePolicy());
  return d;
}

Json FirstCommunionRegister::importPayload(const FirstCommunion &e) {
  Json p = outboxPayload(e);
  p.erase("updated_at");
  p["is_synced"] = false;
  return p;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::FirstCommunionRegister);
