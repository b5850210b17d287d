/*
 * Builds the JSON texts that a register's audit entries hold. recordVersion starts from the
 * register's summary and fills in the record's remaining columns, with isBookkeepingColumn
 * deciding which are left out. The other two write only the values handed to them, each as a JSON
 * string.
 */
#include "core/registers/register_audit.h"

#include "platform/json/json.h"
#include "platform/sql/codec.h"
#include "platform/sql/sql_value.h"
#include "platform/sql/table_info.h"

namespace sarvel::registers {

bool isBookkeepingColumn(QStringView column) {
  static constexpr const char *kept[] = {"id",         "parish_id",  "created_at", "updated_at",       "deleted_at",
                                         "is_synced",  "is_deleted", "revision",   "act_number_clash", "updated_by",
                                         "created_by", "last_synced_at"};
  for (const char *k : kept)
    if (column == QLatin1String(k)) return true;
  return false;
}

QString recordVersion(const QString &summary, const platform::sql::ColumnMap &columns,
                      const platform::sql::TableInfo &info) {
  if (summary.isEmpty()) return summary;
  std::optional<Json> parsed = json::tryParse(summary.toUtf8());
  // A summary that does not parse, or parses to something other than an object, is dropped; the
  // columns are then recorded on their own.
  Json out = parsed && parsed->is_object() ? std::move(*parsed) : Json::object();
  namespace sql = platform::sql;
  for (const auto &[name, value] : columns) {
    if (isBookkeepingColumn(name)) continue;
    const std::string key = name.toStdString();
    // The summary wins: a member it already has under the column's name keeps its value.
    if (out.contains(key)) continue;
    const sql::ColumnInfo *column = info.column(name);
    // A column the table info does not know counts as text, so an integer 1 in it stays the number
    // 1 and does not become true.
    const sql::ColumnKind kind = column ? column->kind : sql::ColumnKind::Text;
    if (value.isNull() || value.isExpression() || value.isBlob()) {
      out[key] = nullptr;
    } else if (kind == sql::ColumnKind::DateTime && value.isInteger()) {
      // The branches that look at the column's kind must come before the plain integer one, or a
      // date-time would be recorded as its stored seconds and a flag as 1 or 0.
      out[key] = sql::isoText(sql::fromStoredSeconds(value.integer())).toStdString();
    } else if (kind == sql::ColumnKind::Boolean && value.isInteger()) {
      out[key] = value.integer() != 0;
    } else if (value.isInteger()) {
      out[key] = value.integer();
    } else if (value.isReal()) {
      out[key] = value.real();
    } else {
      out[key] = value.text().toStdString();
    }
  }
  return json::dump(out);
}

QString auditJson(std::initializer_list<std::pair<const char *, QString>> members) {
  Json j = Json::object();
  // A key given twice keeps its last value.
  for (const auto &[key, value] : members) j[key] = value.toStdString();
  return json::dump(j);
}

QString bookPlaceAuditValues(const QString &actNumber, const std::optional<QString> &book,
                             const std::optional<QString> &page, const std::optional<QString> &entry) {
  const auto text = [](const std::optional<QString> &v) { return v ? v->toStdString() : std::string("null"); };
  Json j = Json::object();
  j["certificateNumber"] = actNumber.toStdString();
  j["bookNumber"] = text(book);
  j["pageNumber"] = text(page);
  j["entryNumber"] = text(entry);
  return json::dump(j);
}

}  // namespace sarvel::registers
