#include "core/registers/register_audit.h"

#include "platform/json/json.h"

namespace sarvel::registers {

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
