#include "core/registers/register_csv_fields.h"

#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_name_utils.h"

namespace sarvel::registers {

QSet<QString> optionalHeadersOf(const QStringList &headers, const QStringList &required) {
  QSet<QString> optional;
  for (const auto &h : headers)
    if (!required.contains(h)) optional.insert(h);
  return optional;
}

QCoro::Task<QString> saveCsvFile(QString text, QString stem, std::optional<QString> label) {
  const QString name = FileNameUtils::csvSuggestedName(stem, label.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(std::move(text), name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
}

}  // namespace sarvel::registers
