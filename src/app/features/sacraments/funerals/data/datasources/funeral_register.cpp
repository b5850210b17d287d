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
    auto r = registers::sacramentRegister<FuneralKind>(
        "funerals", "[Funerals]",
        {QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania pogrzebu"),
         QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania pogrzebu"),
         QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji pogrzebu"),
         QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji pogrzebu"),
         QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania pogrzebów"),
         QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu pogrzebów"),
         QT_TRANSLATE_NOOP("RegisterTexts",
                           "Numer aktu zgonu / pogrzebu \"%1\" już istnieje w tej kartotece parafialnej. Każdy numer "
                           "aktu w parafii musi być unikalny.")},
        policy);
    return r;
  }();
  return d;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::FuneralRegister);
