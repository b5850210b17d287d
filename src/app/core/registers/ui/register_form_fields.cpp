/*
 * Turns a described list of fields into controllers, widgets and layout rows, and converts values
 * between the entity's types and the texts on the form. The constructor makes the controllers, so
 * texts can be set, read and snapshotted before `build` creates any widget. Text passes through
 * the controllers by field key, while highlight boxes go by highlight key and are repainted only
 * when `refreshHighlights` runs. Dictation has two routes: `bind` and `bindDictatedNames` hand
 * controllers to a binder, while the static `merge` touches no controller and returns the texts
 * for the caller to apply.
 */
#include "core/registers/ui/register_form_fields.h"

#include <QHBoxLayout>
#include <QRegularExpression>
#include <QVBoxLayout>

#include "core/registers/ui/ai_field_highlight.h"
#include "core/registers/ui/dictation_form_binder.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "core/widgets/forms/validated_date_field.h"
#include "core/widgets/forms/validated_religion_select_field.h"
#include "core/widgets/forms/validated_text_field.h"
#include "core/utils/register_form_support.h"
#include "core/validation/form_validators.h"
#include "l10n/generated/app_localizations.h"
#include <QCoreApplication>

namespace sarvel::registers {

namespace {

// A date-time field on any widget other than "date" shows its time, a hidden one included.
// `formTextOf` and `merge` both ask here, so a filled text and a dictated one follow the same
// rule.
bool formShowsTime(const FormField &field) {
  return field.type == FieldType::DateTime && field.widget != QLatin1String("date");
}

}  // namespace

QString formTextIn(const QString &described) { return pickDescribed(described); }

// Tries each type the value can hold in turn; an empty value matches none and falls through to the
// empty string. Booleans are written as the exact word "true" that `formValueOf` compares with.
QString formTextOf(const FieldValue &value, const FormField &field) {
  if (const auto *text = std::get_if<QString>(&value)) return *text;
  if (const auto *moment = std::get_if<QDateTime>(&value))
    return moment->toString(formShowsTime(field) ? QStringLiteral("dd.MM.yyyy HH:mm") : QStringLiteral("dd.MM.yyyy"));
  if (const auto *flag = std::get_if<bool>(&value)) return *flag ? QStringLiteral("true") : QStringLiteral("false");
  if (const auto *number = std::get_if<qint64>(&value)) return QString::number(*number);
  if (const auto *real = std::get_if<double>(&value)) return QString::number(*real);
  return QString();
}

FieldValue formValueOf(const QString &typed, const FormField &field, const QDateTime &now, FormReading reading) {
  // Only the trimmed reading strips the text itself. An optional text of two spaces thus becomes
  // no value when trimmed, but stays two spaces in the other readings.
  const QString text = reading == FormReading::trimmed ? typed.trimmed() : typed;
  switch (field.type) {
    case FieldType::Text:
      if (field.optional && text.isEmpty()) return std::monostate{};
      return text;
    case FieldType::DateTime: {
      const auto moment = reading == FormReading::asTyped ? RegisterFormSupport::readDateTime(text)
                                                          : RegisterFormSupport::parseFlexibleDate(text).date;
      if (moment) return *moment;
      if (field.optional) return std::monostate{};
      // The moment comes from the caller, so all the required dates that do not read in one pass
      // of `readForm` get the same one.
      return now;
    }
    case FieldType::Boolean:
      // Exact and case-sensitive: a blank or any other word is false, even for an optional field,
      // so this case never gives an empty value.
      return text == QLatin1String("true");
    case FieldType::Integer: {
      bool ok = false;
      // The number is trimmed in each reading, so " 12 " gives 12. A text such as "12a" does not
      // convert and becomes none when optional, else 0.
      const qint64 v = text.trimmed().toLongLong(&ok);
      if (ok) return v;
      return field.optional ? FieldValue(std::monostate{}) : FieldValue(qint64(0));
    }
    case FieldType::Real: {
      bool ok = false;
      const double v = text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
      if (ok) return v;
      return field.optional ? FieldValue(std::monostate{}) : FieldValue(0.0);
    }
  }
  return std::monostate{};
}

RegisterFormFields::RegisterFormFields(QWidget *owner, std::vector<FormField> described)
    : owner_(owner), described_(std::move(described)) {
  // Walks the member, since the parameter has been moved from. Hidden fields get a controller too,
  // and each key must be unique: a repeated one would replace the earlier controller in the map.
  for (const auto &field : described_) {
    auto *c = new TextEditingController(QString(), owner_);
    c->setObjectName(field.key + QStringLiteral("Controller"));
    controllers_.insert(field.key, c);
  }
}

// The widget name is tested before the validator, so the first four kinds ignore "readable". Past
// them "readable" makes a date field whatever the widget says, and a name not matched here ends as
// a plain text field.
QWidget *RegisterFormFields::widgetFor(const FormField &field, TextEditingController *c) {
  const bool required = field.validator == QLatin1String("required");
  if (field.widget == QLatin1String("actNumber"))
    return new ValidatedSacramentNumberField(field.key, field.label, c, {},
                                             field.validator != QLatin1String("optional"));
  if (field.widget == QLatin1String("name")) return new ValidatedNameField(field.key, field.label, c);
  if (field.widget == QLatin1String("notes")) return new ValidatedNotesField(field.key, field.label, c);
  if (field.widget == QLatin1String("religion")) return new ValidatedReligionSelectField(field.key, field.label, c);
  if (field.validator == QLatin1String("readable")) {
    // Refused here rather than stored as some other day.
    const QString label = field.label;
    // The label is captured by value, so the check does not lean on the `field` reference after
    // this call returns. A blank text and one that does not read get different messages.
    const Validator readable = [label](const std::optional<QString> &v) -> std::optional<QString> {
      if (!v || v->trimmed().isEmpty()) return QCoreApplication::translate("RegisterFormFields", "%1 jest wymagane").arg(label);
      if (!RegisterFormSupport::parseFlexibleDate(*v).date) return QCoreApplication::translate("RegisterFormFields", "%1 ma nieprawidłowy format (dd.MM.rrrr)").arg(label);
      return std::nullopt;
    };
    return new ValidatedDateField(field.key, field.label, c, readable);
  }
  if (field.widget == QLatin1String("date") || field.widget == QLatin1String("datetime"))
    return required ? new ValidatedDateField(field.key, field.label, c, FormValidators::required(field.label))
                    : new ValidatedDateField(field.key, field.label, c);
  ValidatedTextField::Options o;
  o.maxLines = field.lines;
  if (!field.hint.isEmpty()) o.hintText = field.hint;
  // What follows the prefix is the name to show: "required:X" gives the message for "X". The bare
  // word "required" does not match here, as it lacks the colon.
  if (field.validator.startsWith(QLatin1String("required:")))
    // The name in the message is a kind's label, shown in the interface language like the others.
    o.validator = FormValidators::required(formTextIn(field.validator.mid(int(qstrlen("required:")))));
  return new ValidatedTextField(field.key, field.label, c, o);
}

// Boxes are kept by highlight key, and a second box under the same key takes the first one's place
// in the map, so a key should serve one box only.
AiFieldHighlight *RegisterFormFields::wrap(QWidget *widget, const QString &highlightKey) {
  auto *box = new AiFieldHighlight(widget, AiFieldHighlight::defaultBadge(), owner_);
  box->setObjectName(highlightKey + QStringLiteral("Highlight"));
  highlightBoxes_.insert(highlightKey, box);
  return box;
}

// Walks the fields once, in order, remembering the open section and row. Only neighbours are
// compared: sections A, B, A call `addSection` three times. The adder must return a layout, since
// it is used without a check.
void RegisterFormFields::build(const SectionAdder &addSection) {
  QString sectionTitle;
  QVBoxLayout *section = nullptr;
  QHBoxLayout *row = nullptr;
  QString rowName;
  for (const auto &field : described_) {
    const bool hidden = field.widget == QLatin1String("hidden");
    // Skipped before the section test, so a hidden field without a section neither opens one nor
    // splits the section around it; `sectionOf` gives null for it.
    if (hidden && field.section.isEmpty()) continue;
    // The null test matters for a first field with an empty section title, which equals the
    // initial `sectionTitle` and would otherwise get no layout.
    if (!section || field.section != sectionTitle) {
      sectionTitle = field.section;
      section = addSection(sectionTitle);
      // Forgetting the row keeps a field from joining a row of the previous section that happens
      // to have the same name.
      row = nullptr;
    }
    sections_.insert(field.key, section);
    if (hidden) continue;
    TextEditingController *c = controllers_.value(field.key);
    QWidget *input = widgetFor(field, c);
    input->setObjectName(field.key + QStringLiteral("Field"));
    AiFieldHighlight *box = wrap(input, field.lightKey());
    // Side by side, fields whose errors differ in height stay aligned at the top.
    if (!field.row.isEmpty() && row && rowName == field.row) {
      row->addWidget(box, field.stretch, Qt::AlignTop);
      continue;
    }
    row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(box, field.stretch, Qt::AlignTop);
    section->addLayout(row);
    rowName = field.row;
  }
}

// An unknown key reads as an empty text, and `setText` ignores one, so callers need not check that
// a field is described.
QString RegisterFormFields::text(const QString &key) const {
  const auto *c = controllers_.value(key);
  return c ? c->text() : QString();
}

void RegisterFormFields::setText(const QString &key, const QString &value) {
  if (auto *c = controllers_.value(key)) c->setText(value);
}

QMap<QString, QString> RegisterFormFields::texts() const {
  QMap<QString, QString> out;
  for (auto it = controllers_.cbegin(); it != controllers_.cend(); ++it) out.insert(it.key(), it.value()->text());
  return out;
}

std::optional<QDateTime> RegisterFormFields::date(const QString &key) const {
  return RegisterFormSupport::parseFlexibleDate(text(key).trimmed()).date;
}

QVariantMap RegisterFormFields::snapshot() const {
  QVariantMap out;
  for (const auto &field : described_) out.insert(field.snapKey(), text(field.key));
  return out;
}

void RegisterFormFields::restore(const QVariantMap &snapshot) {
  // A key absent from the snapshot gives an empty string, so restoring clears that field rather
  // than leaving its text.
  for (const auto &field : described_) setText(field.key, snapshot.value(field.snapKey()).toString());
}

void RegisterFormFields::bind(DictationFormBinder &binder) const {
  for (const auto &field : described_) {
    // A field without keys is left out here, which also keeps `front()` below from being called on
    // an empty list.
    if (field.dictationKeys.isEmpty()) continue;
    TextEditingController *c = controllers_.value(field.key);
    const QString &key = field.dictationKeys.front();
    const QStringList alternatives = field.dictationKeys.mid(1);
    if (field.widget == QLatin1String("notes")) binder.bindNotes(alternatives, c);
    else if (field.type == FieldType::DateTime) binder.bindDate(alternatives, c, key, field.lightKey());
    else binder.bindText(c, key, field.lightKey(), alternatives);
  }
}

void bindDictatedNames(DictationFormBinder &binder, const QVariantMap &map, TextEditingController *first,
                       TextEditingController *last, const DictatedNameKeys &k) {
  std::optional<QString> full;
  // The loop runs through all the keys, but once a name is found the test stops later keys from
  // replacing it.
  for (const QString &key : k.fullNameKeys)
    if (!full) full = DictationFormBinder::textOf(map.value(key));
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList pieces = full ? full->trimmed().split(spaces, Qt::SkipEmptyParts) : QStringList();
  // A full name of blanks only gives no pieces and falls through to the separate name keys. "One
  // two three" splits into "One" and "two three".
  if (!pieces.isEmpty()) {
    // The setters hold the bare controller pointers, so the controllers must live for as long as
    // the binder may call them. Whether the field is blank is read now, at binding time.
    binder.bindCustom(k.firstAlternatives, QStringLiteral("first_name"), [first](const QString &v) { first->setText(v); },
                      first->text().trimmed().isEmpty(), pieces.front(), k.firstHighlight);
    if (pieces.size() >= 2)
      binder.bindCustom(k.lastAlternatives, QStringLiteral("last_name"), [last](const QString &v) { last->setText(v); },
                        last->text().trimmed().isEmpty(), pieces.mid(1).join(QLatin1Char(' ')), k.lastHighlight);
    return;
  }
  // Reached only without a usable full name. Each name is bound only when the map holds a value
  // for it, independently of the other.
  if (binder.extractValue(QStringLiteral("first_name"), {k.firstOwnAlternative}))
    binder.bindText(first, QStringLiteral("first_name"), k.firstHighlight, {k.firstOwnAlternative});
  if (binder.extractValue(QStringLiteral("last_name"), {k.lastOwnAlternative}))
    binder.bindText(last, QStringLiteral("last_name"), k.lastHighlight, {k.lastOwnAlternative});
}

DictationMerge RegisterFormFields::merge(const std::vector<FormField> &described, const QVariantMap &fields,
                                         const QMap<QString, QString> &current) {
  DictationMerge out;
  if (fields.isEmpty()) return out;
  for (const auto &field : described) {
    std::optional<QVariant> found;
    for (const auto &k : field.dictationKeys) {
      const auto it = fields.constFind(k);
      if (it != fields.constEnd() && it->isValid() && !it->isNull()) {
        found = *it;
        // The search ends at the first non-null value even if its text is blank; the field is then
        // skipped below and its later keys are not tried.
        break;
      }
    }
    if (!found || RegisterFormSupport::dictatedText(*found).trimmed().isEmpty()) continue;
    if (field.type == FieldType::DateTime) {
      out.put(field.key, formShowsTime(field) ? RegisterFormSupport::parseFlexibleDateTimeValue(*found).display
                                            : RegisterFormSupport::parseFlexibleDateValue(*found).display);
      continue;
    }
    const QString value = RegisterFormSupport::dictatedText(*found).trimmed();
    if (field.lines > 1) {
      const QString present = current.value(field.key).trimmed();
      // The comparison ignores case and accepts any part of the present text: with "Seen by A"
      // there, "by a" adds nothing and lights nothing. Otherwise the whole new text is returned,
      // "x" and "y" giving "x", a line break and "y", so the caller must replace the field's text,
      // not append to it.
      if (!present.contains(value, Qt::CaseInsensitive))
        out.put(field.key, present.isEmpty() ? value : present + QLatin1Char('\n') + value);
      continue;
    }
    out.put(field.key, value);
  }
  return out;
}

void RegisterFormFields::takeSnapshot(const QMap<QString, QString> &snapshot) {
  // Keeping the first one means an undo after several dictations goes back to the texts before all
  // of them.
  if (!snapshot_) snapshot_ = snapshot;
}

std::optional<QMap<QString, QString>> RegisterFormFields::releaseSnapshot() {
  auto out = std::move(snapshot_);
  // Moving from an optional leaves it engaged, so without this reset `hasSnapshot` would stay true
  // and the next `takeSnapshot` would store nothing.
  snapshot_.reset();
  return out;
}

// Sets each box both ways, lit or unlit. `highlights()` hands out the set itself and signals no
// change, so call this after editing it; keys without a box are passed over.
void RegisterFormFields::refreshHighlights() {
  for (auto it = highlightBoxes_.cbegin(); it != highlightBoxes_.cend(); ++it)
    it.value()->setLit(highlights_.contains(it.key()));
}

}  // namespace sarvel::registers
