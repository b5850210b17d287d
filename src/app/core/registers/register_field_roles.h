#pragma once

// A record of any kind by what its fields stand for (act number, person's
// name, main date; the kind line's act=, person= and main_date=): for the
// screens that show or find records of every kind alike.

#include <QDateTime>
#include <QString>
#include <optional>

#include "core/registers/record_kind.h"
#include "platform/sql/table.h"

namespace sarvel::registers {

template <typename E>
const FieldInfo<E> *fieldWithRole(const FieldTable<E> &table, FieldRole role) {
  for (const auto &f : table.fields)
    if (f.presentation.role == role) return &f;
  return nullptr;
}

// The local column of the field with that role ("" when the kind has none).
template <typename E>
QString roleColumn(const FieldTable<E> &table, FieldRole role) {
  const FieldInfo<E> *f = fieldWithRole(table, role);
  return f ? QString::fromLatin1(f->column) : QString();
}

template <typename E>
RoleColumns roleColumnsOf(const FieldTable<E> &table) {
  return {roleColumn(table, FieldRole::ActNumber), roleColumn(table, FieldRole::FirstName),
          roleColumn(table, FieldRole::LastName), roleColumn(table, FieldRole::MainDate)};
}

// The value of the field with that role, if it is a T (else, or when the kind
// has none or it is unset, T's empty value).
template <typename T, typename E>
T roleValue(const FieldTable<E> &table, const E &record, FieldRole role) {
  const FieldInfo<E> *f = fieldWithRole(table, role);
  if (!f) return T();
  const FieldValue v = f->get(record);
  const T *value = std::get_if<T>(&v);
  return value ? *value : T();
}

template <typename E>
QString roleText(const FieldTable<E> &table, const E &record, FieldRole role) {
  return roleValue<QString>(table, record, role);
}

// The text of the field with that role as the record holds it: none for an
// unset optional (or when the kind has no such text field).
template <typename E>
std::optional<QString> roleOptional(const FieldTable<E> &table, const E &record, FieldRole role) {
  const FieldInfo<E> *f = fieldWithRole(table, role);
  if (!f) return std::nullopt;
  const FieldValue v = f->get(record);
  const QString *value = std::get_if<QString>(&v);
  return value ? std::optional<QString>(*value) : std::nullopt;
}

// The entity member and the form's key of the field with that role ("" when
// the kind has none).
template <typename E>
QString roleMember(const FieldTable<E> &table, FieldRole role) {
  const FieldInfo<E> *f = fieldWithRole(table, role);
  return f ? QString::fromLatin1(f->name) : QString();
}
template <typename E>
QString roleFormKey(const FieldTable<E> &table, FieldRole role) {
  const FieldInfo<E> *f = fieldWithRole(table, role);
  if (!f) return QString();
  return f->presentation.formKey.isEmpty() ? QString::fromLatin1(f->name) : f->presentation.formKey;
}

template <typename E>
QDateTime roleDate(const FieldTable<E> &table, const E &record, FieldRole role = FieldRole::MainDate) {
  return roleValue<QDateTime>(table, record, role);
}

// The person's first and last name as they stand, joined by one space.
template <typename E>
QString personName(const FieldTable<E> &table, const E &record) {
  return roleText(table, record, FieldRole::FirstName) + QLatin1Char(' ') +
         roleText(table, record, FieldRole::LastName);
}

// The rows of a kind's table whose person has these names; none when the kind names no person.
template <typename E>
platform::sql::Where personNamed(const platform::sql::Table &table, const FieldTable<E> &fields, const QString &first,
                                 const QString &last) {
  const auto firstColumn = table.columnNamed(roleColumn(fields, FieldRole::FirstName));
  const auto lastColumn = table.columnNamed(roleColumn(fields, FieldRole::LastName));
  if (!firstColumn || !lastColumn) return platform::sql::Where::raw(QStringLiteral("0"));
  return firstColumn->eq(first) && lastColumn->eq(last);
}

// A record's act number, as a function of the record (a book's sort key).
template <typename E>
auto actNumberOf(const FieldTable<E> &table) {
  return [&table](const E &record) { return roleText(table, record, FieldRole::ActNumber); };
}

}  // namespace sarvel::registers
