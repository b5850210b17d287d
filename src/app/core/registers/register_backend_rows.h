#pragma once

// A register's back-end rows by the field table of its flat record and its
// description's columns: the reading of a received row, each column under its
// back-end key or else the first older name present, and the row of a direct
// bulk upload. For a kind whose entity maps through a flat record.

#include <QString>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "core/error/exceptions.h"
#include "core/registers/kind_json.h"
#include "core/registers/record_kind.h"
#include "core/registers/register_description.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

template <typename E>
class BackendRows {
 public:
  // kind names the record in the errors ("a baptism row").
  BackendRows(const FieldTable<E> &table, const RegisterDescription &description, QString kind)
      : table_(table), description_(description), kind_(std::move(kind)) {
    for (const auto &column : description.columns) {
      if (!(column.carries & InBackendRow)) continue;
      Field f{table.byKey(column.local), {column.remote.toStdString()}};
      for (const auto &older : column.olderRemoteNames) f.keys.push_back(older.toStdString());
      if (f.field) fields_.push_back(std::move(f));
    }
  }

  // None for a row marked deleted. Any text is taken as it stands and any
  // other value by its JSON text; a whole number must be one and a date read
  // as one (an absent optional date is none). Throws FormatException for a
  // row that is no object, without a text id or parish, or with such a value.
  // The created and updated times as given, else now; not synchronised.
  std::optional<E> read(const Json &row) const {
    if (!row.is_object()) throw FormatException(kind_ + QStringLiteral(" is not an object"));
    if (present(row, "is_deleted") && row["is_deleted"] == true) return std::nullopt;
    E record;
    for (const auto &f : fields_) f.field->set(record, f.read(row));
    setText(record, row, "id");
    setText(record, row, "parish_id");
    setTimeOrNow(record, row, "created_at");
    setTimeOrNow(record, row, "updated_at");
    return record;
  }

  // The leading keys first, in the order given, then every other column the
  // upload carries, in the table's order; the created and updated times in UTC.
  Json bulkRow(const E &record, std::initializer_list<const char *> leading) const {
    Json row = Json::object();
    const auto put = [&](const FieldInfo<E> &f) {
      const std::string_view key(f.key);
      row[f.key] = kindjson::backendValue(f.get(record), key == "created_at" || key == "updated_at");
    };
    for (const char *key : leading)
      if (const auto *f = table_.byKey(QString::fromLatin1(key))) put(*f);
    for (const auto &column : description_.columns) {
      const auto *f = table_.byKey(column.local);
      if (f && (column.carries & InBulkUpload) && !row.contains(f->key)) put(*f);
    }
    return row;
  }

 private:
  struct Field {
    const FieldInfo<E> *field;
    std::vector<std::string> keys;

    const Json *in(const Json &row) const {
      for (const auto &k : keys) {
        const auto it = row.find(k);
        if (it != row.end() && !it->is_null()) return &*it;
      }
      return nullptr;
    }

    FieldValue read(const Json &row) const {
      const Json *v = in(row);
      if (field->type == FieldType::Integer) {
        if (!v) return std::monostate{};
        if (!v->is_number_integer())
          throw FormatException(QStringLiteral("\"%1\" is not a whole number").arg(QLatin1String(field->key)));
        return qint64(v->get<qint64>());
      }
      const QString text = !v               ? QString()
                           : v->is_string() ? QString::fromStdString(v->get<std::string>())
                                            : QString::fromStdString(v->dump());
      if (field->type == FieldType::DateTime) {
        if (field->optional && text.isEmpty() && (!v || v->is_string())) return std::monostate{};
        const auto t = v && v->is_string() ? parseIso8601Text(text) : std::nullopt;
        if (!t) throw FormatException(QStringLiteral("\"%1\" is not a date").arg(QLatin1String(field->key)));
        return *t;
      }
      if (!v && field->optional) return std::monostate{};
      return text;
    }
  };

  static bool present(const Json &row, const char *key) { return row.contains(key) && !row[key].is_null(); }

  void setText(E &record, const Json &row, const char *key) const {
    if (!present(row, key) || !row[key].is_string())
      throw FormatException(QStringLiteral("missing \"%1\" in %2").arg(QLatin1String(key), kind_));
    table_.byKey(QString::fromLatin1(key))->set(record, QString::fromStdString(row[key].get<std::string>()));
  }

  void setTimeOrNow(E &record, const Json &row, const char *key) const {
    std::optional<QDateTime> time;
    if (present(row, key) && row[key].is_string()) time = parseIso8601Text(QString::fromStdString(row[key].get<std::string>()));
    table_.byKey(QString::fromLatin1(key))->set(record, time ? *time : platform::system::nowUtc().toLocalTime());
  }

  const FieldTable<E> &table_;
  const RegisterDescription &description_;
  QString kind_;
  std::vector<Field> fields_;
};

}  // namespace sarvel::registers
