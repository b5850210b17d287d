#pragma once

// The fields of a register's entry form as a table: each row names the
// field's key, label, hint, rule and dictation highlight key; the form builds
// the shared validated fields from it (one per line, or several in a row),
// each inside its dictation highlight, and reads their texts back by key.

#include <QHBoxLayout>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QVariantMap>
#include <QString>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/dictation/ai_field_highlight.h"
#include "core/dictation/dictation_form_binder.h"
#include "core/registers/ui/register_form_support.h"
#include "core/validation/form_validators.h"

namespace sarvel {

enum class EntryFieldRule { none, name, requiredDate, date, notes, actNumber, requiredActNumber };

struct EntryFieldDef {
  QString key;
  QString label;
  EntryFieldRule rule = EntryFieldRule::none;
  std::optional<QString> hint;
  // The key that lights the field after a dictation; the field's key when empty.
  QString highlight;
};

class RegisterEntryFields {
 public:
  explicit RegisterEntryFields(QWidget *owner) : owner_(owner) {}

  void add(QVBoxLayout *section, const EntryFieldDef &def) { section->addWidget(build(def)); }
  // The field alone, for a form that puts it under a highlight of its own making.
  QWidget *addBare(const EntryFieldDef &def) { return build(def, false); }

  // Fields side by side; `stretches` gives each one's share of the row (equal when empty).
  void addRow(QVBoxLayout *section, const std::vector<EntryFieldDef> &defs, const std::vector<int> &stretches = {}) {
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    for (std::size_t i = 0; i < defs.size(); ++i)
      row->addWidget(build(defs[i]), i < stretches.size() ? stretches[i] : 1, Qt::AlignTop);
    section->addLayout(row);
  }

  AiFieldHighlight *highlight(const QString &highlightKey) const { return highlights_.value(highlightKey); }
  // Lights the fields whose highlight key is in the set.
  void showHighlights(const QSet<QString> &lit) {
    for (auto it = highlights_.cbegin(); it != highlights_.cend(); ++it) it.value()->setLit(lit.contains(it.key()));
  }
  // Every field's text under its key.
  QVariantMap snapshot() const {
    QVariantMap out;
    for (auto it = controllers_.cbegin(); it != controllers_.cend(); ++it) out.insert(it.key(), it.value()->text());
    return out;
  }
  void restore(const QVariantMap &snapshot) {
    for (auto it = controllers_.cbegin(); it != controllers_.cend(); ++it)
      it.value()->setText(snapshot.value(it.key()).toString());
  }
  // Wraps a widget that is no text field of the table (a choice) in a highlight of its own.
  AiFieldHighlight *wrap(QWidget *widget, const QString &highlightKey) {
    auto *h = new AiFieldHighlight(widget);
    h->setObjectName(highlightKey + QStringLiteral("Highlight"));
    highlights_.insert(highlightKey, h);
    return h;
  }

 private:
  QWidget *build(const EntryFieldDef &def, bool highlighted = true) {
    auto *controller = new TextEditingController(QString(), owner_);
    controller->setObjectName(def.key + QStringLiteral("Controller"));
    controllers_.insert(def.key, controller);
    ValidatingField *field = nullptr;
    switch (def.rule) {
      case EntryFieldRule::name: field = new ValidatedNameField(def.key, def.label, controller); break;
      case EntryFieldRule::requiredDate:
        field = new ValidatedDateField(def.key, def.label, controller, FormValidators::required(def.label));
        break;
      case EntryFieldRule::date: field = new ValidatedDateField(def.key, def.label, controller); break;
      case EntryFieldRule::notes: field = new ValidatedNotesField(def.key, def.label, controller); break;
      case EntryFieldRule::actNumber:
      case EntryFieldRule::requiredActNumber:
        field = new ValidatedSacramentNumberField(def.key, def.label, controller, {},
                                                  def.rule == EntryFieldRule::requiredActNumber);
        break;
      case EntryFieldRule::none: {
        ValidatedTextField::Options options;
        options.hintText = def.hint;
        field = new ValidatedTextField(def.key, def.label, controller, options);
        break;
      }
    }
    field->setObjectName(def.key + QStringLiteral("Field"));
    if (!highlighted) return field;
    return wrap(field, def.highlight.isEmpty() ? def.key : def.highlight);
  }

 public:

  TextEditingController *controller(const QString &key) const { return controllers_.value(key); }
  QString text(const QString &key) const {
    auto *c = controllers_.value(key);
    return c ? c->text().trimmed() : QString();
  }
  // The trimmed text, none when blank.
  std::optional<QString> optionalText(const QString &key) const {
    const QString t = text(key);
    return t.isEmpty() ? std::nullopt : std::optional<QString>(t);
  }
  std::optional<QDateTime> date(const QString &key) const { return registers::RegisterFormSupport::parseFlexibleDate(text(key)).date; }
  void setText(const QString &key, const QString &value) {
    if (auto *c = controllers_.value(key)) c->setText(value);
  }
  void setOptional(const QString &key, const std::optional<QString> &value) { setText(key, value.value_or(QString())); }
  void setDate(const QString &key, const std::optional<QDateTime> &value) {
    setText(key, value && value->isValid() ? registers::RegisterFormSupport::displayDate(*value) : QString());
  }

 private:
  QWidget *owner_;
  QMap<QString, TextEditingController *> controllers_;
  QMap<QString, AiFieldHighlight *> highlights_;
};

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

inline void bindDictatedNames(DictationFormBinder &binder, const DictationFields &map, TextEditingController *first,
                              TextEditingController *last, const DictatedNameKeys &k) {
  std::optional<QString> full;
  for (const QString &key : k.fullNameKeys)
    if (!full) full = DictationFormBinder::textOf(map.value(key));
  static const QRegularExpression spaces(QStringLiteral("\\s+"));
  const QStringList pieces = full ? full->trimmed().split(spaces, Qt::SkipEmptyParts) : QStringList();
  if (!pieces.isEmpty()) {
    binder.bindCustom(k.firstAlternatives, QStringLiteral("first_name"), [first](const QString &v) { first->setText(v); },
                      first->text().trimmed().isEmpty(), pieces.front(), k.firstHighlight);
    if (pieces.size() >= 2)
      binder.bindCustom(k.lastAlternatives, QStringLiteral("last_name"), [last](const QString &v) { last->setText(v); },
                        last->text().trimmed().isEmpty(), pieces.mid(1).join(QLatin1Char(' ')), k.lastHighlight);
    return;
  }
  if (binder.extractValue(QStringLiteral("first_name"), {k.firstOwnAlternative}))
    binder.bindText(first, QStringLiteral("first_name"), k.firstHighlight, {k.firstOwnAlternative});
  if (binder.extractValue(QStringLiteral("last_name"), {k.lastOwnAlternative}))
    binder.bindText(last, QStringLiteral("last_name"), k.lastHighlight, {k.lastOwnAlternative});
}

}  // namespace sarvel
