#include "core/registers/register_audit.h"

#include "platform/json/json.h"

namespace sarvel::registers {

QString auditJson(std::initializer_list<std::pair<const char *, QString>> members) {
  Json j = Json::object();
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
