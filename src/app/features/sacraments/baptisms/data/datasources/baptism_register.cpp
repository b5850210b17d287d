/*
 * Supplies the shared register kit with what is particular to baptisms: the description with its
 * table name and messages, and the short JSON for the audit log. An entity is first flattened to
 * its columns, after which it and a table row go through one template, so their audit texts have
 * the same keys.
 */
#include "features/sacraments/baptisms/data/datasources/baptism_register.h"

#include "core/registers/register_audit.h"
#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"
#include "core/utils/iso8601_text.h"

namespace sarvel {

const registers::RegisterDescription &BaptismRegister::description() {
  // Built once, at the first call, and shared afterwards. QT_TRANSLATE_NOOP only marks a text for
  // the translators and yields it unchanged, so translating is left to the point of use.
  static const auto d = registers::sacramentRegister<BaptismKind>(
      "baptisms", "[Baptisms]",
      {QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania chrztu"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania chrztu"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji chrztu"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania chrztu"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania chrztów"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu chrztów"),
       QT_TRANSLATE_NOOP("RegisterTexts",
                         "Numer aktu chrztu \"%1\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w "
                         "parafii musi być unikalny.")});
  return d;
}

namespace {
// A record's columns and its row share the members' names.
template <typename R>
QString baptismAuditJson(const R &r) {
  // The two names are joined with one space, "Anna" and "Nowak" giving "Anna Nowak"; an empty last
  // name leaves the space at the end.
  return registers::auditJson({{"baptismNumber", r.baptismNumber},
                               {"baptized", r.baptizedFirstName + QLatin1Char(' ') + r.baptizedLastName},
                               {"baptismDate", toIso8601Text(r.baptismDate)}});
}
}  // namespace

QString BaptismRegister::auditValues(const Baptism &b) { return baptismAuditJson(baptismColumns(b)); }
QString BaptismRegister::auditValues(const Table::Row &row) { return baptismAuditJson(row); }

}  // namespace sarvel

// Stands outside the namespace, hence the full name; it is the counterpart of the extern line in
// the header.
SARVEL_LOCAL_STORE_INSTANCE(sarvel::BaptismRegister);
