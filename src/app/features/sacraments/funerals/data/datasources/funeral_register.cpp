#include "features/sacraments/funerals/data/datasources/funeral_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

// The REST layer renames a few columns on the way up and the remote source
// reads them back, so locally every column keeps one name. An add of a
// stored id overwrites it in place, its revision kept.
const registers::RegisterDescription &FuneralRegister::description() {
  static const registers::RegisterDescription d = [] {
    registers::WritePolicy policy;
    policy.reviveDeletedOnAdd = false;
    policy.upsertOnAdd = true;
    policy.sendAfterWrite = true;
    policy.backendOffUnderTests = true;
    auto r = registers::sacramentRegister<FuneralKind>("funerals", "[Funerals]", QStringLiteral("pogrzebu"),
                                                       QStringLiteral("pogrzebów"),
                                                       QStringLiteral("Numer aktu zgonu / pogrzebu"), policy);
    r.texts.deleteFailed = QStringLiteral("Błąd aktualizacji pogrzebu");
    return r;
  }();
  return d;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::FuneralRegister);
