/*
 * Supplies what the register kit needs to store first communions: the table's description with its
 * error texts and write policy, and the outbox payload of an imported entry.
 */
#include "features/sacraments/first_communions/data/datasources/first_communion_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

const registers::RegisterDescription &FirstCommunionRegister::description() {
  // QT_TRANSLATE_NOOP only marks a text for translation and leaves it in Polish, so the lookup has
  // to happen later, under the same context. The texts are told apart by position; keep their
  // order.
  static const auto d = registers::sacramentRegister<FirstCommunionKind>(
      "first_communions", "[FirstCommunions]", "certificate_number", "communion_date",

      {QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania wpisu I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wpisu I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji wpisu I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania wpisu I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania wpisów I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu wpisów I Komunii"),
       QT_TRANSLATE_NOOP("RegisterTexts",
                         "Numer zaświadczenia / aktu I Komunii \"%1\" już istnieje w tej kartotece parafialnej. Każdy "
                         "numer aktu w parafii musi być unikalny.")},
      registers::sentAfterWritePolicy());
  return d;
}

Json FirstCommunionRegister::importPayload(const FirstCommunion &e) {
  Json p = outboxPayload(e);
  // Works on a copy of the ordinary payload, so new columns reach imports too.
  p.erase("updated_at");
  p["is_synced"] = false;
  return p;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::FirstCommunionRegister);
