/*
 * Keeps an input widget and its controller in step, and ties both to validation and the shared
 * form error. Typing passes through edited, which updates the controller, drops old messages and
 * then tells the form; a change made in the controller is copied to the widget without counting as
 * typing. Validation reads the controller, not the widget. The specialised fields at the end only
 * choose a validator, a keyboard and a line count.
 */
#include "core/widgets/forms/validated_text_field.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStyle>
#include <QVBoxLayout>

#include "core/error/form_error_state.h"
#include "core/widgets/forms/field_styles.h"
#include "core/widgets/forms/form_error_display.h"
#include "core/widgets/forms/text_editing_controller.h"
#include "l10n/generated/app_localizations.h"
#include "core/theme/app_theme.h"
#include "core/theme/widget_metrics.h"
#include "core/widgets/forms/typed_by_user.h"
#include <QCoreApplication>

namespace sarvel {
namespace widget_m = widget_metrics;

// Searches nested children too, and does not stop at the first failure, so every refused field
// shows its message in one pass. A form without such fields passes.
bool validateFields(QWidget *form) {
  bool ok = true;
  for (auto *field : form->findChildren<ValidatingField *>()) {
    // Any returned message counts as a refusal, even an empty string, because the optional is
    // tested and not its text.
    if (field->validate()) ok = false;
  }
  return ok;
}

void clearSharedFieldError(const QString &fieldKey) {
  // Does nothing when no global container is set.
  if (auto *container = platform::state::ProviderContainer::global())
    container->notifier(formErrorProvider).clearFieldError(fieldKey);
}

ValidatedTextField::ValidatedTextField(const QString &fieldKey, const QString &label,
                                       TextEditingController *controller, Options options, QWidget *parent)
    : ValidatingField(parent), fieldKey_(fieldKey), controller_(controller), options_(std::move(options)) {
  setObjectName(fieldKey + QStringLiteral("Field"));
  auto [field, column] = field_styles::fieldColumn(label, this);
  const QString initial = controller_ ? controller_->text() : QString();
  // Exactly one of line_ and lines_ is created and the other stays null, which the rest of the
  // class relies on. A maxLines of zero or less also gives the line edit.
  if (options_.maxLines <= 1) {
    line_ = new QLineEdit(initial, field);
    line_->setObjectName(fieldKey);
    if (options_.hintText) line_->setPlaceholderText(*options_.hintText);
    // This only advises an input method such as an on-screen keyboard; letters from a hardware
    // keyboard still get in, so the validator has to refuse them.
    if (options_.keyboard == KeyboardKind::number) line_->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    connect(line_, &QLineEdit::textEdited, this, [this](const QString &t) { edited(t); });
    column->addWidget(line_);
  } else {
    lines_ = new QPlainTextEdit(initial, field);
    lines_->setObjectName(fieldKey);
    if (options_.hintText) lines_->setPlaceholderText(*options_.hintText);
    // Tab moves to the next field instead of inserting a tab character.
    lines_->setTabChangesFocus(true);
    const int lineHeight = QFontMetrics(lines_->font()).lineSpacing();
    // With a line spacing of 16, a space8 of 8 and 3 lines, this gives 48 + 16 + 4 = 68 pixels.
    lines_->setFixedHeight(lineHeight * options_.maxLines + 2 * int(tokens().space8) + 4);
    // QPlainTextEdit has no counterpart to textEdited: textChanged also fires after setPlainText.
    // The comparison below tells the two apart, since text copied from the controller already
    // equals it.
    connect(lines_, &QPlainTextEdit::textChanged, this, [this] {
      const QString t = lines_->toPlainText();
      if (controller_ && controller_->text() == t) return;  // set from the controller
      edited(t);
    });
    column->addWidget(lines_);
  }
  field_styles::applyOutlined(input());
  input()->setAccessibleName(label);
  validation_ = field_styles::validationLabel(fieldKey, field);
  column->addWidget(validation_);
  field_styles::markRequiredWhen(field, options_.validator);
  if (controller_) {
    connect(controller_, &TextEditingController::textChanged, this, [this](const QString &t) {
      // Writing only on a difference ends the round trip between widget and controller and keeps
      // the cursor in place during typing.
      if (line_ && line_->text() != t) line_->setText(t);
      if (lines_ && lines_->toPlainText() != t) lines_->setPlainText(t);
    });
  }
  field_styles::placeInErrorDisplay(this, fieldKey, field);
}

QWidget *ValidatedTextField::input() const { return line_ ? static_cast<QWidget *>(line_) : lines_; }

// The controller is updated before onChanged runs, so a callback that validates or reads the
// controller meets the new text.
void ValidatedTextField::edited(const QString &text) {
  if (controller_) markTypedByUser(controller_, text);
  // The rule's message belongs to the text it was given; the next save checks the new one.
  showValidation(std::nullopt);
  clearSharedFieldError(fieldKey_);
  if (options_.onChanged) options_.onChanged(text);
}

std::optional<QString> ValidatedTextField::validate() {
  std::optional<QString> message;
  if (options_.validator) message = options_.validator(controller_ ? controller_->text() : QString());
  showValidation(message);
  return message;
}

void ValidatedTextField::showValidation(const std::optional<QString> &message) {
  field_styles::showValidation(validation_, message);
  // A style sheet does not re-evaluate property selectors when a dynamic property changes;
  // unpolishing and polishing makes the style read "invalid" again.
  input()->setProperty("invalid", message.has_value());
  input()->style()->unpolish(input());
  input()->style()->polish(input());
}

// isHidden looks at the label's own flag, so a message is reported even while the window or a
// parent is not shown; isVisible would be false then.
QString ValidatedTextField::validationMessage() const { return validation_->isHidden() ? QString() : validation_->text(); }

// When the name is optional the validator is empty, so validate always accepts the field.
ValidatedNameField::ValidatedNameField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                                       std::function<void(const QString &)> onChanged, bool isRequired, QWidget *parent)
    : ValidatedTextField(fieldKey, label, controller,
                         Options{isRequired ? FormValidators::name(label) : Validator(), KeyboardKind::text, 1,
                                 std::nullopt, std::move(onChanged)},
                         parent) {}

