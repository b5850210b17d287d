#pragma once

// The fields of a register form built from a run-time description: titled
// sections in the described order, two fields to a row where they share one,
// a text controller per field (hidden fields have a controller only), the
// highlight of what a dictation or a scan filled, the snapshot and undo of a
// dictation, and the merge of a dictated or recognised map by each field's
// keys. A register adds only its own rules (names, ministers, cross-filled
// places) on top.

#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <optional>
#include <vector>

#include "core/registers/record_kind.h"

class QVBoxLayout;
class QWidget;

namespace sarvel {

class AiFieldHighlight;
class DictationFormBinder;
class TextEditingController;

namespace registers {

struct FormField {
  QString key;     // the controller key: the form's own key, else the entity member
  QString member;  // the entity member (the key when empty)
  QString label;
  QString hint;
  QString section;
  // "text", "name", "date", "datetime", "actNumber" (label: the act's genitive
  // noun), "notes", "religion", "hidden" (a controller only: the form shows it
  // its own way, in its section when it names one).
  QString widget = QStringLiteral("text");
  int lines = 1;
  // Fields of one section with the same non-empty row stand side by side, each
  // taking its stretch's share of the row.
  QString row;
  int stretch = 1;
  // "required:<field name>" makes a text field required, "required" a date,
  // "readable" a date that must also read; "optional" lets an act number stay blank.
  QString validator;
  // The first key is the one a dictation binder binds, the others its alternatives.
  QStringList dictationKeys;
  QString highlightKey;  // the key when empty
  QString snapshotKey;   // the key when empty
  FieldType type = FieldType::Text;
  bool optional = false;

  const QString &memberName() const { return member.isEmpty() ? key : member; }
  const QString &lightKey() const { return highlightKey.isEmpty() ? key : highlightKey; }
  const QString &snapKey() const { return snapshotKey.isEmpty() ? key : snapshotKey; }
};

// How a form reads its texts back: as typed (dates by the save's strict
// patterns), as typed with dates read flexibly
// (RegisterFormSupport::parseFlexibleDate), or trimmed (blank optional texts
// none) with dates read flexibly.
enum class FormReading { asTyped, flexibleDates, trimmed };

// A form text (a record kind's label or a source of DescribedTexts) in the
// interface's language; any other text as it stands.
QString formTextIn(const QString &described);

struct DictationMerge {
  QMap<QString, QString> texts;
  QSet<QString> highlights;
  void put(const QString &key, const QString &value, bool highlight = true) {
    texts.insert(key, value);
    if (highlight) highlights.insert(key);
  }
};

// The form's text of a value: dates as "dd.MM.yyyy", date-times of a
// "datetime" or text widget as "dd.MM.yyyy HH:mm", an empty optional as "".
QString formTextOf(const FieldValue &value, const FormField &field);
// The value of a form text: a required date that does not read becomes now; an
// empty optional none; texts as typed.
FieldValue formValueOf(const QString &text, const FormField &field, const QDateTime &now,
                       FormReading reading = FormReading::asTyped);

class RegisterFormFields {
 public:
  using SectionAdder = std::function<QVBoxLayout *(const QString &title)>;

  RegisterFormFields(QWidget *owner, std::vector<FormField> described);

  void build(const SectionAdder &addSection);
  const std::vector<FormField> &described() const { return described_; }

  TextEditingController *controller(const QString &key) const { return controllers_.value(key); }
  QString text(const QString &key) const;
  void setText(const QString &key, const QString &value);
  QMap<QString, QString> texts() const;
  // The field's text read as a flexible date; none when it does not read.
  std::optional<QDateTime> date(const QString &key) const;

  // Every field's text under its snapshot key, and back.
  QVariantMap snapshot() const;
  void restore(const QVariantMap &snapshot);

  // Binds every field with dictation keys through the binder (the first key,
  // the others as alternatives; dates as dates, notes as notes), each lighting
  // its highlight key.
  void bind(DictationFormBinder &binder) const;

  // The section a field stands in once built; a hidden field with a section
  // opens it too, for the form to place its own widget there.
  QVBoxLayout *sectionOf(const QString &key) const { return sections_.value(key); }

