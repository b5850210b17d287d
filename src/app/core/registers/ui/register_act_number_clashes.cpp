/*
 * Watches which live records of a parish carry the repeated act number flag, and words that flag
 * for the cell and for reading aloud. The watch queries the register's table and hands the ids to
 * onIds as a set.
 */
#include "core/registers/ui/register_act_number_clashes.h"

#include "core/sync/act_number_clash.h"
#include "data/local/app_database.h"
#include "data/local/app_database_provider.h"
#include "platform/sql/connection.h"
#include "platform/state/provider_container.h"
#include "l10n/catalogues.h"

namespace sarvel {

platform::sql::WatchSubscription watchActNumberClashes(platform::state::ProviderContainer &container,
                                                       const QString &table, const QString &parishId,
                                                       std::function<void(const QSet<QString> &)> onIds) {
  if (table.isEmpty() || sync::actNumberColumnOf(table).isEmpty()) return {};
  // Only a database the records come from: a list over other sources opens none.
  if (!container.exists(appDatabaseProvider)) return {};
  auto database = container.read(appDatabaseProvider);
  if (!database) return {};
  // SQL parameters bind values, not names, so the table and column go into the text and only the
  // parish id is bound.
  const QString sql = QStringLiteral("SELECT id FROM %1 WHERE parish_id = ? AND is_deleted = 0 AND %2 = 1")
                          .arg(table, QLatin1String(sync::kActNumberClashColumn));
  // The query lambda copies sql and parishId because it runs again on later changes of the table,
  // after this function has returned.
  return database->watch<QSet<QString>>(
      {table},
      [sql, parishId](platform::sql::Connection &c) {
        QSet<QString> ids;
        const auto rows = c.select(sql, {platform::sql::SqlValue(parishId)});
        for (int i = 0; i < rows.rowCount(); ++i) ids.insert(rows.row(i).at(0).text());
        return ids;
      },
      std::move(onIds), [](std::exception_ptr) {
        // The list shows its records without the marks.
      });
}

QString actNumberClashCellText(UiLang lang, const QString &number) {
  return number + QStringLiteral(" · ") +
         catalogueOf(lang).translate("RegisterActNumberClashes", "numer powtórzony");
}

// The added phrase brings its own leading comma, so it continues the spoken text with no separator
// here.
QString actNumberClashAccessibleText(UiLang lang, const QString &spoken) {
  return spoken + catalogueOf(lang).translate("RegisterActNumberClashes", ", ten numer aktu ma też inny wpis: nadaj temu wpisowi nowy numer");
}

}  // namespace sarvel