// Three lines select the plain text edit. The notes rule is passed as a plain function and so,
// unlike the name rule, is not given the label.
ValidatedNotesField::ValidatedNotesField(const QString &fieldKey, const QString &label,
                                         TextEditingController *controller,
                                         std::function<void(const QString &)> onChanged, QWidget *parent)
    : ValidatedTextField(fieldKey, label, controller,
                         Options{&FormValidators::notes, KeyboardKind::text, 3, std::nullopt, std::move(onChanged)},
                         parent) {}

ValidatedAgeField::ValidatedAgeField(const QString &fieldKey, const QString &label, TextEditingController *controller,
                                     std::function<void(const QString &)> onChanged, QWidget *parent)
    : ValidatedTextField(fieldKey, label, controller,
                         Options{&FormValidators::age, KeyboardKind::number, 1, std::nullopt, std::move(onChanged)},
                         parent) {}

// Two lines also mean a plain text edit, so an address may contain line breaks.
ValidatedAddressField::ValidatedAddressField(const QString &fieldKey, const QString &label,
                                             TextEditingController *controller,
                                             std::function<void(const QString &)> onChanged, QWidget *parent)
    : ValidatedTextField(fieldKey, label, controller,
                         Options{FormValidators::address(label), KeyboardKind::text, 2, std::nullopt,
                                 std::move(onChanged)},
                         parent) {}

ValidatedDocumentNumberField::ValidatedDocumentNumberField(const QString &fieldKey, const QString &label,
                                                           TextEditingController *controller,
                                                           std::function<void(const QString &)> onChanged,
                                                           QWidget *parent)
    : ValidatedTextField(fieldKey, label, controller,
                         Options{&FormValidators::documentNumber, KeyboardKind::text, 1, std::nullopt,
                                 std::move(onChanged)},
                         parent) {}

namespace {
// "Numer chrztu", "Baptism number", "Numéro du baptême", "Numero del battesimo".
QString sacramentNumberLabel(const QString &genitive) {
  // The whole phrase is translated so that a language can place the noun first: "%1 number" with
  // "baptism" gives "baptism number", and the next line raises its first letter. The emptiness
  // check protects the access to text[0].
  QString text = QCoreApplication::translate("ValidatedTextField", "Numer %1").arg(genitive);
  if (!text.isEmpty()) text[0] = text[0].toUpper();
  return text;
}
}  // namespace

// The base class gets the composed label for display, while the validator is built from the bare
// noun.
ValidatedSacramentNumberField::ValidatedSacramentNumberField(const QString &fieldKey, const QString &label,
                                                             TextEditingController *controller,
                                                             std::function<void(const QString &)> onChanged,
                                                             bool isRequired, QWidget *parent)
    : ValidatedTextField(fieldKey, sacramentNumberLabel(label), controller,
                         Options{isRequired ? FormValidators::sacramentNumber(label) : Validator(), KeyboardKind::text,
                                 1, std::nullopt, std::move(onChanged)},
                         parent) {}

}  // namespace sarvel
