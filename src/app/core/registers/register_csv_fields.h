#pragma once

// A register's CSV file from its field table: the columns are fields named in
// file order, each under the CSV header of its description and written by
// its type (an empty optional as "", a date-time in ISO 8601, a flag as "1"
// or "0"); reading a row sets the named fields by the same headers. What a
// register reads by a rule of its own (fallback dates, fresh ids) it leaves
// out of the names it reads and sets itself.

#include <QByteArray>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <vector>

#include "core/registers/record_kind.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/iso8601_text.h"
#include "platform/system/time_source.h"

namespace sarvel::registers {

// The fields of the members named in `members` (separated by spaces), in that order.
template <typename E>
std::vector<const FieldInfo<E> *> fieldsNamed(const FieldTable<E> &table, const char *members) {
  std::vector<const FieldInfo<E> *> out;
  for (const QString &name : QString::fromLatin1(members).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const FieldInfo<E> *field = table.find(name);
    if (!field || field->presentation.csvHeader.isEmpty())
      throw std::logic_error("no CSV column for the member " + name.toStdString());
    out.push_back(field);
  }
  return out;
}

// The fields with a place in the kind's CSV file (csv_at=), in that order.
template <typename E>
std::vector<const FieldInfo<E> *> csvFieldsOf(const FieldTable<E> &table) {
  std::vector<const FieldInfo<E> *> out;
  for (const auto &f : table.fields)
    if (f.presentation.csvPlace > 0) {
      if (f.presentation.csvHeader.isEmpty())
        throw std::logic_error("no CSV header for the member " + std::string(f.name));
      out.push_back(&f);
    }
  std::stable_sort(out.begin(), out.end(), [](const FieldInfo<E> *a, const FieldInfo<E> *b) {
    return a->presentation.csvPlace < b->presentation.csvPlace;
  });
  return out;
}

// The members of the kind's CSV file but those named in `except` (separated by spaces), as fieldsNamed takes them.
template <typename E>
QByteArray csvMembersBut(const FieldTable<E> &table, const char *except) {
  const QStringList skipped = QString::fromLatin1(except).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QByteArray out;
  for (const FieldInfo<E> *f : csvFieldsOf(table)) {
    if (skipped.contains(QLatin1String(f->name))) continue;
    if (!out.isEmpty()) out += ' ';
    out += f->name;
  }
  return out;
}

inline QString csvCellOf(const FieldValue &value) {
  if (const auto *text = std::get_if<QString>(&value)) return *text;
  if (const auto *time = std::get_if<QDateTime>(&value)) return toIso8601Text(*time);
  if (const auto *flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("1") : QStringLiteral("0");
  if (const auto *number = std::get_if<qint64>(&value)) return QString::number(*number);
  if (const auto *real = std::get_if<double>(&value)) return QString::number(*real);
  return {};
}

template <typename E>
std::vector<RegisterCsvColumn<E>> csvColumnsOf(const FieldTable<E> &table, const char *members) {
  std::vector<RegisterCsvColumn<E>> out;
  for (const FieldInfo<E> *field : fieldsNamed(table, members))
    out.push_back({field->presentation.csvHeader, [field](const E &e) { return csvCellOf(field->get(e)); }});
  return out;
}

// The kind's CSV file: its fields in their places.
template <typename E>
std::vector<RegisterCsvColumn<E>> csvColumnsOf(const FieldTable<E> &table) {
  std::vector<RegisterCsvColumn<E>> out;
  for (const FieldInfo<E> *field : csvFieldsOf(table))
    out.push_back({field->presentation.csvHeader, [field](const E &e) { return csvCellOf(field->get(e)); }});
  return out;
}

// The row's trimmed cell under the header; "" when it has none.
inline QString csvCell(const CsvRow &row, const char *header) {
  return CsvParserUtils::extractString(row, QString::fromUtf8(header)).value_or(QString());
}

// "true", "1", "yes" and "tak", in any case.
inline bool csvFlag(const CsvRow &row, const QString &header) {
  const QString cell = CsvParserUtils::extractString(row, header).value_or(QString()).toLower();
  return cell == QLatin1String("true") || cell == QLatin1String("1") || cell == QLatin1String("yes") ||
         cell == QLatin1String("tak");
}

// Sets the field from the row: a text from its cell (an optional one none
// when empty), an optional date none when missing or unreadable, a required
// date an error of the row then, a flag as csvFlag.
template <typename E>
void readCsvField(const FieldInfo<E> &field, const CsvRow &row, E &record) {
  const QString &header = field.presentation.csvHeader;
  FieldValue value;
  switch (field.type) {
    case FieldType::Text:
      if (const auto cell = CsvParserUtils::extractString(row, header))
        value = *cell;
      else if (!field.optional)
        value = QString();
      break;
    case FieldType::DateTime:
      if (field.optional) {
        if (const auto date = CsvParserUtils::optionalDate(row, header)) value = *date;
      } else {
        value = CsvParserUtils::requireDate(row, header);
      }
      break;
    case FieldType::Boolean:
      value = csvFlag(row, header);
      break;
    case FieldType::Integer:
    case FieldType::Real:
      throw std::logic_error("no CSV reading for the number " + std::string(field.name));
  }
  field.set(record, value);
}

// The same for every field named in `members`.
template <typename E>
void readCsvFields(const FieldTable<E> &table, const char *members, const CsvRow &row, E &record) {
  for (const FieldInfo<E> *field : fieldsNamed(table, members)) readCsvField(*field, row, record);
}

// The headers of a file that are not required.
QSet<QString> optionalHeadersOf(const QStringList &headers, const QStringList &required);

// The CSV template: the headers, then one row per sample the fields'
// descriptions give (samples=), a field without one leaving its cell empty.
template <typename E>
QString csvSamplesTemplate(const std::vector<const FieldInfo<E> *> &fields, const QStringList &headers) {
  qsizetype count = 0;
  for (const auto *f : fields) count = std::max(count, f->presentation.csvSamples.size());
  QList<QStringList> rows(count);
  for (const auto *f : fields)
    for (qsizetype i = 0; i < count; ++i) rows[i] << f->presentation.csvSamples.value(i);
  return RegisterCsvCodec::templateText(headers, rows);
}

// The file of a register whose entity maps through a flat record: its
// columns are the flat record's fields in their places; every
// record is flattened once for the export; an import maps another header
// row onto the file's first and reads its rows one at a time, no row kept
// once its record is made.
template <typename Flat>
struct FlatCsvFile {
  // The fields with a place in the file (csv_at=), in that order.
  FlatCsvFile(const FieldTable<Flat> &table, QStringList required, RegisterCsvCodec::Texts texts)
      : table(&table),
        fields(csvFieldsOf(table)),
        members(csvMembersBut(table, "")),
        columns(csvColumnsOf(table)),
        headers(RegisterCsvCodec::headers(columns)),
        required(std::move(required)),
        texts(std::move(texts)) {}

  // Sets every field of the file from the row (readCsvFields).
  void read(const CsvRow &row, Flat &record) const { readCsvFields(*table, members.constData(), row, record); }

  template <typename E>
  QString build(const std::vector<E> &records, Flat (*flatten)(const E &)) const {
    std::vector<Flat> flat;
    flat.reserve(records.size());
    for (const auto &r : records) flat.push_back(flatten(r));
    return RegisterCsvCodec::buildCsvString(columns, flat);
  }

  template <typename E>
  std::vector<E> importMapped(QString text, const std::function<E(const CsvRow &)> &read) const {
    text.remove(QChar(0xFEFF));
    CsvDynamicMapper::RowReader rows(text, headers, optionalHeadersOf(headers, required));
    return RegisterCsvCodec::parseRows<E>(rows, required, texts, read);
  }

  // The headers and the example rows of the fields' descriptions.
  QString templateText() const { return csvSamplesTemplate(fields, headers); }

  const FieldTable<Flat> *table;
  std::vector<const FieldInfo<Flat> *> fields;
  QByteArray members;
  std::vector<RegisterCsvColumn<Flat>> columns;
  QStringList headers;
  QStringList required;
  RegisterCsvCodec::Texts texts;
};

// The file's text saved where the user chooses, under "<stem>" and the label
// (the parish) as the suggested name; the written path, or "" when the save
// dialog was cancelled.
QCoro::Task<QString> saveCsvFile(QString text, QString stem, std::optional<QString> label);

// The parse texts most registers use: an empty file, the missing required
// headers, and the lead of a skipped row's line.
inline RegisterCsvCodec::Texts csvTexts(QString rowErrorPrefix,
                                        QString missingPrefix = QStringLiteral("Brakujące wymagane nagłówki w pliku CSV: ")) {
  return {QStringLiteral("Plik CSV jest pusty lub nieprawidłowy"), std::move(missingPrefix), std::move(rowErrorPrefix)};
}

// A register's CSV file written once from its description: the columns are
// the members named in file order; a row sets every column's member by the
// field table but those `own` names, which the register's rule sets (the
// identity, a fallback), then the record is new (created and changed now,
// local time, not deleted). The template is the header row and the rows of
// the fields' samples. Made once, as a function's static.
template <typename E>
class RegisterCsvFile {
 public:
  struct Description {
    const FieldTable<E> *fields;
    const char *columns;
    const char *own;
    // The headers a file must have; empty: every header not in `optional`.
    QStringList required;
    // The headers the header mapper lets a file lack, aliases too; empty:
    // every header not required.
    QSet<QString> optional;
    // The saved file's suggested name, before the parish.
    QString stem;
    RegisterCsvCodec::Texts texts;
    void (*rule)(E &record, const CsvRow &row, const QString &parishId) = nullptr;
  };

  explicit RegisterCsvFile(Description d)
      : d_(std::move(d)), columns_(csvColumnsOf(*d_.fields, d_.columns)), headers_(RegisterCsvCodec::headers(columns_)) {
    const QStringList own = QString::fromLatin1(d_.own).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const FieldInfo<E> *field : fieldsNamed(*d_.fields, d_.columns))
      if (!own.contains(QLatin1String(field->name))) read_.push_back(field);
    if (d_.required.isEmpty())
      for (const auto &h : headers_)
        if (!d_.optional.contains(h)) d_.required << h;
    if (d_.optional.isEmpty()) d_.optional = optionalHeadersOf(headers_, d_.required);
  }

  const QStringList &headers() const { return headers_; }
  const QStringList &required() const { return d_.required; }
  const QSet<QString> &optional() const { return d_.optional; }

  QString text(const std::vector<E> &records) const { return RegisterCsvCodec::buildCsvString(columns_, records); }

  QString emptyTemplate() const { return csvSamplesTemplate(fieldsNamed(*d_.fields, d_.columns), headers_); }

  QCoro::Task<QString> save(const std::vector<E> &records, std::optional<QString> label) const {
    return saveCsvFile(text(records), d_.stem, std::move(label));
  }

  E record(const CsvRow &row, const QString &parishId) const {
    const QDateTime now = platform::system::nowUtc().toLocalTime();
    E e;
    for (const FieldInfo<E> *field : read_) readCsvField(*field, row, e);
    if (d_.rule) d_.rule(e, row, parishId);
    if constexpr (requires { e.createdAt = now; }) e.createdAt = now;
    if constexpr (requires { e.updatedAt = now; }) e.updatedAt = now;
    if constexpr (requires { e.isDeleted = false; }) e.isDeleted = false;
    return e;
  }

  // A row that does not read is skipped and logged.
  std::vector<E> parse(const QString &text, const QString &parishId) const {
    const std::function<E(const CsvRow &)> convert = [this, parishId](const CsvRow &row) {
      return record(row, parishId);
    };
    return RegisterCsvCodec::parse<E>(text, d_.required, d_.texts, convert);
  }

  // The file brought to the columns by the header mapper first; nothing
  // when the mapper gives nothing.
  std::vector<E> import(const QString &text, const QString &parishId) const {
    const QString mapped = CsvDynamicMapper::mapIfNeeded(text, headers_, d_.optional);
    if (mapped.isEmpty()) return {};
    return parse(mapped, parishId);
  }

 private:
  Description d_;
  std::vector<RegisterCsvColumn<E>> columns_;
  QStringList headers_;
  std::vector<const FieldInfo<E> *> read_;
};

}  // namespace sarvel::registers
