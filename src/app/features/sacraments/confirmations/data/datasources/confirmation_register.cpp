/*
 * Supplies the register kit with the fixed facts about confirmations: table, act number column,
 * date column, error texts and write policy. The description is built on the first call, and every
 * later call returns the same object.
 */
#include "features/sacraments/confirmations/data/datasources/confirmation_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

const registers::RegisterDescription &ConfirmationRegister::description() {
  // The texts are told apart by position alone, so their order must stay. QT_TRANSLATE_NOOP only
  // marks them for extraction; the translation is looked up where they are used, under the context
  // RegisterTexts.
  static const auto d = registers::sacramentRegister<ConfirmationKind>(
      "confirmations", "[Confirmations]", "certificate_number", "date_of_confirmation",

      {QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania bierzmowania"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania bierzmowania"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji bierzmowania"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania bierzmowania"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania bierzmowań"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu bierzmowań"),
       QT_TRANSLATE_NOOP("RegisterTexts",
                         "Numer świadectwa bierzmowania \"%1\" już istnieje w tej kartotece parafialnej. Każdy numer "
                         "aktu w parafii musi być unikalny.")},
      registers::sentAfterWritePolicy());
  return d;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::ConfirmationRegister);
