/*
 * Does the part of CSV work that needs no record type, for the templates of the header to share.
 * The order and place functions return positions, not values, so that a caller can work them out
 * once and apply them to its own lists or to every row. The date functions separate an empty cell,
 * which is none, from an unreadable one, which throws.
 */
#include "core/registers/register_csv_fields.h"

#include "core/error/exceptions.h"
#include "core/utils/cross_platform_file_saver.h"
#include "core/utils/file_name_utils.h"

#include <algorithm>
#include <numeric>

namespace sarvel::registers {

QSet<QString> optionalHeadersOf(const QStringList &headers, const QStringList &required) {
  QSet<QString> optional;
  for (const auto &h : headers)
    if (!required.contains(h)) optional.insert(h);
  return optional;
}

std::vector<std::size_t> csvPlaceOrder(const std::vector<int> &places) {
  std::vector<std::size_t> order(places.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Sorts positions by the place each one holds: places {3, 1, 3} give {1, 0, 2}, the stable sort
  // keeping the two 3s in their order.
  std::stable_sort(order.begin(), order.end(), [&places](std::size_t a, std::size_t b) { return places[a] < places[b]; });
  return order;
}

std::vector<qsizetype> csvPlacesOf(const QStringList &headers, const QStringList &looseKeys, const QString &header) {
  std::vector<qsizetype> out;
  const qsizetype exact = headers.indexOf(header);
  // The exact match goes first because csvCellAt takes the first place that holds anything; the
  // loop then skips it so that it is not listed twice.
  if (exact >= 0) out.push_back(exact);
  const QString wanted = CsvParserUtils::normalizeHeader(header);
  for (qsizetype i = 0; i < looseKeys.size(); ++i)
    if (looseKeys[i] == wanted && i != exact) out.push_back(i);
  return out;
}

std::optional<QDateTime> csvDateOrNone(const CsvRow &row, const QString &header) {
  return csvDateOfCell(CsvParserUtils::extractString(row, header), header);
}

std::optional<QDateTime> csvDateOfCell(const std::optional<QString> &cell, const QString &header) {
  // Only a missing cell is none; an empty string passed in would go on to the parser.
  if (!cell) return std::nullopt;
  const auto date = CsvParserUtils::parseDate(*cell);
  // A day that does not exist says so: it looks like a date to whoever typed it.
  if (!date || !date->isValid()) throw FormatException(CsvParserUtils::invalidDateMessage(header, *cell));
  return date;
}

QCoro::Task<QString> saveCsvFile(QString text, QString stem, std::optional<QString> label) {
  const QString name = FileNameUtils::csvSuggestedName(stem, label.value_or(QString()));
  auto saving = CrossPlatformFileSaver::saveCsv(std::move(text), name);
  const std::optional<QString> path = co_await saving;
  co_return path.value_or(QString());
}

}  // namespace sarvel::registers
