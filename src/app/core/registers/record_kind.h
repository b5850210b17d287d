#pragma once

// A record kind's fields as data: one entry per field of the entity, bound to
// its member, with its keys in every payload and what the screens show of it.
// The entity, its JSON forms and its row mapping are generated from the same
// description (tables.schema); the kit and the screens read this table.

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <variant>
#include <vector>

#include "core/domain/role_columns.h"

namespace sarvel::registers {

enum class FieldType { Text, DateTime, Boolean, Integer, Real };

// What a field stands for in every kind, for the screens that show any kind's
// record by its act number, its person's name and its main date, and read its
// minister, its place, the cemetery and the person's death by what they mean.
enum class FieldRole { None, ActNumber, FirstName, LastName, MainDate, Minister, Place, Cemetery, DeathPlace, DeathCause };

// A kind's columns of those roles: RoleColumns (core/domain/role_columns.h).

// A field's value, whatever its type; monostate for an empty optional.
using FieldValue = std::variant<std::monostate, QString, QDateTime, bool, qint64, double>;

template <typename E>
using MemberRef = std::variant<QString E::*, std::optional<QString> E::*, QDateTime E::*, std::optional<QDateTime> E::*,
                               bool E::*, qint64 E::*, std::optional<qint64> E::*, double E::*,
                               std::optional<double> E::*>;

// What a form, a list, a CSV file and a printout show of a field.
struct FieldPresentation {
  QString label;
  QString csvHeader;
  // Other headers a CSV file may give the field.
  QStringList csvAliases;
  QString section;
  // The form's check: "required", "name", "actNumber", ... (empty: none).
  QString validator;
  QString dictationKey;
  // The list page's column header (empty: not a column).
  QString listHeader;
  bool inPreview = false;
  // The form: its place (0: not on the form), label, hint, widget ("text",
  // "name", "date", "datetime", "actNumber", "notes", "hidden"), text lines,
  // the row it shares with its neighbour, and the keys a dictated or scanned
  // map gives it. The form's texts (section, label, hint) are Polish, translated
  // through the catalogues (context RecordKinds).
  int formOrder = 0;
  QString formLabel;
  QString hint;
  QString widget;
  int lines = 1;
  QString row;
  QStringList dictationKeys;
  // The form's own key of the field where it is not the member's name, the key
  // that lights it after a dictation and its key in the dictation snapshot
  // (each the form key when empty), and its share of a row.
  QString formKey;
  QString highlightKey;
  QString snapshotKey;
  int stretch = 1;
  // Its place in the kind's CSV file (0: none), its audit-log label with the
  // other keys logged for it, and the recognised act's text it takes from a
  // scan (a member of ParishRecordDto; empty: none).
  int csvPlace = 0;
  QString auditLabel;
  QStringList auditKeys;
  QString scanKey;
  // The printed record's row (its label and place; 0: none) and the
  // preview's (its label, its place as section * 100 + row, a copy button).
  QString printLabel;
  int printPlace = 0;
  QString previewLabel;
  int previewPlace = 0;
  bool previewCopy = false;
  // The field's cells in the rows of the CSV import template, one per row.
  QStringList csvSamples;
  FieldRole role = FieldRole::None;
  // A required date's stand-ins when a payload or a file gives none: the
  // keys of the fields whose value it takes, the first one set.
  QStringList fallbacks;
};

template <typename E>
struct FieldInfo {
  const char *name;    // the entity member
  const char *key;     // the JSON key
  const char *column;  // the local column ("" when the field has none)
  FieldType type;
  bool optional;
  unsigned carries;  // registers::Carries
  MemberRef<E> member;
  FieldPresentation presentation;

  FieldValue get(const E &e) const {
    return std::visit(
        [&e](auto ptr) -> FieldValue {
          const auto &v = e.*ptr;
          if constexpr (requires { v.has_value(); }) {
            if (!v) return std::monostate{};
            return FieldValue(*v);
          } else {
            return FieldValue(v);
          }
        },
        member);
  }

  // Sets the member from a value of its type; an empty value clears an
  // optional and gives a required member its type's empty value.
  void set(E &e, const FieldValue &value) const {
    std::visit(
        [&e, &value](auto ptr) {
          auto &v = e.*ptr;
          using M = std::remove_reference_t<decltype(v)>;
          if constexpr (requires { v.has_value(); }) {
            using T = typename M::value_type;
            if (const T *given = std::get_if<T>(&value))
              v = *given;
            else
              v.reset();
          } else {
            if (const M *given = std::get_if<M>(&value))
              v = *given;
            else
              v = M{};
          }
        },
        member);
  }
};

template <typename E>
struct FieldTable {
  std::vector<FieldInfo<E>> fields;

  const FieldInfo<E> *find(QStringView name) const {
    for (const auto &f : fields)
      if (name == QLatin1String(f.name)) return &f;
    return nullptr;
  }
  const FieldInfo<E> *byKey(QStringView key) const {
    for (const auto &f : fields)
      if (key == QLatin1String(f.key)) return &f;
    return nullptr;
  }
};

}  // namespace sarvel::registers
