#pragma once

// The rows an entry shows of its fields outside the form, from the field
// table: the printed record (print=, print_at=) and the preview's sections
// (preview_label=, preview_at=, preview_copy). A kind gives the rows made by
// a rule of its own (two fields in one value, a computed age) with their
// places; the rows come out in place order, a kind's own row before a field
// at the same place.

#include <QDateTime>
#include <QString>
#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

#include "core/registers/record_kind.h"
#include "l10n/generated/app_localizations.h"

namespace sarvel::registers {

struct FieldRow {
  int place = 0;
  QString label;
  std::optional<QString> value;
  bool copy = false;
  bool bold = false;
};

// The value as the rows show it: a date-time as its day ("dd.MM.yyyy") when
// its form widget is "date", else with the time; a flag "1" or "0"; none for
// an empty optional.
template <typename E>
std::optional<QString> fieldRowText(const FieldInfo<E> &field, const E &entity) {
  const FieldValue value = field.get(entity);
  if (const auto *text = std::get_if<QString>(&value)) return *text;
  if (const auto *time = std::get_if<QDateTime>(&value))
    return time->toString(field.presentation.widget == QLatin1String("date") ? QStringLiteral("dd.MM.yyyy")
                                                                           : QStringLiteral("dd.MM.yyyy HH:mm"));
  if (const auto *flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("1") : QStringLiteral("0");
  if (const auto *number = std::get_if<qint64>(&value)) return QString::number(*number);
  if (const auto *real = std::get_if<double>(&value)) return QString::number(*real);
  return std::nullopt;
}

inline std::vector<FieldRow> inPlaceOrder(std::vector<FieldRow> own, std::vector<FieldRow> described) {
  std::vector<FieldRow> all = std::move(own);
  all.insert(all.end(), std::make_move_iterator(described.begin()), std::make_move_iterator(described.end()));
  // The places are sorted, not the rows: at -O1 GCC takes a row moved through
  // the sort's temporary for uninitialised, which fails the benchmark build.
  std::vector<std::size_t> order(all.size());
  std::iota(order.begin(), order.end(), std::size_t(0));
  std::stable_sort(order.begin(), order.end(),
                   [&all](std::size_t a, std::size_t b) { return all[a].place < all[b].place; });
  std::vector<FieldRow> out;
  out.reserve(all.size());
  for (const std::size_t i : order) out.push_back(std::move(all[i]));
  return out;
}

// The printed record's rows, label and value: an optional value trimmed, none as "".
template <typename E>
std::vector<std::pair<QString, QString>> printedRows(const FieldTable<E> &table, const E &entity,
                                                     std::vector<FieldRow> own = {}) {
  std::vector<FieldRow> described;
  for (const auto &f : table.fields) {
    if (f.presentation.printPlace <= 0) continue;
    const auto text = fieldRowText(f, entity);
    described.push_back({f.presentation.printPlace, f.presentation.printLabel,
                         f.optional ? text.value_or(QString()).trimmed() : text.value_or(QString())});
  }
  std::vector<std::pair<QString, QString>> out;
  for (auto &row : inPlaceOrder(std::move(own), std::move(described)))
    out.emplace_back(std::move(row.label), row.value.value_or(QString()));
  return out;
}

// One section of the preview (places section * 100 + row), labels in the
// interface language; a date-time without a value reads "—".
template <typename E>
std::vector<FieldRow> previewRows(const FieldTable<E> &table, const E &entity, int section,
                                  std::vector<FieldRow> own = {}) {
  std::vector<FieldRow> described;
  for (const auto &f : table.fields) {
    const int place = f.presentation.previewPlace;
    if (place / 100 != section || place <= 0) continue;
    std::optional<QString> text = fieldRowText(f, entity);
    if (!text && f.type == FieldType::DateTime) text = QStringLiteral("—");
    described.push_back({place, pickDescribed(f.presentation.previewLabel), std::move(text), f.presentation.previewCopy});
  }
  return inPlaceOrder(std::move(own), std::move(described));
}

}  // namespace sarvel::registers
