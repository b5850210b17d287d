#pragma once

// A register's CSV file from its field table: the columns are fields named in
// file order, each under the CSV header of its description and written by
// its type (an empty optional as "", a date-time in ISO 8601, a flag as "1"
// or "0"); reading a row sets the named fields by the same headers. What a
// register reads by a rule of its own (a fixed date, a fresh id of its own
// making) it leaves out of the names it reads and sets itself.

#include <QByteArray>
#include <QCoreApplication>
#include <QSet>
#include <QStringList>
#include <QUuid>
#include <algorithm>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include "core/error/exceptions.h"
#include "core/registers/record_kind.h"
#include "core/registers/ui/register_csv_codec.h"
#include "core/utils/csv_dynamic_mapper.h"
#include "core/utils/csv_parser_utils.h"
#include "core/utils/iso8601_text.h"
#include "core/validation/form_validators.h"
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
// The positions of `places` in the order of their values, ties in their
// order: compiled once rather than a sort per kind.
std::vector<std::size_t> csvPlaceOrder(const std::vector<int> &places);

template <typename E>
std::vector<const FieldInfo<E> *> csvFieldsOf(const FieldTable<E> &table) {
  std::vector<const FieldInfo<E> *> placed;
  std::vector<int> places;
  for (const auto &f : table.fields)
    if (f.presentation.csvPlace > 0) {
      if (f.presentation.csvHeader.isEmpty())
        throw std::logic_error("no CSV header for the member " + std::string(f.name));
      placed.push_back(&f);
      places.push_back(f.presentation.csvPlace);
    }
  std::vector<const FieldInfo<E> *> out;
  out.reserve(placed.size());
  for (std::size_t i : csvPlaceOrder(places)) out.push_back(placed[i]);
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

// The columns of those fields, each under its header and written by its type.
template <typename E>
std::vector<RegisterCsvColumn<E>> csvColumnsOf(const std::vector<const FieldInfo<E> *> &fields) {
  std::vector<RegisterCsvColumn<E>> out;
  for (const FieldInfo<E> *field : fields)
    out.push_back({field->presentation.csvHeader, [field](const E &e) { return csvCellOf(field->get(e)); }});
  return out;
}

// The kind's CSV file: its fields in their places.
template <typename E>
std::vector<RegisterCsvColumn<E>> csvColumnsOf(const FieldTable<E> &table) {
  return csvColumnsOf(csvFieldsOf(table));
}

// The row's trimmed cell under the header; "" when it has none.
inline QString csvCell(const CsvRow &row, const char *header) {
  return CsvParserUtils::extractString(row, QString::fromUtf8(header)).value_or(QString());
}

// "true", "1", "yes" and "tak", in any case.
inline bool csvFlagText(const QString &text) {
  const QString cell = text.toLower();
  return cell == QLatin1String("true") || cell == QLatin1String("1") || cell == QLatin1String("yes") ||
         cell == QLatin1String("tak");
}
inline bool csvFlag(const CsvRow &row, const QString &header) {
  return csvFlagText(CsvParserUtils::extractString(row, header).value_or(QString()));
}

// A date of the row: none when its cell is empty; a cell that does not read
// as a date is an error of the row (a stand-in would hide it).
std::optional<QDateTime> csvDateOrNone(const CsvRow &row, const QString &header);
// The same of the cell found under the header (trimmed, none when empty).
std::optional<QDateTime> csvDateOfCell(const std::optional<QString> &cell, const QString &header);

// A cell as the row's look-ups give it: trimmed, none when empty.
inline std::optional<QString> csvTrimmedCell(const QString &cell) {
  // Most cells are empty (a column the file lacks) or have nothing to trim.
  if (cell.isEmpty()) return std::nullopt;
  if (!cell.front().isSpace() && !cell.back().isSpace()) return cell;
  QString t = cell.trimmed();
  if (t.isEmpty()) return std::nullopt;
  return t;
}

// Where a header's cell is among a row's headers, as CsvParserUtils looks it
// up: the first header equal to it, then every one of the same loose key.
std::vector<qsizetype> csvPlacesOf(const QStringList &headers, const QStringList &looseKeys, const QString &header);

// The first cell of those places that holds anything, trimmed.
inline std::optional<QString> csvCellAt(const CsvRow &row, const std::vector<qsizetype> &places) {
  for (const qsizetype i : places)
    if (auto v = csvTrimmedCell(row[i].second)) return v;
  return std::nullopt;
}

// Sets the field from the row: a text from its cell (an optional one none
// when empty), an optional date none when missing, a date that does not read
// an error of the row, a flag as csvFlag.
template <typename E>
void readCsvField(const FieldInfo<E> &field, const CsvRow &row, E &record);

// The same from the field's cell, found already (trimmed, none when empty).
template <typename E>
void readCsvCell(const FieldInfo<E> &field, std::optional<QString> cell, E &record) {
  const QString &header = field.presentation.csvHeader;
  if (field.type == FieldType::Text) {
    // A text goes into its member as it is, with no value made on the way.
    const bool set = std::visit(
        [&](auto ptr) {
          auto &v = record.*ptr;
          using M = std::remove_reference_t<decltype(v)>;
          if constexpr (std::is_same_v<M, QString>) {
            v = cell ? std::move(*cell) : QString();
            return true;
          } else if constexpr (std::is_same_v<M, std::optional<QString>>) {
            if (cell)
              v = std::move(*cell);
            else if (!field.optional)
              v = QString();
            else
              v.reset();
            return true;
          } else {
            return false;
          }
        },
        field.member);
    if (set) return;
  }
  FieldValue value;
  switch (field.type) {
    case FieldType::Text:
      if (cell)
        value = *cell;
      else if (!field.optional)
        value = QString();
      break;
    case FieldType::DateTime:
      if (field.optional) {
        // A cell that holds something that is not a day is an error of the row, never an empty date.
        if (const auto date = csvDateOfCell(cell, header)) value = *date;
      } else {
        value = CsvParserUtils::requireDateOfText(cell, header);
      }
      break;
    case FieldType::Boolean:
      value = csvFlagText(cell.value_or(QString()));
      break;
    case FieldType::Integer:
    case FieldType::Real:
      throw std::logic_error("no CSV reading for the number " + std::string(field.name));
  }
  field.set(record, value);
}

template <typename E>
void readCsvField(const FieldInfo<E> &field, const CsvRow &row, E &record) {
  readCsvCell(field, CsvParserUtils::extractString(row, field.presentation.csvHeader), record);
}

// The form's rule of the field: an act number (present and of its
// characters), a name or a required text (present), by the field's widget,
// validator or role; none when the form asks nothing of it (an optional field).
template <typename E>
Validator csvFormRule(const FieldInfo<E> &field) {
  if (field.optional || field.type != FieldType::Text) return {};
  const FieldPresentation &p = field.presentation;
  if (p.widget == QLatin1String("actNumber")) {
    if (p.validator == QLatin1String("optional")) return {};
    return FormValidators::sacramentNumber(QStringLiteral("aktu"));
  }
  if (p.validator.startsWith(QLatin1String("required"))) return FormValidators::required(p.csvHeader);
  if (p.widget == QLatin1String("name") || p.role == FieldRole::FirstName || p.role == FieldRole::LastName) {
    // Present, as the form asks; the letters a stored name holds are not judged
    // here (the office's own export of older entries must read back).
    return FormValidators::required(p.csvHeader);
  }
  if (p.role == FieldRole::ActNumber && p.validator.isEmpty()) return FormValidators::sacramentNumber(QStringLiteral("aktu"));
  return {};
}

// The record's text of a text field, none when it holds none.
template <typename E>
const QString *csvTextOf(const FieldInfo<E> &field, const E &record) {
  return std::visit(
      [&record](auto ptr) -> const QString * {
        const auto &v = record.*ptr;
        using M = std::remove_cvref_t<decltype(v)>;
        if constexpr (std::is_same_v<M, QString>)
          return &v;
        else if constexpr (std::is_same_v<M, std::optional<QString>>)
          return v ? &*v : nullptr;
        else
          return nullptr;
      },
      field.member);
}

// A cell its form's rule refuses (`message`), worded as every import words
// a cell it refuses: the column named once, as a date that does not read
// names it.
inline QString csvColumnProblem(const QString &header, const QString *text, const QString &message) {
  if (!text || text->trimmed().isEmpty())
    return QCoreApplication::translate("RegisterCsvFile", "Brak wymaganej wartości w kolumnie \"%1\".").arg(header);
  return QCoreApplication::translate("RegisterCsvFile", "Nieprawidłowa wartość w kolumnie \"%1\": \"%2\" (%3).")
      .arg(header, *text, message);
}

// Why the record's value of the field would not pass the form by its rule
// (csvFormRule), none when it passes.
template <typename E>
std::optional<QString> csvFormProblem(const FieldInfo<E> &field, const Validator &rule, const E &record) {
  if (!rule) return std::nullopt;
  const QString *text = csvTextOf(field, record);
  const auto message = rule(text ? std::optional<QString>(*text) : std::nullopt);
  if (!message) return std::nullopt;
  return csvColumnProblem(field.presentation.csvHeader, text, *message);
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
// the members named in file order (none named: the fields in their places,
// csv_at=); a row sets every column's member by the field table but those
// `own` names, the record is new (created and changed now, one time for the
// whole file, not deleted), a row read for its id and parish that names none
// gets a fresh id and the importing parish, a required date with stand-ins
// (fallback=) whose cell is empty takes the first of them set, else now; then
// the register's rule sets what is its own. The template is the header row and the rows of
// the fields' samples. A kind whose entity maps through a flat record E
// (baptisms) names the two ways between them; every record is flattened once
// for the export. Made once, as a function's static.
template <typename E, typename Entity = E>
class RegisterCsvFile {
 public:
  struct Description {
    const FieldTable<E> *fields;
    const char *columns = nullptr;
    const char *own = "";
    // The headers a file must have; empty: every header not in `optional`.
    QStringList required;
    // The headers the header mapper lets a file lack, aliases too; empty:
    // every header not required.
    QSet<QString> optional;
    // The saved file's suggested name, before the parish.
    QString stem;
    RegisterCsvCodec::Texts texts;
    void (*rule)(E &record, const CsvRow &row, const QString &parishId) = nullptr;
    // A kind mapped through a flat record: the entity's record, and the entity of a record read.
    E (*flatten)(const Entity &entity) = nullptr;
    // The record read is not used again: its values may be moved.
    Entity (*unflatten)(E &record) = nullptr;
    // The new records' times in UTC rather than local time.
    bool utcTimes = false;
    // The import reads the mapped rows one at a time, no row kept once its record is made.
    bool streamsImport = false;
    // What the kind's form requires beyond its field table (a form of its own
    // making): the reason a record read from a row would not be saved there.
    std::optional<QString> (*check)(const E &record) = nullptr;
  };

  explicit RegisterCsvFile(Description d)
      : d_(std::move(d)),
        fields_(d_.columns ? fieldsNamed(*d_.fields, d_.columns) : csvFieldsOf(*d_.fields)),
        columns_(csvColumnsOf(fields_)),
        headers_(RegisterCsvCodec::headers(columns_)) {
    const QStringList own = QString::fromLatin1(d_.own).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const FieldInfo<E> *field : fields_)
      if (!own.contains(QLatin1String(field->name))) {
        read_.push_back(field);
        rules_.push_back(csvFormRule(*field));
        if (rules_.back()) ruled_.push_back(read_.size() - 1);
        if (QLatin1String(field->name) == QLatin1String("id")) readsIdentity_ = true;
      }
    for (std::size_t k = 0; k < read_.size(); ++k)
      for (std::size_t later = k + 1; later < read_.size(); ++later)
        if (read_[k]->member == read_[later]->member) distinctMembers_ = false;
    if (d_.required.isEmpty())
      for (const auto &h : headers_)
        if (!d_.optional.contains(h)) d_.required << h;
    if (d_.optional.isEmpty()) d_.optional = optionalHeadersOf(headers_, d_.required);
  }

  const QStringList &headers() const { return headers_; }
  const QStringList &required() const { return d_.required; }
  const QSet<QString> &optional() const { return d_.optional; }
  const RegisterCsvCodec::Texts &texts() const { return d_.texts; }

  QString text(const std::vector<Entity> &records) const {
    if constexpr (std::is_same_v<E, Entity>) {
      return RegisterCsvCodec::buildCsvString(columns_, records);
    } else {
      std::vector<E> flat;
      flat.reserve(records.size());
      for (const auto &r : records) flat.push_back(d_.flatten(r));
      return RegisterCsvCodec::buildCsvString(columns_, flat);
    }
  }

  QString emptyTemplate() const { return csvSamplesTemplate(fields_, headers_); }

  QCoro::Task<QString> save(const std::vector<Entity> &records, std::optional<QString> label) const {
    return saveCsvFile(text(records), d_.stem, std::move(label));
  }

  Entity record(const CsvRow &row, const QString &parishId) const {
    return record(row, parishId, now(), placesOf(row));
  }

  // A row that does not read is skipped and logged (and, when given, its line for the user in rowErrors).
  std::vector<Entity> parse(const QString &text, const QString &parishId, QStringList *rowErrors = nullptr) const {
    return RegisterCsvCodec::parse<Entity>(text, d_.required, d_.texts, reader(parishId), rowErrors);
  }

  // The same from a file's rows, header row first.
  std::vector<Entity> parseRows(const CsvRows &rows, const QString &parishId) const {
    return RegisterCsvCodec::parseRows<Entity>(rows, d_.required, d_.texts, reader(parishId));
  }

  // The file brought to the columns by the header mapper first; nothing
  // when the mapper gives nothing.
  std::vector<Entity> import(QString text, const QString &parishId, QStringList *rowErrors = nullptr) const {
    if (d_.streamsImport) {
      text.remove(QChar(0xFEFF));
      CsvDynamicMapper::RowReader rows(text, headers_, d_.optional);
      // The columns the file lacks are empty in every row: their fields are read once for the file.
      std::vector<bool> held(std::size_t(rows.headers().size()), false);
      for (const auto &f : rows.filled()) held[std::size_t(f.column)] = true;
      return RegisterCsvCodec::parseRows<Entity>(rows, d_.required, d_.texts, reader(parishId, std::move(held)),
                                                 rowErrors);
    }
    // The mapper writes the file out again: the rows a quote left open took are cut off first.
    const auto unclosed = CsvCodec::cutUnclosedQuote(text);
    if (unclosed && CsvCodec::parse(text).size() < 2) throw FormatException(CsvCodec::unclosedQuoteFileError(*unclosed));
    const QString mapped = CsvDynamicMapper::mapIfNeeded(text, headers_, d_.optional);
    if (mapped.isEmpty()) return {};
    std::vector<Entity> out = parse(mapped, parishId, rowErrors);
    RegisterCsvCodec::skipUnclosed(d_.texts, unclosed, rowErrors);
    return out;
  }

 private:
  QDateTime now() const {
    const QDateTime utc = platform::system::nowUtc();
    return d_.utcTimes ? utc.toUTC() : utc.toLocalTime();
  }

  // Where the cell of each field read is in rows of these headers (read_'s
  // order), worked out once per file. A field none of whose places can hold a
  // cell (no such header, or a column the file lacks) reads the same in every
  // row: it is read once into `blank`, which every row's record starts from.
  struct Places {
    bool made = false;
    QStringList headers;
    std::vector<std::vector<qsizetype>> of;
    // The fields read per row (read_'s positions): those with a place, and
    // the dates with stand-ins, which wait for the other fields.
    std::vector<std::size_t> perRow;
    std::optional<E> blank;
    // The row last seen fit, and its cells' storage: the codec fills one row,
    // whose headers stay, for the whole file.
    const CsvRow *seen = nullptr;
    const void *seenCells = nullptr;
    bool fit(const CsvRow &row) const {
      if (!made || row.size() != headers.size()) return false;
      for (qsizetype i = 0; i < row.size(); ++i)
        if (row[i].first.constData() != headers[i].constData() && row[i].first != headers[i]) return false;
      return true;
    }
  };

  static bool standsIn(const FieldInfo<E> &field) {
    return field.type == FieldType::DateTime && !field.optional && !field.presentation.fallbacks.isEmpty();
  }

  // `held`: per column of the row, whether it can hold a cell (empty: every one can).
  Places placesOf(const CsvRow &row, const std::vector<bool> &held = {}) const {
    Places p;
    QStringList keys;
    for (const auto &[header, cell] : row) {
      p.headers << header;
      keys << CsvParserUtils::normalizeHeader(header);
    }
    for (const FieldInfo<E> *field : read_) {
      std::vector<qsizetype> places = csvPlacesOf(p.headers, keys, field->presentation.csvHeader);
      if (!held.empty())
        std::erase_if(places, [&held](qsizetype i) { return i >= qsizetype(held.size()) || !held[std::size_t(i)]; });
      p.of.push_back(std::move(places));
    }
    E blank{};
    bool once = distinctMembers_;
    for (std::size_t k = 0; k < read_.size(); ++k) {
      if (!once || !p.of[k].empty() || standsIn(*read_[k])) {
        p.perRow.push_back(k);
        continue;
      }
      try {
        readCsvCell(*read_[k], std::nullopt, blank);
      } catch (const std::exception &) {
        // A field whose missing cell is an error: every row is read field by field, for its own reasons.
        once = false;
      }
    }
    if (once) {
      p.blank = std::move(blank);
    } else {
      p.perRow.clear();
      for (std::size_t k = 0; k < read_.size(); ++k) p.perRow.push_back(k);
    }
    p.made = true;
    return p;
  }

  Entity record(const CsvRow &row, const QString &parishId, const QDateTime &now, const Places &places) const {
    E e = places.blank ? *places.blank : E{};
    std::vector<const FieldInfo<E> *> standIns;
    for (const std::size_t k : places.perRow) {
      const FieldInfo<E> *field = read_[k];
      std::optional<QString> cell = csvCellAt(row, places.of[k]);
      if (!standsIn(*field)) {
        readCsvCell(*field, std::move(cell), e);
      } else if (const auto date = csvDateOfCell(cell, field->presentation.csvHeader)) {
        field->set(e, *date);
      } else {
        standIns.push_back(field);
      }
    }
    if constexpr (requires { e.createdAt = now; }) e.createdAt = now;
    if constexpr (requires { e.updatedAt = now; }) e.updatedAt = now;
    if constexpr (requires { e.isDeleted = false; }) e.isDeleted = false;
    for (const FieldInfo<E> *field : standIns) field->set(e, standInDate(*field, e, now));
    if constexpr (requires { e.id.isEmpty(); e.parishId.isEmpty(); }) {
      if (readsIdentity_ && e.id.isEmpty()) e.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
      if (readsIdentity_ && e.parishId.isEmpty()) e.parishId = parishId;
    }
    if (d_.rule) d_.rule(e, row, parishId);
    // A row is stored only as its form would store it: the reasons it would not, all at once.
    QStringList problems;
    for (const std::size_t k : ruled_)
      if (const auto problem = csvFormProblem(*read_[k], rules_[k], e)) problems << *problem;
    if (d_.check)
      if (const auto problem = d_.check(e)) problems << *problem;
    if (!problems.isEmpty()) throw FormatException(problems.join(QStringLiteral("; ")));
    if constexpr (std::is_same_v<E, Entity>)
      return e;
    else
      return d_.unflatten(e);
  }

  // The first of the field's stand-ins that holds a date (one still missing does not), else now.
  QDateTime standInDate(const FieldInfo<E> &field, const E &e, const QDateTime &now) const {
    for (const QString &key : field.presentation.fallbacks) {
      const FieldInfo<E> *other = d_.fields->byKey(key);
      if (!other) continue;
      const FieldValue value = other->get(e);
      if (const auto *date = std::get_if<QDateTime>(&value); date && date->isValid()) return *date;
    }
    return now;
  }

  // The rows of one file keep their headers: the places are worked out again only for other ones.
  // `held` as placesOf takes it.
  std::function<Entity(const CsvRow &)> reader(const QString &parishId, std::vector<bool> held = {}) const {
    return [this, parishId, now = now(), places = std::make_shared<Places>(), held = std::move(held)](const CsvRow &row) {
      if (&row != places->seen || row.constData() != places->seenCells || !places->made) {
        if (!places->fit(row))
          *places = placesOf(row, held.size() == std::size_t(row.size()) ? held : std::vector<bool>());
        places->seen = &row;
        places->seenCells = row.constData();
      }
      return record(row, parishId, now, *places);
    };
  }

  Description d_;
  std::vector<const FieldInfo<E> *> fields_;
  std::vector<RegisterCsvColumn<E>> columns_;
  QStringList headers_;
  std::vector<const FieldInfo<E> *> read_;
  // The form's rule of each field read (read_'s order), made once.
  std::vector<Validator> rules_;
  // The fields read that have such a rule (read_'s positions).
  std::vector<std::size_t> ruled_;
  // No two fields read set the same member, so one read once stays as read.
  bool distinctMembers_ = true;
  bool readsIdentity_ = false;
};

}  // namespace sarvel::registers