  // A widget of the form's own (a choice) in a highlight of its own.
  AiFieldHighlight *wrap(QWidget *widget, const QString &highlightKey);
  AiFieldHighlight *highlight(const QString &highlightKey) const { return highlightBoxes_.value(highlightKey); }

  // Every field with dictation keys takes the first non-null value of its
  // keys: dates and date-times read flexibly, texts trimmed, empty values
  // skipped; a text of several lines gets the value appended on a new line
  // unless it holds it already (one dictation hands its map over twice).
  DictationMerge merge(const QVariantMap &fields) const { return merge(described_, fields, texts()); }
  // The same over given texts (by field key).
  static DictationMerge merge(const std::vector<FormField> &described, const QVariantMap &fields,
                              const QMap<QString, QString> &current);

  // The texts before a dictation; a second dictation keeps the first snapshot.
  void takeSnapshot(const QMap<QString, QString> &snapshot);
  bool hasSnapshot() const { return snapshot_.has_value(); }
  std::optional<QMap<QString, QString>> releaseSnapshot();

  QSet<QString> &highlights() { return highlights_; }
  const QSet<QString> &highlights() const { return highlights_; }
  void refreshHighlights();

 private:
  QWidget *widgetFor(const FormField &field, TextEditingController *controller);

  QWidget *owner_;
  std::vector<FormField> described_;
  QMap<QString, TextEditingController *> controllers_;
  QMap<QString, QVBoxLayout *> sections_;
  // By highlight key.
  QMap<QString, AiFieldHighlight *> highlightBoxes_;
  QSet<QString> highlights_;
  std::optional<QMap<QString, QString>> snapshot_;
};

// The form fields of a kind, in their described order.
template <typename E>
std::vector<FormField> formFields(const FieldTable<E> &table) {
  std::vector<std::pair<int, FormField>> placed;
  for (const auto &f : table.fields) {
    const FieldPresentation &p = f.presentation;
    if (p.formOrder <= 0) continue;
    FormField s;
    s.member = QString::fromLatin1(f.name);
    s.key = p.formKey.isEmpty() ? s.member : p.formKey;
    s.label = formTextIn(p.formLabel.isEmpty() ? p.label : p.formLabel);
    s.hint = formTextIn(p.hint);
    s.section = formTextIn(p.section);
    if (!p.widget.isEmpty()) s.widget = p.widget;
    s.lines = p.lines;
    s.row = p.row;
    s.stretch = p.stretch;
    s.validator = p.validator;
    s.dictationKeys = p.dictationKeys;
    s.highlightKey = p.highlightKey;
    s.snapshotKey = p.snapshotKey;
    s.type = f.type;
    s.optional = f.optional;
    placed.emplace_back(p.formOrder, std::move(s));
  }
  std::stable_sort(placed.begin(), placed.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
  std::vector<FormField> out;
  out.reserve(placed.size());
  for (auto &p : placed) out.push_back(std::move(p.second));
  return out;
}

// The form texts of an entity's fields that are on the form.
template <typename E>
void fillForm(RegisterFormFields &form, const FieldTable<E> &table, const E &entity) {
  for (const auto &field : form.described())
    if (const FieldInfo<E> *f = table.find(field.memberName())) form.setText(field.key, formTextOf(f->get(entity), field));
}

// Writes the form's fields into the entity; what the form does not hold stays.
template <typename E>
void readForm(const RegisterFormFields &form, const FieldTable<E> &table, E &entity, const QDateTime &now,
              FormReading reading = FormReading::asTyped) {
  for (const auto &field : form.described())
    if (const FieldInfo<E> *f = table.find(field.memberName()))
      f->set(entity, formValueOf(form.text(field.key), field, now, reading));
}

// The first dictated full name among `fullNameKeys` fills the first name with
// its first word and the last name with the others (a one-word name leaves the
// last name alone); without one, the names bind from their own keys.
struct DictatedNameKeys {
  QStringList fullNameKeys;
  QString firstHighlight;
  QString lastHighlight;
  QStringList firstAlternatives;  // for the full name's first word
  QStringList lastAlternatives;
  QString firstOwnAlternative;  // for "first_name" alone
  QString lastOwnAlternative;
};

void bindDictatedNames(DictationFormBinder &binder, const QVariantMap &map, TextEditingController *first,
                       TextEditingController *last, const DictatedNameKeys &keys);

}  // namespace registers
}  // namespace sarvel
