#pragma once

// The validated form fields of the record dialogs. Each carries a field key:
// it shows the shared form state's error for that key under itself and
// removes it as soon as the user changes the field. The form runs the
// validators when it saves (`validateFields`).

#include <QWidget>
#include <functional>
#include <optional>

#include "core/validation/form_validators.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace sarvel {

class TextEditingController;
class FormErrorDisplay;

// A field that the form validates on save.
class ValidatingField : public QWidget {
  Q_OBJECT
 public:
  using QWidget::QWidget;
  // Runs the validator, shows its message under the field, and returns it.
  virtual std::optional<QString> validate() = 0;
};

// Validates every field inside `form`; true when all accept their values.
bool validateFields(QWidget *form);

// Removes the shared state's error of a field (when a container is set).
void clearSharedFieldError(const QString &fieldKey);

enum class KeyboardKind { text, number };

class ValidatedTextField : public ValidatingField {
  Q_OBJECT
 public:
  struct Options {
    Validator validator;
    KeyboardKind keyboard = KeyboardKind::text;
    int maxLines = 1;
    std::optional<QString> hintText;
    std::function<void(const QString &)> onChanged;
  };
  ValidatedTextField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                     Options options, QWidget *parent = nullptr);

  std::optional<QString> validate() override;
  const QString &fieldKey() const { return fieldKey_; }
  // The input: a line edit for one line, else a plain text edit.
  QWidget *input() const;
  QString validationMessage() const;

 private:
  void edited(const QString &text);
  void showValidation(const std::optional<QString> &message);

  QString fieldKey_;
  TextEditingController *controller_;
  Options options_;
  QLineEdit *line_ = nullptr;
  QPlainTextEdit *lines_ = nullptr;
  QLabel *validation_ = nullptr;
};

class ValidatedNameField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedNameField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                     std::function<void(const QString &)> onChanged = {}, bool isRequired = true,
                     QWidget *parent = nullptr);
};

class ValidatedNotesField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedNotesField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                      std::function<void(const QString &)> onChanged = {}, QWidget *parent = nullptr);
};

class ValidatedAgeField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedAgeField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                    std::function<void(const QString &)> onChanged = {}, QWidget *parent = nullptr);
};

class ValidatedAddressField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedAddressField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                        std::function<void(const QString &)> onChanged = {}, QWidget *parent = nullptr);
};

class ValidatedDocumentNumberField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedDocumentNumberField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                               std::function<void(const QString &)> onChanged = {}, QWidget *parent = nullptr);
};

// `label` is the genitive noun of the act; the field shows "Numer " + label.
class ValidatedSacramentNumberField : public ValidatedTextField {
  Q_OBJECT
 public:
  ValidatedSacramentNumberField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                                std::function<void(const QString &)> onChanged = {}, bool isRequired = true,
                                QWidget *parent = nullptr);
};

}  // namespace sarvel
