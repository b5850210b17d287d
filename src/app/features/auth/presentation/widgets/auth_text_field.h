#pragma once

// The labelled text field of the auth pages: an outlined field with its
// label above, a hint, an optional suffix and the validator's message below.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QHBoxLayout;

namespace sarvel {

enum class AuthKeyboard { text, email, number, phone };
enum class InputAction { next, done };

class AuthTextField : public QWidget {
  Q_OBJECT
 public:
  using FieldValidator = std::function<std::optional<QString>(const QString &)>;

  struct Options {
    QString label;
    QString hint;
    bool obscured = false;
    std::optional<AuthKeyboard> keyboard;
    FieldValidator validator;
    std::optional<InputAction> inputAction;  // none: move to the next field
    std::optional<QStringList> autofillHints;
    std::function<void(const QString &)> onChanged;
  };

  // name is the object name of the text input; the field itself gets name + "Field".
  AuthTextField(const QString &name, Options options, QWidget *parent = nullptr);

  QLineEdit *edit() const { return edit_; }
  QString text() const;
  void setText(const QString &text);
  void setObscured(bool obscured);
  // The widget shown at the right end of the input (owned by the field); null removes it.
  void setSuffix(QWidget *suffix);
  QWidget *suffix() const { return suffix_; }
  void setValidator(FieldValidator validator) { options_.validator = std::move(validator); }

  // Runs the validator and shows its message (or clears it); true when valid.
  bool validate();
  std::optional<QString> errorText() const;
  void clearError();

  AuthKeyboard keyboard() const { return options_.keyboard.value_or(AuthKeyboard::text); }
  InputAction inputAction() const { return options_.inputAction.value_or(InputAction::next); }
  QStringList autofillHints() const;

 signals:
  // Enter in a field whose input action is "done".
  void submitted();

 private:
  Options options_;
  QLabel *label_;
  QLineEdit *edit_;
  QHBoxLayout *suffixRow_;
  QWidget *suffix_ = nullptr;
  QLabel *error_;
};

}  // namespace sarvel
