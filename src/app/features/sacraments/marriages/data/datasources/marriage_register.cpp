#include "features/sacraments/marriages/data/datasources/marriage_register.h"

#include "core/registers/register_description_kit.h"
#include "core/registers/register_local_store_impl.h"

namespace sarvel {

// A deletion stamps updated_at and leaves deleted_at as it was; every add or
// change goes to the back end right after the local write.
const registers::RegisterDescription &MarriageRegister::description() {
  static const auto d = registers::sacramentRegister<MarriageKind>(
      "marriages", "[MarriageLocalDebug]", "certificate_number", "date_of_marriage",
      {QT_TRANSLATE_NOOP("RegisterTexts", "Błąd pobierania małżeństwa"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania małżeństwa"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd aktualizacji małżeństwa"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd usuwania małżeństwa"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd masowego usuwania małżeństw"),
       QT_TRANSLATE_NOOP("RegisterTexts", "Błąd dodawania wielu małżeństw"),
       QT_TRANSLATE_NOOP("RegisterTexts",
                         "Numer aktu małżeństwa \"%1\" już istnieje w tej kartotece parafialnej. Każdy numer aktu w "
                         "parafii musi być unikalny.")},
      {.sendAfterWrite = true, .deletionTimeColumn = QStringLiteral("updated_at")});
  return d;
}

platform::sql::ColumnMap MarriageRegister::importColumns(const Marriage &m) {
  platform::sql::ColumnMap cols = columns(m);
  // No list at all (a file, an older back-end row) is not an empty list: the stored dates stay.
  if (!m.bannsPublishedDates) cols.remove(QStringLiteral("banns_published_dates"));
  return cols;
}

}  // namespace sarvel

SARVEL_LOCAL_STORE_INSTANCE(sarvel::MarriageRegister);
