#pragma once

// The fields of a register's entry form as a table: each row names the
// field's key, label, hint and rule; the form builds the shared validated
// fields from it and reads their texts back by key.

#include <QMap>
#include <QString>
#include <QVBoxLayout>
#include <optional>
#include <vector>

#include "core/presentation/widgets/text_editing_controller.h"
#include "core/presentation/widgets/validated_date_field.h"
#include "core/presentation/widgets/validated_text_field.h"
#include "core/registers/ui/register_form_support.h"
#include "core/validation/form_validators.h"

namespace sarvel {

enum class EntryFieldRule { none, name, requiredDate, date, notes, actNumber, requiredActNumber };

struct EntryFieldDef {
  QString key;
  QString label;
  EntryFieldRule rule = EntryFieldRule::none;
  std::optional<QString> hint;
};

class RegisterEntryFields {
 public:
  explicit RegisterEntryFields(QWidget *owner) : owner_(owner) {}

  void add(QVBoxLayout *section, const EntryFieldDef &def) {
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
    section->addWidget(field);
  }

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
};

}  // namespace sarvel
